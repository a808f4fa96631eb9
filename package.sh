#!/usr/bin/env bash
# Builds an optimised Tessivar and makes its Debian package,
# build/release/tessivar_VERSION_ARCH.deb.
source "$(dirname "$0")/scripts/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
build_tree "$ROOT/build/release" Release -DTESSIVAR_BUILD_TESTS=OFF
(cd "$ROOT/build/release" && cpack -G DEB) || fail "cpack could not make the package"
