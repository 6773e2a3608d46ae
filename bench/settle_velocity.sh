#!/usr/bin/env bash
# Times `settle velocity` on 10^6 rows (a CSV file in, a CSV file out, one
# core) and the NumPy peer doing the same closed-form steps on arrays.
#   bench/settle_velocity.sh [path/to/settle]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
settle=${1:-$here/../build/src/cli/settle}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 - "$work/grains.csv" <<'PY'
import sys
import numpy as np
d = np.random.default_rng(1).uniform(0.01, 60.0, 1_000_000)
with open(sys.argv[1], "w") as f:
    f.write("diameter_mm\n")
    np.savetxt(f, d, fmt="%.6f")
PY
best=0
for _ in 1 2 3; do
  start=$(date +%s%N)
  taskset -c 0 "$settle" velocity "$work/grains.csv" -o "$work/out.csv"
  t=$((($(date +%s%N) - start) / 1000000))
  if [ "$best" -eq 0 ] || [ "$t" -lt "$best" ]; then best=$t; fi
done
echo "settle velocity: 1000000 rows in $best ms (best of 3, one core, CSV file to CSV file)"
/usr/bin/python3 "$here/settling_numpy_peer.py"
