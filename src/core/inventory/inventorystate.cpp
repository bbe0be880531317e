// The inventory's document record and its edit history.
#include "core/inventory/inventorystate.h"

#include "core/inventory/inventorycolumns.h"

namespace varnholt {

namespace {

// currentCell returns a reference, so the "no current row" case needs a text that outlives the
// call.
const std::u16string kNoText;

// FNV-1a over the UTF-16 units. Different numbers can share a hash, so whoever finds an equal key
// must still compare the texts.
std::uint64_t numberKey(std::u16string_view number)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (char16_t unit : number) {
        hash ^= unit;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Strips the selection and focus flags, which belong to the view, so that the history holds the
// row's data and not what was highlighted at the time.
TextRow plainRow(TextRow row)
{
    row.selected = false;
    row.focused = false;
    return row;
}

} // namespace

// The parentheses on linearPart and platePart matter: they create UsageField::Count empty texts,
// so each field can be indexed from the start.
InventoryState::InventoryState()
    : stock(makeStockList())
    , usage(makeUsageList())
    , clock(systemLocalTime)
    , linearList(makeLinearPartList())
    , plateList(makePlatePartList())
    , linearPart(UsageField::Count)
    , platePart(UsageField::Count)
{
}

// The range check covers both -1 and an index past the end. The pointer leads into the stock list,
// so it must not be kept across an edit.
const TextRow* InventoryState::current() const
{
    if (currentRow < 0 || currentRow >= stock.rowCount())
        return nullptr;
    return &stock.row(currentRow);
}

const std::u16string& InventoryState::currentCell(int column) const
{
    return current() ? stock.cell(currentRow, column) : kNoText;
}

const std::vector<std::uint64_t>& InventoryState::usageKeys() const
{
    // The keys are built on the first look-up and rebuilt when flagged invalid or when the row
    // count differs. A number changed directly in `usage` with the count unchanged would go
    // unnoticed, which is why edits must report through keysChanged.
    if (!m_keysValid || m_usageKeys.size() != static_cast<std::size_t>(usage.rowCount())) {
        m_usageKeys.clear();
        m_usageKeys.reserve(static_cast<std::size_t>(usage.rowCount()));
        for (const TextRow& row : usage.rows())
            m_usageKeys.push_back(numberKey(row.cells[0]));
        m_keysValid = true;
    }
    return m_usageKeys;
}

void InventoryState::keysChanged(int row, bool inserted, bool removed)
{
    // Called after the usage list changed at `row`; a cache that is not built stays unbuilt.
    if (!m_keysValid)
        return;
    const auto at = m_usageKeys.begin() + row;
    if (removed) {
        if (row < static_cast<int>(m_usageKeys.size()))
            m_usageKeys.erase(at);
    } else if (inserted) {
        // Reads the new text from the list itself, so the row must already be in place.
        m_usageKeys.insert(at, numberKey(usage.cell(row, 0)));
    } else if (row < static_cast<int>(m_usageKeys.size())) {
        *at = numberKey(usage.cell(row, 0));
    }
    // A count that no longer agrees means the keys have lost step with the rows; dropping them
    // makes the next look-up rebuild them.
    if (m_usageKeys.size() != static_cast<std::size_t>(usage.rowCount()))
        m_keysValid = false;
}

std::vector<int> InventoryState::partsOf(std::u16string_view managementNumber) const
{
    const std::vector<std::uint64_t>& keys = usageKeys();
    const std::uint64_t key = numberKey(managementNumber);
    std::vector<int> rows;
    for (std::size_t row = 0; row < keys.size(); ++row) {
        // The hash rejects nearly all other rows cheaply; the text comparison then rules out a
        // collision.
        if (keys[row] == key && usage.row(static_cast<int>(row)).cells[0] == managementNumber)
            rows.push_back(static_cast<int>(row));
    }
    return rows;
}

bool InventoryState::hasPartsOf(std::u16string_view managementNumber) const
{
    const std::vector<std::uint64_t>& keys = usageKeys();
    const std::uint64_t key = numberKey(managementNumber);
    for (std::size_t row = 0; row < keys.size(); ++row) {
        if (keys[row] == key && usage.row(static_cast<int>(row)).cells[0] == managementNumber)
            return true;
    }
    return false;
}

// Maps each wanted number's hash to its index, then walks the usage keys once, keeping the
// smallest index confirmed by text. With numbers A, B, C and usage rows for C and then B, `first`
// goes from 2 to 1, and 1 is returned. A multimap is needed because equal numbers or colliding
// hashes share a key.
int InventoryState::firstWithParts(const std::vector<std::u16string>& numbers) const
{
    std::unordered_multimap<std::uint64_t, int> wanted;
    wanted.reserve(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i)
        wanted.emplace(numberKey(numbers[i]), static_cast<int>(i));
    const std::vector<std::uint64_t>& keys = usageKeys();
    int first = -1;
    for (std::size_t row = 0; row < keys.size(); ++row) {
        const auto [begin, end] = wanted.equal_range(keys[row]);
        for (auto it = begin; it != end; ++it) {
            // An index that cannot improve the result is skipped before its text is compared.
            if ((first < 0 || it->second < first)
                && usage.row(static_cast<int>(row)).cells[0] == numbers[static_cast<std::size_t>(it->second)])
                first = it->second;
        }
    }
    return first;
}

// Outside a step the edit still takes effect but leaves no history and does not set `changed`, so
// callers must wrap their edits in beginStep and commitStep.
void InventoryState::record(RowEdit edit)
{
    if (m_open)
        m_open->edits.push_back(std::move(edit));
}

void InventoryState::setCell(InventoryList which, int row, int column, std::u16string_view text)
{
    TextTable& table = mutableList(which);
    // The cell is compared with the fitted text, so writing the same value again records nothing
    // and cannot create an empty undo step.
    if (row < 0 || row >= table.rowCount() || table.cell(row, column) == fitToCapacity(text))
        return;
    TextRow before = plainRow(table.row(row));
    table.setCell(row, column, text);
    if (which == InventoryList::Usage)
        keysChanged(row, false, false);
    record({ which, row, std::move(before), plainRow(table.row(row)) });
}

void InventoryState::setChecked(int row, bool checked)
{
    if (row < 0 || row >= stock.rowCount() || stock.row(row).checked == checked)
        return;
    TextRow before = plainRow(stock.row(row));
    stock.row(row).checked = checked;
    record({ InventoryList::Stock, row, std::move(before), plainRow(stock.row(row)) });
}

// Takes cells and check mark from `replacement`, but keeps the selection, focus and item data of
// the row it replaces. The cells are first brought to the list's column count and fitted. An edit
// is recorded even if nothing differs.
void InventoryState::replaceRow(InventoryList which, int row, TextRow replacement)
{
    TextTable& table = mutableList(which);
    if (row < 0 || row >= table.rowCount())
        return;
    replacement.cells.resize(static_cast<std::size_t>(table.columnCount()));
    for (std::u16string& cell : replacement.cells)
        cell = fitToCapacity(cell);
    TextRow& target = table.row(row);
    TextRow before = plainRow(target);
    replacement.selected = target.selected;
    replacement.focused = target.focused;
    replacement.itemData = target.itemData;
    target = std::move(replacement);
    if (which == InventoryList::Usage)
        keysChanged(row, false, false);
    record({ which, row, std::move(before), plainRow(target) });
}

int InventoryState::appendRow(InventoryList which, const std::vector<std::u16string>& cells, bool checked)
{
    TextTable& table = mutableList(which);
    const int row = table.appendRow(cells);
    table.row(row).checked = checked;
    if (which == InventoryList::Usage)
        keysChanged(row, true, false);
    // No `before` marks the edit as an insertion, so undo removes the row again.
    record({ which, row, std::nullopt, plainRow(table.row(row)) });
    return row;
}

void InventoryState::removeRow(InventoryList which, int row)
{
    TextTable& table = mutableList(which);
    if (row < 0 || row >= table.rowCount())
        return;
    // Must come before the removal, while the row can still be copied; the key update below must
    // come after it.
    record({ which, row, plainRow(table.row(row)), std::nullopt });
    table.removeRow(row);
    if (which == InventoryList::Stock)
        shiftCurrentOnRemove(row);
    else
        keysChanged(row, false, true);
}

// The indices must be in range, sorted and without duplicates, since `next` moves on only at an
// exact match. For {1, 3} the edits are recorded as 3, then 1: undo inserts at 1 and then at 3,
// redo removes 3 and then 1, and every index is right at its turn.
void InventoryState::removeRows(InventoryList which, const std::vector<int>& ascending)
{
    TextTable& table = mutableList(which);
    if (ascending.empty())
        return;
    // Recorded from the last to the first, so that undo puts them back in ascending order.
    for (auto index = ascending.rbegin(); index != ascending.rend(); ++index) {
        record({ which, *index, plainRow(table.row(*index)), std::nullopt });
        if (which == InventoryList::Stock)
            shiftCurrentOnRemove(*index);
    }
    const bool keys = which == InventoryList::Usage && m_keysValid;
    int kept = 0;
    std::size_t next = 0;
    // Moves the kept rows forward over the gaps. With five rows and {1, 3}, row 2 goes to 1 and
    // row 4 to 2, which leaves `kept` at 3. The keys move along, so they need no rehashing.
    for (int row = 0; row < table.rowCount(); ++row) {
        if (next < ascending.size() && ascending[next] == row) {
            ++next;
            continue;
        }
        if (kept != row) {
            table.row(kept) = std::move(table.row(row));
            if (keys)
                m_usageKeys[static_cast<std::size_t>(kept)] = m_usageKeys[static_cast<std::size_t>(row)];
        }
        ++kept;
    }
    if (keys)
        m_usageKeys.resize(static_cast<std::size_t>(kept));
    // Cutting from the end drops the leftover rows without shifting any other.
    while (table.rowCount() > kept)
        table.removeRow(table.rowCount() - 1);
}

void InventoryState::shiftCurrentOnInsert(int index)
{
    // A row inserted at the current index pushes the current piece down by one, so the index
    // follows the piece and not the position.
    if (currentRow >= index)
        ++currentRow;
}

void InventoryState::shiftCurrentOnRemove(int index)
{
    if (currentRow == index)
        currentRow = -1;
    else if (currentRow > index)
        --currentRow;
}

// Steps nest: only the outermost call opens one and notes the current row, so an operation built
// from smaller ones becomes a single undo step.
void InventoryState::beginStep()
{
    if (m_depth++ == 0)
        m_open = EditStep { {}, currentRow, currentRow };
}

// Only the commit matching the outermost beginStep closes the step; inner commits and a commit
// without a step return false. A step without edits is dropped and leaves the redo steps usable.
bool InventoryState::commitStep()
{
    if (m_depth == 0 || --m_depth > 0)
        return false;
    EditStep step = std::move(*m_open);
    m_open.reset();
    if (step.edits.empty())
        return false;
    step.currentAfter = currentRow;
    m_undo.push_back(std::move(step));
    m_redo.clear();
    changed = true;
    return true;
}

// Going back swaps the two sides of the edit, so undoing a removal is an insertion and the
// reverse. Both rows present means a replacement. Nothing is recorded here, because undo and redo
// move whole steps between their stacks.
void InventoryState::apply(const RowEdit& edit, bool forward)
{
    TextTable& table = mutableList(edit.list);
    const std::optional<TextRow>& from = forward ? edit.before : edit.after;
    const std::optional<TextRow>& to = forward ? edit.after : edit.before;
    if (from && to) {
        if (edit.index < table.rowCount()) {
            TextRow& target = table.row(edit.index);
            const bool selected = target.selected;
            target = *to;
            // The recorded row has its selection cleared, so the live flag is put back.
            target.selected = selected;
            if (edit.list == InventoryList::Usage)
                keysChanged(edit.index, false, false);
        }
    } else if (to) {
        const int index = table.insertRow(edit.index, to->cells);
        // insertRow receives only the cells, so the check mark has to be set separately.
        table.row(index).checked = to->checked;
        if (edit.list == InventoryList::Stock)
            shiftCurrentOnInsert(index);
        else
            keysChanged(index, true, false);
    } else if (from && edit.index < table.rowCount()) {
        table.removeRow(edit.index);
        if (edit.list == InventoryList::Stock)
            shiftCurrentOnRemove(edit.index);
        else
            keysChanged(edit.index, false, true);
    }
}

bool InventoryState::undo()
{
    // Refused while a step is open, because the edits recorded so far hold indices that rely on
    // the lists as they are now.
    if (m_undo.empty() || m_open)
        return false;
    EditStep step = std::move(m_undo.back());
    m_undo.pop_back();
    // Runs backwards, because each edit's index is valid only in the state that edit left behind.
    for (auto edit = step.edits.rbegin(); edit != step.edits.rend(); ++edit)
        apply(*edit, false);
    // Overrides the shifting done by apply, which loses the current row when that row is removed;
    // an index past the end becomes -1.
    currentRow = step.currentBefore < stock.rowCount() ? step.currentBefore : -1;
    m_redo.push_back(std::move(step));
    changed = true;
    return true;
}

bool InventoryState::redo()
{
    if (m_redo.empty() || m_open)
        return false;
    EditStep step = std::move(m_redo.back());
    m_redo.pop_back();
    // Runs forwards, repeating the edits in the order in which they were first made.
    for (const RowEdit& edit : step.edits)
        apply(edit, true);
    currentRow = step.currentAfter < stock.rowCount() ? step.currentAfter : -1;
    m_undo.push_back(std::move(step));
    changed = true;
    return true;
}

void InventoryState::clearHistory()
{
    m_undo.clear();
    m_redo.clear();
}

// Leaves the path, file stamp, trims and used-up length as they are; a caller that opens another
// file sets those itself.
void InventoryState::loadLists(TextTable newStock, TextTable newUsage)
{
    stock = std::move(newStock);
    usage = std::move(newUsage);
    // Needed even though usageKeys compares counts: a new list with as many rows as the old one
    // would otherwise be searched with the old keys.
    m_keysValid = false;
    currentRow = -1;
    changed = false;
    // The recorded edits hold row indices of the replaced lists and would change unrelated rows in
    // the new ones.
    clearHistory();
    linearList.clear();
    plateList.clear();
    linearSelection = -1;
    plateSelection = -1;
    stockLength = 0;
    remainingLength = 0;
}

} // namespace varnholt
