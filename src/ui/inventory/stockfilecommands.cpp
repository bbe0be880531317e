// The inventory's file commands.
#include "ui/inventory/stockfilecommands.h"

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorystate.h"
#include "core/inventory/stockfile.h"
#include "ui/toolkit/seams.h"

#include <QStandardPaths>

namespace varnholt {

// Opens and saves the stock file for the inventory window and tracks which save entries are
// enabled. open() and save() get their path from choose(), and writing goes through writeTo().
// They share the state's path, stamp and changed flag: the stamp is taken at each successful read
// or write, and save() compares it with the file's present one before writing over it.
StockFileCommands::StockFileCommands(QWidget* owner, InventoryState& state)
    : m_owner(owner)
    , m_state(state)
{
}

// Only switches the entries on; open() and writeTo() are what switch them off.
void StockFileCommands::documentChanged()
{
    if (m_state.changed) {
        m_saveEnabled = true;
        m_saveAsEnabled = true;
    }
}

std::filesystem::path StockFileCommands::choose(bool forSave) const
{
    FileDialogRequest request;
    request.title = QStringLiteral("鋼材在庫ファイル。");
    request.filter = QStringLiteral("鋼材在庫ファイル(*.stk);;すべてのファイル(*.*)");
    request.defaultSuffix = QStringLiteral("stk");
    request.folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // With C:/stock/a.stk as the current file, the dialog gets that whole path as its name and
    // C:/stock as its folder; without a current file it starts in the documents folder.
    if (!m_state.path.empty()) {
        // The dialog starts with the current file, as its path buffer keeps it between calls.
        request.fileName = QString::fromStdU16String(m_state.path.u16string());
        request.folder = QString::fromStdU16String(m_state.path.parent_path().u16string());
    }
    const QString chosen = forSave ? chooseSaveFile(m_owner, request) : chooseOpenFile(m_owner, request);
    return chosen.isEmpty() ? std::filesystem::path() : std::filesystem::path(chosen.toStdU16String());
}

bool StockFileCommands::open()
{
    const std::filesystem::path path = choose(false);
    if (path.empty())
        return false;
    // Read into local lists, so a refused or unreadable file leaves the current document as it
    // was.
    TextTable stock = makeStockList(), usage = makeUsageList();
    const StockFileRead read = readStockFile(path, stock, usage);
    if (read.status == StockReadStatus::Unreadable)
        return false;
    if (read.status == StockReadStatus::NotStockFile) {
        // Opened empty, the next save would write over somebody's other file.
        ask(m_owner, notStockFileMessage(path));
        return false;
    }
    m_state.loadLists(std::move(stock), std::move(usage));
    m_state.path = path;
    m_state.stamp = read.stamp;
    // A file just read has nothing to save, but it can be saved under another name.
    m_saveEnabled = false;
    m_saveAsEnabled = true;
    return true;
}

bool StockFileCommands::writeTo(const std::filesystem::path& path)
{
    const StockFileWrite written = writeStockFile(path, m_state.stock, m_state.usage);
    if (!written.saved) {
        ask(m_owner, saveFailedMessage(path));
        return false;
    }
    // Reached only after a successful write; on failure the path, stamp and changed flag keep
    // their values, so the save can be repeated.
    m_state.path = path;
    m_state.stamp = written.stamp;
    m_state.changed = false;
    m_saveEnabled = false;
    m_saveAsEnabled = false;
    return true;
}

bool StockFileCommands::save(bool askForName)
{
    std::error_code error;
    // With the error code, exists() reports a failure as false instead of throwing; a file that
    // has disappeared then leads to the dialog.
    const bool existing = !m_state.path.empty() && std::filesystem::exists(m_state.path, error);
    if (!askForName && existing) {
        // The check needs a stamp from an earlier read or write. A difference means the file was
        // changed since, and the save stops before touching it.
        if (m_state.stamp && currentStamp(m_state.path) != m_state.stamp) {
            ask(m_owner, changedElsewhereMessage());
            return false;
        }
        return writeTo(m_state.path);
    }
    const std::filesystem::path path = choose(true);
    return !path.empty() && writeTo(path);
}

} // namespace varnholt
