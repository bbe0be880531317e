// Field texts of the report pages.
#include "ui/report/reportfieldtext.h"

#include "core/report/pagefields.h"
#include "ui/toolkit/controls.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace varnholt {

// Reads and writes page fields by id, whichever of the two edit types holds them. Line breaks are
// "\r\n" for callers and "\n" inside the multi-line edit, converted both ways so that the
// comparison before a write matches. An unknown id reads as empty and ignores writes.
QString fieldText(const QWidget* page, int id)
{
    if (const auto* text = control<QPlainTextEdit>(page, id))
        return text->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    if (const auto* edit = control<QLineEdit>(page, id))
        return edit->text();
    return QString();
}

void setFieldText(QWidget* page, int id, const QString& text)
{
    if (fieldText(page, id) == text)
        return;
    if (auto* multi = control<QPlainTextEdit>(page, id)) {
        QString plain = text;
        multi->setPlainText(plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } else if (auto* edit = control<QLineEdit>(page, id)) {
        edit->setText(text);
    }
}

void setDateField(QWidget* page, int id, int value)
{
    // Compares numbers, not text, so a different spelling of the same value stays as typed.
    if (readUnsignedField(fieldText(page, id).toStdU16String()) == value)
        return;
    setFieldText(page, id, value > 0 ? QString::number(value) : QString());
}

} // namespace varnholt
