// The defect position diagrams (No.10): five slots per sheet, one per flaw record, each with its
// label texts, the section sketch of its groove with the position circle, and the plan of the weld
// line to scale with ticks, surface lines and the defect bar. Everything in page units.
#pragma once

#include "core/report/results/resultsdata.h"

#include <cstdint>
#include <string>
#include <vector>

namespace varnholt {

inline constexpr int kDiagramsPerSheet = 5;
inline constexpr int kDiagramSlotHeight = 140;
inline constexpr int kDiagramPlanLeft = 180;
inline constexpr int kDiagramPlanWidth = 340;
/// The most ticks a plan draws; a longer weld takes a coarser step.
inline constexpr int kDiagramMaxTicks = 340;

/// Top of slot `slot` (0..4) and its base line B.
inline constexpr int diagramSlotTop(int slot)
{
    return 73 + kDiagramSlotHeight * slot;
}
inline constexpr int diagramBase(int slot)
{
    return 94 + kDiagramSlotHeight * slot;
}

/// The number of No.10 sheets: one per five records, at least one.
int diagramSheetCount(const ResultsData& data);

/// The groove offset e of shape 1..9 (0 for any other shape).
int grooveOffset(int shape);

/// The labels of a slot, as the screen or the paper shows them.
struct DiagramTexts {
    std::u16string dataNo, member, x, depth, offset, region, verdict;
    std::u16string groove; ///< "開先形状= %s   t= %smm"; empty without a groove shape
};

struct DiagramTick {
    std::int64_t value = 0; ///< the length the tick marks, mm
    int x = 0;
};

/// The plan and the circle of one record. Nothing of it is drawn unless `drawn`.
struct DiagramGeometry {
    int slot = 0;
    int base = 0; ///< B
    DiagramTexts screenTexts;
    DiagramTexts paperTexts;
    int grooveShape = 0; ///< 1..9, or 0: no section picture
    bool drawn = false;
    std::int64_t scale = 0; ///< S, mm over the full plan width
    std::int64_t step = 0; ///< tick step g, mm
    std::vector<DiagramTick> ticks; ///< 0, g, 2g, ... below the weld length, then the closing tick
    std::vector<int> dottedX; ///< dotted lines every 10 mm between the ticks (welds below 500 mm)
    int weldEndX = 0; ///< plan x of the weld end
    std::vector<int> surfaceY; ///< y of the surface lines from x 180 to weldEndX
    int tickTop = 0, tickBottom = 0; ///< B + 5, B + 100
    int labelY = 0; ///< B + 115: the upward tick labels stand on it
    int barX = 0, barY = 0, barLength = 0; ///< the defect bar, its centre line at barY
    int circleX = 0, circleY = 0; ///< the position circle's centre (radius 5)
};

inline constexpr int kDiagramBarThickness = 5;
inline constexpr int kDiagramCircleRadius = 5;

/// The diagram of record `index` in slot `slot`, with weld lengths shown absolute ("絶対値") or
/// each over the full width ("百分率").
DiagramGeometry diagramGeometry(const ResultsData& data, std::size_t index, int slot, bool absolute);

/// The diagrams of sheet `sheet` (0-based): up to five.
std::vector<DiagramGeometry> diagramSheet(const ResultsData& data, int sheet, bool absolute);

/// A cell read as a whole number of mm (fraction dropped, bounded so no product can overflow);
/// false when it holds no number.
bool readWholeMm(std::u16string_view text, std::int64_t& value);

} // namespace varnholt
