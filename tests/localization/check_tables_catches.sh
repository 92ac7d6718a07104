#!/bin/sh
# check_tables_catches.sh PYTHON CHECKER TABLE_DIR: the language-table checker must reject a copy
# of the shipped tables whose French table lost a key, and name the key and the table.
python=$1 checker=$2 tables=$3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cp "$tables"/* "$work"/ || exit 1
grep -v '"Text_label_shop"' "$tables/fr.json" >"$work/fr.json"
output=$("$python" "$checker" "$work" 2>&1)
code=$?
printf '%s\n' "$output"
if [ "$code" -ne 1 ]; then
    echo "check_tables_catches: exit code $code, expected 1" >&2
    exit 1
fi
if ! printf '%s\n' "$output" | grep -q 'fr.json: missing key Text_label_shop'; then
    echo "check_tables_catches: the missing key is not named" >&2
    exit 1
fi
