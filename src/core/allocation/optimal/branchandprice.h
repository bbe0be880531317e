// Branch-and-price over the pattern master: column generation at every node of a depth-first tree
// that proves a plan optimal or finds a better one when the rounded LP bound of the root is not
// reached.
//
// Branching rule: on the flow of an arc of the arc-flow graph (a piece type cut from a given
// position of a bar of a given stock kind, the pieces of a pattern laid longest first). A branch
// bounds that flow from below or above by a row of the master; its dual is a value on the arc, so
// the pricing stays an exact dynamic programme over positions (ArcPricing) and every pattern stays
// a valid column in every branch. Pairs of pieces (Ryan-Foster) would need one row per piece
// instead of per type and a knapsack with conflicts, which loses the dynamic programme; integral
// arc flows decompose into whole bars, so the arcs are enough to branch on.
//
// Plans along the way: each node's LP rounded down and completed by the exact fill to the node's
// bound (or by the heuristics), and every so often a dive over the columns in hand. Proofs: a node
// ends as soon as its bound meets the incumbent, and once the root's LP is known, the arcs that
// only patterns of too high a reduced cost hold are fixed out of the pricing.
#pragma once

#include "core/allocation/optimal/achievablecosts.h"
#include "core/allocation/optimal/arcpricing.h"
#include "core/allocation/optimal/packingheuristics.h"
#include "core/allocation/optimal/packingmodel.h"
#include "core/allocation/optimal/patternmaster.h"
#include "core/allocation/optimal/subsetsum.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace varnholt::optimal {

struct TreeOutcome {
    bool exhausted = false; ///< every node was settled: the best plan offered is optimal
    double bound = 0.0; ///< valid lower bound on any plan (mm), rounded up to a reachable total
    int nodes = 0;
};

class BranchAndPrice {
public:
    using Clock = std::chrono::steady_clock;
    /// `offer` receives every plan found (the caller keeps the best); `incumbent` tells the cost of
    /// the best plan so far (mm).
    BranchAndPrice(const PackingModel& model, const std::vector<bool>& usable, const AchievableCosts& costs,
        Clock::time_point deadline, std::function<void(ModelPlan)> offer, std::function<double()> incumbent);
    ~BranchAndPrice();
    /// A flag that ends the search as the deadline does once it is set.
    void setCancel(const std::atomic<bool>* cancel) { m_cancel = cancel; }

    /// Searches the tree from the given columns (those of the root column generation).
    TreeOutcome run(const std::vector<Pattern>& columns, double rootBound);

    /// Whether the tree's pricing tables stay small for this model.
    static bool suits(const PackingModel& model, const std::vector<bool>& usable);

private:
    struct ArcBound {
        PatternArc arc;
        double lower = 0.0;
        double upper = 0.0;
    };
    struct Node {
        std::vector<ArcBound> bounds;
        double bound = 0.0; ///< rounded bound inherited from the parent (mm)
        std::shared_ptr<const PatternMaster::Basis> basis; ///< the parent's, to start the node's LP
    };
    enum class Result { Pruned, Settled, Branched, Stopped };

    bool timeUp() const { return (m_cancel && m_cancel->load()) || Clock::now() >= m_deadline; }
    bool beaten(double bound) const;
    Result solveNode(const Node& node, std::vector<Node>& children);
    /// Column generation at a node; false when stopped (time, solver) or the bound prunes it.
    bool generate(double& bound, bool& pruned);
    /// Rounds the LP to plans after the bars `plan` that leave `residual`; `bound` is the node's
    /// (mm).
    void roundNode(ModelPlan plan, std::vector<int> residual, double bound);
    /// Reduced-cost fixing of arcs from the root's LP for the incumbent in hand.
    void fixArcs();
    /// The best patterns of a stock kind under the duals that hold no fixed arc.
    std::vector<ArcPricing::Found> priceUnfixed(int stock, std::int64_t minLoad,
        const std::vector<double>& duals, const std::map<PatternArc, double>& arcDuals);
    /// Dives from the node's LP over the columns in hand (the master's demands are restored).
    void diveNode(double bound);
    /// Least load (model units) of a pattern that a plan better than the incumbent may use.
    std::int64_t leastLoad() const;
    ModelPlan decompose(const std::map<PatternArc, double>& flow) const;

    const PackingModel& m_model;
    const std::vector<bool>& m_usable;
    const AchievableCosts& m_costs;
    Clock::time_point m_deadline;
    const std::atomic<bool>* m_cancel = nullptr; ///< set by another thread to end the search
    std::function<void(ModelPlan)> m_offer;
    std::function<double()> m_incumbent;
    double m_scale = 1.0;
    std::int64_t m_maxCapacity = 0;
    int m_stocks = 0; // usable stock kinds
    int m_stock = 0; // the last of them
    double m_totalWeight = 0.0; // of all pieces wanted
    std::int64_t m_droppedBelow = 0; // columns lighter than this are gone from the master
    int m_branched = 0; // nodes branched so far
    std::vector<double> m_rootDuals; // of the covering rows, at the root's LP optimum
    double m_rootValue = 0.0; // the root's LP value (LP units)
    double m_fixedFor = 1e300; // incumbent (mm) the arcs were last fixed for
    std::set<PatternArc> m_fixedArcs; // no plan better than the incumbent uses them
    std::set<PatternArc> m_avoided; // the fixed arcs the pricing is told of
    std::int64_t m_exactFillSteps = 0; // steps the exact fill took so far
    std::unique_ptr<PatternMaster> m_master;
    ArcPricing m_pricing;
    SubsetSum m_fill;
};

} // namespace varnholt::optimal
