// Weights and paint areas from the catalogue's field texts.

#include "core/sections/sectionrecompute.h"

#include "core/sections/sectiontables.h"
#include "core/text/textops.h"

namespace varnholt {

namespace {

/// Reads a decimal number into `value`: false for an empty (or blank) text; text that is not a
/// number leaves `value` as it was and counts as read.
bool readNumber(std::u16string_view text, double& value)
{
    return scanText(text, u"%lf", &value) != -1;
}

} // namespace

int readQuantity(std::u16string_view text)
{
    int quantity = 0;
    if (scanText(text, u"%d", &quantity) != 1)
        return 0;
    return quantity;
}

void showSectionProperties(SectionItem& item, SectionFields& fields, const SectionProperties& p)
{
    fields.area = formatString(u"%.3lf", p.area);
    fields.perimeter = formatString(u"%.1lf", p.perimeter);
    // The item carries the shown precision, as if read back from the fields.
    item.area = p.area;
    item.perimeter = p.perimeter;
    readNumber(fields.area, item.area);
    readNumber(fields.perimeter, item.perimeter);
}

void recomputeSection(SectionItem& item, SectionFields& f)
{
    if (!readNumber(f.density, item.density))
        return;
    if (!readNumber(f.area, item.area))
        return;
    item.unitMass = item.area / 10 * item.density;
    f.unitMass = formatString(u"%.3lf", item.unitMass);

    if (f.lengthChoice != kFreeLengthEntry) {
        if (!readNumber(f.lengthChoice, item.length))
            return;
    } else {
        double millimetres = item.length * 1000;
        if (!readNumber(f.freeLength, millimetres))
            return;
        item.length = millimetres / 1000;
    }
    item.singleWeight = item.length * item.unitMass;
    f.singleWeight = formatString(u"%.1lf", item.singleWeight);

    item.quantity = readQuantity(f.quantity);
    if (item.quantity <= 0) {
        f.totalWeight.clear();
        f.paintArea.clear();
        return;
    }
    item.totalWeight = item.quantity * item.singleWeight;
    f.totalWeight = formatString(u"%.1lf", item.totalWeight);

    if (!readNumber(f.perimeter, item.perimeter))
        return;
    if (item.perimeter > 0) {
        item.paintArea = item.perimeter / 1000 * item.length * item.quantity;
        f.paintArea = formatString(u"%.3lf", item.paintArea);
    }
}

void recomputePlate(SectionItem& item, int kind, int sizeIndex, PlateFields& f)
{
    const SectionKind* k = sectionKind(kind);
    if (!k || !readNumber(f.density, item.density))
        return;
    if (!readNumber(f.thicknessChoice, item.thickness))
        return;
    item.unitMass = item.thickness * item.density;
    if (k->family == FormulaFamily::CheckeredPlate)
        item.unitMass += kCheckeredPatternMass;
    f.unitMass = formatString(u"%.3lf", item.unitMass);

    if (const std::optional<SizeRow> row = sizeRow(kind, sizeIndex)) {
        item.plateV = (*row)[0] / 1000;
        item.plateH = (*row)[1] / 1000;
    } else {
        item.plateH = 0;
        double millimetres = item.plateV * 1000;
        if (readNumber(f.freeV, millimetres)) {
            item.plateV = millimetres / 1000;
            millimetres = 0;
            if (readNumber(f.freeH, millimetres))
                item.plateH = millimetres / 1000;
        }
    }

    item.singleWeight = item.plateH * item.plateV * item.unitMass;
    if (item.plateH <= 0) {
        // An incomplete free size has no weight: stale figures of an earlier size would mislead.
        f.singleWeight.clear();
        f.totalWeight.clear();
        f.paintArea.clear();
        return;
    }
    f.singleWeight = formatString(u"%.1lf", item.singleWeight);

    item.quantity = readQuantity(f.quantity);
    if (item.quantity < 1)
        return;
    item.totalWeight = item.quantity * item.singleWeight;
    f.totalWeight = formatString(u"%.1lf", item.totalWeight);

    item.paintArea = item.plateV * item.plateH * item.quantity * 2;
    if (f.includeSides) {
        const double t = item.thickness / 1000;
        item.paintArea += (t * item.plateV * 2 + t * item.plateH * 2) * item.quantity;
    }
    f.paintArea = formatString(u"%.3lf", item.paintArea);
}

} // namespace varnholt
