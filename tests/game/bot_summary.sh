#!/bin/sh
# bot_summary.sh PELORIN SAVE_DIR: a one-minute bot run must end cleanly with one line of JSON
# that carries every field of the summary, 3600 frames, and a bot that merged, flew and took boxes,
# finished the first-run lesson and claimed a mission.
pelorin=$1 dir=$2
rm -rf "$dir" && mkdir -p "$dir" || exit 1
out=$("$pelorin" --headless --bot --seconds 60 --save-dir "$dir" 2>/dev/null)
code=$?
line=$(printf '%s\n' "$out" | tail -n 1)
printf '%s\n' "$line"
fail() { echo "bot_summary: $*" >&2; exit 1; }
[ "$code" -eq 0 ] || fail "exit code $code"
printf '%s' "$line" | grep -Eq '^\{.*\}$' || fail "the last line is not a JSON object"
for key in seconds frames coins coin_value coin_unit level highest_plane merges laps flying boxes tutorial_done \
           missions_claimed ads_watched interstitials speedup_seconds offline_paid diamonds bought coca \
           spins bonuses merge_rewards super_merges; do
    printf '%s' "$line" | grep -q "\"$key\":" || fail "no \"$key\""
done
number() { printf '%s' "$line" | sed -n "s/.*\"$1\":\([0-9.eE+-]*\).*/\1/p"; }
[ "$(number frames)" = 3600 ] || fail "frames is $(number frames), not 3600"
[ "$(number seconds)" = 60 ] || fail "seconds is $(number seconds), not 60"
for key in merges laps boxes level highest_plane flying bought; do
    value=$(number $key)
    [ -n "$value" ] && [ "$value" -ge 1 ] 2>/dev/null || fail "$key is \"$value\", expected at least 1"
done
printf '%s' "$line" | grep -Eq '"coins":"[^"]+"' || fail "no coin text"
# It spins the lucky wheel while it holds spins.
[ "$(number spins)" -ge 1 ] 2>/dev/null || fail "spins is $(number spins), expected at least 1"
# On a fresh save the bot plays the first-run lesson to its end and claims a mission.
printf '%s' "$line" | grep -q '"tutorial_done":true' || fail "the lesson was not finished"
value=$(number missions_claimed)
[ -n "$value" ] && [ "$value" -ge 1 ] 2>/dev/null || fail "missions_claimed is \"$value\", expected at least 1"
# The start-up interstitial came at 10 s and the bot closed it; the events file says so.
[ "$(number interstitials)" -ge 1 ] 2>/dev/null || fail "interstitials is $(number interstitials), expected at least 1"
grep -q '"key":"MainScene"' "$dir/events.jsonl" || fail "no MainScene event in $dir/events.jsonl"
