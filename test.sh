#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; non-zero when one fails.
# At its end it prints how long each stage took (wall and CPU time), so a
# slow stage is seen; with KX_STAGE_TIMES=<file> its rows go there too.
set -euo pipefail
cd "$(dirname "$0")"
source tools/stages.sh
jobs="$(nproc)"
status=0

stage packages tools/install-deps.sh
stage configure tools/build.sh build --configure-only
stage build tools/build.sh build --build-only
# The README's runnable commands and named paths, the names of
# docs/architecture.md: a few seconds, no window.
stage docs tools/check-readme.sh build || status=1
# Tests that need a real X server (web engine) run under one Xvfb.
xvfb_tests() {
  ctest --test-dir build -N -L xvfb | grep -q "Total Tests: [1-9]" || return 0
  QTWEBENGINE_DISABLE_SANDBOX=1 xvfb-run -a ctest --test-dir build --output-on-failure -j"$jobs" -L xvfb
}
# A test that fails is named again below the stage table, with the end of
# its output (tools/test-failures.sh).
stage tests ctest --test-dir build --output-on-failure -j"$jobs" -LE xvfb ||
  { status=1; stage_note tools/test-failures.sh build; }
stage tests-xvfb xvfb_tests || { status=1; stage_note tools/test-failures.sh build; }
# Every test program once more whole and in a shuffled order: CTest runs
# one test a process, which hides state that leaks from test to test.
stage tests-whole tools/run-tests-whole.sh build || { status=1; stage_note cat build/Testing/whole-and-shuffled-failures.txt; }
# The benchmarks that have a short check mode, side by side, each on a core
# of its own: it fails only far beyond a goal (figures and goals in
# bench/README.md).
stage bench-check bench/run-checks.sh build || status=1
# The whole program with libtessel once more under the address and
# undefined-behaviour sanitizers, every test program whole and shuffled (one
# process each: CTest's process per test costs several times as much here).
# Their options and leak suppressions are built in (tools/sanitizers/).
asan=(-DKX_ONLY_TESSEL=OFF -DKX_BUILD_BENCHMARKS=OFF -DKX_SANITIZE=address,undefined)
stage asan-configure tools/build.sh build-asan --configure-only "${asan[@]}"
stage asan-build tools/build.sh build-asan --build-only
# The longest first, by their times in the normal build's run just before.
stage asan-tests tools/run-tests-whole.sh build-asan build ||
  { status=1; stage_note cat build-asan/Testing/whole-and-shuffled-failures.txt; }
# The photo-selection library's threads and the importer's copy thread,
# folder scans and thumbnail readers under the thread sanitizer: only the
# test programs labelled "concurrency" and what they need are built.
tsan_targets=(tessel_concurrency_test tessel_distribution_concurrency_test tessel_selection_concurrency_test
  kximporter_test)
tsan_stage() {
  tools/build.sh build-tsan --configure-only -DKX_ONLY_TESSEL=OFF -DKX_BUILD_BENCHMARKS=OFF -DKX_SANITIZE=thread &&
    tools/build.sh build-tsan --build-only --target "${tsan_targets[@]}" &&
    TSAN_OPTIONS="halt_on_error=1" ctest --test-dir build-tsan --output-on-failure -j"$jobs" -L concurrency
}
stage tsan tsan_stage || { status=1; stage_note tools/test-failures.sh build-tsan; }
# Every journey (tools/journeys/): the built program driven with the mouse
# and keyboard under Xvfb as a person would, side by side, each on an X
# display of its own; a table of journey, result and seconds at the end.
stage journeys tools/run-journeys.sh build || status=1
exit $status
