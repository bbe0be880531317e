// Page No.1: the Enter order with its exceptions, the engineer lists, number fields, the printed
// sheet (inspection dates, check dates, samples of the form) on the recording canvas.
#include "core/report/inspectionreport.h"
#include "reporttyping.h"
#include "ui/report/reportpainters.h"
#include "ui/report/specificationcontrols.h"
#include "ui/report/specificationpage.h"
#include "ui/report/testing/testpagehost.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/recordingcanvas.h"
#include "ui/toolkit/testing/scriptedseam.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace varnholt;
using namespace varnholt::no1sheet;
using varnholt::testing::TestPageHost;

namespace {

// Recorded positions are in millimetres, and the form is laid out in units of 2.7 to the
// millimetre. The title at 60 units is thus recorded at about 22.2 mm.
double unitsY(const CanvasCall& call)
{
    return call.y1 * 2.7;
}

// Creates an empty file. The engineer list is built from file names, so no picture content is
// needed.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(SpecificationPage, EnterFollowsTheFormOrder)
{
    InspectionReport report;
    TestPageHost host;
    SpecificationPage page(report, host);
    page.show();
    // A widget has the keyboard focus only inside the active window; without this, hasFocus()
    // could stay false whatever Enter did.
    QApplication::setActiveWindow(&page);
    // Pairs of the field where Enter is pressed and the field that must get the focus. The order
    // leaves the id sequence for higher ids and comes back, as in 3065 -> 3100 and 3105 -> 3066,
    // while 3070 -> 3071 is a plain step to the next id.
    const std::vector<std::pair<int, int>> cases = {
        { 3062 + 1, 3064 },
        { 3064, 3098 },
        { 3097, 3064 },
        { 3065, 3100 },
        { 3100, 3101 },
        { 3105, 3066 },
        { 3078, 3106 },
        { 3108, 3079 },
        { 3083, 3109 },
        { 3111, 3084 },
        { 3089, 3112 },
        { 3116, 3090 },
        { 3092, 3117 },
        { 3121, 3093 },
        { 3094, 3122 },
        { 3122, 3095 },
        { 3070, 3071 },
    };
    for (const auto& [from, to] : cases) {
        auto* field = control<QLineEdit>(&page, from);
        ASSERT_NE(field, nullptr) << from;
        // Each row sets its own start, so a wrong jump in one row does not upset the next.
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_TRUE(findControl(&page, to)->hasFocus()) << from << " -> " << to;
    }
}

TEST(SpecificationPage, EngineerListsFromTheRegister)
{
    QTemporaryDir sys;
    touch(sys.filePath(QStringLiteral("山田 太郎(UT-123).bmp")));
    touch(sys.filePath(QStringLiteral("鈴木(A-9.bmp")));
    touch(sys.filePath(QStringLiteral("no bracket.bmp")));
    ScriptedSeam seam;
    InspectionReport report;
    TestPageHost host;
    // Set before the page is made, since the lists are already filled when they are first looked
    // at below.
    host.sys = sys.path();
    SpecificationPage page(report, host);
    page.show();
    auto* list = control<QComboBox>(&page, kIdFirstList);
    // Two of the three files: a name without "(" is not taken into the list.
    ASSERT_EQ(list->count(), 2);
    EXPECT_FALSE(list->isVisible());

    struct Case {
        int index;
        std::u16string name;
        std::u16string number;
    };
    // blanks go; "(" without ")" gives the name only
    const std::vector<Case> cases = { { 0, u"山田太郎", u"UT-123" }, { 1, u"鈴木", u"UT-123" } };
    // The rows depend on their order. The second file name has no closing bracket, so choosing it
    // replaces the name and leaves the number alone: UT-123 is still there from the first row.
    for (const Case& c : cases) {
        // The click goes to the page at the mark's place, not to the mark itself. It swaps the
        // name field for the list.
        QTest::mouseClick(&page, Qt::LeftButton, {}, findControl(&page, kIdFirstMark)->geometry().center());
        EXPECT_TRUE(list->isVisible());
        EXPECT_FALSE(findControl(&page, 3071)->isVisible());
        list->hidePopup();
        list->setCurrentIndex(c.index);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the test emits it by hand.
        emit list->activated(c.index);
        EXPECT_EQ(report.specificationPage.fields[3].str(), c.name);
        EXPECT_EQ(report.specificationPage.fields[5].str(), c.number);
        // A choice ends the swap: the list goes away and the name field returns.
        EXPECT_FALSE(list->isVisible());
        EXPECT_TRUE(findControl(&page, 3071)->isVisible());
        EXPECT_TRUE(findControl(&page, 3060)->isVisible());
    }
    EXPECT_TRUE(seam.messages.isEmpty());
}

TEST(SpecificationPage, EmptyRegisterWarns)
{
    QTemporaryDir sys;
    ScriptedSeam seam;
    InspectionReport report;
    TestPageHost host;
    // The folder exists but holds no files, so the list has nothing to offer. The click then warns
    // and leaves the list hidden.
    host.sys = sys.path();
    SpecificationPage page(report, host);
    page.show();
    QTest::mouseClick(&page, Qt::LeftButton, {}, findControl(&page, kIdFirstMark + 1)->geometry().center());
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text,
        QStringLiteral("技術者のページに氏名が登録されていません。\r\n登録するか直接入力してください。"));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("Warning"));
    EXPECT_FALSE(findControl(&page, kIdFirstList + 1)->isVisible());
}

TEST(SpecificationPage, FieldsReadBackAndDatesFromThePicker)
{
    ScriptedSeam seam;
    InspectionReport report;
    TestPageHost host;
    SpecificationPage page(report, host);
    page.show();
    auto* angle = control<QLineEdit>(&page, kIdFirstNumber + 1);
    EXPECT_EQ(angle->text(), QStringLiteral("0.0"));
    // Selects the old text so that the typed text replaces it.
    angle->selectAll();
    QTest::keyClicks(angle, "abc");
    EXPECT_EQ(report.specificationPage.numbers[1], 0.0);
    angle->selectAll();
    QTest::keyClicks(angle, "12.5mm");
    // The leading number is taken and the unit typed after it is ignored. The report is up to date
    // while the focus is still in the field.
    EXPECT_EQ(report.specificationPage.numbers[1], 12.5);

    seam.answerDate(1, QDate(2021, 5, 10));
    QTest::mouseClick(&page, Qt::LeftButton, {}, findControl(&page, kIdEraDetector2)->geometry().center());
    // The picked year 2021 is stored as Reiwa 3 (2021 - 2018); month and day are taken as they
    // are.
    EXPECT_EQ(report.specificationPage.dates[SpecDetector2Check], (ReiwaDate { 3, 5, 10 }));
    EXPECT_EQ(controlText(&page, 3111), QStringLiteral("10"));

    auto* remarks = findControl(&page, kIdRemarks);
    remarks->setFocus();
    varnholt::testing::typeText(remarks, QStringLiteral("一行"));
    // In the remarks Enter starts a new line instead of moving to the next field, and the report
    // stores it as a carriage return and line feed.
    QTest::keyClick(remarks, Qt::Key_Return);
    varnholt::testing::typeText(remarks, QStringLiteral("二行"));
    EXPECT_EQ(report.specificationPage.remarks.str(), u"一行\r\n二行");
}

TEST(SpecificationPage, PrintedSheet)
{
    InspectionReport report;
    SpecificationData& spec = report.specificationPage;
    spec.headTexts[SpecProject] = u"第一期\r\n第二期";
    spec.remarks = u"記事一\r\n記事二\r\n記事三";
    spec.fields[3] = u"山田太郎";
    spec.dates[SpecDetector1Check] = { 3, 4, 1 };
    RecordingCanvas canvas(600);
    EXPECT_FALSE(paintSpecificationSheet(report, canvas, 0));

    const CanvasCall* number = canvas.findText(QStringLiteral("No.1"));
    ASSERT_NE(number, nullptr);
    // Used for its return value, the width of the same text in the same face.
    const int width = canvas.drawTextMm(number->face, 300, 0, number->text, 3.8, 5000, 0);
    // The sheet number is right-aligned: it starts at the right edge, 520 units, less its own
    // width.
    EXPECT_NEAR(number->x1, 520 / 2.7 - width, 1e-9);
    EXPECT_NEAR(unitsY(*number), 16, 1e-9);
    EXPECT_NEAR(unitsY(*canvas.findText(QStringLiteral("溶接部超音波斜角探傷検査仕様"))), 60, 1e-9);
    EXPECT_NEAR(unitsY(*canvas.findText(QStringLiteral("第一期"))), 93, 1e-9);
    EXPECT_NEAR(unitsY(*canvas.findText(QStringLiteral("第二期"))), 107, 1e-9);
    for (int i = 0; i < 3; ++i) {
        const CanvasCall* line = canvas.findText(QStringLiteral("記事%1").arg(QString(u"一二三"[i])));
        ASSERT_NE(line, nullptr);
        EXPECT_NEAR(line->x1 * 2.7, 52, 1e-9);
        // Remark lines are 13 units apart: 685, 698 and 711.
        EXPECT_NEAR(unitsY(*line), 685 + 13 * i, 1e-9);
    }
    EXPECT_NEAR(unitsY(*canvas.findText(QStringLiteral("山田太郎"))), 240, 1e-9);
    // detector 1's check date is printed, detector 2's (year 0) is not; numbers with their units
    EXPECT_NE(canvas.findText(QStringLiteral("令和 3年 4月 1日")), nullptr);
    // The numbers were left at zero, so the units tell them apart: 6 lengths, 2 angles and 3
    // levels make 11 printed numbers.
    EXPECT_EQ(canvas.texts().count(QStringLiteral("0.0 mm")), 6);
    EXPECT_EQ(canvas.texts().count(QStringLiteral("0.0°")), 2);
    EXPECT_EQ(canvas.texts().count(QStringLiteral("0.0 db")), 3);
    // the downward labels lie inside their cells
    for (const QString& label : { QStringLiteral("探 傷 器"), QStringLiteral("探 触 子") }) {
        const CanvasCall* call = canvas.findText(label);
        ASSERT_NE(call, nullptr);
        // Tenths of a degree, so 270 degrees: the text runs downwards. Its height then extends to
        // the left of x1, which is why the next check subtracts the height to get the left edge.
        EXPECT_EQ(call->escapement, 2700);
        EXPECT_GT(call->x1 * 2.7 - call->heightMm * 2.7, 47);
        EXPECT_LT(call->x1 * 2.7, 96);
    }
    EXPECT_GT(unitsY(*canvas.findText(QStringLiteral("探 傷 器"))), 295);
    // the ruled lines come last
    EXPECT_EQ(canvas.calls().last().op, CanvasOp::Line);
    // One term for each group of ruled lines, 75 in all. A line added to or taken from the form
    // changes this sum.
    EXPECT_EQ(canvas.calls(CanvasOp::Line).size(), 21 + 15 + 16 + 6 + 2 + 5 + 1 + 4 + 4 + 1);
}

TEST(SpecificationPage, InspectionDateCases)
{
    struct Case {
        ReiwaDate from;
        ReiwaDate to;
        QString printed;
    };
    // Two dates print as a range, and a single one stands alone whichever end it is. With neither
    // set the zeros are still printed, unlike the check dates, which are left out when the year is
    // 0.
    const std::vector<Case> cases = {
        { { 3, 5, 10 }, { 3, 5, 12 }, QStringLiteral("令和 3年 5月 10日～令和 3年 5月 12日") },
        { { 0, 0, 0 }, { 3, 5, 12 }, QStringLiteral("令和 3年 5月 12日") },
        { { 3, 5, 10 }, { 0, 0, 0 }, QStringLiteral("令和 3年 5月 10日") },
        { { 0, 0, 0 }, { 0, 0, 0 }, QStringLiteral("令和 0年 0月 0日") },
    };
    // A new report and canvas for each row, so findText() cannot hit a date printed for an earlier
    // one.
    for (const Case& c : cases) {
        InspectionReport report;
        report.specificationPage.dates[SpecInspectionFrom] = c.from;
        report.specificationPage.dates[SpecInspectionTo] = c.to;
        RecordingCanvas canvas(600);
        paintSpecificationSheet(report, canvas, 0);
        const CanvasCall* date = canvas.findText(c.printed);
        ASSERT_NE(date, nullptr) << c.printed.toStdString();
        EXPECT_NEAR(unitsY(*date), 177, 1e-9);
    }
}

TEST(SpecificationPage, FieldsSitInTheirCells)
{
    // The left and top of the input fields in page units, as the form places them.
    ScriptedSeam seam;
    InspectionReport report;
    TestPageHost host;
    // Never shown in this test: the positions have to be in place once the page is constructed.
    SpecificationPage page(report, host);
    struct Case {
        int id;
        int x;
        int y;
    };
    // Left and right columns lie 216 units apart, as with detector 1 at 181 and detector 2 at 397.
    // A shift of one column should keep the rows of both in step.
    const std::vector<Case> cases = {
        { kIdFirstHead, 120, 91 }, // project
        { kIdFirstHead + 1, 120, 146 }, // contractor
        { kIdFirstField + 0, 100, 176 }, // scope
        { kIdFirstDate, 280, 176 }, // inspection from
        { kIdFirstDate + 3, 430, 176 }, // inspection to
        { kIdFirstField + 1, 160, 195 }, // material (the thickness shares the line)
        { kIdFirstField + 3, 60, 239 }, // engineer rows, right of the marks
        { kIdFirstField + 4, 183, 239 },
        { kIdFirstField + 8, 364, 256 },
        { kIdFirstField + 9, 60, 273 },
        { kIdFirstField + 12, 181, 297 }, // detector 1, first row
        { kIdFirstField + 17, 397, 297 }, // detector 2
        { kIdFirstField + 16, 181, 387 },
        { kIdFirstField + 22, 181, 412 }, // probe 1, first row
        { kIdFirstNumber + 4, 181, 538 }, // probe 1, last row
        { kIdFirstNumber + 9, 397, 538 },
        { kIdFirstField + 28, 181, 564 }, // conditions
        { kIdFirstNumber + 10, 181, 582 },
        { kIdFirstField + 32, 397, 600 },
        { kIdFirstHead + 2, 101, 627 }, // applied standard
        { kIdFirstField + 33, 165, 645 }, // acceptance rule
        { kIdRemarks, 57, 685 },
    };
    for (const Case& c : cases) {
        const QWidget* field = findControl(&page, c.id);
        ASSERT_NE(field, nullptr) << c.id;
        // Compared without scaling, so one page unit is one pixel on screen, while the printed
        // sheet divides the same units by 2.7.
        EXPECT_EQ(field->pos(), QPoint(c.x, c.y)) << c.id;
    }
    EXPECT_EQ(findControl(&page, kIdRemarks)->size(), QSize(460, 50));
    // From 91 with a height of 45 the project field ends at 136, clear of the contractor field
    // that starts at 146.
    EXPECT_EQ(findControl(&page, kIdFirstHead)->size(), QSize(380, 45));
}
