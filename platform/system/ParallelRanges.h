#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace platform::system {

struct IndexRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Splits [0, count) into consecutive ranges of at least `leastPerRange` items, one for each of up
// to eight threads (no more than the processors this process may run on); a single range when the
// count is small.
std::vector<IndexRange> SplitForThreads(std::size_t count, std::size_t leastPerRange);

// Runs work(range) for every range at once, the first range on the calling thread; returns when
// all are done.
void RunOnThreads(const std::vector<IndexRange>& ranges,
                  const std::function<void(IndexRange)>& work);

// Both: the work over [0, count) on as many threads as the count is worth.
void ForEachRange(std::size_t count, std::size_t leastPerRange,
                  const std::function<void(IndexRange)>& work);

}  // namespace platform::system
