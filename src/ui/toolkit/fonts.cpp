// The font table and face lookup.
#include "ui/toolkit/fonts.h"

#include <QFontDatabase>
#include <QPainter>

namespace varnholt {

namespace {

// The FontKind is the index into this table, so the order of the rows is fixed: inserting or
// moving one changes the font of every kind after it. Kinds 19 to 21 are the ones with an
// escapement, 900.
const FontSpec kFonts[kFontKindCount] = {
    { "ＭＳ Ｐゴシック", 9, 0, 0 },
    { "ＭＳ Ｐゴシック", 12, 100, 0 },
    { "ＭＳ Ｐゴシック", 13, 600, 0 },
    { "ＭＳ Ｐゴシック", 14, 600, 0 },
    { "ＭＳ Ｐゴシック", 16, 700, 0 },
    { "ＭＳ Ｐゴシック", 24, 500, 0 },
    { "ＭＳ ゴシック", 10, 400, 0 },
    { "ＭＳ ゴシック", 11, 400, 0 },
    { "ＭＳ ゴシック", 12, 500, 0 },
    { "ＭＳ ゴシック", 13, 500, 0 },
    { "ＭＳ ゴシック", 14, 500, 0 },
    { "ＭＳ ゴシック", 16, 700, 0 },
    { "ＭＳ 明朝", 10, 100, 0 },
    { "ＭＳ 明朝", 11, 400, 0 },
    { "ＭＳ 明朝", 12, 400, 0 },
    { "ＭＳ 明朝", 13, 600, 0 },
    { "ＭＳ 明朝", 16, 700, 0 },
    { "ＭＳ 明朝", 17, 700, 0 },
    { "ＭＳ 明朝", 19, 700, 0 },
    { "ＭＳ 明朝", 10, 100, 900 },
    { "ＭＳ 明朝", 11, 600, 900 },
    { "ＭＳ ゴシック", 13, 600, 900 },
    { "ＭＳ 明朝", 9, 100, 0 },
};

// The family list is read once, at the first call, and kept, so fonts added later are not seen.
// The application object must exist by then, as QFontDatabase needs it.
bool familyInstalled(const QString& family)
{
    static const QStringList families = QFontDatabase::families();
    return families.contains(family, Qt::CaseInsensitive);
}

} // namespace

const FontSpec* fontSpec(FontKind kind)
{
    if (kind < 0 || kind >= kFontKindCount)
        return nullptr;
    return &kFonts[kind];
}

// Faces are compared exactly, full-width letters included: "MS Gothic" in plain letters is an
// unknown face here and gets no substitutes.
QStringList faceCandidates(const QString& face)
{
    if (face == kFacePGothic)
        return { face, QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
            QStringLiteral("Noto Sans CJK JP") };
    if (face == kFaceGothic)
        return { face, QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"),
            QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("Noto Sans CJK JP") };
    if (face == kFaceMincho)
        return { face, QStringLiteral("MS Mincho"), QStringLiteral("IPAMincho"),
            QStringLiteral("Noto Serif CJK JP") };
    if (face == kFacePMincho)
        return { face, QStringLiteral("MS PMincho"), QStringLiteral("IPAPMincho"),
            QStringLiteral("IPAMincho"), QStringLiteral("Noto Serif CJK JP") };
    return { face };
}

std::optional<QString> resolveFace(const QString& face)
{
    for (const QString& family : faceCandidates(face)) {
        if (familyInstalled(family))
            return family;
    }
    return std::nullopt;
}

// Zero and negative weights become Normal, but 100 stays 100, the thinnest weight, and 1000 is cut
// to 900.
QFont::Weight qtWeight(int weight)
{
    if (weight <= 0)
        return QFont::Normal;
    return static_cast<QFont::Weight>(std::clamp(weight, 100, 900));
}

QFont makeFaceFont(const QString& face, int pixelHeight, int weight)
{
    QFont font;
    const QStringList candidates = faceCandidates(face);
    font.setFamilies(candidates);
    // With no candidate installed the whole list stays in the font, and Qt picks a substitute.
    if (auto family = resolveFace(face))
        font.setFamily(*family);
    // Qt rejects pixel sizes of zero or less, so the height is kept at 1 or more.
    font.setPixelSize(std::max(1, pixelHeight));
    font.setWeight(qtWeight(weight));
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setStyleStrategy(QFont::PreferQuality);
    return font;
}

std::optional<QFont> makeFont(FontKind kind)
{
    const FontSpec* fontRow = fontSpec(kind);
    if (!fontRow)
        return std::nullopt;
    return makeFaceFont(QString::fromUtf8(fontRow->face), fontRow->height, fontRow->weight);
}

// drawText places the baseline, so the ascent is added to make `topLeft` the corner of the text.
// Full turns such as 0 and 3600 skip the rotation.
void drawTextEscaped(QPainter& painter, const QPointF& topLeft, const QString& text, int escapement)
{
    const QFontMetricsF metrics(painter.font());
    if (escapement % 3600 == 0) {
        painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
        return;
    }
    painter.save();
    painter.translate(topLeft);
    // Escapement turns counter-clockwise; Qt's rotate turns clockwise on screen (y down).
    painter.rotate(-escapement / 10.0);
    // The offset is in turned coordinates: at 900 the baseline becomes a vertical line one ascent
    // to the right of `topLeft`, and the text runs up from there.
    painter.drawText(QPointF(0, metrics.ascent()), text);
    painter.restore();
}

} // namespace varnholt
