// Cutting-instruction page layout.
#include "core/allocation/printout/cuttingsheetlayout.h"

#include "core/text/textops.h"

#include <algorithm>

namespace varnholt {

namespace {
constexpr int kBarPenDots = 8;
constexpr int kCutMarkPenDots = 3;
constexpr double kFirstBarMm = 35.0;
constexpr double kBarsLeftMarginMm = 20.0;
} // namespace

CuttingSheetLayout::CuttingSheetLayout(
    PlanBars plan, CuttingSheetHeading heading, PrintableArea area, MeasureTextMm measure)
    : m_plan(std::move(plan))
    , m_heading(std::move(heading))
    , m_area(area)
    , m_measure(std::move(measure))
{
}

std::u16string CuttingSheetLayout::usageLine(const std::u16string& shapeKind, const PlanBars& plan)
{
    const int barCount = static_cast<int>(plan.bars.size());
    if (shapeKind.empty())
        return formatString(u"定尺サイズ %d本 使用 ( %s)", barCount, usageText(plan));
    return formatString(u"%s %d本 使用 ( %s)", shapeKind, barCount, usageText(plan));
}

void CuttingSheetLayout::addHeading(PageLayout& layout, int pageNumber) const
{
    layout.addText(PrintFont::Small, 0, 0, formatString(u"Page - %d", pageNumber));
    layout.addText(PrintFont::Title, 50, 8, u"切断指示書");
    layout.addText(PrintFont::Small, 170, 15, printTimeText(m_heading.time));
    if (!m_heading.projectName.empty())
        layout.addText(PrintFont::Large, 20, 19, m_heading.projectName);
    layout.addText(PrintFont::Medium, 130, 20, formatString(u"切り代 %.1lfmm に想定", m_plan.kerf));
    layout.addText(PrintFont::Large, 20, 27, usageLine(m_heading.shapeKind, m_plan));
    if (!m_heading.material.empty())
        layout.addText(PrintFont::Large, 170, 27, formatString(u"材質  %s", m_heading.material));
}

void CuttingSheetLayout::addCutMark(PageLayout& layout, double x, double y, double value) const
{
    layout.lines.push_back({ x, y + 3, x, y + 8, kCutMarkPenDots });
    layout.texts.push_back({ PrintFont::Small, x, y, formatString(u"%.0lf", value), true });
}

double CuttingSheetLayout::addBar(PageLayout& layout, const PlanBar& bar, double y) const
{
    const double r = m_area.offsetXMm + kBarsLeftMarginMm;
    const double chosen = m_plan.chosenLength();
    const double longest = m_plan.longestLength();
    // Without a chosen stock (the remnants take every piece) the longest spans 90 % of the width.
    const double spanned = chosen > 0 ? chosen : longest;
    double k = spanned > 0 ? (m_area.widthMm - r) * 0.9 / spanned : 0;
    // Bars added by hand may be longer than the chosen stock: they may pass 90 % of the width, but
    // the scale shrinks so that the longest still ends on the paper with all its cut marks.
    if (longest > 0)
        k = std::min(k, (m_area.widthMm - r) / longest);

    layout.addText(PrintFont::Small, 5, y,
        bar.remnant.empty() ? formatString(u"%d 本目", bar.number) : formatString(u"端材 %s", bar.remnant));
    layout.addText(PrintFont::Large, 10, y + 4, formatString(u"%.1lfm", bar.length / 1000.0));
    layout.rects.push_back({ r, y + 3, r + k * bar.length, y + 8, kBarPenDots });

    double position = 0;
    if (!bar.remnant.empty()) {
        // A remnant cut before loses no head trim; a fresh one loses it with a kerf.
        position = bar.start;
        if (position > m_plan.kerf)
            addCutMark(layout, r + k * position, y, position - m_plan.kerf);
    } else if (m_plan.headTrim > 0) {
        position = m_plan.headTrim + m_plan.kerf;
        addCutMark(layout, r + k * position, y, m_plan.headTrim);
    }
    double previousMark = r;
    for (std::size_t slot = 0; slot < bar.pieces.size(); ++slot) {
        const PlanPiece& piece = bar.pieces[slot];
        position += piece.length + kerfAfterPiece(m_plan, bar, slot);
        const double x = r + k * position;
        addCutMark(layout, x, y, piece.length);
        layout.addText(PrintFont::Small, previousMark + 1, y + 4, piece.mark);
        previousMark = x;
    }

    // The piece line under the bar, wrapped at the printable width.
    double lineX = r;
    double lineY = y + 9.5;
    auto place = [&](PrintFont font, std::u16string text, double lineStep) {
        const double width = m_measure ? m_measure(font, text) : 0;
        if (lineX > r && lineX + width > m_area.widthMm) {
            lineX = r;
            lineY += lineStep;
        }
        layout.addText(font, lineX, lineY, std::move(text));
        lineX += width;
    };
    for (const PlanPiece& piece : bar.pieces)
        place(PrintFont::Medium, formatString(u"%.0lfmm(%s), ", piece.length, piece.mark), 3.5 + 0.5);
    place(PrintFont::Large, formatString(u"残り %.0lfmm", bar.length - position), 4.0 + 0.5);
    return lineY + 7;
}

void CuttingSheetLayout::addFreePieces(PageLayout& layout, double y)
{
    constexpr double kLineStep = 3.5 + 0.5;
    const double r = m_area.offsetXMm + kBarsLeftMarginMm;
    layout.addText(
        PrintFont::Large, 5, y, formatString(u"未配置 %d 本", static_cast<int>(m_plan.freePieces.size())));
    double lineX = r;
    double lineY = y + 5.5;
    for (; m_nextFree < m_plan.freePieces.size(); ++m_nextFree) {
        const PlanPiece& piece = m_plan.freePieces[m_nextFree];
        std::u16string text = formatString(u"%.0lfmm(%s), ", piece.length, piece.mark);
        const double width = m_measure ? m_measure(PrintFont::Medium, text) : 0;
        if (lineX > r && lineX + width > m_area.widthMm) {
            lineX = r;
            lineY += kLineStep;
        }
        // A line that would pass the page's bottom starts the next page; the first line of a
        // page is always printed, so the printout ends.
        if (lineY > y + 5.5 && lineY + kLineStep > m_area.heightMm)
            return;
        layout.addText(PrintFont::Medium, lineX, lineY, std::move(text));
        lineX += width;
    }
}

PageLayout CuttingSheetLayout::page(int pageNumber)
{
    PageLayout layout;
    addHeading(layout, pageNumber);
    double y = kFirstBarMm;
    bool full = false;
    // The remnants come first, as they are cut first; then the bars of new stock.
    const std::size_t remnants = m_plan.remnants.size();
    const std::size_t total = remnants + m_plan.bars.size();
    while (m_nextBar < total) {
        const PlanBar& bar
            = m_nextBar < remnants ? m_plan.remnants[m_nextBar] : m_plan.bars[m_nextBar - remnants];
        y = addBar(layout, bar, y);
        ++m_nextBar;
        if (m_area.heightMm < y + 20) {
            full = true;
            break;
        }
    }
    // The pieces on no bar follow the last bar, on a page of their own when this one is full.
    if (m_nextFree < m_plan.freePieces.size() && m_nextBar == total && !full)
        addFreePieces(layout, y);
    layout.morePages = m_nextBar < total || m_nextFree < m_plan.freePieces.size();
    return layout;
}

} // namespace varnholt
