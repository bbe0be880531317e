// The page number of the single report pages.
#include "ui/report/pagenumber.h"

#include "ui/toolkit/fonts.h"
#include "ui/toolkit/pagecanvas.h"

namespace varnholt {

void drawPageNumber(PageCanvas& canvas, std::u16string_view text)
{
    const QString number = QString::fromStdU16String(std::u16string(text));
    const int width = canvas.drawTextMm(kFaceMincho, 300, 0, number, 3.8, 5000, 0);
    canvas.drawTextMm(kFaceMincho, 300, 0, number, 3.8, 520 / 2.7 - width, 16 / 2.7);
}

} // namespace varnholt
