#!/usr/bin/env bash
# Starts tav on a virtual X server with a fresh data folder, waits, and
# saves a picture of the screen.
#   tools/journeys/screenshot.sh <output.png> [seconds] [tav arguments...]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$1"; shift
wait_seconds="${1:-4}"; [ $# -gt 0 ] && shift
home="$(mktemp -d)"
display=":$((90 + RANDOM % 9))"
Xvfb "$display" -screen 0 1440x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $tav $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
sleep 1
DISPLAY="$display" TAV_DATA_HOME="$home" TAV_PROMPTS=defaults QTWEBENGINE_DISABLE_SANDBOX=1 \
  "${TAV_BUILD_DIR:-$root/build}/bin/tav" "$@" >/dev/null 2>&1 &
tav=$!
sleep "$wait_seconds"
mkdir -p "$(dirname "$out")"
DISPLAY="$display" import -window root "$out"
echo "saved $out"
