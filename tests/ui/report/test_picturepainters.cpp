// The painters of the key plan (No.5), the location symbols (No.6) and the engineers (No.11) on the
// recording canvas: what each draws on screen and on paper, and where.
#include "core/report/inspectionreport.h"
#include "core/report/keyplangrid.h"
#include "ui/report/engineerspainter.h"
#include "ui/report/keyplanpainter.h"
#include "ui/report/symbolspainter.h"
#include "ui/toolkit/pictures.h"
#include "ui/toolkit/recordingcanvas.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace varnholt;

namespace {

// Paper canvases in the tests are built with this value, so positions predicted by dots() can be
// compared directly with recorded ones.
constexpr int kDpi = 600;

/// A page unit as the canvas converts it.
int dots(double units)
{
    // 2.7 units make a millimetre and 25.4 mm an inch; adding 0.5 before the floor rounds to the
    // nearest dot. For 520 units: 192.59 mm, 4549.43 dots, so 4549.
    return static_cast<int>(std::floor(units / 2.7 * kDpi / 25.4 + 0.5));
}

// Writes a plain grey BMP of the given size and returns its path. The file lives as long as the
// caller's QTemporaryDir, so that object must outlast the painting. A failed save is reported but
// does not stop the test, since EXPECT_TRUE is not fatal.
QString makePicture(const QTemporaryDir& dir, const QString& name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
}

// Collects the calls whose text matches exactly, in recorded order, so a caller can index the
// first, second and later drawing of a text that occurs more than once.
QList<CanvasCall> textsNamed(const RecordingCanvas& canvas, const QString& text)
{
    QList<CanvasCall> out;
    for (const CanvasCall& call : canvas.calls(CanvasOp::Text)) {
        if (call.text == text)
            out.append(call);
    }
    return out;
}

} // namespace

TEST(KeyPlanPainter, NewReportPrintsTheTitleAloneInTheFrame)
{
    const InspectionReport report;
    RecordingCanvas paper(kDpi);
    paintKeyPlanPage(report.keyPlan, paper);
    // Comparing the whole list, not searching it, also proves that no grid label or other text is
    // drawn and that the title comes before the page number.
    EXPECT_EQ(paper.texts(), (QStringList { "キープラン", "No.5" }));
    const CanvasCall* title = paper.findText("キープラン");
    // A new plan is "A4 横長": the title goes upward at 80, 600.
    EXPECT_EQ(title->escapement, 900);
    // Recorded text positions are in millimetres, hence the division of page units by 2.7; line
    // and bitmap positions further down are compared in page units.
    EXPECT_DOUBLE_EQ(title->x1, 80 / 2.7);
    EXPECT_DOUBLE_EQ(title->y1, 600 / 2.7);
    EXPECT_EQ(title->face, "ＭＳ 明朝");
    EXPECT_EQ(title->weight, 700);
    EXPECT_TRUE(paper.calls(CanvasOp::Bitmap).isEmpty());
    EXPECT_EQ(paper.calls(CanvasOp::Line).size(), 4); // the frame
    const CanvasCall* number = paper.findText("No.5");
    // Right-aligned by the width in whole millimetres: it may reach into the last millimetre.
    EXPECT_GE(number->p2.x(), dots(520));
    // The accepted right edge runs from dot 4549 (520 units) to dot 4573 (522.7 units), which is
    // one millimetre at 600 dpi.
    EXPECT_LE(number->p2.x(), dots(520 + 2.7));
    EXPECT_EQ(number->y1, 16 / 2.7);

    // On screen the title waits for a count.
    RecordingCanvas screen = RecordingCanvas::screen();
    paintKeyPlanPage(report.keyPlan, screen);
    EXPECT_TRUE(screen.texts().isEmpty());
}

TEST(KeyPlanPainter, PortraitPlanOnPaperAndScreen)
{
    KeyPlan plan;
    // Layout 1 is the upright sheet: the title is then expected at escapement 0 and at 80, 80,
    // where a new plan has it turned by 900 and at 80, 600.
    plan.sheetLayout = 1;
    plan.originX = 100;
    plan.xCount = 3;
    plan.yCount = 2;
    // Shapes are indexed row first, then column, and the loops stop at yCount and xCount. The 2 x
    // 3 filled cells are the six squares counted below.
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i)
            plan.columnShape[j][i] = ShapeSquare;
    plan.northAngle = 0;

    RecordingCanvas paper(kDpi);
    paintKeyPlanPage(plan, paper);
    const CanvasCall* title = paper.findText("キープラン");
    EXPECT_EQ(title->escapement, 0);
    EXPECT_DOUBLE_EQ(title->x1, 80 / 2.7);
    EXPECT_DOUBLE_EQ(title->y1, 80 / 2.7);
    // Number labels at x - 4, gy + 28; letters at gx - 36, y - 4.
    const CanvasCall* one = paper.findText("1");
    // The left column stands at originX 100, so its number goes to 96. The bottom row stands at
    // 702, and 28 below it is 730.
    EXPECT_DOUBLE_EQ(one->x1, 96 / 2.7);
    EXPECT_DOUBLE_EQ(one->y1, 730 / 2.7);
    EXPECT_DOUBLE_EQ(one->heightMm, 4);
    const CanvasCall* b = paper.findText("B");
    EXPECT_DOUBLE_EQ(b->x1, 64 / 2.7);
    // B names the second row, 30 units above the first: 702 - 30 - 4 = 668.
    EXPECT_DOUBLE_EQ(b->y1, 668 / 2.7);
    const auto squares = textsNamed(paper, "□");
    // A fatal check, because the lines after it index the list and would read past its end if no
    // glyph had been drawn.
    ASSERT_EQ(squares.size(), 6);
    EXPECT_EQ(squares[0].weight, 900);
    EXPECT_DOUBLE_EQ(squares[0].heightMm, 5);
    // The glyph starts 7 left of the column at 100, the same shift as the white square checked
    // below, so the two cover each other.
    EXPECT_DOUBLE_EQ(squares[0].x1, 93 / 2.7);
    const auto arrows = paper.calls(CanvasOp::Bitmap);
    ASSERT_EQ(arrows.size(), 1);
    EXPECT_EQ(arrows[0].bitmapId, 167);
    // The arrow bitmap is 90 x 90, so taking 90 from 250 and from 642 puts its lower right corner
    // at that point: its top left is 160, 552.
    EXPECT_EQ(arrows[0].x1, 100 + 150 - 90);
    EXPECT_EQ(arrows[0].y1, 702 - 60 - 90);
    // Grid lines with pen 5 on paper: 3 + 2, then the frame; each glyph on a white square.
    const auto lines = paper.calls(CanvasOp::Line);
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0].penDots, 5);
    const auto whiteSquares = paper.calls(CanvasOp::Rect);
    ASSERT_EQ(whiteSquares.size(), 6);
    EXPECT_EQ(whiteSquares[0].fill, QColor(Qt::white));
    EXPECT_EQ(whiteSquares[0].penDots, 0);
    EXPECT_EQ(whiteSquares[0].x1, 100 - 7);

    RecordingCanvas screen = RecordingCanvas::screen();
    paintKeyPlanPage(plan, screen);
    // Screen and paper use separate offsets for the same plan: the title moves from 80, 80 to 50,
    // 60, the numbers from 730 to 726 and the letters from 64 to 72. A change to one medium must
    // leave the other set alone.
    EXPECT_EQ(screen.findText("キープラン")->x1, 50 / 2.7);
    EXPECT_EQ(screen.findText("キープラン")->y1, 60 / 2.7);
    EXPECT_DOUBLE_EQ(screen.findText("1")->y1, 726 / 2.7);
    EXPECT_DOUBLE_EQ(screen.findText("B")->x1, 72 / 2.7);
    EXPECT_EQ(screen.calls(CanvasOp::Rect).size(), 6); // white squares under the glyphs
    EXPECT_TRUE(screen.calls(CanvasOp::Bitmap).isEmpty()); // the arrow is a panel on screen
    EXPECT_EQ(screen.calls(CanvasOp::Line)[0].penDots, 1);
}

TEST(KeyPlanPainter, LandscapePlanDrawsUpwardAndHidesTheArrow)
{
    // Layout and origin keep their defaults, so this also pins down what a fresh plan looks like
    // once it has counts.
    KeyPlan plan;
    plan.xCount = 5;
    plan.yCount = 1;
    // A negative angle means no arrow; 0 and 180 select bitmaps 167 and 170.
    plan.northAngle = -1;
    RecordingCanvas paper(kDpi);
    paintKeyPlanPage(plan, paper);
    const auto lines = paper.calls(CanvasOp::Line);
    for (int i = 0; i < 5; ++i) {
        // On the sideways sheet the numbered lines run horizontally and climb the page: 702, 652,
        // 602, 552, 502. Equal y1 and y2 prove the direction.
        EXPECT_EQ(lines[i].y1, 702 - 50 * i);
        EXPECT_EQ(lines[i].y2, 702 - 50 * i);
    }
    for (const QString& label : { "1", "5", "A", "キープラン" })
        EXPECT_EQ(paper.findText(label)->escapement, 900) << label.toStdString();
    EXPECT_TRUE(paper.calls(CanvasOp::Bitmap).isEmpty());
    plan.northAngle = 180;
    RecordingCanvas again(kDpi);
    paintKeyPlanPage(plan, again);
    ASSERT_EQ(again.calls(CanvasOp::Bitmap).size(), 1);
    EXPECT_EQ(again.calls(CanvasOp::Bitmap)[0].bitmapId, 170);
}

// Four slots cover the cases: slot 0 is readable, slot 1 names a file that was never written, slot
// 2 stays empty and slot 3 is readable again. One drawn picture shows that an unreadable file is
// passed over, while the empty slot ends the list before slot 3.
TEST(KeyPlanPainter, PicturesUpToTheFirstEmptyPathAndUnreadableOnesSkipped)
{
    QTemporaryDir dir;
    KeyPlan plan;
    plan.pictureMode = 1;
    plan.picturePaths[0].set(makePicture(dir, "a.bmp", { 65, 45 }).toStdU16String());
    // A box holds left, top, right and bottom; 125 - 60 and 115 - 70 give the 65 x 45 of the
    // picture, so nothing is cut here.
    plan.pictureBoxes[0] = { 60, 70, 125, 115 };
    plan.picturePaths[1].set(dir.filePath("missing.bmp").toStdU16String());
    plan.pictureBoxes[1] = { 200, 200, 300, 300 };
    plan.picturePaths[3].set(makePicture(dir, "d.bmp", { 10, 10 }).toStdU16String());
    for (bool screen : { false, true }) {
        RecordingCanvas canvas = screen ? RecordingCanvas::screen() : RecordingCanvas(kDpi);
        paintKeyPlanPage(plan, canvas);
        const auto pictures = canvas.calls(CanvasOp::BitmapFile);
        ASSERT_EQ(pictures.size(), 1) << screen;
        EXPECT_EQ(pictures[0].x1, 60);
        EXPECT_EQ(pictures[0].y1, 70);
    }
}

TEST(PicturePainters, APictureLargerThanItsBoxIsCutAtTheBox)
{
    // The file grew after it was placed: No.5 and No.11 show and print only its box.
    QTemporaryDir dir;
    // At 300 x 200 the file is far larger than the 65 x 45 box set for it on both pages.
    const QString path = makePicture(dir, "grown.bmp", { 300, 200 });
    KeyPlan plan;
    plan.pictureMode = 1;
    plan.picturePaths[0].set(path.toStdU16String());
    plan.pictureBoxes[0] = { 60, 70, 125, 115 };
    EngineerCertificates certificates;
    certificates.paths[0].set(path.toStdU16String());
    certificates.boxes[0] = { 60, 70, 125, 115 };
    for (const bool screen : { true, false }) {
        for (const bool keyPlan : { true, false }) {
            SCOPED_TRACE(QStringLiteral("%1 %2")
                             .arg(screen ? "screen" : "paper", keyPlan ? "No.5" : "No.11")
                             .toStdString());
            RecordingCanvas canvas = screen ? RecordingCanvas::screen() : RecordingCanvas(kDpi);
            if (keyPlan)
                paintKeyPlanPage(plan, canvas);
            else
                paintEngineersPage(certificates, canvas);
            for (const CanvasCall& call : canvas.calls()) {
                if (call.op != CanvasOp::BitmapFile) {
                    // The clip must cover the picture alone. If it stayed set, the frame, texts or
                    // lines drawn afterwards would be cut to the box as well.
                    EXPECT_FALSE(call.clip.has_value()) << int(call.op);
                    continue;
                }
                ASSERT_TRUE(call.clip.has_value());
                // Paper converts the box as it converts a picture: whole millimetres first.
                const auto paperDots
                    = [](int units) { return int(std::floor(std::trunc(units / 2.7) * kDpi / 25.4 + 0.5)); };
                // Left, top, width and height, not two corners. On paper the left edge 60 becomes
                // 22.2, cut to 22 mm, and 520 dots; the width 65 becomes 24 mm and 567 dots.
                const QRect box = screen ? QRect(60, 70, 65, 45)
                                         : QRect(paperDots(60), paperDots(70), paperDots(65), paperDots(45));
                EXPECT_EQ(call.clip->dots, box);
                // QRect::right() is left + width - 1, so adding 1 gives the true edge. The picture
                // must reach beyond it: this shows it is drawn larger than the box and cut by the
                // clip, not shrunk to fit.
                EXPECT_GT(call.p2.x(), box.right() + 1);
            }
        }
    }
}

TEST(SymbolsPainter, PaperShowsTheChosenTypeAndTheTable)
{
    InspectionReport report;
    // Type 6 is applied through the core function, which may refuse; the rest of the test makes no
    // sense without it, hence the fatal check.
    ASSERT_TRUE(applySymbolType(report, 6));
    RecordingCanvas paper(kDpi);
    paintLocationSymbolsPage(report, paper);
    EXPECT_EQ(paper.findText("検査箇所記号")->x1, 100 / 2.7);
    const CanvasCall* heading = paper.findText("角形鋼管柱");
    ASSERT_TRUE(heading);
    EXPECT_DOUBLE_EQ(heading->x1, 300 / 2.7);
    EXPECT_DOUBLE_EQ(heading->y1, 30 / 2.7);
    EXPECT_EQ(heading->weight, 400);
    const auto pictures = paper.calls(CanvasOp::Bitmap);
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_EQ(pictures[0].bitmapId, 201);
    // The second bitmap follows the type: 201 + 6 here, and 201 + 10 = 211 for the truss below.
    EXPECT_EQ(pictures[1].bitmapId, 207);
    EXPECT_EQ(pictures[1].x1, 160);
    EXPECT_EQ(pictures[1].y1, 50);
    EXPECT_DOUBLE_EQ(paper.findText("部位記号")->y1, 273 / 2.7);
    // This text is drawn twice at different heights, so both drawings are taken by their order.
    EXPECT_DOUBLE_EQ(textsNamed(paper, "補助記号")[0].y1, 674 / 2.7);
    EXPECT_DOUBLE_EQ(textsNamed(paper, "補助記号")[1].y1, 693 / 2.7);
    const CanvasCall* source
        = paper.findText("日本建築学会「鋼構造建築溶接部の超音波探傷検査基準・同解説」2008年");
    EXPECT_DOUBLE_EQ(source->y1, 770 / 2.7);
    EXPECT_GE(source->p2.x(), dots(500));
    EXPECT_LE(source->p2.x(), dots(500 + 2.7));
    // The symbol is centred in 50..100.
    const CanvasCall* c = paper.findText("C");
    // The middle of the text, taken from its two corners, may be off by one millimetre: 656 dots,
    // give or take 24.
    EXPECT_NEAR((c->p1.x() + c->p2.x()) / 2.0, dots(75), dots(2.7));
    // The sum is 753, which is 3 under the rule at 750, just as the headings at 273 are 3 under
    // the rule at 270.
    EXPECT_DOUBLE_EQ(paper.findText("ウェブ")->y1, (273 + 15 * 30 + 30) / 2.7);

    // A name without "　タイプ" prints whole; the type follows symbolType itself.
    report.symbolType = 10;
    RecordingCanvas truss(kDpi);
    paintLocationSymbolsPage(report, truss);
    EXPECT_TRUE(truss.findText("トラス梁"));
    EXPECT_EQ(truss.calls(CanvasOp::Bitmap)[1].bitmapId, 211);
}

TEST(SymbolsPainter, RulesJoinTheRowsOfAGroup)
{
    const InspectionReport report;
    RecordingCanvas screen = RecordingCanvas::screen();
    paintLocationSymbolsPage(report, screen);
    EXPECT_TRUE(screen.texts().isEmpty());
    // Horizontal rules are gathered in drawing order and compared as one exact list, so an extra,
    // absent or reordered rule fails the test.
    QList<int> horizontal;
    int vertical = 0;
    for (const CanvasCall& line : screen.calls(CanvasOp::Line)) {
        if (line.y1 == line.y2) {
            horizontal.append(static_cast<int>(line.y1));
            EXPECT_EQ(line.x1, 50);
            EXPECT_EQ(line.x2, 516);
        } else {
            ++vertical;
        }
    }
    // Rows are 15 high. A step of 15 closes a single row, while a wider gap is a group without
    // inner rules: 390 to 420 holds two rows, 420 to 480 four and 495 to 585 six.
    EXPECT_EQ(horizontal,
        (QList<int> { 270, 285, 300, 315, 330, 345, 360, 375, 390, 420, 480, 495, 585, 600, 645, 660, 690,
            705, 735, 750, 765 }));
    EXPECT_FALSE(horizontal.contains(720)); // between symbol rows 27 and 28
    EXPECT_EQ(vertical, 8);
}

TEST(EngineersPainter, HeadingPicturesFrameAndRule)
{
    QTemporaryDir dir;
    EngineerCertificates certificates;
    certificates.paths[0].set(makePicture(dir, "山田(1).bmp", { 120, 170 }).toStdU16String());
    certificates.boxes[0] = { 60, 100, 180, 270 };
    certificates.paths[1].set(makePicture(dir, "佐藤(2).bmp", { 120, 170 }).toStdU16String());
    certificates.boxes[1] = { 300, 100, 420, 270 };
    RecordingCanvas paper(kDpi);
    paintEngineersPage(certificates, paper);
    const CanvasCall* heading = paper.findText("超音波検査技術者認定登録証");
    ASSERT_TRUE(heading);
    EXPECT_DOUBLE_EQ(heading->y1, 60 / 2.7);
    EXPECT_EQ(heading->weight, 700);
    // 285 is the middle of the rule from 40 to 530 checked below.
    EXPECT_NEAR((heading->p1.x() + heading->p2.x()) / 2.0, dots(285), dots(2.7));
    const auto pictures = paper.calls(CanvasOp::BitmapFile);
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_EQ(pictures[1].x1, 300);
    EXPECT_EQ(pictures[1].y1, 100);
    const auto lines = paper.calls(CanvasOp::Line);
    // Four frame sides come first and the rule under the heading last, at index 4.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[4].y1, 80);
    EXPECT_EQ(lines[4].x1, 40);
    EXPECT_EQ(lines[4].x2, 530);
    EXPECT_TRUE(paper.findText("No.11"));

    RecordingCanvas screen = RecordingCanvas::screen();
    paintEngineersPage(certificates, screen);
    // Heading and page number belong to paper; on screen the two certificates remain.
    EXPECT_TRUE(screen.texts().isEmpty());
    EXPECT_EQ(screen.calls(CanvasOp::BitmapFile).size(), 2);
}

TEST(PictureFiles, DecodedOnceUntilTheFileChanges)
{
    QTemporaryDir dir;
    const QString path = makePicture(dir, "cert.bmp", { 30, 20 });
    const QImage first = loadPictureFile(path);
    ASSERT_EQ(first.size(), QSize(30, 20));
    // Two QImages share a cache key when they share the same pixel data, so equality proves that
    // the second call did not decode the file again.
    EXPECT_EQ(loadPictureFile(path).cacheKey(), first.cacheKey());
    // A replaced file of another size is decoded again.
    QImage bigger(40, 25, QImage::Format_RGB32);
    bigger.fill(Qt::red);
    QFile::remove(path);
    ASSERT_TRUE(bigger.save(path, "BMP"));
    EXPECT_EQ(loadPictureFile(path).size(), QSize(40, 25));
    QFile::remove(path);
    // A remembered picture must not outlive its file: once the file is gone, the path yields a
    // null image.
    EXPECT_TRUE(loadPictureFile(path).isNull());
}

TEST(ReportPictures, JointTypesArrowsAndReferencesHaveTheirSizes)
{
    for (int id : { 171, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215 })
        EXPECT_EQ(pictureSize(id), QSize(373, 195)) << id;
    // The key plan places its arrow by subtracting this 90 from both coordinates, so another
    // bitmap size would shift the arrow.
    for (int id : { 167, 168, 169, 170 })
        EXPECT_EQ(pictureSize(id), QSize(90, 90)) << id;
    EXPECT_EQ(pictureSize(199), QSize(597, 259));
    EXPECT_FALSE(pictureSize(201).isEmpty());
    EXPECT_EQ(pictureSize(165), pictureSize(166));
}
