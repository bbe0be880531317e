// The result view, the manual editor and the cutting-instruction printout, driven through their
// widgets.
#include "core/allocation/allocationjob.h"
#include "core/allocation/planner.h"
#include "core/allocation/printout/planbars.h"
#include "core/allocation/printout/resultplandrawing.h"
#include "ui/allocation/barwindow.h"
#include "ui/allocation/cuttingsheetwindow.h"
#include "ui/allocation/manualeditor.h"
#include "ui/allocation/optimalprogresswindow.h"
#include "ui/allocation/optimalrun.h"
#include "ui/allocation/resultview.h"
#include "ui/toolkit/canvas.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/testing/scriptedseam.h"
#include "ui/toolkit/testing/uitesting.h"

#include <QComboBox>
#include <QEventLoop>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace varnholt;

namespace {

// Candidates go into consecutive slots from 0 in the order given, and that order is the row index
// the tests pass to candidateRow() and compare with job.selected. The rows are then expanded to
// single pieces, so { A, 2000, 3 } becomes three pieces of 2000. Unless a test says otherwise, a
// cut costs 2 mm and no head trim is taken.
void fillJob(AllocationJob& job, std::initializer_list<double> candidates, std::vector<MemberRow> rows,
    double kerf = 2, double headTrim = 0)
{
    // Slots past the ones given keep the value the job was constructed with, so this helper
    // expects a fresh job.
    std::size_t slot = 0;
    for (double length : candidates)
        job.candidates[slot++] = length;
    job.kerf = kerf;
    job.headTrim = headTrim;
    expandPieces(job, rows);
}

// Sends the event straight to the widget and returns once it has been handled, so the scroll
// position can be read on the next line. A delta of 120 is one notch of a usual wheel. Positive
// turns away from the user and scrolls up, negative scrolls down.
void wheel(QWidget* widget, int delta)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    // The pixel delta is left empty and only the angle delta is filled, as a notched mouse reports
    // it; the global position is derived from the same centre point so that both agree.
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// Seven pieces of four marks on 10 m bars, no kerf: the default rule takes a bar more than needed.
void fillFourMarks(AllocationJob& job)
{
    // The lengths add up to 14700 + 2800 + 5400 + 3400 = 26300, so three bars are the least
    // possible. They do suffice: 4900 + 4900, 4900 + 2700 and 3400 + 2800 + 2700. The tests below
    // expect four from the default rule.
    fillJob(job, { 10000 },
        { { u"A", u"4900", u"3" }, { u"B", u"2800", u"1" }, { u"C", u"2700", u"2" },
            { u"D", u"3400", u"1" } },
        0);
}

} // namespace

// The cases follow 270 + 60 per bar: 3 bars give 450 and 9 give 810. No bar counts as one, hence
// 330 twice. On a screen 1080 high the height stops at 870, which 10 bars reach exactly and 20
// bars do not exceed.
TEST(ResultView, WindowHeightGrowsSixtyPixelsPerBarUpToTheScreenLimit)
{
    struct Case {
        int bars, screen, height;
    };
    for (const Case& c : { Case { 0, 1080, 330 }, Case { 1, 1080, 330 }, Case { 3, 1080, 450 },
             Case { 20, 1080, 870 }, Case { 10, 1080, 870 }, Case { 9, 1080, 810 } })
        EXPECT_EQ(ResultView::planHeight(c.bars, c.screen), c.height) << c.bars << " bars";
}

// Three pieces of 2000 fill 6000 before any kerf is counted, so only two go on a bar and the third
// needs a second one. Steel is 2 x 6000 = 12000 and the loss is 12000 - 6000 = 6000, which means
// the kerfs are part of the loss.
TEST(ResultView, SingleCandidateIsTickedWithoutTheHint)
{
    AllocationJob job;
    fillJob(job, { 6000 }, { { u"A", u"2000", u"3" } });
    ResultView view(job, nullptr);
    view.show();
    EXPECT_EQ(controlText(&view, 3013), QStringLiteral("部材合計 3本 部材総延長 6.0m"));
    // The run is started through its button here, and the button must be disabled afterwards.
    // Other tests call simulate() directly when the button is not their subject.
    QTest::mouseClick(control<QPushButton>(&view, 3015), Qt::LeftButton);
    EXPECT_FALSE(control<QPushButton>(&view, 3015)->isEnabled());
    ASSERT_NE(view.candidateRow(0), nullptr);
    EXPECT_TRUE(view.candidateRow(0)->isChecked());
    EXPECT_EQ(view.candidateRow(0)->text(),
        QStringLiteral("6000mm の場合   2本使用    鋼材総合計 12000mm   ロスの合計 6000mm"));
    // Rows exist only for lengths that were entered. With a single row there is nothing to choose,
    // so the hint (3007) is not created either.
    EXPECT_EQ(view.candidateRow(1), nullptr);
    EXPECT_EQ(findControl(&view, 3007), nullptr);
    // The proposed row is applied to the job by the run itself, without a click on the row.
    EXPECT_EQ(job.selected, 0);
    EXPECT_EQ(job.barCount, 2);
}

// The 50 head trim decides this case: 5990 would fit a 6000 bar, but 5990 + 50 = 6040 does not.
// Such a length keeps its row, with a reason in place of the figures, so the indices of the other
// rows do not shift.
TEST(ResultView, UnusableCandidateCannotBeChosenAndOthersCan)
{
    AllocationJob job;
    fillJob(job, { 12000, 9000, 6000 }, { { u"A", u"5990", u"2" } }, 5, 50);
    ResultView view(job, nullptr);
    view.show();
    view.simulate();
    QRadioButton* unusable = view.candidateRow(2);
    ASSERT_NE(unusable, nullptr);
    EXPECT_EQ(unusable->text(), QStringLiteral("6000mm より長い部材があります。"));
    EXPECT_FALSE(unusable->isEnabled());
    EXPECT_NE(findControl(&view, 3007), nullptr);
    EXPECT_EQ(controlText(&view, 3007), QStringLiteral("選択できます。"));
    // 12 m needs two bars as 9 m does (the trims leave no room for both pieces on one): 9 m is proposed.
    EXPECT_TRUE(view.candidateRow(1)->isChecked());
    EXPECT_EQ(job.selected, 1);

    // Choosing a row replaces the plan in the job at once. The click on the disabled row after it
    // must leave both the tick and job.selected where they were.
    QTest::mouseClick(view.candidateRow(0), Qt::LeftButton);
    EXPECT_EQ(job.selected, 0);
    EXPECT_EQ(job.barCount, 2);
    QTest::mouseClick(unusable, Qt::LeftButton);
    EXPECT_EQ(job.selected, 0);

    // The conditions part keeps left of the candidate rows and of the hint above them; every
    // condition lies inside its group box.
    const QRect conditions = findControl(&view, 3000)->geometry();
    EXPECT_LT(conditions.right(), findControl(&view, 3007)->x());
    EXPECT_LT(conditions.right(), view.candidateRow(0)->x());
    // Positions from geometry() are relative to the parent widget. The check therefore compares
    // the group box with the conditions as widgets laid out in the same coordinates.
    for (int id : { 3001, 3008, 3002, 3003, 3009, 3004, 3010, 3005, 3011, 3006, 3012, 3013, 4, 3015 })
        EXPECT_TRUE(conditions.contains(findControl(&view, id)->geometry())) << id;
}

// Two pieces of 4000 do not fit on 6000, so twelve pieces give twelve bars, enough to scroll. A
// notch moves by 60, the height of one bar's row. The second notch upwards starts from 0 and must
// be held there.
TEST(ResultView, WheelScrollsOneBarPerNotch)
{
    AllocationJob job;
    fillJob(job, { 6000 }, { { u"A", u"4000", u"12" } });
    ResultView view(job, nullptr);
    view.show();
    view.simulate();
    ASSERT_EQ(job.barCount, 12);
    wheel(view.canvas(), -120);
    EXPECT_EQ(view.scrollPosition(), 60);
    wheel(view.canvas(), 120);
    wheel(view.canvas(), 120);
    EXPECT_EQ(view.scrollPosition(), 0);
}

// The test recomputes the drawing from the canvas size and the scroll position and looks for the
// row of bar 40, so it checks what is visible and not just the scroll value.
TEST(ResultView, ScrollBarEndShowsTheLastBarAtTheBottom)
{
    AllocationJob job;
    fillJob(job, { 6000 }, { { u"A", u"4000", u"40" } });
    ResultView view(job, nullptr);
    view.show();
    view.simulate();
    ASSERT_EQ(job.barCount, 40);
    QScrollBar* bar = view.canvas()->verticalScrollBar();
    ASSERT_NE(bar, nullptr);
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_End);
    ASSERT_GT(view.scrollPosition(), 0);
    const QRect area = view.canvas()->drawingRect();
    int lastNumberY = -1;
    // The bar number is padded to three characters, hence the space before 40. If that row lay
    // outside what is drawn, lastNumberY would stay -1 and the assertion below would stop the
    // test.
    for (const PlanDrawStep& step :
        drawResultPlan(planBars(job), area.width(), area.height(), view.scrollPosition()))
        if (step.kind == PlanDrawStep::Kind::Text && step.text == u" 40 本目")
            lastNumberY = step.y1;
    // The last bar's row, with the line under it, lies inside the canvas: the end is not an empty canvas.
    ASSERT_GE(lastNumberY, 0);
    EXPECT_LE(lastNumberY + 40, area.height());
    // One row less of scrolling would put the text 60 lower, and its row would then run past the
    // bottom edge. Together with the line above this pins the end of the range to within one row.
    EXPECT_GT(lastNumberY + 60 + 40, area.height()) << "scrolled no further than needed";

    // Three bars fit the canvas at once: there is nothing to scroll.
    AllocationJob small;
    fillJob(small, { 6000 }, { { u"A", u"4000", u"3" } });
    ResultView fits(small, nullptr);
    fits.show();
    fits.simulate();
    wheel(fits.canvas(), -120);
    EXPECT_EQ(fits.scrollPosition(), 0);
}

namespace {

// Bar 1 holds A (2000), bar 2 holds B (1000); stock 6000, kerf 2.
void twoBars(AllocationJob& job)
{
    // The plan is put together by hand, so the tests know which piece lies on which bar without
    // depending on the planner. Pieces are sized before any is placed, and each bar reference is
    // used before the next bar is appended, so neither can go stale if the containers move their
    // elements.
    job.candidates[0] = 6000;
    job.selected = 0;
    job.kerf = 2;
    job.pieces.resize(2);
    job.pieces[0].length = 2000;
    job.pieces[0].mark = u"A";
    job.pieces[1].length = 1000;
    job.pieces[1].mark = u"B";
    StockBar& first = appendBar(job, 6000);
    placePiece(job, first, job.pieces[0]);
    StockBar& second = appendBar(job, 6000);
    placePiece(job, second, job.pieces[1]);
    // No planner runs on this job, so the piece count has to be set here to match the two entries.
    job.pieceCount = 2;
}

// Takes plan coordinates in mm, with y growing upwards from the foot of a bar: 500 lies inside a
// piece of 1000, 6500 is above a 6000 bar and -300 below it. The result holds for the viewport as
// it is now, so call it after the editor has been shown.
QPoint pixelOf(const ManualEditor& editor, double x, double y)
{
    return { editor.viewport().toPixelX(x), editor.viewport().toPixelY(y) };
}

// The move is split in two so that the editor sees a position on the way before the final one, as
// in a drag by hand. The release repeats the target point, because that is where the piece is
// dropped.
void drag(ManualEditor& editor, QPoint from, QPoint to)
{
    QWidget* canvas = editor.canvas();
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    QTest::mouseMove(canvas, (from + to) / 2);
    QTest::mouseMove(canvas, to);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
}

} // namespace

// Covers the whole path of a move: bar counts, the piece's bar number and position, and the drag
// state must agree after the drop. The yield at the start is 3000 of parts on 12000 of steel,
// which is 25 %.
TEST(ManualEditor, DraggedPieceMovesToAnotherBarAndTheEmptyBarCanBeDeleted)
{
    ScriptedSeam seam;
    AllocationJob job;
    twoBars(job);
    ManualEditor editor(job, nullptr);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    EXPECT_EQ(editor.summaryText(),
        QStringLiteral("6.0m-2本、      鋼材合計 12.0m  部材合計 3.0m  歩留り率 25.0%"));

    // B covers 0 to 1000 on bar 2, so a press at 500 takes hold of it. On bar 1 the drop at 3000
    // lies above the middle of A (1000), which puts B behind it at position 1, counted from 0.
    drag(editor, pixelOf(editor, ManualEditor::barLeft(2) + 200, 500),
        pixelOf(editor, ManualEditor::barLeft(1) + 200, 3000));
    EXPECT_EQ(findBar(job, 1)->count, 2);
    EXPECT_EQ(findBar(job, 2)->count, 0);
    EXPECT_EQ(job.pieces[1].barNumber, 1);
    EXPECT_EQ(job.pieces[1].position, 1) << "dropped above the middle of A: after it";
    EXPECT_EQ(job.dragging, 0);

    // Clicking below bar 2 selects it in the bar window; an empty bar can be deleted.
    editor.openBarWindow();
    BarWindow* bars = editor.barWindow();
    ASSERT_NE(bars, nullptr);
    QTest::mouseClick(
        editor.canvas(), Qt::LeftButton, {}, pixelOf(editor, ManualEditor::barLeft(2) + 200, -300));
    // Entries of the list count from 0 while bars count from 1, so bar 2 is index 1.
    EXPECT_EQ(control<QComboBox>(bars, 3005)->currentIndex(), 1);
    QTest::mouseClick(control<QPushButton>(bars, 3006), Qt::LeftButton);
    // No message means the deletion was accepted: the bar had been emptied by the drag. The same
    // button on an occupied bar is refused, as a later test shows.
    EXPECT_TRUE(seam.messages.isEmpty());
    EXPECT_EQ(job.barCount, 1);
    EXPECT_EQ(control<QComboBox>(bars, 3005)->count(), 1);
    bars->close();
}

// The editor wants more width than the screen has, so it must shrink and keep its buttons within
// reach. The frame is compared, not just the client area, because the title bar has to stay on
// screen too.
TEST(ManualEditor, SmallScreenKeepsTheWholeEditorAndItsButtonsOnScreen)
{
    AllocationJob job;
    twoBars(job);
    ManualEditor editor(job, nullptr);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    const QRect screen = editor.screen()->availableGeometry();
    ASSERT_LT(screen.width(), 1700) << "the test needs a screen narrower than the editor";
    EXPECT_TRUE(screen.contains(editor.frameGeometry()))
        << editor.frameGeometry().x() << "," << editor.frameGeometry().width();
    for (int id : { 3001, 3002, 3003, 3004 }) {
        // Buttons are placed relative to the editor, so their corner is mapped to screen
        // coordinates before the comparison.
        QWidget* button = findControl(&editor, id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_TRUE(screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()))) << id;
    }
    const QRect canvas = editor.canvas()->geometry();
    EXPECT_LE(canvas.right(), editor.width() - 10);
    EXPECT_LE(canvas.bottom(), editor.height() - 10);
    // The editor must also work at the reduced size: this button closes it with an accepted
    // result.
    QTest::mouseClick(control<QPushButton>(&editor, 3003), Qt::LeftButton);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.result(), QDialog::Accepted);
}

// A drop above the 6000 end of a bar belongs to no bar. The piece stays in the job with placed at
// 0 and a free position of its own, and its old bar no longer counts it.
TEST(ManualEditor, PieceDroppedAboveABarWaitsOffTheBars)
{
    AllocationJob job;
    twoBars(job);
    ManualEditor editor(job, nullptr);
    editor.show();
    const QPoint target = pixelOf(editor, ManualEditor::barLeft(1) + 200, 6500);
    drag(editor, pixelOf(editor, ManualEditor::barLeft(2) + 100, 200), target);
    const Piece& piece = job.pieces[1];
    EXPECT_EQ(piece.placed, 0);
    // The expected value is converted back from the pixel and not taken as 6500, because rounding
    // to whole pixels has already shifted the point. The piece rests where the pointer was
    // released, wherever on the piece it had been gripped.
    EXPECT_NEAR(piece.freeX, editor.viewport().toWorldX(target.x()), 1e-9);
    EXPECT_NEAR(piece.freeY, editor.viewport().toWorldY(target.y()), 1e-9);
    EXPECT_EQ(findBar(job, 2)->count, 0);

    // Taken from the free area and dropped on bar 2, it goes back to a bar.
    drag(editor, target, pixelOf(editor, ManualEditor::barLeft(2) + 200, 100));
    // The second drag starts at the very point where the piece was dropped, which shows that a
    // free piece can be gripped there. The reference stays valid because moving a piece changes
    // its fields, not the piece list.
    EXPECT_EQ(piece.placed, 1);
    EXPECT_EQ(piece.barNumber, 2);
}

// A refused action must leave the job as it was, so each refusal is followed by a check of the bar
// count or length. Lengths are typed in metres and stored in mm.
TEST(ManualEditor, BarWindowRefusalsAndTheYieldWithoutCandidateBars)
{
    ScriptedSeam seam;
    AllocationJob job;
    twoBars(job);
    ManualEditor editor(job, nullptr);
    editor.show();
    editor.openBarWindow();
    BarWindow* bars = editor.barWindow();
    QTest::mouseClick(control<QPushButton>(bars, 3006), Qt::LeftButton); // bar 1 holds A
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("未配置でなければ削除できません。"));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("ERROR"));
    EXPECT_EQ(seam.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(job.barCount, 2);

    // Bar 1 uses 2002 mm: 2 m is too short, 2.002 m is exactly enough.
    auto* length = control<QComboBox>(bars, 3007);
    length->setCurrentText("2");
    QTest::mouseClick(control<QPushButton>(bars, 3009), Qt::LeftButton);
    ASSERT_EQ(seam.messages.size(), 2);
    EXPECT_EQ(seam.messages[1].text, QStringLiteral("短すぎます。\r\n既に配置した部材が収まりません。"));
    EXPECT_EQ(findBar(job, 1)->length, 6000);
    length->setCurrentText("2.002");
    // The message count stays at 2, so the exact fit was accepted. The length is compared as a
    // rounded double because 2.002 m is multiplied up to mm.
    QTest::mouseClick(control<QPushButton>(bars, 3009), Qt::LeftButton);
    EXPECT_EQ(seam.messages.size(), 2);
    EXPECT_DOUBLE_EQ(findBar(job, 1)->length, 2002);

    // A 7.5 m bar is drawn but not counted; with no bar of a candidate length the yield reads "---".
    findBar(job, 2)->length = 7000;
    // After this the bars are 2002, 7000 and 7500 long and none has the candidate length 6000. The
    // steel total is therefore 0.0, and the yield has no divisor, while the parts still add up to
    // 3.0 m.
    control<QComboBox>(bars, 3001)->setCurrentText("7.5");
    QTest::mouseClick(control<QPushButton>(bars, 3003), Qt::LeftButton);
    EXPECT_EQ(job.barCount, 3);
    EXPECT_EQ(findBar(job, 3)->length, 7500);
    EXPECT_EQ(editor.summaryText(), QStringLiteral("   鋼材合計 0.0m  部材合計 3.0m  歩留り率 ---"));
    bars->close();
}

// Follows one plan from the window's fields into the job and onto paper. Two pieces of 2500 with a
// kerf each leave 6000 - 5000 - 4 = 996 on a bar, which is the remainder looked for in the printed
// text.
TEST(CuttingSheetWindow, OffersTheSortedMaterialsAndPrintsToPdf)
{
    AllocationJob job;
    fillJob(job, { 6000 }, { { u"C1", u"2500", u"4" } });
    selectCandidate(job, 0);
    job.shapeKind = u"H-200x100";
    ScriptedSeam seam;
    QTemporaryDir folder;
    const QString pdf = folder.filePath("cut.pdf");
    PrinterScript script;
    script.outputFile = pdf;
    // The answer to the printer window must be in place before the print button is clicked, since
    // the window is asked for during that click.
    seam.answerPrinter(script);

    CuttingSheetWindow window(job, nullptr);
    auto* material = control<QComboBox>(&window, 3010);
    ASSERT_EQ(material->count(), 54);
    EXPECT_EQ(material->currentText(), QStringLiteral("SS400"));
    // A strict comparison checks two things at once: the materials are sorted and none is listed
    // twice.
    for (int i = 1; i < material->count(); ++i)
        EXPECT_LT(material->itemText(i - 1), material->itemText(i));
    EXPECT_EQ(controlText(&window, 3006), QStringLiteral("工事名:"));
    EXPECT_EQ(controlText(&window, 3009), QStringLiteral("2本 使用 ( 6.0m 2本  )"));
    setControlText(&window, 3006, QStringLiteral("第一工場"));
    // An empty material is a valid choice. The job then holds an empty string and the sheet leaves
    // out the 材質 line altogether, as the last check confirms.
    material->setCurrentText(QString());
    QTest::mouseClick(control<QPushButton>(&window, 1), Qt::LeftButton);
    EXPECT_EQ(job.projectName, u"第一工場");
    EXPECT_TRUE(job.material.empty());
    EXPECT_EQ(seam.printerWindows, 1);

    QProcess text;
    // The PDF is read back as text by an external tool, which has to be installed where the tests
    // run. If it cannot be started, waitForFinished() returns false and the test stops here.
    text.start("pdftotext", { "-layout", pdf, "-" });
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(content.contains(QStringLiteral("切断指示書"))) << content.toStdString();
    EXPECT_TRUE(content.contains(QStringLiteral("第一工場")));
    EXPECT_TRUE(content.contains(QStringLiteral("H-200x100 2本 使用")));
    EXPECT_TRUE(content.contains(QStringLiteral("残り 996mm")));
    EXPECT_FALSE(content.contains(QStringLiteral("材質")));
}

// A8 is 52 x 74 mm, too little for the sheet. The refusal has to come before anything is written,
// so no output file may exist afterwards.
TEST(CuttingSheetWindow, TooSmallPaperStopsThePrintout)
{
    AllocationJob job;
    fillJob(job, { 6000 }, { { u"C1", u"2500", u"1" } });
    selectCandidate(job, 0);
    ScriptedSeam seam;
    QTemporaryDir folder;
    PrinterScript script;
    script.outputFile = folder.filePath("small.pdf");
    script.paper = QPageSize::A8;
    seam.answerPrinter(script);
    CuttingSheetWindow window(job, nullptr);
    window.print();
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_TRUE(seam.messages[0].text.startsWith(QStringLiteral("用紙の印刷できる範囲が小さすぎます。")));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("ERROR"));
    EXPECT_FALSE(QFile::exists(script.outputFile));
}

namespace {

int countOf(const QString& content, const QString& text)
{
    return static_cast<int>(content.count(text));
}

// Builds the list of drawing steps for the view's present canvas size and scroll position. Call it
// again after scrolling or editing, since an earlier list does not follow.
std::vector<PlanDrawStep> viewSteps(const ResultView& view, const AllocationJob& job)
{
    const QRect area = view.canvas()->drawingRect();
    return drawResultPlan(planBars(job), area.width(), area.height(), view.scrollPosition());
}

// The whole text must match, including the padding, so bar 3 is looked up with two leading spaces.
bool hasStep(const std::vector<PlanDrawStep>& steps, std::u16string_view text)
{
    return std::any_of(steps.begin(), steps.end(), [&](const PlanDrawStep& s) { return s.text == text; });
}

} // namespace

// A piece put aside in the manual editor stays in sight: the summary counts it, the result view
// lists it under the bars and the cutting instructions print it, so all four pieces reach the saw.
TEST(EditedPlan, PieceOffTheBarsShowsInSummaryResultViewAndCuttingSheet)
{
    // Two pieces of 2000 fit on each bar, so the run gives two bars with two pieces each. Setting
    // one aside leaves the steel at 12.0 m and the parts at 8.0 m, hence 66.7 %: the free piece
    // still counts in the total.
    ScriptedSeam seam;
    AllocationJob job;
    fillJob(job, { 6000 }, { { u"A", u"2000", u"4" } });
    ResultView view(job, nullptr);
    view.show();
    QTest::mouseClick(control<QPushButton>(&view, 3015), Qt::LeftButton);
    ASSERT_EQ(job.barCount, 2);
    QString summary;
    // The handler is registered before the click further down, because the editor is modal and
    // that click does not return until the editor has closed.
    varnholt::testing::onNextModal([&](QWidget* modal) {
        auto* editor = qobject_cast<ManualEditor*>(modal);
        ASSERT_NE(editor, nullptr);
        drag(*editor, pixelOf(*editor, ManualEditor::barLeft(2) + 200, 500),
            pixelOf(*editor, ManualEditor::barLeft(1) + 200, 6500));
        summary = editor->summaryText();
        QTest::mouseClick(control<QPushButton>(editor, 3003), Qt::LeftButton);
    });
    QTest::mouseClick(control<QPushButton>(&view, 3016), Qt::LeftButton);
    EXPECT_EQ(summary,
        QStringLiteral("6.0m-2本、      鋼材合計 12.0m  部材合計 8.0m  歩留り率 66.7%   未配置 1 本"));

    // The view: a row after the bars lists the free piece; the scroll range reaches it.
    const Piece* free = nullptr;
    // All four pieces are alike, so the test does not assume which one was on top. It looks for
    // the unplaced one and uses its sequence number in the expected text.
    for (const Piece& piece : job.pieces)
        free = piece.placed ? free : &piece;
    ASSERT_NE(free, nullptr);
    const QString entry = QStringLiteral("A(%1) 2000mm").arg(free->sequence);
    const QRect area = view.canvas()->drawingRect();
    EXPECT_EQ(resultPlanRows(planBars(job), area.width()), 3);
    // Two bars and the row of free pieces make three rows of 60, plus 5 below them, 185 in all. A
    // canvas at least that high has nothing to scroll, so the range is held at 0.
    const int end = std::max(0, 3 * 60 + 5 - area.height());
    EXPECT_EQ(view.canvas()->verticalScrollBar()->maximum(), end);
    view.scrollTo(end);
    const auto steps = viewSteps(view, job);
    EXPECT_TRUE(hasStep(steps, u"未配置"));
    EXPECT_TRUE(hasStep(steps, u"1 本"));
    EXPECT_TRUE(hasStep(steps, entry.toStdU16String()));

    // The cutting instructions: three pieces on the bars and the fourth in the "未配置" block.
    QTemporaryDir folder;
    PrinterScript script;
    script.outputFile = folder.filePath("cut.pdf");
    seam.answerPrinter(script);
    CuttingSheetWindow window(job, nullptr);
    QTest::mouseClick(control<QPushButton>(&window, 1), Qt::LeftButton);
    QProcess text;
    text.start("pdftotext", { "-layout", script.outputFile, "-" });
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    // The count covers the bars and the separate block together. A piece printed in both places
    // would give five, a lost one three.
    EXPECT_EQ(countOf(content, QStringLiteral("2000mm(A),")), 4) << content.toStdString();
    EXPECT_EQ(countOf(content, QStringLiteral("未配置 1 本")), 1) << content.toStdString();
    EXPECT_TRUE(seam.messages.isEmpty()) << seam.messageTexts().join('|').toStdString();
}

// Bars added in the editor are in the view when it comes back, and the 13 m bar, longer than
// every candidate, fits the canvas with its remainder.
TEST(EditedPlan, BarsAddedInTheEditorAreDrawnToTheLongestBar)
{
    // Three pieces of 2000 take two bars, and the two empty ones added in the editor make four.
    // The drawing scale has to follow the longest bar in the plan and not the 6 m candidate, or
    // the 13 m bar would run off the canvas.
    ScriptedSeam seam;
    AllocationJob job;
    fillJob(job, { 6000 }, { { u"A", u"2000", u"3" } });
    ResultView view(job, nullptr);
    view.show();
    view.simulate();
    ASSERT_EQ(job.barCount, 2);
    varnholt::testing::onNextModal([&](QWidget* modal) {
        auto* editor = qobject_cast<ManualEditor*>(modal);
        ASSERT_NE(editor, nullptr);
        editor->openBarWindow();
        BarWindow* bars = editor->barWindow();
        ASSERT_NE(bars, nullptr);
        for (const char* metres : { "7.5", "13" }) {
            control<QComboBox>(bars, 3001)->setCurrentText(metres);
            QTest::mouseClick(control<QPushButton>(bars, 3003), Qt::LeftButton);
        }
        bars->close();
        QTest::mouseClick(control<QPushButton>(editor, 3003), Qt::LeftButton);
    });
    QTest::mouseClick(control<QPushButton>(&view, 3016), Qt::LeftButton);
    ASSERT_EQ(job.barCount, 4);

    const QRect area = view.canvas()->drawingRect();
    const auto steps = viewSteps(view, job);
    EXPECT_TRUE(hasStep(steps, u"  3 本目"));
    EXPECT_TRUE(hasStep(steps, u"  4 本目"));
    EXPECT_TRUE(hasStep(steps, u"13.0m"));
    int barRight = 0;
    int remainderRight = 0;
    for (const PlanDrawStep& step : steps) {
        if (step.kind == PlanDrawStep::Kind::Rect)
            barRight = std::max(barRight, step.x2);
        // Nothing is cut from the added bar, so its remainder is the full 13000 with no kerf taken
        // off, a text that no other bar in this plan has.
        if (step.text == u"残り 13000")
            remainderRight = step.x1;
    }
    EXPECT_LE(barRight, area.width()) << "the 13 m bar ends on the canvas";
    EXPECT_EQ(remainderRight, barRight) << "its remainder ends with it";
    EXPECT_EQ(view.canvas()->verticalScrollBar()->maximum(), std::max(0, 4 * 60 + 5 - area.height()));
    EXPECT_TRUE(seam.messages.isEmpty());
}

// The bar window refuses lengths no bar has and asks before one of 100 m or more, for a new bar and
// for a new size alike; an empty text still does nothing.
TEST(ManualEditor, BarWindowRefusesLengthsNoBarHasAndAsksAboutLongOnes)
{
    // Both entry fields go through the same refusals. The texts cover a word, zero, a negative
    // number and 1e400, which is beyond the range of a double.
    ScriptedSeam seam;
    AllocationJob job;
    twoBars(job);
    ManualEditor editor(job, nullptr);
    editor.show();
    editor.openBarWindow();
    BarWindow* bars = editor.barWindow();
    ASSERT_NE(bars, nullptr);
    struct Case {
        int field, button;
        const char* text;
    };
    for (const Case& c : { Case { 3001, 3003, "abc" }, Case { 3001, 3003, "0" }, Case { 3001, 3003, "-5" },
             Case { 3001, 3003, "1e400" }, Case { 3007, 3009, "abc" }, Case { 3007, 3009, "-5" } }) {
        SCOPED_TRACE(c.text);
        // Messages are cleared for each case so that exactly one is expected every time, and a
        // missing or doubled message shows up under its own text.
        seam.messages.clear();
        control<QComboBox>(bars, c.field)->setCurrentText(c.text);
        QTest::mouseClick(control<QPushButton>(bars, c.button), Qt::LeftButton);
        ASSERT_EQ(seam.messages.size(), 1);
        EXPECT_EQ(seam.messages[0].text, QStringLiteral("長さ　!!"));
        EXPECT_EQ(seam.messages[0].caption, QStringLiteral("ERROR"));
        EXPECT_EQ(seam.messages[0].icon, MessageIcon::Error);
    }
    EXPECT_EQ(job.barCount, 2);
    EXPECT_EQ(findBar(job, 1)->length, 6000);

    // 99999 m: No leaves the plan, Yes adds the bar.
    control<QComboBox>(bars, 3001)->setCurrentText("99999");
    // The text is typed once for both rounds, so declining must leave it in the field. The answer
    // is given before the click, because the question is asked and answered within it. The final
    // count of 3 shows that only the second round added a bar.
    for (const MessageAnswer answer : { MessageAnswer::No, MessageAnswer::Yes }) {
        seam.messages.clear();
        seam.answer(answer);
        QTest::mouseClick(control<QPushButton>(bars, 3003), Qt::LeftButton);
        ASSERT_EQ(seam.messages.size(), 1);
        EXPECT_EQ(seam.messages[0].text, QStringLiteral("そんな長い物運べるの ？"));
        EXPECT_EQ(seam.messages[0].caption, QStringLiteral("WARNING"));
        EXPECT_EQ(seam.messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(seam.messages[0].buttons, MessageButtons::YesNo);
    }
    ASSERT_EQ(job.barCount, 3);
    EXPECT_EQ(findBar(job, 3)->length, 99999000);

    seam.messages.clear();
    control<QComboBox>(bars, 3001)->setCurrentText("");
    QTest::mouseClick(control<QPushButton>(bars, 3003), Qt::LeftButton);
    EXPECT_TRUE(seam.messages.isEmpty());
    EXPECT_EQ(job.barCount, 3);
    bars->close();
}

TEST(ResultView, OptimalRowsShowTheOptimalPlanAndTheSteelSaved)
{
    AllocationJob job;
    fillFourMarks(job);
    ResultView view(job, nullptr);
    // The first flag asks for the optimal plans, the second for the row that mixes lengths. Both
    // must be set before simulate().
    view.setOptimalFlags({ true, false });
    view.show();
    view.simulate();
    ASSERT_NE(view.optimalProposal(), nullptr);
    ASSERT_NE(view.candidateRow(0), nullptr);
    EXPECT_TRUE(view.candidateRow(0)->isChecked());
    EXPECT_EQ(view.candidateRow(0)->text(),
        QStringLiteral("10000mm の場合   4本使用    鋼材総合計 40000mm   ロスの合計 13700mm"
                       "   → 最適化   3本  鋼材 30000mm  ロス 3700mm  最適"));
    EXPECT_EQ(view.candidateRow(1), nullptr) << "no mixed row without the mix";
    EXPECT_EQ(controlText(&view, 3090), QStringLiteral("標準の提案より鋼材 10000mm 節約"));
    // The optimal plan is the job's plan, drawn and printed as a default one.
    EXPECT_EQ(job.barCount, 3);
    EXPECT_EQ(job.selected, 0);
    const PlanBars plan = planBars(job);
    ASSERT_EQ(plan.bars.size(), 3u);
    EXPECT_TRUE(plan.freePieces.empty());
}

// The pieces come to 4900 + 11400 + 13500 = 29800. One mix is 4900 + 4500, 4500 + 4500 and 3800 +
// 3800 on 10 m with the last 3800 on 6 m, so steel is 36000 and the loss 6200. Four 10 m bars
// would take 40000. The mixed row follows the candidates, so its index is 2.
TEST(ResultView, MixedRowIsProposedWhereItSavesSteel)
{
    AllocationJob job;
    fillJob(job, { 10000, 6000 },
        { { u"A", u"4900", u"1" }, { u"B", u"3800", u"3" }, { u"C", u"4500", u"3" } }, 0);
    ResultView view(job, nullptr);
    view.setOptimalFlags({ true, true });
    view.show();
    view.simulate();
    ASSERT_NE(view.candidateRow(2), nullptr);
    EXPECT_EQ(view.candidateRow(2)->text(),
        QStringLiteral(
            "混在 10.0m×3 + 6.0m×1 の場合   4本使用    鋼材総合計 36000mm   ロスの合計 6200mm   最適"));
    EXPECT_TRUE(view.candidateRow(2)->isChecked());
    EXPECT_EQ(controlText(&view, 3090), QStringLiteral("標準の提案より鋼材 4000mm 節約"));
    const QWidget* manual = findControl(&view, 3016);
    ASSERT_NE(manual, nullptr);
    for (int k = 0; k < 3; ++k)
        EXPECT_LT(view.candidateRow(k)->geometry().bottom(), manual->geometry().top()) << "row " << k;
    EXPECT_EQ(job.barCount, 4);
    EXPECT_EQ(job.selected, 0) << "the mix is drawn to the scale of its longest length";
    double steel = 0;
    for (const StockBar& bar : job.bars)
        steel += bar.length;
    EXPECT_EQ(steel, 36000);

    // Back to a single length by a click on its row, and to the mix again.
    QTest::mouseClick(view.candidateRow(1), Qt::LeftButton);
    // The two shortest pieces together measure 7600, so on 6 m every one of the seven pieces needs
    // its own bar.
    EXPECT_EQ(job.barCount, 7);
    EXPECT_EQ(job.selected, 1);
    QTest::mouseClick(view.candidateRow(2), Qt::LeftButton);
    EXPECT_EQ(job.barCount, 4);
}

// The pieces come to 43300. Both lengths are multiples of 6000, so any plan takes at least 48000,
// and four 12 m bars reach that. A mix can only equal it, and on a tie the single length stays
// ticked.
TEST(ResultView, MixOfEqualSteelLeavesTheSingleLengthProposed)
{
    AllocationJob job;
    fillJob(job, { 12000, 6000 },
        { { u"A", u"4900", u"1" }, { u"B", u"3800", u"3" }, { u"C", u"4500", u"3" },
            { u"D", u"2700", u"5" } });
    ResultView view(job, nullptr);
    view.setOptimalFlags({ true, true });
    view.show();
    view.simulate();
    ASSERT_NE(view.candidateRow(2), nullptr);
    EXPECT_TRUE(view.candidateRow(0)->isChecked());
    EXPECT_FALSE(view.candidateRow(2)->isChecked());
    EXPECT_EQ(controlText(&view, 3090), QStringLiteral("標準の提案と同じ鋼材量"));
}

namespace {

// A search that reports its first candidate and then runs until it is cancelled; it then hands
// back what the real searches find when stopped at once.
OptimalSolver searchUntilCancelled(std::atomic<int>& calls)
{
    // The counter is captured by reference and the solver is kept by the view, so tests declare
    // the counter before the view to have it outlive the view. Without a cancel from the test the
    // loop does not end.
    return [&calls](const AllocationJob& job, const CandidateEvaluation& evaluation,
               const OptimalFlags& flags, const OptimalChoiceRequest& request) {
        ++calls;
        request.progress(0, {});
        while (!request.cancel->load())
            std::this_thread::yield();
        // The request is passed on with its cancel flag already set, so the real search stops at
        // once.
        return proposeOptimalPlans(job, evaluation, flags, request);
    };
}

} // namespace

TEST(ResultView, CancelledRunKeepsTheBestPlanFound)
{
    // Checks that a cancel ends the search but not the result: there is still a proposal, a ticked
    // row and a plan in the job.
    AllocationJob job;
    fillFourMarks(job);
    std::atomic<int> calls = 0;
    ResultView view(job, nullptr);
    view.setOptimalFlags({ true, false });
    view.setOptimalSolver(searchUntilCancelled(calls));
    // With no delay the progress window appears in a run of any length, and the test needs it to
    // reach the cancel button.
    view.setProgressDelay(0);
    view.show();
    QString candidate, best;
    // The handler must be connected before simulate(), which returns only when the run is over.
    // The texts are copied here because the window is gone by then.
    QObject::connect(&view, &ResultView::progressShown, &view, [&](OptimalProgressWindow* window) {
        EXPECT_TRUE(view.running());
        EXPECT_EQ(window->cancelButton()->text(), QStringLiteral("キャンセル"));
        candidate = window->candidateText();
        best = window->bestText();
        QTest::mouseClick(window->cancelButton(), Qt::LeftButton);
    });
    view.simulate();
    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(candidate, QStringLiteral("計算中 : 10000mm"));
    // No optimal plan has been reported yet, so the best known is the default one: four bars of
    // 10000.
    EXPECT_EQ(best, QStringLiteral("これまでの最良 : 鋼材総合計 40000mm"));
    EXPECT_FALSE(view.running());
    EXPECT_EQ(view.progressWindow(), nullptr);
    ASSERT_NE(view.optimalProposal(), nullptr);
    EXPECT_LE(job.barCount, 4) << "never worse than the default plan";
    EXPECT_TRUE(view.candidateRow(0)->isChecked());
}

// The best plan so far stays when the mix starts, though no candidate of the mix is finished yet.
TEST(ResultView, ProgressKeepsTheBestSoFarIntoTheMix)
{
    AllocationJob job;
    fillJob(job, { 10000 }, { { u"A", u"4900", u"3" } }, 0);
    const CandidateEvaluation evaluation = evaluateCandidates(job);
    ASSERT_EQ(evaluation.results[0].steelTotal, 20000);
    const OptimalSolver solver = [](const AllocationJob&, const CandidateEvaluation&, const OptimalFlags&,
                                     const OptimalChoiceRequest& request) {
        // A made-up result: 15000 is no multiple of 10000, so it cannot be confused with the 20000
        // of the default plan. The second report passes -1, the mix, with an empty list, and the
        // best figure must survive it.
        OptimalCandidate finished;
        finished.usable = true;
        finished.result.solved = true;
        finished.result.steelTotal = 15000;
        request.progress(1, { finished });
        request.progress(-1, {});
        return OptimalProposal {};
    };
    OptimalRun run(job, evaluation, { true, true }, {}, solver);
    std::vector<std::pair<int, double>> seen;
    QObject::connect(
        &run, &OptimalRun::progress, [&](int candidate, double best) { seen.emplace_back(candidate, best); });
    QEventLoop loop;
    QObject::connect(&run, &OptimalRun::done, &loop, &QEventLoop::quit);
    // The loop is entered only while the run is unfinished; waiting for a done signal that has
    // already gone by would hang the test.
    if (!run.finished())
        loop.exec();
    EXPECT_EQ(seen, (std::vector<std::pair<int, double>> { { 1, 15000 }, { -1, 15000 } }));
}

// The solver here ends only on a cancel, so simulate() returning at all proves that reject()
// cancelled the search. The view must then skip building its rows.
TEST(ResultView, ClosingDuringARunCancelsItAndCloses)
{
    AllocationJob job;
    fillJob(job, { 10000 }, { { u"A", u"4900", u"3" }, { u"B", u"2800", u"1" } }, 0);
    std::atomic<int> calls = 0;
    ResultView view(job, nullptr);
    view.setOptimalFlags({ true, true });
    view.setOptimalSolver(searchUntilCancelled(calls));
    view.setProgressDelay(0);
    view.show();
    QObject::connect(
        &view, &ResultView::progressShown, &view, [&](OptimalProgressWindow*) { view.reject(); });
    view.simulate();
    EXPECT_FALSE(view.running());
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(view.result(), QDialog::Rejected);
    EXPECT_EQ(view.candidateRow(0), nullptr) << "no rows after the view was closed";
}

// Seven lengths and the mix give eight rows, so the last index is 7. The order from top to bottom
// has to be rows, buttons, canvas, without overlap even at this number of rows.
TEST(ResultView, EightOptimalRowsStayAboveTheButtons)
{
    AllocationJob job;
    fillJob(job, { 12000, 11000, 9000, 8000, 7000, 6000, 5500 }, { { u"A", u"2500", u"7" } });
    ResultView view(job, nullptr);
    view.setOptimalFlags({ true, true });
    view.show();
    view.simulate();
    ASSERT_NE(view.candidateRow(7), nullptr);
    const QWidget* manual = findControl(&view, 3016);
    const QWidget* print = findControl(&view, 3017);
    ASSERT_TRUE(manual && print);
    EXPECT_LT(view.candidateRow(7)->geometry().bottom(), manual->geometry().top());
    EXPECT_LT(view.candidateRow(7)->geometry().bottom(), print->geometry().top());
    EXPECT_LT(print->geometry().bottom(), view.canvas()->geometry().top());
}
