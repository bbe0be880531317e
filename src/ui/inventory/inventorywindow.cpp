// The inventory window: its form, the stock list and its rules, the file commands and the menus.
#include "ui/inventory/inventorywindow.h"

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorysettings.h"
#include "core/inventory/jistable.h"
#include "core/inventory/sourcerecord.h"
#include "core/inventory/stockregistration.h"
#include "core/sections/sectionitem.h"
#include "ui/inventory/inventorycontrols.h"
#include "ui/inventory/inventorysearchwindow.h"
#include "ui/inventory/jiswindow.h"
#include "ui/inventory/settingswindow.h"
#include "ui/inventory/stockfilecommands.h"
#include "ui/inventory/stocklistmodel.h"
#include "ui/inventory/usagewindow.h"
#include "ui/sections/sectionwindow.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/datepicker.h"
#include "ui/toolkit/discardchanges.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/seams.h"
#include "ui/toolkit/tooltips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace varnholt {

using namespace inventory;

namespace {

constexpr QSize kOpenSize { 1440, 500 };
constexpr QSize kMinimumSize { 1420, 340 };
constexpr QSize kMaximumSize { 1900, 1000 };

QString q(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Applies the table's column widths to a view; a width of 0 means hidden. refreshViews repeats
// this after it refreshes a model.
void setColumns(QTableView* view, const TextTable& table)
{
    const auto& specs = table.columnSpecs();
    for (int column = 0; column < static_cast<int>(specs.size()); ++column) {
        const int width = specs[static_cast<std::size_t>(column)].width;
        view->setColumnHidden(column, width == 0);
        if (width > 0)
            view->setColumnWidth(column, width);
    }
}

// Shared by openFile and requestClose, the two places where unsaved changes could be lost.
Message discardQuestion()
{
    return { u"変更を保存しますか。", u"Warning", MessageIcon::Question, MessageButtons::YesNoCancel };
}

} // namespace

// The steps depend on each other: controls first, then models, then settings and starting values,
// and last the rules that read those values. An empty programFolder stands for the folder of the
// running application.
InventoryWindow::InventoryWindow(QWidget* parent, std::filesystem::path programFolder)
    : QDialog(parent)
    , m_state(std::make_unique<InventoryState>())
    , m_files(std::make_unique<StockFileCommands>(this, *m_state))
    , m_programFolder(programFolder.empty()
              ? std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String())
              : std::move(programFolder))
{
    setWindowTitle(QStringLiteral("鋼材在庫管理"));
    setSizeGripEnabled(true);
    buildMenus();

    // The form's controls live in m_client, below the menu bar, so control lookups go through
    // m_client and not through the dialog.
    m_client = new QWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_client);

    // While m_quiet is above 0, onCommand returns at once and stockSelectionChanged stops after
    // storing the selection. It is a counter, not a flag, so quiet sections may be nested; each ++
    // needs its --.
    ++m_quiet;
    createControls(m_client, inventoryControls(), Id::Deselect + 1000);
    connect(controlEvents(m_client), &ControlEvents::command, this, &InventoryWindow::onCommand);

    m_stockView = control<QTableView>(m_client, Id::StockList);
    m_stockModel = new StockListModel(m_state->stock, this);
    m_stockView->setModel(m_stockModel);
    setColumns(m_stockView, m_state->stock);
    connect(m_stockModel, &StockListModel::markToggled, this, &InventoryWindow::markToggled);
    // This must follow setModel, because setModel gives the view a new selection model and a
    // connection to the earlier one would miss the changes.
    connect(m_stockView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &InventoryWindow::stockSelectionChanged);
    // Mouse presses on the rows are delivered to the viewport, not to the view itself, and
    // eventFilter compares against the viewport.
    m_stockView->viewport()->installEventFilter(this);
    // The Delete key comes back through onCommand, with the list's id and Vk::Delete as the code.
    installTriggerKeys(m_stockView, { Vk::Delete });

    m_usageView = control<QTableView>(m_client, Id::UsageList);
    m_usageModel = new TextTableModel(m_state->usage, false, this);
    m_usageView->setModel(m_usageModel);
    setColumns(m_usageView, m_state->usage);

    // Fills the grade and orderer lists, so it has to come before the grade is looked up below.
    // The standards are filled next because applyGradeRule searches them.
    readSettings();
    fillComboBox(m_client, Id::Standard, standardNames(), -1);
    setControlText(m_client, Id::OrderDate, today());
    control<QCheckBox>(m_client, Id::Automatic)->setChecked(true);
    control<QRadioButton>(m_client, Id::Incoming)->setChecked(true);
    if (QComboBox* grades = control<QComboBox>(m_client, Id::Grade)) {
        // findText gives -1 if the settings do not list this grade, and then no grade is selected
        // at the start.
        grades->setCurrentIndex(grades->findText(QStringLiteral("SS400"), Qt::MatchExactly));
        grades->installEventFilter(this);
    }
    // The two rules are called directly because onCommand ignores whatever the controls reported
    // while m_quiet was raised.
    applyGradeRule();
    applyAutomaticRule();
    attachToolTips(m_client, inventoryToolTips());
    --m_quiet;

    // Filtering the whole application lets m_heldKeys follow F1 and F2 whichever widget has the
    // focus.
    qApp->installEventFilter(this);
    setMinimumSize(kMinimumSize);
    setMaximumSize(kMaximumSize);
    resize(kOpenSize);
    updateMenus();
    placeWindow(this, 0);
}

InventoryWindow::~InventoryWindow()
{
    // Done first, so that events sent while the children are being deleted no longer reach
    // eventFilter through the application.
    qApp->removeEventFilter(this);
    // Every usage window goes first, also one closed but not yet deleted: its views show the
    // lists of this window's state.
    qDeleteAll(findChildren<UsageWindow*>(Qt::FindDirectChildrenOnly));
    if (m_catalogue)
        delete m_catalogue.data();
    // The views let go of the models before the lists they show are released.
    m_stockView->setModel(nullptr);
    m_usageView->setModel(nullptr);
    // Deleted by hand because the models are children of this window: the base class would delete
    // them after m_state, whose lists they show, is already gone.
    delete m_stockModel;
    delete m_usageModel;
    releaseControlFonts(this);
}

// Runs the window modally; the call returns once it is closed, and the window is destroyed on the
// way out.
void runInventoryWindow(QWidget* owner)
{
    InventoryWindow window(owner);
    window.exec();
}

// Actions that are enabled and disabled later, or handed out by menuAction, are kept in members.
// The search actions need no member; they pass their command number on to search.
void InventoryWindow::buildMenus()
{
    m_menuBar = new QMenuBar(this);
    QMenu* file = m_menuBar->addMenu(QStringLiteral("ファイル(&F)"));
    m_open = file->addAction(QStringLiteral("開く(&O)..."), this, [this] { openFile(); });
    m_save = file->addAction(QStringLiteral("上書き保存(&S)..."), this, [this] { saveFile(false); });
    m_saveAs = file->addAction(QStringLiteral("名前を付けて保存(&A)..."), this, [this] { saveFile(true); });
    file->addSeparator();
    m_settings = file->addAction(QStringLiteral("システム設定(&C)..."), this, [this] { openSettings(); });
    file->addSeparator();
    m_close = file->addAction(QStringLiteral("閉じる(&C)"), this, [this] { requestClose(); });
    QMenu* edit = m_menuBar->addMenu(QStringLiteral("編集(&E)"));
    m_undo = edit->addAction(QStringLiteral("元に戻す(&U)"), this, [this] { undoStep(false); });
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redo = edit->addAction(QStringLiteral("やり直し(&R)"), this, [this] { undoStep(true); });
    m_redo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    QMenu* find = m_menuBar->addMenu(QStringLiteral("検索(&S)"));
    find->addAction(QStringLiteral("在庫検索(&F)"), this, [this] { search(Menu::SearchStock); });
    find->addAction(
        QStringLiteral("使用リニアー管理材検索(&L)"), this, [this] { search(Menu::SearchLinear); });
    find->addAction(
        QStringLiteral("使用プレーン管理材検索(&P)"), this, [this] { search(Menu::SearchPlate); });
}

// Knows the commands of the file menu; for undo, redo, the searches and unknown numbers the result
// is null, so callers have to check it.
QAction* InventoryWindow::menuAction(int command) const
{
    switch (command) {
    case Menu::Open:
        return m_open;
    case Menu::Save:
        return m_save;
    case Menu::SaveAs:
        return m_saveAs;
    case Menu::Settings:
        return m_settings;
    case Menu::Close:
        return m_close;
    default:
        return nullptr;
    }
}

SectionWindow* InventoryWindow::catalogue() const
{
    return m_catalogue;
}

UsageWindow* InventoryWindow::usageWindow() const
{
    return m_usageWindow;
}

// Takes the time from the state's clock instead of asking the system here, so replacing that clock
// also changes the date in the form.
QString InventoryWindow::today() const
{
    return q(orderDateText(m_state->clock()));
}

// Without readable settings the grades come from defaultGrades(), the orderer list stays empty and
// usedUpLength keeps the value the state already has.
void InventoryWindow::readSettings()
{
    const std::optional<InventorySettings> settings = readSettingsFile(settingsFilePath(m_programFolder));
    QStringList grades, orderers;
    for (const std::u16string& grade : settings ? settings->grades : defaultGrades())
        grades << q(grade);
    if (settings) {
        for (const std::u16string& orderer : settings->orderers)
            orderers << q(orderer);
        m_state->usedUpLength = settings->usedUpLength;
    }
    fillComboBox(m_client, Id::Grade, grades, -1);
    fillComboBox(m_client, Id::Orderer, orderers, -1);
}

// ---- painting and layout ----

void InventoryWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    paintTopRule(this);
}

void InventoryWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layoutLists();
}

// Places the lists for one of two layouts, chosen by usageLayout. With a client height of 500 the
// stock list alone gets 500 - 190 = 310 and ends at 470, which leaves 30 for the button and the
// note. With 700 in the usage layout the lower list gets 300 and ends at 670. The floor of 40
// keeps a list visible in a very low window.
void InventoryWindow::layoutLists()
{
    const int w = m_client->width();
    const int h = m_client->height();
    QWidget* deselect = findControl(m_client, Id::Deselect);
    QWidget* note = findControl(m_client, Id::UsedMarkNote);
    if (m_state->usageLayout) {
        m_stockView->setGeometry(40, 160, w - 75, 200);
        m_usageView->setGeometry(40, 370, 800, std::max(40, h - 400));
        deselect->setGeometry(w - 200, 370, 120, 23);
    } else {
        m_stockView->setGeometry(40, 160, w - 75, std::max(40, h - 190));
        deselect->setGeometry(w - 200, h - 28, 120, 23);
        note->move(50, h - 25);
    }
    m_usageView->setVisible(m_state->usageLayout);
    note->setVisible(!m_state->usageLayout);
}

void InventoryWindow::setUsageLayout(bool on)
{
    // Set before resize, because the resize event calls layoutLists, which reads it.
    m_state->usageLayout = on;
    resize(on ? QSize(1400, 700) : QSize(1400, 500));
    // Called again by hand: if the window already has the requested size, resize sends no event
    // and the lists would stay in the old layout.
    layoutLists();
    placeWindow(this, 0);
}

// ---- commands of the form ----

void InventoryWindow::onCommand(int id, int code, QWidget*)
{
    // Changes made by the program itself under m_quiet must not run the rules meant for the user's
    // input.
    if (m_quiet > 0)
        return;
    switch (id) {
    case Id::Incoming:
    case Id::Outgoing: {
        // Both radio buttons lead here and the state is read from one of them, so the order of
        // their two notifications does not matter. Incoming enables Register, Outgoing enables
        // Usage.
        const bool incoming = control<QRadioButton>(m_client, Id::Incoming)->isChecked();
        findControl(m_client, Id::Register)->setEnabled(incoming);
        findControl(m_client, Id::Usage)->setEnabled(!incoming);
        break;
    }
    case Id::Automatic:
        applyAutomaticRule();
        break;
    // This covers a choice from the list. A grade that was typed in is handled in eventFilter when
    // the field loses the focus.
    case Id::Grade:
        if (code == Notify::SelectionChanged)
            applyGradeRule();
        break;
    case Id::OrderDateButton:
        pickOrderDate();
        break;
    case Id::Jis:
        jisButton();
        break;
    case Id::Catalogue:
        openCatalogue();
        break;
    case Id::Register:
        registerClicked();
        break;
    case Id::Usage:
        openUsage();
        break;
    case Id::Deselect:
        deselectAll();
        break;
    case Id::StockList:
        if (code == Vk::Delete)
            deleteSelectedStockRow();
        break;
    default:
        break;
    }
}

// With automatic numbering the number field is emptied and locked. Otherwise it is unlocked and
// shows the number of the selected stock row; with no selected row its text stays as it is.
void InventoryWindow::applyAutomaticRule()
{
    const bool automatic = control<QCheckBox>(m_client, Id::Automatic)->isChecked();
    QWidget* number = findControl(m_client, Id::ManagementNumber);
    if (automatic) {
        setControlText(m_client, Id::ManagementNumber, QString());
        number->setEnabled(false);
        return;
    }
    number->setEnabled(true);
    const int selected = m_state->stock.firstSelected();
    if (selected >= 0)
        setControlText(
            m_client, Id::ManagementNumber, q(m_state->stock.cell(selected, StockField::ManagementNumber)));
}

// Selects the standard that belongs to the grade. A grade without a standard, or a standard
// missing from the list, gives -1 and so clears the choice.
void InventoryWindow::applyGradeRule()
{
    QComboBox* standards = control<QComboBox>(m_client, Id::Standard);
    const std::u16string grade = controlText(m_client, Id::Grade).toStdU16String();
    const std::u16string_view standard = standardOfGrade(grade);
    standards->setCurrentIndex(standard.empty() ? -1 : standards->findText(q(standard), Qt::MatchExactly));
}

void InventoryWindow::pickOrderDate()
{
    DatePickRecord record;
    record.position = mapToGlobal(QPoint(150, 130));
    // The date is taken over if the picker returns 1 and the date is valid; otherwise the field
    // keeps its text. Month and day get no leading zero, as in 2024/3/5.
    if (uiSeam().pickDate(this, record) == 1 && record.date.isValid())
        setControlText(m_client, Id::OrderDate,
            QStringLiteral("%1/%2/%3")
                .arg(record.date.year())
                .arg(record.date.month())
                .arg(record.date.day()));
}

// One button with three actions: pressed with F1 as the only held key it switches to the usage
// layout, with F2 alone back to the stock layout, and in any other case it opens the JIS window. A
// further held key, such as F1 together with A, also leads to the JIS window.
void InventoryWindow::jisButton()
{
    // Qt can tell which modifiers are held, not which keys: the window follows F1 and F2 itself.
    const bool f1 = m_heldKeys.contains(Qt::Key_F1), f2 = m_heldKeys.contains(Qt::Key_F2);
    if (m_heldKeys.size() == 1 && f1)
        setUsageLayout(true);
    else if (m_heldKeys.size() == 1 && f2)
        setUsageLayout(false);
    else
        JisWindow(this).exec();
}

void InventoryWindow::openCatalogue()
{
    if (m_catalogue)
        return;
    SectionWindow::openFromOwner(*this);
    // m_catalogue is not assigned in this method but in catalogueOpened, so it is tested again
    // here. If a stock row is current, the catalogue shows it and its quantity is locked.
    if (m_catalogue && m_state->current()) {
        m_catalogue->sectionData(this);
        m_catalogue->enableQuantity(false);
    }
}

// Starts a registration but stores nothing itself: it asks the catalogue for the section, and
// sectionData does the registering with the item it receives.
void InventoryWindow::registerClicked()
{
    if (!m_catalogue) {
        ask(this, QStringLiteral("［ 形鋼 ］を開いて鋼材を設定してください。"), QStringLiteral("Info"),
            MessageIcon::Information);
        return;
    }
    m_catalogue->requestSection(this);
}

// At most one usage window is tracked at a time, and it needs a current stock row. That is the
// state's currentRow, which can remain set after deselectAll has cleared the selection.
void InventoryWindow::openUsage()
{
    if (m_usageWindow)
        return;
    if (!m_state->current()) {
        ask(this, QStringLiteral("登録する行を選択してください。"), QStringLiteral("ERROR"),
            MessageIcon::Information);
        return;
    }
    m_usageWindow = new UsageWindow(*this);
    m_usageWindow->show();
    placeWindow(m_usageWindow, 14); // again with the frame the window has now
    m_usageWindow->stockSelected(this);
}

// ---- the catalogue ----

QStringList InventoryWindow::currentStockRow() const
{
    QStringList row;
    if (const TextRow* current = m_state->current()) {
        for (const std::u16string& cell : current->cells)
            row << q(cell);
    }
    return row;
}

void InventoryWindow::catalogueOpened(SectionWindow* catalogue)
{
    m_catalogue = catalogue;
}

// The pointer is cleared only if it still refers to the catalogue that reports, so a late report
// from an older one does not drop its successor.
void InventoryWindow::childDone(SectionWindow* catalogue)
{
    if (m_catalogue == catalogue)
        m_catalogue = nullptr;
}

// Combines the form's texts with the section from the catalogue and registers them as stock. With
// a selected row that row is overwritten; with none, the negative index tells registerStock there
// is nothing to overwrite.
void InventoryWindow::sectionData(const SectionItem& item, SectionWindow*)
{
    StockForm form;
    form.managementNumber = controlText(m_client, Id::ManagementNumber).toStdU16String();
    form.orderDate = controlText(m_client, Id::OrderDate).toStdU16String();
    form.grade = controlText(m_client, Id::Grade).toStdU16String();
    form.standard = controlText(m_client, Id::Standard).toStdU16String();
    form.certificate = controlText(m_client, Id::Certificate).toStdU16String();
    form.coil = controlText(m_client, Id::Coil).toStdU16String();
    form.orderer = controlText(m_client, Id::Orderer).toStdU16String();
    form.job = controlText(m_client, Id::Job).toStdU16String();
    form.automatic = control<QCheckBox>(m_client, Id::Automatic)->isChecked();
    const int selected = m_state->stock.firstSelected();
    // Compared with the count after registering: a different count means the model needs a full
    // refresh, an equal one that redrawing the rows is enough.
    const int rowsBefore = m_state->stock.rowCount();
    const StockRegistration result = registerStock(*m_state, form, item, selected);
    // A refusal ends here, before the views are refreshed or the document is reported as changed.
    // Some refusals also ask for the selection to be dropped.
    if (result.refusal) {
        ask(this, *result.refusal);
        if (result.clearSelection)
            selectStockRow(-1);
        return;
    }
    // The refresh comes before selecting or scrolling, since the model must know the new rows
    // before an index to them can be made.
    refreshViews(m_state->stock.rowCount() != rowsBefore);
    if (selected >= 0)
        selectStockRow(selected); // the overwritten row is current with its new texts
    else if (!result.rows.empty())
        m_stockView->scrollTo(m_stockModel->index(result.rows.back(), 0));
    documentChanged();
}

// ---- the stock list ----

bool InventoryWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int code = key->key();
        const bool modifier = code == Qt::Key_Shift || code == Qt::Key_Control || code == Qt::Key_Alt
            || code == Qt::Key_Meta || code == Qt::Key_CapsLock || code == Qt::Key_AltGr;
        // Repeats of a held key are skipped. Modifiers are left out, so Shift+F1 still counts as
        // F1 alone for jisButton. Qt also sends key events to the native window object, which the
        // application filter sees; the widget test leaves those out.
        if (!key->isAutoRepeat() && !modifier && watched->isWidgetType()) {
            if (event->type() == QEvent::KeyPress)
                m_heldKeys.insert(code);
            else
                m_heldKeys.remove(code);
        }
        break;
    }
    // A key released while another application is active is not reported here; without clearing,
    // F1 would still count as held afterwards.
    case QEvent::ApplicationDeactivate:
        m_heldKeys.clear();
        break;
    case QEvent::MouseButtonPress:
        if (watched == m_stockView->viewport()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Below the last row indexAt returns an invalid index, whose row is -1.
            if (m_stockView->indexAt(mouse->position().toPoint()).row() < 0) {
                // A click below the rows: no current row, the quantity may be typed again.
                m_stockView->clearSelection();
                m_state->stock.clearSelection();
                // Set here because stockSelectionChanged returns early on an empty selection and
                // leaves currentRow alone. It has to happen before the usage window is told, so
                // that it finds no current row.
                m_state->currentRow = -1;
                if (m_catalogue)
                    m_catalogue->enableQuantity(true);
                if (m_usageWindow)
                    m_usageWindow->stockSelected(this);
                return true;
            }
        }
        break;
    // Applies the grade rule to text typed into the field, which produces no list selection.
    case QEvent::FocusOut:
        if (watched == findControl(m_client, Id::Grade))
            applyGradeRule();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// The view's selection is first copied into the stock table, even in a quiet section, because the
// rest of the window asks the table which row is selected. The form and the child windows follow
// only for a selection made outside such a section.
void InventoryWindow::stockSelectionChanged()
{
    m_stockModel->storeSelection(*m_stockView->selectionModel());
    if (m_quiet > 0)
        return;
    const int row = m_state->stock.firstSelected();
    // An emptied selection does not end the current row; code that wants no current row sets
    // currentRow to -1 itself.
    if (row < 0)
        return;
    m_state->currentRow = row;
    fillForm(row);
    if (m_catalogue) {
        m_catalogue->sectionData(this);
        m_catalogue->enableQuantity(false);
    }
    if (m_usageWindow)
        m_usageWindow->stockSelected(this);
}

// Selects a row from code and brings form, catalogue and usage window in line with it. An index
// outside the list, such as -1, means no current row. The quiet section keeps
// stockSelectionChanged from doing the same follow-up work a second time.
void InventoryWindow::selectStockRow(int row)
{
    ++m_quiet;
    m_stockView->clearSelection();
    m_state->stock.clearSelection();
    if (row >= 0 && row < m_state->stock.rowCount()) {
        m_stockView->selectionModel()->select(
            m_stockModel->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Moves the keyboard position to the row as well; NoUpdate leaves the selection made just
        // before untouched.
        m_stockView->selectionModel()->setCurrentIndex(
            m_stockModel->index(row, 0), QItemSelectionModel::NoUpdate);
        m_stockView->scrollTo(m_stockModel->index(row, 0));
        m_stockModel->storeSelection(*m_stockView->selectionModel());
        m_state->currentRow = row;
    } else {
        m_state->currentRow = -1;
    }
    --m_quiet;
    // This part runs after m_quiet is lowered. With a current row the catalogue's quantity is
    // locked, without one it is released for typing.
    if (m_state->current()) {
        fillForm(row);
        if (m_catalogue) {
            m_catalogue->sectionData(this);
            m_catalogue->enableQuantity(false);
        }
    } else if (m_catalogue) {
        m_catalogue->enableQuantity(true);
    }
    if (m_usageWindow)
        m_usageWindow->stockSelected(this);
}

// Copies a stock row into the form. The row index must be valid, as it is not checked here; both
// callers make sure of that.
void InventoryWindow::fillForm(int row)
{
    const auto& cells = m_state->stock.row(row).cells;
    const SourceRecord source = parseSourceRecord(cells[StockField::Source]);
    // Keeps the check box from running its rule through onCommand; the rule is called once
    // directly below instead.
    ++m_quiet;
    control<QCheckBox>(m_client, Id::Automatic)->setChecked(source.autoNumbered == 1);
    --m_quiet;
    applyAutomaticRule();
    // Written after applyAutomaticRule, which may change the same field. For an automatically
    // numbered row the field stays empty and locked.
    if (source.autoNumbered != 1)
        setControlText(m_client, Id::ManagementNumber, q(cells[StockField::ManagementNumber]));
    setControlText(m_client, Id::OrderDate, q(cells[StockField::OrderDate]));
    // Grade is set before Standard, so that if the grade change runs applyGradeRule, the standard
    // stored in the row still has the last word. A text missing from the list leaves the combo box
    // as it was.
    for (const auto& [id, column] :
        { std::pair { Id::Grade, StockField::Grade }, { Id::Standard, StockField::Standard } }) {
        QComboBox* combo = control<QComboBox>(m_client, id);
        const int entry = combo->findText(q(cells[static_cast<std::size_t>(column)]), Qt::MatchExactly);
        if (entry >= 0)
            combo->setCurrentIndex(entry);
    }
    setControlText(m_client, Id::Certificate, q(cells[StockField::Certificate]));
    setControlText(m_client, Id::Coil, q(cells[StockField::Coil]));
    QComboBox* orderers = control<QComboBox>(m_client, Id::Orderer);
    const QString orderer = q(cells[StockField::Orderer]);
    // Unlike grade and standard, an orderer missing from the list is shown as typed text. An empty
    // one clears both the choice and the text, so the previous row's orderer does not remain.
    if (orderer.isEmpty()) {
        orderers->setCurrentIndex(-1);
        orderers->setEditText(QString());
    } else {
        const int entry = orderers->findText(orderer, Qt::MatchExactly);
        if (entry >= 0)
            orderers->setCurrentIndex(entry);
        else
            orderers->setEditText(orderer);
    }
    setControlText(m_client, Id::Job, q(cells[StockField::Job]));
}

// Clears the selection but leaves currentRow as it is, so the usage window keeps its row while the
// next registration no longer overwrites one. The order date returns to today; the other fields
// keep their texts.
void InventoryWindow::deselectAll()
{
    ++m_quiet;
    m_stockView->clearSelection();
    m_state->stock.clearSelection();
    --m_quiet;
    if (m_catalogue)
        m_catalogue->enableQuantity(true);
    setControlText(m_client, Id::OrderDate, today());
}

void InventoryWindow::markToggled(int row, bool checked)
{
    // The row is selected before the change is judged, so the form already shows the row a refusal
    // or question is about.
    selectStockRow(row);
    const MarkDecision decision = judgeMarkChange(*m_state, row, checked);
    if (decision.refusal) {
        ask(this, *decision.refusal);
        return;
    }
    // Any answer other than Yes ends here, before applyMark, and the stored mark stays unchanged.
    if (decision.question && ask(this, *decision.question) != MessageAnswer::Yes)
        return;
    applyMark(*m_state, row, checked);
    documentChanged();
}

void InventoryWindow::deleteSelectedStockRow()
{
    const int row = m_state->stock.firstSelected();
    if (row < 0)
        return;
    // deleteStockRow returns the row to select next. The views are refreshed first, because that
    // index refers to the list after the deletion; an index outside the list ends up as no
    // selection.
    const int next = deleteStockRow(*m_state, row);
    refreshViews(true);
    selectStockRow(next);
    documentChanged();
}

// ---- keeping everything in step ----

void InventoryWindow::refreshViews(bool rowsMoved)
{
    ++m_quiet;
    if (rowsMoved) {
        m_stockModel->refresh();
        setColumns(m_stockView, m_state->stock);
    } else {
        m_stockModel->rowsChanged();
    }
    m_usageModel->refresh();
    setColumns(m_usageView, m_state->usage);
    --m_quiet;
}

// To be called after each edit of the stock or its marks. The file commands are told before the
// menus are updated, because updateMenus asks them whether saving is possible.
void InventoryWindow::documentChanged()
{
    refreshViews(false);
    m_files->documentChanged();
    updateMenus();
}

void InventoryWindow::updateMenus()
{
    m_save->setEnabled(m_files->saveEnabled());
    m_saveAs->setEnabled(m_files->saveAsEnabled());
    m_undo->setEnabled(m_state->canUndo());
    m_redo->setEnabled(m_state->canRedo());
}

// After a step the whole stock list may differ, so the views are refreshed fully before the
// state's currentRow is selected in them. With nothing to undo or redo the window is left alone.
void InventoryWindow::undoStep(bool redo)
{
    const bool done = redo ? m_state->redo() : m_state->undo();
    if (!done)
        return;
    refreshViews(true);
    selectStockRow(m_state->currentRow);
    documentChanged();
}

// ---- files ----

bool InventoryWindow::openFile()
{
    // The save passed in is saveFile, whose result says whether the file was really written. If
    // the changes may not be discarded, the open file stays as it is.
    if (!mayDiscardChanges(this, m_state->changed, discardQuestion(), [this] { return saveFile(false); }))
        return false;
    // If no file was opened, the method ends before the location, the lists and the selection are
    // touched.
    if (!m_files->open())
        return false;
    setControlText(m_client, Id::Location, QString::fromStdU16String(m_state->path.u16string()));
    refreshViews(true);
    selectStockRow(-1); // the usage window learns that no row is current
    updateMenus();
    return true;
}

// With askForName true this is "save as". The location is rewritten after a successful save, as
// the path may be new by then; the menus are updated in either case.
bool InventoryWindow::saveFile(bool askForName)
{
    const bool saved = m_files->save(askForName);
    if (saved)
        setControlText(m_client, Id::Location, QString::fromStdU16String(m_state->path.u16string()));
    updateMenus();
    return saved;
}

bool InventoryWindow::requestClose()
{
    if (!mayDiscardChanges(this, m_state->changed, discardQuestion(), [this] { return saveFile(false); }))
        return false;
    // Set before anything is closed, so that reject and closeEvent let the window go without
    // asking about the changes a second time.
    m_closing = true;
    if (m_usageWindow)
        m_usageWindow->close();
    if (m_catalogue)
        m_catalogue->close();
    // The children are closed before the dialog ends, while the window they belong to is still
    // running.
    done(QDialog::Rejected);
    return true;
}

// QDialog calls this for the Escape key. It is led through requestClose so that Escape also asks
// about unsaved changes.
void InventoryWindow::reject()
{
    if (m_closing) {
        QDialog::reject();
        return;
    }
    requestClose();
}

void InventoryWindow::closeEvent(QCloseEvent* event)
{
    // A window that is already closing is accepted at once; otherwise requestClose decides, and a
    // refusal keeps the window open.
    if (m_closing || requestClose()) {
        event->accept();
        return;
    }
    event->ignore();
}

// ---- children ----

void InventoryWindow::usageWindowClosed(UsageWindow* window)
{
    // Same test as in childDone: the report of an older usage window must not clear the pointer to
    // a newer one.
    if (m_usageWindow == window)
        m_usageWindow = nullptr;
}

void InventoryWindow::openSettings()
{
    // Anything but OK, closing the message included, leaves the settings unopened.
    if (ask(this,
            QStringLiteral("ここから先の修正はこのアプリケーションを使う全員に影響します。\r\n\r\n進む。\tOK"
                           "\r\n戻る。\tキャンセル"),
            QStringLiteral("Warning"), MessageIcon::Warning, MessageButtons::OkCancel)
        != MessageAnswer::Ok)
        return;
    // The path is built exactly as in readSettings, so the dialog works on the file that is read
    // when the window starts.
    SettingsWindow(this, *m_state, settingsFilePath(m_programFolder)).exec();
}

void InventoryWindow::search(int command)
{
    InventorySearchWindow window(this, *m_state, command);
    // The search window is accepted through choose, which has stored a valid stock row by then.
    // The window is modal and the user cannot edit the list meanwhile, so the index still fits
    // when the row is made current.
    if (window.exec() == QDialog::Accepted && window.chosenStockRow() >= 0)
        selectStockRow(window.chosenStockRow());
}

} // namespace varnholt
