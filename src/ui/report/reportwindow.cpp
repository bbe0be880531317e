// The report window.
#include "ui/report/reportwindow.h"

#include "core/report/inspectionreport.h"
#include "core/report/reportio.h"
#include "core/report/reportpaths.h"
#include "ui/report/reportpagefactory.h"
#include "ui/report/reportpagewidget.h"
#include "ui/report/reportprintwindow.h"
#include "ui/report/reportwindowcontrols.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/discardchanges.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/seams.h"
#include "ui/toolkit/tabpages.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabBar>
#include <QVBoxLayout>

namespace varnholt {

using namespace reportwindow;

namespace {

// Runs the report dialog: it owns the InspectionReport, shows one page widget at a time under a
// tab bar, and passes bottom buttons and clicks beside the page to the page on view. The tab
// index, m_shownPage and the report's currentPage have to move together, both in tabChanged and
// when a newly opened report returns to the cover. Opening and closing first go through
// mayDiscardChanges, which is given saveFile, so the result of a save decides whether they go on.
// The save entries of the menu mirror the report's saveCommands and are refreshed by updateMenus.
constexpr int kWindowHeight = 1010;

QString q(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

ReportWindow::ReportWindow(QWidget* owner)
    : QDialog(owner)
    , m_report(std::make_unique<InspectionReport>())
{
    m_report->printing = 0;
    setWindowTitle(QStringLiteral("超音波探傷検査"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/108.svg")));
    // The order matters: buildClient puts the menu bar into its layout, and createPages places the
    // pages in the tab frame that buildClient makes.
    buildMenu();
    buildClient();
    createPages();

    m_tabs->setCurrentIndex(PageCover);
    m_shownPage = PageCover;
    m_report->currentPage = PageCover;
    m_pages[PageCover]->show();
    m_pages[PageCover]->pageActivated();
    showBottomControls(PageCover);
    // Connected after the cover has been selected, so tabChanged does not run during construction;
    // the lines above do its work by hand.
    connect(m_tabs, &QTabBar::currentChanged, this, [this] { tabChanged(); });
    updateMenus();
    adjustSize();
    placeWindow(this, 0);
}

ReportWindow::~ReportWindow()
{
    // The pages refer to the document: they go first.
    for (ReportPageWidget*& widget : m_pages) {
        // Leaving the pages to Qt's child cleanup would be too late: that runs in the base class
        // destructor, after the member m_report has been destroyed.
        delete widget;
        widget = nullptr;
    }
    releaseControlFonts(this);
}

void ReportWindow::buildMenu()
{
    m_menuBar = new QMenuBar(this);
    QMenu* file = m_menuBar->addMenu(QStringLiteral("ファイル(&F)"));
    m_open = file->addAction(QStringLiteral("開く(&O)..."), this, [this] { openFile(); });
    m_save = file->addAction(QStringLiteral("上書き保存(&S)..."), this, [this] { saveFile(false); });
    m_saveAs = file->addAction(QStringLiteral("名前を付けて保存(&A)..."), this, [this] { saveFile(true); });
    file->addSeparator();
    m_print = file->addAction(QStringLiteral("印刷(&P)..."), this, [this] { print(); });
    file->addSeparator();
    m_close = file->addAction(QStringLiteral("閉じる(&C)"), this, [this] { close(); });
}

void ReportWindow::buildClient()
{
    m_client = new QWidget(this);
    m_client->setFixedWidth(kClientWidth);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->setMenuBar(m_menuBar);
    outer->addWidget(m_client);

    auto* column = new QVBoxLayout(m_client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = m_header = new QWidget(m_client);
    // The header takes the height above the tabs, which lets the tab frame start at y = 0 of its
    // own area.
    header->setFixedSize(kClientWidth, kTabY);
    createControls(header, headerControls(), 0);
    column->addWidget(header);

    // The tab control and its pages; on a screen lower than the window this part scrolls and
    // the bottom controls stay in view.
    auto* tabArea = new QWidget;
    tabArea->setFixedSize(kClientWidth, kTabHeight + 2);
    m_tabFrame = new QFrame(tabArea);
    static_cast<QFrame*>(m_tabFrame)->setFrameShape(QFrame::StyledPanel);
    m_tabFrame->setGeometry(kTabX, 0, kTabWidth, kTabHeight);
    m_tabs = new QTabBar(m_tabFrame);
    setControlId(m_tabs, kIdTabs);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(true);
    for (std::u16string_view caption : kReportPageCaptions)
        m_tabs->addTab(q(caption));
    // The bar begins at y = 2 and is kPageY - 8 high, so it ends 6 pixels above the pages.
    m_tabs->setGeometry(2, 2, kTabWidth - 4, kPageY - 8);

    m_scroll = new QScrollArea(m_client);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of tabArea, which was made without a parent.
    m_scroll->setWidget(tabArea);
    m_scroll->setFixedWidth(kClientWidth);
    int areaHeight = tabArea->height();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // What the screen leaves for the tab area once the rest of the window and 40 pixels of
        // margin are taken off. With 1000 pixels available this is the tab area's height less 50;
        // from 1050 upwards the area is shown whole.
        const int spare = screen->availableGeometry().height() - (kWindowHeight - tabArea->height()) - 40;
        if (spare < areaHeight) {
            // The floor of 200 keeps part of the page visible on a very low screen, even if the
            // window then exceeds the space.
            areaHeight = std::max(200, spare);
            m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            // The scroll bar gets width of its own beside the page. Otherwise it would cover the
            // right edge, which could not be reached because horizontal scrolling is turned off.
            // The client must widen by the same amount.
            m_scroll->setFixedWidth(kClientWidth + m_scroll->verticalScrollBar()->sizeHint().width());
            m_client->setFixedWidth(m_scroll->width());
        }
    }
    m_scroll->setFixedHeight(areaHeight);
    column->addWidget(m_scroll);

    auto* bottom = m_bottom = new QWidget(m_client);
    bottom->setFixedSize(kClientWidth, kBottomHeight);
    createControls(bottom, bottomControls(), 0);
    column->addWidget(bottom);
    if (auto* percent = control<QRadioButton>(bottom, kIdPercent))
        percent->setChecked(true);
    attachToolTips(bottom, windowToolTips());

    connect(controlEvents(bottom), &ControlEvents::command, this,
        [this](int id, int code, QWidget*) { onCommand(id, code); });
    // These are the surfaces around the page; eventFilter hands left clicks on them to the page on
    // view.
    for (QWidget* area : { m_client, header, tabArea, m_tabFrame, bottom })
        area->installEventFilter(this);
}

void ReportWindow::createPages()
{
    for (int index = 0; index < kReportPageCount; ++index) {
        // Each page gets the report by reference, so the InspectionReport object must stay the
        // same one for the life of the window; opening a file refills it instead of replacing it.
        ReportPageWidget* widget = createReportPage(static_cast<ReportPage>(index), *m_report, *this);
        widget->setParent(m_tabFrame);
        widget->move(kPageX, kPageY);
        widget->hide();
        m_pages[static_cast<std::size_t>(index)] = widget;
    }
}

QAction* ReportWindow::menuAction(int command) const
{
    switch (command) {
    case kOpen:
        return m_open;
    case kSave:
        return m_save;
    case kSaveAs:
        return m_saveAs;
    case kPrint:
        return m_print;
    case kClose:
        return m_close;
    default:
        return nullptr;
    }
}

QWidget* ReportWindow::windowControl(int id) const
{
    // The header is searched first, then the bottom area. Controls inside the pages are not found
    // here.
    if (QWidget* found = findControl(m_header, id))
        return found;
    return findControl(m_bottom, id);
}

ReportPageWidget* ReportWindow::currentPageWidget() const
{
    // A negative m_shownPage stands for no page and gives null, which onCommand and eventFilter
    // test for.
    return m_shownPage >= 0 ? m_pages[static_cast<std::size_t>(m_shownPage)] : nullptr;
}

void ReportWindow::tabChanged()
{
    // switchTabPage works on plain QWidget pointers, and an array of ReportPageWidget pointers
    // does not convert to one, hence the copy.
    std::array<QWidget*, kReportPageCount> widgets {};
    for (int i = 0; i < kReportPageCount; ++i)
        widgets[static_cast<std::size_t>(i)] = m_pages[static_cast<std::size_t>(i)];
    // switchTabPage is relied on to move m_shownPage to the new tab, as the lines below read the
    // new page from it. When it returns false, the report and the bottom controls stay as they
    // were.
    if (!switchTabPage(widgets, m_shownPage, m_tabs))
        return;
    m_report->currentPage = m_shownPage;
    currentPageWidget()->pageActivated();
    showBottomControls(m_shownPage);
}

void ReportWindow::showBottomControls(int page)
{
    // The controls are hidden and shown, not rebuilt, so the state of the percent and absolute
    // buttons survives a change of tab.
    for (const ControlSpec& entry : bottomControls()) {
        if (QWidget* widget = findControl(m_bottom, entry.id))
            widget->setVisible(bottomControlShown(entry.id, page));
    }
}

void ReportWindow::onCommand(int id, int code)
{
    ReportPageWidget* shown = currentPageWidget();
    if (!shown || code != Notify::Clicked)
        return;
    // Several buttons share one page method. The button's id is not passed on, so the page on view
    // gives the call its meaning.
    switch (id) {
    case kIdTemplate:
    case kIdKeyPlanSetup:
    case kIdMemberSymbols:
        shown->pageAction();
        break;
    case kIdSummaryInput:
    case kIdPositionInput:
    case kIdFlawInput:
        shown->pageInput();
        break;
    case kIdAddPage:
    case kIdPlaceEngineer:
        shown->addPage();
        break;
    case kIdDeletePage:
        shown->deletePage();
        break;
    case kIdCopyPage:
        shown->copyPage();
        break;
    case kIdCheckDuplicates:
        shown->checkDuplicates();
        break;
    case kIdPreviousPage:
        shown->stepPage(-1);
        break;
    case kIdNextPage:
        shown->stepPage(1);
        break;
    case kIdPercent:
    case kIdAbsolute:
        // The choice is stored in the report and the diagrams page is repainted, whichever page
        // the click came from.
        m_report->weldLengthAbsolute = id == kIdAbsolute ? 1 : 0;
        if (ReportPageWidget* diagrams = m_pages[PageDefectDiagrams])
            diagrams->update();
        break;
    case kIdManageEngineers:
        manageEngineers();
        break;
    default:
        break;
    }
}

void ReportWindow::manageEngineers()
{
    const MessageAnswer answer = ask(this,
        QStringLiteral("ここから先の修正はこのアプリケーションを使う全員に影響します。\r\n\r\n進む。\tOK\r\n"
                       "戻る。\tキャンセル"),
        QStringLiteral("Warning"), MessageIcon::Warning, MessageButtons::OkCancel);
    // The engineer management window belongs to page No.11: it opens it as its page action.
    if (answer == MessageAnswer::Ok && m_pages[PageEngineers])
        m_pages[PageEngineers]->pageAction();
}

QString ReportWindow::shownPath() const
{
    // saveFile takes its target from this header field, so the field must hold the full path and
    // change only once a file has really been opened or saved.
    return controlText(m_header, kIdPath);
}

std::filesystem::path ReportWindow::chooseReportFile(bool forSave, const QString& proposed)
{
    QString folder = QCoreApplication::applicationDirPath();
    // The test for an empty text is needed because QDir takes an empty path as the working
    // directory, which would pass the exists test.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    FileDialogRequest request;
    request.title = QStringLiteral("超音波探傷検査成績書ファイル。");
    request.folder = folder;
    request.filter = QStringLiteral("超音波探傷検査成績書ファイル(*.ut);;すべてのファイル(*.*) (*)");
    request.defaultSuffix = QStringLiteral("ut");
    request.fileName = proposed;
    const QString chosen = forSave ? chooseSaveFile(this, request) : chooseOpenFile(this, request);
    // A cancelled dialog becomes an empty path, on which both callers stop and return false.
    if (chosen.isEmpty())
        return {};
    return pathFromText(chosen.toStdU16String());
}

bool ReportWindow::openFile()
{
    // A cancelled or failed save keeps the report on view: the open is not made.
    if (!mayDiscardChanges(
            this, m_report->modified != 0, closeQuestion(), [this] { return saveFile(false); }))
        return false;
    const std::filesystem::path path = chooseReportFile(false, QString());
    if (path.empty())
        return false;
    const QString shown = q(textFromPath(path));
    const OpenReportResult result = openReport(path, *m_report);
    if (!result.opened) {
        ask(this,
            QStringLiteral("ファイルを開けません。\r\n%1\r\n%2")
                .arg(shown, QString::fromStdString(result.reason)),
            QStringLiteral("Error"), MessageIcon::Warning, MessageButtons::Ok);
        // Brings currentPage back in line with the tab still on view, whatever openReport left in
        // it.
        m_report->currentPage = m_shownPage;
        return false;
    }
    setControlText(m_header, kIdPath, shown);
    for (const ReportMessage& message : result.messages)
        ask(this, message);

    // The way back to the cover is done by hand here, including the deactivation of the page being
    // left. If the cover is already on view, there is nothing to hide.
    if (m_shownPage != PageCover) {
        m_pages[static_cast<std::size_t>(m_shownPage)]->hide();
        m_pages[static_cast<std::size_t>(m_shownPage)]->pageDeactivated();
        m_shownPage = PageCover;
        // Without the blocker, setCurrentIndex would call tabChanged, which would treat this as a
        // switch by the user. The block ends with this scope, so later tab clicks work again.
        const QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(PageCover);
    }
    m_report->currentPage = PageCover;
    m_pages[PageCover]->show();
    // Runs even when the cover was already showing, because its contents now belong to another
    // report.
    m_pages[PageCover]->pageActivated();
    m_pages[PageCover]->update();
    showBottomControls(PageCover);
    noteReportOpened(*m_report);
    // Comes after noteReportOpened so that the menu shows saveCommands as that call left them.
    updateMenus();
    return true;
}

bool ReportWindow::saveFile(bool askForName)
{
    const QString shown = shownPath();
    std::filesystem::path path = pathFromText(shown.toStdU16String());
    // Saving under a new name opens the dialog with no proposed name. A plain save opens it just
    // when saveNeedsFileDialog rejects the current path, and then proposes the path shown.
    if (askForName || saveNeedsFileDialog(path))
        path = chooseReportFile(true, askForName ? QString() : shown);
    // Through the lambdas in openFile and closeEvent this false also reaches mayDiscardChanges,
    // where a cancelled file dialog thus counts as a save that did not happen.
    if (path.empty())
        return false;
    const QString target = q(textFromPath(path));
    std::string reason;
    if (!saveReport(path, *m_report, &reason)) {
        ask(this,
            QStringLiteral("ファイルを保存できません。\r\n%1\r\n%2")
                .arg(target, QString::fromStdString(reason)),
            QStringLiteral("Error"), MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    // Set after the save has succeeded, so a failed save under a new name leaves the old path in
    // place.
    setControlText(m_header, kIdPath, target);
    updateMenus();
    return true;
}

void ReportWindow::print()
{
    // The print window works on this same report, and exec holds print here until it is closed.
    ReportPrintWindow window(this, *m_report);
    window.exec();
}

void ReportWindow::updateMenus()
{
    m_save->setEnabled(m_report->saveCommands.save);
    m_saveAs->setEnabled(m_report->saveCommands.saveAs);
}

void ReportWindow::documentChanged()
{
    // The report's state is updated first, since updateMenus just copies saveCommands to the menu
    // entries.
    noteDocumentChanged(*m_report);
    updateMenus();
}

void ReportWindow::setSubPageText(const QString& text)
{
    setControlText(m_bottom, kIdSubPage, text);
}

void ReportWindow::flashWindow()
{
    QApplication::alert(this);
    QApplication::beep();
}

QComboBox* ReportWindow::engineerList()
{
    return control<QComboBox>(m_bottom, kIdEngineers);
}

ReportPageWidget* ReportWindow::page(ReportPage which)
{
    if (which < 0 || which >= kReportPageCount)
        return nullptr;
    return m_pages[static_cast<std::size_t>(which)];
}

QString ReportWindow::sysFolder() const
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Sys"));
}

void ReportWindow::closeEvent(QCloseEvent* event)
{
    // Unsaved changes are settled first; ignoring the event keeps the window open with its report.
    if (!mayDiscardChanges(
            this, m_report->modified != 0, closeQuestion(), [this] { return saveFile(false); })) {
        event->ignore();
        return;
    }
    // While the flag is up, a call of reject goes straight to QDialog. Without it, reject would
    // call close again from inside the closing and ask the question a second time.
    m_closing = true;
    QDialog::reject();
    m_closing = false;
    event->accept();
}

void ReportWindow::reject()
{
    // Escape takes the way of the close box and of 閉じる: the question first.
    if (m_closing)
        QDialog::reject();
    else
        close();
}

bool ReportWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* area = qobject_cast<QWidget*>(watched);
        ReportPageWidget* shown = currentPageWidget();
        if (area && shown && mouse->button() == Qt::LeftButton) {
            // The point goes through screen coordinates into those of the page. For a click beside
            // the page it lies outside the page's rectangle: the top-left corner of the tab frame
            // becomes (-kPageX, -kPageY).
            const QPoint global = area->mapToGlobal(mouse->position().toPoint());
            shown->pageClicked(shown->mapFromGlobal(global));
            // The click is used up here; other buttons and events take the normal way below.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ReportWindow::paintEvent(QPaintEvent*)
{
    paintTopRule(this);
}

void runReportWindow(QWidget* owner)
{
    // The window lives on the stack, so the report and its pages are gone when the call returns.
    ReportWindow window(owner);
    window.exec();
}

} // namespace varnholt
