#!/usr/bin/env bash
# The browser test, opt-in (not part of ./test.sh): builds the page with ./web.sh --no-serve,
# then loads it in Debian's headless Chromium. Skipped with a line saying why when Chromium is absent.
set -euo pipefail
cd "$(dirname "$0")"
if ! command -v "${CHROMIUM:-chromium}" >/dev/null; then
  echo "web page test: skipped (no chromium; apt-get install chromium)"
  exit 0
fi
[ "${PELORIN_WEB_SKIP_BUILD:-}" = 1 ] || ../../web.sh --no-serve
[ -d node_modules/playwright-core ] || npm install --no-audit --no-fund --silent
node page_test.mjs "$@"
