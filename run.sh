#!/usr/bin/env bash
# Installs what is missing, builds and starts tav. Arguments go to tav;
# --no-build as the first argument starts the program built before.
#
# Orders work out of the box: without a server address (TAV_SERVER_URL, or
# "serverUrl" in the group "Network" of tav's settings.ini) this starts the
# project's own order server, kx-loopback-server, on 127.0.0.1 for the run.
# Its state folder is order-server/ in tav's data folder ($TAV_DATA_HOME,
# else ~/.local/share/tav), with the journal of its requests; its port is
# the one kept in order-server/port (a free one the first time, or when
# that one is taken). tav orders there and says so in its window title;
# the server stops when tav ends, and what it received stays in the folder.
# A set address is used as it is, and no server is started.
set -euo pipefail
cd "$(dirname "$0")"
build="${TAV_BUILD_DIR:-build}"
if [ "${1:-}" = --no-build ]; then
  shift
else
  tools/install-deps.sh
  tools/build.sh "$build"
fi
tav="$build/bin/tav"
data="${TAV_DATA_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/tav}"

configured_server() {
  [ -f "$data/settings.ini" ] &&
    sed -n '/^\[Network\]/,/^\[/p' "$data/settings.ini" | grep -q '^serverUrl=..*'
}
if [ -n "${TAV_SERVER_URL:-}" ] || configured_server; then
  exec "$tav" "$@"
fi

state="$data/order-server"
mkdir -p "$state"
# It keeps accounts and sessions, as a shop's database does: the owner's only.
chmod 700 "$state"
server=""
# Starts the server on the port given (0: a free one); sets $port to the
# port it listens on, or fails when it did not start.
start_server() {
  rm -f "$state/server.out"
  "$build/bin/kx-loopback-server" --state-dir "$state" --port "$1" --journal "$state/journal.jsonl" \
    >"$state/server.out" 2>>"$state/server.log" &
  server=$!
  local _
  for _ in $(seq 100); do
    [ -s "$state/server.out" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  port="$(head -n1 "$state/server.out" 2>/dev/null || true)"
  [ -n "$port" ]
}
stop_server() {
  [ -n "$server" ] || return 0
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
}
trap stop_server EXIT

kept="$(cat "$state/port" 2>/dev/null || true)"
if ! { [ -n "$kept" ] && start_server "$kept"; }; then
  start_server 0 || { echo "run.sh: the local order server did not start (see $state/server.log)" >&2; exit 1; }
fi
echo "$port" >"$state/port"
echo "run.sh: orders go to the local order server http://127.0.0.1:$port/ (state folder $state)" >&2

TAV_SERVER_URL="http://127.0.0.1:$port/" TAV_LOCAL_ORDER_SERVER="$state" "$tav" "$@" &
program=$!
# A Ctrl+C or kill of this script ends tav the usual way, then the server.
trap 'kill -TERM "$program" 2>/dev/null || true' INT TERM
status=0
while :; do
  wait "$program" && status=0 || status=$?
  kill -0 "$program" 2>/dev/null || break
done
exit "$status"
