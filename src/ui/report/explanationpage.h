// Pages No.2 "2.欠陥の評価", No.3 "3.不合格判定表" and No.4 "4.欠陥位置": fixed texts shown as
// statics from the same table the painter prints, the page's picture in a picture panel, and the
// ruled lines from the painter. They hold no data and answer no command.
#pragma once

#include "core/report/reportpage.h"
#include "ui/report/reportpagewidget.h"

namespace varnholt {

class ExplanationPage : public ReportPageWidget {
    Q_OBJECT
public:
    /// `page` is PageDefectEvaluation, PageRejectionTable or PageDefectPosition.
    ExplanationPage(InspectionReport& report, ReportPageHost& host, ReportPage page);

    ReportPage kind() const { return m_page; }

protected:
    void paintPage(PageCanvas& canvas) override;

private:
    void addStatic(const QString& text, int x, int y, double heightMm);

    ReportPage m_page;
};

} // namespace varnholt
