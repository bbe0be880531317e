// The seam side of the allocation windows' message boxes.
#include "ui/allocation/prompt.h"

#include "ui/toolkit/seams.h"

namespace varnholt::prompt {

// Carries the allocation windows' questions to the toolkit's dialogs and brings the answers back.
// The text form of show calls ask and narrows its result to four answers; the message form and
// error both end in it. chooseMemberFile fills one request that serves opening and saving alike.
Answer show(QWidget* owner, const QString& text, const QString& caption, Icon icon, Buttons buttons)
{
    switch (ask(owner, text, caption, icon, buttons)) {
    case MessageAnswer::Yes:
        return Answer::Yes;
    case MessageAnswer::No:
        return Answer::No;
    case MessageAnswer::Ok:
        return Answer::Ok;
    // Whatever is not Yes, No or Ok counts as Cancel, so it is never taken for consent.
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

Answer show(QWidget* owner, const AllocationMessage& message)
{
    return show(owner, QString::fromStdU16String(message.text), QString::fromStdU16String(message.caption),
        message.icon, message.buttons);
}

void error(QWidget* owner, const QString& text)
{
    // The buttons default to Ok, which leaves no choice to report, so the answer is dropped.
    show(owner, text, QStringLiteral("ERROR"), Icon::Error);
}

} // namespace varnholt::prompt
