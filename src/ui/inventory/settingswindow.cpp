// The settings window.
#include "ui/inventory/settingswindow.h"

#include "core/inventory/inventorysettings.h"
#include "core/inventory/inventorystate.h"
#include "core/inventory/stockfile.h"
#include "core/records/listrecords.h"
#include "ui/inventory/inventorycontrols.h"
#include "ui/models/texttablemodel.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/seams.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <algorithm>

namespace varnholt {

using namespace inventory;

namespace {

// Edits the lists of grades and orderers and the used-up length, and writes them to the settings
// file. Each list is a one-column table owned by the window and shown through a model; fill and
// texts convert between such a table and plain strings. The edit fields and the Delete key change
// only the tables, and each change must be followed by a model refresh for the view to show it.
// The file is written by save() alone, which also puts the length into the shared inventory state.
void fill(TextTable& table, const std::vector<std::u16string>& texts)
{
    table.clear();
    for (const std::u16string& text : texts)
        table.appendRow({ text });
}

// Reverses fill: one string per row, in row order. Each row must have a first cell, which fill and
// enterText provide.
std::vector<std::u16string> texts(const TextTable& table)
{
    std::vector<std::u16string> out;
    for (const TextRow& row : table.rows())
        out.push_back(row.cells[0]);
    return out;
}

} // namespace

SettingsWindow::SettingsWindow(QWidget* parent, InventoryState& state, std::filesystem::path settingsPath)
    : QDialog(parent)
    , m_state(state)
    , m_path(std::move(settingsPath))
    , m_grades(1)
    , m_orderers(1)
{
    setWindowTitle(QStringLiteral("システム設定"));
    setFixedSize(600, 420);
    createControls(this, settingsControls(), SettingsId::Save);
    connect(controlEvents(this), &ControlEvents::command, this, &SettingsWindow::onCommand);

    // Without readable settings the path field stays empty, the grades come from the defaults and
    // the orderers start empty.
    const std::optional<InventorySettings> settings = readSettingsFile(m_path);
    if (settings) {
        setControlText(this, SettingsId::Path, QString::fromStdU16String(m_path.u16string()));
        fill(m_grades, settings->grades);
        fill(m_orderers, settings->orderers);
    } else {
        fill(m_grades, defaultGrades());
    }
    // Sorted before the models are created, so no refresh is needed here.
    sortGrades();
    // The length comes from the running state, not from the file just read, and is shown with one
    // decimal: 12.34 appears as 12.3.
    setControlTextF(this, SettingsId::UsedUpLength, u"%.1lf", m_state.usedUpLength);

    m_gradeView = control<QTableView>(this, SettingsId::Grades);
    m_ordererView = control<QTableView>(this, SettingsId::Orderers);
    m_gradeModel = new TextTableModel(m_grades, false, this);
    m_ordererModel = new TextTableModel(m_orderers, false, this);
    for (auto [view, model] :
        { std::pair { m_gradeView, m_gradeModel }, { m_ordererView, m_ordererModel } }) {
        view->setModel(model);
        view->horizontalHeader()->setStretchLastSection(true);
        // Mouse events of an item view arrive at its viewport, so the filter that loads a clicked
        // row has to sit there.
        view->viewport()->installEventFilter(this);
        installTriggerKeys(view, { Vk::Delete });
        // The selection model exists only after setModel above. The handler keeps the table's
        // marks equal to the view's selection, which enterText relies on. The captures are written
        // view = view because C++17 can't capture structured bindings directly.
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [view = view, model = model] { model->storeSelection(*view->selectionModel()); });
    }
    m_gradeView->setColumnWidth(0, 95);
    attachToolTips(this, settingsToolTips());
    placeWindow(this, 0);
}

SettingsWindow::~SettingsWindow()
{
    // The tables are members and go before the child views and models do, so the views are
    // detached while the tables still exist.
    m_gradeView->setModel(nullptr);
    m_ordererView->setModel(nullptr);
    releaseControlFonts(this);
}

void SettingsWindow::paintEvent(QPaintEvent*)
{
    paintTopRule(this);
}

// Orders by UTF-16 code units, so "SM490" comes before "SS400"; equal entries are all kept.
// Refilling replaces the rows, and the caller refreshes the model once one exists.
void SettingsWindow::sortGrades()
{
    std::vector<std::u16string> sorted = texts(m_grades);
    std::stable_sort(sorted.begin(), sorted.end());
    fill(m_grades, sorted);
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (auto [view, editId] : { std::pair { m_gradeView, SettingsId::GradeEdit },
                 { m_ordererView, SettingsId::OrdererEdit } }) {
            if (watched != view->viewport())
                continue;
            // The event's position is already in viewport coordinates, as indexAt expects. Below
            // the last row the index is invalid and its row is -1; selection and edit field are
            // then emptied, so that the next Enter adds an entry.
            const int row = view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row();
            const TextTable& list = view == m_gradeView ? m_grades : m_orderers;
            if (row < 0) {
                view->clearSelection();
                setControlText(this, editId, QString());
            } else {
                setControlText(this, editId, QString::fromStdU16String(list.cell(row, 0)));
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SettingsWindow::onCommand(int id, int code, QWidget*)
{
    switch (id) {
    case SettingsId::GradeEdit:
        if (code == Vk::Return)
            enterText(m_grades, m_gradeModel, m_gradeView, id);
        break;
    case SettingsId::OrdererEdit:
        if (code == Vk::Return)
            enterText(m_orderers, m_ordererModel, m_ordererView, id);
        break;
    case SettingsId::Grades:
        if (code == Vk::Delete)
            deleteRow(m_grades, m_gradeModel, m_gradeView);
        break;
    case SettingsId::Orderers:
        if (code == Vk::Delete)
            deleteRow(m_orderers, m_ordererModel, m_ordererView);
        break;
    case SettingsId::Defaults:
        // Replaces the grades only; the orderers stay, and the file is unchanged until Save.
        fill(m_grades, defaultGrades());
        sortGrades();
        m_gradeModel->refresh();
        break;
    case SettingsId::Save:
        save();
        break;
    default:
        break;
    }
}

// Enter overwrites the first selected entry, or appends when none is selected. With row 2
// selected, cell (2, 0) takes the text, and for grades the sort may then move it to another row.
void SettingsWindow::enterText(TextTable& list, TextTableModel* model, QTableView* view, int editId)
{
    const std::u16string text = controlText(this, editId).toStdU16String();
    const int selected = list.firstSelected();
    if (selected < 0)
        list.appendRow({ text });
    else
        list.setCell(selected, 0, text);
    // The address tells which list this is; orderers keep the order in which they were entered.
    if (&list == &m_grades)
        sortGrades();
    model->refresh();
    view->clearSelection();
    // With both the view's selection and the table's marks gone, a second Enter appends instead of
    // overwriting.
    list.clearSelection();
    setControlText(this, editId, QString());
}

void SettingsWindow::deleteRow(TextTable& list, TextTableModel* model, QTableView* view)
{
    model->storeSelection(*view->selectionModel());
    if (deleteSelectedRows(list, DeleteMode::One) < 0)
        return;
    // Read before the refresh, since a selection change in the view would run the handler and
    // overwrite the table's marks.
    const int next = list.firstSelected();
    model->refresh();
    if (next >= 0)
        view->selectRow(next);
}

void SettingsWindow::save()
{
    const QString lengthText = controlText(this, SettingsId::UsedUpLength).trimmed();
    // An empty field keeps the current length; text that can't be read stops the save before
    // anything is written.
    if (!lengthText.isEmpty()) {
        const std::optional<double> length = readUsedUpLength(lengthText.toStdU16String());
        if (!length) {
            ask(this, QStringLiteral("使用済みにする長さ　!!"), QStringLiteral("ERROR"),
                MessageIcon::Information);
            return;
        }
        // Set before the file is written, so the new length applies in the running program even if
        // writing fails.
        m_state.usedUpLength = *length;
    }
    InventorySettings settings;
    settings.grades = texts(m_grades);
    settings.orderers = texts(m_orderers);
    settings.usedUpLength = m_state.usedUpLength;
    if (!writeSettingsFile(m_path, settings)) {
        ask(this, saveFailedMessage(m_path));
        return;
    }
    // The path appears only once the file has been read or written successfully.
    setControlText(this, SettingsId::Path, QString::fromStdU16String(m_path.u16string()));
}

} // namespace varnholt
