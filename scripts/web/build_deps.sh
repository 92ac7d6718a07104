#!/usr/bin/env bash
# Builds the libraries the game links into a static wasm prefix, from Debian's
# source packages (Emscripten's ports download and cannot work offline).
# Sourced by web.sh after pelorin_web_env and pelorin_web_fetch_sources.

# Emscripten's environment: a writable cache (Debian ships its own frozen) and
# node finding Debian's JavaScript modules.
pelorin_web_env() {
  local deps="$1"
  if [ ! -f "$deps/em-cache/.copied" ]; then
    echo "web: copying the emscripten cache" >&2
    rm -rf "$deps/em-cache"
    mkdir -p "$deps"
    cp -a /usr/share/emscripten/cache "$deps/em-cache"
    touch "$deps/em-cache/.copied"
  fi
  export EM_CACHE="$deps/em-cache"
  export EM_FROZEN_CACHE=
  export NODE_PATH=/usr/share/nodejs
  export PELORIN_WEB_PREFIX="$deps/prefix"
  export PKG_CONFIG_LIBDIR="$PELORIN_WEB_PREFIX/lib/pkgconfig:$PELORIN_WEB_PREFIX/share/pkgconfig"
  export PKG_CONFIG_PATH=
}

# The dependency set's identity: the unpacked source versions and this script.
pelorin_web_deps_stamp() {
  local deps="$1"
  { ls "$deps/src" | grep -v '\.' ; ls -d "$deps"/src/*/ ; cat "${BASH_SOURCE[0]}"; } | sha256sum | cut -c1-16
}

_web_src() { ls -d "$1"/src/"$2"-[0-9]*/ | head -1; }

_web_cmake() {
  local name="$1" src="$2"; shift 2
  local b="$PELORIN_WEB_DEPS/build/$name"
  rm -rf "$b"
  emcmake cmake -S "$src" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PELORIN_WEB_PREFIX" -DCMAKE_PREFIX_PATH="$PELORIN_WEB_PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$PELORIN_WEB_PREFIX" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="-pthread" -DCMAKE_CXX_FLAGS="-pthread" "$@"
  cmake --build "$b" -j "$(nproc)"
  cmake --install "$b"
}

# A static .pc for the SDL add-ons, which install none.
_web_pc() {
  local name="$1" lib="$2" requires="$3" extra="${4:-}"
  cat >"$PELORIN_WEB_PREFIX/lib/pkgconfig/$name.pc" <<PC
prefix=$PELORIN_WEB_PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $name
Description: $name (static, wasm)
Version: 2
Requires: $requires
Libs: -L\${libdir} -l$lib $extra
Cflags: -I\${includedir}/SDL2
PC
}

_web_build_all() {
  local d="$PELORIN_WEB_DEPS" P="$PELORIN_WEB_PREFIX" j
  j="$(nproc)"
  mkdir -p "$P/lib/pkgconfig" "$d/build"

  # zlib: its CMake build wants a file Debian removed.
  local z; z="$(_web_src "$d" zlib)"
  rm -rf "$d/build/zlib"; cp -a "$z" "$d/build/zlib"
  (cd "$d/build/zlib" && CFLAGS="-O2 -pthread" emconfigure ./configure --static --prefix="$P" && emmake make -j "$j" libz.a && emmake make install)

  _web_cmake libpng "$(_web_src "$d" libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_ROOT="$P" -DM_LIBRARY=

  _web_cmake freetype "$(_web_src "$d" freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$P"

  _web_cmake harfbuzz "$(_web_src "$d" harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF \
    -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_BUILD_TESTS=OFF -DHB_BUILD_UTILS=OFF

  # FriBidi: its config.sub predates wasm, so the host is named by hand.
  local f; f="$(_web_src "$d" fribidi)"
  rm -rf "$d/build/fribidi"; cp -a "$f" "$d/build/fribidi"
  (cd "$d/build/fribidi" && CFLAGS="-O2 -pthread" emconfigure ./configure --host=wasm32-unknown-linux-gnu \
     --prefix="$P" --enable-static --disable-shared --disable-docs \
   && emmake make -j "$j" -C lib && emmake make -C lib install && emmake make install-pkgconfigDATA)

  # SDL2 with its pthread backend: the game's store runs a worker thread.
  _web_cmake sdl2 "$(_web_src "$d" libsdl2)" -DSDL_STATIC=ON -DSDL_SHARED=OFF -DSDL_THREADS=ON \
    -DSDL_PTHREADS=ON -DSDL_TEST=OFF

  _web_cmake sdl2_ttf "$(_web_src "$d" libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
    -DSDL2TTF_SAMPLES=OFF -DSDL2_DIR="$P/lib/cmake/SDL2"
  _web_pc SDL2_ttf SDL2_ttf "sdl2 freetype2 harfbuzz"

  _web_cmake sdl2_image "$(_web_src "$d" libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2_DIR="$P/lib/cmake/SDL2"
  _web_pc SDL2_image SDL2_image "sdl2"

  _web_cmake sdl2_mixer "$(_web_src "$d" libsdl2-mixer)" -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON \
    -DSDL2MIXER_MP3_MPG123=OFF -DSDL2_DIR="$P/lib/cmake/SDL2"
  _web_pc SDL2_mixer SDL2_mixer "sdl2"

  # SQLite: the amalgamation is generated natively, then compiled for wasm with threads.
  local s; s="$(_web_src "$d" sqlite3)"
  rm -rf "$d/build/sqlite3"; mkdir -p "$d/build/sqlite3"
  (cd "$d/build/sqlite3" && "$s/configure" >/dev/null && make sqlite3.c >/dev/null \
   && emcc -O2 -pthread -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o \
   && emar rcs "$P/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h "$P/include/")
  cat >"$P/lib/pkgconfig/sqlite3.pc" <<PC
prefix=$P
Name: sqlite3
Description: SQLite (static, wasm)
Version: 3.40.1
Libs: -L\${prefix}/lib -lsqlite3
Cflags: -I\${prefix}/include
PC

  _web_cmake pugixml "$(_web_src "$d" pugixml)" -DPUGIXML_BUILD_TESTS=OFF
  _web_cmake nlohmann_json "$(_web_src "$d" nlohmann-json3)" -DJSON_BuildTests=OFF
  _web_cmake cli11 "$(_web_src "$d" cli11)" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF \
    -DCLI11_BUILD_DOCS=OFF -DCLI11_PRECOMPILED=OFF
}

# pelorin_web_build_deps <deps dir>: builds the prefix unless its stamp matches.
pelorin_web_build_deps() {
  local deps="$1" stamp
  export PELORIN_WEB_DEPS="$deps"
  stamp="$(pelorin_web_deps_stamp "$deps")"
  if [ -f "$deps/prefix/.stamp" ] && [ "$(cat "$deps/prefix/.stamp")" = "$stamp" ]; then
    return 0
  fi
  echo "web: building the dependency prefix (log in $deps/deps.log; several minutes)" >&2
  rm -rf "$deps/prefix" "$deps/build"
  local t0=$SECONDS
  # A bash of its own, so that any failed step stops the build (errexit is off inside `if`).
  if ! PELORIN_WEB_DEPS="$deps" bash -euo pipefail -c 'source "$1"; _web_build_all' _ "${BASH_SOURCE[0]}" \
      >"$deps/deps.log" 2>&1; then
    tail -40 "$deps/deps.log" >&2
    echo "web: the dependency build failed (log in $deps/deps.log)" >&2
    return 1
  fi
  echo "$stamp" >"$deps/prefix/.stamp"
  echo "web: dependency prefix built in $((SECONDS - t0)) s" >&2
}
