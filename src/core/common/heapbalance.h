// The heap balance: how many document records are alive. Start-up resets it, every record adds
// one when it is created and takes one away when it is released, and the shell reports a balance
// other than zero at exit.
#pragma once

namespace varnholt {

/// Records alive now (created minus released since the last reset).
long heapBalance() noexcept;

/// Sets the balance to 0; called once at start-up (and by tests).
void resetHeapBalance() noexcept;

namespace detail {
void heapAcquired() noexcept;
void heapReleased() noexcept;
} // namespace detail

/// Base of every owned document record (jobs, pieces, bars, report pages and records). Copies count
/// as new records, so a balance of 0 at exit means every record was released.
template <class T> class HeapCounted {
public:
    HeapCounted() noexcept { detail::heapAcquired(); }
    HeapCounted(const HeapCounted&) noexcept { detail::heapAcquired(); }
    HeapCounted(HeapCounted&&) noexcept { detail::heapAcquired(); }
    HeapCounted& operator=(const HeapCounted&) noexcept = default;
    HeapCounted& operator=(HeapCounted&&) noexcept = default;
    ~HeapCounted() { detail::heapReleased(); }
};

} // namespace varnholt
