// The shape kinds of the set-up window with the stock lengths offered for each, and the choice of
// kind, ticked lengths and free text that decides the candidates.
#pragma once

#include "core/allocation/allocationjob.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

inline constexpr int kShapeKindCount = 16;
/// Index of 自由設定, the kind with a free text instead of check boxes.
inline constexpr int kFreeSettingKind = 15;
/// Kind selected when the set-up window opens (等辺アングル).
inline constexpr int kDefaultShapeKind = 6;

struct ShapeKind {
    std::u16string_view name;
    /// Stock lengths in metres as the box labels show them without the trailing "m" (" 6", "10").
    std::vector<std::u16string_view> lengths;
};

/// The sixteen kinds in combo-box order.
const std::array<ShapeKind, kShapeKindCount>& shapeKinds();

/// Index of the kind named exactly `name`, or -1.
int shapeKindIndex(std::u16string_view name);

/// The name of 自由設定.
inline constexpr std::u16string_view kFreeSettingName = u"自由設定";

/// What the stock-length area of the set-up window holds: the kind, its ticked boxes (box i is the
/// i-th length of the kind) and, for 自由設定, the free text.
struct StockChoice {
    int kindIndex = kDefaultShapeKind;
    std::array<bool, kCandidateSlots> ticks {};
    std::u16string freeText;

    /// Picks a kind as the combo box does: the area is rebuilt, every box unticked and the free
    /// text emptied. An index outside 0 .. 15 is ignored.
    void selectKind(int index);
    /// Number of boxes of the current kind (0 for 自由設定).
    int boxCount() const;
    /// Ticks or unticks box i when the current kind has it; returns whether it has.
    bool setTick(int index, bool ticked);
    std::u16string_view kindName() const;

    bool operator==(const StockChoice&) const = default;
};

} // namespace varnholt
