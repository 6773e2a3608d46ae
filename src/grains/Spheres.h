#pragma once
// A spherical grain as the main window computes it: a velocity from a fall
// diameter, or a fall diameter from a velocity, with the sieve diameter,
// volume and mass.
#include <optional>

#include "grains/GrainChecks.h"
#include "grains/GrainMessages.h"
#include "grains/Outcome.h"
#include "physics/SphereSettling.h"
#include "physics/Units.h"
#include "populationlines/ParticleProperties.h"

namespace grains {

// The window's steps in centimetre-gram-second units. They raise the
// physics' arithmetic errors; outOfRange says the grain lies beyond the
// sphere law, and the window then shows kOutOfRange instead of a result.
struct VelocityStep {
    long double W = 0;   // settling velocity, cm/s
    long double Ds = 0;  // sieve diameter, cm; zero: none
    bool outOfRange = false;
};
struct DiameterStep {
    long double D = 0;   // fall diameter, cm
    long double Ds = 0;  // sieve diameter, cm; zero: none
    bool outOfRange = false;
};

// From a fall diameter D (cm): out of range when D > 0 gives no velocity.
VelocityStep VelocityOfFallDiameter(long double D, const populations::ParticleProperties& p);
// From a velocity W (cm/s): out of range when the diameter found lies beyond
// the largest dimensionless diameter of the law.
DiameterStep FallDiameterOfVelocity(long double W, const populations::ParticleProperties& p);

// One sphere in the units the window shows.
struct Sphere {
    long double FallDiameterMm = 0;
    long double VelocityMs = 0;
    bool HasSieveDiameter = false;  // the window leaves its field empty without one
    long double SieveDiameterMm = 0;
    long double VolumeMm3 = 0;
    long double MassMg = 0;
};

// The spheres of one set of properties, the law's fluid scales worked out
// once: for tables of many grains. The same numbers and errors as the
// functions around it, which make one for each grain.
class SphereGrains {
public:
    explicit SphereGrains(const populations::ParticleProperties& p);

    VelocityStep VelocityOfFallDiameter(long double D) const;
    // The same without the sieve diameter (Ds stays 0): for velocities alone.
    VelocityStep VelocityOnly(long double D) const;
    // VelocityOnly without the error flags' tests, for a loop's fast path
    // (rt::ErrorFlagRaised): the same step when no flag is raised. Inline:
    // a loop over grains keeps each grain's arithmetic in one piece.
    VelocityStep VelocityOnlyUnchecked(long double D) const { return VelocityStepOf(D, law_.FallVelocityUnchecked(D)); }
    DiameterStep FallDiameterOfVelocity(long double W) const;
    // The sphere of a fall diameter (mm) or velocity (m/s); a size that is
    // not above 0 or not finite is refused (grains/GrainChecks.h).
    Outcome<Sphere> OfFallDiameter(long double diameterMm) const;
    Outcome<Sphere> OfVelocity(long double velocityMs) const;
    // The same without the error flags' tests, for a loop's fast path
    // (rt::ErrorFlagRaised): the same outcome when no flag is raised and
    // nothing is thrown; an arithmetic error is raised as rt::Error instead
    // of being refused.
    Outcome<Sphere> OfFallDiameterUnchecked(long double diameterMm) const;
    Outcome<Sphere> OfVelocityUnchecked(long double velocityMs) const;
    // The same checks and refusals for the velocity (m/s) or fall diameter
    // (mm) alone, without the sieve diameter: for many grains at a time.
    Outcome<long double> VelocityMsOf(long double diameterMm) const;
    // VelocityMsOf's value without the error flags' tests, for a loop's fast
    // path (rt::ErrorFlagRaised): the same value where VelocityMsOf gives one
    // and no flag is raised; a refusal is raised as rt::Error.
    long double VelocityMsUnchecked(long double diameterMm) const
    {
        return VelocityMsOrRaise(diameterMm, [this](long double D) { return VelocityOnlyUnchecked(D); });
    }
    Outcome<long double> FallDiameterMmOf(long double velocityMs) const;
    // FallDiameterMmOf's value without the error flags' tests, as
    // VelocityMsUnchecked.
    long double FallDiameterMmUnchecked(long double velocityMs) const;
    // The settling law of these properties.
    const physics::SphereLaw& Law() const { return law_; }
    // D* of a fall diameter D (cm); raises the law's arithmetic errors.
    long double DimensionlessDiameterOf(long double D) const;

private:
    // The velocity (m/s) of a fall diameter (mm), velocityOnly(D) giving the
    // step of D in cm, or the grain's refusal raised as rt::Error.
    template <typename VelocityOnlyOf>
    static long double VelocityMsOrRaise(long double diameterMm, VelocityOnlyOf velocityOnly)
    {
        if (!SizeAccepted(diameterMm))
            throw rt::Error(*CheckSize(kDiameterName, diameterMm));
        const VelocityStep step = velocityOnly(physics::CentimetresFromMillimetres(diameterMm));
        if (step.outOfRange)
            throw rt::Error(kOutOfRange);
        return physics::MetresPerSecondFromCmPerSecond(step.W);
    }
    static VelocityStep VelocityStepOf(long double D, long double W)
    {
        VelocityStep step;
        step.W = W;
        step.outOfRange = D > 0 && W == 0;
        return step;
    }
    template <bool Checked>
    VelocityStep VelocityOfFallDiameterAs(long double D) const;
    template <bool Checked>
    DiameterStep FallDiameterOfVelocityAs(long double W) const;
    // A fall diameter D (cm) beyond the law's largest D*.
    template <bool Checked>
    bool BeyondTheLaw(long double D) const;
    // The fall diameter (mm) of a velocity (m/s), or the grain's refusal
    // raised as rt::Error; Checked: under the error flags' tests.
    template <bool Checked>
    long double FallDiameterMmOrRaise(long double velocityMs) const;
    template <bool Checked>
    Sphere SphereOf(long double diameterMm, long double velocityMs, long double Ds) const;
    // OfFallDiameter and OfVelocity with or without the flags' tests.
    template <bool Checked>
    Outcome<Sphere> OfFallDiameterAs(long double diameterMm) const;
    template <bool Checked>
    Outcome<Sphere> OfVelocityAs(long double velocityMs) const;

    populations::ParticleProperties p_;
    physics::SphereLaw law_;
    // D* per cm of diameter, worked out once; none when the properties give
    // none (its error is then raised for every grain).
    std::optional<long double> diameterScale_;
};

// The sphere of a fall diameter in mm, or the window's message.
Outcome<Sphere> SphereOfFallDiameter(long double diameterMm, const populations::ParticleProperties& p);
// The sphere settling at a velocity in m/s, or the window's message.
Outcome<Sphere> SphereOfVelocity(long double velocityMs, const populations::ParticleProperties& p);

}  // namespace grains
