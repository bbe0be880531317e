// Clipboard columns to and from weights and paint areas.

#include "core/sections/sectionconversion.h"

#include "core/sections/sectionformulas.h"
#include "core/text/textops.h"

namespace varnholt {

namespace {

/// Reads a number; false for an empty text or one that does not start with a number.
bool readValue(std::u16string_view text, double& value)
{
    // Only the start of the text has to be a number; whatever follows it is ignored.
    return scanText(text, u"%lf", &value) == 1;
}

/// Splits "A x B" (blanks removed; separator "x", else "*", else "X"); true when both parts pass
/// the number-character test.
/// A cell of number characters that is a length: no minus sign, which would give a negative weight.
bool isLengthText(std::u16string_view text)
{
    return isNumberText(text) == 1 && text.find(u'-') == std::u16string_view::npos;
}

bool splitSizeCell(std::u16string_view cell, std::u16string& before, std::u16string& after)
{
    std::u16string compact(cell);
    // Removing blanks first makes "100 x 200" and "100x200" equal, and both give "100" and "200".
    removeChars(compact, u" ");
    std::size_t at = compact.find(u'x');
    if (at == std::u16string::npos)
        at = compact.find(u'*');
    if (at == std::u16string::npos)
        at = compact.find(u'X');
    if (at == std::u16string::npos)
        return false;
    // The cut is at the first separator, so "1x2x3" leaves "2x3" as the second part and is
    // refused. Both outputs are overwritten even then, so a caller may use them only after a true
    // result.
    before = compact.substr(0, at);
    after = compact.substr(at + 1);
    return isLengthText(before) && isLengthText(after);
}

} // namespace

ColumnImport splitClipboardColumn(std::u16string_view text, bool withOtherList)
{
    ColumnImport import;
    std::u16string cell;
    for (const char16_t c : text) {
        // Skipping LF makes a CR LF pair end one cell, not two.
        if (c == u'\n')
            continue;
        if (c != u'\r' && c != u'\t') {
            cell.push_back(c);
            continue;
        }
        if (c == u'\t')
            import.result = 1;
        std::u16string before, after;
        // A cell that does not split falls through to the plain number test and adds to rows
        // alone. "10 x 20" followed by "30" therefore gives two rows but one entry in otherRows.
        if (withOtherList && cell.size() <= kConversionCellMaxLength && splitSizeCell(cell, before, after)) {
            import.rows.push_back(std::move(before));
            import.otherRows.push_back(std::move(after));
        } else if (cell.size() > kConversionCellMaxLength || !isLengthText(cell)) {
            import.result = -1;
            // Refusal replaces a result of 1 set by an earlier TAB, and nothing after the refused
            // cell is looked at.
            return import;
        } else {
            import.rows.push_back(cell);
        }
        cell.clear();
    }
    return import;
}

std::u16string joinClipboardColumn(const std::vector<std::u16string>& rows, bool sideBySide)
{
    std::u16string text;
    for (const std::u16string& row : rows) {
        text += row;
        // The last row gets its separator too; splitClipboardColumn would drop a final cell
        // without one.
        text += sideBySide ? u"\t" : u"\r\n";
    }
    return text;
}

std::vector<std::u16string> convertLengths(
    SectionItem& item, const std::vector<std::u16string>& lengths, bool metres, LengthOutput output)
{
    std::vector<std::u16string> out;
    out.reserve(lengths.size());
    for (const std::u16string& text : lengths) {
        std::u16string result;
        double value = 0;
        if (item.density > 0 && item.area > 0 && readValue(text, value)) {
            // The division by 10 turns cm2 into kg per metre for a density in g/cm3: 100 cm2 at
            // 7.85 gives 78.5, and a length of 6000 mm then weighs 471.0.
            item.unitMass = item.area / 10 * item.density;
            item.length = metres ? value : value / 1000;
            item.singleWeight = item.length * item.unitMass;
            if (output == LengthOutput::SingleWeight) {
                result = formatString(u"%.1lf", item.singleWeight);
            } else if (item.perimeter > 0) {
                // The perimeter is in mm, so 400 mm over 6 m gives 2.400 m2. With no perimeter the
                // text stays empty, though the weight fields of the item have already been
                // updated.
                item.paintArea = item.perimeter / 1000 * item.length;
                result = formatString(u"%.3lf", item.paintArea);
            }
        }
        // Pushing outside the condition keeps one output per input. The item itself holds the
        // figures of the last row that computed.
        out.push_back(std::move(result));
    }
    return out;
}

std::vector<std::u16string> convertPlateSizes(SectionItem& item, const std::vector<std::u16string>& vertical,
    const std::vector<std::u16string>& horizontal, bool metres, PlateOutput output)
{
    std::vector<std::u16string> out;
    // The shorter list sets the number of rows, which keeps the indexing in bounds if the caller
    // passes unequal lists.
    const std::size_t count = std::min(vertical.size(), horizontal.size());
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::u16string result;
        double v = 0, h = 0;
        if (item.density > 0 && item.thickness > 0 && readValue(vertical[i], v)
            && readValue(horizontal[i], h)) {
            // The same unit mass as the catalogue shows: a checkered plate carries its pattern.
            item.unitMass = item.thickness * item.density + (item.kindCode == 8 ? kCheckeredPatternMass : 0);
            // Both sides are held in metres from here on, so their product is in m2 and matches a
            // unit mass per m2.
            item.plateV = metres ? v : v / 1000;
            item.plateH = metres ? h : h / 1000;
            const double a = item.plateV * item.plateH;
            item.singleWeight = a * item.unitMass;
            switch (output) {
            case PlateOutput::SingleWeight:
                result = formatString(u"%.1lf", item.singleWeight);
                break;
            case PlateOutput::PaintArea: {
                item.paintArea = 2 * a;
                if (item.includeSides) {
                    const double t = item.thickness / 1000;
                    // Each side length occurs on two edges. A plate of 1 m by 2 m and 10 mm thick
                    // has 4 m2 of faces and 0.06 m2 of edges, shown as 4.060.
                    item.paintArea += 2 * item.plateH * t + 2 * item.plateV * t;
                }
                result = formatString(u"%.3lf", item.paintArea);
                break;
            }
            case PlateOutput::AreaOfSize:
                // The row condition above applies here as well, so this text also stays empty
                // unless density and thickness are above 0.
                result = formatString(u"%lf", a);
                break;
            }
        }
        out.push_back(std::move(result));
    }
    return out;
}

std::u16string_view lengthOutputHeader(LengthOutput output)
{
    return output == LengthOutput::SingleWeight ? u"単品重量" : u"塗装面積";
}

std::u16string_view plateOutputHeader(PlateOutput output)
{
    switch (output) {
    case PlateOutput::SingleWeight:
        return u"単品重量";
    case PlateOutput::PaintArea:
        return u"塗装面積";
    case PlateOutput::AreaOfSize:
        return u"縦 x 横 (㎡)";
    }
    // Reached only for a value that is none of the enumerators.
    return {};
}

std::u16string convertedMessage(std::u16string_view header)
{
    return formatString(u"変換しました。\r\nエクセルの貼り付けるセルを右クリックして貼付（ Ctrl + V ）。\r\n"
                        u"変換後の %s リストがエクセルに転送されます。",
        header);
}

} // namespace varnholt
