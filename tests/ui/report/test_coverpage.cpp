// The cover page: the date picker, letters in a date field, the Enter order, read-back with the
// capacities, and the printed cover on the recording canvas.
#include "core/report/inspectionreport.h"
#include "reporttyping.h"
#include "ui/report/coverpage.h"
#include "ui/report/reportpainters.h"
#include "ui/report/testing/testpagehost.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/recordingcanvas.h"
#include "ui/toolkit/testing/scriptedseam.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace varnholt;
using varnholt::testing::TestPageHost;
using varnholt::testing::typeText;

namespace {

QLineEdit* edit(CoverPage& page, int id)
{
    return control<QLineEdit>(&page, id);
}

void clickEra(CoverPage& page)
{
    QWidget* era = findControl(&page, CoverPage::EraId);
    QTest::mouseClick(era, Qt::LeftButton, {}, QPoint(5, 5));
}

/// The call's top-left in page units.
QPointF unitsOf(const CanvasCall& call)
{
    // The canvas records texts in millimetres, and one millimetre is 2.7 page units: a title
    // recorded at y1 = 29.63 sits at 80 units. Only the texts need this factor, as the box lines
    // are checked in page units directly.
    return { call.x1 * 2.7, call.y1 * 2.7 };
}

} // namespace

// The picked Gregorian date is split into three numbers, with the year counted in the Reiwa era:
// 2021 - 2018 = 3. Report and fields are both checked, since the fields could be right while the
// report is stale, or the other way round.
TEST(CoverPage, DatePickerStoresTheReiwaDate)
{
    ScriptedSeam seam;
    InspectionReport report;
    TestPageHost host;
    CoverPage page(report, host);
    page.show();
    // The answer has to be queued before the click, because the picker is asked while the click is
    // handled.
    seam.answerDate(1, QDate(2021, 5, 10));
    clickEra(page);
    EXPECT_EQ(seam.datePicks, 1);
    EXPECT_EQ(report.cover.reiwaYear, 3);
    EXPECT_EQ(report.cover.month, 5);
    EXPECT_EQ(report.cover.day, 10);
    EXPECT_EQ(edit(page, CoverPage::YearId)->text(), QStringLiteral("3"));
    EXPECT_EQ(edit(page, CoverPage::MonthId)->text(), QStringLiteral("5"));
    EXPECT_EQ(edit(page, CoverPage::DayId)->text(), QStringLiteral("10"));
    // One pick changes three fields and may tell the host more than once, so only a lower bound is
    // fixed.
    EXPECT_GE(host.documentChanges, 1);

    // a cancelled picker changes nothing
    const int changes = host.documentChanges;
    // The single queued answer is used up, so this click gets none, which stands for a cancel.
    clickEra(page);
    EXPECT_EQ(host.documentChanges, changes);
    EXPECT_EQ(report.cover.reiwaYear, 3);
}

TEST(CoverPage, LettersInTheYearStoreZeroAndStayOnView)
{
    InspectionReport report;
    TestPageHost host;
    CoverPage page(report, host);
    page.show();
    QLineEdit* year = edit(page, CoverPage::YearId);
    year->setFocus();
    QTest::keyClicks(year, "ab");
    EXPECT_EQ(report.cover.reiwaYear, 0);
    // Each key counts as one change: "a" and "b" both report, although the stored year is 0 after
    // either of them.
    EXPECT_EQ(host.documentChanges, 2);
    // Coming back to the page must not write the stored 0 over the letters still standing in the
    // field.
    page.pageActivated();
    EXPECT_EQ(year->text(), QStringLiteral("ab"));
    // Each \b is sent as a backspace, so both letters are gone before the 4 arrives; otherwise the
    // field would hold "ab4", which is not a number.
    QTest::keyClicks(year, "\b\b4");
    EXPECT_EQ(report.cover.reiwaYear, 4);
}

TEST(CoverPage, EnterMovesToTheNextFieldAndEditsAreCut)
{
    InspectionReport report;
    TestPageHost host;
    CoverPage page(report, host);
    page.show();
    // hasFocus() is true only inside the active window, so without this line the checks below
    // would fail whatever Enter does.
    QApplication::setActiveWindow(&page);
    // The ids run in the Enter order, so the next field is id + 1. The last case steps within the
    // company lines, from the third to the fourth.
    for (int id : std::initializer_list<int> {
             CoverPage::YearId, CoverPage::MonthId, CoverPage::DayId, CoverPage::FirstCompanyLineId + 2 }) {
        edit(page, id)->setFocus();
        QTest::keyClick(edit(page, id), Qt::Key_Return);
        EXPECT_TRUE(findControl(&page, id + 1)->hasFocus()) << id;
    }
    QLineEdit* company = edit(page, CoverPage::FirstCompanyLineId);
    company->setFocus();
    // Of the 70 characters typed, 63 may reach the report, so 7 are cut.
    typeText(company, QString(70, QChar(u'社')));
    EXPECT_EQ(report.cover.companyLines[0].size(), 63u);
}

TEST(CoverPage, PrintedCover)
{
    InspectionReport report;
    // The lines are separated by CR LF. The painter must split there and print neither character,
    // or the bare lines looked up below would not be found.
    report.cover.projectName = u"一行目\r\n二行目\r\n三行目";
    // An empty telephone still prints its label, while the fax line puts label and value into one
    // text.
    report.cover.companyLines[CompanyTelephone] = u"";
    report.cover.companyLines[CompanyFax] = u"03-1111";
    RecordingCanvas canvas(600);
    EXPECT_FALSE(paintCoverSheet(report, canvas, 0));

    const CanvasCall* title = canvas.findText(QStringLiteral("超音波探傷検査成績書"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->face, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(title->weight, 700);
    EXPECT_DOUBLE_EQ(title->heightMm, 8);
    EXPECT_NEAR(unitsOf(*title).y(), 80, 1e-9);
    // drawTextMm() returns the width of the text and serves as a ruler here. Measuring must leave
    // no call behind, because the last recorded call is later expected to be a line.
    const double titleWidth = canvas.drawTextMm(title->face, 700, 0, title->text, 8, 5000, 0);
    // 210 is the width of an A4 sheet in millimetres; a title 100 mm wide would start at (210 -
    // 100) / 2 = 55.
    EXPECT_DOUBLE_EQ(title->x1, (210.0 - titleWidth) / 2);

    // A fresh report has 0 for year, month and day, and the zeros are printed rather than left
    // blank.
    const CanvasCall* date = canvas.findText(QStringLiteral("令和 0年 0月 0日"));
    ASSERT_NE(date, nullptr);
    EXPECT_NEAR(unitsOf(*date).y(), 400, 1e-9);

    // three project lines 15 units apart, each centred in 150 .. 450
    const QStringList lines
        = { QStringLiteral("一行目"), QStringLiteral("二行目"), QStringLiteral("三行目") };
    for (int i = 0; i < 3; ++i) {
        const CanvasCall* line = canvas.findText(lines[i]);
        ASSERT_NE(line, nullptr);
        EXPECT_NEAR(unitsOf(*line).y(), 259 + 15 * i, 1e-9);
        const int width = canvas.drawTextMm(line->face, 700, 0, line->text, 5, 5000, 0);
        EXPECT_NEAR(line->x1, 150 / 2.7 + (300 / 2.7 - width) / 2, 1e-9);
    }
    EXPECT_NE(canvas.findText(QStringLiteral("TEL   :")), nullptr);
    const CanvasCall* fax = canvas.findText(QStringLiteral("FAX   :03-1111"));
    ASSERT_NE(fax, nullptr);
    EXPECT_NEAR(unitsOf(*fax).x(), 190, 1e-9);
    EXPECT_NEAR(unitsOf(*fax).y(), 678, 1e-9);

    // the approval boxes: 3 × 4 lines and the head rule, after the texts
    const QList<CanvasCall> lineCalls = canvas.calls(CanvasOp::Line);
    ASSERT_EQ(lineCalls.size(), 13);
    EXPECT_EQ(canvas.calls().last().op, CanvasOp::Line);
    // Each box takes four calls in a row, so the boxes begin at indexes 0, 4 and 8 and the head
    // rule is call 12. They are 68 units wide and touch: 192 + 68 = 260, 260 + 68 = 328, 328 + 68
    // = 396.
    EXPECT_EQ(lineCalls[0].x1, 192);
    EXPECT_EQ(lineCalls[0].y2, 576);
    EXPECT_EQ(lineCalls[1].x2, 260);
    EXPECT_EQ(lineCalls[4].x1, 260);
    EXPECT_EQ(lineCalls[8].x1, 328);
    EXPECT_EQ(lineCalls[9].x2, 396);
    EXPECT_EQ(lineCalls[12].y1, 513);
    EXPECT_EQ(lineCalls[12].x2, 396);
    EXPECT_EQ(lineCalls[12].penCode, 5);

    // on screen only the boxes: the fields show the texts; also while a job runs (a repaint during
    // printing draws on the screen, never on paper)
    report.printing = 1;
    // The kind of canvas decides, not report.printing: with the flag set, a screen canvas still
    // gets the 13 lines and no text.
    RecordingCanvas screen = RecordingCanvas::screen();
    paintCoverSheet(report, screen, 0);
    EXPECT_TRUE(screen.calls(CanvasOp::Text).isEmpty());
    EXPECT_EQ(screen.calls(CanvasOp::Line).size(), 13);
}

TEST(CoverPage, ControlsInTheirPlaces)
{
    // Left and top in page units of the cover's controls, as the cover places them.
    ScriptedSeam seam;
    InspectionReport report;
    TestPageHost host;
    CoverPage page(report, host);
    struct Case {
        int id;
        int x;
        int y;
    };
    const std::vector<Case> cases = {
        { CoverPage::TitleId, 181, 80 },
        { CoverPage::ProjectLabelId, 78, 259 },
        { CoverPage::ProjectId, 150, 257 },
        { CoverPage::EraId, 194, 400 },
        { CoverPage::YearId, 235, 399 },
        { CoverPage::MonthId, 275, 399 },
        { CoverPage::DayId, 315, 399 },
        { 3006, 210, 495 },
        { 3007, 275, 495 },
        { 3008, 345, 495 },
        { CoverPage::FirstCompanyLineId, 100, 608 },
        { CoverPage::FirstCompanyLineId + 1, 100, 640 },
        { 3009, 170, 662 },
        { CoverPage::FirstCompanyLineId + 2, 215, 662 },
        { 3010, 170, 678 },
        { CoverPage::FirstCompanyLineId + 3, 215, 678 },
        { 3011, 170, 694 },
        { CoverPage::FirstCompanyLineId + 4, 215, 694 },
        { 3012, 160, 710 },
        { CoverPage::FirstCompanyLineId + 5, 215, 710 },
    };
    for (const Case& c : cases) {
        const QWidget* widget = findControl(&page, c.id);
        // A missing control ends the test here, before pos() would be called on a null pointer;
        // the message names the id.
        ASSERT_NE(widget, nullptr) << c.id;
        EXPECT_EQ(widget->pos(), QPoint(c.x, c.y)) << c.id;
    }
    EXPECT_EQ(findControl(&page, CoverPage::ProjectId)->size(), QSize(300, 45));
    EXPECT_EQ(findControl(&page, CoverPage::FirstCompanyLineId)->width(), 400);
}
