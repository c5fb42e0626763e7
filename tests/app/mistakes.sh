#!/usr/bin/env bash
# mistakes.sh PLAYTEST ASSETS: a designer's mistake in the catalogue or the scene list is reported with its file, and
# line where it has one, and leaves out the one tile that it spoils, if any, while the home screen shows the others.
set -euo pipefail
playtest=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
titles=("Easy Obby" "Grow Obby" "Parkour Race" "The Floor Is Lava" "Color Block" "Parrix" "Ascendo" "Monster Collection")
printf '%s\n' 'until scene Game' 'texts' >"$work/home.play"

fail() { echo "$1" >&2 && exit 1; }

# mistake FILE SED_SCRIPT ERROR [LEFT_OUT]: with FILE so changed, the log holds ERROR, and the home screen every title
# but LEFT_OUT.
mistake() {
    rm -rf "$work/assets" "$work/data"
    cp -r "$assets" "$work/assets"
    sed -i -e "$2" "$work/assets/$1"
    cmp -s "$assets/$1" "$work/assets/$1" && fail "$1: the script $2 changes nothing"
    mkdir "$work/data"
    echo '{"consent": "granted", "ads": "no-fill"}' >"$work/data/services.json"
    if "$playtest" --assets "$work/assets" --data-dir "$work/data" "$work/home.play" >"$work/out" 2>"$work/log"; then
        fail "$1: the mistake went unreported"
    fi
    grep -qF "error: $3" "$work/log" || fail "$1: expected \"error: $3\" in the log, which says: $(grep error "$work/log")"
    for title in "${titles[@]}"; do
        if [[ $title == "${4:-}" ]]; then
            ! grep -qF "\"$title\"" "$work/out" || fail "$1: the spoilt tile $title is shown"
        else
            grep -qF "\"$title\"" "$work/out" || fail "$1: the tile $title is missing: $(tail -1 "$work/out")"
        fi
    done
}

mistake Catalogue/EasyObby.yaml 's/_sceneName: .*/_sceneName: MiniGame_Nowhere/' \
    "Catalogue/EasyObby.yaml:4: there is no scene MiniGame_Nowhere" "Easy Obby"
mistake Catalogue/Parrix.yaml '/_sceneName/d' "Catalogue/Parrix.yaml:1: a tile that is not coming soon needs" Parrix
mistake Catalogue/ColorBlock.yaml 's/_title: .*/_title: [Color Block/' "Catalogue/ColorBlock.yaml:4: end of sequence" \
    "Color Block"
mistake Catalogue/Ascendo.yaml '$a _isMostPlaid: true' "Catalogue/Ascendo.yaml:6: MiniGameConfig has no field _isMostPlaid" \
    Ascendo
mistake AssetSingletons/Game.FactoryMiniGame.yaml '$a \  - Catalogue/Nowhere' \
    "AssetSingletons/Game.FactoryMiniGame.yaml:11: there is no tile Catalogue/Nowhere.yaml"
mistake Settings/Engine.yaml 's/  - MiniGame_Ascendo/&\n  - MiniGame_Nowhere/' \
    "Settings/Engine.yaml: \`scenes\` lists MiniGame_Nowhere for build index 9, but there is no Scenes/MiniGame_Nowhere"
