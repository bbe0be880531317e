// The default plan: expansion, worst-fit placement per stock length, evaluation and choice.
#include "core/allocation/planner.h"

#include "core/allocation/planpass.h"
#include "core/text/numbers.h"
#include "core/text/textops.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <future>
#include <new>
#include <numeric>
#include <system_error>

namespace varnholt {

void expandPieces(AllocationJob& job, const MemberRowStore& rows)
{
    struct Expanded {
        std::u16string mark;
        double length;
        std::int64_t quantity;
    };
    std::vector<Expanded> expanded;
    // Only the rows that give pieces are held: a list of millions of rows of quantity 0 is
    // expanded without a copy of itself.
    std::size_t giving = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        giving += rows.quantity(i).value_or(0) > 0 ? 1 : 0;
    expanded.reserve(giving);
    std::int64_t total = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double length = rows.length(i).value_or(0);
        const int quantity = rows.quantity(i).value_or(0);
        if (quantity <= 0)
            continue;
        expanded.push_back(Expanded { std::u16string(rows.mark(i)), length, quantity });
        total += quantity;
    }
    // Sorting the rows (stable) and expanding them in that order sorts the pieces longest first
    // with equal lengths in list order, without sorting every piece.
    std::stable_sort(expanded.begin(), expanded.end(),
        [](const Expanded& a, const Expanded& b) { return a.length > b.length; });

    job.bars.clear();
    job.barCount = 0;
    job.selected = -1;
    job.pieces.clear();
    job.pieces.shrink_to_fit();
    job.pieces.reserve(static_cast<std::size_t>(total));
    for (const Expanded& row : expanded) {
        for (std::int64_t i = 0; i < row.quantity; ++i) {
            Piece& piece = job.pieces.emplace_back();
            piece.length = row.length;
            piece.mark = row.mark;
        }
    }
    job.pieceCount = total;
    job.barCountMemo.clear();
}

void expandPieces(AllocationJob& job, const std::vector<MemberRow>& rows)
{
    expandPieces(job, MemberRowStore(rows));
}

namespace {

/// Identifies the pieces, trims and stock length a bar count was found for.
std::uint64_t planFingerprint(const AllocationJob& job, double L)
{
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](double value) {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 8; ++i) {
            hash ^= (bits >> (8 * i)) & 0xff;
            hash *= 1099511628211ull;
        }
    };
    mix(L);
    mix(job.kerf);
    mix(job.headTrim);
    mix(job.tailTrim);
    mix(static_cast<double>(job.pieces.size()));
    for (const Piece& piece : job.pieces)
        mix(piece.length);
    return hash;
}

/// Whether every placement sum for L is exact: the lengths, kerf and trims are whole multiples of
/// 1/1024 mm, not negative and far below 2^43 mm, so no rounding ever happens.
bool exactArithmetic(const AllocationJob& job, double L)
{
    auto exact = [](double value) {
        const double scaled = value * 1024;
        return value >= 0 && value < 1099511627776.0 && std::floor(scaled) == scaled;
    };
    if (!exact(L) || !exact(job.kerf) || !exact(job.headTrim) || !exact(job.tailTrim))
        return false;
    return std::all_of(
        job.pieces.begin(), job.pieces.end(), [&](const Piece& piece) { return exact(piece.length); });
}

/// The bar count of the plan for L: B0 = trunc(R / L) + 1, then one more bar after every failed
/// pass. 0 when some piece fits no fresh bar.
///
/// With exact sums the count is found by bisection instead of one pass per bar. That gives the
/// same count because a pass that fails with B + 1 bars also fails with B: each piece goes to the
/// bar with the least used length, and by induction over the pieces the used lengths with B + 1
/// bars, sorted, without their smallest, never exceed those with B bars, sorted (adding a piece to
/// the smallest of each keeps this). So every piece meets at most as much used length with more
/// bars, and a piece that does not fit with B + 1 bars does not fit with B. Bars without room count
/// as infinitely used, which also covers a piece that fills a bar exactly without its kerf. With
/// rounding, two bars may show equal rooms for different used lengths and the argument no longer
/// holds; then the passes go one bar at a time.
std::int64_t searchBarCount(const AllocationJob& job, double L, detail::PlanPass& pass)
{
    using Outcome = detail::PlanPass::Outcome;
    const double bars = std::trunc(requiredLength(job) / L) + 1;
    // More bars than could ever be held: the allocation fails, as any failed allocation does.
    if (!(bars < static_cast<double>(INT64_MAX / 2)))
        throw std::bad_alloc();
    std::int64_t barCount = std::max<std::int64_t>(1, static_cast<std::int64_t>(bars));

    if (exactArithmetic(job, L)) {
        Outcome outcome = pass.run(barCount);
        if (outcome != Outcome::Failed)
            return outcome == Outcome::Placed ? barCount : 0;
        // With a fresh bar for every piece the pass cannot fail (Hopeless aside).
        const std::int64_t enough
            = std::max<std::int64_t>(barCount, static_cast<std::int64_t>(job.pieces.size()));
        std::int64_t failed = barCount;
        std::int64_t placed = 0;
        for (std::int64_t step = 1; placed == 0; step *= 2) {
            const std::int64_t probe = std::min(failed + step, enough);
            outcome = pass.run(probe);
            if (outcome == Outcome::Hopeless)
                return 0;
            if (outcome == Outcome::Placed)
                placed = probe;
            else if (probe == enough)
                break; // cannot happen; fall back to counting
            else
                failed = probe;
        }
        if (placed > 0) {
            while (placed - failed > 1) {
                const std::int64_t middle = failed + (placed - failed) / 2;
                if (pass.run(middle) == Outcome::Placed)
                    placed = middle;
                else
                    failed = middle;
            }
            return placed;
        }
        barCount = failed + 1;
    }
    for (;;) {
        switch (pass.run(barCount)) {
        case Outcome::Placed:
            return barCount;
        case Outcome::Hopeless:
            return 0;
        case Outcome::Failed:
            ++barCount;
            break;
        }
    }
}

void remember(AllocationJob& job, std::uint64_t fingerprint, std::int64_t barCount)
{
    if (job.barCountMemo.size() >= 64)
        job.barCountMemo.clear();
    job.barCountMemo.push_back({ fingerprint, barCount });
}

bool validStock(double L)
{
    return L > 0 && std::isfinite(L);
}

} // namespace

std::int64_t planForStockLength(AllocationJob& job, double L)
{
    if (!validStock(L))
        return 0;
    const std::uint64_t fingerprint = planFingerprint(job, L);
    detail::PlanPass pass(job, L);
    for (const AllocationJob::BarCountMemo& memo : job.barCountMemo) {
        // Every smaller count was seen failing when this one was found.
        if (memo.fingerprint == fingerprint && memo.barCount > 0
            && pass.run(memo.barCount) == detail::PlanPass::Outcome::Placed) {
            pass.store(job);
            return memo.barCount;
        }
    }
    const std::int64_t barCount = searchBarCount(job, L, pass);
    remember(job, fingerprint, barCount);
    if (barCount > 0 && pass.run(barCount) == detail::PlanPass::Outcome::Placed)
        pass.store(job);
    return barCount;
}

namespace {

/// Headroom the usable test keeps for the trims with their kerfs.
double trimCharge(const AllocationJob& job)
{
    double charge = 0;
    if (job.headTrim > 0)
        charge += job.headTrim + job.kerf;
    if (job.tailTrim > 0)
        charge += job.tailTrim + job.kerf;
    return charge;
}

} // namespace

CandidateEvaluation evaluateCandidates(AllocationJob& job)
{
    CandidateEvaluation evaluation;
    job.selected = -1;
    resetPlan(job);

    const bool single = !(job.candidates[1] > 0);
    const double charge = trimCharge(job);
    const double total = pieceTotal(job);
    int count = 0;
    while (count < kCandidateSlots && job.candidates[static_cast<std::size_t>(count)] > 0)
        ++count;

    // The usable test: every piece must fit a fresh bar with both trims and their kerfs.
    const double longest = job.pieces.empty()
        ? 0.0
        : std::max_element(job.pieces.begin(), job.pieces.end(), [](const Piece& a, const Piece& b) {
              return a.length < b.length;
          })->length;
    auto usable = [&](double L) { return job.pieces.empty() || !(longest > L - charge); };

    // The candidates are independent: with several, their bar counts are searched side by side
    // and remembered, so that selectCandidate plans the chosen one in a single pass.
    std::vector<std::int64_t> barCounts(static_cast<std::size_t>(count), 0);
    if (single) {
        if (count == 1 && usable(job.candidates[0]))
            barCounts[0] = planForStockLength(job, job.candidates[0]);
    } else {
        std::vector<std::future<std::int64_t>> searches(static_cast<std::size_t>(count));
        for (int k = 0; k < count; ++k) {
            const double L = job.candidates[static_cast<std::size_t>(k)];
            if (!usable(L))
                continue;
            auto search = [&job, L] {
                detail::PlanPass pass(job, L);
                return searchBarCount(job, L, pass);
            };
            try {
                searches[static_cast<std::size_t>(k)] = std::async(std::launch::async, search);
            } catch (const std::system_error&) {
                // No thread to be had: search here.
                searches[static_cast<std::size_t>(k)] = std::async(std::launch::deferred, search);
            }
        }
        for (int k = 0; k < count; ++k) {
            auto& search = searches[static_cast<std::size_t>(k)];
            if (search.valid()) {
                barCounts[static_cast<std::size_t>(k)] = search.get();
                remember(job, planFingerprint(job, job.candidates[static_cast<std::size_t>(k)]),
                    barCounts[static_cast<std::size_t>(k)]);
            }
        }
    }

    double smallest = DBL_MAX;
    int usableCount = 0;
    for (int k = 0; k < count; ++k) {
        const double L = job.candidates[static_cast<std::size_t>(k)];
        const std::int64_t barCount = barCounts[static_cast<std::size_t>(k)];
        CandidateResult result;
        result.length = L;
        if (barCount == 0) {
            result.line = formatString(u"%.0lfmm より長い部材があります。", L);
            evaluation.results.push_back(std::move(result));
            continue;
        }
        result.usable = true;
        result.barCount = barCount;
        job.barCount = barCount;
        result.steelTotal = static_cast<double>(barCount) * L;
        result.loss = result.steelTotal - total;
        result.line = formatString(u"%.0lfmm の場合%4d本使用    鋼材総合計 %.0lfmm   ロスの合計 %.0lfmm", L,
            barCount, result.steelTotal, result.loss);
        const double steel = result.steelTotal;
        evaluation.results.push_back(std::move(result));
        if (single)
            break;
        ++usableCount;
        if (steel < smallest) {
            smallest = steel;
            evaluation.proposed = k;
        }
    }
    if (!single)
        job.barCount = 0;
    evaluation.hint = usableCount > 1;
    return evaluation;
}

void selectCandidate(AllocationJob& job, int k)
{
    if (k == -1) {
        job.selected = 0;
        return;
    }
    if (k < 0 || k >= kCandidateSlots)
        return;
    resetPlan(job);
    job.selected = k;
    job.barCount = planForStockLength(job, job.candidates[static_cast<std::size_t>(k)]);
}

PlanTotals planTotals(const AllocationJob& job)
{
    PlanTotals totals;
    for (int slot = 0; slot < kCandidateSlots; ++slot) {
        const double length = job.candidates[static_cast<std::size_t>(slot)];
        if (!(length > 0))
            continue;
        // A length listed twice among the candidates counts its bars once.
        bool repeated = false;
        for (int earlier = 0; earlier < slot; ++earlier)
            repeated = repeated || job.candidates[static_cast<std::size_t>(earlier)] == length;
        if (repeated)
            continue;
        std::int64_t count = 0;
        for (const StockBar& bar : job.bars)
            count += bar.length == length ? 1 : 0;
        totals.barsPerSlot[static_cast<std::size_t>(slot)] = count;
        totals.steelTotal += static_cast<double>(count) * length;
    }
    totals.memberTotal = requiredLength(job);
    for (const Piece& piece : job.pieces)
        totals.freePieces += piece.placed ? 0 : 1;
    totals.hasYield = totals.steelTotal > 0;
    if (totals.hasYield)
        totals.yieldPercent = totals.memberTotal / totals.steelTotal * 100;
    return totals;
}

} // namespace varnholt
