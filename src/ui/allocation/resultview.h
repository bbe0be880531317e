// The allocation result view: the conditions of the run, then one result line per candidate stock
// length, the proposed plan drawn bar by bar on a scrolling canvas, and the way on to the manual
// editor and the cutting instructions.
#pragma once

#include <QDialog>
#include <vector>

class QRadioButton;

namespace varnholt {

struct AllocationJob;
class Canvas;

class ResultView : public QDialog {
    Q_OBJECT
public:
    /// Works on `job`, whose pieces have been expanded; releases its pieces and bars when it closes.
    ResultView(AllocationJob& job, QWidget* owner);
    ~ResultView() override;

    /// Client height for a plan of `barCount` bars on a screen `screenHeight` pixels high: from 330
    /// up in steps of 60 per bar, stopping at the first height above 80 % of the screen.
    static int planHeight(int barCount, int screenHeight);

    /// "実行...": evaluates the candidates, lists them and draws the proposed plan.
    void simulate();
    /// Chooses candidate k as a click on its row does.
    void chooseCandidate(int k);

    Canvas* canvas() const { return m_canvas; }
    int scrollPosition() const { return m_scroll; }
    void scrollTo(int position);
    QRadioButton* candidateRow(int k) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onCommand(int id, int code, QWidget* control);
    void fillConditions();
    void sizeForPlan();
    void layoutPlan();
    void paintPlan(QPainter& painter);
    void openManualEditor();
    void printCuttingSheet();
    int extraRowsHeight() const;
    /// selectCandidate; false (the view closing) when the memory ran out.
    bool selectGuarded(int k);
    int planRows(int canvasWidth) const;
    void giveUpOutOfMemory();

    AllocationJob& m_job;
    QWidget* m_owner;
    Canvas* m_canvas = nullptr;
    int m_scroll = 0;
    int m_candidateCount = 0;
};

} // namespace varnholt
