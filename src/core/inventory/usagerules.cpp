// The rules of the usage registration.
#include "core/inventory/usagerules.h"

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorynumbers.h"
#include "core/inventory/sourcerecord.h"
#include "core/inventory/stockregistration.h"
#include "core/text/textops.h"

#include <cmath>

namespace varnholt {

namespace {

// Works out how much of a stock piece its parts use up, and keeps the page list, the usage list
// and the stock row's remaining length in step. refreshUsagePages loads a page from the usage
// list; registering, deleting or writing off a linear piece edits the page first, and mirrorPage
// then copies it back. The checks change nothing and return a message on refusal.
// registerLinearPart does not repeat them, so they have to run before it.
Message refusal(std::u16string text, MessageIcon icon = MessageIcon::Information)
{
    return { std::move(text), u"ERROR", icon, MessageButtons::Ok };
}

/// The stock length of a piece: its 長さ when that is a finite number above 0, else 0 (no bar,
/// no parts).
double pieceLength(std::u16string_view text)
{
    // The comparison is false for NaN too, so that also gives 0.
    const double length = storedNumber(text);
    return length > 0 ? length : 0;
}

TextTable& pageList(InventoryState& state)
{
    return state.usagePage == kPlatePage ? state.plateList : state.linearList;
}

std::u16string remainingText(const InventoryState& state)
{
    // Reads the linear list as it stands, so a caller has to change the list before asking for
    // this text.
    return formatString(u"%.1lf", state.stockLength - pageUsedLength(state));
}

} // namespace

double usedLengthOf(const std::vector<double>& partLengths, double headTrim, double kerf)
{
    if (partLengths.empty())
        return 0;
    // The head trim ends in one cut, and each part then costs its length plus the cut after it.
    // With head trim 10, kerf 3 and parts of 1000 and 2000 this gives 13 + 1003 + 2003 = 3019.
    double used = headTrim + kerf;
    for (double length : partLengths)
        used += length + kerf;
    return used;
}

double usedLength(const InventoryState& state, std::u16string_view managementNumber)
{
    // The current row goes before a search, so if two stock rows share a number the figures come
    // from the one on show.
    const bool isCurrent
        = state.current() && state.currentCell(StockField::ManagementNumber) == managementNumber;
    const int row = isCurrent ? state.currentRow : findStockRow(state, managementNumber);
    // This is a comparison of text: a remaining length of "0" or an empty one does not count as
    // written off and goes on to the sum of the parts.
    if (row >= 0 && state.stock.cell(row, StockField::Remaining) == u"0.0")
        return storedNumber(state.stock.cell(row, StockField::Length));
    std::vector<double> lengths;
    for (int part : state.partsOf(managementNumber))
        lengths.push_back(storedNumber(state.usage.cell(part, UsageField::Length)));
    return usedLengthOf(lengths, state.headTrim, state.kerf);
}

double pageUsedLength(const InventoryState& state)
{
    std::vector<double> lengths;
    lengths.reserve(static_cast<std::size_t>(state.linearList.rowCount()));
    for (const TextRow& part : state.linearList.rows())
        lengths.push_back(storedNumber(part.cells[UsageField::Length]));
    return usedLengthOf(lengths, state.headTrim, state.kerf);
}

void mirrorPage(InventoryState& state)
{
    // The piece is known by the number in the page's first row, so the rows of a page must belong
    // to one piece.
    const TextTable& page = pageList(state);
    // An emptied page still stands for the current piece: its rows go from the usage list.
    const std::u16string number = page.empty() ? state.currentCell(StockField::ManagementNumber)
                                               : page.cell(0, UsageField::ManagementNumber);
    if (number.empty() && page.empty())
        return;
    state.beginStep();
    // The old rows must go before the new ones are appended. Both carry the same number, so a
    // later partsOf would find the new rows as well and remove them.
    state.removeRows(InventoryList::Usage, state.partsOf(number));
    for (const TextRow& part : page.rows())
        state.appendRow(InventoryList::Usage, part.cells);
    state.commitStep();
}

void setUsedUp(InventoryState& state, int flag)
{
    if (!state.current())
        return;
    state.beginStep();
    // The flag lives inside the source text and the check mark is held apart from it, so both are
    // written in the same step.
    state.setCell(InventoryList::Stock, state.currentRow, StockField::Source,
        withUsedFlag(state.currentCell(StockField::Source), flag));
    state.setChecked(state.currentRow, flag == 1);
    state.commitStep();
}

int pageForCurrentRow(const InventoryState& state)
{
    // With no current row the page on show stays as it is.
    if (!state.current())
        return state.usagePage;
    return isPlateKindCode(parseSourceRecord(state.currentCell(StockField::Source)).kindCode) ? kPlatePage
                                                                                              : kLinearPage;
}

void refreshUsagePages(InventoryState& state)
{
    // Comes first because pageList picks its table by usagePage.
    state.usagePage = pageForCurrentRow(state);
    state.linearList.clear();
    state.plateList.clear();
    state.linearPart.assign(UsageField::Count, {});
    state.platePart.assign(UsageField::Count, {});
    state.linearSelection = -1;
    state.plateSelection = -1;
    state.stockLength = state.current() ? pieceLength(state.currentCell(StockField::Length)) : 0;
    // This stays the result for a plate; a linear piece gets its figure below.
    state.remainingLength = state.stockLength;
    if (!state.current())
        return;
    const std::u16string& number = state.currentCell(StockField::ManagementNumber);
    TextTable& page = pageList(state);
    for (int part : state.partsOf(number))
        page.appendRow(state.usage.row(part).cells);
    if (state.usagePage == kLinearPage) {
        // The part buffer starts out with the last part of the list.
        if (!page.empty())
            state.linearPart = page.rows().back().cells;
        // A whole-length part is not charged for trims. With a piece of 5500, head trim 10 and
        // kerf 3, the rule would give 5516 used and -16 remaining.
        state.remainingLength = writtenOffWhole(state) ? 0 : state.stockLength - usedLength(state, number);
    }
}

bool writtenOffWhole(const InventoryState& state)
{
    // The last row decides, and texts are compared, not numbers: a part of "5500.0" does not match
    // a piece of "5500".
    return state.current() && !state.linearList.empty()
        && state.linearList.rows().back().cells[UsageField::Length] == state.currentCell(StockField::Length);
}

std::optional<Message> checkLinearPartFields(const LinearPartFields& fields)
{
    // Job and remarks may stay empty.
    if (fields.mark.empty() || fields.length.empty())
        return refusal(u"部材マークと長さは必須項目です。　!!");
    const std::optional<double> length = finiteNumber(fields.length);
    if (!length || *length <= 0)
        return refusal(u"長さ　!!");
    return std::nullopt;
}

int rowWithMark(const TextTable& list, std::u16string_view mark)
{
    // Returns the first match from the top; the marks must be equal character for character.
    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.cell(row, UsageField::Mark) == mark)
            return row;
    }
    return -1;
}

Message duplicateMarkQuestion()
{
    return { u"エラーではありませんが、既に同名の部材マークがあります。\r\n同名で登録しますか。", u"Warning",
        MessageIcon::Warning, MessageButtons::YesNo };
}

double usedLengthAfter(const InventoryState& state, double lengthMm, int selection)
{
    const double used = pageUsedLength(state);
    // Writing over a part swaps its length and keeps its kerf, which is already in the sum. With
    // 3019 used, putting 1500 over the part of 1000 gives 3519.
    if (selection >= 0 && selection < state.linearList.rowCount())
        return used + lengthMm - storedNumber(state.linearList.cell(selection, UsageField::Length));
    // An empty page has 0 used, so the first part brings the head trim and its cut along: 10 + 3 +
    // 1000 + 3 = 1016. A selection outside the list also counts as a new part.
    return (state.linearList.empty() ? state.headTrim + state.kerf : used) + lengthMm + state.kerf;
}

std::optional<Message> checkPartFits(const InventoryState& state, double lengthMm, int selection)
{
    const double total = usedLengthAfter(state, lengthMm, selection);
    // The tail trim is not part of the used length and is added here. An exact fit passes: 5480
    // used and a tail trim of 20 fit a piece of 5500. A stock length of 0 refuses any part.
    if (!(state.stockLength > 0) || state.stockLength < total + state.tailTrim)
        return refusal(formatString(u"定尺サイズ %.1lfm を超えています。　!!", state.stockLength / 1000));
    return std::nullopt;
}

void registerLinearPart(InventoryState& state, const LinearPartFields& fields, int selection)
{
    if (!state.current())
        return;
    std::vector<std::u16string>& part = state.linearPart;
    part.assign(UsageField::Count, {});
    part[UsageField::ManagementNumber] = state.currentCell(StockField::ManagementNumber);
    part[UsageField::Job] = fields.job;
    part[UsageField::Mark] = fields.mark;
    part[UsageField::Length] = fields.length;
    part[UsageField::Remarks] = fields.remarks;
    // The length is in millimetres, hence the division: 2000 at a unit mass of 3.5 gives "7.0".
    part[UsageField::Weight] = formatString(
        u"%.1lf", storedNumber(fields.length) * storedNumber(state.currentCell(StockField::UnitMass)) / 1000);
    // Worked out before the list changes; afterwards a new part would be counted twice.
    const double total = usedLengthAfter(state, storedNumber(fields.length), selection);
    if (selection >= 0 && selection < state.linearList.rowCount()) {
        // Just the columns from Job to Remarks are written over; the row's other cells keep their
        // text.
        for (int column = UsageField::Job; column <= UsageField::Remarks; ++column)
            state.linearList.setCell(selection, column, part[static_cast<std::size_t>(column)]);
    } else {
        std::vector<std::u16string> cells = part;
        cells[UsageField::NcFile].clear();
        state.linearList.appendRow(cells);
    }
    state.remainingLength = state.stockLength - total;
    // mirrorPage opens and commits a step of its own inside this one, so each beginStep here needs
    // its commitStep.
    state.beginStep();
    mirrorPage(state);
    state.setCell(InventoryList::Stock, state.currentRow, StockField::Remaining, remainingText(state));
    state.commitStep();
}

bool deletePagePart(InventoryState& state, int pageRow)
{
    TextTable& page = pageList(state);
    // pageRow counts rows of the page on show, not of the usage list.
    if (!state.current() || pageRow < 0 || pageRow >= page.rowCount())
        return false;
    // When this was the last part, mirrorPage finds the page empty and uses the current row's
    // number to clear the usage list.
    page.removeRow(pageRow);
    state.beginStep();
    mirrorPage(state);
    if (state.usagePage == kPlatePage) {
        state.platePart.assign(UsageField::Count, {});
    } else {
        state.linearPart.assign(UsageField::Count, {});
        // With no parts left the used length is 0, so the remaining text goes back to the full
        // stock length.
        state.setCell(InventoryList::Stock, state.currentRow, StockField::Remaining, remainingText(state));
        state.remainingLength = state.stockLength - pageUsedLength(state);
    }
    state.commitStep();
    return true;
}

std::optional<Message> writeOffLinear(InventoryState& state)
{
    // No current row gives the same result as success: no message.
    if (!state.current())
        return std::nullopt;
    // The job is required because the whole-piece part below takes it over.
    if (state.currentCell(StockField::Job).empty())
        return refusal(u"在庫リストの製番を修正入力してください。　!!", MessageIcon::Error);
    // The cells stand in the order of the UsageField columns. The length is copied as text, which
    // is what writtenOffWhole compares.
    state.linearPart = { state.currentCell(StockField::ManagementNumber), state.currentCell(StockField::Job),
        {}, state.currentCell(StockField::Length), state.currentCell(StockField::Weight), {}, {} };
    state.linearList.clear();
    state.linearList.appendRow(state.linearPart);
    state.linearSelection = -1;
    state.remainingLength = 0;
    state.beginStep();
    // Must be exactly this text, since usedLength looks for it.
    state.setCell(InventoryList::Stock, state.currentRow, StockField::Remaining, u"0.0");
    setUsedUp(state, 1);
    mirrorPage(state);
    state.commitStep();
    return std::nullopt;
}

std::optional<Message> writeOffPlate(InventoryState& state)
{
    if (!state.current())
        return std::nullopt;
    if (state.currentCell(StockField::Job).empty())
        return refusal(u"在庫リストの製番を修正入力してください。　!!", MessageIcon::Error);
    setUsedUp(state, 1);
    return std::nullopt;
}

std::optional<Message> applyTrims(InventoryState& state, std::u16string_view headTrim,
    std::u16string_view kerf, std::u16string_view tailTrim)
{
    // Works on copies, so a refusal at the third field leaves the state's three trims unchanged.
    double values[3] = { state.headTrim, state.kerf, state.tailTrim };
    const std::u16string_view texts[3] = { headTrim, kerf, tailTrim };
    for (int i = 0; i < 3; ++i) {
        double value = 0;
        const int read = scanText(texts[i], u"%lf", &value);
        if (read != 1)
            continue; // a field that holds no number keeps its value
        if (!std::isfinite(value) || value < 0)
            return refusal(u"切り代、切捨てには 0 以上の数値を入力してください。");
        values[i] = value;
    }
    // The parts already registered must still fit the piece with the new losses.
    if (state.current() && state.usagePage == kLinearPage && !state.linearList.empty()
        && !writtenOffWhole(state)) {
        std::vector<double> lengths;
        for (const TextRow& part : state.linearList.rows())
            lengths.push_back(storedNumber(part.cells[UsageField::Length]));
        // pageUsedLength would use the state's old trims, so the sum is made here with the new
        // ones. Two parts of 2700 with head trim 10 use 5419 at kerf 3 but 5530 at kerf 40, too
        // much for a piece of 5500.
        if (state.stockLength < usedLengthOf(lengths, values[0], values[1]) + values[2])
            return refusal(formatString(u"定尺サイズ %.1lfm を超えています。　!!", state.stockLength / 1000));
    }
    state.headTrim = values[0];
    state.kerf = values[1];
    state.tailTrim = values[2];
    return std::nullopt;
}

bool followTrims(InventoryState& state)
{
    if (!state.current() || state.usagePage != kLinearPage || state.linearList.empty()
        || writtenOffWhole(state))
        return false;
    state.remainingLength = state.stockLength - pageUsedLength(state);
    const std::u16string remaining = remainingText(state);
    // Comparing the rounded text avoids an undo step that changes nothing; remainingLength has
    // already been updated.
    if (state.currentCell(StockField::Remaining) == remaining)
        return false;
    state.beginStep();
    state.setCell(InventoryList::Stock, state.currentRow, StockField::Remaining, remaining);
    state.commitStep();
    return true;
}

} // namespace varnholt
