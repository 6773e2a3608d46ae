// A population of spheres made on the fast path against the same spheres'
// lines made one by one under the full checks: the same lines, and the same
// first error with the lines before it.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "populationlines/SpherePopulation.h"
#include "runtime/Errors.h"

namespace {

using populations::SphereMode;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const populations::ParticleProperties kQuartzInWater{2.65L, 0.99820L, 0.01002L};

struct Outcome {
    std::string text;
    std::string error;
};

// count drawn values, all `usual` but those at the positions given.
std::vector<double> Drawn(int count, double usual, const std::map<int, double>& odd)
{
    std::vector<double> values(static_cast<std::size_t>(count), usual);
    for (const auto& [at, value] : odd)
        values[static_cast<std::size_t>(at)] = value;
    return values;
}

Outcome OneByOne(SphereMode mode, const std::vector<double>& drawn)
{
    Outcome outcome;
    try {
        for (double value : drawn)
            outcome.text += populations::SphereLine(mode, value, kQuartzInWater) + '\n';
    } catch (const rt::Error& error) {
        outcome.error = error.what();
    }
    return outcome;
}

Outcome Population(SphereMode mode, const std::vector<double>& drawn)
{
    Outcome outcome;
    std::size_t next = 0;
    try {
        populations::AppendSphereLines(outcome.text, static_cast<int>(drawn.size()), mode, kQuartzInWater,
                                       // After an error the run draws its stretch again
                                       // up to the failing particle: values wrap round.
                                       [&] { return drawn[next++ % drawn.size()]; });
    } catch (const rt::Error& error) {
        outcome.error = error.what();
    }
    return outcome;
}

TEST(AppendSphereLines, SameLinesAndFirstErrorAsEachLineChecked)
{
    struct Case {
        SphereMode mode;
        double usual;
        std::map<int, double> odd;
        bool fails;
    };
    const Case cases[] = {
        {SphereMode::VelocitiesFromDiameters, 0.3, {{7, 0.1}, {600, 2.5}, {2000, 40.0}}, false},
        {SphereMode::VelocitiesFromDiameters, 0.3, {{100, 1e300}}, false},  // beyond the law: velocity 0
        {SphereMode::VelocitiesFromDiameters, 0.3, {{100, kNaN}}, true},  // invalid operation
        {SphereMode::DiametersFromVelocities, 0.02, {{3, 0.5}, {1500, 1e-6}}, false},
        {SphereMode::DiametersFromVelocities, 0.02, {{0, -1.0}}, true},                  // invalid operation
        {SphereMode::DiametersFromVelocities, 0.02, {{511, kNaN}}, true},
        {SphereMode::DiametersFromVelocities, 0.02, {{512, kNaN}, {513, -1.0}}, true},  // the first of two
        {SphereMode::DiametersFromVelocities, 0.02, {{2999, -1.0}}, true},
        {SphereMode::DiametersFromVelocities, 0.02, {{40000, kNaN}}, true},  // across slices on several cores
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " at " << c.odd.rbegin()->first);
        const int count = c.odd.rbegin()->first < 3000 ? 3000 : 50000;
        const std::vector<double> drawn = Drawn(count, c.usual, c.odd);
        const Outcome expected = OneByOne(c.mode, drawn);
        const Outcome actual = Population(c.mode, drawn);
        EXPECT_EQ(!expected.error.empty(), c.fails) << expected.error;
        EXPECT_EQ(actual.error, expected.error);
        EXPECT_TRUE(actual.text == expected.text) << actual.text.size() << " vs " << expected.text.size();
    }
}

}  // namespace
