#!/usr/bin/env bash
# Builds the benchmarks (optimised) and runs them; arguments go to each
# benchmark program (for instance --benchmark_filter=Load). The start-up race
# runs on a display of its own (Xvfb, no window manager).
source "$(dirname "$0")/../scripts/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
build_tree "$ROOT/build/bench" Release -DTESSIVAR_BUILD_TESTS=OFF -DTESSIVAR_BUILD_BENCH=ON

for program in "$ROOT"/build/bench/bench/bench_*; do
    [ -x "$program" ] || continue
    if [ "$(basename "$program")" = bench_startup ]; then
        xvfb-run -a "$program" "$@"
    else
        "$program" "$@"
    fi
done
