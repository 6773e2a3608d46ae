#include "cli/BlockPipeline.h"

#include <algorithm>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <system_error>

namespace cli {

int DefaultThreads()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    int count = 0;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        count = CPU_COUNT(&set);
    if (count <= 0)
        count = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(count, 1, 64);
}

BlockPipeline::BlockPipeline(int threads, Compute compute, Write write)
    : compute_(std::move(compute)), write_(std::move(write)), threads_(std::max(threads, 1))
{
    // Two blocks a worker: one computed, one waiting, while the reader fills another.
    const int slots = threads_ == 1 ? 1 : 2 * threads_;
    for (int i = 0; i < slots; ++i)
        slots_.push_back(std::make_unique<Slot>());
}

BlockPipeline::~BlockPipeline()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ending_ = true;
    }
    queued_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

RowBlock& BlockPipeline::StartFilling()
{
    while (next_ - written_ >= static_cast<long>(slots_.size()) || bytesInFlight_ >= kBytesInFlight)
        WriteOldest(true);
    Slot& slot = SlotOf(next_);
    slot.block.Clear();
    fillingBlock_ = &slot.block;
    const std::lock_guard<std::mutex> lock(mutex_);
    slot.state = State::Filling;
    filling_ = next_++;
    return slot.block;
}

void BlockPipeline::Submit(bool last)
{
    if (filling_ < 0 || SlotOf(filling_).block.Records() == 0)
        return;
    Slot& slot = SlotOf(filling_);
    bytesInFlight_ += slot.block.text.size();
    // A table of one block, or a thread count of 1, takes no worker.
    if (workers_.empty() && (threads_ == 1 || last || !StartWorker())) {
        compute_(slot.block, 0);
        const std::lock_guard<std::mutex> lock(mutex_);
        slot.state = State::Done;
        // No worker takes this block; one started later begins after it.
        taken_ = filling_ + 1;
        filling_ = -1;
    } else {
        bool busy = false;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            slot.state = State::Queued;
            filling_ = -1;
            busy = idle_ == 0;
        }
        queued_.notify_one();
        // Another worker where every one is busy, up to the thread count.
        if (busy && static_cast<int>(workers_.size()) < threads_)
            StartWorker();
    }
    while (WriteOldest(false)) {
    }
}

// Where no more threads can be had (a limit on processes or memory), the
// ones there are do the work, or the caller's thread alone.
bool BlockPipeline::StartWorker()
{
    if (noMoreThreads_)
        return false;
    // Signals are left to the reading thread, which holds the output: the
    // workers start with all of them blocked.
    sigset_t all, saved;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &saved);
    try {
        const int worker = static_cast<int>(workers_.size());
        workers_.emplace_back([this, worker] { Work(worker); });
    } catch (const std::system_error&) {
        noMoreThreads_ = true;
    }
    pthread_sigmask(SIG_SETMASK, &saved, nullptr);
    return !noMoreThreads_;
}

void BlockPipeline::Finish()
{
    Submit(true);
    while (WriteOldest(true)) {
    }
}

bool BlockPipeline::WriteOldest(bool wait)
{
    Slot& slot = SlotOf(written_);
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (written_ == (filling_ >= 0 ? filling_ : next_))
            return false;
        if (wait)
            done_.wait(lock, [&] { return slot.state == State::Done; });
        else if (slot.state != State::Done)
            return false;
        slot.state = State::Free;
        ++written_;
    }
    bytesInFlight_ -= slot.block.text.size();
    write_(slot.block);
    slot.block.Trim();
    return true;
}

void BlockPipeline::Work(int worker)
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        ++idle_;
        queued_.wait(lock, [&] { return ending_ || (taken_ < next_ && SlotOf(taken_).state == State::Queued); });
        --idle_;
        if (ending_)
            return;
        Slot& slot = SlotOf(taken_++);
        slot.state = State::Computing;
        lock.unlock();
        try {
            compute_(slot.block, worker);
        } catch (...) {
            slot.block.stop = std::current_exception();
        }
        lock.lock();
        slot.state = State::Done;
        done_.notify_all();
    }
}

}  // namespace cli
