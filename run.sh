#!/usr/bin/env bash
# Builds the optimised game (benchmarks included) and starts it with the options given.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
pelorin_install_deps
cmake --preset release >/dev/null
cmake --build --preset release

# The window needs a display; without one, say so and show what runs instead.
wants_window=1
for arg in "$@"; do
  case "$arg" in
    --headless|--help|-h|--version) wants_window=0 ;;
  esac
done
if [ "$wants_window" = 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  cat >&2 <<MSG
No display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the game's window cannot open.
Run it headless instead:
  ./run.sh --headless --seconds 60                       # a minute of play, then a JSON summary
  ./run.sh --headless --frames 120 --screenshot shot.png # the picture after two seconds
  ./run.sh --help                                        # every option
Or give it a virtual display:  xvfb-run -a ./run.sh
MSG
  exit 1
fi
exec ./build/release/pelorin "$@"
