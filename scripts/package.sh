#!/usr/bin/env bash
# Installs what is missing, then builds the Debian package
# build-deb/settling-velocity_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --package
bash packaging/build-package.sh
