#!/usr/bin/env bash
# wine-run.sh BUILD PROGRAM [ARGUMENT...]: runs a Windows program of the build
# folder BUILD under Wine with code page 932 as the ANSI code page. The
# cross-build's test runner (CMAKE_CROSSCOMPILING_EMULATOR).
set -euo pipefail
source "$(dirname "$0")/wine.sh"

build=$1
shift
wine_prepare "$build"
wine_start_session
run_wine "$@"
