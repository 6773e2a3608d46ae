#!/usr/bin/python3
"""The NumPy peer of `settle velocity`: the sphere law's closed-form steps
from fall diameter to settling velocity, sieve diameter, volume and mass,
on 10^6 diameters in float64, timed. Run beside bench/settle_velocity.sh to
compare the command (which also reads and writes CSV) with plain array
arithmetic.

    /usr/bin/python3 bench/settling_numpy_peer.py [rows]
"""
import sys
import time

import numpy as np

GRAVITY = 981.0  # cm/s2


def dimensionless_velocity(dstar):
    """W* of D*, five branches; 0 above D* = 1750."""
    return np.select(
        [dstar <= 1.2538, dstar <= 2.9074, dstar <= 22.9866, dstar <= 134.9215, dstar <= 1750.0],
        [
            (0.2354 * dstar) ** 2,
            np.abs(0.208 * dstar - 0.0652) ** 1.5,
            0.2636 * dstar - 0.37,
            np.abs(0.8255 * dstar - 5.4) ** (2.0 / 3.0),
            np.sqrt(2.531 * dstar + 160.0),
        ],
        0.0,
    )


def dimensionless_diameter(wstar):
    """D* of W*, the inverse law."""
    return np.select(
        [wstar <= 0.0864, wstar <= 0.3946, wstar <= 5.6899, wstar <= 22.3967],
        [
            np.sqrt(wstar) / 0.2354,
            (wstar ** (2.0 / 3.0) + 0.0652) / 0.208,
            (wstar + 0.37) / 0.2636,
            (wstar ** 1.5 + 5.4) / 0.8255,
        ],
        (wstar * wstar - 160.0) / 2.531,
    )


def sieve_equivalent_velocity(ws):
    """W* of the sieve-equivalent sphere; 0 above 17.4857."""
    return np.select(
        [ws <= 0.7509, ws <= 8.936, ws <= 10.3956, ws <= 17.4857],
        [
            1.3098 * ws ** 0.9897,
            0.0753 * ws * ws + 0.8529 * ws + 0.3036,
            0.5486 * ws * ws - 7.4271 * ws + 36.5,
            -0.0289 * ws * ws + 2.1646 * ws - 0.8018,
        ],
        0.0,
    )


def scales(rho_p, rho_f, mu):
    """The fluid's scales: D* = D diameter_scale, W* = W velocity_scale."""
    delta = (rho_p - rho_f) * GRAVITY
    diameter_scale = (rho_f * delta / (mu * mu)) ** (1.0 / 3.0)
    velocity_scale = (rho_f * rho_f / (mu * delta)) ** (1.0 / 3.0)
    return diameter_scale, velocity_scale


def velocities(diameter_mm, rho_p, rho_f, mu):
    """Settling velocity (m/s) alone; densities in g/cm3, viscosity in poise."""
    diameter_scale, velocity_scale = scales(rho_p, rho_f, mu)
    return dimensionless_velocity(diameter_mm / 10.0 * diameter_scale) / velocity_scale / 100.0


def spheres(diameter_mm, rho_p, rho_f, mu):
    """Velocity (m/s), sieve diameter (mm, 0: none), volume (mm3), mass (mg);
    densities in g/cm3, viscosity in poise."""
    diameter_scale, velocity_scale = scales(rho_p, rho_f, mu)
    d_cm = diameter_mm / 10.0
    wstar = dimensionless_velocity(d_cm * diameter_scale)
    w_cms = wstar / velocity_scale
    ws_sieve = sieve_equivalent_velocity(wstar)
    sieve_cm = np.where(wstar > 17.4857, 0.0, dimensionless_diameter(ws_sieve) / diameter_scale)
    volume = np.pi * diameter_mm ** 3 / 6.0
    return w_cms / 100.0, 10.0 * sieve_cm, volume, volume * rho_p


def main():
    rows = int(sys.argv[1]) if len(sys.argv) > 1 else 1_000_000
    rng = np.random.default_rng(1)
    diameters = rng.uniform(0.01, 60.0, rows)
    # 20 degrees Celsius, fresh water, as the window shows it; quartz-like grains.
    rho_p, rho_f, mu = 2.5, 0.998206, 0.010018
    spheres(diameters[:1000], rho_p, rho_f, mu)  # warm up
    best = float("inf")
    for _ in range(5):
        start = time.perf_counter()
        spheres(diameters, rho_p, rho_f, mu)
        best = min(best, time.perf_counter() - start)
    print(f"numpy spheres: {rows} rows in {best * 1000:.1f} ms (best of 5)")


if __name__ == "__main__":
    main()
