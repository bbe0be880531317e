// Small helpers that build allocation jobs for the tests.
#pragma once

#include "core/allocation/allocationjob.h"
#include "core/allocation/memberrow.h"
#include "core/allocation/planner.h"
#include "core/text/textops.h"

#include <string>
#include <vector>

namespace varnholt::testing {

struct Member {
    std::u16string mark;
    double length;
    int quantity;
};

/// Member rows as the set-up window writes them ("%7.1lf", "%3d").
inline std::vector<MemberRow> memberRows(const std::vector<Member>& members)
{
    std::vector<MemberRow> rows;
    for (const Member& m : members)
        rows.push_back({ m.mark, formatString(u"%7.1lf", m.length), formatString(u"%3d", m.quantity) });
    return rows;
}

/// A job with these trims and pieces (expanded from one row per piece, marks P1, P2, ...).
inline void fillJob(
    AllocationJob& job, double kerf, double head, double tail, const std::vector<double>& lengths)
{
    job.kerf = kerf;
    job.headTrim = head;
    job.tailTrim = tail;
    std::vector<MemberRow> rows;
    for (std::size_t i = 0; i < lengths.size(); ++i)
        rows.push_back(
            { formatString(u"P%d", static_cast<int>(i + 1)), formatString(u"%.17g", lengths[i]), u"1" });
    expandPieces(job, rows);
}

} // namespace varnholt::testing
