// Page No.5, the key plan: the frame with the pasted pictures or the plan drawn from the axis grid,
// the north arrow as a picture panel, the set-up flow behind "キープラン設定..." and the placing of
// pasted pictures by mouse (pick up, move, drop inside or outside the frame, right release cancels).
#pragma once

#include "ui/report/pictureplacement.h"
#include "ui/report/reportpagewidget.h"
#include "ui/toolkit/picturepanel.h"

#include <QPointer>

namespace varnholt {

struct KeyPlan;

class KeyPlanPage : public ReportPageWidget {
    Q_OBJECT
public:
    KeyPlanPage(InspectionReport& report, ReportPageHost& host);
    ~KeyPlanPage() override;

    void pageActivated() override;
    void pageDeactivated() override;
    /// "キープラン設定...": the choice of method, then the grid set-up or the picture to paste.
    void pageAction() override;
    void pageClicked(QPoint point) override;

    /// Shows the north arrow of the plan at its corner, or none (the previous one goes).
    void placeNorthArrow();
    /// The page's plan, for its set-up window.
    KeyPlan& plan() const;

    bool dragging() const { return m_placement.active(); }
    const PictureDrag& drag() const { return m_placement.drag(); }
    PicturePanel* northArrow() const { return m_arrow; }

protected:
    void paintPage(PageCanvas& canvas) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void startPastingPicture();
    void pickUp(QPoint point);
    void drop(QPoint point);
    void cancelDrag();
    void setHint(const QString& text);

    PicturePlacement m_placement;
    QPointer<PicturePanel> m_arrow;
};

} // namespace varnholt
