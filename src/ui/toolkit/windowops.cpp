// Clipboard reading and event pumping.
#include "ui/toolkit/windowops.h"

#include "ui/toolkit/seams.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

namespace varnholt {

std::optional<QString> readClipboardText(QWidget* owner)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasText()) {
        ask(owner,
            QStringLiteral("クリップボードを読めません。\r\n エクセルからのコピーは選択した範囲を Ctrl + C "
                           "でコピーします。"),
            QStringLiteral("失敗"), MessageIcon::None, MessageButtons::Ok);
        return std::nullopt;
    }
    const QString text = clipboard->text();
    if (text.isNull())
        return std::nullopt;
    return text;
}

void pumpMessages(QWidget*)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace varnholt
