#!/usr/bin/python3
"""The NumPy peer of the sphere window's OK: draw uniform diameters of 0.1 to
0.5 mm, work out settling velocity and mass with the sphere law of
settling_numpy_peer.py, and write the list's lines ("%12.5g %18.5g %18.5g")
into one text, timed. Run beside bench_populations --benchmark_filter=
BM_GenerateAndShowSpheres/1000000/ (which also shows the list).

    /usr/bin/python3 bench/populations_numpy_peer.py [count]
"""
import io
import sys
import time

import numpy as np

from settling_numpy_peer import spheres


def population_text(count, rng):
    """The list's text of count spheres: diameter (mm), velocity (m/s), mass (mg)."""
    diameters = rng.uniform(0.1, 0.5, count)
    # 20 degrees Celsius, fresh water, as the window shows it; quartz-like grains.
    velocity, _, _, mass = spheres(diameters, 2.65, 0.998206, 0.010018)
    out = io.StringIO()
    np.savetxt(out, np.column_stack((diameters, velocity, mass)), fmt="%12.5g %18.5g %18.5g")
    return out.getvalue()


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 1_000_000
    rng = np.random.default_rng(1)
    population_text(1000, rng)  # warm up
    best = float("inf")
    for _ in range(3):
        start = time.perf_counter()
        population_text(count, rng)
        best = min(best, time.perf_counter() - start)
    print(f"numpy population: {count} spheres in {best * 1000:.1f} ms (best of 3)")


if __name__ == "__main__":
    main()
