// Page layout of the printed cutting instructions: a heading with the steel, the bars used and the
// material, then every bar of the plan drawn to scale with its cut marks, the pieces' marks and
// lengths, a line listing the pieces and the remainder.
#pragma once

#include "core/allocation/printout/pagelayout.h"
#include "core/allocation/printout/planbars.h"

#include <string>

namespace varnholt {

/// The heading texts of the cutting instructions, as the user left them in the printout window.
struct CuttingSheetHeading {
    std::u16string projectName;
    std::u16string shapeKind;
    std::u16string material;
    PrintTime time;
};

/// The printable area: its size and the unprintable left margin of the sheet, in millimetres.
struct PrintableArea {
    double widthMm = 0;
    double heightMm = 0;
    double offsetXMm = 0;
};

class CuttingSheetLayout {
public:
    /// `plan` must have a chosen candidate; `measure` gives the text widths for wrapping the piece
    /// lines.
    CuttingSheetLayout(PlanBars plan, CuttingSheetHeading heading, PrintableArea area, MeasureTextMm measure);

    /// Lays out page `pageNumber` (from 1, in order); each page continues with the bar after the last
    /// one printed.
    PageLayout page(int pageNumber);

    /// "%s %d本 使用 ( %s)", or "定尺サイズ %d本 使用 ( %s)" without a steel name.
    static std::u16string usageLine(const std::u16string& shapeKind, const PlanBars& plan);

private:
    void addHeading(PageLayout& layout, int pageNumber) const;
    /// Lays out one bar from `y`; returns the y of the next bar.
    double addBar(PageLayout& layout, const PlanBar& bar, double y) const;
    /// Lays out the pieces that lie on no bar from `y`, titled "未配置", as far as the page holds
    /// them; the rest continue on the next page.
    void addFreePieces(PageLayout& layout, double y);
    void addCutMark(PageLayout& layout, double x, double y, double value) const;

    PlanBars m_plan;
    CuttingSheetHeading m_heading;
    PrintableArea m_area;
    MeasureTextMm m_measure;
    std::size_t m_nextBar = 0;
    std::size_t m_nextFree = 0; ///< the next piece on no bar to print
};

} // namespace varnholt
