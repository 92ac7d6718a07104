#!/usr/bin/env bash
# Builds the optimised game (benchmarks included) and starts it with the options given.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
pelorin_install_deps

# One line per phase; the build's own output only when it fails.
log=build/release-build.log
mkdir -p build
echo "pelorin: configuring the release build" >&2
if ! cmake --preset release >"$log" 2>&1; then cat "$log" >&2; exit 1; fi
echo "pelorin: building (log in $log)" >&2
if ! cmake --build --preset release >>"$log" 2>&1; then cat "$log" >&2; exit 1; fi

# A bad option is reported before anything else, by the game's own usage message.
./build/release/pelorin --check-arguments "$@"

# The window needs a display; without one, say so and show what runs instead.
wants_window=1
for arg in "$@"; do
  case "$arg" in
    --headless|--help|-h|--version) wants_window=0 ;;
  esac
done
if [ "$wants_window" = 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  cat >&2 <<'MSG'
No display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the game's window cannot open.
Run it headless instead (in a throw-away save directory, so your own save stays as it is):
  ./run.sh --headless --seconds 60 --save-dir "$(mktemp -d)"                       # a minute of play, then a JSON summary
  ./run.sh --headless --frames 120 --screenshot shot.png --save-dir "$(mktemp -d)" # the picture after two seconds
  ./run.sh --help                                                                  # every option
Or give it a virtual display:  xvfb-run -a ./run.sh
MSG
  exit 1
fi
echo "pelorin: starting" >&2
exec ./build/release/pelorin "$@"
