#!/usr/bin/env bash
# repeats.sh PLAYTEST: the same seed and script give the same run, with pictures or without, and another seed does not.
set -euo pipefail
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# play SEED [COMMAND]: where every character is after a while in each mode.
play() {
    for mode in EasyObby GrowObby ParkourRace TheFloorIsLava ColorBlock Parrix Ascendo; do
        printf '%s\n' 'wait 1' 'autoplay 7' "${2:-}" 'autoplay 7' 'find Character' >"$work/script"
        "$playtest" --seed "$1" --size 640x360 --scene "MiniGame_$mode" "$work/script" 2>/dev/null | tail -n 1
    done
}

play 1 >"$work/plain"
play 1 "shot $work/picture.png" >"$work/drawn"
play 2 >"$work/other"
cmp "$work/plain" "$work/drawn"
if cmp -s "$work/plain" "$work/other"; then
    echo "the seed makes no difference" >&2
    exit 1
fi
