#include "platform/system/ParallelRanges.h"

#include <QThread>

#include <algorithm>
#include <thread>

namespace platform::system {

namespace {

constexpr std::size_t kMostThreads = 8;

}  // namespace

std::vector<IndexRange> SplitForThreads(std::size_t count, std::size_t leastPerRange) {
    // The processors this process may run on (not all the machine has, when it is bound to
    // some): threads beyond them would only take turns.
    const std::size_t threads =
        std::min({kMostThreads, std::size_t(std::max(1, QThread::idealThreadCount())),
                  std::max<std::size_t>(1, count / std::max<std::size_t>(1, leastPerRange))});
    const std::size_t share = (count + threads - 1) / threads;
    std::vector<IndexRange> ranges;
    for (std::size_t begin = 0; begin < count || ranges.empty(); begin += share)
        ranges.push_back({begin, std::min(count, begin + share)});
    return ranges;
}

void RunOnThreads(const std::vector<IndexRange>& ranges,
                  const std::function<void(IndexRange)>& work) {
    std::vector<std::thread> workers;
    for (std::size_t i = 1; i < ranges.size(); ++i) workers.emplace_back(work, ranges[i]);
    if (!ranges.empty()) work(ranges.front());
    for (std::thread& worker : workers) worker.join();
}

void ForEachRange(std::size_t count, std::size_t leastPerRange,
                  const std::function<void(IndexRange)>& work) {
    RunOnThreads(SplitForThreads(count, leastPerRange), work);
}

}  // namespace platform::system
