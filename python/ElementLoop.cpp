#include "ElementLoop.h"

#include <thread>

namespace svpy {

namespace {

// Below this many elements per thread, starting a thread costs more than it saves.
constexpr long kElementsPerThread = 16384;
// The threads take stretches of this many elements in turn, so a thread
// that gets less processor time (a busy machine) takes fewer of them.
constexpr long kStretch = 4096;
// How often a long call looks for Ctrl-C: often enough to stop well within
// half a second, seldom enough that taking the GIL back costs nothing.
constexpr std::chrono::milliseconds kSignalCheckInterval{50};

int WorkerCount(long size)
{
    const long cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<int>(std::clamp(size / kElementsPerThread, 1L, cores));
}

}  // namespace

// A short call never takes the GIL back.
InterruptWatch::InterruptWatch() : next_(std::chrono::steady_clock::now() + kSignalCheckInterval) {}

bool InterruptWatch::Interrupted()
{
    if (interrupted_)
        return true;
    const auto now = std::chrono::steady_clock::now();
    if (now < next_)
        return false;
    next_ = now + kSignalCheckInterval;
    const pybind11::gil_scoped_acquire gil;
    interrupted_ = PyErr_CheckSignals() != 0;
    return interrupted_;
}

bool RunInStretches(long size, const std::function<void(long begin, long end)>& work)
{
    const int workers = WorkerCount(size);
    std::atomic<long> next{0};
    std::atomic<bool> stop{false};
    InterruptWatch watch;
    std::vector<std::exception_ptr> failures(workers);
    const auto worker = [&](int w) {
        try {
            for (long begin = next.fetch_add(kStretch); begin < size && !stop.load(); begin = next.fetch_add(kStretch)) {
                work(begin, std::min(size, begin + kStretch));
                // Only the calling thread may hand Python its signals.
                if (w == 0 && watch.Interrupted())
                    stop.store(true);
            }
        } catch (...) {
            failures[w] = std::current_exception();
            stop.store(true);
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(workers);
    for (int w = 1; w < workers; ++w) {
        try {
            threads.emplace_back(worker, w);
        } catch (const std::exception&) {
            break;  // no thread to be had (memory or thread limits): the started ones take its stretches
        }
    }
    worker(0);
    for (auto& thread : threads)
        thread.join();
    for (const auto& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
    return !watch.Interrupted();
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
