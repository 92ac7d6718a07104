#!/bin/sh
# install_smoke.sh BUILD_DIR: installs the build into a fresh prefix and runs the installed game
# from elsewhere, through PATH, so it must find its data under the prefix.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/pelorin share/applications/pelorin.desktop share/icons/hicolor/scalable/apps/pelorin.svg \
         share/pelorin/data/assets/item_node_group_data.json; do
    [ -e "$prefix/$f" ] || { echo "install_smoke: $f was not installed" >&2; exit 1; }
done
cd "$prefix"
PATH="$prefix/bin:$PATH" PELORIN_DATA_DIR= pelorin --headless --frames 30 --save-dir "$prefix/save" | grep -q '"frames":30'
echo "install_smoke: the installed game ran from $prefix"
