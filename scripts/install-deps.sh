#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and
# only those that are missing. Works as root, or as a user with sudo.
# Usage: install-deps.sh [--package | --test]  (--test includes --package)
set -euo pipefail

packages=(
  # build
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev qt6-image-formats-plugins
  # the editor of the population lists
  libqscintilla2-qt6-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # tests tell Qt of focus moves the way a windowing system does
  qt6-base-private-dev
  # background pictures: enhanced metafiles (libemf2svg) and metafiles
  # (libwmf, which draws text with the URW fonts)
  libemf2svg-dev libwmf-dev fonts-urw-base35
  # fonts: DejaVu for the desktop, a free Tahoma look-alike for the windows
  fonts-dejavu-core fonts-wine
  # the NumPy peer of the batch command's benchmark
  python3-numpy
  # the Python module, built for Debian's own python3, and its tests
  python3-dev pybind11-dev python3-pytest
  # the module's inputs of every kind, a cluster of worker processes, and
  # `pip install .` into a virtual environment
  python3-pandas python3-xarray python3-dask python3-distributed python3-venv
  # the reference of the extended power, exponential and logarithm's accuracy test
  python3-mpmath
)
mode=${1:-}
if [ "$mode" = "--package" ] || [ "$mode" = "--test" ]; then
  packages+=(
    # the Debian package: CPack finds its run-time libraries with
    # dpkg-shlibdeps (dpkg-dev), which reads the binaries' type with file
    dpkg-dev file
  )
fi
if [ "$mode" = "--test" ]; then
  packages+=(
    # looking at the program: a virtual display and screenshots
    xvfb x11-apps imagemagick xdotool xauth
    # a window manager, for how the windows are decorated and placed, and
    # for the screenshots (scripts/screenshots.sh)
    openbox
    # independent readers of our metafiles, and a private PDF print queue
    emf2svg libwmf-bin libreoffice-draw-nogui inkscape poppler-utils cups printer-driver-cups-pdf
    # a decimal-comma locale for the runtime's locale test
    locales
    # the checks of the Debian package (packaging/check-package.sh)
    desktop-file-utils appstream lintian
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
