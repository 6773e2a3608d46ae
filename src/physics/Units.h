#pragma once
// Conversions between the units people type and read (mm, m/s, kg/m3,
// kg/(m s)) and the centimetre-gram-second units the settling laws take
// (cm, cm/s, g/cm3, poise). Every layer converts through these, so a value
// is converted the same way, bit for bit, wherever it is computed.
namespace physics {

constexpr long double CentimetresFromMillimetres(long double mm) { return mm / 10; }
constexpr long double MillimetresFromCentimetres(long double cm) { return 10 * cm; }

constexpr long double CmPerSecondFromMetresPerSecond(long double ms) { return 100 * ms; }
constexpr long double MetresPerSecondFromCmPerSecond(long double cms) { return cms / 100; }

constexpr long double GramsPerCm3FromKgPerM3(long double kgM3) { return kgM3 / 1000; }
constexpr long double KgPerM3FromGramsPerCm3(long double gCm3) { return 1000 * gCm3; }

constexpr long double PoiseFromKgPerMetreSecond(long double kgMs) { return kgMs * 10; }
constexpr long double KgPerMetreSecondFromPoise(long double poise) { return poise / 10; }

}  // namespace physics
