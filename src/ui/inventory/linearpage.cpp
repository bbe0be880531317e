// The linear page of the usage window.
#include "ui/inventory/linearpage.h"

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorystate.h"
#include "core/inventory/usagebar.h"
#include "core/inventory/usagerules.h"
#include "core/sections/sectiontables.h"
#include "ui/allocation/plandrawingpainter.h"
#include "ui/inventory/inventorywindow.h"
#include "ui/inventory/usagewindow.h"
#include "ui/inventory/usedpartwindow.h"
#include "ui/models/texttablemodel.h"
#include "ui/toolkit/canvas.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/picturepanel.h"
#include "ui/toolkit/seams.h"
#include "ui/toolkit/tooltips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTableView>

namespace varnholt {

namespace {

// Shows how the current stock piece has been used and lets the user change it. The page, its list
// model and the rule functions work on the same InventoryState, so there is no copy to save back.
// A selection in the view is first stored in the list, then read from there into the state.
// Commands call a rule function, and a successful deletion or write-off goes through partsChanged,
// which tells the inventory window and then the usage window. The bar is computed from the state
// whenever it is painted.
enum Id {
    Header = 3000,
    Bar = 3001,
    List = 3002,
    WriteOff = 3003,
    Or = 3004,
    Detail = 3005,
    Deselect = 3006
};

// The area left of the list, x 20 to 240 below the bar, is kept free here because refresh places
// the section drawing there.
const ControlSpec kControls[] = {
    { 0, cls::Static, QString(), ctl::NoWrap, 20, 4, 820, 22, Header, 3 },
    { 0, cls::Canvas, QString(), ctl::SunkenEdge, 20, 30, 820, 65, Bar, 0 },
    { 0, cls::ListView, QString(), ctl::SingleSelection | ctl::ShowSelectionAlways, 240, 110, 600, 130, List,
        7 },
    { 0, cls::Button, QStringLiteral("1本をすべて使用済みにする"), ctl::PushButton, 240, 248, 210, 30,
        WriteOff, 2 },
    { 0, cls::Static, QStringLiteral("OR"), ctl::NoWrap | ctl::Centre, 452, 254, 30, 20, Or, 2 },
    { 0, cls::Button, QStringLiteral("使用鋼材の詳細登録..."), ctl::PushButton, 484, 248, 210, 30, Detail,
        2 },
    { 0, cls::Button, QStringLiteral("選択解除"), ctl::PushButton, 740, 248, 100, 30, Deselect, 2 },
};

const ToolTipEntry kTips[] = {
    { List, "選択されている場合は上書き修正。選択されていなければ新規登録。Delete キーで一行削除。" },
    { WriteOff, "製番のみで詳細設定を行わず登録済みにします。" },
    { Detail, "使用した製品の長さ等を登録し、リストの一行に登録します。" },
    { Deselect, "リスト右側空白部のクリックでも選択解除。" },
    { 0, nullptr },
};

QString q(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

} // namespace

LinearPage::LinearPage(UsageWindow* window, InventoryState& state)
    : QWidget(window)
    , m_window(window)
    , m_state(state)
{
    createControls(this, kControls, Deselect);
    connect(controlEvents(this), &ControlEvents::command, this, &LinearPage::onCommand);
    m_bar = qobject_cast<Canvas*>(findControl(this, Bar));
    connect(m_bar, &Canvas::paintRequested, this, &LinearPage::paintBar);
    m_list = control<QTableView>(this, List);
    m_model = new TextTableModel(m_state.linearList, false, this);
    m_list->setModel(m_model);
    const auto& specs = m_state.linearList.columnSpecs();
    for (int column = 0; column < static_cast<int>(specs.size()); ++column) {
        // A column of width 0 holds data that is not shown. Hiding it instead of leaving it out
        // keeps the view's column numbers equal to those of the table.
        m_list->setColumnHidden(column, specs[static_cast<std::size_t>(column)].width == 0);
        m_list->setColumnWidth(column, specs[static_cast<std::size_t>(column)].width);
    }
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // The order matters: firstSelected reads the list, so the view's selection has to be
        // stored there first. On deselection linearSelection becomes -1, while linearPart keeps
        // the cells of the last selected row.
        m_model->storeSelection(*m_list->selectionModel());
        m_state.linearSelection = m_state.linearList.firstSelected();
        if (m_state.linearSelection >= 0)
            m_state.linearPart = m_state.linearList.row(m_state.linearSelection).cells;
    });
    // Mouse presses on a table reach its viewport, not the view, so the filter belongs there.
    m_list->viewport()->installEventFilter(this);
    installTriggerKeys(m_list, { Vk::Delete });
    attachToolTips(this, kTips);
}

LinearPage::~LinearPage()
{
    // The model and the list go down with the page's other children. Detaching first means the
    // view no longer refers to the model, whichever of them is destroyed first.
    m_list->setModel(nullptr);
    releaseControlFonts(this);
}

int LinearPage::selectedRow() const
{
    return m_state.linearList.firstSelected();
}

void LinearPage::refresh()
{
    // The drawing depends on the kind of the piece, so it is discarded and built anew each time;
    // the pointer is cleared because the branches below may not create another.
    delete m_drawing;
    m_drawing = nullptr;
    m_model->refresh();
    m_list->clearSelection();
    // Clearing the view runs the selection handler only if something was selected there. The
    // list's own marks and linearSelection are therefore reset here as well.
    m_state.linearList.clearSelection();
    m_state.linearSelection = -1;
    if (!m_state.current()) {
        setControlText(this, Header, QString());
    } else {
        setControlTextF(this, Header, u"%s  -  %s   %s   %smm  %skg  (%s)",
            m_state.currentCell(StockField::KindName), m_state.currentCell(StockField::Size),
            m_state.currentCell(StockField::Grade), m_state.currentCell(StockField::Length),
            m_state.currentCell(StockField::Weight), m_state.currentCell(StockField::ManagementNumber));
        const int kind = findKindByName(m_state.currentCell(StockField::KindName));
        // A kind name without a section leaves m_drawing null and the area empty; the header is
        // still shown.
        if (const SectionKind* section = sectionKind(kind)) {
            m_drawing = createPicturePanel(this, section->drawingId, kFramePressed);
            m_drawing->move(20, 115);
            m_drawing->setFocusPolicy(Qt::NoFocus);
            // The panel goes behind its siblings so that it cannot cover them. It needs show()
            // because a child added to a visible parent stays hidden otherwise.
            m_drawing->lower();
            m_drawing->show();
        }
    }
    m_bar->update();
}

void LinearPage::paintBar(Canvas* canvas, QPainter& painter)
{
    // The steps are worked out afresh from the state and the present canvas width, so after a
    // change m_bar->update() is enough.
    paintPlanSteps(painter, usageBarSteps(m_state, canvas->width()));
}

bool LinearPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // An invalid index has row -1, which is what a press right of the columns or below the
        // last row gives. Returning true keeps that press from the view.
        if (m_list->indexAt(mouse->position().toPoint()).row() < 0) {
            m_list->clearSelection();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LinearPage::onCommand(int id, int code, QWidget*)
{
    switch (id) {
    case List:
        if (code == Vk::Delete) {
            // The deletion takes its row from the list, so the view's selection is stored once
            // more just before. The page is refreshed only if deletePagePart reports a change.
            m_model->storeSelection(*m_list->selectionModel());
            if (deletePagePart(m_state, m_state.linearList.firstSelected()))
                partsChanged();
        }
        break;
    case WriteOff:
        if (const std::optional<Message> refused = writeOffLinear(m_state))
            ask(this, *refused);
        else
            partsChanged();
        break;
    case Detail:
        openUsedPart();
        break;
    case Deselect:
        m_list->clearSelection();
        break;
    default:
        break;
    }
}

void LinearPage::openUsedPart()
{
    // Without a current stock piece there is nothing to register a part against, and the command
    // ends without a message.
    if (!m_state.current())
        return;
    UsedPartWindow window(this, m_state);
    window.exec();
}

void LinearPage::partsChanged()
{
    InventoryWindow& owner = m_window->owner();
    // The inventory window is brought up to date first; the usage window is then told of the stock
    // selection again.
    owner.documentChanged();
    m_window->stockSelected(&owner);
}

void LinearPage::trimsChanged()
{
    // The document counts as changed only when followTrims says so. The bar is repainted either
    // way, and the part list is not refreshed here, which would clear its selection.
    if (followTrims(m_state))
        m_window->owner().documentChanged();
    m_bar->update();
}

} // namespace varnholt
