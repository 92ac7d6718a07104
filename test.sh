#!/usr/bin/env bash
# Builds the sanitizer build and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
pelorin_install_deps
cmake --preset debug >/dev/null
cmake --build --preset debug
# CI also runs every fuzz target for 20 s; a crash fails the run.
if [ "${CI:-}" = "true" ]; then
  ./fuzz.sh all 20
fi
ctest --preset debug -j "$(nproc)"
