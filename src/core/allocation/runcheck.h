// The checks made before a run of the allocation.
#pragma once

#include "core/allocation/allocationjob.h"
#include "core/allocation/allocationmessage.h"
#include "core/allocation/memberrow.h"
#include "core/allocation/shapekinds.h"

#include <functional>
#include <string_view>
#include <vector>

namespace varnholt {

/// Shows a confirmation (caption "WARNING", information icon, OK and Cancel) and returns whether OK
/// was chosen.
using AskFunction = std::function<bool(const AllocationMessage& question)>;

struct RunCheck {
    bool go = false;
    /// What to show, in order: at most a notice of the candidate collection, then the refusal
    /// that stopped the run (none when go is true or when a question was cancelled).
    std::vector<AllocationMessage> messages;
};

/// Checks a run: stores the kind name in job.shapeKind; refuses an empty list; refuses a member row
/// whose length or quantity holds no number (naming the row and the column); reads the kerf and
/// trims (refusing blank texts and negative or non-finite values); asks about trims and a kerf of
/// 0; collects the candidates; refuses a member longer than the longest candidate with its trims.
/// On go the caller runs expandPieces.
RunCheck validateRun(AllocationJob& job, const std::vector<MemberRow>& rows, std::u16string_view kerfText,
    std::u16string_view headText, std::u16string_view tailText, const StockChoice& choice,
    const AskFunction& ask);

} // namespace varnholt
