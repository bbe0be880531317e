// Page No.6 (joint types, the member-symbol picture, the reference window) and page No.11 with the
// engineer register: placing, picking up and removing certificates, registering and deleting.
#include "core/report/inspectionreport.h"
#include "ui/report/engineerspage.h"
#include "ui/report/engineerswindow.h"
#include "ui/report/locationsymbolwindow.h"
#include "ui/report/specificationcontrols.h"
#include "ui/report/specificationpage.h"
#include "ui/report/symbolspage.h"
#include "ui/report/testing/testpagehost.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/picturepanel.h"
#include "ui/toolkit/testing/scriptedseam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace varnholt;
using varnholt::testing::TestPageHost;

namespace {

// Plays a user of two report pages and their windows with simulated clicks and keys, then compares
// the outcome in the InspectionReport, in the test host's change counter and engineer list, and on
// disk. The engineer tests share a fixture whose temporary Sys folder holds pictures named after
// the engineer; activating the page turns those files into list entries, addPage starts a drag
// with the selected one, and a click on the page drops it. Message boxes and file dialogs go to
// the scripted seam, so a file answer has to be queued before the click that opens the dialog.
void click(QWidget* window, int id)
{
    auto* button = control<QAbstractButton>(window, id);
    // A failed ASSERT returns from this helper alone; the calling test carries on with its next
    // statement.
    ASSERT_TRUE(button) << id;
    QTest::mouseClick(button, Qt::LeftButton);
}

QString makePicture(const QString& path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::lightGray);
    // EXPECT is used because the function returns a value, and gtest's ASSERT macros compile only
    // in functions returning void.
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
}

} // namespace

TEST(LocationSymbolsPageTest, ChoosingATypeShowsItsPictureAndStoresIt)
{
    InspectionReport report;
    TestPageHost host;
    LocationSymbolsPage page(report, host);
    auto* list = control<QComboBox>(&page, LocationSymbolsPage::kIdTypeList);
    ASSERT_EQ(list->count(), 15);
    EXPECT_EQ(list->currentIndex(), 0);
    ASSERT_TRUE(page.shownTypePicture());
    EXPECT_EQ(page.shownTypePicture()->bitmapId(), 171);
    EXPECT_EQ(page.shownTypePicture()->pos(), QPoint(160, 50));

    list->setCurrentIndex(6);
    // QComboBox emits activated for user choices but not for setCurrentIndex, so the signal is
    // sent by hand after the index is set.
    emit list->activated(6);
    EXPECT_EQ(report.symbolType, 6);
    EXPECT_EQ(report.symbolTypePicture, 207);
    EXPECT_EQ(report.symbolTypeName.view(), u"角形鋼管柱　タイプ2");
    EXPECT_EQ(page.shownTypePicture()->bitmapId(), 207);
    EXPECT_EQ(host.documentChanges, 1);

    // A report opened with another type selects it when the page is shown.
    report.symbolType = 13;
    // Activation carries the report's type into the list, the picture and the stored name. It is
    // no edit by the user, so the change count stays at 1.
    page.pageActivated();
    EXPECT_EQ(list->currentIndex(), 13);
    EXPECT_EQ(page.shownTypePicture()->bitmapId(), 214);
    EXPECT_EQ(report.symbolTypeName.view(), u"梁溶接部");
    EXPECT_EQ(host.documentChanges, 1);

    // The rows stand where the printout puts them.
    const auto labels = page.findChildren<QLabel*>();
    // Finds a label's position by its text; (-1, -1) for a missing label makes the comparison fail
    // with a readable value.
    auto at = [&](const QString& text) {
        for (QLabel* label : labels)
            if (label->text() == text)
                return label->pos();
        return QPoint(-1, -1);
    };
    EXPECT_EQ(at("部位記号"), QPoint(58, 273));
    EXPECT_EQ(at("補助記号").y(), 674);
    // The y value works out as 273 + 450 + 30 = 753.
    EXPECT_EQ(at("GW,BW,FW"), QPoint(346, 273 + 15 * 30 + 30));
}

TEST(LocationSymbolsPageTest, MemberSymbolPictureAndReferenceWindow)
{
    InspectionReport report;
    TestPageHost host;
    QWidget owner;
    owner.resize(639, 1010);
    LocationSymbolsPage page(report, host);
    // The page is a stack object with a parent. Being declared after owner it is destroyed first
    // and takes itself off owner's child list; in the reverse order owner would delete it as a
    // child.
    page.setParent(&owner);
    page.pageAction();
    QDialog* picture = nullptr;
    // pageAction hands back no window, so the picture is looked up among the top-level widgets by
    // the start of its title.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle().startsWith("部材記号"))
            picture = qobject_cast<QDialog*>(w);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->windowTitle(),
        "部材記号   日本建築学会「鋼構造建築溶接部の超音波探傷検査基準・同解説」2008年");
    EXPECT_TRUE(picture->isVisible());
    EXPECT_FALSE(picture->isModal());
    picture->close();

    LocationSymbolWindow* reference = openLocationSymbolWindow(&owner);
    EXPECT_TRUE(reference->isVisible());
    EXPECT_FALSE(reference->isModal());
    EXPECT_EQ(reference->size(), QSize(660, 730));
    int rows = 0;
    for (QLabel* label : reference->findChildren<QLabel*>()) {
        // The x position picks out the label in the left column, since the text alone need not be
        // unique. Its y is 68 + 442 + 40 = 550.
        if (label->text() == "補助記号" && label->pos().x() == 38)
            EXPECT_EQ(label->pos().y(), 68 + 17 * 26 + 40);
        rows += label->text() == "BP";
    }
    EXPECT_EQ(rows, 2); // symbol and example of the base plate row
    QPointer<LocationSymbolWindow> watch(reference);
    reference->close();
    // The window is destroyed through a DeferredDelete event. No event loop runs here to deliver
    // it, so it is sent explicitly before the QPointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watch);
}

namespace {

// Gives the engineer tests a visible EngineersPage, registered with the host and backed by an
// empty Sys folder in a temporary directory.
class EngineersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sys = QDir(dir.path()).filePath("Sys");
        QDir().mkpath(sys);
        host.sys = sys;
        host.setPage(PageEngineers, &page);
        page.show();
    }

    // Only puts a picture into Sys. The host's list learns of it when the page is activated or a
    // window changes the register, so tests call pageActivated afterwards.
    QString registerFile(const QString& stem, QSize size = { 120, 170 })
    {
        return makePicture(QDir(sys).filePath(stem + ".bmp"), size);
    }

    /// Places the engineer of list entry `entry` at `at`.
    void place(int entry, QPoint at)
    {
        host.engineers.setCurrentIndex(entry);
        page.addPage();
        ASSERT_TRUE(page.dragging());
        // The click is the drop: the picture's top left corner lands on `at`, and its pixel size
        // gives the rest of the box.
        QTest::mouseClick(&page, Qt::LeftButton, {}, at);
    }

    QTemporaryDir dir;
    QString sys;
    InspectionReport report;
    TestPageHost host;
    // The page keeps working with report and host, so both are declared before it and outlive it.
    EngineersPage page { report, host };
    ScriptedSeam seam;
};

} // namespace

TEST_F(EngineersTest, TheListOffersEveryRegisteredEngineerAndANameWithABlankIsPlaced)
{
    registerFile("山田太郎(A-123)");
    registerFile("Jan de Vries(NL 7)", { 100, 150 });
    // A picture whose name has no number in parentheses is not an engineer, so the list below has
    // two entries and not three.
    makePicture(QDir(sys).filePath("logo.bmp"), { 10, 10 });
    page.pageActivated();
    ASSERT_EQ(host.engineers.count(), 2);
    EXPECT_EQ(host.engineers.itemText(0), "Jan de Vries          (NL 7)");
    EXPECT_EQ(host.engineers.itemText(1), "山田太郎          (A-123)");

    place(0, QPoint(60, 100));
    ASSERT_EQ(certificateCount(report.certificates), 1);
    // The entry shows a run of blanks before the number, yet the stored path is that of the real
    // file, with the blanks inside the name intact.
    EXPECT_EQ(QString::fromStdU16String(report.certificates.paths[0].str()),
        QDir(sys).filePath("Jan de Vries(NL 7).bmp"));
    // A 100 x 150 picture dropped at (60, 100) reaches to 60 + 100 = 160 and 100 + 150 = 250.
    EXPECT_EQ(report.certificates.boxes[0], (PageRect { 60, 100, 160, 250 }));
    EXPECT_EQ(host.documentChanges, 1);

    // A new certificate dropped outside the frame is not placed.
    host.engineers.setCurrentIndex(1);
    page.addPage();
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(545, 30));
    EXPECT_EQ(certificateCount(report.certificates), 1);
    EXPECT_EQ(host.documentChanges, 1);
}

TEST_F(EngineersTest, PickingUpMovesRemovesOrPutsBack)
{
    registerFile("a(1)");
    page.pageActivated();
    // The 120 wide pictures start at x = 50, 200 and 350 and end at 170, 320 and 470, so the
    // clicks below each hit exactly one of them.
    for (int i = 0; i < 3; ++i)
        place(0, QPoint(50 + 150 * i, 100));
    ASSERT_EQ(certificateCount(report.certificates), 3);
    const EngineerCertificates three = report.certificates;

    // The first dropped outside: the second and third move forward.
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(60, 110));
    // With no drag under way, a click on a placed certificate picks it up; the next click drops
    // it.
    ASSERT_TRUE(page.dragging());
    EXPECT_EQ(page.drag().target().slot, 0);
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(20, 790));
    ASSERT_EQ(certificateCount(report.certificates), 2);
    // Slots close up but the boxes stay where they are on the page: slot 0 now holds the box
    // starting at x = 200.
    EXPECT_EQ(report.certificates.boxes[0], three.boxes[1]);
    EXPECT_EQ(report.certificates.boxes[1], three.boxes[2]);
    EXPECT_TRUE(report.certificates.paths[2].empty());

    // Right release puts it back.
    const EngineerCertificates two = report.certificates;
    // This point lies in the box from x = 200 to 320, which moved into slot 0 above.
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(210, 110));
    QTest::mouseMove(&page, QPoint(400, 400));
    EXPECT_EQ(page.drag().position(), QPoint(400, 400));
    QTest::mouseRelease(&page, Qt::RightButton, {}, QPoint(400, 400));
    EXPECT_FALSE(page.dragging());
    // The whole structure is compared, so paths and boxes must both be back as they were before
    // the pick-up.
    EXPECT_EQ(report.certificates, two);
}

TEST_F(EngineersTest, NinthCertificateMissingAndUnreadableFiles)
{
    registerFile("a(1)", { 20, 20 });
    page.pageActivated();
    // Pictures 20 wide at a step of 30 do not overlap. The eighth starts at 50 + 7 * 30 = 260, so
    // the click at x = 265 below finds slot 7.
    for (int i = 0; i < 8; ++i)
        place(0, QPoint(50 + 30 * i, 100));
    ASSERT_EQ(certificateCount(report.certificates), 8);
    page.addPage();
    // The limit is checked before a drag starts, so there is nothing to drop afterwards.
    EXPECT_FALSE(page.dragging());
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text, "技術者の画像の掲載は最大で8枚です。");

    // The eighth of eight dropped outside is removed.
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(265, 105));
    EXPECT_EQ(page.drag().target().slot, 7);
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(548, 105));
    // Seven certificates leave room for another, so the addPage calls below get past the limit and
    // reach the file.
    EXPECT_EQ(certificateCount(report.certificates), 7);

    // A file gone since the list was filled: nothing happens; one that does not read: "Error".
    QFile::remove(QDir(sys).filePath("a(1).bmp"));
    // The page was not activated again, so the list still offers the entry whose file is gone.
    page.addPage();
    EXPECT_FALSE(page.dragging());
    EXPECT_EQ(seam.messages.size(), 1);
    QFile broken(QDir(sys).filePath("a(1).bmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The bytes start with the BMP signature but hold no picture, so the file exists and still
    // fails to load.
    broken.write("BMnot a picture");
    broken.close();
    page.addPage();
    EXPECT_FALSE(page.dragging());
    ASSERT_EQ(seam.messages.size(), 2);
    EXPECT_EQ(seam.messages[1].caption, "Error");
    EXPECT_TRUE(seam.messages[1].text.endsWith(QDir(sys).filePath("a(1).bmp")));
}

TEST_F(EngineersTest, RegisterAndDeleteEngineers)
{
    // The scan lies beside Sys and not in it, so the checks for an empty Sys folder see only what
    // the window itself copies.
    const QString source = makePicture(dir.filePath("scan.bmp"), { 50, 70 });
    SpecificationPage no1Page(report, host);
    // The host has to know this page, or closing the engineer window could not refresh its lists.
    host.setPage(PageSpecification, &no1Page);
    auto* firstList = control<QComboBox>(&no1Page, no1sheet::kIdFirstList);
    ASSERT_TRUE(firstList);
    EXPECT_EQ(firstList->count(), 0);
    EngineersWindow window(&page, host);
    EXPECT_EQ(window.windowTitle(), "技術者免許証の画像ファイル");
    EXPECT_EQ(window.entries().rowCount(), 0);

    // Without a number: INFO, nothing copied.
    seam.answerFile(source);
    click(&window, EngineersWindow::Browse);
    EXPECT_EQ(controlText(&window, EngineersWindow::ChosenFile), source);
    setControlText(&window, EngineersWindow::Name, "佐藤 花子");
    click(&window, EngineersWindow::Add);
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text, "技術者の氏名と認証番号を入力してください。");
    EXPECT_EQ(seam.messages[0].caption, "INFO");
    EXPECT_TRUE(QDir(sys).entryList(QDir::Files).isEmpty());

    // A number that cannot be part of a file name is refused.
    setControlText(&window, EngineersWindow::Number, "../x");
    click(&window, EngineersWindow::Add);
    ASSERT_EQ(seam.messages.size(), 2);
    // An unusable number gives ERROR, while the missing one above gave INFO; the message count
    // shows that both were reported.
    EXPECT_EQ(seam.messages[1].caption, "ERROR");
    EXPECT_TRUE(QDir(sys).entryList(QDir::Files).isEmpty());

    setControlText(&window, EngineersWindow::Number, "UT-2 0071");
    click(&window, EngineersWindow::Add);
    // A successful registration shows no message, so the count stays at 2.
    EXPECT_EQ(seam.messages.size(), 2);
    EXPECT_TRUE(QFile::exists(QDir(sys).filePath("佐藤 花子(UT-2 0071).bmp")));
    ASSERT_EQ(window.entries().rowCount(), 1);
    // The table drops the blanks from name and number, but the file name keeps them. Deleting must
    // therefore find the file by more than the text shown in the row.
    EXPECT_EQ(window.entries().cell(0, 0), u"佐藤花子");
    EXPECT_EQ(window.entries().cell(0, 1), u"UT-20071");
    EXPECT_EQ(
        QString::fromStdU16String(window.entries().cell(0, 2)), QDate::currentDate().toString("yyyy/MM/dd"));
    EXPECT_TRUE(window.changed());
    // The report window's list offers the engineer at once.
    ASSERT_EQ(host.engineers.count(), 1);
    EXPECT_EQ(host.engineers.itemText(0), "佐藤 花子          (UT-2 0071)");
    // No.1's three lists take the register when the window closes.
    window.accept();
    EXPECT_EQ(firstList->count(), 1);

    // Delete on the list removes the row and the file (the name holds a blank).
    EngineersWindow again(&page, host);
    // The second window reads the register from Sys afresh, so its first row is the engineer added
    // before.
    auto* list = control<QTableView>(&again, EngineersWindow::Register);
    list->selectRow(0);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(again.entries().rowCount(), 0);
    EXPECT_FALSE(QFile::exists(QDir(sys).filePath("佐藤 花子(UT-2 0071).bmp")));
    EXPECT_EQ(host.engineers.count(), 0);
    again.accept();
    EXPECT_EQ(firstList->count(), 0);
    // no1Page is local to this test while the host belongs to the fixture, so the host's pointer
    // is cleared before the page is destroyed.
    host.setPage(PageSpecification, nullptr);
}

TEST_F(EngineersTest, AMissingSysFolderIsReportedAndChangesNothing)
{
    registerFile("a(1)");
    EngineersWindow window(&page, host);
    ASSERT_EQ(window.entries().rowCount(), 1);
    // The folder goes after the window has read it, so the row is still there to select.
    QDir(sys).removeRecursively();
    auto* list = control<QTableView>(&window, EngineersWindow::Register);
    list->selectRow(0);
    click(&window, EngineersWindow::Remove);
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].caption, "Error");
    // The row stays because the deletion failed; the table must not run ahead of the disk.
    EXPECT_EQ(window.entries().rowCount(), 1);

    // Only Sys was removed. The temporary directory still exists and can take the new scan.
    seam.answerFile(makePicture(dir.filePath("scan.bmp"), { 5, 5 }));
    click(&window, EngineersWindow::Browse);
    setControlText(&window, EngineersWindow::Name, "b");
    setControlText(&window, EngineersWindow::Number, "2");
    click(&window, EngineersWindow::Add);
    ASSERT_EQ(seam.messages.size(), 2);
    EXPECT_EQ(seam.messages[1].caption, "Error");
    EXPECT_FALSE(window.changed());
}
