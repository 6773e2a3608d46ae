#include "ElementLoop.h"

#include <thread>

namespace svpy {

namespace {

// Below this many elements per thread, starting a thread costs more than it saves.
constexpr long kElementsPerThread = 16384;
// The threads take stretches of this many elements in turn, so a thread
// that gets less processor time (a busy machine) takes fewer of them.
constexpr long kStretch = 4096;

int WorkerCount(long size)
{
    const long cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<int>(std::clamp(size / kElementsPerThread, 1L, cores));
}

}  // namespace

void RunInStretches(long size, const std::function<void(long begin, long end)>& work)
{
    const int workers = WorkerCount(size);
    if (workers == 1) {
        work(0, size);
        return;
    }
    std::atomic<long> next{0};
    std::vector<std::exception_ptr> failures(workers);
    const auto worker = [&](int w) {
        try {
            for (long begin = next.fetch_add(kStretch); begin < size; begin = next.fetch_add(kStretch))
                work(begin, std::min(size, begin + kStretch));
        } catch (...) {
            failures[w] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    for (int w = 1; w < workers; ++w)
        threads.emplace_back(worker, w);
    worker(0);
    for (auto& thread : threads)
        thread.join();
    for (const auto& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

void FirstRefusal::Offer(long index, const std::string& message)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (index < lowest_.load()) {
        lowest_.store(index);
        message_ = message;
    }
}

long FirstRefusal::Index() const
{
    const long lowest = lowest_.load();
    return lowest == std::numeric_limits<long>::max() ? -1 : lowest;
}

}  // namespace svpy
