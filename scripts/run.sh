#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DSV_BENCHMARKS=OFF >/dev/null
cmake --build build --target settling-velocity -j"$(nproc)"
exec build/src/calculator/settling-velocity
