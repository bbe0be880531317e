// The input window "検査結果入力" of page No.8: one group of controls per column of the results
// list, enabled for the selected column; floor, direction and location buttons, the used data
// numbers, row delete and insert, the next-cell direction and the arrows.
#pragma once

#include "core/records/texttable.h"

#include <QDialog>

namespace varnholt {

struct ResultsData;
class ResultsListPageView;
class TextTableModel;

class ResultsInputWindow : public QDialog {
    Q_OBJECT
public:
    enum Id {
        MemberLabelId = 3000,
        MemberEditId = 3001,
        FloorLabelId = 3002,
        FirstFloorId = 3003, ///< 18 buttons
        FloorOtherLabelId = 3021,
        FloorEditId = 3022,
        DirectionLabelId = 3023,
        FirstDirectionId = 3024, ///< 8 buttons
        DirectionOtherLabelId = 3032,
        DirectionEditId = 3033,
        LocationLabelId = 3034,
        FirstLocationId = 3036, ///< 19 buttons
        LocationOtherLabelId = 3055,
        LocationEditId = 3056,
        HelpId = 3057,
        FlawGroupId = 3058,
        NoFlawId = 3059,
        FlawId = 3060,
        DataNoLabelId = 3061,
        DataNoEditId = 3062,
        UsedLabelId = 3063,
        UsedListId = 3064,
        DeleteRowId = 3065,
        InsertRowId = 3066,
        DirectionGroupId = 3067,
        RightId = 3068,
        DownId = 3069,
        LeftArrowId = 3070,
        RightArrowId = 3071,
        UpArrowId = 3072,
        DownArrowId = 3073,
    };

    ResultsInputWindow(ResultsListPageView& page, ResultsData& data);
    ~ResultsInputWindow() override;

    /// The selection moved: enable the controls of its column, list the used numbers.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onCommand(int id, int code);
    void storeEdit(int editId);

    ResultsListPageView& m_page;
    ResultsData& m_data;
    TextTable m_used { 2 };
    TextTableModel* m_usedModel = nullptr;
};

} // namespace varnholt
