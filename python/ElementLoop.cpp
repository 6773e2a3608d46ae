#include "ElementLoop.h"

#include <thread>

namespace svpy {

namespace {

// Below this many elements per thread, starting a thread costs more than it saves.
constexpr long kElementsPerThread = 16384;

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
    std::vector<std::thread> threads;
    std::vector<std::exception_ptr> failures(workers);
    for (int w = 0; w < workers; ++w) {
        const long begin = size * w / workers;
        const long end = size * (w + 1) / workers;
        threads.emplace_back([&, w, begin, end] {
            try {
                work(begin, end);
            } catch (...) {
                failures[w] = std::current_exception();
            }
        });
    }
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
