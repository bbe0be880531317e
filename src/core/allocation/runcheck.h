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

/// Shows a question with its caption, icon and buttons (the confirmations: "WARNING", information
/// icon, OK and Cancel; the long-length question: Yes and No) and returns whether OK or Yes was
/// chosen.
using AskFunction = std::function<bool(const AllocationMessage& question)>;

struct RunCheck {
    bool go = false;
    /// What to show, in order: at most a notice of the candidate collection, then the refusal
    /// that stopped the run (none when go is true or when a question was cancelled).
    std::vector<AllocationMessage> messages;
    /// The member row the refusal is about (the first one longer than every candidate), else -1.
    int refusedRow = -1;
};

/// Stock lengths from this length on (mm) are asked about before a run.
inline constexpr double kLongStockLength = 100000;
/// Stock lengths beyond this (mm, a thousand kilometres) are refused: no drawing or sum holds them.
inline constexpr double kMaxStockLengthMm = 1e9;

/// "そんな長い物運べるの ？" (caption "WARNING", warning icon, Yes and No): asked before a member of
/// 15 m or more is added, and before a run or a bar with a stock length of 100 m or more.
AllocationMessage longLengthQuestion();

/// Checks a run: stores the kind name in job.shapeKind; refuses an empty list; refuses a member row
/// whose length or quantity holds no number (naming the row and the column); refuses more than
/// 1,000,000 pieces; reads the kerf and trims (refusing blank texts and negative or non-finite
/// values); asks about trims and a kerf of 0; collects the candidates, refusing free lengths with
/// no length above 0 ("定尺サイズ　!!") and asking about one of 100 m or more; refuses a member
/// longer than the longest candidate with its trims.
/// On go the caller runs expandPieces.
RunCheck validateRun(AllocationJob& job, const MemberRowStore& rows, std::u16string_view kerfText,
    std::u16string_view headText, std::u16string_view tailText, const StockChoice& choice,
    const AskFunction& ask);
/// validateRun on the rows as texts (the set-up window's list).
RunCheck validateRun(AllocationJob& job, const std::vector<MemberRow>& rows, std::u16string_view kerfText,
    std::u16string_view headText, std::u16string_view tailText, const StockChoice& choice,
    const AskFunction& ask);

} // namespace varnholt
