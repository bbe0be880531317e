// The candidate stock lengths of a run: from the ticked boxes of a shape kind or from a free text.
#pragma once

#include "core/allocation/allocationjob.h"
#include "core/allocation/allocationmessage.h"
#include "core/allocation/shapekinds.h"

#include <optional>
#include <string_view>
#include <vector>

namespace varnholt {

struct FreeStockLengths {
    std::vector<double> lengths; ///< mm, in text order (at most 14); empty on a refusal
    /// "最大 14 です。" (caption "ERROR", information icon) when the text holds more than 14 values.
    std::optional<AllocationMessage> refusal;
};

/// Parses a comma-separated list of metres ("7.5,10.5,13.0"): CR, LF and TAB are removed, each
/// piece is scanned with "%lf" and times 1000 gives a length; a piece that holds no number (or a
/// value that is not finite) gives 0.
FreeStockLengths parseFreeStockLengths(std::u16string_view text);

struct CandidateCollection {
    int count = 0; ///< candidates collected; 0 means none
    /// The free-text refusal, shown while collecting (then count is 0).
    std::optional<AllocationMessage> message;
};

/// Sets all 14 slots of job.candidates to 0, then fills them from the ticked boxes of the kind (box
/// label in metres × 1000) or from the free text for 自由設定, sorted longest first.
CandidateCollection collectCandidates(AllocationJob& job, const StockChoice& choice);

/// The same with the kind given by its name (as the window's combo box text).
CandidateCollection collectCandidates(AllocationJob& job, std::u16string_view shapeKind,
    const std::array<bool, kCandidateSlots>& ticks, std::u16string_view freeText);

} // namespace varnholt
