// The template window of the cover and No.1: recalling keeps the fields a template leaves out,
// saving asks before it replaces, names lose their extension, Delete asks, each page lists only
// its own templates.
#include "core/report/inspectionreport.h"
#include "core/report/reportpaths.h"
#include "ui/report/reportpagewidget.h"
#include "ui/report/templatewindow.h"
#include "ui/report/testing/testpagehost.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/testing/scriptedseam.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace varnholt;
using varnholt::testing::TestPageHost;
using Id = TemplateWindow::Id;

namespace {

// Drives TemplateWindow through its save and recall tabs and checks the report, the template files
// in a temporary Sys folder and the recorded messages. Saving first shows a warning, then looks at
// the name and asks before replacing a file; success closes the window as accepted, while a
// refusal leaves it open. Recalling reads the selected file into the report, counts one document
// change and activates the page again, which the probe pages here count. Answers are used in the
// order they were queued, so each test queues them before the action that asks.
class RefreshProbe : public ReportPageWidget {
public:
    using ReportPageWidget::ReportPageWidget;
    int activations = 0;
    void pageActivated() override { ++activations; }
};

// Both pages are registered as probes, so a recall can be seen to refresh the page it belongs to.
// The probes are built from report and host, which are therefore declared before them.
class TemplateWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sys = QDir(dir.path()).filePath("Sys");
        QDir().mkpath(sys);
        host.sys = sys;
        host.setPage(PageCover, &cover);
        host.setPage(PageSpecification, &specificationProbe);
    }

    std::filesystem::path sysPath() const { return pathFromText(sys.toStdU16String()); }

    /// Saves the open page as template `name` through the save tab.
    void saveAs(TemplateWindow& window, const QString& name)
    {
        // The window itself is usually not shown in these tests, so the tab is shown on its own
        // before it gets the key. Return in the name field starts the save; the answers must
        // already be queued.
        window.saveTab()->show();
        auto* edit = control<QLineEdit>(window.saveTab(), Id::SaveName);
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    void choose(TemplateWindow& window, int row)
    {
        // Selecting through the view works without a visible window and sets the row that
        // RecallApply or the Delete key acts on.
        control<QTableView>(window.recallTab(), Id::RecallList)->selectRow(row);
    }

    QTemporaryDir dir;
    QString sys;
    InspectionReport report;
    TestPageHost host;
    RefreshProbe cover { report, host };
    RefreshProbe specificationProbe { report, host };
    ScriptedSeam seam;
};

} // namespace

TEST_F(TemplateWindowTest, SavedSpecificationTemplateRecallsIntoAnotherReport)
{
    report.currentPage = PageSpecification;
    // Mixes both kinds of field: headTexts[0] and fields[2] must not travel with the template,
    // headTexts[2] and fields[5] must.
    report.specificationPage.headTexts[0].set(u"元の工事");
    report.specificationPage.headTexts[2].set(u"AIJ 2008");
    report.specificationPage.fields[2].set(u"12mm");
    report.specificationPage.fields[5].set(u"A2G");
    {
        TemplateWindow window(nullptr, report, host, ReportPage(report.currentPage));
        EXPECT_EQ(window.windowTitle(), "仕様テンプレート");
        seam.answer(MessageAnswer::Ok); // the shared-change warning
        // The typed extension is not doubled: the file on disk is 標準.Tem1, and the list later
        // shows 標準.
        saveAs(window, "標準.Tem1");
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
    // One message means that just the warning came up; no file of that name existed, so nothing
    // was asked about replacing.
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].caption, "Warning");
    EXPECT_TRUE(QFile::exists(QDir(sys).filePath("標準.Tem1")));
    EXPECT_EQ(report.specificationPage.headTexts[0].view(), u"元の工事");

    // Another report: its project, contractor, plate thickness and dates stay.
    InspectionReport other;
    other.currentPage = PageSpecification;
    // Every field set here differs from the first report or is unset there, so a value that was
    // wrongly overwritten or wrongly kept shows up below.
    other.specificationPage.headTexts[0].set(u"次の工事");
    other.specificationPage.headTexts[1].set(u"施工者");
    other.specificationPage.fields[2].set(u"25mm");
    other.specificationPage.fields[5].set(u"消える");
    other.specificationPage.dates[0] = { 7, 4, 1 };
    TemplateWindow window(nullptr, other, host, PageSpecification);
    ASSERT_EQ(window.templates().rowCount(), 1);
    EXPECT_EQ(window.templates().cell(0, 0), u"標準");
    choose(window, 0);
    QTest::mouseClick(control<QAbstractButton>(window.recallTab(), Id::RecallApply), Qt::LeftButton);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(other.specificationPage.headTexts[0].view(), u"次の工事");
    EXPECT_EQ(other.specificationPage.headTexts[1].view(), u"施工者");
    // Empty before the recall, so this text can only have come from the template.
    EXPECT_EQ(other.specificationPage.headTexts[2].view(), u"AIJ 2008");
    EXPECT_EQ(other.specificationPage.fields[2].view(), u"25mm");
    // A field that the template does carry replaces what was there.
    EXPECT_EQ(other.specificationPage.fields[5].view(), u"A2G");
    EXPECT_EQ(other.specificationPage.dates[0], (ReiwaDate { 7, 4, 1 }));
    // The first window used the same host, so a count of 1 also shows that saving is not a
    // document change.
    EXPECT_EQ(host.documentChanges, 1);
    EXPECT_EQ(specificationProbe.activations, 1);
}

TEST_F(TemplateWindowTest, CoverTemplateListsOnlyTem0AndKeepsTheProject)
{
    report.currentPage = PageCover;
    report.cover.projectName.set(u"工事A");
    report.cover.companyLines[0].set(u"検査会社");
    // An empty template of the other page gives the cover's list something to leave out.
    ASSERT_TRUE(
        saveSpecificationTemplate(pathFromText(QDir(sys).filePath("仕様のみ.Tem1").toStdU16String()), {}));
    {
        TemplateWindow window(nullptr, report, host, ReportPage(report.currentPage));
        EXPECT_EQ(window.windowTitle(), "表紙テンプレート");
        EXPECT_EQ(window.templates().rowCount(), 0);
        seam.answer(MessageAnswer::Ok);
        saveAs(window, "会社");
    }
    EXPECT_EQ(report.cover.projectName.view(), u"工事A");
    // Uses a new window, since the list was empty when the first one was opened and that one has
    // closed after saving.
    TemplateWindow window(nullptr, report, host, ReportPage(report.currentPage));
    ASSERT_EQ(window.templates().rowCount(), 1);
    EXPECT_EQ(window.templates().cell(0, 0), u"会社");
    // Both texts change after the save: the company line must come back from the template, the
    // project name must stay 工事B.
    report.cover.companyLines[0].set(u"変えた");
    report.cover.projectName.set(u"工事B");
    // A double click recalls too.
    auto* list = control<QTableView>(window.recallTab(), Id::RecallList);
    window.show();
    // The cell's rectangle is meaningful once the view is laid out, so the window has to be on
    // screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect cell = list->visualRect(list->model()->index(0, 0));
    // The plain click makes the cell the pressed one, which the item view expects before it
    // reports a double click there. visualRect is in viewport coordinates, so the events go to the
    // viewport and not to the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(report.cover.companyLines[0].view(), u"検査会社");
    EXPECT_EQ(report.cover.projectName.view(), u"工事B");
    EXPECT_EQ(cover.activations, 1);
}

TEST_F(TemplateWindowTest, OverwriteAsksAndCancelKeepsTheFile)
{
    report.currentPage = PageCover;
    const QString path = QDir(sys).filePath("会社.Tem0");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // This is no valid template, but saving does not read it; the three bytes merely reveal any
    // write.
    old.write("old");
    old.close();
    TemplateWindow window(nullptr, report, host, ReportPage(report.currentPage));
    // The first answer is for the warning, the second for the question about replacing the file.
    seam.answer(MessageAnswer::Ok);
    seam.answer(MessageAnswer::Cancel);
    saveAs(window, "会社");
    ASSERT_EQ(seam.messages.size(), 2);
    EXPECT_EQ(seam.messages[1].text, "上書き保存します。よろしいですか。");
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old");
    // The window is still open, so the cases below go on using it and the message count keeps
    // growing.
    EXPECT_NE(window.result(), QDialog::Accepted);

    // Cancel at the shared-change warning: nothing is asked further.
    seam.answer(MessageAnswer::Cancel);
    saveAs(window, "別");
    // One message more than before: cancelling the warning ends the save before the name or the
    // file is looked at.
    EXPECT_EQ(seam.messages.size(), 3);
    EXPECT_FALSE(QFile::exists(QDir(sys).filePath("別.Tem0")));

    // A template name taken by a folder: refused with the file and the reason, the folder kept.
    const QString folder = QDir(sys).filePath("棚.Tem0");
    ASSERT_TRUE(QDir().mkdir(folder));
    // The folder counts as an existing target, so two questions use up these answers. The error
    // follows as the third message, which takes the count from 3 to 6.
    seam.answer(MessageAnswer::Ok);
    seam.answer(MessageAnswer::Ok);
    saveAs(window, "棚");
    ASSERT_EQ(seam.messages.size(), 6);
    EXPECT_EQ(seam.messages[5].caption, "Error");
    EXPECT_EQ(seam.messages[5].text,
        QStringLiteral("テンプレートファイルを保存できません。\r\n%1\r\nnot a regular file").arg(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_NE(window.result(), QDialog::Accepted);

    // A name that cannot be a file name.
    seam.answer(MessageAnswer::Ok);
    saveAs(window, "a/b");
    // The warning precedes the check of the name, hence one queued answer and two new messages.
    ASSERT_EQ(seam.messages.size(), 8);
    EXPECT_EQ(seam.messages[7].caption, "ERROR");
}

TEST_F(TemplateWindowTest, DeleteAsksAndSelectsTheNextRow)
{
    report.currentPage = PageCover;
    // Empty templates will do, because deleting looks at the file and not at its content.
    for (const char* name : { "a", "b", "c" })
        ASSERT_TRUE(saveCoverTemplate(
            pathFromText(QDir(sys).filePath(QString(name) + ".Tem0").toStdU16String()), {}));
    TemplateWindow window(nullptr, report, host, ReportPage(report.currentPage));
    auto* list = control<QTableView>(window.recallTab(), Id::RecallList);
    choose(window, 1);
    seam.answer(MessageAnswer::Cancel);
    QTest::keyClick(list, Qt::Key_Delete);
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text, "ファイルを削除します。よろしいですか。");
    // Cancel keeps the row and its selection, so the next Delete acts on the same entry.
    EXPECT_EQ(window.templates().rowCount(), 3);
    seam.answer(MessageAnswer::Ok);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_FALSE(QFile::exists(QDir(sys).filePath("b.Tem0")));
    ASSERT_EQ(window.templates().rowCount(), 2);
    // With b gone, c moves up from row 2 to row 1.
    EXPECT_EQ(window.templates().cell(1, 0), u"c");
    // The row that took the deleted one's place is selected, so a further Delete would act on c.
    EXPECT_TRUE(list->selectionModel()->isRowSelected(1, {}));
}

TEST_F(TemplateWindowTest, UnreadableTemplateOrMissingSysKeepsTheWindowOpen)
{
    report.currentPage = PageCover;
    ASSERT_TRUE(saveCoverTemplate(pathFromText(QDir(sys).filePath("x.Tem0").toStdU16String()), {}));
    TemplateWindow window(nullptr, report, host, ReportPage(report.currentPage));
    // The file disappears after the window has listed it, so the row can still be chosen but not
    // read.
    QFile::remove(QDir(sys).filePath("x.Tem0"));
    choose(window, 0);
    QTest::mouseClick(control<QAbstractButton>(window.recallTab(), Id::RecallApply), Qt::LeftButton);
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].caption, "Error");
    EXPECT_NE(window.result(), QDialog::Accepted);
    // A failed read must not count as a change of the document.
    EXPECT_EQ(host.documentChanges, 0);

    QDir(sys).removeRecursively();
    seam.answer(MessageAnswer::Ok);
    saveAs(window, "y");
    // The recall error, the warning and the save error make three.
    ASSERT_EQ(seam.messages.size(), 3);
    EXPECT_EQ(seam.messages[2].caption, "Error");
    EXPECT_NE(window.result(), QDialog::Accepted);
}

TEST_F(TemplateWindowTest, BrowseWritesTheChosenNameWithoutItsExtension)
{
    struct Case {
        ReportPage page;
        const char* file;
        const char* filter;
        const char* suffix;
        const char* name;
    };
    // The first name has a dot of its own: just the last extension is taken off, so 会社.v2.Tem0
    // becomes 会社.v2.
    const Case cases[] = {
        { PageCover, "会社.v2.Tem0", "テンプレートファイル(*.Tem0)", "Tem0", "会社.v2" },
        { PageSpecification, "標準.Tem1", "テンプレートファイル(*.Tem1)", "Tem1", "標準" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The seam serves both cases. Without clearing, the two requests of the first case would
        // make the count below 3 instead of 1.
        seam.fileRequests.clear();
        TemplateWindow window(nullptr, report, host, c.page);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto* tabs = control<QTabBar>(&window, Id::Tabs);
        // Opens the save tab as a user would, with a click on its tab, so the window has to be on
        // screen.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        ASSERT_TRUE(window.saveTab()->isVisible());
        auto* edit = control<QLineEdit>(window.saveTab(), Id::SaveName);
        auto* browse = control<QAbstractButton>(window.saveTab(), Id::SaveBrowse);
        edit->setText("前の名前");
        // The file is never created: browsing takes the name from the path and does not need the
        // file itself.
        seam.answerFile(QDir(sys).filePath(c.file));
        QTest::mouseClick(browse, Qt::LeftButton);
        ASSERT_EQ(seam.fileRequests.size(), 1);
        const FileDialogRequest& request = seam.fileRequests[0].request;
        // Although it belongs to the save tab, the button opens a dialog for choosing a file, not
        // one for saving.
        EXPECT_FALSE(seam.fileRequests[0].save);
        EXPECT_EQ(request.title, "テンプレートファイル。");
        EXPECT_EQ(request.filter, c.filter);
        EXPECT_EQ(request.defaultSuffix, c.suffix);
        // Compared as directories, so a different spelling of the same path does not matter.
        EXPECT_EQ(QDir(request.folder), QDir(sys));
        EXPECT_EQ(edit->text(), c.name);

        // Cancelled halfway: the typed name stays.
        QTest::mouseClick(browse, Qt::LeftButton);
        // No answer is queued this time, which the seam treats as a cancelled dialog; the request
        // is recorded all the same.
        EXPECT_EQ(seam.fileRequests.size(), 2);
        EXPECT_EQ(edit->text(), c.name);
        EXPECT_TRUE(window.isVisible());
    }

    // Without the Sys folder there is nothing to browse.
    QDir(sys).removeRecursively();
    seam.fileRequests.clear();
    TemplateWindow window(nullptr, report, host, PageCover);
    QTest::mouseClick(control<QAbstractButton>(window.saveTab(), Id::SaveBrowse), Qt::LeftButton);
    // The click ends silently: neither a file dialog nor a message appears.
    EXPECT_TRUE(seam.fileRequests.isEmpty());
    EXPECT_TRUE(seam.messages.isEmpty());
}
