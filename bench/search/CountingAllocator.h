#pragma once

#include <cstddef>

namespace bench {

/// Heap bytes held by the process right now and the most held since the last reset,
/// counted by the replaced global operators new and delete of this benchmark binary.
std::size_t heapBytesInUse();
std::size_t heapPeakBytes();
/// Starts a new peak at the current use.
void resetHeapPeak();
/// Calls of operator new since the process started.
std::size_t heapAllocationCount();

}  // namespace bench
