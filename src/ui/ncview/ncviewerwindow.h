// The NC file viewer "NC ファイルビューワー": one stock plate with the DXF geometry of its NC files, the
// command lists of its NC files and the parts placed by hand. Parts not placed yet are chosen from
// the placement list and placed with the mouse; the placement is written into the owner's part row.
#pragma once

#include "core/nc/nccommand.h"
#include "core/nc/ncdrawing.h"
#include "core/nc/plateparts.h"
#include "ui/ncview/ncview.h"

#include <QDialog>
#include <QImage>
#include <vector>

class QComboBox;
class QTableView;

namespace varnholt {

class Canvas;
class NcCommandListModel;
class NcViewerOwner;

class NcViewerWindow : public QDialog {
    Q_OBJECT
public:
    /// Reads the owner's NC files and offers its unplaced parts; `owner` outlives the window.
    NcViewerWindow(NcViewerOwner& owner, QWidget* parent);
    ~NcViewerWindow() override;

    Canvas* canvas() const { return m_canvas; }
    const NcView& view() const { return m_view; }
    const NcCommandList& commands() const { return m_list; }
    const NcDrawing& drawing() const { return m_drawing; }
    const std::vector<NcPlacementEntry>& placementEntries() const { return m_entries; }

    /// "全体図": the plate (or the drawing) fitted, unless F1 is held down.
    void fitView();
    /// "配置": the chosen entry's shape follows the mouse until it is placed or cancelled.
    void startPlacing();
    /// "表示ヘルプ".
    void showHelp();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadParts();
    void layoutControls();
    void paintCanvas(QPainter& painter);
    void invalidate();
    void leftDown(QPoint position, Qt::KeyboardModifiers modifiers);
    void rightDown();
    void mouseMoved(QPoint position);
    void wheel(int delta, QPoint position);
    void place(QPoint position);
    void stopAnimation();
    void reportLoading();

    NcViewerOwner& m_owner;
    NcCommandList m_list;
    NcDrawing m_drawing;
    NcPlateLoad m_load;
    std::vector<NcPlacementEntry> m_entries;
    NcView m_view;
    Canvas* m_canvas = nullptr;
    QComboBox* m_placement = nullptr;
    QTableView* m_commandView = nullptr;
    NcCommandListModel* m_commandModel = nullptr;
    QImage m_cache;
    bool m_cacheValid = false;
    bool m_f1Down = false;
    bool m_reported = false;
};

} // namespace varnholt
