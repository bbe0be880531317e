// Result view plan drawing.
#include "core/allocation/printout/resultplandrawing.h"

#include "core/text/textops.h"

#include <algorithm>

namespace varnholt {

namespace {

// Turns a plan into a flat list of drawing steps for the part of the canvas that is scrolled into
// view. drawResultPlan fixes the scale and the first visible row, then walks down row by row, bars
// first and the unplaced pieces after them. A Drawer carries the current row's top and appends to
// the caller's list, so the order of calls is the order of the steps: a bar's fill comes before
// its cut marks and the red remainder after them.
constexpr Rgb kWhite { 255, 255, 255 };
constexpr Rgb kOutline { 230, 230, 230 };
constexpr Rgb kBarFill { 100, 100, 100 };
constexpr Rgb kRed { 255, 0, 0 };
constexpr int kSmallFont = 1;
constexpr int kBoldFont = 3;

// Holds a reference to the step list, so it must not outlive it. The row loop moves y, and rect
// and mark place themselves by it.
struct Drawer {
    std::vector<PlanDrawStep>& steps;
    double scale;
    int x0;
    int y;

    // Scales the whole distance from the bar's head and truncates once, so rounding does not add
    // up from piece to piece.
    int xAt(double lengthMm) const { return x0 + static_cast<int>(scale * lengthMm); }

    void text(int x, int top, int fontKind, std::u16string content, bool alignRight = false)
    {
        PlanDrawStep step;
        step.kind = PlanDrawStep::Kind::Text;
        step.x1 = x;
        step.y1 = top;
        step.fontKind = fontKind;
        step.alignRight = alignRight;
        step.pen = kWhite;
        step.text = std::move(content);
        steps.push_back(std::move(step));
    }

    void rect(int left, int right, Rgb fill)
    {
        PlanDrawStep step;
        step.kind = PlanDrawStep::Kind::Rect;
        step.x1 = left;
        step.y1 = y;
        step.x2 = right;
        step.y2 = y + 20;
        step.pen = kOutline;
        step.fill = fill;
        steps.push_back(std::move(step));
    }

    // A cut mark at `lengthMm` along the bar, labelled with `label` when that is above 0.
    void mark(double lengthMm, double label)
    {
        const int x = xAt(lengthMm);
        PlanDrawStep step;
        step.kind = PlanDrawStep::Kind::Line;
        step.x1 = x;
        step.y1 = y;
        step.x2 = x;
        step.y2 = y + 20;
        step.pen = kWhite;
        steps.push_back(std::move(step));
        // A label of 0 means a bare mark. Otherwise the text ends at the mark, 15 pixels above the
        // bar.
        if (label > 0)
            text(x, y - 15, kSmallFont, formatString(u"%.0lf", label), true);
    }

    // A length followed by its kerf: one labelled mark behind the kerf when the kerf is thin, else
    // a labelled mark at the end of the length and a bare one behind the kerf.
    void markWithKerf(double start, double length, double kerf)
    {
        // For a length of 1000 from 0, a kerf of 3 gives one mark at 1003 labelled 1000; a kerf of
        // 5 gives a labelled mark at 1000 and a bare one at 1005.
        if (kerf < 5) {
            mark(start + length + kerf, length);
        } else {
            mark(start + length, length);
            mark(start + length + kerf, 0);
        }
    }
};

/// Free pieces listed per text line, and the lines of one row.
constexpr int kFreeEntryPixels = 160;
constexpr int kFreeLinesPerRow = 2;

int freeEntriesPerRow(int width)
{
    // This must equal the left edge that drawResultPlan hands to the Drawer, or the entries
    // counted here would not match the space they are drawn in.
    const int x0 = width / 20 + 10;
    // A width of 800 gives x0 = 50 and 750 / 160 = 4 entries a line, so 8 a row. The minimum of 1
    // keeps the row count from dividing by zero on a narrow canvas.
    return std::max(1, (width - x0) / kFreeEntryPixels) * kFreeLinesPerRow;
}

// Row `row` of the free pieces: the title on the first, then the pieces' marks and lengths.
void drawFreeRow(Drawer& draw, const PlanBars& plan, std::size_t row, int width)
{
    const auto perRow = static_cast<std::size_t>(freeEntriesPerRow(width));
    const std::size_t perLine = perRow / kFreeLinesPerRow;
    if (row == 0) {
        draw.text(5, draw.y, kBoldFont, u"未配置");
        draw.text(
            5, draw.y + 18, kSmallFont, formatString(u"%d 本", static_cast<int>(plan.freePieces.size())));
    }
    for (std::size_t i = row * perRow; i < plan.freePieces.size() && i < (row + 1) * perRow; ++i) {
        const PlanPiece& piece = plan.freePieces[i];
        // With 8 entries a row and 4 a line, entry 13 is number 5 of row 1: second column, second
        // line.
        const std::size_t at = i - row * perRow;
        draw.text(draw.x0 + static_cast<int>(at % perLine) * kFreeEntryPixels,
            draw.y + 4 + static_cast<int>(at / perLine) * 20, kSmallFont,
            formatString(u"%s(%d) %.0lfmm", piece.mark, piece.sequence, piece.length));
    }
}

} // namespace

int resultPlanRows(std::size_t bars, std::size_t freePieces, int width)
{
    const auto perRow = static_cast<std::size_t>(freeEntriesPerRow(width));
    // Rounds up: 9 pieces at 8 a row take 2 rows, and no pieces take none, which also drops the
    // title.
    const std::size_t freeRows = (freePieces + perRow - 1) / perRow;
    return static_cast<int>(bars + freeRows);
}

int resultPlanRows(const PlanBars& plan, int width)
{
    return resultPlanRows(plan.bars.size(), plan.freePieces.size(), width);
}

std::vector<PlanDrawStep> drawResultPlan(const PlanBars& plan, int width, int height, int scrollPos)
{
    std::vector<PlanDrawStep> steps;
    const double longest = plan.longestLength();
    if (!(longest > 0) || scrollPos < 0)
        return steps;
    // Scrolled by 130 pixels, the loop starts at row 2 with y = 17 - 10 = 7. Unscrolled, the 17
    // pixels leave room for the labels above the first bar.
    Drawer draw { steps, 0.9 * width / longest, width / 20 + 10, 17 - scrollPos % kResultRowPixels };

    const auto rows = static_cast<std::size_t>(resultPlanRows(plan, width));
    for (std::size_t index = static_cast<std::size_t>(scrollPos / kResultRowPixels);
         index < rows && draw.y <= height; ++index, draw.y += kResultRowPixels) {
        if (index >= plan.bars.size()) {
            drawFreeRow(draw, plan, index - plan.bars.size(), width);
            continue;
        }
        const PlanBar& bar = plan.bars[index];
        const int y = draw.y;
        draw.text(5, y, kSmallFont, formatString(u"%3d 本目", bar.number));
        draw.text(5, y + 15, kBoldFont, formatString(u"%.1lfm", bar.length / 1000.0));
        // The right edge is exclusive; the extra pixel keeps a mark at the very end of the bar
        // inside the rectangle.
        const int right = draw.x0 + 1 + static_cast<int>(draw.scale * bar.length);
        draw.rect(draw.x0, right, kBarFill);

        double along = 0;
        if (plan.headTrim > 0) {
            draw.markWithKerf(0, plan.headTrim, plan.kerf);
            // The first piece starts behind the trim and its kerf: 100 mm and 3 mm put it at 103.
            along = plan.headTrim + plan.kerf;
        }
        for (std::size_t slot = 0; slot < bar.pieces.size(); ++slot) {
            const PlanPiece& piece = bar.pieces[slot];
            draw.text(
                draw.xAt(along) + 4, y + 4, kSmallFont, formatString(u"%s(%d)", piece.mark, piece.sequence));
            const double kerf = kerfAfterPiece(plan, bar, slot);
            draw.markWithKerf(along, piece.length, kerf);
            along += piece.length + kerf;
        }
        // The red part starts behind the last kerf drawn, while its condition and the remainder
        // printed below come from the bar's used length.
        if (bar.room() > 0)
            draw.rect(draw.xAt(along), right, kRed);
        draw.text(
            draw.x0, y + 22, kSmallFont, formatString(u"部材 %d本", static_cast<int>(bar.pieces.size())));
        draw.text(right, y + 22, kSmallFont, formatString(u"残り %.0lf", bar.room()), true);
    }
    return steps;
}

} // namespace varnholt
