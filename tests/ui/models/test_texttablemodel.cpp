/*
 * Checks that a TextTableModel and the TextTable beneath it stay in step. Edits made through the
 * model land in the table, while changes made to the table directly show only after a refresh.
 * Selection is copied between view and table by explicit calls in either direction.
 */
#include "core/records/listrecords.h"
#include "ui/models/texttablemodel.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <gtest/gtest.h>

namespace varnholt {
namespace {

TEST(TextTableModel, ShowsAndChangesTheTable)
{
    TextTable table(3);
    table.setColumnSpecs({ { 0, 80, u"符号" }, { 1, 90, u"長さ" }, { 1, 60, u"数量" } });
    TextTableModel model(table, true);
    // Watches the model's signals through every later change and aborts on the first
    // inconsistency.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    model.appendRow({ "A1", "6000", "3" });
    model.insertRow(0, { "B2", "2500", "1" });
    EXPECT_EQ(table.cell(0, 0), u"B2");
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "6000");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "長さ");
    QTableView view;
    view.setModel(&model);
    EXPECT_GT(view.horizontalHeader()->sizeHint().height(), 10); // the titles are visible
    EXPECT_EQ(model.data(model.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
        Qt::AlignRight);

    EXPECT_TRUE(model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(table.row(1).checked);

    // Cells are cut, not refused: 300 characters become 255.
    model.setCell(1, 2, QString(300, QChar(u'x')));
    EXPECT_EQ(table.cell(1, 2).size(), 255u);

    model.removeRow(0);
    EXPECT_EQ(model.rowCount(), 1);
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(TextTableModel, SelectionTravelsBetweenViewAndTable)
{
    TextTable table(1);
    for (const char16_t* text : { u"0", u"1", u"2", u"3" })
        table.appendRow({ text });
    TextTableModel model(table);
    QTableView view;
    view.setModel(&model);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::MultiSelection);
    view.selectRow(1);
    view.selectRow(3);

    // deleteSelectedRows knows only the table's flags, so the view's selection has to be stored
    // first. It then removes rows behind the model's back, which makes the refresh necessary.
    model.storeSelection(*view.selectionModel());
    EXPECT_EQ(deleteSelectedRows(table, DeleteMode::All), 2);
    model.refresh();
    EXPECT_EQ(model.rowCount(), 2);

    // The other direction: a flag set in the table reaches the view only through showSelection.
    table.row(1).selected = true;
    model.showSelection(*view.selectionModel());
    EXPECT_TRUE(view.selectionModel()->isRowSelected(1, {}));
    EXPECT_FALSE(view.selectionModel()->isRowSelected(0, {}));
}

} // namespace
} // namespace varnholt
