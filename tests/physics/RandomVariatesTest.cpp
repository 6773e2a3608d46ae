/*
 * Tests the random-variate functions for Weibull, exponential, uniform, normal, log-normal and
 * empirical draws by fixing the generator seed. A zero draw must give the location, seeded draws
 * must give known values, and the distributions must keep their relations to one another.
 * Arithmetic failures must raise rt::MathError with fixed texts. Each checked draw has an
 * unchecked twin that must return identical bits and leave the generator in the same state.
 * Wherever the checked draw fails, the twin must instead raise an error flag or throw.
 */
#include "PhysicsTestSupport.h"

#include "physics/RandomVariates.h"
#include "runtime/FloatCheck.h"
#include "runtime/Random.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using physics_test::ErrorText;
using physics_test::SeedForNextDraw;

namespace {

// A named draw and its expected result; the lambda runs after the test has set the seed.
struct Draw {
    const char* name;
    std::function<double()> draw;
    double expected;
};

TEST(RandomVariates, ZeroDrawGivesTheLocation)
{
    // The expected value is the second argument for Weibull and exponential and the first for
    // uniform and normal. With reversed uniform bounds it is still the first argument, 5.
    const Draw cases[] = {
        {"Weibull", [] { return RandomWeibull(3, 2, 1.5); }, 2},
        {"Weibull, whole exponent", [] { return RandomWeibull(3, 2, 0.5); }, 2},
        {"exponential", [] { return RandomExponential(4, -1); }, -1},
        {"uniform", [] { return RandomUniform(1, 5); }, 1},
        {"uniform, reversed bounds", [] { return RandomUniform(5, 1); }, 5},
        {"normal", [] { return RandomNormal(10, 2); }, 10},
    };
    for (const auto& c : cases) {
        rt::SetRandSeed(SeedForNextDraw(0));
        EXPECT_EQ(c.draw(), c.expected) << c.name;
    }
}

TEST(RandomVariates, SeededDraws)
{
    // From seed 12345 the generator draws U1 = 0.38535053236, U2 = 0.28935441910.
    const Draw cases[] = {
        {"Weibull", [] { return RandomWeibull(3, 2, 1.5); }, 3.856225308773},
        {"uniform", [] { return RandomUniform(1, 5); }, 2.541402129456},
        {"normal", [] { return RandomNormal(10, 2); }, 9.517034941802},
        {"log-normal", [] { return RandomLogNormal(3, 2); }, 2.156128241150},
        {"exponential", [] { return RandomExponential(2, 1); }, 1.973406289990},
    };
    for (const auto& c : cases) {
        // Each case reseeds, so every distribution starts from the same U1 and U2.
        rt::SetRandSeed(12345);
        EXPECT_NEAR(c.draw(), c.expected, 1e-11) << c.name;
    }
}

TEST(RandomVariates, RelationsBetweenDistributions)
{
    // Both sides of each comparison start from one seed and so consume the same uniform draws.
    const auto sameSeed = [](const std::function<double()>& draw) {
        rt::SetRandSeed(987654321);
        return draw();
    };
    // The relations checked: Weibull with shape 1 equals the exponential; a negative normal
    // deviation mirrors the draw about the mean; log-normal depends only on the mean's magnitude;
    // zero deviation gives that magnitude.
    EXPECT_EQ(sameSeed([] { return RandomWeibull(3, 2, 1); }),
              sameSeed([] { return RandomExponential(3, 2); }));
    EXPECT_DOUBLE_EQ(sameSeed([] { return RandomNormal(5, -2); }) - 5,
                     5 - sameSeed([] { return RandomNormal(5, 2); }));
    EXPECT_EQ(sameSeed([] { return RandomLogNormal(-3, 1); }),
              sameSeed([] { return RandomLogNormal(3, 1); }));
    EXPECT_NEAR(sameSeed([] { return RandomLogNormal(-3, 0); }), 3, 1e-15);
}

TEST(RandomVariates, UniformBounds)
{
    // A reversed uniform runs from 5 toward 1, so U=0 gives 5 and 1 is never reached. Equal bounds
    // must return exactly that bound.
    rt::SetRandSeed(42);
    for (int i = 0; i < 1000; ++i) {
        const double reversed = RandomUniform(5, 1);
        EXPECT_TRUE(reversed > 1 && reversed <= 5) << reversed;
        EXPECT_EQ(RandomUniform(2.5, 2.5), 2.5);
    }
}

TEST(RandomVariates, ArithmeticFailuresRaiseTheirErrors)
{
    const struct {
        const char* name;
        std::function<double()> draw;
        const char* text;
    } cases[] = {
        {"Weibull, shape 0", [] { return RandomWeibull(3, 2, 0); }, "Floating point division by zero"},
        {"log-normal, mean 0", [] { return RandomLogNormal(0, 1); }, "Floating point division by zero"},
        {"log-normal, mean and deviation 0", [] { return RandomLogNormal(0, 0); }, "Invalid floating point operation"},
        {"exponential beyond 8-byte range", [] { return RandomExponential(1e308, 1.79e308); }, "Floating point overflow"},
    };
    for (const auto& c : cases) {
        rt::SetRandSeed(12345);
        EXPECT_EQ(ErrorText<rt::MathError>(c.draw), c.text) << c.name;
    }
}

// A draw under the full guards beside the same draw without them.
struct DrawPair {
    const char* name;
    std::function<long double()> checked;
    std::function<long double()> unchecked;
};

// The comparison is of bits, not values, so signed zeros and NaN payloads must also match.
bool SameBits(long double a, long double b)
{
    // The 10 bytes of the 80-bit format; the rest is padding.
    return std::memcmp(&a, &b, 10) == 0;
}

// The repeated frequency 0.3 makes a zero-width row, and the coverage from 0.05 to 0.95 forces
// redraws, so both draw paths meet both cases.
const CumulativeTable kTable({0.05, 0.3, 0.3, 0.7, 0.95}, {0.1, 0.2, 0.25, 0.4, 0.9});

// The cases include reversed bounds spanning nearly the whole double range, a wide log-normal, a
// fractional and a whole-valued Weibull exponent, and a very small Weibull shape.
const DrawPair kDrawPairs[] = {
    {"uniform", [] { return RandomUniform(0.1, 0.5); }, [] { return RandomUniformUnchecked(0.1, 0.5); }},
    {"uniform, reversed bounds", [] { return RandomUniform(5, -1e300); },
     [] { return RandomUniformUnchecked(5, -1e300); }},
    {"normal", [] { return RandomNormal(0.3, 0.05); }, [] { return RandomNormalUnchecked(0.3, 0.05); }},
    {"log-normal", [] { return RandomLogNormal(0.3, 0.05); }, [] { return RandomLogNormalUnchecked(0.3, 0.05); }},
    {"log-normal, wide", [] { return RandomLogNormal(1e-3, 4); }, [] { return RandomLogNormalUnchecked(1e-3, 4); }},
    {"exponential", [] { return RandomExponential(0.2, 0.01); }, [] { return RandomExponentialUnchecked(0.2, 0.01); }},
    {"Weibull", [] { return RandomWeibull(0.2, 0.01, 1.5); }, [] { return RandomWeibullUnchecked(0.2, 0.01, 1.5); }},
    {"Weibull, whole exponent", [] { return RandomWeibull(3, 2, 0.5); },
     [] { return RandomWeibullUnchecked(3, 2, 0.5); }},
    {"Weibull, small shape", [] { return RandomWeibull(1, 0, 0.07); }, [] { return RandomWeibullUnchecked(1, 0, 0.07); }},
    {"empirical", [] { return kTable.Draw(); }, [] { return kTable.DrawUnchecked(); }},
};

TEST(RandomVariates, UncheckedDrawsGiveTheCheckedBits)
{
    for (const DrawPair& pair : kDrawPairs) {
        // The seeds include 0 and the largest 32-bit value, and each pair makes 2000 draws per
        // seed.
        for (const std::uint32_t seed : {0u, 1u, 12345u, 2026u, 4294967295u}) {
            SCOPED_TRACE(testing::Message() << pair.name << ", seed " << seed);
            rt::SetRandSeed(seed);
            std::vector<long double> checked;
            for (int i = 0; i < 2000; ++i)
                checked.push_back(pair.checked());
            // The unchecked run must end at this same generator state, so both runs consume the
            // same number of uniform draws, redraws included.
            const std::uint32_t checkedSeed = rt::RandSeed();
            rt::SetRandSeed(seed);
            // Flags are cleared first, so a flag seen after the loop can only come from the
            // unchecked draws.
            rt::ClearErrorFlags();
            for (int i = 0; i < 2000; ++i) {
                const long double value = pair.unchecked();
                ASSERT_TRUE(SameBits(value, checked[static_cast<std::size_t>(i)]))
                    << "draw " << i << ": " << static_cast<double>(value) << " vs "
                    << static_cast<double>(checked[static_cast<std::size_t>(i)]);
            }
            EXPECT_FALSE(rt::ErrorFlagRaised());
            EXPECT_EQ(rt::RandSeed(), checkedSeed);
        }
    }
}

TEST(RandomVariates, UncheckedDrawsRaiseAFlagWhereTheCheckedOnesFail)
{
    // Parameters that make the checked draw fail for some seeds: a zero shape or mean, or results
    // beyond the range of an 8-byte double.
    const DrawPair failing[] = {
        {"Weibull, shape 0", [] { return RandomWeibull(3, 2, 0); }, [] { return RandomWeibullUnchecked(3, 2, 0); }},
        {"log-normal, mean 0", [] { return RandomLogNormal(0, 1); }, [] { return RandomLogNormalUnchecked(0, 1); }},
        {"log-normal, mean and deviation 0", [] { return RandomLogNormal(0, 0); },
         [] { return RandomLogNormalUnchecked(0, 0); }},
        {"exponential beyond 8-byte range", [] { return RandomExponential(1e308, 1.79e308); },
         [] { return RandomExponentialUnchecked(1e308, 1.79e308); }},
        {"normal beyond 8-byte range", [] { return RandomNormal(1.7e308, 1e308); },
         [] { return RandomNormalUnchecked(1.7e308, 1e308); }},
        {"Weibull beyond 8-byte range", [] { return RandomWeibull(1e300, 0, 0.01); },
         [] { return RandomWeibullUnchecked(1e300, 0, 0.01); }},
    };
    for (const DrawPair& pair : failing) {
        SCOPED_TRACE(pair.name);
        // Wherever the checked draw fails, the unchecked one raises a flag or an error.
        bool checkedFailed = false;
        // Seeds where the checked draw succeeds are skipped, and at least one seed in the range
        // must make it fail.
        for (std::uint32_t seed = 1; seed < 200; ++seed) {
            rt::SetRandSeed(seed);
            const std::string error = ErrorText<rt::MathError>([&] { pair.checked(); });
            if (error == "<no error>")
                continue;
            checkedFailed = true;
            rt::SetRandSeed(seed);
            rt::ClearErrorFlags();
            // refused starts true so that a thrown rt::Error counts as a refusal. Without a throw,
            // it takes the state of the error flag.
            bool refused = true;
            try {
                pair.unchecked();
                refused = rt::ErrorFlagRaised();
            } catch (const rt::Error&) {
            }
            EXPECT_TRUE(refused) << "seed " << seed << ": " << error;
            // Clears the flag so that the next seed starts clean.
            rt::ClearErrorFlags();
        }
        EXPECT_TRUE(checkedFailed);
    }
}

}  // namespace
