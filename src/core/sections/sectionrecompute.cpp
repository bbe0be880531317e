// Weights and paint areas from the catalogue's field texts.

#include "core/sections/sectionrecompute.h"

#include "core/sections/sectiontables.h"
#include "core/text/numbers.h"
#include "core/text/textops.h"

#include <initializer_list>
#include <optional>

namespace varnholt {

namespace {

/// Largest values the catalogue computes with: beyond them no section exists and the figures
/// would no longer fit their fields.
constexpr double kMaxDensity = 1000; // g/cm³
// The area and length limits are compared with the field's own unit, so a length list in metres
// needs the length limit divided by 1000.
constexpr double kMaxArea = 1e6; // cm²
constexpr double kMaxLength = 1e6; // mm
constexpr long long kMaxCatalogueQuantity = 999999;

/// Reads a decimal number into `value`: false for an empty (or blank) text; text that is not a
/// number leaves `value` as it was and counts as read.
bool readNumber(std::u16string_view text, double& value)
{
    return scanText(text, u"%lf", &value) != -1;
}

bool isBlank(std::u16string_view text)
{
    return text.find_first_not_of(u" \t") == std::u16string_view::npos;
}

/// A value of a field that must hold a finite number in (0, max] (or [0, max] with `zeroAllowed`).
std::optional<double> readPositive(std::u16string_view text, double max, bool zeroAllowed = false)
{
    // The range passed down cannot exclude its own lower end, so a field that must be above 0 gets
    // -max here and the next test drops zero and negatives. Writing that test as !(x > 0) turns
    // away NaN too.
    const std::optional<double> value = readReal(text, zeroAllowed ? 0.0 : -max, max);
    if (!value || (!zeroAllowed && !(*value > 0)))
        return std::nullopt;
    return value;
}

std::u16string refusalOf(std::u16string_view label)
{
    return std::u16string(label) + u"　!!";
}

} // namespace

int readQuantity(std::u16string_view text)
{
    // 0 lies outside the accepted range, so it doubles as the mark for an unusable quantity, which
    // both recompute functions test for. The upper limit keeps the cast within int.
    return static_cast<int>(readInteger(text, 1, kMaxCatalogueQuantity).value_or(0));
}

void showSectionProperties(SectionItem& item, SectionFields& fields, const SectionProperties& p)
{
    fields.area = formatString(u"%.3lf", p.area);
    fields.perimeter = formatString(u"%.1lf", p.perimeter);
    // The item carries the shown precision, as if read back from the fields.
    item.area = p.area;
    // The computed values go in first as a fallback, then the shown texts overwrite them: an area
    // of 12.6918 is shown as "12.692" and the item ends up with 12.692.
    item.perimeter = p.perimeter;
    readNumber(fields.area, item.area);
    readNumber(fields.perimeter, item.perimeter);
}

// Works as a chain from density and area to unit mass, single weight, total weight and paint area.
// The first unusable field ends it, and the result texts that depend on that field are cleared
// while earlier results stay.
void recomputeSection(SectionItem& item, SectionFields& f)
{
    f.refusal.clear();
    // An empty label clears the listed texts without setting a refusal. It returns void, so
    // callers can report and leave in one return statement.
    const auto refuse = [&](std::u16string_view label, std::initializer_list<std::u16string*> cleared) {
        if (!label.empty())
            f.refusal = refusalOf(label);
        for (std::u16string* text : cleared)
            text->clear();
    };
    const std::optional<double> density = readPositive(f.density, kMaxDensity);
    if (!density)
        return refuse(u"比重", { &f.unitMass, &f.singleWeight, &f.totalWeight, &f.paintArea });
    item.density = *density;
    const std::optional<double> area = readPositive(f.area, kMaxArea);
    if (!area)
        return refuse(u"断面積", { &f.unitMass, &f.singleWeight, &f.totalWeight, &f.paintArea });
    item.area = *area;
    // cm2 times g/cm3 gives g per cm of length, and dividing by 10 makes that kg/m: 10 cm2 at 7.85
    // gives 7.85 kg/m.
    item.unitMass = item.area / 10 * item.density;
    f.unitMass = formatString(u"%.3lf", item.unitMass);

    // List entries are metres but the free entry is millimetres, so the two branches read
    // different fields with different limits. A list entry that is not a number, such as the
    // conversion entry, clears the weights silently.
    if (f.lengthChoice != kFreeLengthEntry) {
        const std::optional<double> metres = readPositive(f.lengthChoice, kMaxLength / 1000);
        if (!metres)
            return refuse({}, { &f.singleWeight, &f.totalWeight, &f.paintArea });
        item.length = *metres;
    } else {
        const std::optional<double> millimetres = readPositive(f.freeLength, kMaxLength);
        if (!millimetres)
            return refuse(
                isBlank(f.freeLength) ? u"" : u"長さ", { &f.singleWeight, &f.totalWeight, &f.paintArea });
        item.length = *millimetres / 1000;
    }
    item.singleWeight = item.length * item.unitMass;
    // Only the text is rounded. At 7.85 kg/m, 5.5 m weighs 43.175 kg, shown as 43.2, yet three
    // pieces give 129.5 and not 129.6.
    f.singleWeight = formatString(u"%.1lf", item.singleWeight);

    item.quantity = readQuantity(f.quantity);
    if (item.quantity <= 0)
        return refuse(isBlank(f.quantity) ? u"" : u"数量", { &f.totalWeight, &f.paintArea });
    item.totalWeight = item.quantity * item.singleWeight;
    f.totalWeight = formatString(u"%.1lf", item.totalWeight);

    // Zero is accepted here because the perimeter feeds nothing but the paint area; the weights
    // above are already written and stay.
    const std::optional<double> perimeter = readPositive(f.perimeter, kMaxLength, true);
    if (!perimeter)
        return refuse(u"周長", { &f.paintArea });
    item.perimeter = *perimeter;
    if (item.perimeter > 0) {
        // Lateral surface only, without the cut ends: 200 mm around, 5.5 m long and 10 pieces give
        // 0.2 x 5.5 x 10 = 11 m2.
        item.paintArea = item.perimeter / 1000 * item.length * item.quantity;
        f.paintArea = formatString(u"%.3lf", item.paintArea);
    } else {
        f.paintArea.clear();
    }
}

// Follows the same chain as recomputeSection, but the unit mass is per m2 and comes from the
// thickness. An unknown kind leaves the result texts as they were.
void recomputePlate(SectionItem& item, int kind, int sizeIndex, PlateFields& f)
{
    f.refusal.clear();
    const auto refuse = [&](std::u16string_view label, std::initializer_list<std::u16string*> cleared) {
        if (!label.empty())
            f.refusal = refusalOf(label);
        for (std::u16string* text : cleared)
            text->clear();
    };
    const SectionKind* k = sectionKind(kind);
    if (!k)
        return;
    const std::optional<double> density = readPositive(f.density, kMaxDensity);
    if (!density)
        return refuse(u"比重", { &f.unitMass, &f.singleWeight, &f.totalWeight, &f.paintArea });
    item.density = *density;
    const std::optional<double> thickness = readPositive(f.thicknessChoice, kMaxLength);
    if (!thickness)
        return refuse({}, { &f.unitMass, &f.singleWeight, &f.totalWeight, &f.paintArea });
    item.thickness = *thickness;
    // A 1 mm layer over 1 m2 is 1000 cm3, so mm times g/cm3 is already kg/m2: 6 mm at 7.85 gives
    // 47.1, or 48.77 with the checkered pattern.
    item.unitMass = item.thickness * item.density;
    if (k->family == FormulaFamily::CheckeredPlate)
        item.unitMass += kCheckeredPatternMass;
    f.unitMass = formatString(u"%.3lf", item.unitMass);

    // Rows hold V before H in millimetres. Any index without a standard row, including the list's
    // extra entries, falls through to the free size.
    if (const std::optional<SizeRow> row = sizeRow(kind, sizeIndex)) {
        item.plateV = (*row)[0] / 1000;
        item.plateH = (*row)[1] / 1000;
    } else {
        // An incomplete free size has no weight: stale figures of an earlier size would mislead.
        item.plateV = 0;
        // Both sides are zeroed before either is read, so a refused V cannot leave the H of an
        // earlier size behind.
        item.plateH = 0;
        const std::optional<double> v = readPositive(f.freeV, kMaxLength);
        if (!v)
            return refuse(isBlank(f.freeV) ? u"" : u"縦", { &f.singleWeight, &f.totalWeight, &f.paintArea });
        item.plateV = *v / 1000;
        const std::optional<double> h = readPositive(f.freeH, kMaxLength);
        if (!h)
            return refuse(isBlank(f.freeH) ? u"" : u"横", { &f.singleWeight, &f.totalWeight, &f.paintArea });
        item.plateH = *h / 1000;
    }

    item.singleWeight = item.plateH * item.plateV * item.unitMass;
    f.singleWeight = formatString(u"%.1lf", item.singleWeight);

    item.quantity = readQuantity(f.quantity);
    if (item.quantity < 1)
        return refuse(isBlank(f.quantity) ? u"" : u"数量", { &f.totalWeight, &f.paintArea });
    item.totalWeight = item.quantity * item.singleWeight;
    f.totalWeight = formatString(u"%.1lf", item.totalWeight);

    // Counts both faces of each plate; the edges are added only on request.
    item.paintArea = item.plateV * item.plateH * item.quantity * 2;
    if (f.includeSides) {
        const double t = item.thickness / 1000;
        // Two edges run along V and two along H. For 6 mm and 0.914 x 1.829 m that adds 0.006 x
        // 5.486, about 0.033 m2 a plate.
        item.paintArea += (t * item.plateV * 2 + t * item.plateH * 2) * item.quantity;
    }
    f.paintArea = formatString(u"%.3lf", item.paintArea);
}

} // namespace varnholt
