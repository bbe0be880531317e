// The file commands of the inventory window: choosing a stock file, reading it, and saving it
// with the shared-file check (a file somebody else saved since it was read is never written
// over), with the states of the Save and Save As menu entries.
#pragma once

#include <filesystem>

class QWidget;

namespace varnholt {

class InventoryState;

class StockFileCommands {
public:
    StockFileCommands(QWidget* owner, InventoryState& state);

    /// Asks for a file and reads it into the state (no current row, no history, not changed).
    /// False when cancelled, unreadable or refused (after its message).
    bool open();
    /// Save (the current file when it exists, else a dialog) or Save As. False when cancelled,
    /// refused or failed (after the message); the document then stays changed.
    bool save(bool askForName);

    /// The lists changed: both save entries are enabled.
    void documentChanged();
    bool saveEnabled() const { return m_saveEnabled; }
    bool saveAsEnabled() const { return m_saveAsEnabled; }

private:
    std::filesystem::path choose(bool forSave) const;
    bool writeTo(const std::filesystem::path& path);

    QWidget* m_owner;
    InventoryState& m_state;
    bool m_saveEnabled = false;
    bool m_saveAsEnabled = false;
};

} // namespace varnholt
