// The plate page of the usage window.
#include "ui/inventory/platepage.h"

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorystate.h"
#include "core/inventory/usagerules.h"
#include "ui/inventory/inventorywindow.h"
#include "ui/inventory/plateregistrationwindow.h"
#include "ui/inventory/usagewindow.h"
#include "ui/models/texttablemodel.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/seams.h"
#include "ui/toolkit/tooltips.h"

#include <QTableView>

namespace varnholt {

namespace {

// Shows the parts cut from the current plate and turns the page's buttons and Delete key into
// calls on the usage rules. The model shows m_state.plateList; the selection handler copies the
// view's choice into that table's marks, into plateSelection and into platePart, where the
// registration window picks it up. Changes made here end in partsChanged, which leads back to
// refresh() through the usage window, so the command handlers don't update the list themselves.
enum Id { Header = 3000, List = 3001, WriteOff = 3002, Detail = 3003, NcViewer = 3004 };

// Positions are x, y, width, height: the list ends at 30 + 210 = 240, just above the buttons at
// 248, and the viewer's button ends at 610 + 220 = 830, the list's right edge.
const ControlSpec kControls[] = {
    { 0, cls::Static, QString(), ctl::NoWrap, 30, 4, 800, 22, Header, 3 },
    { 0, cls::ListView, QString(), ctl::SingleSelection | ctl::ShowSelectionAlways, 30, 30, 800, 210, List,
        7 },
    { 0, cls::Button, QStringLiteral("1枚をすべて使用済みにする"), ctl::PushButton, 30, 248, 220, 30,
        WriteOff, 2 },
    { 0, cls::Button, QStringLiteral("使用鋼材の詳細登録..."), ctl::PushButton, 260, 248, 220, 30, Detail,
        2 },
    { 0, cls::Button, QStringLiteral("使用状況... (NC Viewer)"), ctl::PushButton | ctl::Disabled, 610, 248,
        220, 30, NcViewer, 2 },
};

const ToolTipEntry kTips[] = {
    { List,
        "選択されていなければ［使用鋼材の登録...］で新規登録。選択されている場合は上書き。Delete "
        "キーで一行削除。" },
    { Detail, "切り出した製品の登録。" },
    { NcViewer, "使用状況をビジュアルに表示します。" },
    { 0, nullptr },
};

} // namespace

PlatePage::PlatePage(UsageWindow* window, InventoryState& state)
    : QWidget(window)
    , m_window(window)
    , m_state(state)
{
    createControls(this, kControls, NcViewer);
    connect(controlEvents(this), &ControlEvents::command, this, &PlatePage::onCommand);
    m_list = control<QTableView>(this, List);
    m_model = new TextTableModel(m_state.plateList, false, this);
    m_list->setModel(m_model);
    const auto& specs = m_state.plateList.columnSpecs();
    // A spec of width 0 marks a column whose cells stay in the row but are not shown.
    for (int column = 0; column < static_cast<int>(specs.size()); ++column) {
        m_list->setColumnHidden(column, specs[static_cast<std::size_t>(column)].width == 0);
        m_list->setColumnWidth(column, specs[static_cast<std::size_t>(column)].width);
    }
    // Connected after setModel, which gives the view a new selection model. An empty selection
    // sets plateSelection to -1 but leaves the last selected part's cells in platePart.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        m_model->storeSelection(*m_list->selectionModel());
        m_state.plateSelection = m_state.plateList.firstSelected();
        if (m_state.plateSelection >= 0)
            m_state.platePart = m_state.plateList.row(m_state.plateSelection).cells;
    });
    installTriggerKeys(m_list, { Vk::Delete });
    attachToolTips(this, kTips);
}

PlatePage::~PlatePage()
{
    // The view lets go of the model while both still exist; as children of the page they are
    // deleted only after this body.
    m_list->setModel(nullptr);
    releaseControlFonts(this);
}

int PlatePage::selectedRow() const
{
    return m_state.plateList.firstSelected();
}

void PlatePage::setNcViewer(std::function<void(PlatePage&, InventoryState&)> open)
{
    m_ncViewer = std::move(open);
    findControl(this, NcViewer)->setEnabled(bool(m_ncViewer));
}

void PlatePage::refresh()
{
    m_model->refresh();
    m_list->clearSelection();
    // Cleared directly as well, because the view signals no change when nothing was selected in
    // it.
    m_state.plateList.clearSelection();
    m_state.plateSelection = -1;
    if (!m_state.current()) {
        setControlText(this, Header, QString());
        return;
    }
    setControlTextF(this, Header, u"%s  -  %s   %s   %smm   %skg   %s   %s  (%s)",
        m_state.currentCell(StockField::KindName), m_state.currentCell(StockField::Size),
        m_state.currentCell(StockField::Grade), m_state.currentCell(StockField::Thickness),
        m_state.currentCell(StockField::Weight), m_state.currentCell(StockField::Certificate),
        m_state.currentCell(StockField::Coil), m_state.currentCell(StockField::ManagementNumber));
}

void PlatePage::onCommand(int id, int code, QWidget*)
{
    switch (id) {
    case List:
        if (code == Vk::Delete) {
            // The table's marks are matched to the view first, since the row to delete is read
            // from them.
            m_model->storeSelection(*m_list->selectionModel());
            if (deletePagePart(m_state, m_state.plateList.firstSelected()))
                partsChanged();
        }
        break;
    case WriteOff:
        // A returned message means the write-off was refused; without one it was done and the page
        // must follow.
        if (const std::optional<Message> refused = writeOffPlate(m_state))
            ask(this, *refused);
        else
            partsChanged();
        break;
    case Detail:
        // The window calls partsChanged itself after a registration, so the result of exec is not
        // needed.
        if (m_state.current())
            PlateRegistrationWindow(this, m_state).exec();
        break;
    case NcViewer:
        if (m_ncViewer && m_state.current())
            m_ncViewer(*this, m_state);
        break;
    default:
        break;
    }
}

void PlatePage::partsChanged()
{
    InventoryWindow& owner = m_window->owner();
    owner.documentChanged();
    // The owner is passed as sender because stockSelected returns at once for any other widget.
    m_window->stockSelected(&owner);
}

} // namespace varnholt
