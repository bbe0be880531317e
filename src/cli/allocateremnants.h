// Remnants from a stock file in `varnholt-cli allocate --inventory`: which remnants may be cut, the
// lines and JSON fields of the remnants cut, and the parts written back to the stock file.
#pragma once

#include "cli/allocateoptions.h"
#include "cli/jsonwriter.h"
#include "core/allocation/remnantplan.h"
#include "core/inventory/remnantsupply.h"

#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

namespace varnholt::cli {

/// The linear pieces of the stock file not used up whose 形鋼 is `kind`, with their remaining
/// length (the job's head trim and kerf applied), only those of --numbers when given. Nothing, with
/// the reason on `err` and the exit code in `exitCode`, when the file cannot be read (1) or a
/// number of --numbers is no such piece (2).
std::optional<RemnantSupply> readRemnantSupply(const AllocateOptions& options, std::u16string_view kind,
    const AllocationJob& job, std::ostream& err, int& exitCode);

/// One line per remnant cut: "端材 %s %.1lfm 残り長 %.0lf", each piece as "  %s %.1lf", then
/// "  残り %.0lf" (the new remaining length of the stock file).
void writeRemnantText(
    std::ostream& out, const AllocationJob& job, const RemnantSupply& supply, const RemnantPlan& plan);

/// The JSON fields "remnants" [{number, length, remaining, used, pieces [{mark, length}]}] (used:
/// what the cut takes from remaining) and "newBars" [{length, count}] (the bars of `rest`, longest
/// first).
void writeRemnantJson(JsonWriter& json, const AllocationJob& job, const RemnantSupply& supply,
    const RemnantPlan& plan, const AllocationJob& rest);

/// Writes the pieces of every remnant cut as usage rows (mark, length, 製番 --job) to the stock
/// file, all or nothing. Returns 0, or 2 with the refusal (管理番号, caption and text) on `err`.
int registerRemnantCuts(const AllocateOptions& options, const FileStamp& stamp, const AllocationJob& job,
    const RemnantPlan& plan, std::ostream& err);

} // namespace varnholt::cli
