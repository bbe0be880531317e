/*
 * Checks that the live-object count kept by HeapCounted follows construction, copies, moves and
 * destruction.
 */
#include "core/common/heapbalance.h"

#include <gtest/gtest.h>
#include <vector>

namespace varnholt {
namespace {

struct Record : HeapCounted<Record> {
    int value = 0;
};

TEST(HeapBalance, CountsCreationCopiesAndRelease)
{
    resetHeapBalance();
    {
        Record a;
        EXPECT_EQ(heapBalance(), 1);
        std::vector<Record> copies(3, a);
        EXPECT_EQ(heapBalance(), 4);
        Record moved = std::move(a);
        EXPECT_EQ(heapBalance(), 5);
        copies.clear();
        // The moved-from record still counts until its scope ends, so two remain.
        EXPECT_EQ(heapBalance(), 2);
    }
    EXPECT_EQ(heapBalance(), 0);
}

} // namespace
} // namespace varnholt
