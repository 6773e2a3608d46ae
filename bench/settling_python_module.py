#!/usr/bin/python3
"""10^6 settling velocities from fall diameters: the Python module
settling_velocity (C++, 80-bit, all cores, GIL released) beside the same
closed-form steps in NumPy float64 (settling_numpy_peer.py). Prints both
times, best of 5, and the ratio.

    /usr/bin/python3 bench/settling_python_module.py [--module-dir DIR] [rows]

DIR is the folder holding the built module (build/python/module by default).
"""
import argparse
import os
import sys
import time

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))


def load_peer():
    # The NumPy peer is a script beside this one.
    if HERE not in sys.path:
        sys.path.insert(0, HERE)
    import settling_numpy_peer
    return settling_numpy_peer


def best_of(runs, call):
    call()  # warm up: first touches of memory and threads
    best = float("inf")
    for _ in range(runs):
        start = time.perf_counter()
        call()
        best = min(best, time.perf_counter() - start)
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--module-dir", default=os.path.join(HERE, "..", "build", "python", "module"))
    parser.add_argument("rows", nargs="?", type=int, default=1_000_000)
    args = parser.parse_args()
    sys.path.insert(0, os.path.abspath(args.module_dir))
    import settling_velocity as sv

    peer = load_peer()
    diameters = np.random.default_rng(1).uniform(0.01, 60.0, args.rows)
    # Water at 20 degrees Celsius, salinity 0, and grains of 2500 kg/m3. The
    # module takes the water's temperature and salinity; the peer takes what
    # the window shows for that water (998.206 kg/m3, 0.0010018 kg/(m s)) in
    # its own units, g/cm3 and poise.
    T, S, rho_p = 20.0, 0.0, 2500.0
    peer_water = (2.5, 0.998206, 0.010018)

    module_time = best_of(5, lambda: sv.settling_velocity(diameters, T, S, rho_p))
    # Slices small enough to stay on one thread: the module's speed per core.
    slices = np.array_split(diameters, max(1, args.rows // 10_000))
    one_core_time = best_of(5, lambda: [sv.settling_velocity(part, T, S, rho_p) for part in slices])
    numpy_time = best_of(5, lambda: peer.velocities(diameters, *peer_water))

    ours = sv.settling_velocity(diameters, T, S, rho_p)
    theirs = peer.velocities(diameters, *peer_water)
    difference = np.max(np.abs(ours - theirs) / ours)
    print(f"{args.rows} velocities from diameters, best of 5, {os.cpu_count()} cores:")
    print(f"  settling_velocity (C++, 80-bit): {module_time * 1000:8.1f} ms")
    print(f"  NumPy float64 peer:              {numpy_time * 1000:8.1f} ms")
    print(f"  ratio (NumPy / module):          {numpy_time / module_time:8.2f}")
    print(f"  module on one core:              {one_core_time * 1000:8.1f} ms "
          f"(so {one_core_time / module_time:.1f} cores' worth were free; load average "
          f"{os.getloadavg()[0]:.1f})")
    print(f"  largest relative difference:     {difference:8.1e}")


if __name__ == "__main__":
    main()
