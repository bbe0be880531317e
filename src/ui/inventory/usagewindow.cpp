// The usage registration window.
#include "ui/inventory/usagewindow.h"

#include "core/inventory/inventorystate.h"
#include "core/inventory/usagerules.h"
#include "ui/inventory/inventorywindow.h"
#include "ui/inventory/linearpage.h"
#include "ui/inventory/platepage.h"
#include "ui/ncview/platepageviewer.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/seams.h"
#include "ui/toolkit/tabpages.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QTabBar>

namespace varnholt {

namespace {

// Hosts the linear and the plate page behind two tabs and keeps them in step with the inventory's
// selected stock row. The inventory calls stockSelected, which refreshes the shared state and then
// shows and refreshes the page named by m_state.usagePage. The tabs only display that choice:
// tabChosen undoes a user's click on the other tab. m_quiet is raised around the window's own tab
// changes, so that they are not taken for clicks.
constexpr QRect kTabArea { 60, 50, 880, 330 };

} // namespace

UsageWindow::UsageWindow(InventoryWindow& owner)
    : QDialog(&owner)
    , m_owner(owner)
    , m_state(owner.state())
{
    setWindowTitle(QStringLiteral("使用鋼材登録"));
    // Not modal, so the user can go on selecting rows in the inventory while this window is open.
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(1010, 440);
    createControl(
        this, { 0, cls::Static, QStringLiteral("鋼材使用状況"), ctl::NoWrap, 60, 16, 300, 24, 3000, 3 });
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // The frame's top is moved down by 26 while the tab bar is 28 high, so the two overlap by 2
    // pixels.
    frame->setGeometry(kTabArea.adjusted(0, 26, 0, 0));
    m_tabs = qobject_cast<QTabBar*>(createControl(this,
        { 0, cls::TabControl, QString(), 0, kTabArea.x(), kTabArea.y(), kTabArea.width(), 28, 3004, 2 }));
    m_tabs->addTab(QStringLiteral("%1  ").arg(QStringLiteral("リニアー管理材")));
    m_tabs->addTab(QStringLiteral("%1  ").arg(QStringLiteral("プレーン管理材")));

    // Set again each time the window is opened, replacing whatever values the state held.
    m_state.headTrim = 10.0;
    m_state.kerf = 2.0;
    m_state.tailTrim = 10.0;
    // Gives x 70, y 80, width 860 and height 290, the place both pages share.
    const QRect pageRect(kTabArea.x() + 10, kTabArea.y() + 30, kTabArea.width() - 20, kTabArea.height() - 40);
    m_linear = new LinearPage(this, m_state);
    m_plate = new PlatePage(this, m_state);
    m_plate->setNcViewer(runNcViewer);
    for (QWidget* page : { static_cast<QWidget*>(m_linear), static_cast<QWidget*>(m_plate) }) {
        page->setGeometry(pageRect);
        page->hide();
    }
    // The NC viewer attaches to the plate page here: m_plate->setNcViewer(...) enables its button.
    m_tabs->setCurrentIndex(0);
    m_linear->show();
    m_state.usagePage = kLinearPage;
    // Connected last, since adding the tabs and setting the first index change the current tab
    // without any click.
    connect(m_tabs, &QTabBar::currentChanged, this, &UsageWindow::tabChosen);
    // Undo and redo work from this window too, as from the inventory's menu.
    addAction(owner.undoAction());
    addAction(owner.redoAction());
    // Centred on the inventory, its middle on the inventory's bottom edge, inside the screen.
    placeWindow(this, 14);
}

UsageWindow::~UsageWindow()
{
    releaseControlFonts(this);
}

void UsageWindow::paintEvent(QPaintEvent*)
{
    paintTopRule(this);
}

void UsageWindow::stockSelected(QWidget* sender)
{
    if (sender != &m_owner)
        return;
    // Comes first, because the tab and page chosen below depend on the usagePage of the refreshed
    // state.
    refreshUsagePages(m_state);
    ++m_quiet;
    m_tabs->setCurrentIndex(m_state.usagePage);
    --m_quiet;
    // Listed in tab order. The page is switched explicitly here, as tabChosen does not do it.
    QWidget* pages[] = { m_linear, m_plate };
    switchTabPage(pages, m_shown, m_tabs);
    if (m_state.usagePage == kLinearPage)
        m_linear->refresh();
    else
        m_plate->refresh();
}

void UsageWindow::tabChosen(int index)
{
    if (m_quiet > 0 || index == m_state.usagePage)
        return;
    // The tab is put back before the message opens, so the bar matches the page behind it. With
    // usagePage 0, a click on tab 1 sets index 0 again, and the nested call returns because
    // m_quiet is 1.
    ++m_quiet;
    m_tabs->setCurrentIndex(m_state.usagePage);
    --m_quiet;
    ask(this, QStringLiteral("在庫リストの選択でしか変更できません。"), QStringLiteral("Info"),
        MessageIcon::Information);
}

void UsageWindow::reject()
{
    close(); // Escape closes the window as the close box does
}

void UsageWindow::closeEvent(QCloseEvent* event)
{
    m_owner.usageWindowClosed(this);
    QDialog::closeEvent(event);
}

} // namespace varnholt
