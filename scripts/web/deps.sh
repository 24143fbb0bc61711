#!/usr/bin/env bash
# Builds the web build's libraries with Debian's emscripten from the Debian source packages pinned
# in versions.txt, once, into a cache folder outside the clone that later builds reuse:
#   ${PP_WEB_CACHE:-~/.cache/pairpath}/web-deps-<hash of versions.txt and this script>
# Prints that folder (the prefix: include/, lib/) as its last line. Sourced by web.sh.
set -euo pipefail
WEB_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

pp_web_deps_key() {
  cat "$WEB_DIR/versions.txt" "$WEB_DIR/deps.sh" | sha256sum | cut -c1-12
}

pp_web_deps_prefix() {
  echo "${PP_WEB_CACHE:-$HOME/.cache/pairpath}/web-deps-$(pp_web_deps_key)"
}

# deb-src entries with the same addresses and suites as the machine's Debian sources.
pp_web_add_deb_src() {
  local list=/etc/apt/sources.list.d/pairpath-deb-src.sources
  [[ -f "$list" ]] && return 0
  local sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  local tmp
  tmp="$(mktemp)"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$f" ]] || continue
    # Only stanzas of Debian's own archive: other vendors' repositories have no sources to give.
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /URIs:[^\n]*debian\.org/ && /Types:[^\n]*(^|[ \t])deb([ \t\n]|$)/ {
           sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" >>"$tmp"
  done
  if [[ -f /etc/apt/sources.list ]]; then
    grep -E '^deb[[:space:]].*debian\.org' /etc/apt/sources.list | sed 's/^deb[[:space:]]/Types: deb-src\nURIs: /' |
      awk '{ if ($1 == "URIs:") { print "URIs: " $2; print "Suites: " $3; $1 = $2 = $3 = ""; sub(/^ +/, ""); print "Components: " $0 "\n" } else print }' >>"$tmp" || true
  fi
  if [[ ! -s "$tmp" ]]; then
    echo "No Debian sources found in /etc/apt to mirror as deb-src" >&2
    rm -f "$tmp"
    return 1
  fi
  $sudo install -m 644 "$tmp" "$list"
  rm -f "$tmp"
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -q
}

pp_web_deps_build() {
  local prefix
  prefix="$(pp_web_deps_prefix)"
  if [[ -f "$prefix/.complete" ]]; then
    echo "$prefix"
    return 0
  fi
  pp_web_add_deb_src >&2
  local work="$prefix.work"
  rm -rf "$work" "$prefix"
  mkdir -p "$work/src" "$prefix"
  local jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
  (
    set -euo pipefail
    cd "$work/src"
    local spec
    while read -r spec; do
      [[ -z "$spec" || "$spec" == \#* ]] && continue
      apt-get source -q --download-only "$spec" >/dev/null 2>"$work/apt-source.log" ||
        { cat "$work/apt-source.log"; echo "apt-get source $spec failed (is the pinned version still in the archive?)"; exit 1; }
      local dsc
      dsc="$(ls "${spec%%=*}"_*.dsc | head -1)"
      dpkg-source --no-check -x "$dsc" "${spec%%=*}" >/dev/null
    done <"$WEB_DIR/versions.txt"

    local cm=(emcmake cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF
      -DCMAKE_C_FLAGS=-O2 -DCMAKE_CXX_FLAGS=-O2)

    echo "== zlib" >&2
    (cd zlib && CFLAGS=-O2 emconfigure ./configure --static --prefix="$prefix" >/dev/null && emmake make -j"$jobs" install >/dev/null)

    echo "== libpng" >&2
    "${cm[@]}" -S libpng1.6 -B b-png -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
      -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" >/dev/null
    cmake --build b-png -j"$jobs" --target install >/dev/null

    echo "== freetype" >&2
    "${cm[@]}" -S freetype -B b-ft -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
      -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DZLIB_INCLUDE_DIR="$prefix/include" \
      -DZLIB_LIBRARY="$prefix/lib/libz.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
      -DPNG_LIBRARY="$prefix/lib/libpng16.a" >/dev/null
    cmake --build b-ft -j"$jobs" --target install >/dev/null

    echo "== SDL2" >&2
    "${cm[@]}" -S libsdl2 -B b-sdl -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
      -DSDL_THREADS=OFF >/dev/null
    cmake --build b-sdl -j"$jobs" --target install >/dev/null

    echo "== SDL2_ttf" >&2
    "${cm[@]}" -S libsdl2-ttf -B b-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
      -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
      -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" >/dev/null
    cmake --build b-ttf -j"$jobs" --target install >/dev/null

    echo "== SDL2_image" >&2
    "${cm[@]}" -S libsdl2-image -B b-img -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
      -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
      -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
      -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
      -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
      -DSDL2_DIR="$prefix/lib/cmake/SDL2" >/dev/null
    cmake --build b-img -j"$jobs" --target install >/dev/null

    echo "== SDL2_mixer" >&2
    "${cm[@]}" -S libsdl2-mixer -B b-mix -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
      -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=ON -DSDL2MIXER_FLAC_DRFLAC=ON -DSDL2MIXER_FLAC_LIBFLAC=OFF \
      -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_OPUS=OFF \
      -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF \
      -DSDL2_DIR="$prefix/lib/cmake/SDL2" >/dev/null
    cmake --build b-mix -j"$jobs" --target install >/dev/null

    echo "== SQLite" >&2
    # The amalgamation is generated with the host's compiler and tclsh, then compiled with emcc.
    mkdir -p b-sqlite
    (cd b-sqlite && ../sqlite3/configure --disable-tcl >/dev/null && make sqlite3.c >/dev/null)
    emcc -O2 -c b-sqlite/sqlite3.c -o b-sqlite/sqlite3.o -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 \
      -DSQLITE_DEFAULT_MEMSTATUS=0
    emar rcs "$prefix/lib/libsqlite3.a" b-sqlite/sqlite3.o
    cp b-sqlite/sqlite3.h b-sqlite/sqlite3ext.h "$prefix/include/"

    echo "== Dear ImGui" >&2
    mkdir -p "$prefix/include/imgui/backends" b-imgui
    cp imgui/imgui*.h imgui/imconfig.h imgui/imstb_*.h "$prefix/include/imgui/"
    cp imgui/backends/imgui_impl_sdlrenderer.h "$prefix/include/imgui/backends/"
    local f objs=()
    for f in imgui/imgui.cpp imgui/imgui_draw.cpp imgui/imgui_tables.cpp imgui/imgui_widgets.cpp \
      imgui/imgui_demo.cpp imgui/backends/imgui_impl_sdlrenderer.cpp; do
      em++ -O2 -std=c++17 -Iimgui -I"$prefix/include/SDL2" -c "$f" -o "b-imgui/$(basename "$f" .cpp).o" &
      objs+=("b-imgui/$(basename "$f" .cpp).o")
    done
    wait
    emar rcs "$prefix/lib/libimgui.a" "${objs[@]}"

    echo "== GoogleTest" >&2
    "${cm[@]}" -S googletest -B b-gtest -Dgtest_disable_pthreads=ON -DBUILD_GMOCK=ON >/dev/null
    cmake --build b-gtest -j"$jobs" --target install >/dev/null

    echo "== header-only libraries (Debian -dev packages)" >&2
    for f in nlohmann fmt spdlog tweeny CLI utf8 utf8.h utf8cpp; do cp -r "/usr/include/$f" "$prefix/include/"; done
  ) >&2 || { echo "Web dependency build failed; its work folder is $work" >&2; return 1; }

  {
    echo "# Built $(date -u +%FT%TZ) with $(emcc --version | head -1)"
    cat "$WEB_DIR/versions.txt" | grep -v '^#'
    for f in nlohmann-json3-dev libfmt-dev libspdlog-dev libtweeny-dev libcli11-dev libutfcpp-dev; do
      echo "$f=$(dpkg-query -W -f='${Version}' "$f")"
    done
  } >"$prefix/VERSIONS"
  rm -rf "$work"
  touch "$prefix/.complete"
  echo "$prefix"
}
