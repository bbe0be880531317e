// Working on a stock file from another tool (the allocation's remnants): the linear pieces that
// are not used up with what remains of them, and registering cut parts into the file by the
// usage registration's rules, refusing a file that changed on disk since it was read.
#pragma once

#include "core/common/message.h"
#include "core/inventory/stockfile.h"
#include "core/inventory/usagerules.h"
#include "core/records/texttable.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace varnholt {

/// A linear stock piece that is not used up.
struct RemainingPiece {
    int row = 0; ///< in the stock list
    std::u16string managementNumber;
    std::u16string kindName;
    std::u16string sizeLabel; ///< サイズ mm
    double lengthMm = 0;
    double remainingMm = 0; ///< from its parts and the trims
};

/// The linear pieces (kind codes other than 7 and 8) without the used-up mark whose length is a
/// finite number above 0, in list order, with their remaining length from the parts and trims (mm).
std::vector<RemainingPiece> remainingLinearPieces(
    const TextTable& stock, const TextTable& usage, double headTrim, double kerf);

/// The trims of the usage registration, mm.
struct Trims {
    double headTrim = 10;
    double kerf = 2;
    double tailTrim = 10;
};

struct PartsInFile {
    std::optional<Message> refusal; ///< nothing was written
    std::u16string refusedNumber; ///< the 管理番号 of the piece refused, when a piece was
    FileStamp stamp; ///< of the file written
};

/// Registers `parts` (in order, each as a new part; a part mark already on the piece counts as
/// answered Yes) on the piece `managementNumber` of the stock file `path` and saves the file
/// atomically. Refused, with nothing written, when the file is no longer as `readStamp` says
/// ("ファイルが他で変更されています。..."), when the piece is missing or a plate, when a part is
/// refused by the registration's rules, or when the save fails.
PartsInFile registerLinearPartsInFile(const std::filesystem::path& path, const FileStamp& readStamp,
    std::u16string_view managementNumber, const std::vector<LinearPartFields>& parts, const Trims& trims);

/// The parts of one stock piece for registerPiecesPartsInFile.
struct PieceParts {
    std::u16string managementNumber;
    std::vector<LinearPartFields> parts;
};

/// Registers the parts of several pieces as registerLinearPartsInFile does for one, reading and
/// saving the file once: when the file is stale or any piece or part is refused, nothing is
/// written and `refusedNumber` names the piece.
PartsInFile registerPiecesPartsInFile(const std::filesystem::path& path, const FileStamp& readStamp,
    const std::vector<PieceParts>& pieces, const Trims& trims);

} // namespace varnholt
