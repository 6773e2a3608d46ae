#include "PhysicsTestSupport.h"

#include "physics/RandomVariates.h"
#include "runtime/Random.h"

#include <cmath>
#include <functional>

using physics_test::ErrorText;
using physics_test::SeedForNextDraw;

namespace {

struct Draw {
    const char* name;
    std::function<double()> draw;
    double expected;
};

TEST(RandomVariates, ZeroDrawGivesTheLocation)
{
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
        rt::SetRandSeed(12345);
        EXPECT_NEAR(c.draw(), c.expected, 1e-11) << c.name;
    }
}

TEST(RandomVariates, RelationsBetweenDistributions)
{
    const auto sameSeed = [](const std::function<double()>& draw) {
        rt::SetRandSeed(987654321);
        return draw();
    };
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

}  // namespace
