#!/usr/bin/env bash
# Times `settle velocity` on 10^6 rows (a CSV file in, a CSV file out) on all
# cores and on one thread beside the pandas peer doing the same file to file,
# then the NumPy peer's closed-form steps on arrays alone.
#   bench/settle_velocity.sh [path/to/settle]
# (hyperfine and python3-pandas: bash scripts/install-deps.sh --bench)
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
# One run of hyperfine: the command on all cores, on one thread, and the
# pandas peer (read_csv, the same closed-form steps in NumPy, to_csv).
hyperfine --warmup 1 --runs "${RUNS:-5}" --style basic --export-markdown "$work/times.md" \
  -n "settle velocity (all cores)" "'$settle' velocity '$work/grains.csv' -o '$work/out.csv'" \
  -n "settle velocity --threads 1" "'$settle' velocity --threads 1 '$work/grains.csv' -o '$work/out1.csv'" \
  -n "pandas read_csv + NumPy + to_csv" "/usr/bin/python3 '$here/settle_pandas_peer.py' '$work/grains.csv' '$work/peer.csv'"
cat "$work/times.md"
cmp -s "$work/out.csv" "$work/out1.csv" || { echo "settle: output differs between threads" >&2; exit 1; }
echo "load: $(uptime)"
/usr/bin/python3 "$here/settling_numpy_peer.py"
