// Member lists for the allocation benchmarks, generated from a fixed seed so every run plans the
// same job.
#pragma once

#include "core/allocation/allocationjob.h"
#include "core/allocation/memberrow.h"
#include "core/allocation/planner.h"
#include "core/allocation/remnantplan.h"
#include "core/text/textops.h"

#include <cstdint>
#include <random>
#include <vector>

namespace varnholt::bench {

/// `rows` member rows, quantities 1-`maxQuantity`, whole-millimetre lengths 300-5900.
inline std::vector<MemberRow> shopRows(int rows, int maxQuantity, std::uint64_t seed = 20240611)
{
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> length(300, 5900);
    std::uniform_int_distribution<int> quantity(1, maxQuantity);
    std::vector<MemberRow> result;
    for (int i = 0; i < rows; ++i) {
        result.push_back(MemberRow { formatString(u"M%d", i + 1),
            formatString(u"%7.1lf", double(length(random))), formatString(u"%3d", quantity(random)) });
    }
    return result;
}

/// Fourteen candidates from 6 m to 13 m, longest first.
inline std::array<double, kCandidateSlots> shopCandidates()
{
    return { 13000, 12000, 11500, 11000, 10500, 10000, 9500, 9000, 8500, 8000, 7500, 7000, 6500, 6000 };
}

/// The shop job: 200 rows, quantities 1-100 (about 10,000 pieces), the fourteen candidates, kerf 2.
inline AllocationJob shopJob()
{
    AllocationJob job;
    job.kerf = 2;
    job.candidates = shopCandidates();
    expandPieces(job, shopRows(200, 100));
    return job;
}

/// 50 offcuts of 1 to 9 m, whole millimetres, each with its room for the cut 4 mm shorter (the
/// start and the kerf behind the last part, as a stock file with kerf 2 gives them).
inline std::vector<Remnant> shopOffcuts()
{
    std::mt19937_64 random(20241218);
    std::uniform_int_distribution<int> length(1000, 9000);
    std::vector<Remnant> offcuts;
    for (int i = 0; i < 50; ++i) {
        const double mm = length(random);
        offcuts.push_back({ formatString(u"Z%d", i + 1), mm, mm - 4 });
    }
    return offcuts;
}

} // namespace varnholt::bench
