#!/bin/sh
# The real window on a virtual display: it opens, shows frames and ends cleanly (exit code 0)
# both after a set number of frames and on SIGTERM.
# Usage: window_smoke.sh PATH_TO_PELORIN
set -u
game="$1"
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is not installed (package xvfb)"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# The display and GL libraries keep memory to the end; leak checks are for the game's own tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
fail() { echo "FAIL: $1"; echo "--- output:"; cat "$dir/log" 2>/dev/null; exit 1; }

xvfb-run -a "$game" --frames 30 --save-dir "$dir/save" >"$dir/log" 2>&1
code=$?
[ "$code" -eq 0 ] || fail "a run of 30 frames ended with exit code $code"
grep -q "^Window: x11" "$dir/log" || fail "no window was opened"
grep -q "first frame shown" "$dir/log" || fail "no frame was shown"
grep -q '"frames":30,' "$dir/log" || fail "the run did not last 30 frames"

# A run without a length, stopped by SIGTERM once its first frame is up.
cat >"$dir/term.sh" <<SCRIPT
"$game" --save-dir "$dir/save" >"$dir/log" 2>&1 &
pid=\$!
for i in \$(seq 1 600); do
  grep -q "first frame shown" "$dir/log" 2>/dev/null && break
  sleep 0.1
done
sleep 0.3
kill -TERM \$pid
wait \$pid
echo "exit \$?" >"$dir/code"
SCRIPT
xvfb-run -a sh "$dir/term.sh" >/dev/null 2>&1
[ "$(cat "$dir/code" 2>/dev/null)" = "exit 0" ] || fail "SIGTERM did not end the game with exit code 0 ($(cat "$dir/code" 2>/dev/null))"
grep -q '"ended":"signal"' "$dir/log" || fail "the game did not say it stopped on the signal"
echo "window smoke test passed"
