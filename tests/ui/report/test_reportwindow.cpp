// The report window: bottom controls by page, menu states, Open (with the question before a
// modified report is replaced), Save and Save as over every kind of path, the stale date after
// Open, the weld-length radio buttons and closing.
#include "core/report/inspectionreport.h"
#include "core/report/reportio.h"
#include "reporttyping.h"
#include "ui/report/coverpage.h"
#include "ui/report/reportwindow.h"
#include "ui/report/reportwindowcontrols.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/testing/scriptedseam.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace varnholt;
using namespace varnholt::reportwindow;

namespace {

// Goes through UTF-16, so Japanese file names do not depend on the narrow character encoding of
// the system.
std::filesystem::path pathOf(const QString& text)
{
    return std::filesystem::path(text.toStdU16String());
}

/// A saved report whose cover date is 2021-05-10 and whose company line is "検査会社".
QString writeReport(const QTemporaryDir& dir, const QString& name, int reiwaYear)
{
    // A reiwaYear of 3 stands for 2021 (2018 + 3). With 0 the report has no year, while month and
    // day stay 5 and 10.
    InspectionReport report;
    report.cover.reiwaYear = reiwaYear;
    report.cover.month = 5;
    report.cover.day = 10;
    report.cover.companyLines[0] = u"検査会社";
    const QString path = dir.filePath(name);
    // EXPECT and not ASSERT: an ASSERT leaves by a plain return, which does not compile in a
    // function that returns a value.
    EXPECT_TRUE(saveReport(pathOf(path), report));
    return path;
}

// Adds to the text already in the cover field instead of replacing it: "B" and then "C" leave
// "BC". A failed ASSERT in here ends this helper, not the test that called it.
void type(ReportWindow& window, int id, const QString& text)
{
    auto* edit = control<QLineEdit>(window.page(PageCover), id);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    varnholt::testing::typeText(edit, text);
}

// A snapshot of the two menu states. It does not follow the window, so the tests call menus()
// again after each action.
struct Menus {
    bool save;
    bool saveAs;
};

Menus menus(const ReportWindow& window)
{
    return { window.menuAction(kSave)->isEnabled(), window.menuAction(kSaveAs)->isEnabled() };
}

} // namespace

TEST(ReportWindow, BottomControlsFollowThePage)
{
    ScriptedSeam seam;
    ReportWindow window;
    window.show();
    struct Case {
        int page;
        std::vector<int> shown;
    };
    // The last row returns to page 0, so a control hidden on the way has to come back. Rows list
    // what must be visible; any other id in the range must be hidden.
    const std::vector<Case> cases = {
        { 0, { kIdTemplate } },
        { 1, { kIdTemplate } },
        { 2, {} },
        { 4, {} },
        { 5, { kIdKeyPlanSetup } },
        { 6, { kIdMemberSymbols } },
        { 7, { kIdSummaryInput, kIdPreviousPage, kIdNextPage, kIdSubPage } },
        { 8,
            { kIdPageGroup, kIdAddPage, kIdDeletePage, kIdCopyPage, kIdPositionInput, kIdCheckDuplicates,
                kIdPreviousPage, kIdNextPage, kIdSubPage } },
        { 9, { kIdFlawInput, kIdPreviousPage, kIdNextPage, kIdSubPage } },
        { 10, { kIdWeldLengthGroup, kIdPercent, kIdAbsolute, kIdPreviousPage, kIdNextPage, kIdSubPage } },
        { 11, { kIdEngineers, kIdPlaceEngineer, kIdManageEngineers } },
        { 0, { kIdTemplate } },
    };
    for (const Case& c : cases) {
        window.tabBar()->setCurrentIndex(c.page);
        EXPECT_EQ(window.report().currentPage, c.page);
        EXPECT_TRUE(window.page(static_cast<ReportPage>(c.page))->isVisible()) << c.page;
        // Walks the whole id range, so a control left over from the page before is caught as well
        // as a missing one. It needs the ids from kIdTemplate to kIdManageEngineers to be without
        // gaps, because windowControl() is dereferenced unchecked.
        for (int id = kIdTemplate; id <= kIdManageEngineers; ++id) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
            EXPECT_EQ(window.windowControl(id)->isVisible(), expected)
                << "page " << c.page << " control " << id;
        }
    }
    // the page's own controls with the same ids stay as they are
    EXPECT_TRUE(findControl(window.page(PageCover), 3003)->isVisible());
}

TEST(ReportWindow, MenuStatesAndTheCloseQuestion)
{
    QTemporaryDir dir;
    ScriptedSeam seam;
    ReportWindow window;
    window.show();
    EXPECT_FALSE(menus(window).save);
    EXPECT_FALSE(menus(window).saveAs);
    // An unmodified report closes without a question, which is why no answer is scripted here.
    EXPECT_TRUE(window.close()); // nothing to ask
    EXPECT_TRUE(seam.messages.isEmpty());

    // The close above hid the window, so it is shown again before typing.
    window.show();
    type(window, CoverPage::FirstCompanyLineId, QStringLiteral("A社"));
    EXPECT_TRUE(menus(window).save);
    EXPECT_TRUE(menus(window).saveAs);
    EXPECT_EQ(window.report().modified, 1);

    // Cancel keeps the window; Yes with a cancelled file dialog keeps it too
    seam.answer(MessageAnswer::Cancel);
    EXPECT_FALSE(window.close());
    // No file answer is scripted, and the seam treats the save dialog as cancelled. The save
    // fails, and close() has to refuse rather than lose the text.
    seam.answer(MessageAnswer::Yes);
    EXPECT_FALSE(window.close());
    // Both attempts asked, so a refused close does not suppress the question at the next one.
    ASSERT_EQ(seam.messages.size(), 2);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("変更を保存しますか。"));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("Warning"));
    EXPECT_EQ(seam.messages[0].buttons, MessageButtons::YesNoCancel);

    // Yes and a file: saved, both menus unavailable, the path shown
    const QString path = dir.filePath(QStringLiteral("a.ut"));
    seam.answerFile(path);
    EXPECT_TRUE(window.saveFile(false));
    EXPECT_FALSE(menus(window).save);
    EXPECT_FALSE(menus(window).saveAs);
    // controlText() looks an id up below a parent widget, hence the step from the path control to
    // its parent.
    EXPECT_EQ(controlText(window.windowControl(kIdPath)->parentWidget(), kIdPath), path);
    // Once saved, the report is unmodified again and the window closes with no answer scripted.
    EXPECT_TRUE(window.close());
}

// One report is carried through the whole test and its company line grows from "B" to "BC" to
// "BCD". The seam's request list grows too, so the indexes below count from the start of the test.
TEST(ReportWindow, SavePaths)
{
    QTemporaryDir dir;
    ScriptedSeam seam;
    ReportWindow window;
    window.show();
    type(window, CoverPage::FirstCompanyLineId, QStringLiteral("B"));

    // never saved: the dialog with an empty proposal; cancelled: nothing changes
    EXPECT_FALSE(window.saveFile(false));
    ASSERT_EQ(seam.fileRequests.size(), 1);
    EXPECT_TRUE(seam.fileRequests[0].save);
    EXPECT_EQ(seam.fileRequests[0].request.title, QStringLiteral("超音波探傷検査成績書ファイル。"));
    EXPECT_EQ(seam.fileRequests[0].request.defaultSuffix, QStringLiteral("ut"));
    // A cancelled save must leave the modified mark, or the text could later be dropped without a
    // question.
    EXPECT_EQ(window.report().modified, 1);

    // existing: written without a dialog
    const QString path = dir.filePath(QStringLiteral("b.ut"));
    seam.answerFile(path);
    ASSERT_TRUE(window.saveFile(false));
    type(window, CoverPage::FirstCompanyLineId, QStringLiteral("C"));
    ASSERT_TRUE(window.saveFile(false));
    // Still two: the cancelled request and the answered one. The second save went straight to the
    // known path.
    EXPECT_EQ(seam.fileRequests.size(), 2);
    InspectionReport back;
    // Read back into a fresh report, so this checks what is on disk and not what the window holds.
    ASSERT_TRUE(openReport(pathOf(path), back).opened);
    EXPECT_EQ(back.cover.companyLines[0].str(), u"BC");

    // vanished: the dialog proposes the shown path
    std::filesystem::remove(pathOf(path));
    type(window, CoverPage::FirstCompanyLineId, QStringLiteral("D"));
    // The path is known but its file is gone, so saving does not quietly create it again. It falls
    // back to the dialog, which is cancelled here.
    EXPECT_FALSE(window.saveFile(false));
    ASSERT_EQ(seam.fileRequests.size(), 3);
    EXPECT_EQ(seam.fileRequests[2].request.fileName, path);

    // Save as always asks, with no proposal
    EXPECT_FALSE(window.saveFile(true));
    // The proposal stays empty even though a path is on show, unlike in the request before.
    EXPECT_EQ(seam.fileRequests[3].request.fileName, QString());

    // unwritable: an Error naming the file and the reason; document, path and modified unchanged
    const QString blocked = dir.filePath(QStringLiteral("folder.ut"));
    // A folder under the target name makes the write fail whatever rights the user running the
    // test has.
    ASSERT_TRUE(QDir().mkdir(blocked));
    seam.answerFile(blocked);
    // Taken just before the attempt, so the check counts this one message and not the earlier
    // ones.
    const int before = seam.messages.size();
    EXPECT_FALSE(window.saveFile(true));
    ASSERT_EQ(seam.messages.size(), before + 1);
    EXPECT_EQ(seam.messages.last().caption, QStringLiteral("Error"));
    EXPECT_EQ(seam.messages.last().text,
        QStringLiteral("ファイルを保存できません。\r\n%1\r\nnot a regular file").arg(blocked));
    EXPECT_EQ(window.report().modified, 1);
    // The failed target is not adopted: the window still shows b.ut, although that file was
    // removed above.
    EXPECT_EQ(controlText(window.windowControl(kIdPath)->parentWidget(), kIdPath), path);
    EXPECT_EQ(window.report().cover.companyLines[0].str(), u"BCD");
}

TEST(ReportWindow, OpenAsksBeforeAModifiedReportIsReplaced)
{
    QTemporaryDir dir;
    const QString file = writeReport(dir, QStringLiteral("r.ut"), 3);
    ScriptedSeam seam;
    ReportWindow window;
    window.show();
    // Leaves the cover, so that the return to it after a successful open can be seen further down.
    window.tabBar()->setCurrentIndex(PageSpecification);
    type(window, CoverPage::FirstCompanyLineId, QStringLiteral("未保存"));

    // Cancel: no dialog, nothing replaced
    seam.answer(MessageAnswer::Cancel);
    EXPECT_FALSE(window.openFile());
    EXPECT_TRUE(seam.fileRequests.isEmpty());
    // Yes with a failed save (cancelled dialog): the open is not made
    seam.answer(MessageAnswer::Yes);
    EXPECT_FALSE(window.openFile());
    // The single request is the save dialog, so the open dialog did not come up after the failed
    // save.
    ASSERT_EQ(seam.fileRequests.size(), 1);
    EXPECT_TRUE(seam.fileRequests[0].save);
    EXPECT_EQ(window.report().cover.companyLines[0].str(), u"未保存");

    // No: opened, the cover on view with its buttons, Save unavailable and Save as available
    seam.answer(MessageAnswer::No);
    seam.answerFile(file);
    ASSERT_TRUE(window.openFile());
    // One question for each of the three attempts: Cancel, Yes and No.
    EXPECT_EQ(seam.messages.size(), 3);
    EXPECT_EQ(window.report().cover.companyLines[0].str(), u"検査会社");
    EXPECT_EQ(window.tabBar()->currentIndex(), PageCover);
    EXPECT_TRUE(window.page(PageCover)->isVisible());
    EXPECT_FALSE(window.page(PageSpecification)->isVisible());
    EXPECT_TRUE(window.windowControl(kIdTemplate)->isVisible());
    // An opened report differs here from a saved one: after a save both menus are off, after an
    // open Save as stays on.
    EXPECT_FALSE(menus(window).save);
    EXPECT_TRUE(menus(window).saveAs);
    EXPECT_EQ(window.report().modified, 0);
    // The report was checked above; this checks that the page's fields were refreshed from it.
    EXPECT_EQ(controlText(window.page(PageCover), CoverPage::FirstCompanyLineId), QStringLiteral("検査会社"));
    EXPECT_EQ(controlText(window.page(PageCover), CoverPage::YearId), QStringLiteral("3"));

    // an unmodified report opens without a question; an unreadable file: Error, nothing changed
    seam.answerFile(dir.filePath(QStringLiteral("missing.ut")));
    EXPECT_FALSE(window.openFile());
    // Four messages are the three questions and this Error. The report was unmodified, so no
    // question came before the dialog.
    EXPECT_EQ(seam.messages.size(), 4);
    EXPECT_EQ(seam.messages.last().caption, QStringLiteral("Error"));
    EXPECT_EQ(seam.messages.last().text,
        QStringLiteral("ファイルを開けません。\r\n%1\r\nNo such file or directory")
            .arg(dir.filePath(QStringLiteral("missing.ut"))));
    EXPECT_EQ(window.report().cover.companyLines[0].str(), u"検査会社");
    // The path of the last report that did open stays on show, matching the data still held.
    EXPECT_EQ(controlText(window.windowControl(kIdPath)->parentWidget(), kIdPath), file);
}

TEST(ReportWindow, AfterOpenNoDateOfTheReportBeforeRemains)
{
    QTemporaryDir dir;
    const QString undated = writeReport(dir, QStringLiteral("undated.ut"), 0);
    const QString dated = writeReport(dir, QStringLiteral("dated.ut"), 3);
    ScriptedSeam seam;
    ReportWindow window;
    window.show();
    // The dated report has to come first: a year can only be left behind if one was shown before
    // the undated report is opened.
    seam.answerFile(dated);
    ASSERT_TRUE(window.openFile());
    EXPECT_EQ(controlText(window.page(PageCover), CoverPage::YearId), QStringLiteral("3"));
    seam.answerFile(undated);
    ASSERT_TRUE(window.openFile());
    // Year 0 shows as an empty field and not as "0". The month is shown even without a year.
    EXPECT_EQ(controlText(window.page(PageCover), CoverPage::YearId), QString());
    EXPECT_EQ(controlText(window.page(PageCover), CoverPage::MonthId), QStringLiteral("5"));
    // the next edit reads back the fields as they show: no year comes back
    type(window, CoverPage::FirstCompanyLineId, QStringLiteral("x"));
    // One edit reads the whole cover back, not just the edited line. A leftover "3" in the year
    // field would therefore end up in the report here; the empty field reads as 0.
    EXPECT_EQ(window.report().cover.reiwaYear, 0);
    EXPECT_EQ(window.report().cover.month, 5);
}

TEST(ReportWindow, WeldLengthButtonsSetTheMode)
{
    ScriptedSeam seam;
    ReportWindow window;
    window.show();
    window.tabBar()->setCurrentIndex(PageDefectDiagrams);
    auto* percent = qobject_cast<QRadioButton*>(window.windowControl(kIdPercent));
    auto* absolute = qobject_cast<QRadioButton*>(window.windowControl(kIdAbsolute));
    // qobject_cast gives null for a missing control or one of another type, so this stops the test
    // before the pointers are used.
    ASSERT_TRUE(percent && absolute);
    // The buttons start in line with weldLengthAbsolute being 0.
    EXPECT_TRUE(percent->isChecked());
    QTest::mouseClick(absolute, Qt::LeftButton);
    EXPECT_EQ(window.report().weldLengthAbsolute, 1);
    QTest::mouseClick(percent, Qt::LeftButton);
    EXPECT_EQ(window.report().weldLengthAbsolute, 0);
    // Changing the mode does not count as a change to the report, so it does not lead to a save
    // question on closing.
    EXPECT_EQ(window.report().modified, 0);
}

TEST(ReportWindow, EngineerManagementWarnsFirst)
{
    ScriptedSeam seam;
    ReportWindow window;
    window.show();
    window.tabBar()->setCurrentIndex(PageEngineers);
    // Scripted before the click because the question is asked and answered while mouseClick() is
    // still running.
    seam.answer(MessageAnswer::Cancel);
    QTest::mouseClick(window.windowControl(kIdManageEngineers), Qt::LeftButton);
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text,
        QStringLiteral("ここから先の修正はこのアプリケーションを使う全員に影響します。\r\n\r\n進む。\tOK\r\n"
                       "戻る。\tキャンセル"));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("Warning"));
    EXPECT_EQ(seam.messages[0].buttons, MessageButtons::OkCancel);
}

// A page control can be reached by two routes: its own mouse event, or a click on the client area
// that the window passes on. Each must give exactly one date pick.
TEST(ReportWindow, AClickReachesThePageOnce)
{
    ScriptedSeam seam;
    ReportWindow window;
    window.show();
    QWidget* era = findControl(window.page(PageCover), CoverPage::EraId);
    QTest::mouseClick(era, Qt::LeftButton, {}, QPoint(5, 5));
    // Would be 2 if the window also passed on a click that the control had already taken.
    EXPECT_EQ(seam.datePicks, 1);
    // a click on the window outside its controls goes to the page, at the page's point
    const QPoint eraInClient = era->mapTo(window.client(), QPoint(5, 5));
    // QTest sends the event to the widget it is given, here the client area, even though the era
    // control lies at that point. This exercises the window's own forwarding.
    QTest::mouseClick(window.client(), Qt::LeftButton, {}, eraInClient);
    EXPECT_EQ(seam.datePicks, 2);
}

TEST(ReportWindow, MissingKeyPlanPicturesAreReportedInOrder)
{
    QTemporaryDir dir;
    InspectionReport saved;
    const QString kept = dir.filePath(QStringLiteral("kept.bmp"));
    // Of the three pictures named below, this is the one that exists on disk.
    QImage(4, 4, QImage::Format_RGB32).save(kept);
    const QString first = dir.filePath(QStringLiteral("first.bmp"));
    const QString second = dir.filePath(QStringLiteral("second.bmp"));
    saved.keyPlan.picturePaths[0].set(first.toStdU16String());
    // The existing picture sits between the two missing ones, so the check has to go on past a
    // picture it finds and still report in order.
    saved.keyPlan.picturePaths[1].set(kept.toStdU16String());
    saved.keyPlan.picturePaths[2].set(second.toStdU16String());
    const QString file = dir.filePath(QStringLiteral("plan.ut"));
    ASSERT_TRUE(saveReport(pathOf(file), saved));

    ScriptedSeam seam;
    ReportWindow window;
    window.show();
    seam.answerFile(file);
    // Missing pictures are reported but do not make the open fail.
    ASSERT_TRUE(window.openFile());
    ASSERT_EQ(seam.messages.size(), 2);
    EXPECT_EQ(seam.messages[0].text,
        QStringLiteral("キープランで貼り付けした画像ファイルが見当たりません。\r\n") + first);
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(seam.messages[1].text,
        QStringLiteral("キープランで貼り付けした画像ファイルが見当たりません。\r\n") + second);
    EXPECT_EQ(window.report().keyPlan.picturePaths[0].str(), kept.toStdU16String());
}

TEST(ReportWindow, ViewingEveryPageChangesNothing)
{
    // A filled report opened and every page shown in turn: nothing is marked changed, and apart
    // from No.7 (whose summary is built from No.8 when shown) the report saves back byte for
    // byte: no page writes its fields back while it refreshes.
    QTemporaryDir dir;
    // Holds values that a careless write-back would alter: line breaks inside texts, a negative
    // number, and 12.345, which would lose digits if a page stored a rounded field text.
    InspectionReport filled;
    filled.cover.projectName = u"倉庫\r\n新築工事";
    filled.cover.reiwaYear = 3;
    filled.cover.companyLines[2] = u"03-1234";
    filled.specificationPage.headTexts[0] = u"一行目\r\n二行目";
    filled.specificationPage.remarks = u"記事一\r\n記事二";
    filled.specificationPage.fields[3] = u"山田　太郎";
    filled.specificationPage.dates[0] = { 3, 5, 10 };
    filled.specificationPage.numbers[0] = 12.345;
    filled.specificationPage.numbers[10] = -2.5;
    const QString original = dir.filePath(QStringLiteral("filled.ut"));
    ASSERT_TRUE(saveReport(pathOf(original), filled));

    ScriptedSeam seam;
    ReportWindow window;
    window.show();
    seam.answerFile(original);
    ASSERT_TRUE(window.openFile());
    const auto view = [&window](std::initializer_list<int> pages) {
        for (int page : pages) {
            window.tabBar()->setCurrentIndex(page);
            // grab() renders the page into a pixmap, so its painting code runs too and not just
            // the tab change.
            window.page(static_cast<ReportPage>(page))->grab(); // paints the page
            EXPECT_EQ(window.report().modified, 0) << page;
        }
    };
    // Page 7 is left out because showing it rebuilds its summary. The 0 and 1 at the end show
    // pages a second time.
    view({ 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 0, 1 });
    const QString again = dir.filePath(QStringLiteral("again.ut"));
    // Saved under another name, so the original stays untouched for the comparison.
    seam.answerFile(again);
    ASSERT_TRUE(window.saveFile(true));
    std::ifstream a(pathOf(original), std::ios::binary);
    std::ifstream b(pathOf(again), std::ios::binary);
    // The extra brackets around the first iterator keep the line from being read as a function
    // declaration. Both streams are binary, so no line ends are translated.
    const std::string first((std::istreambuf_iterator<char>(a)), std::istreambuf_iterator<char>());
    const std::string second((std::istreambuf_iterator<char>(b)), std::istreambuf_iterator<char>());
    // With four iterators mismatch() stops at the end of the shorter file. Both results must be at
    // their ends: if the second file had one extra byte, first would be at its end but second
    // would not.
    const auto differs = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    EXPECT_TRUE(differs.first == first.end() && differs.second == second.end())
        << "first difference at byte " << (differs.first - first.begin());

    // Comes after the comparison, since No.7 may change the stored summary. Even so it must not
    // mark the report as modified.
    view({ 7, 0 });
    EXPECT_FALSE(menus(window).save);
    EXPECT_FALSE(menus(window).saveAs);
}
