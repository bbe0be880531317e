// Registering, deleting and marking stock rows.
#include "core/inventory/stockregistration.h"

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorynumbers.h"
#include "core/inventory/sourcerecord.h"
#include "core/inventory/usagerules.h"
#include "core/sections/sectionitem.h"
#include "core/text/textops.h"

#include <unordered_set>

namespace varnholt {

namespace {

// Applies changes to the stock rows of an InventoryState: adding, overwriting, deleting and
// marking. Checks come first and edits follow between beginStep and commitStep, so a refused
// registration leaves the lists untouched and an accepted change forms one step. Registration
// builds the row's texts once, then adds rows or overwrites one depending on the selection. Parts
// are tied to their stock row only by the text of the management number, so a renamed row must
// rename its parts and a deleted row takes them along. For marks, judgeMarkChange only decides and
// applyMark writes.
Message refusal(std::u16string text, MessageIcon icon = MessageIcon::Information)
{
    return { std::move(text), u"ERROR", icon, MessageButtons::Ok };
}

Message numberInUse(const std::u16string& number)
{
    return refusal(formatString(u"管理番号 %s は既に使用されています。", number));
}

/// Whether `number` is the management number of a stock row other than `except`, or of a part
/// that does not belong to `exceptNumber`.
class NumbersInUse {
public:
    // The set holds views of the stock cells, not copies, so it may be queried only while the
    // stock list is unedited. Both users ask their questions before the first edit.
    NumbersInUse(const InventoryState& state, int except, std::u16string_view exceptNumber)
        : m_state(state)
        , m_exceptNumber(except >= 0 ? exceptNumber : std::u16string_view())
        , m_checkExcept(except >= 0)
    {
        m_stock.reserve(static_cast<std::size_t>(state.stock.rowCount()));
        for (int row = 0; row < state.stock.rowCount(); ++row) {
            if (row != except)
                m_stock.insert(state.stock.cell(row, StockField::ManagementNumber));
        }
    }
    bool inStock(std::u16string_view number) const { return m_stock.count(number) > 0; }
    bool contains(std::u16string_view number) const
    {
        if (m_stock.count(number))
            return true;
        // Reached only when no other stock row has the number, so a clash in the stock list still
        // counts. The flag keeps an empty exceptNumber from matching an empty number when no row
        // is excepted.
        if (m_checkExcept && number == m_exceptNumber)
            return false;
        return m_state.hasPartsOf(number);
    }

private:
    const InventoryState& m_state;
    std::u16string_view m_exceptNumber;
    bool m_checkExcept;
    std::unordered_set<std::u16string_view> m_stock;
};

// Leaves the used-up flag at its default; overwrite puts the old row's flag in afterwards.
SourceRecord sourceFor(const SectionItem& item, bool automatic)
{
    SourceRecord record;
    record.kindCode = item.kindCode;
    record.autoNumbered = automatic ? 1 : 0;
    record.density = item.density;
    record.kindName = item.kindName;
    record.sizeLabel = item.sizeLabel;
    return record;
}

// All numbers are generated and tested before any row is appended, so a clash at the third number
// does not leave two rows behind.
StockRegistration registerNew(
    InventoryState& state, const StockForm& form, const SectionItem& item, std::vector<std::u16string> texts)
{
    StockRegistration result;
    const std::u16string base = form.automatic ? managementNumberAt(state.clock()) : form.managementNumber;
    const NumbersInUse inUse(state, -1, {});
    std::vector<std::u16string> numbers;
    numbers.reserve(static_cast<std::size_t>(std::max(0, item.quantity)));
    int taken = -1;
    for (int n = 1; n <= item.quantity && taken < 0; ++n) {
        numbers.push_back(formatString(u"%s-%d", base, n));
        // A number cut to the cell's size would lose its "-n" and repeat within the batch.
        if (numbers.back().size() >= kFieldCapacity) {
            result.refusal = refusal(u"管理番号　!!");
            return result;
        }
        // Holds the zero-based index of the clash and ends the loop, so `numbers` stops with the
        // number that clashed.
        if (inUse.inStock(numbers.back()))
            taken = n - 1;
    }
    // The parts are looked at once for all the numbers up to the first one in stock.
    const int withParts = state.firstWithParts(numbers);
    // The earliest clash is the one reported. With A-3 in stock and parts under A-2, `taken` is 2
    // and `withParts` is 1, so the message names A-2.
    if (withParts >= 0 && (taken < 0 || withParts < taken))
        taken = withParts;
    if (taken >= 0) {
        result.refusal = numberInUse(numbers[static_cast<std::size_t>(taken)]);
        result.clearSelection = true;
        return result;
    }
    // The record is the same for the whole batch; only the management number changes from row to
    // row below.
    texts[StockField::Source] = formatSourceRecord(sourceFor(item, form.automatic));
    state.beginStep();
    for (const std::u16string& number : numbers) {
        texts[StockField::ManagementNumber] = number;
        result.rows.push_back(state.appendRow(InventoryList::Stock, texts));
    }
    state.commitStep();
    return result;
}

StockRegistration overwrite(InventoryState& state, const StockForm& form, const SectionItem& item,
    std::vector<std::u16string> texts, int row)
{
    StockRegistration result;
    const TextRow& old = state.stock.row(row);
    // Copied because the parts are looked up by it after replaceRow has put new cells in the row
    // that `old` refers to.
    const std::u16string oldNumber = old.cells[StockField::ManagementNumber];
    // An automatic form keeps the row's number. A typed one is cut to the cell's size first, so
    // that the comparison and the uniqueness check see the text that will be stored.
    const std::u16string number = form.automatic ? oldNumber : fitToCapacity(form.managementNumber);
    if (number != oldNumber && NumbersInUse(state, row, oldNumber).contains(number)) {
        result.refusal = numberInUse(number);
        return result;
    }
    const bool parts = state.hasPartsOf(oldNumber);
    if (parts) {
        // Compared as text, not as numbers: a stored "6000" differs from the "6000.0" that
        // stockRowTexts writes.
        if (texts[StockField::KindName] != old.cells[StockField::KindName]
            || texts[StockField::Length] != old.cells[StockField::Length]) {
            result.refusal = refusal(u"使用状況が登録されているため形鋼と長さは変更できません。　!!");
            return result;
        }
        // stockRowTexts has set this cell to the full length, which would ignore the parts already
        // cut.
        texts[StockField::Remaining] = old.cells[StockField::Remaining];
    }
    SourceRecord source = sourceFor(item, form.automatic);
    // The used-up state is kept twice, in this flag and in the row's check mark copied below; both
    // must be carried over to stay in step.
    source.usedFlag = parseSourceRecord(old.cells[StockField::Source]).usedFlag;
    texts[StockField::Source] = formatSourceRecord(source);
    texts[StockField::ManagementNumber] = number;

    TextRow replacement;
    replacement.cells = std::move(texts);
    replacement.checked = old.checked;
    state.beginStep();
    state.replaceRow(InventoryList::Stock, row, std::move(replacement));
    if (number != oldNumber) {
        // partsOf is evaluated once, before the first cell changes, so renaming parts does not
        // disturb the loop.
        for (int part : state.partsOf(oldNumber))
            state.setCell(InventoryList::Usage, part, UsageField::ManagementNumber, number);
    }
    state.commitStep();
    result.rows.push_back(row);
    return result;
}

} // namespace

std::vector<std::u16string> stockRowTexts(const StockForm& form, const SectionItem& item)
{
    std::vector<std::u16string> texts(StockField::Count);
    texts[StockField::ManagementNumber] = form.managementNumber;
    texts[StockField::OrderDate] = form.orderDate;
    texts[StockField::Grade] = form.grade;
    texts[StockField::Standard] = form.standard;
    texts[StockField::Certificate] = form.certificate;
    texts[StockField::Coil] = form.coil;
    texts[StockField::Orderer] = form.orderer;
    texts[StockField::Job] = form.job;
    texts[StockField::KindName] = item.kindName;
    // The item's measures are in metres and the cells in millimetres: a plate of 1.5 by 3 becomes
    // "1500 x 3000".
    texts[StockField::Size] = isPlateKindCode(item.kindCode)
        ? formatString(u"%.0lf x %.0lf", item.plateV * 1000, item.plateH * 1000)
        : item.sizeLabel;
    if (item.thickness > 0)
        texts[StockField::Thickness] = formatString(u"%.1lf", item.thickness);
    texts[StockField::UnitMass] = formatString(u"%.1lf", item.unitMass);
    // A new piece starts with its whole length remaining. Without a length both cells stay empty.
    if (item.length > 0) {
        texts[StockField::Length] = formatString(u"%.1lf", item.length * 1000);
        texts[StockField::Remaining] = texts[StockField::Length];
    }
    texts[StockField::Weight] = formatString(u"%.2lf", item.singleWeight);
    for (std::u16string& text : texts)
        text = fitToCapacity(text);
    return texts;
}

StockRegistration registerStock(
    InventoryState& state, const StockForm& form, const SectionItem& item, int selectedRow)
{
    // The marker that ends the stock rows in the file may not become a number: the rows after it
    // would be read as parts.
    if ((!form.automatic && form.managementNumber.empty())
        || (!form.automatic && form.managementNumber == kStockEndMarker)) {
        StockRegistration result;
        result.refusal = refusal(u"管理番号　!!");
        return result;
    }
    std::vector<std::u16string> texts = stockRowTexts(form, item);
    // An index outside the list counts as no selection, so it adds rows instead of overwriting
    // one.
    if (selectedRow < 0 || selectedRow >= state.stock.rowCount())
        return registerNew(state, form, item, std::move(texts));
    return overwrite(state, form, item, std::move(texts), selectedRow);
}

int deleteStockRow(InventoryState& state, int row)
{
    if (row < 0 || row >= state.stock.rowCount())
        return -1;
    // Copied before the row is removed, since its parts are found by this number afterwards.
    const std::u16string number = state.stock.cell(row, StockField::ManagementNumber);
    state.beginStep();
    state.removeRow(InventoryList::Stock, row);
    state.removeRows(InventoryList::Usage, state.partsOf(number));
    state.currentRow = row < state.stock.rowCount() ? row : -1;
    state.commitStep();
    return state.currentRow;
}

int findStockRow(const InventoryState& state, std::u16string_view managementNumber)
{
    for (int row = 0; row < state.stock.rowCount(); ++row) {
        if (state.stock.cell(row, StockField::ManagementNumber) == managementNumber)
            return row;
    }
    return -1;
}

// A decision with neither refusal nor question raises no objection; rows outside the list and
// plates get this without any length being looked at.
MarkDecision judgeMarkChange(const InventoryState& state, int row, bool checked)
{
    MarkDecision decision;
    if (row < 0 || row >= state.stock.rowCount())
        return decision;
    const SourceRecord source = parseSourceRecord(state.stock.cell(row, StockField::Source));
    if (isPlateKindCode(source.kindCode))
        return decision;
    const double length = storedNumber(state.stock.cell(row, StockField::Length));
    const std::u16string& remainingText = state.stock.cell(row, StockField::Remaining);
    double used = 0;
    double remaining = 0;
    // Exactly this text means the piece is used up, so the whole length counts as used without
    // reading the parts.
    if (remainingText == u"0.0") {
        used = length;
    } else {
        used = usedLength(state, state.stock.cell(row, StockField::ManagementNumber));
        // The stored 残り was worked out with the trims of the registration; the trims of this
        // window are 0 until the usage window opens.
        remaining = finiteNumber(remainingText).value_or(length - used);
    }
    if (!checked && remaining == 0) {
        decision.refusal
            = refusal(u"残りがゼロの場合、使用済みのチェックフラグは外せません。　!!", MessageIcon::Error);
    } else if (checked && used == 0) {
        decision.refusal
            = refusal(u"未使用の場合、使用済みのチェックフラグは付けられません。　!!", MessageIcon::Error);
    } else if (checked && remaining > state.usedUpLength) {
        // Asked only above the limit: with a limit of 500, a remainder of 1200 asks and one of 500
        // does not.
        decision.question = Message {
            formatString(
                u"残り長さが %.0lf あります。\r\n使用済みにする長さ %.0lf には達しませんがよろしいですか。",
                remaining, state.usedUpLength),
            u"Warning", MessageIcon::Question, MessageButtons::YesNo
        };
    }
    return decision;
}

void applyMark(InventoryState& state, int row, bool checked)
{
    if (row < 0 || row >= state.stock.rowCount())
        return;
    state.beginStep();
    // The flag goes into the record as well because parseStockFile sets the check mark from it
    // when the file is read again. No rule is checked here, so judgeMarkChange has to be asked
    // beforehand.
    state.setCell(InventoryList::Stock, row, StockField::Source,
        withUsedFlag(state.stock.cell(row, StockField::Source), checked ? 1 : 0));
    state.setChecked(row, checked);
    state.commitStep();
}

} // namespace varnholt
