// The results of `varnholt-cli allocate`: the candidate lines and the plan, as text or JSON.
#pragma once

#include "cli/jsonwriter.h"
#include "core/allocation/allocationjob.h"
#include "core/allocation/planner.h"

#include <functional>
#include <ostream>

namespace varnholt::cli {

/// Steel of the current plan: bar count × length when all bars are alike, else the sum of lengths.
double planSteelTotal(const AllocationJob& job);

/// One line per candidate, "選択できます。" with the hint, then one line per bar by number:
/// "%3d 本目 %.1lfm", each piece as "  %s(%d) %.1lf" (mark, sequence, length), "  残り %.0lf".
void writePlanText(std::ostream& out, const AllocationJob& job, const CandidateEvaluation& evaluation);

/// One JSON object: candidates [{length, usable, line}], proposed, selected, hint, barCount,
/// steelTotal, pieceTotal, loss, bars by number [{number, length, used, room,
/// pieces in slot order [{mark, length, sequence, position}]}].
/// Fields written at the end of a plan's JSON object (the remnants of --inventory).
using JsonFields = std::function<void(JsonWriter&)>;

void writePlanJson(std::ostream& out, const AllocationJob& job, const CandidateEvaluation& evaluation,
    const JsonFields& extra = {});

/// A candidate's JSON fields: length, usable, line.
void writeCandidateFields(JsonWriter& json, const CandidateResult& result);

/// The plan's figures as JSON fields: barCount, steelTotal, pieceTotal, loss.
void writePlanFieldsJson(JsonWriter& json, const AllocationJob& job);

/// The plan's bars as the JSON field "bars", by number, each with its pieces in slot order.
void writeBarsJson(JsonWriter& json, const AllocationJob& job);

} // namespace varnholt::cli
