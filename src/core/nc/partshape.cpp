// Reading and writing the part-shape text of placement parts.
#include "core/nc/partshape.h"

#include "core/text/textops.h"

#include <algorithm>
#include <cmath>

namespace varnholt {

namespace {

constexpr std::u16string_view kOriginMark = u"ORG_X";

bool allFinite(const double* values, int count)
{
    return std::all_of(values, values + count, [](double v) { return std::isfinite(v); });
}

// Reads the two origin numbers from the text that starts at "ORG_X".
void readOrigin(std::u16string_view tail, PartShape& shape)
{
    std::u16string text(tail);
    // Deletes the letters of both marks together: "ORG_X 12.5 ORG_Y 30.0" leaves just the two
    // numbers. If they do not both read, shape stays unplaced with origin 0, 0.
    removeChars(text, u"ORG_XY");
    double x = 0;
    double y = 0;
    if (scanText(text, u"%lf %lf", &x, &y) == 2 && std::isfinite(x) && std::isfinite(y)) {
        shape.placed = true;
        shape.originX = x;
        shape.originY = y;
    }
}

} // namespace

PartShape parseShape(std::u16string_view text)
{
    PartShape shape;
    const std::size_t mark = text.find(kOriginMark);
    // The origin must be cut off before the shape is read: the "R" in "ORG_X" would otherwise add
    // to the count of deleted characters that tells a circle from a sector. Without a mark, substr
    // takes the whole text.
    std::u16string body(text.substr(0, mark));
    if (mark != std::u16string_view::npos)
        readOrigin(text.substr(mark), shape);

    double* n = shape.numbers;
    // Only a lower-case "x" counts. "100 x 50" becomes two numbers, V = 100 and H = 50.
    if (std::count(body.begin(), body.end(), u'x') == 1) {
        std::replace(body.begin(), body.end(), u'x', u' ');
        if (scanText(body, u"%lf %lf", &n[0], &n[1]) == 2 && allFinite(n, 2))
            shape.kind = PartShapeKind::Rectangle;
    } else {
        // "R = 50" loses two characters and is a circle; "R = 50 30° 120°" loses four and leaves
        // the sector's 50, 30 and 120.
        const int removed = removeChars(body, u"R=°");
        if (removed == 2 && scanText(body, u"%lf", &n[0]) == 1 && allFinite(n, 1))
            shape.kind = PartShapeKind::Circle;
        else if (removed == 4 && scanText(body, u"%lf %lf %lf", &n[0], &n[1], &n[2]) == 3 && allFinite(n, 3))
            shape.kind = PartShapeKind::Sector;
    }
    // A scan that failed part-way may already have stored numbers, so they are cleared.
    if (shape.kind == PartShapeKind::None)
        n[0] = n[1] = n[2] = 0;
    return shape;
}

// Expects a shape text without an origin: parseShape reads from the first "ORG_X", so an older
// origin in the text would win over the one added here. The origin is rounded to one decimal, so
// 12.34 reads back as 12.3.
std::u16string placedShapeText(std::u16string_view shape, double originX, double originY)
{
    return formatString(u"%s ORG_X %.1lf ORG_Y %.1lf", shape, originX, originY);
}

} // namespace varnholt
