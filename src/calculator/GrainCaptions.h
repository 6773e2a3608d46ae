#pragma once
// The volume and mass lines of a grain, shown for spherical and
// non-spherical grains alike.
#include <QString>

namespace calculator {

// "Particle volume: <V> mm3", V with 5 significant digits.
QString VolumeCaption(long double volume);
// "Particle mass: <M> mg", M with 5 significant digits.
QString MassCaption(long double mass);

}  // namespace calculator
