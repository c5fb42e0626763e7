#!/usr/bin/env bash
# window.sh CMAKE BUILD_FOLDER, on an X display of its own.
# Installs the game, gives it a first scene that stands still, and works it with a real pointer, key and signal.
set -euo pipefail
folder=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$folder"' EXIT

"$1" --install "$2" --prefix "$folder" >/dev/null
install -D "$(dirname "$0")/Curtain.yaml" "$folder/share/sevenfold/Scenes/Splash.yaml"
cd /
"$folder/bin/sevenfold" --size 800x600 --data-dir "$folder/data" &
game=$!

# await RRGGBB: until a pixel in the middle of the display has that colour. A dump ends with its rows, four bytes a pixel.
await() {
    for _ in {1..300}; do
        xwd -root -silent -out "$folder/dump"
        pixel=$(od -An -tx4 -N4 -j $(($(stat -c %s "$folder/dump") - 4 * (800 * 300 + 400))) "$folder/dump")
        [[ ${pixel: -6} != "$1" ]] || return 0
        sleep 0.1
    done
    echo "the window shows ${pixel: -6}, not $1" >&2
    return 1
}

await ff0000
xdotool mousemove 50 50 click 1
await 00ff00
xdotool key space
await 0000ff
kill -TERM "$game"
wait "$game"

"$folder/bin/sevenfold" --size 800x600 --data-dir "$folder/data2" &
game=$!
await ff0000
kill -INT "$game"
wait "$game"
test -f "$folder/data2/Wendle/Game.DataSettings"
