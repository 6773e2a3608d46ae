#!/usr/bin/env bash
# Builds the Debian package(s) in build-deb/: settling-velocity_<version>_<arch>.deb.
# Compiled as Debian compiles its packages: no build type of CMake's own, the
# flags of dpkg-buildflags with every hardening feature, no tests, for the
# prefix /usr (where the Python module's folder is lib/python3/dist-packages).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
export DEB_BUILD_MAINT_OPTIONS=hardening=+all

cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=None -DSV_TESTS=OFF -DSV_BENCHMARKS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_SHARED_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build-deb -j"$jobs"
rm -f build-deb/*.deb
(cd build-deb && cpack -G DEB)
ls build-deb/*.deb
