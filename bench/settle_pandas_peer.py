#!/usr/bin/python3
"""The pandas peer of `settle velocity`, file to file: read_csv, the sphere
law's closed-form steps in NumPy float64 (those of settling_numpy_peer.py),
to_csv with the same result columns.

    /usr/bin/python3 bench/settle_pandas_peer.py IN.csv OUT.csv
"""
import os
import sys

import pandas as pd

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from settling_numpy_peer import spheres  # noqa: E402


def main():
    table = pd.read_csv(sys.argv[1])
    # 20 degrees Celsius, fresh water, as the window shows it; grains of 2500 kg/m3.
    velocity, sieve, volume, mass = spheres(table["diameter_mm"].to_numpy(), 2.5, 0.998206, 0.010018)
    table["velocity_m_s"] = velocity
    table["sieve_diameter_mm"] = sieve
    table["volume_mm3"] = volume
    table["mass_mg"] = mass
    table.to_csv(sys.argv[2], index=False)


if __name__ == "__main__":
    main()
