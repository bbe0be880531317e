// The fixed table of 23 dialog fonts (FontKind 0..22) and the lookup of the three Japanese faces the
// program names ("ＭＳ Ｐゴシック", "ＭＳ ゴシック", "ＭＳ 明朝"): the face itself when installed, then its
// metric twin from the IPA fonts, then Noto CJK.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QPainter;
class QPointF;

namespace varnholt {

using FontKind = int;

inline constexpr int kFontKindCount = 23;

inline const QString kFacePGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kFaceGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kFaceMincho = QStringLiteral("ＭＳ 明朝");
inline const QString kFacePMincho = QStringLiteral("ＭＳ Ｐ明朝");

/// One row of the font table: face, cell height in pixels, weight (0 = default, else 100..900)
/// and escapement in tenths of a degree (900 = text running upwards).
struct FontSpec {
    const char* face;
    int height;
    int weight;
    int escapement;
};

/// The row of `kind`; nullptr outside 0..22.
const FontSpec* fontSpec(FontKind kind);

/// A new font of that kind, or nothing for a kind outside 0..22 (the control keeps its own font).
/// The escapement is not part of a QFont: draw upward text with drawTextEscaped.
std::optional<QFont> makeFont(FontKind kind);

/// A font of any face name, with a cell height in pixels and a weight as in the table (0 = default).
QFont makeFaceFont(const QString& face, int pixelHeight, int weight);

/// The family names tried for a face, in order; an unknown face gives just itself.
QStringList faceCandidates(const QString& face);

/// The first installed family of faceCandidates(face), or nothing when none is installed.
std::optional<QString> resolveFace(const QString& face);

/// Converts a weight of the tables (0 default, 100..900) to a Qt weight.
QFont::Weight qtWeight(int weight);

/// Draws `text` with its top-left corner at `topLeft`, turned by `escapement` tenths of a degree
/// counter-clockwise (900 runs upwards, 2700 downwards), as the fonts of the tables do.
void drawTextEscaped(QPainter& painter, const QPointF& topLeft, const QString& text, int escapement);

} // namespace varnholt
