// The optimal searches on a thread of their own.
#include "ui/allocation/optimalrun.h"

#include <QMetaObject>
#include <QPointer>
#include <algorithm>
#include <memory>

namespace varnholt {

OptimalRun::OptimalRun(const AllocationJob& job, const CandidateEvaluation& evaluation,
    const OptimalFlags& flags, const OptimalChoiceRequest& request, OptimalSolver solver,
    const RemnantOffer* remnants, QObject* parent)
    : QObject(parent)
    , m_job(std::make_unique<AllocationJob>(job))
    , m_evaluation(evaluation)
{
    OptimalChoiceRequest ownRequest = request;
    ownRequest.cancel = &m_cancel;
    if (remnants && remnants->job) {
        m_whole = std::make_unique<AllocationJob>(*remnants->job);
        m_remnants = RemnantOffer { m_whole.get(), remnants->rooms, remnants->byDefault };
        ownRequest.remnants = &*m_remnants;
    }
    // The default proposal is the best plan before any search has ended.
    const int k = evaluation.proposed >= 0 ? evaluation.proposed : 0;
    const double defaultSteel = k < static_cast<int>(evaluation.results.size())
        ? evaluation.results[static_cast<std::size_t>(k)].steelTotal
        : 0.0;
    // The best so far is kept over the searches: the mix starts with no candidate of its own
    // finished, yet the single lengths before it have found their plans. The searches run one
    // after the other on the run's thread.
    auto best = std::make_shared<double>(defaultSteel);
    ownRequest.progress = [this, best](int next, const std::vector<OptimalCandidate>& finished) {
        for (const OptimalCandidate& c : finished) {
            if (c.usable && c.result.solved && (*best <= 0 || c.result.steelTotal < *best))
                *best = c.result.steelTotal;
        }
        QMetaObject::invokeMethod(
            this, [this, next, steel = *best] { emit progress(next, steel); }, Qt::QueuedConnection);
    };
    m_thread = std::thread([this, flags, ownRequest, solver = std::move(solver)] {
        OptimalProposal result = solver(*m_job, m_evaluation, flags, ownRequest);
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result)]() mutable {
                m_result = std::move(result);
                m_finished = true;
                emit done();
            },
            Qt::QueuedConnection);
    });
}

OptimalRun::~OptimalRun()
{
    cancel();
    if (m_thread.joinable())
        m_thread.join();
}

void OptimalRun::cancel()
{
    m_cancel.store(true);
}

} // namespace varnholt
