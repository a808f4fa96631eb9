#!/usr/bin/env bash
# Builds optimised Tessivar for both platforms and makes their packages:
# build/release/tessivar_VERSION_ARCH.deb (Debian 12) and
# build/windows-release/tessivar-cli-VERSION-windows-x64.zip (Windows).
source "$(dirname "$0")/scripts/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
build_tree "$ROOT/build/release" Release -DTESSIVAR_BUILD_TESTS=OFF
(cd "$ROOT/build/release" && cpack -G DEB) || fail "cpack could not make the Debian package"
build_tree "$ROOT/build/windows-release" Release -DTESSIVAR_BUILD_TESTS=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake"
(cd "$ROOT/build/windows-release" && cpack -G ZIP) || fail "cpack could not make the Windows ZIP"
