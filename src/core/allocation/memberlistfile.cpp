// The member-list file (.len) and the file state of the set-up window.
#include "core/allocation/memberlistfile.h"

#include "core/allocation/candidates.h"
#include "core/records/atomicfile.h"
#include "core/records/filereading.h"
#include "core/records/listrecords.h"

#include <climits>
#include <sstream>

namespace varnholt {

namespace {

// Turns the member list and the stock-length choice into one table of three-cell rows, and back. A
// save appends the choice and the optimal flags as extra rows marked in cell 0, serialises the
// table, strips those rows again and writes the bytes. An open takes the flags rows out first and
// then lets the remaining marked rows set the choice, so the list ends up with members alone.
// MemberListFile wraps both and keeps the current path and the menu states in step with the
// modified flag, which lives in the job it shares with its caller.
constexpr int kColumns = 3;

/// The leading whole number of a text (blanks, a sign, decimal digits); 0 when there is none.
long long leadingNumber(std::u16string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // Checked before the multiplication: up to this bound value * 10 + 9 still fits, so a
        // longer digit run saturates by sign instead of overflowing.
        if (value > (LLONG_MAX - 9) / 10)
            return negative ? LLONG_MIN : LLONG_MAX;
        value = value * 10 + (text[i] - u'0');
    }
    return negative ? -value : value;
}

/// The value of "NAME=" in a flags text: true for a leading 1.
bool flagValue(std::u16string_view text, std::u16string_view name)
{
    // The "=" belongs to the search key, so the number is read right behind it: in "-1 最適化=1 混在=0"
    // the text after "最適化=" starts with 1, and reading stops at the blank. A missing name counts
    // as off, and so does any other number, such as 10.
    const std::u16string key = std::u16string(name) + u"=";
    const std::size_t at = text.find(key);
    return at != std::u16string_view::npos && leadingNumber(text.substr(at + key.size())) == 1;
}

bool isStockRow(const TextTable& list, int row)
{
    return list.cell(row, 0) == kStockRowMarker;
}

bool isFlagsRow(const TextTable& list, int row)
{
    // A flags row also passes isStockRow; cell 1 alone tells the two apart.
    return list.row(row).cells.size() >= 3 && isStockRow(list, row) && list.cell(row, 1) == kOptimalFlagsKind;
}

/// Removes the rows `remove` picks in one pass, the others kept whole (flags and item data): a file
/// of millions of stock-length rows is read in linear time.
template <class Remove> void removeRowsWhere(TextTable& list, Remove&& remove)
{
    TextTable kept(list.columnCount());
    kept.setColumnSpecs(list.columnSpecs());
    kept.setColumnCount(list.columnCount());
    for (int row = 0; row < list.rowCount(); ++row) {
        // The predicate sees the row before its contents are moved out. Moved-from rows stay in
        // `list` until the end, so the indexes remain valid throughout the pass.
        if (!remove(row))
            kept.row(kept.appendRow()) = std::move(list.row(row));
    }
    list = std::move(kept);
}

} // namespace

std::vector<std::u16string> optimalFlagsRow(const OptimalFlags& flags)
{
    // The leading -1 is what a reader of box indexes finds in cell 2, and applyStockLengthRows
    // ignores it as out of range.
    return { std::u16string(kStockRowMarker), std::u16string(kOptimalFlagsKind),
        formatString(u"-1 最適化=%d 混在=%d", flags.optimal ? 1 : 0, flags.mixed ? 1 : 0) };
}

OptimalFlags takeOptimalFlags(TextTable& list)
{
    OptimalFlags flags;
    bool found = false;
    for (int row = 0; row < list.rowCount(); ++row) {
        if (!isFlagsRow(list, row))
            continue;
        found = true;
        OptimalFlags read;
        read.optimal = flagValue(list.cell(row, 2), u"最適化");
        read.mixed = flagValue(list.cell(row, 2), u"混在");
        if (read.any()) // the last row with a flag on counts
            flags = read;
    }
    // Every flags row goes, including those with both flags off; a list without one is not
    // rebuilt.
    if (found)
        removeRowsWhere(list, [&](int row) { return isFlagsRow(list, row); });
    return flags;
}

StockRows stockLengthRows(AllocationJob& job, const StockChoice& choice)
{
    StockRows result;
    CandidateCollection collected = collectCandidates(job, choice);
    result.message = collected.message;
    // The notice is already in the result here, so a caller can get a message together with no
    // rows.
    if (collected.count < 1)
        return result;
    const std::u16string name(choice.kindName());
    // The free text is stored as typed, in a single row; the ticks are not written for this kind.
    if (choice.kindIndex == kFreeSettingKind) {
        result.rows.push_back({ std::u16string(kStockRowMarker), name, choice.freeText });
        return result;
    }
    // Boxes are stored by index, not by length: ticks on boxes 0 and 3 give two rows whose cell 2
    // reads "0" and "3".
    for (int i = 0; i < choice.boxCount(); ++i) {
        if (choice.ticks[static_cast<std::size_t>(i)])
            result.rows.push_back({ std::u16string(kStockRowMarker), name, formatString(u"%d", i) });
    }
    return result;
}

std::string memberListContent(
    const TextTable& list, const std::vector<std::vector<std::u16string>>& stockRows)
{
    std::ostringstream out(std::ios::binary);
    writeListRecords(out, list, kColumns);
    // The stock rows go through a table of their own because `list` is const; the two record runs
    // simply follow each other in the stream.
    TextTable stock(kColumns);
    for (const auto& row : stockRows)
        stock.appendRow(row);
    writeListRecords(out, stock, kColumns);
    return std::move(out).str();
}

MemberListSave saveMemberList(AllocationJob& job, TextTable& list, const StockChoice& choice,
    const std::filesystem::path& path, const OptimalFlags& flags)
{
    MemberListSave result;
    // The member count before anything is appended marks where to cut the list back to.
    const int members = list.rowCount();
    StockRows stock = stockLengthRows(job, choice);
    result.message = stock.message;
    for (const auto& row : stock.rows)
        list.appendRow(row);
    if (flags.any())
        list.appendRow(optimalFlagsRow(flags));
    std::ostringstream out(std::ios::binary);
    writeListRecords(out, list, kColumns);
    // With 5 members, 2 ticked boxes and a flag on, 8 rows are serialised and the last 3 removed.
    // This comes before the disk write, so the list is restored even when that write fails.
    while (list.rowCount() > members)
        list.removeRow(list.rowCount() - 1);
    const SaveResult saved = saveFileReporting(path, out.view());
    result.saved = saved.saved;
    result.reason = saved.reason;
    // A failed write leaves the flag as it was, so unsaved changes still count as unsaved.
    if (result.saved)
        job.modified = 0;
    return result;
}

void applyStockLengthRows(TextTable& list, StockChoice& choice)
{
    bool first = true;
    bool found = false;
    for (int row = 0; row < list.rowCount(); ++row) {
        if (!isStockRow(list, row))
            continue;
        found = true;
        if (first) {
            const std::u16string& kind = list.cell(row, 1);
            const int index = shapeKindIndex(kind);
            // The kind is selected before any box is ticked, because selecting rebuilds the area
            // the ticks belong to. An unknown name selects the current kind again.
            choice.selectKind(index >= 0 ? index : choice.kindIndex);
            if (kind == kFreeSettingName)
                choice.freeText = list.cell(row, 2);
            first = false;
        }
        const long long box = leadingNumber(list.cell(row, 2));
        // Rejects indexes outside the slots, negative or saturated ones included, before the
        // narrowing to int.
        if (box >= 0 && box < kCandidateSlots)
            choice.setTick(static_cast<int>(box), true);
    }
    if (found)
        removeRowsWhere(list, [&](int row) { return isStockRow(list, row); });
}

bool openMemberList(AllocationJob& job, TextTable& list, StockChoice& choice,
    const std::filesystem::path& path, OptimalFlags* flags)
{
    const FileReadResult file = readOutsideFile(path);
    if (!file)
        return false;
    // Cleared only once the file has been read, so a failed open leaves the caller's list intact.
    list.clear();
    // A file cut short keeps what it holds, as the window always read it.
    readListBytes(*file.bytes, list, kColumns);
    // Must run before applyStockLengthRows, which would treat a flags row as an ordinary stock
    // row: it could be taken for the first one, and it would be deleted with its flags unread.
    const OptimalFlags read = takeOptimalFlags(list);
    if (flags)
        *flags = read;
    applyStockLengthRows(list, choice);
    job.modified = 0;
    return true;
}

TextTable makeMemberList()
{
    TextTable list(kColumns);
    list.setColumnSpecs({ { 0, 100, u"部材マーク" }, { 0, 100, u"長さ" }, { 0, 60, u"数量" } });
    return list;
}

MemberListFile::MemberListFile(AllocationJob& job)
    : m_job(job)
{
    m_job.modified = 0;
}

void MemberListFile::documentChanged()
{
    // Only the step from unmodified to modified touches the menus; later changes find the flag set
    // and leave them alone.
    if (m_job.modified == 0) {
        m_save = MenuState::Enabled;
        m_saveAs = MenuState::Enabled;
    }
    m_job.modified = 1;
}

bool MemberListFile::saveNeedsDialog() const
{
    // The overload with an error code does not throw; a path that cannot be checked counts as not
    // existing and leads to the dialog.
    std::error_code error;
    return m_path.empty() || !std::filesystem::exists(m_path, error);
}

MemberListSave MemberListFile::save(
    TextTable& list, const StockChoice& choice, const std::filesystem::path& path, const OptimalFlags& flags)
{
    MemberListSave result = saveMemberList(m_job, list, choice, path, flags);
    // On failure the previous path and menu states stay, so the window still refers to the file it
    // had.
    if (result.saved) {
        m_path = path;
        m_save = MenuState::Grayed;
        m_saveAs = MenuState::Disabled;
    }
    return result;
}

bool MemberListFile::open(
    TextTable& list, StockChoice& choice, const std::filesystem::path& path, OptimalFlags* flags)
{
    if (!openMemberList(m_job, list, choice, path, flags))
        return false;
    m_path = path;
    m_save = MenuState::Disabled;
    m_saveAs = MenuState::Enabled;
    return true;
}

AllocationMessage MemberListFile::openQuestion()
{
    return { u"保存しますか。", u"WARNING", MessageIcon::Question, MessageButtons::YesNoCancel };
}

AllocationMessage MemberListFile::closeQuestion()
{
    return { u"保存して終了しますか。", u"WARNING", MessageIcon::Question, MessageButtons::YesNoCancel };
}

std::optional<AllocationMessage> MemberListFile::refuseFurtherFile() const
{
    // No message means that the further file may be added.
    if (m_job.modified == 0)
        return std::nullopt;
    return AllocationMessage { u"保存を実行してからでなければなりません。", u"WARNING", MessageIcon::Warning,
        MessageButtons::Ok };
}

} // namespace varnholt
