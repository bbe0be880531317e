// The font table and the lookup of the Japanese faces.
#include "ui/toolkit/fonts.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace varnholt;

namespace {

// Checks the way from a face name to an installed family, then the fonts built from numbered
// kinds, and last the drawing of turned text by scanning the painted pixels. The expected families
// are IPA fonts, so the results depend on what is installed on the machine running the tests.
TEST(Fonts, FacesResolveToTheirInstalledTwins)
{
    // The dependency script installs the IPA fonts; the faces of another system are not here.
    EXPECT_EQ(resolveFace(kFacePGothic).value_or(QString()), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(resolveFace(kFaceGothic).value_or(QString()), QStringLiteral("IPAGothic"));
    EXPECT_EQ(resolveFace(kFaceMincho).value_or(QString()), QStringLiteral("IPAMincho"));
    EXPECT_FALSE(resolveFace(QStringLiteral("No Such Face 42")).has_value());
    EXPECT_EQ(faceCandidates(QStringLiteral("Arial")), QStringList { QStringLiteral("Arial") });
}

struct FontCase {
    int kind;
    const char* family;
    int pixelHeight;
    int weight;
    int escapement;
};

class FontTable : public ::testing::TestWithParam<FontCase> { };

TEST_P(FontTable, KindGivesFaceHeightWeightAndEscapement)
{
    const FontCase& c = GetParam();
    const auto font = makeFont(c.kind);
    ASSERT_TRUE(font.has_value());
    // QFontInfo reports the family actually matched, not the one requested, so a missing font
    // shows up here.
    EXPECT_EQ(QFontInfo(*font).family(), QString::fromLatin1(c.family));
    EXPECT_EQ(font->pixelSize(), c.pixelHeight);
    EXPECT_EQ(font->weight(), c.weight);
    // A QFont carries no rotation, so the angle is read from the table entry.
    EXPECT_EQ(fontSpec(c.kind)->escapement, c.escapement);
}

INSTANTIATE_TEST_SUITE_P(Rows, FontTable,
    ::testing::Values(FontCase { 0, "IPAPGothic", 9, 400, 0 }, FontCase { 1, "IPAPGothic", 12, 100, 0 },
        FontCase { 5, "IPAPGothic", 24, 500, 0 }, FontCase { 6, "IPAGothic", 10, 400, 0 },
        FontCase { 11, "IPAGothic", 16, 700, 0 }, FontCase { 12, "IPAMincho", 10, 100, 0 },
        FontCase { 18, "IPAMincho", 19, 700, 0 }, FontCase { 20, "IPAMincho", 11, 600, 900 },
        FontCase { 21, "IPAGothic", 13, 600, 900 }, FontCase { 22, "IPAMincho", 9, 100, 0 }));

TEST(Fonts, KindOutsideTheTableGivesNoFont)
{
    // -1 and 23 lie just beyond 0 and 22, the lowest and highest kinds tested above.
    EXPECT_FALSE(makeFont(-1).has_value());
    EXPECT_FALSE(makeFont(23).has_value());
    EXPECT_EQ(fontSpec(23), nullptr);
}

TEST(Fonts, UpwardTextRunsUpFromItsCorner)
{
    QImage image(60, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(*makeFont(21));
        painter.setPen(Qt::black);
        // The angle counts in tenths of a degree: 900 is a quarter turn, so the text runs upward.
        drawTextEscaped(painter, QPointF(10, 110), QStringLiteral("鋼材鋼材"), 900);
    }
    // Upward text occupies a tall, narrow column above the corner point.
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // bottom keeps its starting value of -1 when no dark pixel was found; the test then stops
    // before it compares meaningless spans.
    ASSERT_GE(bottom, 0);
    EXPECT_LE(bottom, 111);
    // Four full-width characters at 13 pixels run about 52 pixels long, so the limits of 40 tall
    // and 20 wide tell turned text from level text.
    EXPECT_GT(bottom - top, 40);
    EXPECT_LT(right - left, 20);
    EXPECT_GE(left, 9);
}

} // namespace
