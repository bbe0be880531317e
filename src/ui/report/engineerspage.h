// Page No.11, the engineers' certificates: the heading and frame, up to eight certificate pictures
// placed by mouse from the report window's engineer list ("掲載"), picked up, moved, dropped outside
// the frame to remove them, and the engineer management window as the page's action.
#pragma once

#include "ui/report/pictureplacement.h"
#include "ui/report/reportpagewidget.h"

namespace varnholt {

struct EngineerCertificates;

class EngineersPage : public ReportPageWidget {
    Q_OBJECT
public:
    EngineersPage(InspectionReport& report, ReportPageHost& host);
    ~EngineersPage() override;

    /// Refills the report window's engineer list from the register in the Sys folder.
    void pageActivated() override;
    void pageDeactivated() override;
    /// "技術者管理..." (after the window's warning): the engineer management window.
    void pageAction() override;
    /// "掲載": starts dragging the certificate of the engineer chosen in the list.
    void addPage() override;
    void pageClicked(QPoint point) override;

    bool dragging() const { return m_placement.active(); }
    const PictureDrag& drag() const { return m_placement.drag(); }

protected:
    void paintPage(PageCanvas& canvas) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    EngineerCertificates& certificates() const;
    QString chosenEngineerFile() const;
    void pickUp(QPoint point);
    void drop(QPoint point);
    void cancelDrag();

    PicturePlacement m_placement;
};

} // namespace varnholt
