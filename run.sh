#!/usr/bin/env bash
# Builds the optimised game (benchmarks included) and starts it with the options given.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
pelorin_install_deps
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/pelorin "$@"
