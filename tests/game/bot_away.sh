#!/bin/sh
# bot_away.sh PELORIN SAVE_DIR: a bot run that leaves planes flying, then a run three hours later
# (--away): the bot takes the offline earnings the start offers, and the summary says so.
pelorin=$1 dir=$2
rm -rf "$dir" && mkdir -p "$dir" || exit 1
fail() { echo "bot_away: $*" >&2; exit 1; }
"$pelorin" --headless --bot --seconds 60 --save-dir "$dir" >/dev/null 2>&1 || fail "the first run failed"
out=$("$pelorin" --headless --bot --seconds 20 --away 10800 --save-dir "$dir" 2>/dev/null) || fail "exit code $?"
line=$(printf '%s\n' "$out" | tail -n 1)
printf '%s\n' "$line"
number() { printf '%s' "$line" | sed -n "s/.*\"$1\":\([0-9.eE+-]*\).*/\1/p"; }
[ "$(number offline_paid)" = 1 ] || fail "offline_paid is \"$(number offline_paid)\", not 1"
[ -n "$(number speedup_seconds)" ] || fail "no speedup_seconds"
[ -n "$(number diamonds)" ] || fail "no diamonds"
