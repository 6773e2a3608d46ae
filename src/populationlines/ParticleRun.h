#pragma once
// Makes the lines of a population of many particles. The values of every
// particle are drawn on the calling thread, one particle after another in the
// generator's order, and the lines are then worked out from them on all
// processor cores, a stretch of particles at a time. The text, the generator's
// state afterwards and the error that ends a run are the same as if each line
// had been made right after its draw: the lines before the first particle
// that fails stay, no particle after it is drawn.
#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace populations {

// Raised out of a run whose progress callback asked to stop.
struct RunCancelled {};

// Told how many of count particles are done, now and then during a run;
// false stops the run with RunCancelled.
using RunProgress = std::function<bool(int done, int count)>;

struct ParticleRunSteps {
    int valuesPerParticle = 1;
    // Draws the values of the next particle.
    std::function<void(double* values)> draw;
    // The same draw without the error flags' tests: the same values and
    // generator state when no flag is raised; it neither clears nor tests
    // them. May be empty. When given, a block of particles is drawn this way
    // with one test of the flags at the end (and one before each look at the
    // progress); a block that raised a flag or an error is drawn again by
    // draw from the generator's state before it, so its values and first
    // error are those of draw.
    std::function<void(double* values)> fastDraw;
    // Raises the error that refuses a particle drawn with these values; may
    // be empty. Runs before the particle's line, on the same thread.
    std::function<void(const double* values)> check;
    // The same check without the error flags' tests: an error raised or a
    // flag left raised wherever check raises; it neither clears nor tests
    // them. May be empty. When given, the fast path checks a block this way
    // within its one test of the flags, and a block that raised is checked
    // again by check, so its first error and message are those of check.
    std::function<void(const double* values)> fastCheck;
    // Appends the line of a particle drawn with these values, with its line
    // break. May run on any thread, for several particles at once.
    std::function<void(const double* values, std::string& text)> line;
    // The same line without the error flags' tests: the same text when no
    // flag is raised; it neither clears nor tests them. May be empty. When
    // given, a block of particles is checked, then lined up this way with
    // one test of the flags at the end; a block that raised a flag or an
    // error is made again with check and line, particle by particle, so its
    // text and first error are those of line.
    std::function<void(const double* values, std::string& text)> fastLine;
};

// Told the index in the run of the next particle to draw, now and then;
// false stops the draws with RunCancelled.
using DrawWatch = std::function<bool(long done)>;

// Draws particles first .. end - 1 of a run, in the generator's order, into
// values (valuesPerParticle each, particle first's at values[0]): a block at
// a time by steps.fastDraw when given, else (and for a block that raised) by
// steps.draw. watch, when given, is asked before each particle whose index
// is a multiple of every. Returns end, or the index of the particle whose
// draw raised, with error set to what it raised (else cleared); the
// generator is then where that draw left it, as with steps.draw alone.
long DrawParticles(double* values, long first, long end, const ParticleRunSteps& steps, const DrawWatch& watch,
                   long every, std::exception_ptr& error);

// Where the lines of a run go, in order, a stretch of particles at a time.
struct LineSink {
    // Told once, after the first stretch has been taken, about how many bytes
    // the lines still to come will take; may be empty.
    std::function<void(std::size_t bytes)> expect;
    // Takes the next whole lines, line breaks included.
    std::function<void(std::string_view lines)> take;
};

// Writes one particle's values, n of them in the order of its fields, as a
// line with its line break: a run's lines in a format of their own. May run
// on any thread, for several particles at once.
using LineFormat = std::function<void(const long double* values, int n, std::string& text)>;

// A sink appending to text.
LineSink TextSink(std::string& text);

void AppendParticleLines(const LineSink& sink, int count, const ParticleRunSteps& steps,
                         const RunProgress& progress = {});
void AppendParticleLines(std::string& text, int count, const ParticleRunSteps& steps,
                         const RunProgress& progress = {});

}  // namespace populations
