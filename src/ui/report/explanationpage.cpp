// Pages No.2 to No.4.
#include "ui/report/explanationpage.h"

#include "ui/report/explanationtexts.h"
#include "ui/report/fixedlabel.h"
#include "ui/report/reportpainters.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/picturepanel.h"

#include <QLabel>
#include <QRegularExpression>
#include <cmath>

namespace varnholt {

// Builds a page of fixed texts as child labels, once, in the constructor; painting then adds only
// what the labels and the picture panel do not show. Each table entry becomes one label or, if it
// has cellX positions, one label per column. paintPage hands the canvas to the same sheet painter
// that serves paper, which leaves out texts and picture on a screen.
ExplanationPage::ExplanationPage(InspectionReport& report, ReportPageHost& host, ReportPage page)
    : ReportPageWidget(report, host)
    , m_page(page)
{
    static const QRegularExpression blanks(QStringLiteral("[ 　]+"));
    for (const ExplanationText& entry : explanationTexts(page)) {
        if (entry.cellX.empty()) {
            QString text = entry.text;
            if (entry.screenTrimmed)
                text.remove(QRegularExpression(QStringLiteral("^　+")));
            addStatic(text, entry.screenX, entry.screenY, entry.heightMm);
            continue;
        }
        // A table row is split at runs of ordinary or full-width blanks, and piece i goes to
        // cellX[i]. Pieces beyond the last column are dropped, and columns without a piece stay
        // empty.
        const QStringList pieces = entry.text.split(blanks, Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < pieces.size() && i < static_cast<qsizetype>(entry.cellX.size()); ++i)
            addStatic(pieces[i], entry.cellX[static_cast<std::size_t>(i)], entry.screenY, entry.heightMm);
    }
    // The evaluation page has no picture; 0 stands for that and skips the panel.
    const int picture = page == PageRejectionTable ? kDistanceAmplitudePicture
        : page == PageDefectPosition               ? kDefectPositionPicture
                                                   : 0;
    if (picture) {
        auto* panel = createPicturePanel(this, picture, kFrameNone);
        panel->move(page == PageRejectionTable ? QPoint(60, 570) : QPoint(80, 100));
        panel->show();
    }
}

void ExplanationPage::addStatic(const QString& text, int x, int y, double heightMm)
{
    // The page is the label's parent and deletes it. The font is set before adjustSize, which
    // measures the text with it; a height of 4 mm gives 10.8, rounded to 11.
    auto* label = new FixedLabel(text, this);
    // The paper's cell height in page units, so the screen page reads like the printed one.
    label->setFont(makeFaceFont(kFaceMincho, static_cast<int>(std::lround(heightMm * 2.7)), 700));
    label->adjustSize();
    label->move(x, y);
}

void ExplanationPage::paintPage(PageCanvas& canvas)
{
    switch (m_page) {
    case PageDefectEvaluation:
        paintDefectEvaluationSheet(report(), canvas, 0);
        break;
    case PageRejectionTable:
        paintRejectionTableSheet(report(), canvas, 0);
        break;
    case PageDefectPosition:
        paintDefectPositionSheet(report(), canvas, 0);
        break;
    default:
        break;
    }
}

} // namespace varnholt
