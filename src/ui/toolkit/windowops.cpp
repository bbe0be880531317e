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
    // Text that is there but empty is an empty text, for the caller to judge, not a silent failure.
    const QString text = clipboard->text();
    return text.isNull() ? QString(QLatin1String("")) : text;
}

void pumpMessages(QWidget*)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace varnholt
