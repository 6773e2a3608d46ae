#pragma once
// The main window's working values, refreshed from the window's texts at
// the start of each computing handler. The fluid values come from the labels
// as displayed, so every settling computation uses the density rounded to 3
// decimals and the viscosity to 7.
namespace calculator::brzton {

extern long double ParticleDensity;  // g/cm3, from txtPartikDens (kg/m3)
extern long double FluidDensity;     // g/cm3, from oznDens (kg/m3)
extern long double FluidViscosity;   // poise, from oznVisk (kg/(m s))

}  // namespace calculator::brzton
