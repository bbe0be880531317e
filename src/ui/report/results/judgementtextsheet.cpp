// Painter of the judgement text.
#include "ui/report/results/judgementtextsheet.h"

#include "ui/report/results/resultspainting.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/pagecanvas.h"

#include <QStringList>

namespace varnholt {

// Splits the text at CR LF and draws the lines that belong to sheet n; a long line is not wrapped
// here.
bool paintJudgementTextSheet(const QString& text, PageCanvas& canvas, int n)
{
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    const int first = n * kJudgementLinesPerSheet;
    for (int i = 0; i < kJudgementLinesPerSheet && first + i < lines.size(); ++i) {
        canvas.drawTextMm(
            kFaceMincho, 700, 0, lines[first + i], 3.8, resultspaint::mm(20), resultspaint::mm(20 + 14 * i));
    }
    return first + kJudgementLinesPerSheet < lines.size();
}

} // namespace varnholt
