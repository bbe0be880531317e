// The optimal searches of a result view, run on a thread of their own so that the windows stay
// responsive: progress and the result come back to the UI thread as queued calls.
#pragma once

#include "core/allocation/allocationjob.h"
#include "core/allocation/optimalproposal.h"
#include "core/allocation/remnantoptimal.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace varnholt {

/// The searches behind the optimal rows; tests put a scripted one in its place.
using OptimalSolver = std::function<OptimalProposal(
    const AllocationJob&, const CandidateEvaluation&, const OptimalFlags&, const OptimalChoiceRequest&)>;

class OptimalRun : public QObject {
    Q_OBJECT
public:
    /// Starts the searches on copies of `job`, `evaluation` and the remnants offered (with their
    /// whole job), if any.
    OptimalRun(const AllocationJob& job, const CandidateEvaluation& evaluation, const OptimalFlags& flags,
        const OptimalChoiceRequest& request, OptimalSolver solver, const RemnantOffer* remnants = nullptr,
        QObject* parent = nullptr);
    /// Cancels a run still going and waits for its thread.
    ~OptimalRun() override;

    /// Ends the searches early: each keeps the best plan it has found.
    void cancel();
    bool cancelled() const { return m_cancel.load(); }
    bool finished() const { return m_finished; }
    /// The result, once finished.
    OptimalProposal takeResult() { return std::move(m_result); }

signals:
    /// The candidate being solved (-1 for the mix) and the least steel of a plan found so far.
    void progress(int candidate, double bestSteel);
    void done();

private:
    std::unique_ptr<AllocationJob> m_job;
    CandidateEvaluation m_evaluation;
    std::unique_ptr<AllocationJob> m_whole; ///< the whole job the remnants are offered for
    std::optional<RemnantOffer> m_remnants;
    std::atomic<bool> m_cancel { false };
    bool m_finished = false;
    OptimalProposal m_result;
    std::thread m_thread;
};

} // namespace varnholt
