// The set-up window's choice of optimal plans, kept in the member-list file.
#pragma once

namespace varnholt {

struct OptimalFlags {
    bool optimal = false; ///< 最適化（鋼材最少）: plan with the least steel
    bool mixed = false; ///< 定尺の混在を許す: one plan over all candidate lengths
    bool any() const { return optimal || mixed; }
    bool operator==(const OptimalFlags&) const = default;
};

} // namespace varnholt
