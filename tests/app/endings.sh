#!/usr/bin/env bash
# endings.sh GAME: a hang-up saves and quits as SIGTERM does, and so does a quit while a service never answers.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill -KILL "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen

fail() { echo "$1" >&2 && exit 1; }

# end SIGNAL FOLDER: plays until the remote settings are being fetched, which is after the saved blocks have been read,
# then sends the signal and waits a few seconds at most for the game to quit.
end() {
    local folder=$work/$2
    # A test runner may hand its children this signal ignored, as nohup does, and the game would then keep it so.
    env --default-signal=HUP "$game" --size 640x360 --data-dir "$folder" 2>"$folder.log" &
    pid=$!
    for _ in {1..300}; do
        ! grep -qs "Fetching Data" "$folder.log" || break
        sleep 0.1
    done
    sleep 1  # For the fetch to start on the service thread.
    kill "-$1" "$pid"
    for _ in {1..50}; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "$2: the game has not quit 5 s after SIG$1"
    wait "$pid" || fail "$2: the game ended with status $? on SIG$1"
    pid=
}

mkdir "$work/terminated" "$work/hung-up" "$work/unanswered"
mkfifo "$work/unanswered/remote_config.json"
end TERM terminated
end HUP hung-up
end TERM unanswered

for folder in hung-up unanswered; do
    for block in Game.DataAds Game.DataSettings; do
        cmp -s "$work/terminated/Wendle/$block" "$work/$folder/Wendle/$block" ||
            fail "$folder: Wendle/$block is missing or not the one that SIGTERM saves"
    done
done
