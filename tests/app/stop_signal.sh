#!/bin/sh
# stop_signal.sh SIGNAL PELORIN SAVE_DIR: a headless run without a length must end on SIGNAL,
# cleanly and with exit code 0, after the save file exists.
signal=$1 pelorin=$2 dir=$3
rm -rf "$dir" && mkdir -p "$dir" || exit 1
out="$dir/output.txt"
"$pelorin" --headless --save-dir "$dir" >"$out" 2>&1 &
pid=$!
i=0
while [ ! -f "$dir/pelorin.db" ] && [ $i -lt 100 ]; do sleep 0.05; i=$((i + 1)); done
sleep 0.2
kill -"$signal" "$pid"
wait "$pid"
code=$?
cat "$out"
if [ "$code" -ne 0 ]; then
    echo "stop_signal: exit code $code after SIG$signal, expected 0" >&2
    exit 1
fi
grep -q '"ended":"signal"' "$out" || { echo "stop_signal: the run did not report the signal" >&2; exit 1; }
