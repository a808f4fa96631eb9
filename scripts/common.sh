# Shared by run.sh, test.sh and test-windows.sh: installs the Debian packages
# that the build needs, then configures and builds one build folder.

set -euo pipefail

fail() {
    echo "error: $*" >&2
    exit 1
}

# Packages every build needs; test.sh adds the test libraries, the desktop
# entry validator, a FAT32 card for the copy's tests (mkfs.vfat, fusefat), the
# FUSE library that the tests' lying medium is built on (libfuse3-dev) and
# what makes and checks the Debian package (dpkg-shlibdeps, lintian), run.sh
# the desktop opener that hands a program file to its editor. libdtl-dev is
# the header-only diff library of `tessivar-cli diff` (the Windows build
# takes its headers too).
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n fonts-ipafont-gothic
    libdtl-dev libxxhash-dev)
TEST_PACKAGES=(libgtest-dev libgmock-dev desktop-file-utils dosfstools fusefat libfuse3-dev dpkg-dev
    lintian)
PACKAGE_PACKAGES=(dpkg-dev)
RUN_PACKAGES=(xdg-utils)
# bench/run.sh: Google Benchmark, and for the start-up race an X client
# library and a display server without a window manager.
BENCH_PACKAGES=(libbenchmark-dev pkg-config libxcb1-dev xvfb xauth)
# test-windows.sh: the mingw-w64 cross compilers, GoogleTest's sources to build
# with them, Wine to run the suites and the Japanese locale's sources for
# Wine's code page, unzip to check the Windows ZIP, wixl to make the
# installer; for the user's run of the window under Wine a display server of
# its own (xvfb), xdotool to wait for the window and ImageMagick for its
# screenshot.
WINDOWS_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine64 locales unzip
    wixl xvfb xdotool imagemagick)
# qt-windows.sh: Debian's source of qt6-base is fetched (dpkg-dev unpacks it)
# and cross-built with the host's Qt tools of the same version; Qt's Japanese
# texts go beside it.
QT_WINDOWS_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix dpkg-dev qt6-base-dev
    qt6-base-dev-tools qt6-translations-l10n)

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        fail "missing Debian packages: ${missing[*]} (run as root, or: sudo apt-get install ${missing[*]})"
    fi
    echo "Installing ${missing[*]} ..."
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq || fail "apt-get update failed"
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null ||
        fail "apt-get install ${missing[*]} failed"
}

# configure_tree DIR BUILD_TYPE [CMAKE_OPTION...]: configures DIR once.
configure_tree() {
    local dir=$1 type=$2
    shift 2
    [ -f "$dir/build.ninja" ] && return 0
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" ||
        fail "cmake could not configure $dir"
}

# build_tree DIR BUILD_TYPE [CMAKE_OPTION...]: configures once, then builds
# only what changed.
build_tree() {
    configure_tree "$@"
    cmake --build "$1" || fail "the build in $1 failed"
}

# windows_build_tree DIR BUILD_TYPE [CMAKE_OPTION...]: build_tree for Windows
# with the window, against the Qt for Windows that qt-windows.sh makes once.
windows_build_tree() {
    local dir=$1 type=$2 qt
    shift 2
    qt=$("$ROOT/scripts/qt-windows.sh" | tail -n 1)
    build_tree "$dir" "$type" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DTESSIVAR_WINDOW=ON -DTESSIVAR_QT_WINDOWS="$qt" "$@"
}

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
