// The formula families: areas are worked out in mm2 and returned in cm2, perimeters in mm.

#include "core/sections/sectionformulas.h"

#include "core/sections/sectiontables.h"
#include "core/text/textops.h"

namespace varnholt {

namespace {

/// The area between a quarter circle of radius r and its enclosing square.
double cornerGap(double r)
{
    // Added where a fillet fills an inner corner and subtracted where an outer corner is rounded
    // off. A radius of 10 gives about 21.46.
    return r * r - kPi * r * r / 4;
}

} // namespace

// The kind's family decides what each position of v means, so a size row must belong to the kind
// passed with it. An unknown kind gives zero properties.
SectionProperties sectionProperties(int kind, const SizeRow& v)
{
    const SectionKind* k = sectionKind(kind);
    if (!k)
        return {};
    double area = 0; // mm2
    double perimeter = 0;
    switch (k->family) {
    case FormulaFamily::EqualAngle: {
        const double a = v[0], t = v[1], r1 = v[2], r2 = v[3];
        // The legs overlap in a t by t corner, so one is shortened by t. With 100, 10, 10 and 7
        // this gives about 1900.4 mm2, or 19.00 cm2.
        area = (a - t) * t + a * t + cornerGap(r1) - 2 * cornerGap(r2);
        perimeter = 2 * a + 2 * (a - t - r1 - r2) + kPi * r1 / 2 + kPi * r2 + 2 * (t - r2);
        break;
    }
    case FormulaFamily::UnequalAngle: {
        const double a = v[0], b = v[1], t = v[2], r1 = v[3], r2 = v[4];
        area = (b - t) * t + t * a + cornerGap(r1) - 2 * cornerGap(r2);
        perimeter = (a - t - r1 - r2) + (a + b) + (b - t - r1 - r2) + kPi * r1 / 2 + kPi * r2 + 2 * (t - r2);
        break;
    }
    case FormulaFamily::UnequalThicknessAngle: {
        const double a = v[0], b = v[1], t1 = v[2], t2 = v[3], r1 = v[4], r2 = v[5];
        // Only the tip of the b leg is rounded, so r2 counts once here; the a leg ends flat and
        // adds its full t1 to the perimeter.
        area = (b - t1) * t2 + t1 * a + cornerGap(r1) - cornerGap(r2);
        perimeter
            = (a - r1 - t2) + (a + b) + (b - t1 - r1 - r2) + t1 + kPi * r1 / 2 + kPi * r2 / 2 + (t2 - r2);
        break;
    }
    case FormulaFamily::HSection: {
        const double h = v[0], b = v[1], t1 = v[2], t2 = v[3], r = v[4];
        // The last two terms are four fillets, the same as 4 * cornerGap(r). Sizes 300, 150, 6.5,
        // 9 and 13 give about 4678 mm2.
        area = (h - 2 * t2) * t1 + 2 * t2 * b + 4 * r * r - kPi * r * r;
        perimeter = 2 * b + 4 * t2 + 2 * (b - 2 * r - t1) + 2 * (h - 2 * t2 - 2 * r) + 2 * kPi * r;
        break;
    }
    case FormulaFamily::Tee: {
        const double h = v[0], b = v[1], t1 = v[2], t2 = v[3], r = v[4];
        area = (h - t2) * t1 + t2 * b + 2 * cornerGap(r);
        perimeter = (b - 2 * r - t1) + (2 * t2 + b) + 2 * (h - t2 - r) + t1 + kPi * r;
        break;
    }
    case FormulaFamily::Pipe: {
        // The nominal-size tables carry the nominal size first.
        const bool nominal = k->labelRule == LabelRule::NominalPipe;
        const double d = nominal ? v[1] : v[0];
        const double t = nominal ? v[2] : v[1];
        area = kPi * (d / 2) * (d / 2) - kPi * (d / 2 - t) * (d / 2 - t);
        // Only the outer circle counts; the inside of the pipe adds no perimeter.
        perimeter = kPi * d;
        break;
    }
    case FormulaFamily::SolidRound: {
        // Deformed bars are computed with their nominal diameter (the second value).
        const double d = k->labelRule == LabelRule::DeformedBar ? v[1] : v[0];
        area = kPi * (d / 2) * (d / 2);
        perimeter = kPi * d;
        break;
    }
    case FormulaFamily::SquareBar:
        area = v[0] * v[0];
        perimeter = 4 * v[0];
        break;
    case FormulaFamily::FlatBar:
        area = v[0] * v[1];
        perimeter = 2 * v[0] + 2 * v[1];
        break;
    case FormulaFamily::SquareTube: {
        const double a = v[0], t = v[1], r = k->cornerFactor * t;
        // The four bent corners together form one full ring of outer radius r, and four flats of a
        // - 2r remain. With a = 100, t = 5 and a factor of 2 the area is about 1835.6 mm2.
        area = kPi * r * r - kPi * (r - t) * (r - t) + 4 * (a - 2 * r) * t;
        perimeter = 2 * kPi * r + 4 * (a - 2 * r);
        break;
    }
    case FormulaFamily::RectangularTube: {
        // The factor is fixed at 2 and cornerFactor is not consulted; bendRadiusNote has its own
        // fixed text for this family to match.
        const double a = v[0], b = v[1], t = v[2], r = 2 * t;
        area = kPi * r * r - kPi * (r - t) * (r - t) + 2 * (a - 2 * r) * t + 2 * (b - 2 * r) * t;
        perimeter = 2 * (a - 2 * r) + 2 * (b - 2 * r) + 2 * kPi * r;
        break;
    }
    case FormulaFamily::Tabulated: {
        // The tabulated kinds store area (cm2) and perimeter as their last two values.
        const std::size_t areaAt = k->labelRule == LabelRule::ThreeTrimmedLast ? 3 : 4;
        // Returning directly bypasses the division by 100 below, because the stored area is
        // already in cm2.
        return { v[areaAt], v[areaAt + 1] };
    }
    case FormulaFamily::Plate:
    case FormulaFamily::CheckeredPlate:
        // A plate has no fixed cross-section; convertPlateSizes works from its thickness instead.
        return {};
    }
    return { area / 100, perimeter };
}

std::u16string bendRadiusNote(int kind)
{
    const SectionKind* k = sectionKind(kind);
    // The range is tested on the kindCode of the entry found, not on the argument; kinds outside
    // 17 to 21 get an empty note.
    if (!k || k->kindCode < 17 || k->kindCode > 21)
        return {};
    if (k->family == FormulaFamily::RectangularTube)
        return u"外側曲率半径を 2.0ｔ として算出";
    return formatString(u"外側曲率半径を %.1lfｔ として算出", k->cornerFactor);
}

} // namespace varnholt
