#pragma once
// Density and dynamic viscosity of pure water and sea water at atmospheric
// pressure. Temperature T in degrees Celsius, salinity S in g/kg; densities
// in kg/m3, viscosity in kg/(m s). No range is imposed on the inputs.

// Density of pure water (fifth-degree polynomial in T).
long double PureWaterDensity(long double T);

// Density of sea water (one-atmosphere equation of state). A negative S
// raises "Invalid floating point operation" (S^1.5).
long double SeawaterDensity(long double T, long double S);

// Dynamic viscosity of sea water: pure-water viscosity scaled by a quadratic
// in the salinity fraction.
long double SeawaterViscosity(long double T, long double S);
