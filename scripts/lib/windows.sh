# Sourced after common.sh: the cross compiler, the libraries built with it, and Wine.

readonly mingw=x86_64-w64-mingw32
readonly toolchain=cmake/mingw-w64.cmake
readonly deps=$PWD/build/windows-deps

# Unpacks the distribution's source of Crypto++ under FOLDER. Apt is given source entries derived
# from the machine's own, and a state of its own, so the system's configuration stays untouched.
fetch_cryptopp() {
  local folder=$1 list
  mkdir -p "$folder"/{sources,lists/partial,cache}
  for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
    [[ -f $list ]] || continue
    sed -E '/^\s*deb-src\s/d; s/^\s*deb\s/deb-src /; s/^Types:.*/Types: deb-src/' "$list" \
      >"$folder/sources/${list##*/}"
  done
  local apt=(apt-get -qq -o "Dir::Etc::SourceParts=$folder/sources" -o Dir::Etc::SourceList=/dev/null
    -o "Dir::State::Lists=$folder/lists" -o "Dir::Cache=$folder/cache")
  # A repository without sources is no obstacle, as long as another has this one.
  "${apt[@]}" update || true
  (cd "$folder" && "${apt[@]}" source libcrypto++)
}

build_cryptopp() {
  local folder=$1 defines
  defines=$(grep -o -- '-D_WIN32_WINNT=0x[0-9]*' "$toolchain")
  fetch_cryptopp "$folder"
  local source=("$folder"/libcrypto++-*/)
  make -s -C "${source[0]}" -j"$(nproc)" static CXX="$mingw-g++-posix" AR="$mingw-ar" \
    RANLIB="$mingw-ranlib" CXXFLAGS="-O2 -DNDEBUG $defines"
  install -D -m 644 -t "$deps/include/cryptopp" "${source[0]}"/*.h
  install -D -m 644 -t "$deps/lib" "${source[0]}"/libcrypto*.a
}

build_googletest() {
  cmake -S /usr/src/googletest -B "$1" -G Ninja --toolchain "$PWD/$toolchain" -DBUILD_GMOCK=OFF \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" >/dev/null
  cmake --build "$1" --target install >/dev/null
}

# Neither library is packaged for MinGW. They are built once, and again if their recipe changes.
need_windows_toolchain() {
  need cmake ninja-build make dpkg-dev googletest g++-mingw-w64-x86-64-posix
  local recipe
  recipe=$({ "$mingw-g++-posix" --version && cat "$toolchain" scripts/lib/windows.sh; } | cksum)
  [[ ! -f $deps/recipe || $(<"$deps/recipe") != "$recipe" ]] || return 0

  echo "Building Crypto++ and GoogleTest for Windows"
  rm -rf "$deps" build/windows
  build_cryptopp "$deps/work/cryptopp"
  build_googletest "$deps/work/googletest"
  rm -rf "$deps/work"
  echo "$recipe" >"$deps/recipe"
}

# Starts Wine in a prefix that is thrown away when the script ends.
start_wine() {
  need wine wine64
  WINEPREFIX=$(mktemp -d)
  export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
  unset DISPLAY WAYLAND_DISPLAY
  trap 'wineserver --kill || true; wineserver --wait; rm -rf "$WINEPREFIX"' EXIT
  # Started here and kept, Wine's services hold no test's output open.
  wineserver --persistent
  wine wineboot --init >"$WINEPREFIX/boot.log" 2>&1 || die "$(<"$WINEPREFIX/boot.log")"
}
