#!/usr/bin/env bash
# The browser test: builds the page with ./web.sh --no-serve, then plays it in Debian's headless
# Chromium driven by playwright-core (installed from the lock file). Run by ./test.sh when
# Chromium is installed; without it, says so in one line and passes.
#   PELORIN_WEB_SKIP_BUILD=1  use the page already in build/web
#   PELORIN_WEB_TEST_MINUTES  how long the test may take before it fails (default 8)
set -euo pipefail
cd "$(dirname "$0")"
if ! command -v "${CHROMIUM:-chromium}" >/dev/null; then
  echo "browser test skipped: chromium not installed"
  exit 0
fi
# node and npm: Debian's packages when missing (some nodejs builds carry npm themselves).
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  source ../../scripts/deps.sh
  pelorin_install_packages nodejs npm
fi
[ "${PELORIN_WEB_SKIP_BUILD:-}" = 1 ] || ../../web.sh --no-serve
# The lock file pins playwright-core; what is installed is checked against it, not trusted.
if ! node -e "process.exit(require('./node_modules/playwright-core/package.json').version ===
    require('./package-lock.json').packages['node_modules/playwright-core'].version ? 0 : 1)" 2>/dev/null; then
  echo "browser test: installing playwright-core from package-lock.json" >&2
  if ! npm ci --no-audit --no-fund --loglevel=error >&2; then
    echo "browser test: FAIL: npm could not install playwright-core (is the npm registry reachable?)"
    echo "0 passed, 1 failed"
    exit 1
  fi
fi
export CHROMIUM="$(command -v "${CHROMIUM:-chromium}")"
# The test bounds its own time; this is the backstop should node itself hang.
minutes="${PELORIN_WEB_TEST_MINUTES:-8}"
status=0
timeout --kill-after=10 "$(( minutes * 60 + 60 ))" node page_test.mjs "$@" || status=$?
if [ "$status" = 124 ] || [ "$status" = 137 ]; then
  echo "browser test: FAIL: killed after $(( minutes + 1 )) minutes"
  echo "0 passed, 1 failed"
fi
exit "$status"
