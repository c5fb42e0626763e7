#!/usr/bin/env bash
# refusals.sh GAME: it fails, and says why, when it is given a wrong option or has no display.
set -euo pipefail
game=$1
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR

# refuses TEXT OPTION...
refuses() {
    local output
    if output=$(timeout 20 "$game" "${@:2}" 2>&1) || [[ $output != *"$1"* ]]; then
        printf 'with "%s", expected a failure that says "%s", and got:\n%s\n' "${*:2}" "$1" "$output" >&2
        exit 1
    fi
}

refuses Usage: --colour
refuses Usage: --size 0x720
refuses Usage: stray
refuses "no display"
