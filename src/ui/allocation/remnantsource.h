// The stock file whose offcuts the set-up window offers to its runs, as read, with the pieces the
// user unticked.
#pragma once

#include "core/inventory/remnantsupply.h"
#include "core/inventory/stockfile.h"
#include "core/records/texttable.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace varnholt {

struct RemnantSource {
    std::filesystem::path path;
    FileStamp stamp; ///< of the file as read: a registration refuses a file changed since
    TextTable stock;
    TextTable usage;
    std::u16string kindName; ///< the 形鋼 the pieces were listed for
    std::vector<std::u16string> unticked; ///< 管理番号 not to cut
};

/// A run's offcuts: the remnants offered, those cut (by the default rule, or by the optimal plan
/// chosen) and the job they were cut for.
struct RemnantRun {
    std::filesystem::path path; ///< the stock file
    RemnantSupply supply;
    RemnantPlan plan;
    const AllocationJob* job = nullptr; ///< the whole job; plan's pieces index it
};

} // namespace varnholt
