// Text widths of the allocation printouts as the piece line under each bar uses them to place its
// texts one after another.
#include "ui/allocation/allocationprinting.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/recordingcanvas.h"

#include <gtest/gtest.h>

using namespace varnholt;

TEST(AllocationPrinting, MeasuredWidthsAreExactEnoughToKeepTheBlankAfterEachText)
{
    RecordingCanvas canvas(600);
    const MeasureTextMm measure = measureOn(canvas);
    struct Case {
        PrintFont font;
        const char16_t* text;
    };
    const Case cases[] = {
        { PrintFont::Medium, u"2500mm(A1), " },
        { PrintFont::Medium, u"900mm(D4), " },
        { PrintFont::Medium, u"12345mm(ブレース-12), " },
        { PrintFont::Large, u"残り 1078mm" },
        { PrintFont::Small, u"3200" },
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const PrintFontSpec printFont = printFontSpec(c.font);
        canvas.clear();
        canvas.drawTextMm(kFacePGothic, printFont.weight, 0, text, printFont.heightMm, 0, 0);
        ASSERT_EQ(canvas.calls().size(), 1);
        const double drawnMm = (canvas.calls()[0].p2.x() - canvas.calls()[0].p1.x()) / canvas.dotsPerMm();
        // A text placed after this one starts where this one ends: a width cut to whole millimetres
        // would let it run over the blank, or over the last letters.
        EXPECT_NEAR(measure(c.font, c.text), drawnMm, 0.1) << text.toStdString();
    }
}
