#!/usr/bin/env bash
# Checks that includes run one way: between the layers, among the folders of platform/, and out to libraries.
set -euo pipefail
cd "$(dirname "$0")/.."

platform_order=(math core flow fields scene assets tween storage device physics motor animation render camera audio ui
    debug services host engine)
libraries='SDL|GLES|EGL|AL/|bt|Bullet|LinearMath|yaml-cpp|nlohmann|openssl|ft2build|freetype'
status=0

# refuse WHY PATTERN PATH...
refuse() {
    local found
    if found=$(git grep --untracked -nE "^#include [<\"]($2)" -- "${@:3}"); then
        printf '%s:\n%s\n' "$1" "$found" >&2
        status=1
    fi
}

refuse "The platform knows no layer above it" '(game|wendle|nollex|app|tools|tests)/' platform
refuse "The framework knows only the platform" '(game|nollex|app|tools|tests)/' wendle
refuse "The services SDK knows only the platform" '(game|wendle|app|tools|tests)/' nollex
refuse "The game does not know what starts it" '(app|tools|tests)/' game
refuse "Only the platform includes a library or a private header" "$libraries|platform/.*/private/" game wendle nollex app
refuse "A public header of the platform includes no library" "$libraries" 'platform/*.h' ':!platform/*/private/*'

for index in "${!platform_order[@]}"; do
    above=$(IFS='|' && echo "${platform_order[*]:index+1}")
    [[ -z $above ]] || refuse "platform/${platform_order[index]} includes a folder above it" "platform/($above)/" \
        "platform/${platform_order[index]}"
done
for folder in platform/*/; do
    if [[ " ${platform_order[*]} " != *" $(basename "$folder") "* ]]; then
        echo "$folder has no place in the order at the top of $0" >&2
        status=1
    fi
done
exit $status
