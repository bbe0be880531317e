// The input window "探傷記録" of page No.9: the entries of a flaw record in row order with their
// "固定" boxes, the judgement and its explanation with its print button, the row commands and the
// next-cell direction. Only the control of the selected column is enabled.
#pragma once

#include <QDialog>
#include <array>

namespace varnholt {

struct ResultsData;
class FlawRecordPageView;

class FlawInputWindow : public QDialog {
    Q_OBJECT
public:
    enum Id {
        GrooveLabelId = 3000,
        GrooveId = 3001,
        GrooveFixedId = 3002,
        FaceLabelId = 3003,
        FaceId = 3004,
        FaceFixedId = 3005,
        AngleLabelId = 3006,
        AngleId = 3007,
        AngleFixedId = 3008,
        ThicknessLabelId = 3009,
        ThicknessId = 3010,
        WeldLabelId = 3011,
        WeldId = 3012,
        PositionGroupId = 3013,
        XLabelId = 3014,
        XId = 3015,
        YLabelId = 3016,
        YId = 3017,
        WLabelId = 3018,
        WId = 3019,
        RegionLabelId = 3020,
        RegionId = 3021,
        LengthGroupId = 3022,
        LengthId = 3023,
        ReportId = 3024, ///< 判定結果
        JudgeId = 3025,
        HintId = 3026,
        ReflectionId = 3027,
        PrintId = 3028,
        AddRowId = 3029,
        DeleteRowId = 3030,
        ClearRowId = 3031,
        DirectionGroupId = 3032,
        RightId = 3033,
        DownId = 3034,
        ReportLabelId = 3035,
    };

    FlawInputWindow(FlawRecordPageView& page, ResultsData& data);
    ~FlawInputWindow() override;

    /// Shows the selected row: its entries (a ticked "固定" keeps what it shows over an empty cell),
    /// the hint, the judgement text; enables the control of the selected column.
    void refresh();
    /// The reflection label (empty to clear it).
    void setReflectionLabel(const QString& text);
    /// Whether the "固定" box of column 5, 6 or 7 is ticked, with the value it would give.
    bool fixedValue(int column, QString& value) const;
    /// The "固定" boxes of columns 5, 6 and 7.
    std::array<bool, 3> fixedBoxes() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onCommand(int id, int code);
    void printReport();

    FlawRecordPageView& m_page;
    ResultsData& m_data;
};

} // namespace varnholt
