// Fit rules of a stock bar.
#include "core/allocation/optimal/cutrules.h"

namespace varnholt::optimal {

namespace {

double headAllowance(const CutRules& rules)
{
    return rules.headTrim > 0.0 ? rules.headTrim + rules.kerf : 0.0;
}

} // namespace

double pieceCapacity(const CutRules& rules, double stockLength)
{
    // With a tail trim: head + sum(p + kerf) + tail <= L. Without one the last kerf may fall off the
    // end of the bar: head + sum(p + kerf) - kerf <= L.
    const double head = headAllowance(rules);
    if (rules.tailTrim > 0.0) {
        return stockLength - head - rules.tailTrim;
    }
    return stockLength - head + rules.kerf;
}

bool patternFits(const CutRules& rules, double stockLength, const std::vector<double>& lengths)
{
    double used = lengths.empty() ? 0.0 : headAllowance(rules);
    for (double p : lengths) {
        const double room = stockLength - used;
        const double need = rules.tailTrim > 0.0 ? p + rules.kerf + rules.tailTrim : p;
        if (room + fitToleranceMm < need) {
            return false;
        }
        used += p + rules.kerf;
    }
    return true;
}

double consumedLength(const CutRules& rules, double stockLength, const std::vector<double>& lengths)
{
    double used = lengths.empty() ? 0.0 : headAllowance(rules);
    for (double p : lengths) {
        if (rules.tailTrim <= 0.0 && stockLength == used + p) {
            used += p;
        } else {
            used += p + rules.kerf;
        }
    }
    return used;
}

} // namespace varnholt::optimal
