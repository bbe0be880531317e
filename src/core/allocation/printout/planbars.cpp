// Plan figures shared by the result view and the cutting instructions.
#include "core/allocation/printout/planbars.h"

#include "core/text/textops.h"

namespace varnholt {

double PlanBars::chosenLength() const
{
    if (selected < 0 || selected >= static_cast<int>(candidates.size()))
        return 0;
    return candidates[static_cast<std::size_t>(selected)];
}

double kerfAfterPiece(const PlanBars& plan, const PlanBar& bar, std::size_t slot)
{
    const bool last = slot + 1 == bar.pieces.size();
    if (plan.tailTrim == 0 && last && bar.used == bar.length)
        return 0;
    return plan.kerf;
}

int barsOfLength(const PlanBars& plan, double length)
{
    int count = 0;
    for (const PlanBar& bar : plan.bars) {
        if (bar.length == length)
            ++count;
    }
    return count;
}

std::u16string usageText(const PlanBars& plan)
{
    std::u16string text;
    for (double length : plan.candidates) {
        if (length <= 0)
            continue;
        const int count = barsOfLength(plan, length);
        if (count > 0)
            text += formatString(u"%.1lfm %d本  ", length / 1000.0, count);
    }
    return text;
}

} // namespace varnholt
