# Sourced by every script: stops at the first error, moves to the project's root, and knows how to
# get packages and build a preset.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

die() {
  echo "$*" >&2
  exit 1
}

has_command() { command -v "$1" >/dev/null; }
has_header() { g++ -E -x c++ -include "$1" /dev/null >/dev/null 2>&1; }

# Whether what a Debian package would provide is here, however it was installed.
is_present() {
  case $1 in
    libbenchmark-dev) has_header benchmark/benchmark.h ;;
    libcrypto++-dev) has_header cryptopp/cryptlib.h ;;
    libgtest-dev) has_header gtest/gtest.h ;;
    dpkg-dev) has_command dpkg-source ;;
    g++-mingw-w64-x86-64-posix) has_command x86_64-w64-mingw32-g++-posix ;;
    googletest) [[ -d /usr/src/googletest ]] ;;
    wine64) [[ -x /usr/lib/wine/wine64 ]] || has_command wine64 ;;
    ninja-build) has_command ninja ;;
    *) has_command "$1" ;;
  esac
}

# need PACKAGE...: installs those that are missing, or names them where it cannot.
need() {
  local package missing=() as_root=()
  for package; do
    is_present "$package" || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  has_command apt-get || die "Please install what Debian calls: ${missing[*]}"
  if ((EUID != 0)); then
    has_command sudo || die "Please install, as root: ${missing[*]}"
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

need_toolchain() { need g++ cmake ninja-build libcrypto++-dev; }

# build PRESET: builds into build/PRESET.
build() {
  cmake --preset "$1" >/dev/null
  cmake --build "build/$1"
}
