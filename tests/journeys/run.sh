#!/usr/bin/env bash
# run.sh PLAYTEST JOURNEY [OPTIONS...]
# Plays a journey. Each `# launch [OPTIONS...]` line starts the game anew, as another process on the same data folder.
set -euo pipefail
playtest=$1
journey=$2
shift 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"
awk -v work="$work" '/^# launch/ { launches++ } launches { print > sprintf("%s/%02d.play", work, launches) }' "$journey"

for script in "$work"/*.play; do
    read -ra options < <(sed -n '1s/^# launch//p' "$script")
    "$playtest" --data-dir "$work/data" "$@" "${options[@]}" "$script"
done
