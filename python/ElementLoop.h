#pragma once
// The loop of an element-wise function: runs in C++ without the GIL, split
// over all processor cores for large arrays, and finds the first element the
// program refuses.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Broadcast.h"
#include "ModuleErrors.h"
#include "runtime/FloatCheck.h"

namespace svpy {

// Looks for Ctrl-C while the GIL is released: at most every few hundredths
// of a second it takes the GIL back for Python's signal handlers. Once they
// raised (KeyboardInterrupt), Python's error stays set for the caller to
// throw as pybind11::error_already_set when it holds the GIL again.
class InterruptWatch {
public:
    InterruptWatch();
    bool Interrupted();

private:
    bool interrupted_ = false;
    std::chrono::steady_clock::time_point next_{};
};

// Runs work(begin, end) over 0..size in stretches, on all cores (on this
// thread alone for small sizes), and returns when all are done. Stretches
// start in increasing order; several may run at once. Called without the
// GIL: between stretches the calling thread looks for Ctrl-C, and on one
// the threads stop after their current stretch and it returns false.
// A thread that cannot be started leaves its stretches to the others.
bool RunInStretches(long size, const std::function<void(long begin, long end)>& work);

// The first refused element of a loop: its flat index (-1 for none) and the
// program's message.
class FirstRefusal {
public:
    void Offer(long index, const std::string& message);
    // True when an element below index was already refused.
    bool Before(long index) const { return lowest_.load(std::memory_order_relaxed) < index; }
    long Index() const;
    const std::string& Message() const { return message_; }

private:
    std::mutex mutex_;
    std::atomic<long> lowest_{std::numeric_limits<long>::max()};
    std::string message_;
};

// A kernel with `double Unchecked(const double* args)`: the same value as
// operator() when no error flag is raised, computed without the flags' tests.
template <typename Kernel, typename = void>
struct HasUncheckedPath : std::false_type {};
template <typename Kernel>
struct HasUncheckedPath<Kernel, std::void_t<decltype(std::declval<Kernel&>().Unchecked(nullptr))>>
    : std::true_type {};

// Elements are computed in blocks of this many: a block on the fast path
// pays for one test of the error flags.
constexpr long kFlagBlock = 512;

// Gathers element i's arguments; false when one is NaN (the element is NaN).
template <int Arity>
[[gnu::always_inline]] inline bool ElementArguments(const BroadcastInputs& in, long i, double* args)
{
    bool missing = false;
    for (int k = 0; k < Arity; ++k) {
        args[k] = in.data[k][i * in.step[k]];
        missing = missing || std::isnan(args[k]);
    }
    return !missing;
}

// The fast path of the elements begin..end: computed without the error
// flags' tests, which are tested once at the end. False when an element
// raised a flag or an error: the block is then computed again under the full
// checks, whose values and first error are exactly those of each element alone.
template <typename Kernel>
bool UncheckedBlock(Kernel& kernel, const BroadcastInputs& in, double* out, long begin, long end)
{
    if constexpr (HasUncheckedPath<Kernel>::value) {
        rt::ClearErrorFlags();
        double args[Kernel::Arity];
        try {
            for (long i = begin; i < end; ++i)
                out[i] = ElementArguments<Kernel::Arity>(in, i, args) ? kernel.Unchecked(args)
                                                                      : std::numeric_limits<double>::quiet_NaN();
        } catch (...) {
            return false;
        }
        return !rt::ErrorFlagRaised();
    } else {
        return false;
    }
}

// The elements begin..end under the full checks; false when one was refused
// in ErrorMode::Raise (the rest of the stretch cannot matter).
template <typename Kernel>
bool CheckedBlock(Kernel& kernel, const BroadcastInputs& in, double* out, long begin, long end, ErrorMode mode,
                  FirstRefusal& refusal)
{
    double args[Kernel::Arity];
    for (long i = begin; i < end; ++i) {
        if (!ElementArguments<Kernel::Arity>(in, i, args)) {
            out[i] = std::numeric_limits<double>::quiet_NaN();
            continue;
        }
        try {
            out[i] = kernel(args);
        } catch (const std::exception& error) {
            out[i] = std::numeric_limits<double>::quiet_NaN();
            if (mode == ErrorMode::Raise) {
                refusal.Offer(i, error.what());
                return false;
            }
        }
    }
    return true;
}

// Applies a Kernel element by element. Kernel: copied from prototype once per
// stretch (so it may cache what its last element worked out), with
// `static constexpr int Arity` and `double operator()(const double* args)`,
// which throws std::exception (the program's message as what()) for an
// element the program refuses; optionally with an unchecked path (above).
// An element with a NaN argument gives NaN.
template <typename Kernel>
pybind11::object Elementwise(const std::vector<pybind11::object>& arguments, const std::string& errors,
                             const Kernel& prototype = Kernel())
{
    static_assert(Kernel::Arity > 0);
    const ErrorMode mode = ParseErrorMode(errors);
    BroadcastInputs in = Broadcast(arguments);
    pybind11::array_t<double> result(in.shape);
    double* out = result.mutable_data();
    FirstRefusal refusal;
    bool finished = true;
    {
        pybind11::gil_scoped_release unlocked;
        finished = RunInStretches(in.size, [&](long begin, long end) {
            // A lower element already failed: the rest cannot matter.
            if (mode == ErrorMode::Raise && refusal.Before(begin))
                return;
            Kernel kernel = prototype;
            for (long block = begin; block < end; block += kFlagBlock) {
                const long blockEnd = std::min(end, block + kFlagBlock);
                if (!UncheckedBlock(kernel, in, out, block, blockEnd) &&
                    !CheckedBlock(kernel, in, out, block, blockEnd, mode, refusal))
                    return;
            }
        });
    }
    if (!finished)
        throw pybind11::error_already_set();
    if (refusal.Index() >= 0)
        RaiseElementError(refusal.Message(), in.shape, refusal.Index(), in.scalarCall);
    if (in.scalarCall)
        return pybind11::float_(out[0]);
    return std::move(result);
}

}  // namespace svpy
