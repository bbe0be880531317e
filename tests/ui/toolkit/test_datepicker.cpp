// The date picker, file listings and the clipboard reader.
#include "core/records/texttable.h"
#include "ui/models/texttablemodel.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/datepicker.h"
#include "ui/toolkit/filelisting.h"
#include "ui/toolkit/testing/scriptedseam.h"
#include "ui/toolkit/windowops.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace varnholt;

namespace {

// Checks the date picker, the file listings and the clipboard reader against real widgets,
// temporary folders and the system clipboard. The picker writes into the record passed to it from
// its construction on, and its result code only tells how it was closed. Listings match files
// against a pattern and fill a text table, a combo box or the table behind a list view. The
// clipboard reader returns text or reports a message, which a ScriptedSeam records.
TEST(DatePicker, OpensOnTodayAtThePointAndReturnsTheDateOnOk)
{
    DatePickRecord record { QPoint(120, 80), {} };
    DatePicker picker(nullptr, record);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(record.date, today);
    // Month and day are padded to two digits, so March appears as 03.
    EXPECT_EQ(picker.windowTitle(),
        QStringLiteral("今日＝%1/%2/%3")
            .arg(today.year())
            .arg(today.month(), 2, 10, QLatin1Char('0'))
            .arg(today.day(), 2, 10, QLatin1Char('0')));
    EXPECT_EQ(picker.pos(), QPoint(120, 80));
    EXPECT_TRUE(picker.windowFlags() & Qt::WindowStaysOnTopHint);
    QCalendarWidget* calendar = picker.calendar();
    EXPECT_EQ(calendar->pos(), QPoint(10, 5));
    auto* ok = control<QPushButton>(&picker, DatePicker::OkId);
    // The calendar starts at y = 5, so the button sits 2 pixels below it: 5 + height + 2.
    EXPECT_EQ(ok->geometry(), QRect(80, calendar->height() + 7, 60, 20));

    picker.show();
    calendar->setSelectedDate(QDate(2024, 3, 3));
    // The title prefix changes from today to selection once a date is set.
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("選択＝2024/03/03"));
    EXPECT_EQ(record.date, QDate(2024, 3, 3));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(record.date.year(), 2024);
    EXPECT_EQ(record.date.month(), 3);
    EXPECT_EQ(record.date.day(), 3);
}

// The selection reaches the record as soon as it changes, and closing does not take it back. A
// caller must check the result before using the date.
TEST(DatePicker, ClosingReturnsZeroButKeepsTheSelection)
{
    DatePickRecord record;
    DatePicker picker(nullptr, record);
    picker.show();
    picker.calendar()->setSelectedDate(QDate(2023, 12, 24));
    picker.close();
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    EXPECT_EQ(record.date, QDate(2023, 12, 24));
}

TEST(DatePicker, ALabelNearTheScreenEdgeKeepsThePickerOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Asks for a point 5 pixels from the corner, where the picker cannot fit without being moved.
    DatePickRecord record { area.bottomRight() - QPoint(5, 5), {} };
    DatePicker picker(nullptr, record);
    EXPECT_TRUE(area.contains(QRect(picker.pos(), picker.size())))
        << picker.pos().x() << "," << picker.pos().y();
    // QRect::bottom() is one less than the real lower edge, hence the + 1. At least 30 pixels must
    // stay free below the picker.
    EXPECT_LE(picker.y() + picker.height() + 30, area.bottom() + 1);
}

// Creates a one-byte file with a chosen modification time. A failed open ends only this helper,
// not the test that called it.
void touch(const QString& path, const QDateTime& time)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    // The byte must reach the file before the time is set, as a later write would stamp it again.
    file.flush();
    file.setFileTime(time, QFileDevice::FileModificationTime);
}

TEST(ListFiles, ListViewRowsWithDatesAndComboEntriesWithParentheses)
{
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("b.tem0")), QDateTime(QDate(2024, 3, 3), QTime(10, 0)));
    touch(dir.filePath(QStringLiteral("a.tem0")), QDateTime(QDate(2023, 11, 20), QTime(9, 0)));
    touch(dir.filePath(QStringLiteral("c.tem1")), QDateTime::currentDateTime());
    // A folder whose name fits the pattern must not be listed, so the count below stays at two.
    QDir(dir.path()).mkdir(QStringLiteral("d.tem0"));

    TextTable table(2);
    table.appendRow({ u"old" });
    // The old row is replaced, names lose their extension and come sorted although b was created
    // first, and the date goes into column 1.
    EXPECT_EQ(listFiles(dir.filePath(QStringLiteral("*.tem0")), table, 1), 2);
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.cell(0, 0), u"a");
    EXPECT_EQ(table.cell(0, 1), u"2023/11/20");
    EXPECT_EQ(table.cell(1, 0), u"b");
    EXPECT_EQ(table.cell(1, 1), u"2024/03/03");

    QTemporaryDir certificates;
    touch(certificates.filePath(QStringLiteral("cert(123).png")), QDateTime::currentDateTime());
    touch(certificates.filePath(QStringLiteral("plain.png")), QDateTime::currentDateTime());
    touch(
        certificates.filePath(QStringLiteral("山田 太郎(UT-2 第45号).x.png")), QDateTime::currentDateTime());
    QComboBox combo;
    combo.addItem(QStringLiteral("old"));
    // The return value counts matching files, not entries: plain.png has no parentheses, so three
    // matches give two entries.
    EXPECT_EQ(listFiles(certificates.filePath(QStringLiteral("*.png")), &combo), 3);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("cert          (123)"));
    // Only the last extension is removed, which leaves ".x" behind the closing parenthesis.
    EXPECT_EQ(combo.itemText(1), QStringLiteral("山田 太郎          (UT-2 第45号).x"));
    EXPECT_EQ(combo.currentIndex(), 0);

    // A pattern without matches still empties the box.
    EXPECT_EQ(listFiles(certificates.filePath(QStringLiteral("*.none")), &combo), 0);
    EXPECT_EQ(combo.count(), 0);
}

TEST(ListFiles, FillsTheTableBehindAListViewControl)
{
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("標準.Tem0")), QDateTime(QDate(2025, 1, 9), QTime(8, 0)));
    QWidget window;
    auto* view = qobject_cast<QTableView*>(
        createControl(&window, { 0, "SysListView32", {}, 0, 0, 0, 300, 200, 3001, 2 }));
    TextTable table(2);
    view->setModel(new TextTableModel(table, false, view));
    // The rows are written through the view's model, so the test reads them back from there.
    EXPECT_EQ(listFiles(dir.filePath(QStringLiteral("*.Tem0")), view, kListFilesListView, 1), 1);
    EXPECT_EQ(view->model()->rowCount(), 1);
    EXPECT_EQ(view->model()->index(0, 0).data().toString(), QStringLiteral("標準"));
    EXPECT_EQ(view->model()->index(0, 1).data().toString(), QStringLiteral("2025/01/09"));
}

TEST(Clipboard, ReadsSpreadsheetTextOrSaysItCannot)
{
    ScriptedSeam seam;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Emptied first, because the clipboard is shared and may hold text from elsewhere.
    clipboard->clear();
    EXPECT_FALSE(readClipboardText(nullptr).has_value());
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text,
        QStringLiteral("クリップボードを読めません。\r\n エクセルからのコピーは選択した範囲を Ctrl + C "
                       "でコピーします。"));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("失敗"));
    EXPECT_EQ(seam.messages[0].icon, MessageIcon::None);

    clipboard->setText(QStringLiteral("A1\t6000\t3\r\nB2\t4500\t10\r\n"));
    EXPECT_EQ(
        readClipboardText(nullptr).value_or(QString()), QStringLiteral("A1\t6000\t3\r\nB2\t4500\t10\r\n"));
    // Still the one message from the failed read: a successful read reports nothing and keeps tabs
    // and line ends as they are.
    EXPECT_EQ(seam.messages.size(), 1);
}

} // namespace
