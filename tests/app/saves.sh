#!/usr/bin/env bash
# saves.sh PLAYTEST: killed while saving, with no room to write, or with no folder to write in, the game plays, and its
# save file is the old one or the new one. What a killed run was writing is gone once the game starts again.
set -euo pipefail
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
save=$work/data/Wendle/Game.DataSettings

play() { "$playtest" --scene Game --data-dir "$work/data" "$@" >/dev/null 2>&1; }
fail() { echo "$1" >&2 && exit 1; }

mkdir "$work/data"
printf '%s\n' 'wait 0.5' 'home' 'tap SettingsButton' 'until text Music' 'tap Music' 'pause' 'resume' >"$work/toggle.play"
for state in off on; do
    play "$work/toggle.play"
    cp "$save" "$work/$state"
done
cmp -s "$work/off" "$work/on" && fail "the setting was not saved"

for round in {1..20}; do
    # A thousand saves. The first reply after the set-up says that they are under way.
    { cat "$work/toggle.play" && printf 'tap Music\npause\nresume\n%.0s' {1..1000}; } >"$work/saving.play"
    exec 3< <(exec "$playtest" --scene Game --data-dir "$work/data" "$work/saving.play" 2>/dev/null)
    for _ in {1..8}; do read -r -u 3; done
    sleep "0.0$((round * 37 % 100))"
    kill -KILL $! 2>/dev/null || true
    cat <&3 >/dev/null
    cmp -s "$save" "$work/off" || cmp -s "$save" "$work/on" || fail "killed in round $round, the save is neither old nor new"
done

play "$work/toggle.play"
leftovers=$(find "$work/data" -name '*.tmp')
[[ -z $leftovers ]] || fail "the next launch left what killed runs were writing: $leftovers"

cp "$save" "$work/before"
(trap '' XFSZ && ulimit -f 0 && play "$work/toggle.play") || fail "the game does not play on a full disk"
cmp -s "$save" "$work/before" || fail "a full disk cost the old save"

printf '%s\n' 'until text Allow' 'tap Allow' 'until scene Game' 'pause' 'resume' 'wait 1' >"$work/launch.play"
"$playtest" --data-dir "$work/before/folder" "$work/launch.play" >/dev/null || fail "the game needs a folder it can write in"
