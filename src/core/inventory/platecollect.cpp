// Collecting plate parts.
#include "core/inventory/platecollect.h"

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorynumbers.h"
#include "core/inventory/usagerules.h"
#include "core/nc/partshape.h"
#include "core/text/textops.h"

#include <cmath>
#include <filesystem>

namespace varnholt {

namespace {

// Checks the fields of the plate registration's pages, turns them into the columns of one part and
// files that part in the plate list. The two collectors share the Length, Weight and NcFile
// columns, and each empties what only the other fills, so a part is either an NC file or a shape.
// They run every check before touching the part, so a refusal leaves it as it was. Once a part is
// collected, registerPlatePart stores it from the state; placementFieldsOf goes the other way,
// from a stored shape text back to the fields.
Message pageRefusal(std::u16string text)
{
    return { std::move(text), u"ERROR", MessageIcon::None, MessageButtons::Ok };
}

std::u16string lower(std::u16string_view text)
{
    std::u16string out(text);
    for (char16_t& c : out) {
        // Only the letters A to Z change; other characters pass through, which is enough for
        // comparing an extension.
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return out;
}

/// A field read as "%lf", cut to 31 characters as the page reads it; nothing when empty or not
/// a finite number.
std::optional<double> fieldNumber(std::u16string_view text)
{
    return finiteNumber(text.substr(0, std::min<std::size_t>(text.size(), 31)));
}

/// Room left in a shape cell for " ORG_X %.1lf ORG_Y %.1lf".
constexpr std::size_t kPlacementRoom = 64;

/// Above 0 as the shape text writes it ("%.0lf").
bool positiveWhenRounded(double value)
{
    // Tests the written text and not the value, so no shape can show a size of 0: 0.4 is written
    // "0" and refused, 0.6 is written "1" and accepted.
    return storedNumber(formatString(u"%.0lf", value)) > 0;
}

} // namespace

bool isDxfPath(std::u16string_view path)
{
    // The folder may hold full stops of its own: only the file name's last extension counts.
    std::size_t nameStart = path.find_last_of(u"/\\");
    // Without a separator the whole path is the file name.
    nameStart = nameStart == std::u16string_view::npos ? 0 : nameStart + 1;
    const std::u16string_view name = path.substr(nameStart);
    const std::size_t dot = name.rfind(u'.');
    if (dot == std::u16string_view::npos)
        return false;
    return lower(name.substr(dot + 1)) == u"dxf";
}

CollectResult collectNcFile(std::vector<std::u16string>& part, const NcFileFields& fields)
{
    // The result starts as -1, so each early return below only has to add its message.
    CollectResult collected;
    if (fields.path.empty()) {
        collected.message = pageRefusal(u"NC ファイル名は必須項目です。　!!");
        return collected;
    }
    // Refuses both mismatches: a .dxf path with GERBER checked, and another extension with DXF
    // checked.
    if (isDxfPath(fields.path) != fields.dxf) {
        collected.message = pageRefusal(u"NC ファイルとフォーマットが合っていません。　!!");
        return collected;
    }
    // Makes sure the columns exist before they are indexed, even when the part arrives empty.
    part.resize(UsageField::Count);
    // Removes a shape text left from an earlier placement, which uses this same column.
    part[UsageField::Length].clear();
    part[UsageField::Weight] = fields.dxf ? u"DXF" : u"GERBER";
    part[UsageField::NcFile] = fitToCapacity(fields.path);
    collected.result = 1;
    return collected;
}

CollectResult collectPlacement(std::vector<std::u16string>& part, const PlacementFields& fields)
{
    CollectResult collected;
    std::u16string shape;
    std::u16string kind;
    // Declared outside the branches because the length check after them reuses the message of the
    // chosen shape.
    std::u16string sizeRefusal;
    if (fields.rectangle) {
        sizeRefusal = u"縦、横のサイズは必須項目です。　!!";
        const std::optional<double> v = fieldNumber(fields.vertical);
        const std::optional<double> h = fieldNumber(fields.horizontal);
        // The empty optionals are ruled out first, so the dereferences behind them are valid.
        if (!v || !h || !positiveWhenRounded(*v) || !positiveWhenRounded(*h)) {
            collected.message = pageRefusal(sizeRefusal);
            return collected;
        }
        shape = formatString(u"%.0lf x %.0lf", *v, *h);
        kind = u"RECT";
    } else {
        sizeRefusal = u"半径は必須項目です。　!!";
        const std::optional<double> radius = fieldNumber(fields.radius);
        if (!radius || !positiveWhenRounded(*radius)) {
            collected.message = pageRefusal(sizeRefusal);
            return collected;
        }
        const bool hasStart = !fields.startAngle.empty();
        const bool hasEnd = !fields.endAngle.empty();
        // Only two empty angles make a circle. With one angle given, the other reads as no number
        // below and the input is refused.
        if (!hasStart && !hasEnd) {
            shape = formatString(u"R = %.0lf", *radius);
            kind = u"CIRCLE";
        } else {
            const std::optional<double> start = fieldNumber(fields.startAngle);
            const std::optional<double> end = fieldNumber(fields.endAngle);
            // The limits apply before rounding: 0 and 360 pass, but 360.4 is refused although it
            // would be written as 360. The start may be larger than the end.
            if (!start || !end || *start < 0 || *start > 360 || *end < 0 || *end > 360) {
                collected.message = pageRefusal(u"開始角、終了角を正しく入れてください。　!!");
                return collected;
            }
            shape = formatString(u"R = %.0lf %.0lf° %.0lf°", *radius, *start, *end);
            kind = u"ARC";
        }
    }
    // Sizes of hundreds of digits would be cut in the cell and no longer read as the shape; the
    // cell also keeps room for the placement the viewer appends.
    if (shape.size() + kPlacementRoom >= kFieldCapacity) {
        collected.message = pageRefusal(sizeRefusal);
        return collected;
    }
    // From here on nothing can be refused, so the part is changed only now.
    part.resize(UsageField::Count);
    part[UsageField::Length] = std::move(shape);
    part[UsageField::Weight] = std::move(kind);
    part[UsageField::NcFile].clear();
    collected.result = 1;
    return collected;
}

std::optional<PlacementFields> placementFieldsOf(std::u16string_view shapeText)
{
    const PartShape shape = parseShape(shapeText);
    const auto whole = [](double value) { return formatString(u"%.0lf", value); };
    // The rectangle flag is true by default, so only the round shapes have to set it.
    PlacementFields fields;
    switch (shape.kind) {
    case PartShapeKind::Rectangle:
        fields.vertical = whole(shape.numbers[0]);
        fields.horizontal = whole(shape.numbers[1]);
        return fields;
    case PartShapeKind::Circle:
        fields.rectangle = false;
        fields.radius = whole(shape.numbers[0]);
        return fields;
    case PartShapeKind::Sector:
        fields.rectangle = false;
        fields.radius = whole(shape.numbers[0]);
        fields.startAngle = whole(shape.numbers[1]);
        fields.endAngle = whole(shape.numbers[2]);
        return fields;
    case PartShapeKind::None:
        break;
    }
    return std::nullopt;
}

std::optional<Message> checkPlateMark(bool placementPage, std::u16string_view mark)
{
    // The NC-file page accepts an empty mark.
    if (placementPage && mark.empty())
        return Message { u"部材マークは必須項目です。　!!", u"ERROR", MessageIcon::None, MessageButtons::Ok };
    return std::nullopt;
}

void registerPlatePart(InventoryState& state, int selection)
{
    // The management number comes from the current stock row, so without one nothing is filed.
    if (!state.current())
        return;
    std::vector<std::u16string>& part = state.platePart;
    part.resize(UsageField::Count);
    part[UsageField::ManagementNumber] = state.currentCell(StockField::ManagementNumber);
    // Any selection outside the list appends, not just -1. Overwriting replaces the columns from
    // Job to NcFile, while appending files the whole part.
    if (selection >= 0 && selection < state.plateList.rowCount()) {
        for (int column = UsageField::Job; column <= UsageField::NcFile; ++column)
            state.plateList.setCell(selection, column, part[static_cast<std::size_t>(column)]);
    } else {
        state.plateList.appendRow(part);
    }
    // The plate page is made the shown one just for mirrorPage, which is given nothing but the
    // state; the earlier page is put back afterwards.
    const int page = state.usagePage;
    state.usagePage = kPlatePage;
    mirrorPage(state);
    state.usagePage = page;
}

} // namespace varnholt
