// The base of the twelve report pages: a white A4 page of 567 × 802 units with a black outline, over
// which the page's painter draws on a ScreenCanvas; the page's own controls sit on it (statics on
// white). The report window calls the typed methods below; each is a no-op here, so a page
// overrides only what it answers. A page reads and writes the shared document directly and tells
// the host after every change (host().documentChanged()).
#pragma once

#include "ui/toolkit/tabpages.h"

#include <QWidget>

namespace varnholt {

struct InspectionReport;
class PageCanvas;
class ReportPageHost;

class ReportPageWidget : public QWidget, public TabPage {
    Q_OBJECT
public:
    /// The page's size in pixels (one page unit per pixel).
    static constexpr int kWidth = 567;
    static constexpr int kHeight = 802;

    ReportPageWidget(InspectionReport& report, ReportPageHost& host);
    ~ReportPageWidget() override;

    InspectionReport& report() const { return m_report; }
    ReportPageHost& host() const { return m_host; }

    /// The page became visible, or the document under it was replaced (Open): refresh every
    /// control from the document. Never called from a paint.
    virtual void pageActivated() { }
    /// The page is being hidden (a tab switch).
    void pageDeactivated() override { }
    /// "<" (-1) and ">" (+1): step the sub-page on view.
    virtual void stepPage(int step) { Q_UNUSED(step); }
    /// The page's own set-up button ("テンプレート...", "キープラン設定...", "参考　部材記号...").
    virtual void pageAction() { }
    /// The page's input window ("検査、補修日入力", "検査位置入力", "傷の入力").
    virtual void pageInput() { }
    /// "重複検査".
    virtual void checkDuplicates() { }
    /// "コピー": copy a sub-page into the open one.
    virtual void copyPage() { }
    /// "追加" (add a sub-page) or "掲載" (place the chosen engineer).
    virtual void addPage() { }
    /// "削除": delete the open sub-page.
    virtual void deletePage() { }
    /// A left click at `point` in page coordinates: on the page itself, or passed on by the window
    /// from a click outside its controls (the point may then lie outside the page).
    virtual void pageClicked(QPoint point) { Q_UNUSED(point); }

protected:
    /// Draws the page's form (rules, pictures, field texts) over the white page. The canvas is the
    /// screen; pages call the same painter as the print job (reportpainters.h).
    virtual void paintPage(PageCanvas& canvas) { Q_UNUSED(canvas); }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    InspectionReport& m_report;
    ReportPageHost& m_host;
};

} // namespace varnholt
