// "ページのコピー" of page No.8: the source page and frames, the columns to copy, the destination
// frames of the page on view; OK copies or shows what is missing.
#pragma once

#include <QDialog>

namespace varnholt {

struct ResultsData;

class ResultsPageCopyDialog : public QDialog {
    Q_OBJECT
public:
    enum Id {
        SourceGroupId = 3000,
        SourcePageId = 3001,
        SourceLeftId = 3002,
        SourceRightId = 3003,
        ItemGroupId = 3004,
        FirstItemId = 3005, ///< 部材No., 階, 方向, 部位, 合否判定
        NoteId = 3010,
        AllItemsId = 3011,
        DestinationGroupId = 3012,
        DestinationLeftId = 3013,
        DestinationRightId = 3014,
        OkId = 3015,
    };

    ResultsPageCopyDialog(QWidget* owner, ResultsData& data);
    ~ResultsPageCopyDialog() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onCommand(int id);
    void copy();

    ResultsData& m_data;
    bool m_allNext = true; ///< what "全ての項目" sets next
};

} // namespace varnholt
