// Writing document values into the fields of the cover and No.1 without the write counting as a
// user edit, and reading them back.
#pragma once

#include <QString>
#include <string_view>

class QWidget;

namespace varnholt {

/// The text of field `id` of `page` (line edit or multi-line edit).
QString fieldText(const QWidget* page, int id);
/// Sets field `id` to `text` unless it already holds it (the cursor stays where the user left it).
void setFieldText(QWidget* page, int id, const QString& text);
/// Sets date field `id` to `value` ("%d", or empty for 0) unless its text already reads as `value`:
/// so a field showing letters over a 0 keeps them, and a date of the report before is never left
/// standing beside the document's.
void setDateField(QWidget* page, int id, int value);

} // namespace varnholt
