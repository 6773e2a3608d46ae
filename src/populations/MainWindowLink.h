#pragma once
// What the population windows read from the main window, at the moment they
// ask: its particle density and fluid texts, and its shape class.
#include "populationlines/ParticleProperties.h"

namespace populations {

// The main window's particle density, fluid density and viscosity texts,
// converted. A text that is not a number raises the conversion error.
ParticleProperties PropertiesFromMainWindow();
// The main window's selected shape class (0 to 8).
int ShapeClassFromMainWindow();

}  // namespace populations
