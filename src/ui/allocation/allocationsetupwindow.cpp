// The allocation set-up window.
#include "ui/allocation/allocationsetupwindow.h"

#include "core/allocation/memberlistfile.h"
#include "core/allocation/memberrow.h"
#include "core/allocation/planner.h"
#include "core/allocation/runcheck.h"
#include "core/inventory/inventorycolumns.h"
#include "core/inventory/remnantsupply.h"
#include "core/records/filereading.h"
#include "core/records/listrecords.h"
#include "core/records/textrecord.h"
#include "core/text/numbers.h"
#include "core/text/textops.h"
#include "ui/allocation/columnimport.h"
#include "ui/allocation/columnimportwindow.h"
#include "ui/allocation/memberlistprintwindow.h"
#include "ui/allocation/prompt.h"
#include "ui/allocation/remnantlistwindow.h"
#include "ui/allocation/remnantsource.h"
#include "ui/allocation/resultview.h"
#include "ui/allocation/setupcontrols.h"
#include "ui/models/texttablemodel.h"
#include "ui/toolkit/controlevents.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/discardchanges.h"
#include "ui/toolkit/placement.h"
#include "ui/toolkit/seams.h"
#include "ui/toolkit/tooltips.h"
#include "ui/toolkit/windowops.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>
#include <fstream>
#include <limits>
#include <new>

namespace varnholt {

using namespace setup;

namespace {

QString toQ(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

/// A mark of 15 wide characters, and the room a list cell keeps around its text.
const QString kWidestMark = QStringLiteral("MMMMMWWWWW00000");
// Added once to the measured text width, in pixels, when the mark column is sized.
constexpr int kCellPadding = 12;

/// The linear pieces of `source` not used up of its kind, with the trims given.
std::vector<RemainingPiece> offeredPieces(const RemnantSource& source, double headTrim, double kerf)
{
    // The remaining lengths are worked out for the whole stock with the given trims first; pieces
    // of other kinds are dropped afterwards by their kind name.
    std::vector<RemainingPiece> pieces = remainingLinearPieces(source.stock, source.usage, headTrim, kerf);
    std::erase_if(pieces, [&](const RemainingPiece& piece) { return piece.kindName != source.kindName; });
    return pieces;
}

} // namespace

AllocationSetupWindow::AllocationSetupWindow(QWidget* parent)
    : QDialog(parent)
    , m_job(std::make_unique<AllocationJob>())
    , m_list(makeMemberList())
{
    // The file object is made from the job, so the job in the initialiser list has to come first.
    m_file = std::make_unique<MemberListFile>(*m_job);
    setWindowTitle(QStringLiteral("最適定尺サイズの選択と最適部材の割り付け"));

    m_menuBar = new QMenuBar(this);
    QMenu* fileMenu = m_menuBar->addMenu(QStringLiteral("ファイル(&F)"));
    m_openAction = fileMenu->addAction(QStringLiteral("開く(&O)..."), this, &AllocationSetupWindow::openFile);
    m_saveAction
        = fileMenu->addAction(QStringLiteral("上書き保存(&S)..."), this, [this] { saveFile(false); });
    m_saveAsAction
        = fileMenu->addAction(QStringLiteral("名前を付けて保存(&A)..."), this, [this] { saveFile(true); });
    fileMenu->addSeparator();
    m_closeAction = fileMenu->addAction(QStringLiteral("閉じる(&C)"), this, [this] { requestClose(); });

    m_client = new QWidget(this);
    m_client->setFixedSize(kClientWidth, kClientHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_client);
    // The window takes its size from the fixed client area and the menu bar, so the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Control events arrive at onCommand through this one connection, told apart by control id and
    // code. The connection also serves the stock boxes that buildStockArea makes anew later.
    connect(controlEvents(m_client), &ControlEvents::command, this, &AllocationSetupWindow::onCommand);
    createControls(m_client, windowControls(), kIdRun);
    for (const ControlSpec& control : optimalControls())
        createControl(m_client, control);

    QStringList kindNames;
    for (const ShapeKind& kind : shapeKinds())
        kindNames << QString::fromUtf16(kind.name.data(), static_cast<qsizetype>(kind.name.size()));
    fillComboBox(m_client, kIdKind, kindNames, kDefaultShapeKind);

    m_listView = control<QTableView>(m_client, kIdList);
    // The model works on m_list itself and not on a copy. Code that changes m_list directly must
    // therefore call refresh, as deleteRows and openFile do.
    m_model = new TextTableModel(m_list, false, this);
    m_listView->setModel(m_model);
    for (int column = 0; column < m_list.columnCount(); ++column)
        m_listView->setColumnWidth(column, m_list.columnSpecs()[static_cast<std::size_t>(column)].width);
    // The mark column shows a whole mark of the list's 15 characters instead of cutting it with "…".
    const int markWidth = QFontMetrics(m_listView->font()).horizontalAdvance(kWidestMark) + kCellPadding;
    m_listView->setColumnWidth(0, std::max(m_listView->columnWidth(0), markWidth));
    // The view's selection is copied into the selected flags of the rows, because
    // addOrOverwriteRow and onCommand read those flags and not the view.
    connect(m_listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this] { m_model->storeSelection(*m_listView->selectionModel()); });
    // A table view receives its mouse events on the viewport, so the filter for clicks has to sit
    // there.
    m_listView->viewport()->installEventFilter(this);
    installTriggerKeys(m_listView, { Vk::Delete });

    setControlText(m_client, kIdHeadTrim, QStringLiteral("0.0"));
    setControlText(m_client, kIdKerf, QStringLiteral("2.0"));
    setControlText(m_client, kIdTailTrim, QStringLiteral("0.0"));
    attachToolTips(m_client, windowToolTips());

    // The choice is set first, since buildStockArea reads kind, ticks and free text from m_choice.
    m_choice.selectKind(kDefaultShapeKind);
    buildStockArea();
    showFlags();
    updateMenus();
    adjustSize();
    placeWindow(this, 0);
}

AllocationSetupWindow::~AllocationSetupWindow()
{
    // The model reads m_list, which is gone before the base class hides the view: the view lets go
    // of it here, while the list still exists.
    m_listView->setModel(nullptr);
    // Deleting the model takes it off this window's child list, so the base class does not delete
    // it a second time.
    delete m_model;
    m_model = nullptr;
    releaseControlFonts(this);
}

QAction* AllocationSetupWindow::menuAction(Command command) const
{
    switch (command) {
    case CommandOpen:
        return m_openAction;
    case CommandSave:
        return m_saveAction;
    case CommandSaveAs:
        return m_saveAsAction;
    case CommandClose:
        return m_closeAction;
    }
    // A value outside the four commands yields null, so callers with other values must check.
    return nullptr;
}

QString AllocationSetupWindow::currentFilePath() const
{
    // The location field holds the path as text. saveFile and openFile write it after they
    // succeed, and chooseFile offers it as the proposed name when saving.
    return controlText(m_client, kIdLocation);
}

QString AllocationSetupWindow::fieldText(int id) const
{
    return controlText(m_client, id);
}

void AllocationSetupWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    paintTopRule(this);
}

// The enabled state comes from the file object, so this has to run after whatever may change that
// state: an edit, a save or an open.
void AllocationSetupWindow::updateMenus()
{
    m_saveAction->setEnabled(m_file->saveMenu() == MenuState::Enabled);
    m_saveAsAction->setEnabled(m_file->saveAsMenu() == MenuState::Enabled);
}

void AllocationSetupWindow::documentChanged()
{
    // The file object must learn of the change before the menus ask it for their state.
    m_file->documentChanged();
    updateMenus();
}

// The stock-length area: check boxes for the lengths of the kind, or the free text for 自由設定.
void AllocationSetupWindow::buildStockArea()
{
    for (int id : stockAreaIds()) {
        // The loop removes every control with the id, as there may be more than one. They are
        // deleted at once: with a delayed delete the search would find the same control again and
        // not end.
        while (QWidget* old = findControl(m_client, id))
            delete old;
    }
    std::vector<ControlSpec> rows;
    if (m_choice.kindIndex == kFreeSettingKind) {
        rows = freeStockControls();
    } else {
        std::vector<QString> labels;
        // The lengths are kept as text and shown with the unit added, so a length "12.0" is
        // labelled "12.0m".
        for (std::u16string_view length : shapeKinds()[static_cast<std::size_t>(m_choice.kindIndex)].lengths)
            labels.push_back(QString::fromUtf16(length.data(), static_cast<qsizetype>(length.size())) + u'm');
        rows = stockBoxControls(labels, m_choice.kindIndex == 14);
    }
    for (const ControlSpec& row : rows)
        createControl(m_client, row);
    setControlText(m_client, kIdFreeText, toQ(m_choice.freeText));
    // The new boxes start without the user's ticks, which are restored from m_choice. The null
    // check covers the free-text area, where no such boxes are made.
    for (int i = 0; i < m_choice.boxCount(); ++i) {
        if (auto* box = control<QCheckBox>(m_client, kIdFirstStockBox + i))
            box->setChecked(m_choice.ticks[static_cast<std::size_t>(i)]);
    }
}

// Shows a choice that came from a file: the kind in the combo box and its area with the ticks.
void AllocationSetupWindow::showChoice()
{
    if (auto* kind = control<QComboBox>(m_client, kIdKind)) {
        // Without the blocker, setting the index would reach onCommand as a user's selection and
        // run selectKind on the choice just loaded, before its ticks are shown.
        const QSignalBlocker blocker(kind);
        kind->setCurrentIndex(m_choice.kindIndex);
    }
    buildStockArea();
}

// The mix is a kind of optimal plan: its box is open only while 最適化 is ticked.
void AllocationSetupWindow::showFlags()
{
    if (auto* box = control<QCheckBox>(m_client, kIdOptimal))
        box->setChecked(m_flags.optimal);
    if (auto* box = control<QCheckBox>(m_client, kIdMixed)) {
        // Unticking the optimal box greys the mix box but leaves m_flags.mixed as it is, so a tick
        // made earlier is still there when the optimal box is ticked again.
        box->setChecked(m_flags.mixed);
        box->setEnabled(m_flags.optimal);
    }
}

void AllocationSetupWindow::clearFields()
{
    // Just the three entry fields for a row are emptied; trims and free text apply to the whole
    // run and stay.
    for (int id : { kIdMark, kIdLength, kIdQuantity })
        setControlText(m_client, id, QString());
}

void AllocationSetupWindow::focusField(int id)
{
    if (QWidget* field = findControl(m_client, id))
        field->setFocus(Qt::OtherFocusReason);
}

void AllocationSetupWindow::onCommand(int id, int code, QWidget* control)
{
    // The code is either a notification or the virtual key pressed in the control, so one handler
    // serves mouse and keyboard.
    const bool enter = code == Vk::Return;
    // The stock boxes take 14 consecutive ids and are handled before the switch. The offset is the
    // tick's index: the box with id kIdFirstStockBox + 2 sets tick 2.
    if (id >= kIdFirstStockBox && id < kIdFirstStockBox + 14 && code == Notify::Clicked) {
        if (auto* box = qobject_cast<QCheckBox*>(control))
            m_choice.setTick(id - kIdFirstStockBox, box->isChecked());
        return;
    }
    switch (id) {
    case kIdOptimal:
    case kIdMixed:
        if (auto* box = qobject_cast<QCheckBox*>(control); box && code == Notify::Clicked) {
            (id == kIdOptimal ? m_flags.optimal : m_flags.mixed) = box->isChecked();
            showFlags();
        }
        break;
    case kIdKind:
        if (code == Notify::SelectionChanged) {
            if (auto* kind = qobject_cast<QComboBox*>(control)) {
                // The kind is changed before the area is rebuilt, because the boxes are made from
                // the new choice.
                m_choice.selectKind(kind->currentIndex());
                buildStockArea();
            }
        }
        break;
    case kIdFreeText:
        // The text is copied into m_choice at each change, so saving and running read it from
        // there and not from the field.
        if (code == Notify::TextChanged)
            m_choice.freeText = fieldText(kIdFreeText).toStdU16String();
        else if (enter)
            focusField(kIdLength);
        break;
    case kIdMark:
    case kIdLength:
        // Enter walks from mark to length to quantity. With exactly one row selected it also
        // writes the fields into that row at once, so a single value can be corrected without
        // visiting the quantity. With no row or several selected it just moves on.
        if (enter) {
            int selected = 0;
            for (const TextRow& row : m_list.rows())
                selected += row.selected ? 1 : 0;
            if (selected == 1)
                addOrOverwriteRow();
            focusField(id == kIdMark ? kIdLength : kIdQuantity);
        }
        break;
    case kIdQuantity:
        if (enter)
            addOrOverwriteRow();
        break;
    case kIdAddRow:
        if (code == Notify::Clicked)
            addOrOverwriteRow();
        break;
    // The Delete key reaches this handler because it was installed as a trigger key on the list.
    case kIdList:
        if (code == Vk::Delete)
            deleteRows();
        break;
    case kIdDelete:
        if (code == Notify::Clicked)
            deleteRows();
        break;
    case kIdClear:
        if (code == Notify::Clicked)
            clearList();
        break;
    case kIdImport:
        if (code == Notify::Clicked)
            importColumns();
        break;
    case kIdPrint:
        if (code == Notify::Clicked)
            printMembers();
        break;
    case kIdRun:
        if (code == Notify::Clicked)
            run();
        break;
    case kIdRemnants:
        if (code == Notify::Clicked)
            useRemnants();
        break;
    default:
        break;
    }
}

// Appends the entry fields as a new row, or overwrites the one selected row. Each check returns
// before the list is touched, so a refusal leaves list and fields as they were for the user to
// correct.
void AllocationSetupWindow::addOrOverwriteRow()
{
    const std::u16string lengthText = fieldText(kIdLength).toStdU16String();
    const std::u16string quantityText = fieldText(kIdQuantity).toStdU16String();
    // The widest range is passed on purpose: a negative or too large number still comes back as a
    // value and gets its own message below, instead of looking like text that is no number.
    constexpr double kAnyReal = std::numeric_limits<double>::max();
    // A field that holds no number, or one no piece can have (not finite, beyond the longest
    // length or the most pieces a row takes), counts as empty: the row would have no defined value.
    const std::optional<double> length = readReal(lengthText, -kAnyReal, kAnyReal);
    if (!length || *length > kMaxLengthMm) {
        prompt::error(this, QStringLiteral("長さ　!!"));
        return;
    }
    // Zero and negative lengths are refused apart from unreadable ones, with a different message.
    if (*length <= 0) {
        prompt::error(this, QStringLiteral("そんな 長さ なんてないだろう。"));
        return;
    }
    // A length of 15000 or more is allowed but has to be confirmed; an answer other than Yes
    // leaves the row unwritten.
    if (*length >= 15000 && prompt::show(this, longLengthQuestion()) != prompt::Answer::Yes)
        return;
    const std::optional<long long> quantity = readInteger(
        quantityText, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max());
    if (!quantity || *quantity > kMaxQuantity) {
        prompt::error(this, QStringLiteral("数量　!!"));
        return;
    }
    if (*quantity <= 0) {
        prompt::error(this, QStringLiteral("そんな 数 なんてないだろう。"));
        return;
    }
    // The flags of the rows are counted, and selectedRow keeps the last one found. It is used as a
    // target when the count is 1; with 0 it stays -1, and more than 1 is refused.
    int selectedCount = 0;
    int selectedRow = -1;
    for (int row = 0; row < m_list.rowCount(); ++row) {
        if (m_list.row(row).selected) {
            ++selectedCount;
            selectedRow = row;
        }
    }
    if (selectedCount > 1) {
        prompt::error(this, QStringLiteral("上書き修正は複数行には適用できません。"));
        return;
    }
    // The table stores text in fixed widths: a length of 6000 becomes " 6000.0" and a quantity of
    // 5 becomes "  5". A run reads its rows back from this table, so a length counts as rounded to
    // one decimal: 1234.56 is cut as 1234.6.
    const QStringList cells { fieldText(kIdMark), toQ(formatString(u"%7.1lf", *length)),
        toQ(formatString(u"%3d", *quantity)) };
    if (selectedRow < 0) {
        const int row = m_model->appendRow(cells);
        m_listView->scrollTo(m_model->index(row, 0));
        // The selection is cleared in the view and in the list's flags, so the next entry is
        // appended and does not overwrite a row. Empty fields and the focus on the mark then let
        // the user type row after row.
        m_listView->clearSelection();
        m_list.clearSelection();
        clearFields();
        focusField(kIdMark);
    } else {
        // The selection stays after an overwrite, so a further correction goes to the same row.
        for (int column = 0; column < 3; ++column)
            m_model->setCell(selectedRow, column, cells[column]);
    }
    documentChanged();
}

bool AllocationSetupWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_listView->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // A left click fills the entry fields from the row under the pointer. The event is still
        // passed on to the base class, so the view handles the click as usual.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            listClicked(m_listView->indexAt(mouse->position().toPoint()).row());
    }
    return QDialog::eventFilter(watched, event);
}

void AllocationSetupWindow::listClicked(int row)
{
    // A click below the rows gives an invalid index with row -1, which empties the fields.
    if (row < 0 || row >= m_list.rowCount()) {
        clearFields();
        return;
    }
    setControlText(m_client, kIdMark, toQ(m_list.cell(row, 0)));
    setControlText(m_client, kIdLength, toQ(m_list.cell(row, 1)));
    setControlText(m_client, kIdQuantity, toQ(m_list.cell(row, 2)));
}

void AllocationSetupWindow::deleteRows()
{
    // The flags are brought up to date with the view first, since the deletion works by the flags
    // and not by the view's selection.
    m_model->storeSelection(*m_listView->selectionModel());
    // When nothing was deleted, the fields stay and the document does not count as changed.
    if (deleteSelectedRows(m_list, DeleteMode::All) > 0) {
        m_model->refresh();
        m_listView->clearSelection();
        clearFields();
        documentChanged();
    }
}

void AllocationSetupWindow::clearList()
{
    // An empty list is left alone, so that clearing it does not mark the document as changed.
    if (m_list.empty())
        return;
    m_model->clear();
    clearFields();
    documentChanged();
}

void AllocationSetupWindow::importColumns()
{
    // The import window calls this function with the target column while it is open, so several
    // columns can be brought in before it closes. Each import refreshes the table at once.
    ColumnImportWindow window(this, [this](int column) {
        const std::optional<QString> text = readClipboardText(this);
        if (!text)
            return;
        // An empty clipboard text adds nothing: said, and the list stays unmodified.
        if (text->isEmpty()) {
            prompt::show(this, QStringLiteral("クリップボードにデータがありません。"),
                QStringLiteral("ERROR"), prompt::Icon::Warning);
            return;
        }
        // The namespace is needed because the method of the same name hides the free function.
        varnholt::importColumns(m_list, column, text->toStdU16String());
        m_model->refresh();
        documentChanged();
    });
    window.exec();
}

void AllocationSetupWindow::printMembers()
{
    if (m_list.empty())
        return;
    m_job->printMode = 0;
    // The print window gets a reference to this window and runs modally, so it is gone again
    // before this method returns.
    MemberListPrintWindow window(*this);
    window.exec();
}

std::filesystem::path AllocationSetupWindow::chooseFile(bool forSave)
{
    // The dialog starts in the program's folder, or in the user's documents when that folder is
    // unknown or does not exist.
    QString folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString chosen
        = prompt::chooseMemberFile(this, forSave, folder, forSave ? currentFilePath() : QString());
    // An empty path stands for a cancelled dialog; saveFile and openFile both stop on it.
    if (chosen.isEmpty())
        return {};
    // The path is built from UTF-16, so Japanese file names need no detour through a narrow
    // encoding.
    return std::filesystem::path(chosen.toStdU16String());
}

// Returns true just when the list was written. openFile and requestClose rely on this, as they
// save through it before the list may be given up; a cancelled dialog and a failed write both give
// false.
bool AllocationSetupWindow::saveFile(bool askForName)
{
    // The candidates are collected first, so a faulty free text shows its notice even when the
    // dialog is cancelled afterwards.
    const StockRows stock = stockLengthRows(*m_job, m_choice);
    if (stock.message)
        prompt::show(this, *stock.message);

    std::filesystem::path path;
    // A plain save goes to the current path without asking, unless the file object says that a
    // name is needed first.
    if (!askForName && !m_file->saveNeedsDialog())
        path = m_file->currentPath();
    else
        path = chooseFile(true);
    if (path.empty())
        return false;
    const MemberListSave result = m_file->save(m_list, m_choice, path, m_flags);
    m_model->refresh();
    // The location changes after a successful save alone, so after a failure it still names the
    // earlier file.
    if (result.saved)
        setControlText(m_client, kIdLocation, QString::fromStdU16String(path.u16string()));
    updateMenus();
    // A save that did not happen is said, so that no one leaves believing the list is on disk.
    if (!result.saved)
        prompt::error(this,
            QStringLiteral("ファイルを保存できません。\r\n%1\r\n%2")
                .arg(QString::fromStdU16String(path.u16string()), QString::fromStdString(result.reason)));
    return result.saved;
}

void AllocationSetupWindow::openFile()
{
    // A save the user cancels or that fails keeps the list: the open is not made.
    if (!mayDiscardChanges(
            this, m_file->modified(), MemberListFile::openQuestion(), [this] { return saveFile(false); }))
        return;
    const std::filesystem::path path = chooseFile(false);
    if (path.empty())
        return;
    // A failed open ends here, before the fields and controls are changed. After success, list,
    // choice and flags all come from the file, so each of them is shown again below.
    if (!m_file->open(m_list, m_choice, path, &m_flags))
        return;
    m_model->refresh();
    m_listView->clearSelection();
    setControlText(m_client, kIdLocation, QString::fromStdU16String(path.u16string()));
    showChoice();
    showFlags();
    updateMenus();
}

bool AllocationSetupWindow::loadMembers(const std::filesystem::path& path)
{
    const FileReadResult file = readOutsideFile(path);
    if (!file)
        return false;
    // The file is read into a table of its own, so stock rows can be left out before they reach
    // m_list. The old rows are cleared after the file could be read; a failed read keeps them.
    TextTable loaded = makeMemberList();
    readListBytes(*file.bytes, loaded, 3);
    m_list.clear();
    for (const TextRow& row : loaded.rows()) {
        // A row whose first cell is the stock marker describes stock and not a member, so it is
        // skipped. An empty row has no first cell to compare and is taken over as it is.
        if (row.cells.empty() || row.cells[0] != kStockRowMarker)
            m_list.appendRow(row.cells);
    }
    m_model->refresh();
    m_listView->clearSelection();
    return true;
}

bool AllocationSetupWindow::requestClose()
{
    // A save the user cancels or that fails keeps the window open with the list.
    if (!mayDiscardChanges(
            this, m_file->modified(), MemberListFile::closeQuestion(), [this] { return saveFile(false); }))
        return false;
    // Set before any dialog is ended, so that reject and closeEvent let the closing pass and do
    // not ask about unsaved changes a second time.
    m_closing = true;
    // Searches still running end with the plans in hand; the result view goes with this window.
    if (m_view) {
        // The result view runs in its own event loop inside run. Ending it here lets that method
        // go on and return.
        if (m_view->running())
            m_view->abandonRun();
        else
            m_view->done(QDialog::Rejected);
    }
    done(QDialog::Rejected);
    return true;
}

void AllocationSetupWindow::reject()
{
    // Escape arrives here and would hide the dialog without a question. It is sent through
    // requestClose, whose done call finds m_closing set if it leads back here.
    if (m_closing) {
        QDialog::reject();
        return;
    }
    requestClose();
}

void AllocationSetupWindow::closeEvent(QCloseEvent* event)
{
    // Closing by the title bar asks the same question as the menu; a refused close must ignore the
    // event or the window would go.
    if (m_closing || requestClose()) {
        event->accept();
        return;
    }
    event->ignore();
}

// Checks the input, expands the rows into single pieces, fills the ticked offcuts and shows the
// plans in a modal result view. The pieces in m_job exist for this one run and are dropped when
// the view closes.
void AllocationSetupWindow::run()
{
    const std::vector<MemberRow> rows = memberRowsFromTable(m_list);
    // The check gets the trims as typed text and asks its questions through the function passed
    // in. Ok and Yes let it go on; any other answer, such as closing the prompt, counts as no.
    const RunCheck check = validateRun(*m_job, rows, fieldText(kIdKerf).toStdU16String(),
        fieldText(kIdHeadTrim).toStdU16String(), fieldText(kIdTailTrim).toStdU16String(), m_choice,
        [this](const AllocationMessage& question) {
            const prompt::Answer answer = prompt::show(this, question);
            return answer == prompt::Answer::Ok || answer == prompt::Answer::Yes;
        });
    // The row too long for every candidate is shown with the refusal, so the user sees which one.
    if (check.refusedRow >= 0 && check.refusedRow < m_list.rowCount()) {
        const QModelIndex index = m_model->index(check.refusedRow, 0);
        m_listView->selectionModel()->select(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_listView->scrollTo(index);
    }
    // The messages are shown whether or not the run goes ahead, so the check can also pass on
    // notes that do not stop it.
    for (const AllocationMessage& message : check.messages)
        prompt::show(this, message);
    if (!check.go)
        return;
    try {
        expandPieces(*m_job, rows);
    } catch (const std::bad_alloc&) {
        // A quantity can expand into more pieces than memory holds. The part already built is
        // released before the message is shown, and the window stays usable.
        m_job->pieces.clear();
        prompt::error(this, QString::fromUtf16(kOutOfMemoryText.data(), kOutOfMemoryText.size()));
        return;
    }
    // The offcuts ticked are filled first by the default rule and the view plans the rest on new
    // bars; with 最適化 each optimal plan cuts offcuts of its own.
    std::optional<RemnantRun> remnants;
    // Declared outside the block because the result view is built on it and it must last until the
    // view has closed.
    AllocationJob rest;
    // A stock source chosen for another kind is passed over but kept, so it applies again when the
    // user returns to that kind.
    if (m_remnants && m_remnants->kindName == m_choice.kindName()) {
        std::vector<RemainingPiece> pieces = offeredPieces(*m_remnants, m_job->headTrim, m_job->kerf);
        // The user's choice is stored as the management numbers that were unticked, so an offcut
        // not in that list takes part.
        std::erase_if(pieces, [this](const RemainingPiece& piece) {
            return std::find(m_remnants->unticked.begin(), m_remnants->unticked.end(), piece.managementNumber)
                != m_remnants->unticked.end();
        });
        RemnantRun run { m_remnants->path, { m_remnants->stamp, stockedRemnants(*m_job, pieces) }, {},
            m_job.get() };
        run.plan = planSupply(*m_job, run.supply);
        // When no offcut takes a cut, remnants stays empty and the view plans the whole job on new
        // bars. Otherwise the rest job is derived from the plan before the run is moved away.
        if (!run.plan.cuts.empty()) {
            rest = restJob(*m_job, run.plan);
            remnants = std::move(run);
        }
    }
    ResultView view(remnants ? rest : *m_job, this);
    view.setOptimalFlags(m_flags);
    if (remnants)
        view.setRemnants(std::move(*remnants));
    // The view lives on the stack, so the pointer is set just for the time of exec. requestClose
    // uses it to end the view, and it must be null again before the view is destroyed.
    m_view = &view;
    view.exec();
    m_view = nullptr;
    m_job->pieces.clear();
    m_job->pieceCount = 0;
    // The parts written back shorten the offcuts: the next run reads what the file now holds.
    if (view.registered() && m_remnants) {
        // The file is read into fresh tables, so a failed read cannot leave the source half
        // replaced. On success the unticked numbers stay in force; on failure the source is
        // dropped and later runs use new bars until a file is chosen again.
        TextTable stock = makeStockList();
        TextTable usage = makeUsageList();
        const StockFileRead read = readStockFile(m_remnants->path, stock, usage);
        if (read.status == StockReadStatus::Read) {
            m_remnants->stock = std::move(stock);
            m_remnants->usage = std::move(usage);
            m_remnants->stamp = read.stamp;
        } else {
            m_remnants.reset();
        }
    }
}

// Lets the user choose a stock file and tick the offcuts a run may use. The new source is built
// aside and replaces m_remnants at the very end, so a cancelled dialog, an unreadable file or an
// empty offer leaves the earlier source in place.
void AllocationSetupWindow::useRemnants()
{
    // Offcuts are matched by the name of the steel shape, so a shape has to be selected first.
    if (m_choice.kindIndex == kFreeSettingKind) {
        prompt::error(this, QStringLiteral("端材を使うには形鋼を選んでください。"));
        return;
    }
    FileDialogRequest request;
    request.title = QStringLiteral("在庫ファイル。");
    request.filter = QStringLiteral("鋼材在庫ファイル(*.stk);;すべてのファイル(*.*) (*)");
    request.defaultSuffix = QStringLiteral("stk");
    const QString chosen = chooseOpenFile(this, request);
    if (chosen.isEmpty())
        return;
    auto source = std::make_unique<RemnantSource>();
    source->path = std::filesystem::path(chosen.toStdU16String());
    source->stock = makeStockList();
    source->usage = makeUsageList();
    // The kind name is copied, so a later change in the combo box does not alter it and run can
    // compare the two.
    source->kindName = std::u16string(m_choice.kindName());
    const StockFileRead read = readStockFile(source->path, source->stock, source->usage);
    if (read.status != StockReadStatus::Read) {
        prompt::error(this, QStringLiteral("在庫ファイルを読めません。\r\n%1").arg(chosen));
        return;
    }
    source->stamp = read.stamp;
    // The remaining lengths as the trims typed so far give them; a run applies its own.
    const double head = readReal(fieldText(kIdHeadTrim).toStdU16String(), 0, kMaxLengthMm).value_or(0);
    const double kerf = readReal(fieldText(kIdKerf).toStdU16String(), 0, kMaxLengthMm).value_or(0);
    const std::vector<RemainingPiece> pieces = offeredPieces(*source, head, kerf);
    if (pieces.empty()) {
        prompt::show(this,
            QStringLiteral("この在庫ファイルに使える %1 の端材はありません。").arg(toQ(source->kindName)),
            QStringLiteral("在庫の端材"), prompt::Icon::Information);
        return;
    }
    const double tail = readReal(fieldText(kIdTailTrim).toStdU16String(), 0, kMaxLengthMm).value_or(0);
    // A job made just to carry head trim and kerf into stockedRemnants; it holds no pieces.
    AllocationJob trims;
    trims.headTrim = head;
    trims.kerf = kerf;
    std::vector<std::u16string> grades;
    std::vector<double> rooms;
    // The room is what pieces can use: with 3000 remaining, a start at 10, a tail trim of 20 and a
    // kerf of 2 it is 3000 - 10 - 20 - 2 = 2968.
    for (const StockedRemnant& remnant : stockedRemnants(trims, pieces))
        rooms.push_back(remnant.remnant.remaining - remnant.start - tail - kerf);
    // The grades are gathered in the order of pieces, since the window receives them as a separate
    // list to be matched by position.
    for (const RemainingPiece& piece : pieces)
        grades.push_back(source->stock.cell(piece.row, StockField::Grade));
    // Choosing the same file again brings back the earlier ticks; for another file the window
    // starts with nothing unticked.
    const std::vector<std::u16string> unticked = m_remnants && m_remnants->path == source->path
        ? m_remnants->unticked
        : std::vector<std::u16string>();
    RemnantListWindow window(this, pieces, grades, rooms, unticked);
    if (window.exec() != QDialog::Accepted)
        return;
    source->unticked = window.unticked();
    m_remnants = std::move(source);
}

} // namespace varnholt
