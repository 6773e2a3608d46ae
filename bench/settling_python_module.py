#!/usr/bin/python3
"""10^6 settling velocities from fall diameters: the Python module
settling_velocity (C++, 80-bit, GIL released; on one core and on all cores)
beside the same closed-form steps in NumPy float64 (settling_numpy_peer.py),
for grains of 0.01 to 60 mm and for grains of 1 to 5 mm (each needing a
power). Prints the times, best of 5, and the ratios.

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
    rng = np.random.default_rng(1)
    # Water at 20 degrees Celsius, salinity 0, and grains of 2500 kg/m3. The
    # module takes the water's temperature and salinity; the peer takes what
    # the window shows for that water (998.206 kg/m3, 0.0010018 kg/(m s)) in
    # its own units, g/cm3 and poise.
    T, S, rho_p = 20.0, 0.0, 2500.0
    peer_water = (2.5, 0.998206, 0.010018)
    print(f"{args.rows} velocities from diameters, best of 5, {os.cpu_count()} cores, "
          f"load average {os.getloadavg()[0]:.1f}:")
    # Grains of 0.01 to 60 mm (most in the law's upper branches, a few need a
    # power), then grains of 1 to 5 mm, every one of which needs a power.
    for low, high in ((0.01, 60.0), (1.0, 5.0)):
        diameters = rng.uniform(low, high, args.rows)
        module_time = best_of(5, lambda: sv.settling_velocity(diameters, T, S, rho_p))
        # Slices small enough to stay on one thread: the module's speed per core.
        slices = np.array_split(diameters, max(1, args.rows // 10_000))
        one_core_time = best_of(5, lambda: [sv.settling_velocity(part, T, S, rho_p) for part in slices])
        numpy_time = best_of(5, lambda: peer.velocities(diameters, *peer_water))
        ours = sv.settling_velocity(diameters, T, S, rho_p)
        theirs = peer.velocities(diameters, *peer_water)
        difference = np.max(np.abs(ours - theirs) / ours)
        print(f" grains of {low} to {high} mm:")
        print(f"  NumPy float64 peer (one core):   {numpy_time * 1000:8.1f} ms")
        print(f"  settling_velocity, one core:     {one_core_time * 1000:8.1f} ms "
              f"({one_core_time / numpy_time:.2f} x NumPy's time)")
        print(f"  settling_velocity, all cores:    {module_time * 1000:8.1f} ms "
              f"({numpy_time / module_time:.2f} x faster than NumPy)")
        print(f"  largest relative difference:     {difference:8.1e}")

if __name__ == "__main__":
    main()
