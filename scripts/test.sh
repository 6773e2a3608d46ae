#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# build (build/) and a build with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/); last it builds the Debian package
# and checks it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSV_SANITIZE=ON -DSV_BENCHMARKS=OFF
cmake --build build-asan -j"$jobs"
# Leak reports are off: Qt and fontconfig keep caches until exit.
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

# The Debian package, built in build-deb/ and checked (packaging/check-package.sh).
JOBS=$jobs bash packaging/check-package.sh
