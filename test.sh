#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; non-zero when one fails.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh build
jobs="$(nproc)"
status=0
# Tests that need a real X server (web engine) run under Xvfb.
ctest --test-dir build --output-on-failure -j"$jobs" -LE xvfb || status=1
if ctest --test-dir build -N -L xvfb | grep -q "Total Tests: [1-9]"; then
  QTWEBENGINE_DISABLE_SANDBOX=1 xvfb-run -a ctest --test-dir build --output-on-failure -L xvfb || status=1
fi
# Every test program once more whole and in a shuffled order: CTest runs
# one test a process, which hides state that leaks from test to test.
tools/run-tests-whole.sh build || status=1
# The whole program with libtessel once more under the address and
# undefined-behaviour sanitizers, every test program whole and shuffled (one
# process each: CTest's process per test costs several times as much here).
# Their options and leak suppressions are built in (tools/sanitizers/).
tools/build.sh build-asan -DKX_ONLY_TESSEL=OFF -DKX_BUILD_BENCHMARKS=OFF -DKX_SANITIZE=address,undefined
tools/run-tests-whole.sh build-asan || status=1
# The photo-selection library's threads under the thread sanitizer.
tools/build.sh build-tsan -DKX_ONLY_TESSEL=ON -DKX_BUILD_BENCHMARKS=OFF -DKX_SANITIZE=thread
TSAN_OPTIONS="halt_on_error=1" ctest --test-dir build-tsan --output-on-failure -j"$jobs" -L concurrency || status=1
exit $status
