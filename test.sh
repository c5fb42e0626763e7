#!/usr/bin/env bash
# Installs missing packages, builds everything and runs the tests. Options go to ctest: try -R Motor.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh run test
cmake --preset release -DSEVENFOLD_TESTS=ON
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
