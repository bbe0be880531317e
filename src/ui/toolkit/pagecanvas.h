// Drawing a page once for screen and paper. Page painters draw in millimetres and in page units
// (1 unit = 1/2.7 mm; A4 is 567 × 802 units) through a PageCanvas; the canvas converts to its dots:
//   paper (PainterCanvas over a printer or PDF): dots from the dpi, v mm -> floor(v × dpi / 25.4 + 0.5)
//   screen (ScreenCanvas): one page unit is one pixel (2.7 pixels per mm), lines one pixel wide
//   tests (RecordingCanvas): keeps every call with its converted figures.
// All coordinates are from the printable area's top-left corner. Every operation builds one
// CanvasCall and hands it to perform(); that is all an implementation has to draw.
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

namespace varnholt {

enum class CanvasOp { Text, Line, Rect, Ellipse, Bitmap, BitmapFile };

/// Where the (x, y) of a text lies on it.
enum class TextAnchor { TopLeft, TopRight, TopCentre };

/// A rectangle the drawing is confined to: as given in page units, and in the canvas's dots.
struct CanvasClip {
    int left = 0, top = 0, right = 0, bottom = 0;
    QRect dots;
};

/// One drawing call, as the painter made it and converted to the canvas's dots.
struct CanvasCall {
    CanvasOp op = CanvasOp::Text;
    // As called
    QString text; ///< Text
    QString face; ///< Text: the face name as the painter gave it ("ＭＳ 明朝")
    int weight = 0;
    int escapement = 0; ///< tenths of a degree; 900 upwards, 2700 downwards
    double heightMm = 0;
    TextAnchor anchor = TextAnchor::TopLeft;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; ///< mm for the *Mm calls, page units for the *Units calls
    int penCode = 0; ///< Line (units): the pen code
    int bitmapId = 0; ///< Bitmap
    QString path; ///< BitmapFile
    // Converted
    QPoint p1; ///< dots: text, rectangle or picture top-left (for turned text the turning point); line start
    QPoint p2; ///< dots: text, rectangle or picture bottom-right (exclusive); line end
    int heightDots = 0; ///< Text: cell height
    int penDots = 0; ///< pen width; 0 for no outline
    bool dotted = false; ///< Line: a dotted pen
    QColor colour = Qt::black; ///< pen or text colour
    QColor fill = Qt::transparent; ///< Rect, Ellipse
    QFont font; ///< Text: the font used
    /// Set while a clip is in force: only what lies inside `clip->dots` is drawn.
    std::optional<CanvasClip> clip;
};

class PageCanvas {
public:
    /// A canvas with `dotsPerMm` dots per millimetre (dpi / 25.4); `screen` for window pixels.
    PageCanvas(double dotsPerMm, bool screen);
    virtual ~PageCanvas() = default;

    double dotsPerMm() const { return m_dotsPerMm; }
    bool isScreen() const { return m_screen; }

    /// floor(mm × dpi / 25.4 + 0.5), evaluated in that order.
    int mmToDots(double mm) const;
    /// floor(units / 2.7 × dpi / 25.4 + 0.5), evaluated in that order.
    int unitsToDots(double units) const;

    /// Text in face/weight/escapement with a cell height in mm, its top-left corner (or the point
    /// `anchor` names) at (xMm, yMm). With xMm exactly 5000 nothing is drawn and the result is the
    /// text's width in whole millimetres (truncated); otherwise the result is 0.
    int drawTextMm(const QString& face, int weight, int escapement, const QString& text, double heightMm,
        double xMm, double yMm, TextAnchor anchor = TextAnchor::TopLeft);

    /// A solid line between points in page units. Pen code 55: width 5 white; 50: width 5 red; any
    /// other value: a black pen of that width in dots (on screen always one pixel).
    void drawLineUnits(int x1, int y1, int x2, int y2, int penCode);

    /// Picture `bitmapId` (pictures.h), one picture pixel per page unit, its top-left at (x, y)
    /// units. On paper each of x, y, width and height is first cut to whole mm, then converted.
    void drawBitmapUnits(int bitmapId, int x, int y);
    /// The same for a picture file; a file that cannot be read draws nothing.
    void drawBitmapFileUnits(const QString& path, int x, int y);

    /// A dotted black line between points in page units: one pixel on screen, `penDots` on paper.
    void drawDottedLineUnits(int x1, int y1, int x2, int y2, int penDots = 2);

    /// A line between points in mm with a pen `penDots` wide (on paper; one pixel on screen).
    void drawLineMm(
        double x1, double y1, double x2, double y2, int penDots, const QColor& colour = Qt::black);
    /// A rectangle from (left, top) to (right, bottom) in mm: outline `penDots` wide (0 for none)
    /// and an optional fill.
    void drawRectMm(double left, double top, double right, double bottom, int penDots,
        const QColor& colour = Qt::black, const QColor& fill = Qt::transparent);
    /// The same in page units.
    void drawRectUnits(int left, int top, int right, int bottom, int penDots,
        const QColor& colour = Qt::black, const QColor& fill = Qt::transparent);
    /// An ellipse inside the rectangle, in page units.
    void drawEllipseUnits(int left, int top, int right, int bottom, int penDots,
        const QColor& colour = Qt::black, const QColor& fill = Qt::transparent);

    /// Confines the calls that follow, until endClip(), to the box from (left, top) to (right,
    /// bottom) in page units, converted as a picture of that size drawn at (left, top) is, so that
    /// a picture exactly filling its box is not cut. A box of no size lets nothing through.
    void clipUnits(int left, int top, int right, int bottom);
    void endClip() { m_clip.reset(); }

    /// The colour of the texts that follow (black at first).
    void setTextColour(const QColor& colour) { m_textColour = colour; }

protected:
    /// Draws one converted call.
    virtual void perform(const CanvasCall& call) = 0;
    /// The width in dots of `text` in `font` on this canvas.
    virtual double textWidthDots(const QFont& font, const QString& text) const = 0;

private:
    /// Hands a finished call, with the clip in force, to perform().
    void emitCall(CanvasCall& call);
    int bitmapUnitsToDots(int units) const;
    /// A point in page units in dots: as it is on screen, converted on paper.
    QPoint unitsPoint(int x, int y) const;
    QPoint mmPoint(double x, double y) const { return QPoint(mmToDots(x), mmToDots(y)); }
    /// A call of `op` between two corners or ends, as the painter gave them.
    static CanvasCall spanCall(CanvasOp op, double x1, double y1, double x2, double y2);
    int penWidth(int dots) const;
    void drawPicture(CanvasCall call, QSize size);
    /// A rectangle or ellipse given in page units.
    void drawShapeUnits(CanvasOp op, int left, int top, int right, int bottom, int penDots,
        const QColor& colour, const QColor& fill);

    /// The font of a face, cell height and weight: looked up once per canvas, since finding a face
    /// among the installed families costs more than drawing its text.
    const QFont& fontFor(const QString& face, int heightDots, int weight);

    QHash<QString, QFont> m_fonts;
    double m_dotsPerMm;
    /// Dots per inch: the conversions multiply by it before dividing by 25.4, so that figures at
    /// exactly half a dot round as the printer arithmetic does.
    double m_dpi;
    bool m_screen;
    QColor m_textColour = Qt::black;
    std::optional<CanvasClip> m_clip;
};

} // namespace varnholt
