#!/usr/bin/env bash
# peak.sh BUILD_FOLDER [window [SHOTS_FOLDER]]
# The game's peak resident memory, in kB, at 1280x720, on the way from home through the seven modes and back.
#
# By default it plays AllModes.play in `playtest`, which needs no display and repeats exactly; each screen is drawn
# once, four samples a pixel. With `window` it runs the game itself in a window on an X display of its own and works
# it with a real pointer, in real time, so the picture quality is whatever the game picks for this machine. Either way
# it prints one line a screen: where it is, and the peak so far. A window run can leave a dump of each screen in
# SHOTS_FOLDER (`xwd` format), to check that the clicks went where they should.
set -euo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'kill "${game:-}" "${display:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

peak() { awk '/^VmHWM/ { print $2 }' "/proc/$1/status"; }

if [[ ${2:-} != window ]]; then
    coproc PLAYTEST { exec "$build/playtest" --size 1280x720 --data-dir "$work" 2>"$work/log"; }
    game=$PLAYTEST_PID
    where=Splash
    while read -r line; do
        [[ -n $line && $line != '#'* ]] || continue
        echo "$line" >&"${PLAYTEST[1]}"
        read -r reply <&"${PLAYTEST[0]}"
        if [[ $reply != *'"ok":true'* ]]; then
            echo "$line: $reply" >&2
            exit 1
        fi
        case "$line" in
        'until scene '*) where=${line#until scene } ;;
        home) where=Game ;;
        shot*) echo "$where $(peak "$game")" ;;
        esac
    done <"$here/AllModes.play"
    exit 0
fi

# Where the buttons lie at 1280x720, from the top left.
allow=(810 500)
settings=(66 62)
home=(640 490)
tiles=("177 250 EasyObby" "485 250 Parrix" "794 250 TheFloorIsLava" "1102 250 ColorBlock" "177 514 ParkourRace"
    "485 514 GrowObby" "794 514 Ascendo")

export DISPLAY=:$((RANDOM % 500 + 100))
Xvfb "$DISPLAY" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
display=$!
sleep 1
"$build/sevenfold" --size 1280x720 --data-dir "$work" >"$work/log" 2>&1 &
game=$!
click() { xdotool mousemove "$1" "$2" click 1; }
report() {
    screens=$((screens + 1))
    echo "$1 $(peak "$game")"
    [[ -z $shots ]] || xwd -root -silent -out "$shots/$(printf %02d "$screens")-$1.xwd"
}
screens=0
shots=${3:+$(realpath "$3")}

sleep 4
click "${allow[@]}"
sleep 4
report Game
for tile in "${tiles[@]}"; do
    read -r x y mode <<<"$tile"
    click "$x" "$y"
    sleep 7
    report "MiniGame_$mode"
    click "${settings[@]}"
    sleep 1.5
    click "${home[@]}"
    sleep 5
    report Game
done
