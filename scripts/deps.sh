#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# Sourced by run.sh and test.sh.
PELORIN_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libsqlite3-dev zlib1g-dev libpugixml-dev nlohmann-json3-dev libfribidi-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3
  fonts-dejavu-core fonts-droid-fallback
  xvfb xauth
)

# What ./fuzz.sh needs on top: clang with libFuzzer and the sanitizer runtimes.
PELORIN_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

pelorin_install_fuzz_deps() {
  pelorin_install_packages "${PELORIN_FUZZ_PACKAGES[@]}"
}

pelorin_install_deps() {
  pelorin_install_packages "${PELORIN_PACKAGES[@]}"
}

pelorin_install_packages() {
  local missing=()
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "Pelorin needs these Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
