#!/usr/bin/env bash
# Builds the game for the browser and serves it on 127.0.0.1 (./web.sh --no-serve only builds).
#   1. installs emscripten when missing;
#   2. fetches Debian's source packages of the libraries through a private APT
#      configuration (build/web-deps/apt; the machine's own stays as it is);
#   3. builds them once into build/web-deps/prefix (again only when a version changes);
#   4. builds the page with the CMake preset `web` into build/web/;
#   5. serves build/web/ at http://127.0.0.1:${PELORIN_WEB_PORT:-8080}/pelorin.html.
set -euo pipefail
cd "$(dirname "$0")"
serve=1
for arg in "$@"; do
  case "$arg" in
    --no-serve) serve=0 ;;
    -h|--help) sed -n 2,8p "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown option $arg (only --no-serve)" >&2; exit 2 ;;
  esac
done

source scripts/deps.sh
# Fonts are packed from the system's into the page; python3 serves it.
pelorin_install_packages emscripten cmake ninja-build pkg-config dpkg-dev make python3 \
  fonts-dejavu-core fonts-droid-fallback

deps="$PWD/build/web-deps"
source scripts/web/sources.sh
source scripts/web/build_deps.sh
pelorin_web_fetch_sources "$deps"
pelorin_web_env "$deps"
pelorin_web_build_deps "$deps"

log=build/web-build.log
echo "web: configuring the web build" >&2
if ! cmake --preset web >"$log" 2>&1; then cat "$log" >&2; exit 1; fi
echo "web: building the page (log in $log)" >&2
t0=$SECONDS
if ! cmake --build --preset web >>"$log" 2>&1; then tail -60 "$log" >&2; exit 1; fi
echo "web: built build/web/pelorin.html in $((SECONDS - t0)) s" \
  "(wasm $(du -k build/web/pelorin.wasm | cut -f1) KiB, data $(du -k build/web/pelorin.data | cut -f1) KiB)" >&2

if [ "$serve" = 1 ]; then
  exec python3 scripts/web/serve.py build/web "${PELORIN_WEB_PORT:-8080}"
fi
