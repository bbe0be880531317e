// The fit rules of a bar and their capacity form, which the optimiser's whole-unit model relies on.
#include "core/allocation/optimal/cutrules.h"
#include "core/allocation/optimal/packingmodel.h"

#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

using namespace varnholt::optimal;

// One bar to judge: rules are given as kerf, head trim, tail trim, and fits is the verdict worked
// out by hand, so neither function under test supplies its own answer.
struct FitCase {
    const char* what;
    CutRules rules;
    double stock;
    std::vector<double> lengths;
    bool fits;
};

// Most cases come in pairs on either side of a limit. With kerf 5, head trim 50 and tail trim 10,
// a 5930 piece needs 50 + 5 + 5930 + 5 + 10 = 6000 and fits, while 5931 does not.
const FitCase kFitCases[] = {
    { "last piece fills the bar without a kerf", { 2, 0, 0 }, 6000, { 4000, 1998 }, true },
    { "one millimetre too long", { 2, 0, 0 }, 6000, { 4000, 1999 }, false },
    { "three pieces to the end", { 2, 0, 0 }, 6000, { 2000, 2000, 1996 }, true },
    { "three pieces one over", { 2, 0, 0 }, 6000, { 2000, 2000, 1997 }, false },
    { "tail trim needs a kerf and the trim behind", { 2, 0, 1 }, 6000, { 4000, 1998 }, false },
    { "tail trim exactly met", { 2, 0, 1 }, 6000, { 4000, 1995 }, true },
    { "head trim with its kerf", { 5, 50, 0 }, 6000, { 5940 }, true },
    { "head trim, last kerf off the end", { 5, 50, 0 }, 6000, { 5945 }, true },
    { "head trim, one over", { 5, 50, 0 }, 6000, { 5946 }, false },
    { "both trims exactly met", { 5, 50, 10 }, 6000, { 5930 }, true },
    { "both trims, one over", { 5, 50, 10 }, 6000, { 5931 }, false },
    { "six pieces on a bar without kerf", { 0, 0, 0 }, 6000, { 1000, 1000, 1000, 1000, 1000, 1000 }, true },
    { "seven pieces do not", { 0, 0, 0 }, 6000, { 1000, 1000, 1000, 1000, 1000, 1000, 1000 }, false },
    { "half millimetres", { 0.5, 0, 0 }, 6000, { 1999.5, 1999.5, 1999.5 }, true },
    { "an empty bar", { 2, 50, 10 }, 100, {}, true },
};

TEST(CutRules, FitTestAndCapacityAgree)
{
    for (const FitCase& c : kFitCases) {
        EXPECT_EQ(patternFits(c.rules, c.stock, c.lengths), c.fits) << c.what;
        // In the capacity form each piece pays a kerf, even the last one, so the order of the
        // pieces does not matter.
        double charged = 0;
        for (double p : c.lengths) {
            charged += p + c.rules.kerf;
        }
        // Without a tail trim the capacity has to reach one kerf past the bar end: 4000 and 1998
        // are charged 6002 and must pass, 4000 and 1999 are charged 6003 and must not. The 1e-9
        // absorbs rounding in the sum.
        EXPECT_EQ(charged <= pieceCapacity(c.rules, c.stock) + 1e-9, c.fits) << c.what;
    }
}

TEST(CutRules, ConsumedLengthChargesNoKerfAfterAnExactFill)
{
    EXPECT_DOUBLE_EQ(consumedLength({ 2, 0, 0 }, 6000, { 4000, 1998 }), 6000);
    EXPECT_DOUBLE_EQ(consumedLength({ 2, 0, 0 }, 6000, { 4000 }), 4002);
    // The last piece still pays its kerf here, 4000 + 2 + 1995 + 2, but the tail trim is not
    // counted as consumed.
    EXPECT_DOUBLE_EQ(consumedLength({ 2, 0, 5 }, 6000, { 4000, 1995 }), 5999);
    EXPECT_DOUBLE_EQ(consumedLength({ 5, 50, 0 }, 6000, { 5940 }), 6000);
}

// The whole-unit model must say "fits" exactly when the real lengths fit.
TEST(PackingModel, WholeUnitsAreExactForHalvesAndTenths)
{
    struct ModelCase {
        std::vector<double> lengths;
        CutRules rules;
        double stock;
        double unitMm;
    };
    // The unit is the largest step that divides each length plus kerf. In the last case 1000.4 and
    // 999.8 are 10004 and 9998 tenths, which share the factor 2, hence 0.2 and not 0.1.
    const ModelCase cases[] = {
        { { 4000, 1998 }, { 2, 0, 0 }, 6000, 2 }, // every size even: 2 mm units
        { { 2000.5, 1999 }, { 0, 0, 0 }, 6000, 0.5 }, // halves
        { { 1000.1, 999.5 }, { 0, 0, 0 }, 6000, 0.1 }, // tenths
        { { 1000.1, 999.5 }, { 0.3, 12.5, 0 }, 6000, 0.2 }, // sizes 1000.4 and 999.8
    };
    for (const ModelCase& c : cases) {
        // A demand of one each does not limit the loops below, so weights and capacity must also
        // hold for counts beyond the demand.
        const std::vector<int> demand(c.lengths.size(), 1);
        const PackingModel model = buildPackingModel(c.lengths, demand, c.rules, { c.stock });
        EXPECT_TRUE(model.exact);
        EXPECT_NEAR(model.unitMm, c.unitMm, 1e-12);
        // Every multiset of up to six pieces: model and fit test agree.
        for (int a = 0; a <= 6; ++a) {
            for (int b = 0; a + b <= 6; ++b) {
                std::vector<double> lengths(static_cast<std::size_t>(a), c.lengths[0]);
                lengths.insert(lengths.end(), static_cast<std::size_t>(b), c.lengths[1]);
                // Weights are read in the order of the lengths passed in, and the only stock
                // length is capacity[0].
                const bool modelFits = a * model.weight[0] + b * model.weight[1] <= model.capacity[0];
                EXPECT_EQ(modelFits, patternFits(c.rules, c.stock, lengths)) << a << " + " << b;
            }
        }
    }
}

TEST(PackingModel, LengthsWithoutSmallUnitsAreRoundedSafely)
{
    // Thirds and sevenths share no decimal step, so the model has to round.
    const std::vector<double> lengths = { 1000.0 / 3.0, 2000.0 / 7.0 };
    const PackingModel model = buildPackingModel(lengths, { 20, 20 }, { 1.0 / 3.0, 0, 0 }, { 6000 });
    EXPECT_FALSE(model.exact);
    for (int a = 0; a <= 20; ++a) {
        for (int b = 0; b <= 20; ++b) {
            std::vector<double> pieces(static_cast<std::size_t>(a), lengths[0]);
            pieces.insert(pieces.end(), static_cast<std::size_t>(b), lengths[1]);
            // Only one direction is checked: a rounded model may refuse a bar that really fits,
            // but must never accept one that does not.
            if (a * model.weight[0] + b * model.weight[1] <= model.capacity[0]) {
                EXPECT_TRUE(patternFits({ 1.0 / 3.0, 0, 0 }, 6000, pieces)) << a << " + " << b;
            }
        }
    }
}

} // namespace
