#pragma once
// The main window's start-up conditions: 20 °C, 0 g/kg, particle density 2500 kg/m3.
#include "grains/Water.h"

namespace grains_test {

inline populations::ParticleProperties StartUpProperties()
{
    return grains::WindowProperties(grains::WaterAt(20, 0), 2500);
}

}  // namespace grains_test
