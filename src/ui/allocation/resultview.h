// The allocation result view: the conditions of the run, then one result line per candidate stock
// length, the proposed plan drawn bar by bar on a scrolling canvas, and the way on to the manual
// editor and the cutting instructions.
#pragma once

#include "core/allocation/optimalflags.h"
#include "ui/allocation/optimalrun.h"
#include "ui/allocation/remnantsource.h"

#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

class QRadioButton;

namespace varnholt {

struct AllocationJob;
struct OptimalProposal;
class Canvas;
class OptimalProgressWindow;

class ResultView : public QDialog {
    Q_OBJECT
public:
    /// Works on `job`, whose pieces have been expanded; releases its pieces and bars when it closes.
    ResultView(AllocationJob& job, QWidget* owner);
    ~ResultView() override;

    /// Client height for a plan of `barCount` bars on a screen `screenHeight` pixels high: from 330
    /// up in steps of 60 per bar, stopping at the first height above 80 % of the screen.
    static int planHeight(int barCount, int screenHeight);

    /// 最適化 and the mix as the set-up window has them ticked; before simulate.
    void setOptimalFlags(const OptimalFlags& flags) { m_flags = flags; }

    /// The offcuts cut first (the view's job holds the pieces left for new bars); before simulate.
    void setRemnants(RemnantRun remnants);
    /// "在庫に登録": writes the parts cut from the offcuts to the stock file as usage rows.
    void registerRemnants();
    /// True once the offcuts' parts have been written to the stock file.
    bool registered() const { return m_registered; }

    /// "実行...": evaluates the candidates, lists them and draws the proposed plan.
    void simulate();
    /// Chooses candidate k (or, with 最適化, the mixed row after the candidates) as a click on its
    /// row does.
    void chooseCandidate(int k);
    /// Replaces the optimal searches (tests script slow ones).
    void setOptimalSolver(OptimalSolver solver) { m_solver = std::move(solver); }
    /// How long a run goes before the progress window shows (0.5 s).
    void setProgressDelay(int milliseconds) { m_progressDelay = milliseconds; }
    /// The progress window while it is shown.
    OptimalProgressWindow* progressWindow() const { return m_progress.get(); }
    /// True while the optimal searches run.
    bool running() const { return m_run != nullptr; }
    /// Cancels a run going on and closes the view once it has ended (its owner is closing).
    void abandonRun();
    const OptimalProposal* optimalProposal() const { return m_proposal.get(); }

    Canvas* canvas() const { return m_canvas; }
    int scrollPosition() const { return m_scroll; }
    void scrollTo(int position);
    QRadioButton* candidateRow(int k) const;

signals:
    void progressShown(OptimalProgressWindow* window);

public slots:
    void reject() override;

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
    int remnantLinesHeight() const;
    void addRemnantControls();
    /// The offcut lines of the plan in hand.
    void showRemnantCuts();
    /// selectCandidate; false (the view closing) when the memory ran out.
    bool selectGuarded(int k);
    int planRows(int canvasWidth) const;
    void giveUpOutOfMemory();

    AllocationJob& m_job;
    QWidget* m_owner;
    Canvas* m_canvas = nullptr;
    int m_scroll = 0;
    void addOptimalRows();
    /// Runs the searches off the UI thread and waits for them with the events flowing.
    std::optional<OptimalProposal> runOptimal(const CandidateEvaluation& evaluation);
    void showProgressWindow();
    bool applyRow(int k);

    int m_candidateCount = 0;
    int m_rowCount = 0;
    OptimalFlags m_flags;
    std::unique_ptr<OptimalProposal> m_proposal;
    OptimalSolver m_solver;
    int m_progressDelay = 500;
    std::unique_ptr<OptimalRun> m_run;
    std::unique_ptr<OptimalProgressWindow> m_progress;
    double m_solvingLength = 0;
    double m_bestSteel = 0;
    bool m_closeAfterRun = false;
    std::unique_ptr<RemnantRun> m_remnants;
    bool m_registered = false;
};

} // namespace varnholt
