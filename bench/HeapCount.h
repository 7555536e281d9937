#pragma once

#include <cstddef>

// The bytes the program holds from operator new (HeapCount.cpp replaces
// it), so that a benchmark can tell the heap a case takes from the code
// and libraries resident beside it.
std::size_t HeapLiveBytes();
// The most held since the last ResetHeapPeak.
std::size_t HeapPeakBytes();
void ResetHeapPeak();
