#!/usr/bin/env bash
# ./fuzz.sh TARGET SECONDS: builds one fuzz target of fuzz/ (clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs it for SECONDS from its seed corpus. A crash, a leak,
# a sanitizer report or a hang fails it (exit code not 0; the input is kept under
# build/fuzz/artifacts/). ./fuzz.sh all SECONDS runs every target of fuzz/targets.txt in turn.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
pelorin_install_deps
pelorin_install_fuzz_deps

target=${1:?usage: ./fuzz.sh TARGET|all SECONDS}
seconds=${2:-20}
mapfile -t targets < <(grep -v '^#' fuzz/targets.txt | grep -v '^$')
if [ "$target" = all ]; then
  selected=("${targets[@]}")
elif printf '%s\n' "${targets[@]}" | grep -qx -- "$target"; then
  selected=("$target")
else
  echo "fuzz.sh: no target '$target'; the targets are: ${targets[*]}" >&2
  exit 2
fi

build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPELORIN_FUZZ=ON -DPELORIN_BENCH=OFF -DPELORIN_WERROR=OFF >/dev/null
cmake --build "$build" --target "${selected[@]/#/fuzz_}"

for t in "${selected[@]}"; do
  # New inputs go to the build's own corpus; the tree's seeds stay as they are.
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t"
  dict=()
  [ -f "fuzz/$t.dict" ] && dict=("-dict=fuzz/$t.dict")
  echo "fuzz.sh: $t for $seconds s"
  log="$build/artifacts/$t/last-run.log"
  status=0
  "$build/fuzz/fuzz_$t" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$t/" "$build/corpus/$t" "fuzz/corpus/$t" \
    >"$log" 2>&1 || status=$?
  grep -E '^(stat::|INFO: Seed:)|ERROR|SUMMARY|Test unit written' "$log" || true
  if [ "$status" -ne 0 ]; then
    grep -A40 -E 'ERROR|runtime error' "$log" | head -60 >&2 || true
    echo "fuzz.sh: $t failed (exit code $status); see $build/artifacts/$t/" >&2
    exit 1
  fi
done
