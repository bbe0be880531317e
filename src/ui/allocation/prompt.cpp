// The seam side of the allocation windows' message boxes.
#include "ui/allocation/prompt.h"

#include "ui/toolkit/seams.h"

namespace varnholt::prompt {

namespace {

MessageIcon seamIcon(Icon icon)
{
    switch (icon) {
    case Icon::Error:
        return MessageIcon::Error;
    case Icon::Warning:
        return MessageIcon::Warning;
    case Icon::Information:
        return MessageIcon::Information;
    case Icon::Question:
        return MessageIcon::Question;
    case Icon::None:
        break;
    }
    return MessageIcon::None;
}

MessageButtons seamButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OkCancel:
        return MessageButtons::OkCancel;
    case Buttons::YesNo:
        return MessageButtons::YesNo;
    case Buttons::YesNoCancel:
        return MessageButtons::YesNoCancel;
    case Buttons::Ok:
        break;
    }
    return MessageButtons::Ok;
}

} // namespace

Answer show(QWidget* owner, const QString& text, const QString& caption, Icon icon, Buttons buttons)
{
    switch (ask(owner, text, caption, seamIcon(icon), seamButtons(buttons))) {
    case MessageAnswer::Yes:
        return Answer::Yes;
    case MessageAnswer::No:
        return Answer::No;
    case MessageAnswer::Ok:
        return Answer::Ok;
    default:
        return Answer::Cancel;
    }
}

QString chooseMemberFile(QWidget* owner, bool forSave, const QString& folder, const QString& fileName)
{
    FileDialogRequest request;
    request.title = QStringLiteral("部材長ファイル。");
    request.filter = QStringLiteral("部材ファイル(*.len);;すべてのファイル(*.*) (*)");
    request.defaultSuffix = QStringLiteral("len");
    request.folder = folder;
    request.fileName = fileName;
    return forSave ? chooseSaveFile(owner, request) : chooseOpenFile(owner, request);
}

void error(QWidget* owner, const QString& text)
{
    show(owner, text, QStringLiteral("ERROR"), Icon::Error);
}

} // namespace varnholt::prompt
