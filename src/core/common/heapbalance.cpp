/*
 * Keeps one process-wide count that record creations raise and releases lower; relaxed atomics
 * suffice, because the count orders no other memory access.
 */
#include "core/common/heapbalance.h"

#include <atomic>

namespace varnholt {

namespace {
std::atomic<long> balance { 0 };
}

long heapBalance() noexcept
{
    return balance.load(std::memory_order_relaxed);
}

void resetHeapBalance() noexcept
{
    balance.store(0, std::memory_order_relaxed);
}

namespace detail {
void heapAcquired() noexcept
{
    balance.fetch_add(1, std::memory_order_relaxed);
}
void heapReleased() noexcept
{
    balance.fetch_sub(1, std::memory_order_relaxed);
}
} // namespace detail

} // namespace varnholt
