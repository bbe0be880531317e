// The input window "検査日、外観結果入力" of page No.7: member kind, the two dates with their date
// picker, repairs and the two appearance results; only the control of the selected column is
// enabled, the note when a column counted from No.8 is selected.
#pragma once

#include <QDialog>

namespace varnholt {

struct InspectionReport;
class SummaryPageView;

class SummaryInputWindow : public QDialog {
    Q_OBJECT
public:
    enum Id {
        KindId = 3000,
        DoneLabelId = 3001,
        DoneId = 3002,
        RepairsLabelId = 3003,
        RepairsId = 3004,
        RecheckLabelId = 3005,
        RecheckId = 3006,
        JointLabelId = 3007,
        JointId = 3008,
        AppearanceLabelId = 3009,
        AppearanceId = 3010,
        SetId = 3011,
        ResetId = 3012,
        DirectionGroupId = 3013,
        RightId = 3014,
        DownId = 3015,
        NoteId = 3016,
        KindLabelId = 3017,
    };

    /// The title, and the long form while No.8 has no location in its first row.
    static QString titleFor(const InspectionReport& report);

    SummaryInputWindow(SummaryPageView& page, InspectionReport& report);
    ~SummaryInputWindow() override;

    /// Enables the control of the selected column and shows the cell's text.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onCommand(int id, int code);
    /// The text of the enabled control, or nothing when the selected column has none.
    int selectedControl() const;
    void pickDateInto(int labelId, int editId);

    SummaryPageView& m_page;
    InspectionReport& m_report;
};

} // namespace varnholt
