#!/bin/sh
# bad_data_table.sh PELORIN DATA_DIR WORK_DIR FILE JSON PATTERN: a copy of the data with FILE
# replaced by JSON must stop the game with exit code 2 and a message matching PATTERN.
pelorin=$1 data=$2 work=$3 file=$4 json=$5 pattern=$6
rm -rf "$work" && mkdir -p "$work/saves" && cp -r "$data" "$work/data" || exit 1
printf '%s\n' "$json" > "$work/data/$file" || exit 1
exec "$(dirname "$0")/expect_exit.sh" 2 "$pattern" "$pelorin" --headless --frames 1 --data-dir "$work/data" --save-dir "$work/saves"
