// The member-list printout window opened from the set-up window: further .len lists are refused while
// the list holds unsaved changes, are added one row of controls at a time, print after the current
// list on the same paper, and the current file comes back afterwards.
#include "core/records/listrecords.h"
#include "setupwindowfixture.h"
#include "ui/allocation/memberlistprintwindow.h"

#include <QAction>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fstream>

using namespace varnholt;
using namespace varnholt::testing;

namespace {

void writeLen(const QString& path, const std::vector<std::vector<std::u16string>>& rows)
{
    TextTable table(3);
    for (const auto& row : rows)
        table.appendRow(row);
    std::ofstream out(std::filesystem::path(path.toStdU16String()), std::ios::binary);
    writeListRecords(out, table, 3);
}

QString pdfText(const QString& pdf)
{
    QProcess text;
    text.start("pdftotext", { "-layout", pdf, "-" });
    text.waitForFinished(20000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

} // namespace

TEST_F(SetupWindowTest, FurtherListsAreRefusedWhileTheListIsUnsaved)
{
    typeRow("A1", "6000", "3");
    ASSERT_EQ(window->job().modified, 1);
    bool opened = false;
    onNextModal([&](QWidget* modal) {
        auto* print = qobject_cast<MemberListPrintWindow*>(modal);
        ASSERT_NE(print, nullptr);
        opened = true;
        EXPECT_EQ(print->windowTitle(), QStringLiteral("部材リスト"));
        EXPECT_EQ(controlText(print, 3003), QStringLiteral("工事名 : "));
        QTest::mouseClick(control<QPushButton>(print, 3004), Qt::LeftButton);
        EXPECT_EQ(print->furtherListCount(), 0);
        EXPECT_EQ(print->height(), 240);
        EXPECT_EQ(findControl(print, 3008), nullptr);
        print->close();
    });
    click(3026);
    EXPECT_TRUE(opened);
    expectOnlyMessage(QStringLiteral("保存を実行してからでなければなりません。"), QStringLiteral("WARNING"),
        MessageIcon::Warning);
    EXPECT_TRUE(seam.fileRequests.isEmpty()) << "no file dialog after the refusal";
    EXPECT_EQ(rows(), 1);
}

TEST_F(SetupWindowTest, FurtherListsPrintAfterTheCurrentOneAndTheCurrentFileComesBack)
{
    QTemporaryDir folder;
    const QString current = folder.filePath("current.len");
    const QString further = folder.filePath("further.len");
    const QString missing = folder.filePath("missing.len");
    const QString pdf = folder.filePath("members.pdf");
    writeLen(further,
        { { u"C1", u" 1200.0", u"  4" }, { u"C2", u"  800.0", u"  2" }, { u"定尺サイズ", u"H形鋼", u"0" } });
    writeLen(missing, { { u"X9", u" 9999.0", u"  9" } });

    typeRow("A1", "6000", "3");
    typeRow("B2", "2500", "1");
    seam.answerFile(current);
    window->menuAction(AllocationSetupWindow::CommandSaveAs)->trigger();
    ASSERT_EQ(window->job().modified, 0);
    seam.fileRequests.clear();

    bool opened = false;
    onNextModal([&](QWidget* modal) {
        auto* print = qobject_cast<MemberListPrintWindow*>(modal);
        ASSERT_NE(print, nullptr);
        opened = true;
        EXPECT_EQ(controlText(print, 3007), current);

        seam.answerFile(further);
        QTest::mouseClick(control<QPushButton>(print, 3004), Qt::LeftButton);
        ASSERT_EQ(print->furtherListCount(), 1);
        EXPECT_EQ(print->height(), 270);
        EXPECT_EQ(findControl(print, 3004)->y(), 155);
        EXPECT_EQ(findControl(print, 3005)->y(), 190);
        EXPECT_EQ(findControl(print, 3008)->pos(), QPoint(87, 120));
        EXPECT_EQ(findControl(print, 3009)->pos(), QPoint(350, 115));
        EXPECT_EQ(controlText(print, 3009), further);

        // A second further list whose file is gone by the time it is printed ends the printout
        // after the lists before it.
        seam.answerFile(missing);
        QTest::mouseClick(control<QPushButton>(print, 3004), Qt::LeftButton);
        ASSERT_EQ(print->furtherListCount(), 2);
        EXPECT_EQ(print->height(), 300);
        EXPECT_EQ(findControl(print, 3005)->y(), 220);
        QFile::remove(missing);

        setControlText(print, 3003, QStringLiteral("第二工場"));
        setControlText(print, 3006, QStringLiteral("H-200x100"));
        setControlText(print, 3008, QStringLiteral("L-50x50x6"));
        PrinterScript script;
        script.outputFile = pdf;
        seam.answerPrinter(script);
        QTest::mouseClick(control<QPushButton>(print, 3005), Qt::LeftButton);
    });
    click(3026);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(seam.messages.isEmpty()) << seam.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(seam.printerWindows, 1);
    ASSERT_EQ(seam.fileRequests.size(), 2);
    EXPECT_FALSE(seam.fileRequests[0].save);
    EXPECT_EQ(seam.fileRequests[0].request.title, QStringLiteral("部材長ファイル。"));
    EXPECT_EQ(seam.fileRequests[0].request.defaultSuffix, QStringLiteral("len"));
    EXPECT_EQ(seam.fileRequests[0].request.folder,
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

    // The set-up window shows the current file's members again.
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(cell(0, 0), QStringLiteral("A1"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("B2"));
    EXPECT_EQ(window->job().projectName, u"第二工場");
    EXPECT_EQ(window->job().shapeKind, u"H-200x100");
    EXPECT_EQ(window->job().modified, 0);

    // Both lists on one page, the further one after the current one with its own steel name.
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("第二工場"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Page - 2")));
    EXPECT_FALSE(text.contains(QStringLiteral("定尺サイズ"))) << "stock-length rows are not members";
    EXPECT_FALSE(text.contains(QStringLiteral("X9")));
    const QStringList order { QStringLiteral("H-200x100"), QStringLiteral("A1"), QStringLiteral("B2"),
        QStringLiteral("L-50x50x6"), QStringLiteral("C1"), QStringLiteral("C2") };
    qsizetype at = 0;
    for (const QString& expected : order) {
        const qsizetype found = text.indexOf(expected, at);
        EXPECT_GE(found, 0) << expected.toStdString() << " after offset " << at << "\n" << text.toStdString();
        if (found >= 0)
            at = found + expected.size();
    }
}
