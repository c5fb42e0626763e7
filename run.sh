#!/usr/bin/env bash
# Installs missing packages, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install-packages.sh" run
(
    cd "$root"
    [[ -f build/release/build.ninja ]] || cmake --preset release -DSEVENFOLD_TESTS=OFF
    cmake --build --preset release --target sevenfold
) >&2
exec "$root/build/release/sevenfold" "$@"
