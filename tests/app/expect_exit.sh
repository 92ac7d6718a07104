#!/bin/sh
# expect_exit.sh CODE PATTERN COMMAND...: runs COMMAND and checks its exit code and that its
# output (stdout and stderr together) matches the extended regular expression PATTERN.
expected=$1 pattern=$2
shift 2
output=$("$@" 2>&1)
code=$?
printf '%s\n' "$output"
if [ "$code" -ne "$expected" ]; then
    echo "expect_exit: exit code $code, expected $expected" >&2
    exit 1
fi
if ! printf '%s\n' "$output" | grep -Eq -- "$pattern"; then
    echo "expect_exit: output does not match: $pattern" >&2
    exit 1
fi
