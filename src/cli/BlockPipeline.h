#pragma once
// Blocks of rows computed on worker threads and handed back in the order
// they were given, with a fixed number of blocks and of bytes in flight: any
// input takes bounded memory, and the thread that reads the input also
// writes the output.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "cli/RowBlock.h"

namespace cli {

class BlockPipeline {
public:
    // compute(block, worker) fills a block's rows on worker 0 to threads - 1;
    // write(block) takes the computed blocks in order, on the caller's thread.
    // With one thread, each block is computed on the caller's thread at Submit.
    using Compute = std::function<void(RowBlock&, int worker)>;
    using Write = std::function<void(RowBlock&)>;
    BlockPipeline(int threads, Compute compute, Write write);
    ~BlockPipeline();
    BlockPipeline(const BlockPipeline&) = delete;
    BlockPipeline& operator=(const BlockPipeline&) = delete;

    // The block being filled (waits, writing blocks, while all are in flight).
    RowBlock& Filling() { return filling_ >= 0 ? *fillingBlock_ : StartFilling(); }
    // Hands the block being filled, if it holds any records, to be computed;
    // writes the blocks before it that are done. last: no block follows
    // soon, so before any worker has started it is computed at once here.
    void Submit(bool last = false);
    // Submits as the last, then waits for every block and writes them all.
    void Finish();

private:
    enum class State { Free, Filling, Queued, Computing, Done };
    struct Slot {
        RowBlock block;
        State state = State::Free;
    };
    Slot& SlotOf(long sequence) { return *slots_[static_cast<std::size_t>(sequence) % slots_.size()]; }
    // Writes the oldest block in flight, waiting for it when wait.
    bool WriteOldest(bool wait);
    RowBlock& StartFilling();
    bool StartWorker();
    void Work(int worker);

    Compute compute_;
    Write write_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<std::thread> workers_;
    int threads_;
    long filling_ = -1;   // the sequence number of the block being filled; -1: none
    RowBlock* fillingBlock_ = nullptr;
    long next_ = 0;       // the next block's sequence number
    long written_ = 0;    // the oldest block not written yet
    long taken_ = 0;      // the oldest block no worker has taken yet
    // The input held by the blocks in flight; records of megabytes make
    // fewer blocks wait.
    std::size_t bytesInFlight_ = 0;
    static constexpr std::size_t kBytesInFlight = std::size_t{16} << 20;
    bool noMoreThreads_ = false;
    int idle_ = 0;  // workers waiting for a block
    bool ending_ = false;
    std::mutex mutex_;
    std::condition_variable queued_;  // a block to compute, or the end
    std::condition_variable done_;    // a block computed
};

// How many threads compute by default: as many as the processors this
// process may run on.
int DefaultThreads();

}  // namespace cli
