// Stock-file work for other tools.
#include "core/inventory/stockfileparts.h"

#include "core/inventory/inventorycolumns.h"
#include "core/inventory/inventorynumbers.h"
#include "core/inventory/inventorystate.h"
#include "core/inventory/sourcerecord.h"
#include "core/inventory/stockregistration.h"
#include "core/inventory/stocksummary.h"

namespace varnholt {

// Lists what is left of a stock file's linear pieces, and registers parts on such pieces directly
// in the file. The registering functions load the file into a local InventoryState, set the trims,
// run the usage registration's checks piece by piece and write the lists back once at the end. All
// edits live in that local state, so an early return drops them. The FileStamp from the caller's
// earlier read ties the parts to the content they were planned for.
std::vector<RemainingPiece> remainingLinearPieces(
    const TextTable& stock, const TextTable& usage, double headTrim, double kerf)
{
    const StockSummary summary = summarizeStock(stock, usage, headTrim, kerf);
    std::vector<RemainingPiece> pieces;
    for (int row = 0; row < stock.rowCount(); ++row) {
        const StockRowSummary& facts = summary.rows[static_cast<std::size_t>(row)];
        // summarizeStock leaves both lengths empty for a piece without a usable length, so this
        // test must come before they are dereferenced below. A remainder of 0 is still a value: an
        // unmarked piece with nothing left is returned too.
        if (stock.row(row).checked || isPlateKindCode(facts.kindCode) || !facts.lengthMm
            || !facts.remainingMm)
            continue;
        pieces.push_back(
            { row, stock.cell(row, StockField::ManagementNumber), stock.cell(row, StockField::KindName),
                stock.cell(row, StockField::Size), *facts.lengthMm, *facts.remainingMm });
    }
    return pieces;
}

namespace {

// Registers `parts` on the piece `managementNumber` of the lists in `state`; the refusal when the
// piece is missing or a plate or a part is refused (the lists may then hold the parts before it).
std::optional<Message> registerOnPiece(
    InventoryState& state, std::u16string_view managementNumber, const std::vector<LinearPartFields>& parts)
{
    state.currentRow = findStockRow(state, managementNumber);
    if (state.currentRow < 0)
        return Message { u"登録する行を選択してください。", u"ERROR", MessageIcon::Information,
            MessageButtons::Ok };
    refreshUsagePages(state);
    if (state.usagePage != kLinearPage)
        return Message { u"在庫リストの選択でしか変更できません。", u"Info", MessageIcon::Information,
            MessageButtons::Ok };
    // Each part is registered before the next is checked, so a later part is judged on a state
    // that already holds the earlier ones.
    for (const LinearPartFields& part : parts) {
        if (std::optional<Message> refusal = checkLinearPartFields(part))
            return refusal;
        if (std::optional<Message> refusal = checkPartFits(state, storedNumber(part.length), -1))
            return refusal;
        registerLinearPart(state, part, -1);
    }
    return std::nullopt;
}

} // namespace

PartsInFile registerLinearPartsInFile(const std::filesystem::path& path, const FileStamp& readStamp,
    std::u16string_view managementNumber, const std::vector<LinearPartFields>& parts, const Trims& trims)
{
    return registerPiecesPartsInFile(path, readStamp, { { std::u16string(managementNumber), parts } }, trims);
}

PartsInFile registerPiecesPartsInFile(const std::filesystem::path& path, const FileStamp& readStamp,
    const std::vector<PieceParts>& pieces, const Trims& trims)
{
    PartsInFile result;
    InventoryState state;
    const StockFileRead read = readStockFile(path, state.stock, state.usage);
    if (read.status == StockReadStatus::NotStockFile) {
        result.refusal = notStockFileMessage(path);
        return result;
    }
    // An unreadable file ends here too, with the same message. The stamps compare size, time and
    // hash, so even identical bytes saved again at another time are refused.
    if (read.status != StockReadStatus::Read || read.stamp != readStamp) {
        result.refusal = changedElsewhereMessage();
        return result;
    }
    state.headTrim = trims.headTrim;
    state.kerf = trims.kerf;
    state.tailTrim = trims.tailTrim;
    // Every piece is checked before the file is written once: one refusal leaves it untouched.
    for (const PieceParts& piece : pieces) {
        // The assignment is intended: an accepted piece leaves the refusal empty.
        if ((result.refusal = registerOnPiece(state, piece.managementNumber, piece.parts))) {
            result.refusedNumber = piece.managementNumber;
            return result;
        }
    }
    const StockFileWrite written = writeStockFile(path, state.stock, state.usage);
    if (!written.saved) {
        result.refusal = saveFailedMessage(path);
        return result;
    }
    result.stamp = written.stamp;
    return result;
}

} // namespace varnholt
