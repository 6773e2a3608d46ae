#include "populations/ParticleRun.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

#include "runtime/Random.h"

namespace populations {
namespace {

// Particles per stretch: drawn, then lined up, then handed on.
constexpr int kStretch = 32768;
// Draws between two looks at the progress callback (a slow empirical table
// can take a long time per draw).
constexpr int kDrawsPerProgress = 256;
// Below this many particles per core a stretch is not split.
constexpr int kLeastPerSlice = 2048;

// The lines of particles first .. first + count - 1 of a stretch.
struct Slice {
    int first = 0;
    int count = 0;
    std::string text;
    int failed = -1;  // index in the stretch of the particle that raised, or -1
    std::exception_ptr error;
};

void MakeLines(Slice& slice, const std::vector<double>& drawn, const ParticleRunSteps& steps)
{
    const int k = steps.valuesPerParticle;
    for (int i = slice.first; i < slice.first + slice.count; ++i) {
        try {
            steps.line(drawn.data() + static_cast<std::size_t>(i) * k, slice.text);
        } catch (...) {
            slice.failed = i;
            slice.error = std::current_exception();
            return;
        }
    }
}

int Cores()
{
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
}

// The lines of drawnCount particles in slices worked out side by side. The
// slices' texts keep their memory from one stretch to the next.
void LinesOf(const std::vector<double>& drawn, int drawnCount, const ParticleRunSteps& steps,
             std::vector<Slice>& slices)
{
    const int sliceCount = std::clamp(drawnCount / kLeastPerSlice, 1, Cores());
    slices.resize(static_cast<std::size_t>(sliceCount));
    for (Slice& slice : slices) {
        slice.text.clear();
        slice.failed = -1;
        slice.error = nullptr;
    }
    for (int s = 0; s < sliceCount; ++s) {
        slices[s].first = static_cast<int>(static_cast<long long>(drawnCount) * s / sliceCount);
        slices[s].count = static_cast<int>(static_cast<long long>(drawnCount) * (s + 1) / sliceCount) - slices[s].first;
    }
    std::vector<std::thread> workers;
    for (int s = 1; s < sliceCount; ++s)
        workers.emplace_back([&, s] { MakeLines(slices[s], drawn, steps); });
    MakeLines(slices[0], drawn, steps);
    for (std::thread& worker : workers)
        worker.join();
}

}  // namespace

void AppendParticleLines(std::string& text, int count, const ParticleRunSteps& steps, const RunProgress& progress)
{
    const int k = steps.valuesPerParticle;
    std::vector<double> drawn;
    std::vector<Slice> slices;
    for (int done = 0; done < count;) {
        const int stretch = std::min(kStretch, count - done);
        drawn.resize(static_cast<std::size_t>(stretch) * k);
        const std::uint32_t seedBefore = rt::RandSeed();
        int drawnCount = 0;
        std::exception_ptr drawError;
        try {
            for (; drawnCount < stretch; ++drawnCount) {
                if (progress && drawnCount % kDrawsPerProgress == 0 && !progress(done + drawnCount, count))
                    throw RunCancelled();
                steps.draw(drawn.data() + static_cast<std::size_t>(drawnCount) * k);
            }
        } catch (const RunCancelled&) {
            throw;
        } catch (...) {
            drawError = std::current_exception();
        }
        LinesOf(drawn, drawnCount, steps, slices);
        for (const Slice& slice : slices) {
            text += slice.text;
            if (!slice.error)
                continue;
            // The particles after the failing one were never to be drawn:
            // draw the stretch again up to it, for the generator's state.
            rt::SetRandSeed(seedBefore);
            std::vector<double> scratch(static_cast<std::size_t>(k));
            for (int i = 0; i <= slice.failed; ++i)
                steps.draw(scratch.data());
            std::rethrow_exception(slice.error);
        }
        if (drawError)
            std::rethrow_exception(drawError);
        // The first stretch tells how long the whole text will be.
        if (done == 0 && stretch < count)
            text.reserve(text.size() + text.size() / stretch * (count - stretch) * 41 / 40);
        done += stretch;
    }
}

}  // namespace populations
