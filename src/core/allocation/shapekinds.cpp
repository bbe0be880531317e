// The sixteen shape kinds and their stock lengths.
#include "core/allocation/shapekinds.h"

namespace varnholt {

// Keeps one fixed table of kinds and ties a StockChoice to it by position: kindIndex selects a
// row, and tick i stands for the i-th length in that row. Reordering rows or lengths therefore
// changes what an index or tick means, and the index constants in the header must follow. Pick the
// kind before ticking, because selectKind clears the ticks.
const std::array<ShapeKind, kShapeKindCount>& shapeKinds()
{
    static const std::array<ShapeKind, kShapeKindCount> kinds = { {
        { u"H形鋼", { u" 6", u" 7", u" 8", u" 9", u"10", u"11", u"12", u"13" } },
        { u"C形鋼", { u" 6", u" 7", u" 8", u" 9", u"10", u"11", u"12" } },
        { u"構造用鋼管", { u" 5.5", u" 6", u"12" } },
        { u"ガス管", { u" 5.5" } },
        { u"軽ミゾ形鋼", { u" 6", u" 8" } },
        { u"アイビーム", { u" 5.5", u" 6", u" 7", u" 8", u" 9", u"10", u"11", u"12" } },
        { u"等辺アングル", { u" 5.5", u" 6", u" 7", u" 8", u" 9", u"11", u"12" } },
        { u"不等辺アングル", { u" 5.5", u" 6", u" 7", u" 8", u" 9", u"10", u"11", u"12" } },
        { u"不等辺不等厚山形鋼", { u" 6", u" 7", u" 8", u" 9", u"10", u"11", u"12" } },
        { u"チャンネル", { u" 5.5", u" 6", u" 7", u" 8", u" 9", u"10", u"11", u"12" } },
        { u"フラットバー", { u" 5.5", u" 6" } },
        { u"丸棒", { u" 5.5", u" 6" } },
        { u"異形丸棒", { u" 4", u" 4.5", u" 5", u" 5.5", u" 6" } },
        { u"角鋼", { u" 5.5" } },
        { u"全定尺サイズ",
            { u" 3.66", u" 4", u" 4.5", u" 5", u" 5.5", u" 6", u" 7", u" 8", u" 9", u"10", u"11", u"12",
                u"13" } },
        { kFreeSettingName, {} },
    } };
    return kinds;
}

int shapeKindIndex(std::u16string_view name)
{
    const auto& kinds = shapeKinds();
    for (int i = 0; i < kShapeKindCount; ++i) {
        if (kinds[static_cast<std::size_t>(i)].name == name)
            return i;
    }
    return -1;
}

void StockChoice::selectKind(int index)
{
    if (index < 0 || index >= kShapeKindCount)
        return;
    kindIndex = index;
    // Ticks hold positions, not lengths: box 0 is " 6" for H形鋼 but " 5.5" for ガス管, so a tick kept
    // across kinds would select another length.
    ticks.fill(false);
    freeText.clear();
}

int StockChoice::boxCount() const
{
    // kindIndex is a public field that can be set without selectKind, so its range is checked
    // again before indexing the table.
    if (kindIndex < 0 || kindIndex >= kShapeKindCount)
        return 0;
    auto count = static_cast<int>(shapeKinds()[static_cast<std::size_t>(kindIndex)].lengths.size());
    // Capped at the size of ticks, which keeps setTick's index inside that array.
    return count < kCandidateSlots ? count : kCandidateSlots;
}

bool StockChoice::setTick(int index, bool ticked)
{
    if (index < 0 || index >= boxCount())
        return false;
    ticks[static_cast<std::size_t>(index)] = ticked;
    return true;
}

std::u16string_view StockChoice::kindName() const
{
    if (kindIndex < 0 || kindIndex >= kShapeKindCount)
        return {};
    return shapeKinds()[static_cast<std::size_t>(kindIndex)].name;
}

} // namespace varnholt
