// The candidate stock lengths of a run.
#include "core/allocation/candidates.h"

#include "core/text/textops.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace varnholt {

namespace {

/// Metres in `text` scanned with "%lf", as millimetres rounded to 0.001 mm (so that 65.088 m is
/// 65088 mm, not 65087.99999999999); 0 when it holds no (finite) number.
double metresToMm(std::u16string_view text)
{
    double metres = 0;
    if (scanText(text, u"%lf", &metres) != 1 || !std::isfinite(metres))
        return 0;
    const double micrometres = std::round(metres * 1e6);
    // For values so large that the micrometres overflow, the unrounded product is used instead.
    return std::isfinite(micrometres) ? micrometres / 1000 : metres * 1000;
}

} // namespace

FreeStockLengths parseFreeStockLengths(std::u16string_view text)
{
    std::u16string list(text);
    removeChars(list, u"\r\n\t");
    // Every piece must end in a comma for the loop below, so "7.5,10.5" and "7.5,10.5," both give
    // two lengths. Empty text becomes a lone comma and gives one length of 0.
    if (list.empty() || list.back() != u',')
        list.push_back(u',');

    FreeStockLengths result;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = list.find(u',', start);
        if (comma == std::u16string::npos)
            break;
        // Tested before adding, so 14 values pass and a fifteenth drops them all.
        if (result.lengths.size() == static_cast<std::size_t>(kCandidateSlots)) {
            result.lengths.clear();
            result.refusal = AllocationMessage { formatString(u"最大 %d です。", kCandidateSlots), u"ERROR",
                MessageIcon::Information, MessageButtons::Ok };
            return result;
        }
        result.lengths.push_back(metresToMm(std::u16string_view(list).substr(start, comma - start)));
        start = comma + 1;
    }
    return result;
}

CandidateCollection collectCandidates(AllocationJob& job, const StockChoice& choice)
{
    // Cleared first, so a refusal or an unknown kind leaves no candidates from an earlier run.
    job.candidates.fill(0);
    CandidateCollection result;
    std::vector<double> lengths;
    if (choice.kindIndex == kFreeSettingKind) {
        FreeStockLengths parsed = parseFreeStockLengths(choice.freeText);
        if (parsed.refusal) {
            result.message = parsed.refusal;
            return result;
        }
        lengths = std::move(parsed.lengths);
    } else if (choice.kindIndex >= 0 && choice.kindIndex < kShapeKindCount) {
        const ShapeKind& kind = shapeKinds()[static_cast<std::size_t>(choice.kindIndex)];
        // Bounded by both the kind's list and the number of tick boxes; this also keeps the copy
        // into the slots below within the array.
        for (std::size_t i = 0; i < kind.lengths.size() && i < static_cast<std::size_t>(kCandidateSlots);
             ++i) {
            if (choice.ticks[i])
                lengths.push_back(metresToMm(kind.lengths[i]));
        }
    }
    // Sorting also moves zeros behind the real lengths, where they end the list: "4,x,12" gives
    // 12000, 4000, 0.
    if (lengths.size() > 1)
        std::stable_sort(lengths.begin(), lengths.end(), std::greater<double>());
    for (std::size_t i = 0; i < lengths.size(); ++i)
        job.candidates[i] = lengths[i];
    // Counts the zeros too, so that example gives 3 here while candidateCount() gives 2.
    result.count = static_cast<int>(lengths.size());
    return result;
}

CandidateCollection collectCandidates(AllocationJob& job, std::u16string_view shapeKind,
    const std::array<bool, kCandidateSlots>& ticks, std::u16string_view freeText)
{
    StockChoice choice;
    choice.kindIndex = shapeKindIndex(shapeKind);
    choice.ticks = ticks;
    choice.freeText = std::u16string(freeText);
    // An unknown name still has to empty the slots, as the other overload is not called.
    if (choice.kindIndex < 0) {
        job.candidates.fill(0);
        return {};
    }
    return collectCandidates(job, choice);
}

} // namespace varnholt
