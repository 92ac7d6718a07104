#!/usr/bin/env bash
# Builds the sanitizer build and runs every test; then, when Chromium is installed, builds the
# page and plays it in the browser (tests/web_page/run.sh; it ends with "N passed, N failed").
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
if command -v chromium >/dev/null; then
  tests/web_page/run.sh
else
  echo "browser test skipped: chromium not installed"
fi
