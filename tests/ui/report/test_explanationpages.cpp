// Pages No.2 to No.4: the statics show exactly the texts the painter prints, the No.3 rows follow the
// judgement's boundaries, No.4 prints no lines.
#include "core/report/inspectionreport.h"
#include "core/report/results/flawgeometry.h"
#include "ui/report/explanationpage.h"
#include "ui/report/explanationtexts.h"
#include "ui/report/reportpainters.h"
#include "ui/report/reportprinttable.h"
#include "ui/report/testing/testpagehost.h"
#include "ui/toolkit/picturepanel.h"
#include "ui/toolkit/pictures.h"
#include "ui/toolkit/recordingcanvas.h"

#include <QLabel>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

using namespace varnholt;
using varnholt::testing::TestPageHost;

namespace {

/// Every text on paper, with its blanks removed, in order.
QStringList printedWords(ReportPage page)
{
    InspectionReport report;
    RecordingCanvas canvas(600);
    reportPagePrinter(page).paint(report, canvas, 0);
    QStringList words;
    for (const QString& text : canvas.texts()) {
        // The page number is printed but has no label on the screen page, so it stays out of the
        // comparison.
        if (!text.startsWith(QStringLiteral("No.")))
            words << text.split(QRegularExpression(QStringLiteral("[ 　]+")), Qt::SkipEmptyParts)
                         .join(QString());
    }
    return words;
}

} // namespace

// All texts of a page are joined into one string, so it does not matter where a line is cut, but
// the order does: the labels must be created in the order in which the painter prints.
TEST(ExplanationPages, ScreenAndPaperShowTheSameTexts)
{
    InspectionReport report;
    TestPageHost host;
    for (ReportPage kind : { PageDefectEvaluation, PageRejectionTable, PageDefectPosition }) {
        ExplanationPage page(report, host, kind);
        QString screen;
        // findChildren() follows the child order, which is the order of creation as long as no
        // label is raised or lowered.
        for (const QLabel* label : page.findChildren<QLabel*>())
            screen += label->text();
        // Ordinary and full-width blanks both go, as in printedWords(), so different spacing on
        // screen and paper is no difference.
        screen.remove(QRegularExpression(QStringLiteral("[ 　]+")));
        EXPECT_EQ(screen, printedWords(kind).join(QString())) << kind;
    }
}

TEST(ExplanationPages, ParagraphsHaveTheirLinesAndFirstWords)
{
    const auto& texts = explanationTexts(PageDefectEvaluation);
    struct Paragraph {
        QString first;
        std::vector<double> ys;
    };
    // The steps are 12 units except in the fourth paragraph, which ends with 14 (522 to 536), so
    // the positions cannot be worked out from the first line alone.
    const std::vector<Paragraph> paragraphs = {
        { QStringLiteral("　合否判定の対象とする欠陥は、"), { 70, 82, 94 } },
        { QStringLiteral("　同一断面内の欠陥郡では、"), { 217, 229, 241, 253, 265 } },
        { QStringLiteral("　突合せる被検材の板厚に応じて、"), { 317, 329 } },
        { QStringLiteral("　単位溶接線の合否は"), { 498, 510, 522, 536 } },
        { QStringLiteral("　欠陥のエコー高さ領域に応じて、"), { 587, 599 } },
    };
    for (const Paragraph& paragraph : paragraphs) {
        // Only the first line of a paragraph is searched for. Its other lines must follow directly
        // in the list, because the loop below just steps on from there.
        auto at = std::find_if(texts.begin(), texts.end(),
            [&](const ExplanationText& t) { return t.text.startsWith(paragraph.first); });
        ASSERT_NE(at, texts.end()) << paragraph.first.toStdString();
        for (double y : paragraph.ys) {
            // The paragraph may be the last one in the list, so the end is checked before each
            // line is read.
            ASSERT_NE(at, texts.end());
            EXPECT_EQ(at->x, 100);
            EXPECT_EQ(at->y, y);
            ++at;
        }
        // the paragraph ends there
        EXPECT_TRUE(at == texts.end() || at->x != 100 || at->text.startsWith(QStringLiteral("　")));
    }
}

TEST(ExplanationPages, RejectionRowsAreTheJudgementBoundaries)
{
    // Thicknesses 21 to 48 have a row each; 20 gives the joint row "6～20" and 49 the row "49以上",
    // which are checked separately below.
    for (int t = 21; t <= 48; ++t) {
        const std::vector<QString> row = rejectionRow(t);
        ASSERT_EQ(row.size(), 7u);
        EXPECT_EQ(row[0], QString::number(t));
        const int kinds[3] = { 1, 2, 4 };
        for (int k = 0; k < 3; ++k) {
            for (int test = 0; test < 2; ++test) {
                const double value
                    = boundaryFor(test ? BoundaryTest::Sum : BoundaryTest::EvaluationLength, kinds[k], t)
                          .value;
                // The two limits of a kind stand side by side after the thickness: k = 2 and test
                // = 1 give cell 1 + 2 * 2 + 1 = 6, the last one. Limits are rounded up to whole
                // numbers.
                EXPECT_EQ(row[static_cast<std::size_t>(1 + 2 * k + test)],
                    QStringLiteral("%1 〃").arg(std::ceil(value)))
                    << "t " << t;
            }
        }
    }
    // These limits are 1.5, 2, 1, 1.5, 0.75 and 1 times the thickness: 23 * 1.5 = 34.5 becomes 35,
    // and 23 * 0.75 = 17.25 becomes 18.
    EXPECT_EQ(rejectionRow(23),
        (std::vector<QString> { "23", "35 〃", "46 〃", "23 〃", "35 〃", "18 〃", "23 〃" }));
    // Only 30 * 0.75 = 22.5 needs rounding here, and it goes up to 23.
    EXPECT_EQ(rejectionRow(30),
        (std::vector<QString> { "30", "45 〃", "60 〃", "30 〃", "45 〃", "23 〃", "30 〃" }));
    EXPECT_EQ(rejectionRow(20),
        (std::vector<QString> { "6～20", "30以上", "40以上", "20以上", "30以上", "15以上", "20以上" }));
    // The row for 49 repeats the limits of 48; only its first cell differs.
    std::vector<QString> last = rejectionRow(48);
    last[0] = QStringLiteral("49以上");
    EXPECT_EQ(rejectionRow(49), last);

    // printed at 153.5 + 12 (t − 21), centred in its column
    InspectionReport report;
    RecordingCanvas canvas(600);
    paintRejectionTableSheet(report, canvas, 0);
    const CanvasCall* row23 = canvas.findText(QStringLiteral("23"));
    ASSERT_NE(row23, nullptr);
    // Row 23 is two steps below row 21: 153.5 + 12 * 2 = 177.5. The last row is 28 steps below it:
    // 153.5 + 12 * 28 = 489.5.
    EXPECT_NEAR(row23->y1 * 2.7, 177.5, 1e-9);
    EXPECT_NEAR(canvas.findText(QStringLiteral("49以上"))->y1 * 2.7, 489.5, 1e-9);
    ASSERT_EQ(canvas.calls(CanvasOp::Bitmap).size(), 1);
    EXPECT_EQ(canvas.calls(CanvasOp::Bitmap)[0].bitmapId, 163);
}

TEST(ExplanationPages, DefectPositionPrintsNoLines)
{
    InspectionReport report;
    RecordingCanvas canvas(600);
    paintDefectPositionSheet(report, canvas, 0);
    EXPECT_TRUE(canvas.calls(CanvasOp::Line).isEmpty());
    EXPECT_TRUE(canvas.calls(CanvasOp::Rect).isEmpty());
    const CanvasCall* title = canvas.findText(QStringLiteral("欠陥位置の表示方法"));
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->x1 * 2.7, 68, 1e-9);
    EXPECT_NEAR(title->y1 * 2.7, 59, 1e-9);
    EXPECT_DOUBLE_EQ(title->heightMm, 5);
    ASSERT_EQ(canvas.calls(CanvasOp::Bitmap).size(), 1);
    EXPECT_EQ(canvas.calls(CanvasOp::Bitmap)[0].bitmapId, 161);
    EXPECT_NE(canvas.findText(QStringLiteral("No.4")), nullptr);
    // The count includes the title and the page number, so a text added or lost on this sheet
    // shows up here.
    EXPECT_EQ(canvas.texts().size(), 11);
}

TEST(ExplanationPages, PicturesHaveTheirSizes)
{
    // These are the pictures the two sheets print as bitmaps, 161 on No.4 and 163 on No.3.
    EXPECT_EQ(pictureSize(161), QSize(408, 454));
    EXPECT_EQ(pictureSize(163), QSize(238, 149));
    InspectionReport report;
    TestPageHost host;
    ExplanationPage page(report, host, PageRejectionTable);
    const auto panels = page.findChildren<PicturePanel*>();
    ASSERT_EQ(panels.size(), 1);
    EXPECT_EQ(panels[0]->pos(), QPoint(60, 570));
}
