#!/bin/sh
# data_fault.sh BIN DATA WORK FILE SED PATTERN: copies the data directory DATA to WORK, changes
# FILE in it with the sed expression SED ("delete" removes the file), runs a headless frame on
# the copy and checks that the game stops with exit code 2 and a message matching PATTERN.
bin=$1 data=$2 work=$3 file=$4 edit=$5 pattern=$6
rm -rf "$work" && mkdir -p "$work" || exit 1
cp -r "$data" "$work/data" || exit 1
if [ "$edit" = delete ]; then
    rm -f "$work/data/$file"
else
    sed -i -e "$edit" "$work/data/$file" || exit 1
fi
exec "$(dirname "$0")/expect_exit.sh" 2 "$pattern" \
    timeout 60 "$bin" --headless --frames 1 --data-dir "$work/data" --save-dir "$work/save"
