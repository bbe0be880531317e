// Conversions of the page drawing operations.
#include "ui/toolkit/pagecanvas.h"

#include "ui/toolkit/fonts.h"
#include "ui/toolkit/pictures.h"

#include <QFontMetricsF>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace varnholt {

namespace {
/// The dpi behind a dots-per-mm figure: a whole dpi when it was one (600 / 25.4 × 25.4 is not
/// always exactly 600 again).
double dpiOf(double dotsPerMm)
{
    // A screen canvas at 2.7 dots per mm gives 68.58, too far from a whole number to be snapped,
    // so it stays fractional.
    const double dpi = dotsPerMm * 25.4;
    const double whole = std::round(dpi);
    return std::abs(dpi - whole) < 1e-6 ? whole : dpi;
}

/// Converted figures stay within ±2^29 dots: figures of a damaged file may lie far beyond what an
/// int holds once in dots, and a corner plus a size must still fit. They stay far off the sheet
/// instead of wrapping round.
constexpr int kDotsLimit = 1 << 29;

int toDots(double v)
{
    // The limit is applied while the figure is still a double, because casting a double beyond the
    // range of int is undefined. Flooring after the callers' + 0.5 sends halves upwards for
    // negative figures too: -2.5 becomes -2.
    return static_cast<int>(std::clamp(std::floor(v), double { -kDotsLimit }, double { kDotsLimit }));
}
} // namespace

PageCanvas::PageCanvas(double dotsPerMm, bool screen)
    : m_dotsPerMm(dotsPerMm)
    , m_dpi(dpiOf(dotsPerMm))
    , m_screen(screen)
{
}

int PageCanvas::mmToDots(double mm) const
{
    return toDots(mm * m_dpi / 25.4 + 0.5);
}

int PageCanvas::unitsToDots(double units) const
{
    // At 600 dpi, 567 units are 210 mm, or 4960.63 dots, which gives 4961.
    return toDots(units / 2.7 * m_dpi / 25.4 + 0.5);
}

// Used for the positions and sizes of pictures and clips. On paper the cut to whole mm makes it
// differ from unitsToDots(): at 600 dpi, 100 units are 37.04 mm, cut to 37 mm and so 874 dots,
// where unitsToDots() gives 875. Do not swap one for the other.
int PageCanvas::bitmapUnitsToDots(int units) const
{
    if (m_screen)
        return std::clamp(units, -kDotsLimit, kDotsLimit);
    return mmToDots(std::trunc(units / 2.7));
}

QPoint PageCanvas::unitsPoint(int x, int y) const
{
    return m_screen ? QPoint(x, y) : QPoint(unitsToDots(x), unitsToDots(y));
}

// Fills only the figures as called. The caller still has to set p1, p2 and the pen; what it leaves
// alone keeps the defaults of CanvasCall, such as a black colour, a solid pen and no fill.
CanvasCall PageCanvas::spanCall(CanvasOp op, double x1, double y1, double x2, double y2)
{
    CanvasCall call;
    call.op = op;
    call.x1 = x1;
    call.y1 = y1;
    call.x2 = x2;
    call.y2 = y2;
    return call;
}

// The drawing operations end here, so this is the one place where the clip is attached. The call
// carries its own copy, and a later clipUnits() or endClip() does not change a call already handed
// over.
void PageCanvas::emitCall(CanvasCall& call)
{
    call.clip = m_clip;
    perform(call);
}

// Replaces a clip already in force; clips do not nest.
void PageCanvas::clipUnits(int left, int top, int right, int bottom)
{
    CanvasClip clip { left, top, right, bottom, {} };
    const auto extent = [](int from, int to) {
        // The difference is taken in 64 bits, since two int edges far apart would overflow an int.
        // A right edge left of the left one gives 0, hence an empty box.
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t { to } - from, 0, INT_MAX));
    };
    const QPoint corner(bitmapUnitsToDots(left), bitmapUnitsToDots(top));
    // The size is converted by itself, not taken from the converted right edge. At 600 dpi a box
    // from 8 to 109 starts at 47 dots and is 874 wide, ending at 921, while converting 109
    // directly would give 945.
    clip.dots = QRect(corner.x(), corner.y(), bitmapUnitsToDots(extent(left, right)),
        bitmapUnitsToDots(extent(top, bottom)));
    m_clip = clip;
}

// Zero or less means no outline and stays 0 on screen as well. Line operations raise the result to
// 1 so that a line cannot vanish.
int PageCanvas::penWidth(int dots) const
{
    if (dots <= 0)
        return 0;
    return m_screen ? 1 : dots;
}

// Heights in mm that round to the same dots share one entry. The reference points into the hash,
// where a later insertion may move it, so the caller copies the font at once.
const QFont& PageCanvas::fontFor(const QString& face, int heightDots, int weight)
{
    const QString key = QStringLiteral("%1|%2|%3").arg(face).arg(heightDots).arg(weight);
    auto it = m_fonts.find(key);
    if (it == m_fonts.end())
        it = m_fonts.insert(key, makeFaceFont(face, heightDots, weight));
    return it.value();
}

int PageCanvas::drawTextMm(const QString& face, int weight, int escapement, const QString& text,
    double heightMm, double xMm, double yMm, TextAnchor anchor)
{
    CanvasCall call;
    call.op = CanvasOp::Text;
    call.text = text;
    call.face = face;
    call.weight = weight;
    call.escapement = escapement;
    call.heightMm = heightMm;
    call.anchor = anchor;
    call.x1 = xMm;
    call.y1 = yMm;
    call.heightDots = mmToDots(heightMm);
    call.font = fontFor(face, call.heightDots, weight);
    call.colour = m_textColour;
    const double width = textWidthDots(call.font, text);
    // Measuring leaves before emitCall(), so the anchor and yMm have no effect. A text 600 dots
    // wide at 600 dpi is 25.4 mm and returns 25.
    if (xMm == 5000.0)
        return static_cast<int>(std::trunc(25.4 / m_dpi * width));
    QPoint at(mmToDots(xMm), mmToDots(yMm));
    // The anchor is resolved into a left edge here, so perform() need not look at it. With x at
    // 1000 dots and a width of 240, TopRight starts at 760 and TopCentre at 880.
    if (anchor == TextAnchor::TopRight)
        at.rx() -= static_cast<int>(std::lround(width));
    else if (anchor == TextAnchor::TopCentre)
        at.rx() -= static_cast<int>(std::lround(width / 2));
    call.p1 = at;
    call.p2 = at + QPoint(static_cast<int>(std::lround(width)), call.heightDots);
    emitCall(call);
    return 0;
}

void PageCanvas::drawLineUnits(int x1, int y1, int x2, int y2, int penCode)
{
    CanvasCall call = spanCall(CanvasOp::Line, x1, y1, x2, y2);
    call.penCode = penCode;
    // Outside the two special codes the code is itself the width: 3 is a black pen of 3 dots on
    // paper, and 0 or less is raised to 1 below.
    int width = penCode;
    call.colour = Qt::black;
    if (penCode == 55) {
        width = 5;
        call.colour = Qt::white;
    } else if (penCode == 50) {
        width = 5;
        call.colour = Qt::red;
    }
    call.p1 = unitsPoint(x1, y1);
    call.p2 = unitsPoint(x2, y2);
    call.penDots = m_screen ? 1 : std::max(1, width);
    emitCall(call);
}

void PageCanvas::drawDottedLineUnits(int x1, int y1, int x2, int y2, int penDots)
{
    CanvasCall call = spanCall(CanvasOp::Line, x1, y1, x2, y2);
    call.dotted = true;
    call.p1 = unitsPoint(x1, y1);
    call.p2 = unitsPoint(x2, y2);
    // penWidth() returns 0 for a width of 0, which PainterCanvas would take as no pen at all.
    call.penDots = std::max(1, penWidth(penDots));
    emitCall(call);
}

// Expects x1 and y1 already set in whole page units, so the casts lose nothing. Corner and size
// are converted separately, which keeps a picture's size in dots the same wherever it stands.
void PageCanvas::drawPicture(CanvasCall call, QSize size)
{
    const int x = static_cast<int>(call.x1);
    const int y = static_cast<int>(call.y1);
    call.p1 = QPoint(bitmapUnitsToDots(x), bitmapUnitsToDots(y));
    call.p2 = call.p1 + QPoint(bitmapUnitsToDots(size.width()), bitmapUnitsToDots(size.height()));
    emitCall(call);
}

void PageCanvas::drawBitmapUnits(int bitmapId, int x, int y)
{
    const QSize size = pictureSize(bitmapId);
    if (size.isEmpty())
        return;
    CanvasCall call;
    call.op = CanvasOp::Bitmap;
    call.bitmapId = bitmapId;
    call.x1 = x;
    call.y1 = y;
    drawPicture(call, size);
}

void PageCanvas::drawBitmapFileUnits(const QString& path, int x, int y)
{
    // Loaded here for its size only. The call carries just the path, and PainterCanvas loads the
    // file again to draw it.
    const QImage image = loadPictureFile(path);
    if (image.isNull())
        return;
    CanvasCall call;
    call.op = CanvasOp::BitmapFile;
    call.path = path;
    call.x1 = x;
    call.y1 = y;
    drawPicture(call, image.size());
}

void PageCanvas::drawLineMm(double x1, double y1, double x2, double y2, int penDots, const QColor& colour)
{
    CanvasCall call = spanCall(CanvasOp::Line, x1, y1, x2, y2);
    call.p1 = mmPoint(x1, y1);
    call.p2 = mmPoint(x2, y2);
    call.penDots = std::max(1, penWidth(penDots));
    call.colour = colour;
    emitCall(call);
}

void PageCanvas::drawRectMm(double left, double top, double right, double bottom, int penDots,
    const QColor& colour, const QColor& fill)
{
    CanvasCall call = spanCall(CanvasOp::Rect, left, top, right, bottom);
    call.p1 = mmPoint(left, top);
    call.p2 = mmPoint(right, bottom);
    // Not raised to 1 as for lines: 0 has to reach perform() as no outline.
    call.penDots = penWidth(penDots);
    call.colour = colour;
    call.fill = fill;
    emitCall(call);
}

void PageCanvas::drawRectUnits(
    int left, int top, int right, int bottom, int penDots, const QColor& colour, const QColor& fill)
{
    drawShapeUnits(CanvasOp::Rect, left, top, right, bottom, penDots, colour, fill);
}

void PageCanvas::drawEllipseUnits(
    int left, int top, int right, int bottom, int penDots, const QColor& colour, const QColor& fill)
{
    drawShapeUnits(CanvasOp::Ellipse, left, top, right, bottom, penDots, colour, fill);
}

void PageCanvas::drawShapeUnits(CanvasOp op, int left, int top, int right, int bottom, int penDots,
    const QColor& colour, const QColor& fill)
{
    CanvasCall call = spanCall(op, left, top, right, bottom);
    call.p1 = unitsPoint(left, top);
    call.p2 = unitsPoint(right, bottom);
    call.penDots = penWidth(penDots);
    call.colour = colour;
    call.fill = fill;
    emitCall(call);
}

} // namespace varnholt
