// The heap as the whole process uses it, Qt's buffers included: what a stretch of work holds at its most.
#pragma once

#include <cstddef>

namespace rovido::bench {

// Counts from its making to its end. One at a time.
class HeapPeak {
 public:
  HeapPeak();
  ~HeapPeak();
  HeapPeak(const HeapPeak&) = delete;
  HeapPeak& operator=(const HeapPeak&) = delete;

  // The most bytes held, beyond what was held at the start, at any moment so far; 0 where the heap cannot be
  // counted (under a sanitizer, which keeps the heap itself).
  size_t bytes() const;
};

}  // namespace rovido::bench
