// What a printed page of the allocation tool consists of: texts in one of the four printout fonts,
// lines and unfilled rectangles, all in millimetres from the top-left corner of the printable area.
// The page layouts of the member list and of the cutting instructions produce these; the printing
// code draws them on a page canvas, the tests read them directly.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

/// The four fonts of an allocation printout (all ＭＳ Ｐゴシック).
enum class PrintFont { Title, Large, Medium, Small };

struct PrintFontSpec {
    double heightMm;
    int weight;
};

/// Title 7 mm bold, large 4 mm bold, medium 3.5 mm semi-bold, small 3 mm regular.
PrintFontSpec printFontSpec(PrintFont font);

/// A text drawn with its top-left corner at (xMm, yMm), or with its top-right corner there when
/// `alignRight` is set.
struct PageText {
    PrintFont font = PrintFont::Small;
    double xMm = 0;
    double yMm = 0;
    std::u16string text;
    bool alignRight = false;
};

/// A black line, `penDots` printer dots wide.
struct PageLine {
    double x1Mm = 0, y1Mm = 0, x2Mm = 0, y2Mm = 0;
    int penDots = 1;
};

/// An unfilled black rectangle, outline `penDots` printer dots wide.
struct PageBox {
    double leftMm = 0, topMm = 0, rightMm = 0, bottomMm = 0;
    int penDots = 1;
};

struct PageLayout {
    std::vector<PageText> texts;
    std::vector<PageLine> lines;
    std::vector<PageBox> rects;
    /// True when another page follows this one.
    bool morePages = false;

    void addText(PrintFont font, double xMm, double yMm, std::u16string text)
    {
        texts.push_back({ font, xMm, yMm, std::move(text), false });
    }
};

/// Width of a text in millimetres as the target would draw it in that font.
using MeasureTextMm = std::function<double(PrintFont, std::u16string_view)>;

/// Local date and time as the headings print it.
struct PrintTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

/// "%d/%d/%d - %d:%d:%d".
std::u16string printTimeText(const PrintTime& time);

/// Smallest printable area an allocation printout can use: a member-list column is 80 mm wide and
/// the first row of a column lies 40 mm down the page.
inline constexpr double kMinPrintableWidthMm = 80.0;
inline constexpr double kMinPrintableHeightMm = 50.0;

/// True when a page of `widthMm` × `heightMm` can hold a printout.
bool printableAreaUsable(double widthMm, double heightMm);

/// The refusal shown when the printable area is too small, with the measured figures.
std::u16string printableAreaTooSmallText(double widthMm, double heightMm);

} // namespace varnholt
