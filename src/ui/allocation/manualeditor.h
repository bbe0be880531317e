// The manual editor "マニュアル編集": the plan drawn upright in millimetres; pieces are dragged between
// bars or put aside, bars are added, resized and deleted in the bar window, and a summary line shows
// the steel, the members and the yield after every change.
#pragma once

#include "ui/allocation/editorviewport.h"

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <cstdint>

namespace varnholt {

struct AllocationJob;
struct StockBar;
class BarWindow;
class Canvas;

class ManualEditor : public QDialog {
    Q_OBJECT
public:
    ManualEditor(AllocationJob& job, QWidget* owner);
    ~ManualEditor() override;

    Canvas* canvas() const { return m_canvas; }
    const EditorViewport& viewport() const { return m_view; }
    BarWindow* barWindow() const;
    /// The summary line as it is shown.
    QString summaryText() const;

    /// "初期表示".
    void resetView();
    /// "本数、サイズ変更": opens the bar window (one at a time).
    void openBarWindow();
    /// "表示設定".
    void openDisplaySettings();
    /// Redraws the plan and the summary after a change.
    void planChanged();

    /// Bar geometry: the left and right edges (mm) of bar `number`.
    static double barLeft(std::int64_t number) { return 200.0 + 1000.0 * static_cast<double>(number - 1); }
    static double barRight(std::int64_t number) { return barLeft(number) + 400.0; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintPlan(QPainter& painter);
    void press(QPoint position, Qt::KeyboardModifiers modifiers);
    void move(QPoint position);
    void release(QPoint position);
    void wheel(int delta, QPoint position);
    void storeView();
    StockBar* barAt(double xMm);
    double firstSlotStart() const;
    QRect outlineAt(QPoint position) const;

    AllocationJob& m_job;
    Canvas* m_canvas = nullptr;
    EditorViewport m_view;
    QPointer<BarWindow> m_barWindow;
    QRect m_outline;
    bool m_outlineShown = false;
};

} // namespace varnholt
