// Fonts, heading time and printable-area rule shared by the allocation printouts.
#include "core/allocation/printout/pagelayout.h"

#include "core/text/textops.h"

namespace varnholt {

// Gives each print font its height and weight, formats the heading time, and tests a page size
// against the two minimum figures that the refusal text also quotes.
PrintFontSpec printFontSpec(PrintFont font)
{
    switch (font) {
    case PrintFont::Title:
        return { 7.0, 700 };
    case PrintFont::Large:
        return { 4.0, 700 };
    case PrintFont::Medium:
        return { 3.5, 600 };
    case PrintFont::Small:
        break;
    }
    return { 3.0, 400 };
}

std::u16string printTimeText(const PrintTime& time)
{
    return formatString(
        u"%d/%d/%d - %d:%d:%d", time.year, time.month, time.day, time.hour, time.minute, time.second);
}

bool printableAreaUsable(double widthMm, double heightMm)
{
    // Both comparisons must stay strict: at 80 mm the member list's column test 0 < 80 - 80
    // already fails, and at 50 mm its first row at 40 mm misses the limit 50 - 10.
    return widthMm > kMinPrintableWidthMm && heightMm > kMinPrintableHeightMm;
}

std::u16string printableAreaTooSmallText(double widthMm, double heightMm)
{
    return formatString(u"用紙の印刷できる範囲が小さすぎます。\r\n幅 %.1lfmm × 高さ %.1lfmm\r\n"
                        u"幅 %.0lfmm、高さ %.0lfmm より大きい用紙を選択してください。",
        widthMm, heightMm, kMinPrintableWidthMm, kMinPrintableHeightMm);
}

} // namespace varnholt
