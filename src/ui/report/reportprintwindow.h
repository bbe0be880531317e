// The print window of the report "超音波探傷検査成績書　印刷": the pages to print with their sheet
// counts and total, "ALL ON,OFF", "開いているページのみ", colour or monochrome, and "印刷", which
// runs the one print job of the report and closes the window.
#pragma once

#include "ui/report/reportprintjob.h"

#include <QDialog>

namespace varnholt {

struct InspectionReport;

class ReportPrintWindow : public QDialog {
    Q_OBJECT
public:
    enum Id {
        GroupId = 3000,
        FirstPageBoxId = 3001, ///< 3001 .. 3012, one per ReportPage
        AllId = 3013,
        OnlyOpenId = 3014,
        ColourId = 3015,
        MonochromeId = 3016,
        PrintId = 3017,
        TotalId = 3018,
        FirstCountId = 3019, ///< 3019 .. 3030
    };

    ReportPrintWindow(QWidget* owner, InspectionReport& report);
    ~ReportPrintWindow() override;

    /// What the boxes select now (only-open adds the page on view).
    ReportPrintSelection selection() const;
    /// The colour request the job would send (1 monochrome, 2 colour).
    int colourRequest() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onCommand(int id, int code);
    void recount();
    void setAllPages(bool ticked);
    bool ticked(int id) const;
    void printAndClose();

    InspectionReport& m_report;
    bool m_allState = true;
};

} // namespace varnholt
