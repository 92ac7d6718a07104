#!/usr/bin/env bash
# Fetches the Debian source packages the web build compiles, through an APT
# configuration of its own (own sources list with deb-src lines, own state and
# cache), so the machine's APT setup stays untouched. Sourced by web.sh.

# Source package names, in build order.
PELORIN_WEB_SOURCES=(
  zlib libpng1.6 freetype harfbuzz fribidi
  libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer
  sqlite3 pugixml nlohmann-json3 cli11
)

pelorin_web_apt_config() {
  local root="$1"
  mkdir -p "$root/etc/preferences.d" "$root/state/lists/partial" "$root/cache/archives/partial"
  # The plain release only: the security suite did not serve every source.
  cat >"$root/etc/sources.list" <<SRC
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
SRC
  cat >"$root/apt.conf" <<CONF
Dir::Etc::sourcelist "$root/etc/sources.list";
Dir::Etc::sourceparts "-";
Dir::Etc::preferencesparts "$root/etc/preferences.d";
Dir::State "$root/state";
Dir::State::lists "$root/state/lists";
Dir::Cache "$root/cache";
APT::Sandbox::User "root";
CONF
  export APT_CONFIG="$root/apt.conf"
}

# pelorin_web_fetch_sources <deps dir>: unpacks each source into <deps dir>/src/<name>-<version>.
pelorin_web_fetch_sources() {
  local deps="$1"
  local missing=()
  for name in "${PELORIN_WEB_SOURCES[@]}"; do
    [ -f "$deps/src/.$name.fetched" ] || missing+=("$name")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  (
    pelorin_web_apt_config "$deps/apt"
    echo "web: fetching sources: ${missing[*]}" >&2
    apt-get update -qq >&2
    mkdir -p "$deps/src"
    cd "$deps/src"
    for name in "${missing[@]}"; do
      apt-get source -qq "$name" >"$deps/src/$name.log" 2>&1 || { cat "$deps/src/$name.log" >&2; exit 1; }
      touch "$deps/src/.$name.fetched"
    done
  )
}
