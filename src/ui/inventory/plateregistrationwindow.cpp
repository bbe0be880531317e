// The plate registration window.
#include "ui/inventory/plateregistrationwindow.h"

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorystate.h"
#include "core/inventory/platecollect.h"
#include "core/inventory/usagerules.h"
#include "ui/inventory/ncfilepage.h"
#include "ui/inventory/partregistration.h"
#include "ui/inventory/placementpage.h"
#include "ui/inventory/platepage.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/seams.h"
#include "ui/toolkit/tabpages.h"
#include "ui/toolkit/tooltips.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QTabBar>
#include <QTableView>

namespace varnholt {

namespace {

// Collects one plate part from the shared fields and from one of two tab pages, and registers it
// in the inventory state. When a row was selected at opening, the constructor fills the page that
// fits the part's kind. registerPart writes the fields into m_state.platePart, lets the collector
// of the shown page complete them, and hands the part to registerPlatePart. Two members steer
// this: m_shown chooses the collector, and m_selection decides between overwriting a row and
// adding one.
enum Id { Group = 3000, Job = 1, Mark = 2, Remarks = 5, Skip = 3004, Tabs = 3005, Register = 3006 };

// The tab bar takes its position and width from here but has its own height of 28; the pages are
// fitted into the rest. The area ends at 130 + 150 = 280, above the register button at 300.
constexpr QRect kTabArea { 50, 130, 460, 150 };

const ControlSpec kControls[] = {
    { 0, cls::Button, QString(), ctl::GroupBox, 10, 8, 550, 110, Group, 2 },
    { 0, cls::Static, QStringLiteral("製番"), ctl::NoWrap, 30, 34, 140, 20, 3001, 2 },
    { 0, cls::EditCr, QString(), 0, 30, 56, 150, 26, Job, 10 },
    { 0, cls::Static, QStringLiteral("部材マーク"), ctl::NoWrap, 190, 34, 140, 20, 3002, 2 },
    { 0, cls::EditCr, QString(), 0, 190, 56, 150, 26, Mark, 10 },
    { 0, cls::Static, QStringLiteral("備考"), ctl::NoWrap, 350, 34, 190, 20, 3003, 2 },
    { 0, cls::EditCr, QString(), 0, 350, 56, 190, 26, Remarks, 10 },
    { 0, cls::Button, QStringLiteral("スキップする"), ctl::AutoCheckBox, 350, 86, 160, 24, Skip, 2 },
    { 0, cls::TabControl, QString(), 0, kTabArea.x(), kTabArea.y(), kTabArea.width(), 28, Tabs, 2 },
    { 0, cls::Button, QStringLiteral("使用した部材の登録"), ctl::PushButton, 350, 300, 190, 34, Register, 3 },
};

const ToolTipEntry kTips[] = {
    { Job, "工事名等にあたる名称。" },
    { Mark, "部材名です。必須項目です。" },
    { Skip, "備考を使用しない場合は長さを入力した時点で登録します。" },
    { Register, "使用鋼材のリストに登録します。" },
    { 0, nullptr },
};

// The match is exact, including case; "GERBER" or an empty kind gives false and leads to the NC
// file page.
bool isPlacementKind(const std::u16string& kind)
{
    return kind == u"RECT" || kind == u"CIRCLE" || kind == u"ARC";
}

} // namespace

// Needs a current stock row, whose cells give the title and the group's caption; the plate page
// checks for one before opening the window.
PlateRegistrationWindow::PlateRegistrationWindow(PlatePage* page, InventoryState& state)
    : QDialog(page)
    , m_page(page)
    , m_state(state)
{
    setWindowTitle(QString::fromStdU16String(state.currentCell(StockField::KindName)));
    setFixedSize(570, 400);
    createControls(this, kControls, Register);
    setControlText(this, Group, QString::fromStdU16String(state.currentCell(StockField::Size)));
    m_tabs = control<QTabBar>(this, Tabs);
    m_tabs->addTab(QStringLiteral("%1  ").arg(QStringLiteral("NCファイル名で登録")));
    m_tabs->addTab(QStringLiteral("%1  ").arg(QStringLiteral("NCビューワーで配置")));
    // Gives x 60, y 160, width 440 and height 110. Both pages get this same place, so one of them
    // has to be hidden.
    const QRect pageRect(kTabArea.x() + 10, kTabArea.y() + 30, kTabArea.width() - 20, kTabArea.height() - 40);
    m_ncPage = new NcFilePage(this);
    m_placementPage = new PlacementPage(this);
    m_ncPage->setGeometry(pageRect);
    m_placementPage->setGeometry(pageRect);
    m_placementPage->hide();
    // Connected after the tabs were added, because the first addTab already changes the current
    // index while the page pointers are still null. It must also come before the
    // setCurrentIndex(1) below, which relies on it to switch the page.
    connect(m_tabs, &QTabBar::currentChanged, this, [this] {
        QWidget* pages[] = { m_ncPage, m_placementPage };
        switchTabPage(pages, m_shown, m_tabs);
    });
    connect(controlEvents(this), &ControlEvents::command, this, &PlateRegistrationWindow::onCommand);

    // Kept for the life of the window: partsChanged clears the page's selection, so it can't be
    // asked for later.
    m_selection = page->selectedRow();
    startPartFields(
        this, m_state, m_state.plateList, m_selection, m_state.platePart, { Job, Mark, Remarks }, Skip);
    if (m_selection >= 0) {
        // An overwrite shows the part on the page of its kind, filled.
        const std::u16string& kind = m_state.platePart[UsageField::Weight];
        // For plate parts the kind is read from the Weight cell and the shape's measures from the
        // Length cell. If the measures can't be read, the placement tab is still chosen, with its
        // page left unfilled.
        if (isPlacementKind(kind)) {
            if (const std::optional<PlacementFields> fields
                = placementFieldsOf(m_state.platePart[UsageField::Length]))
                m_placementPage->showPart(*fields);
            m_tabs->setCurrentIndex(1);
        } else {
            // The flag is true for each kind that reaches this branch except "GERBER", an empty
            // one included.
            m_ncPage->showPart(m_state.platePart[UsageField::NcFile], kind != u"GERBER");
        }
    }
    attachToolTips(this, kTips);
    placeWindow(this, 0);
    if (QWidget* mark = findControl(this, Mark))
        mark->setFocus(Qt::TabFocusReason);
}

PlateRegistrationWindow::~PlateRegistrationWindow()
{
    releaseControlFonts(this);
}

void PlateRegistrationWindow::paintEvent(QPaintEvent*)
{
    paintTopRule(this);
}

void PlateRegistrationWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter that belongs to a field stops here; QDialog would otherwise use it to press a default
    // button.
    if (!keepEnterInFields(event))
        QDialog::keyPressEvent(event);
}

void PlateRegistrationWindow::onCommand(int id, int code, QWidget*)
{
    switch (id) {
    case Job:
        if (code == Vk::Return)
            findControl(this, Mark)->setFocus(Qt::TabFocusReason);
        break;
    case Skip:
        findControl(this, Remarks)->setEnabled(!control<QCheckBox>(this, Skip)->isChecked());
        break;
    case Register:
        registerPart();
        break;
    default:
        break;
    }
}

bool PlateRegistrationWindow::registerPart()
{
    std::vector<std::u16string>& part = m_state.platePart;
    // Makes each UsageField index below Count valid before the writes that follow; added cells are
    // empty and existing ones keep their text.
    part.resize(UsageField::Count);
    part[UsageField::Job] = controlText(this, Job).toStdU16String();
    part[UsageField::Mark] = controlText(this, Mark).toStdU16String();
    part[UsageField::Remarks] = controlText(this, Remarks).toStdU16String();
    // Tab 1 is the placement page, tab 0 the NC file page.
    const bool placement = m_shown == 1;
    if (const std::optional<Message> refused = checkPlateMark(placement, part[UsageField::Mark])) {
        ask(this, *refused);
        return false;
    }
    const CollectResult collected = placement ? collectPlacement(part, m_placementPage->fields())
                                              : collectNcFile(part, m_ncPage->fields());
    // Any result but 1 keeps the window open; a refusal may come without a message, and then
    // nothing is shown.
    if (collected.result != 1) {
        if (collected.message)
            ask(this, *collected.message);
        return false;
    }
    int selection = m_selection;
    // Only a new part, with selection -1, has its mark confirmed; an overwrite of row 2, say,
    // skips the question.
    if (selection < 0 && !confirmNewMark(this, m_page->partList(), m_state.plateList, part[UsageField::Mark]))
        return false;
    registerPlatePart(m_state, selection);
    m_page->partsChanged();
    accept();
    return true;
}

} // namespace varnholt
