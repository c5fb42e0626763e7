#!/usr/bin/env bash
# Installs what is missing from the named groups of packages.txt. Touches nothing when all is there.
set -euo pipefail
cd "$(dirname "$0")/.."

wanted=()
group=
while read -r line; do
    case "$line" in
    '' | '#'*) ;;
    '['*']') group=${line//[][]/} ;;
    *) [[ " $* " != *" $group "* ]] || wanted+=("$line") ;;
    esac
done <packages.txt

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. If the build fails, install your system's equivalents of: ${wanted[*]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}" >&2
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
