#include "populationlines/ParticleRun.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/FloatCheck.h"
#include "runtime/Random.h"

namespace populations {
namespace {

// Particles per stretch: drawn, then lined up, then handed on.
constexpr int kStretch = 32768;
// Draws between two looks at the progress callback: few, since a draw from
// an empirical table with a narrow range can take milliseconds.
constexpr int kDrawsPerProgress = 16;
// Below this many particles per core a stretch is not split.
constexpr int kLeastPerSlice = 2048;
// Particles per test of the error flags on the fast paths.
constexpr int kFlagBlock = 512;

// The lines of particles first .. first + count - 1 of a stretch.
struct Slice {
    int first = 0;
    int count = 0;
    std::string text;
    int failed = -1;  // index in the stretch of the particle that raised, or -1
    std::exception_ptr error;
};

// Particles first .. end - 1 with check and line, one by one; false when one
// raised (slice.failed and slice.error tell which and what).
bool CheckedLines(Slice& slice, int first, int end, const std::vector<double>& drawn, const ParticleRunSteps& steps)
{
    const int k = steps.valuesPerParticle;
    for (int i = first; i < end; ++i) {
        const double* values = drawn.data() + static_cast<std::size_t>(i) * k;
        try {
            if (steps.check)
                steps.check(values);
            steps.line(values, slice.text);
        } catch (...) {
            slice.failed = i;
            slice.error = std::current_exception();
            return false;
        }
    }
    return true;
}

// The same particles' checks, then their lines by fastLine, with one test of
// the error flags; false (and the text as before) when an error or a flag
// was raised. Checks under the guards come before the flags are cleared,
// since they may clear them; fastCheck comes after.
bool FastLines(Slice& slice, int first, int end, const std::vector<double>& drawn, const ParticleRunSteps& steps)
{
    const int k = steps.valuesPerParticle;
    const std::size_t before = slice.text.size();
    try {
        if (steps.check && !steps.fastCheck)
            for (int i = first; i < end; ++i)
                steps.check(drawn.data() + static_cast<std::size_t>(i) * k);
        rt::ClearErrorFlags();
        if (steps.fastCheck)
            for (int i = first; i < end; ++i)
                steps.fastCheck(drawn.data() + static_cast<std::size_t>(i) * k);
        for (int i = first; i < end; ++i)
            steps.fastLine(drawn.data() + static_cast<std::size_t>(i) * k, slice.text);
    } catch (...) {
        slice.text.resize(before);
        return false;
    }
    if (!rt::ErrorFlagRaised())
        return true;
    slice.text.resize(before);
    return false;
}

void MakeLines(Slice& slice, const std::vector<double>& drawn, const ParticleRunSteps& steps)
{
    const int end = slice.first + slice.count;
    for (int block = slice.first; block < end; block += kFlagBlock) {
        const int blockEnd = std::min(end, block + kFlagBlock);
        if (steps.fastLine && FastLines(slice, block, blockEnd, drawn, steps))
            continue;
        if (!CheckedLines(slice, block, blockEnd, drawn, steps))
            return;
    }
}

int Cores()
{
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
}

// Particles first .. first + size - 1 of the run, drawn in one go.
struct Stretch {
    int first = 0;
    int size = 0;
    int drawnCount = 0;
    std::uint32_t seedBefore = 0;  // the generator's state before the stretch
    std::vector<double> drawn;
    std::exception_ptr drawError;  // a draw that failed ends the stretch there
};

// Particles at .. end - 1 (indices in the run) by draw, one by one; at
// counts how many are drawn.
void CheckedDraws(double* values, long& at, long end, const ParticleRunSteps& steps, const DrawWatch& watch,
                  long every)
{
    for (; at < end; ++at) {
        if (watch && at % every == 0 && !watch(at))
            throw RunCancelled();
        steps.draw(values);
        values += steps.valuesPerParticle;
    }
}

// The same particles by fastDraw; false, with the generator's state as
// before, when an error or a flag was raised. The flags are also tested
// before each look at the watch, whose callback may compute things of its
// own, and cleared after it.
bool FastDraws(double* values, long at, long end, const ParticleRunSteps& steps, const DrawWatch& watch, long every)
{
    const std::uint32_t seedBefore = rt::RandSeed();
    bool clean = true;
    rt::ClearErrorFlags();
    try {
        for (; at < end; ++at) {
            if (watch && at % every == 0) {
                clean = !rt::ErrorFlagRaised();
                if (!clean)
                    break;
                if (!watch(at))
                    throw RunCancelled();
                rt::ClearErrorFlags();
            }
            steps.fastDraw(values);
            values += steps.valuesPerParticle;
        }
    } catch (const RunCancelled&) {
        throw;
    } catch (...) {
        clean = false;
    }
    if (clean && !rt::ErrorFlagRaised())
        return true;
    rt::SetRandSeed(seedBefore);
    return false;
}

// Draws the particles of the stretch in order. A draw that fails ends the
// stretch (drawError); a progress callback that asks to stop raises
// RunCancelled.
void Draw(Stretch& stretch, int first, int count, const ParticleRunSteps& steps, const RunProgress& progress)
{
    stretch.first = first;
    stretch.size = std::min(kStretch, count - first);
    stretch.drawn.resize(static_cast<std::size_t>(stretch.size) * steps.valuesPerParticle);
    stretch.seedBefore = rt::RandSeed();
    DrawWatch watch;
    if (progress)
        watch = [&](long done) { return progress(static_cast<int>(done), count); };
    const long drawn = DrawParticles(stretch.drawn.data(), first, first + stretch.size, steps, watch,
                                     kDrawsPerProgress, stretch.drawError);
    stretch.drawnCount = static_cast<int>(drawn - first);
}

// Works out the lines of a drawn stretch in slices side by side, on worker
// threads that last the whole run, while the caller goes on (a stretch too
// small to split is worked out at once). The slices keep their memory from
// one stretch to the next.
class LineMaker {
public:
    explicit LineMaker(const ParticleRunSteps& steps) : steps_(steps) {}
    ~LineMaker()
    {
        Wait();
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& worker : workers_)
            worker.join();
    }
    LineMaker(const LineMaker&) = delete;
    LineMaker& operator=(const LineMaker&) = delete;

    void Start(const Stretch& stretch)
    {
        const int drawnCount = stretch.drawnCount;
        const int sliceCount = std::clamp(drawnCount / kLeastPerSlice, 1, Cores());
        slices_.resize(static_cast<std::size_t>(sliceCount));
        for (int s = 0; s < sliceCount; ++s) {
            Slice& slice = slices_[static_cast<std::size_t>(s)];
            slice.text.clear();
            slice.failed = -1;
            slice.error = nullptr;
            slice.first = static_cast<int>(static_cast<long long>(drawnCount) * s / sliceCount);
            slice.count = static_cast<int>(static_cast<long long>(drawnCount) * (s + 1) / sliceCount) - slice.first;
        }
        if (sliceCount == 1) {
            MakeLines(slices_[0], stretch.drawn, steps_);
            return;
        }
        while (workers_.size() < static_cast<std::size_t>(sliceCount))
            workers_.emplace_back([this, index = workers_.size()] { Work(index); });
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stretch_ = &stretch;
            activeSlices_ = static_cast<std::size_t>(sliceCount);
            pending_ = activeSlices_;
            ++round_;
        }
        wake_.notify_all();
    }

    // The slices, once every worker is done.
    const std::vector<Slice>& Wait()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return pending_ == 0; });
        return slices_;
    }

private:
    // Worker index makes slice index of every stretch that has one.
    void Work(std::size_t index)
    {
        unsigned seenRound = 0;
        while (true) {
            const Stretch* stretch = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || (round_ != seenRound && index < activeSlices_); });
                if (stopping_)
                    return;
                seenRound = round_;
                stretch = stretch_;
            }
            MakeLines(slices_[index], stretch->drawn, steps_);
            const std::lock_guard<std::mutex> lock(mutex_);
            if (--pending_ == 0)
                done_.notify_one();
        }
    }

    const ParticleRunSteps& steps_;
    std::vector<Slice> slices_;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const Stretch* stretch_ = nullptr;
    std::size_t activeSlices_ = 0;
    std::size_t pending_ = 0;
    unsigned round_ = 0;
    bool stopping_ = false;
};

}  // namespace

long DrawParticles(double* values, long first, long end, const ParticleRunSteps& steps, const DrawWatch& watch,
                   long every, std::exception_ptr& error)
{
    error = nullptr;
    long at = first;
    try {
        while (at < end) {
            const long blockEnd = std::min(end, at + kFlagBlock);
            double* blockValues = values + static_cast<std::size_t>(at - first) * steps.valuesPerParticle;
            if (steps.fastDraw && FastDraws(blockValues, at, blockEnd, steps, watch, every))
                at = blockEnd;
            else
                CheckedDraws(blockValues, at, blockEnd, steps, watch, every);
        }
    } catch (const RunCancelled&) {
        throw;
    } catch (...) {
        error = std::current_exception();
    }
    return at;
}

LineSink TextSink(std::string& text)
{
    return {[&text](std::size_t bytes) { text.reserve(text.size() + bytes); },
            [&text](std::string_view lines) { text.append(lines); }};
}

void AppendParticleLines(std::string& text, int count, const ParticleRunSteps& steps, const RunProgress& progress)
{
    AppendParticleLines(TextSink(text), count, steps, progress);
}

void AppendParticleLines(const LineSink& sink, int count, const ParticleRunSteps& steps, const RunProgress& progress)
{
    if (count <= 0)
        return;
    // Two stretches and two line makers take turns: while the lines of one
    // stretch are handed on, those of the next one are being made, and the
    // one after it is drawn meanwhile.
    Stretch first;
    Stretch second;
    LineMaker firstLines(steps);
    LineMaker secondLines(steps);
    Stretch* current = &first;
    Stretch* next = &second;
    LineMaker* currentLines = &firstLines;
    LineMaker* nextLines = &secondLines;
    Draw(*current, 0, count, steps, progress);
    currentLines->Start(*current);
    while (true) {
        const int nextFirst = current->first + current->size;
        const bool more = !current->drawError && nextFirst < count;
        if (more)
            Draw(*next, nextFirst, count, steps, progress);
        const std::vector<Slice>& slices = currentLines->Wait();
        if (more)
            nextLines->Start(*next);
        std::size_t stretchBytes = 0;
        for (const Slice& slice : slices) {
            sink.take(slice.text);
            stretchBytes += slice.text.size();
            if (!slice.error)
                continue;
            // The particles after the failing one were never to be drawn:
            // draw the stretch again up to it, for the generator's state.
            rt::SetRandSeed(current->seedBefore);
            std::vector<double> scratch(static_cast<std::size_t>(steps.valuesPerParticle));
            for (int i = 0; i <= slice.failed; ++i)
                steps.draw(scratch.data());
            std::rethrow_exception(slice.error);
        }
        if (current->drawError)
            std::rethrow_exception(current->drawError);
        if (!more)
            return;
        // The first stretch tells how long the rest will be.
        if (current->first == 0 && sink.expect)
            sink.expect(stretchBytes / static_cast<std::size_t>(current->size) *
                        static_cast<std::size_t>(count - current->size) * 41 / 40);
        std::swap(current, next);
        std::swap(currentLines, nextLines);
    }
}

}  // namespace populations
