#!/usr/bin/env bash
# Starts tav on a virtual X server with openbox at 1280 x 800, each time
# with one damaged or hostile cart file ("shopcart.vbk") in its data folder,
# as a crash, a full disc or another program may leave it: nested 200,000
# levels deep, a million positions (180 MB), one attribute of 40 MB, an
# entity bomb, random bytes, and a cart cut off in the middle. Each start
# must show its window, answer throughout (tav's heartbeat,
# TAV_HEARTBEAT_LOG, a 5 ms timer on the GUI thread), keep its memory low,
# tell the user in German ("Achtung": "Die Warenkorbdatei konnte nicht
# gelesen werden, der Warenkorb ist leer.") and set the file aside with its
# bytes; "OK" closes the message; the start after it must be clean: no
# message, no cart file, the set-aside file as it was.
# Prints per file the longest block of the window from its showing until
# the message was answered and the peak memory of tav (VmHWM) beside a
# start with no cart file. It fails on a missing message or set-aside
# file, changed bytes, a message at the next start, a block beyond 300 ms
# (three times the goal of 100 ms) or more than 300 MB beyond the clean
# start's peak.
# Pictures: `<file>-message.png` and `<file>-next-start.png` per file.
#   tools/journeys/hostile-cart-journey.sh <output-folder>
# Needs Xvfb, openbox, xdotool, ImageMagick and tesseract (tools/install-deps.sh).
set -euo pipefail
export TAV_SCREEN_SIZE=1280x800
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-hostile-cart-journey}" && cd "${1:-hostile-cart-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
log="$home/data/log/tav.log"
cart="$home/data/shopcart"
rm -f "$out"/*.png

fail() { shot failed; echo "hostile-cart journey: $1" >&2; exit 1; }
now() { date +%s%3N; }
peak_mb() { awk '/^VmHWM:/ { print int($2 / 1024) }' "/proc/$tav/status" 2>/dev/null || echo 0; }
longest_between() {
  awk -v from="$1" -v to="$2" '$1 == "block" && $5 >= from && $5 <= to && $2 > max { max = $2 }
    END { print (max == "" ? 0 : max) }' "$beats"
}
message_shown() { [ -n "$(xdotool search --onlyvisible --name "^Achtung\$" 2>/dev/null | head -1 || true)" ]; }

# One start: tav until its window shows and the start's work is done (the
# message when one comes, else some seconds). Sets shown_at, answered_at.
start_once() {
  beats="$out/$1-heartbeat.log"
  export TAV_HEARTBEAT_LOG="$beats"
  answer_welcome_wizard
  HOME="$home" TAV_DATA_HOME="$home/data" "${TAV_BUILD_DIR:-$root/build}/bin/tav" >>"$out/tav.log" 2>&1 &
  tav=$!
  timeout 60 xdotool search --sync --onlyvisible --pid "$tav" >/dev/null 2>&1 || fail "$1: no window"
  shown_at=$(now)
}
wait_for_message() {
  for _ in $(seq 120); do message_shown && return 0; kill -0 "$tav" 2>/dev/null || fail "$1: tav ended"; sleep 0.5; done
  fail "$1: no message about the cart file"
}
answer_message() {
  xdotool windowactivate --sync "$(xdotool search --onlyvisible --name "^Achtung\$" | head -1)" 2>/dev/null || true
  xdotool key Return; sleep 1
  message_shown && fail "$1: \"OK\" did not close the message"
  answered_at=$(now)
}

write_case() {
  python3 - "$1" "$cart/shopcart.vbk" <<'PY'
import os, random, sys
kind, path = sys.argv[1], sys.argv[2]
head = b'<?xml version="1.0" encoding="UTF-8"?>\n<shopcart version="2.0" programversion="1.0.0" count="%d">\n'
def position(i, folder=b"/home/anna/Bilder/Urlaub/"):
    return (b'  <foto path="%sIMG_%d.jpg" croptype="crop" optimize="true" count="1" orderitemid="%d" '
            b'datetimeadded="2026-12-01T10:00:00" bundledProjectId="" articleid="5001"/>\n' % (folder, i, i + 1))
with open(path, "wb") as f:
    if kind == "nested":
        f.write(head % 1 + b"<foto>" * 200000 + b"</foto>" * 200000 + b"</shopcart>")
    elif kind == "million":
        f.write(head % 1000000)
        for start in range(0, 1000000, 10000):
            f.write(b"".join(position(i) for i in range(start, start + 10000)))
        f.write(b"</shopcart>\n")
    elif kind == "attribute":
        f.write(head % 1 + b'<foto articleid="5001" count="1" path="' + b"a" * (40 << 20) + b'"/></shopcart>')
    elif kind == "entities":
        entities = b'<!DOCTYPE shopcart [<!ENTITY l0 "lol">'
        for i in range(1, 10):
            entities += b'<!ENTITY l%d "%s">' % (i, (b"&l%d;" % (i - 1)) * 10)
        f.write(b'<?xml version="1.0"?>\n' + entities + b']>\n<shopcart version="2.0" count="1">'
                b'<foto path="&l9;" articleid="5001"/></shopcart>')
    elif kind == "garbage":
        f.write(random.Random(94).randbytes(1 << 20))
    elif kind == "truncated":
        whole = head % 2000 + b"".join(position(i, b"/home/anna/Bilder/") for i in range(2000)) + b"</shopcart>\n"
        f.write(whole[: len(whole) // 2])
PY
}

start_window_manager
mkdir -p "$cart"

# ---- a start with no cart file: the figures to compare with
start_once clean
sleep 8
message_shown && fail "clean: a message at a start without a cart file"
clean_peak=$(peak_mb)
clean_block=$(longest_between "$shown_at" "$(now)")
quit_tav
echo "no cart file: longest block after the window showed ${clean_block} ms, peak ${clean_peak} MB"

status=0
for kind in nested million attribute entities garbage truncated; do
  rm -rf "$cart" "$home/data/fotoorder"; mkdir -p "$cart"
  write_case "$kind"
  digest="$(sha256sum "$cart/shopcart.vbk" | cut -d' ' -f1)"
  size=$(( $(stat -c %s "$cart/shopcart.vbk") / 1024 ))

  start_once "$kind"
  wait_for_message "$kind"
  sleep 1
  shot "$kind-message"
  screen_text | tr '\n' ' ' | grep -qi "Warenkorbdatei" || fail "$kind: the message does not name the cart file"
  peak=$(peak_mb)
  answer_message "$kind"
  block=$(longest_between "$shown_at" "$answered_at")
  quit_tav
  [ ! -e "$cart/shopcart.vbk" ] || fail "$kind: the cart file is still in place"
  kept="$(ls "$cart"/shopcart.vbk.unread-* 2>/dev/null | head -1 || true)"
  [ -n "$kept" ] || fail "$kind: the cart file was not set aside"
  [ "$(sha256sum "$kept" | cut -d' ' -f1)" = "$digest" ] || fail "$kind: the set-aside file has other bytes"

  start_once "$kind-next"
  sleep 8
  shot "$kind-next-start"
  message_shown && fail "$kind: a message at the next start"
  quit_tav
  [ "$(ls "$cart"/shopcart.vbk.unread-* | wc -l)" -eq 1 ] || fail "$kind: the next start set another file aside"

  verdict=""
  awk -v b="$block" 'BEGIN { exit !(b > 300) }' && verdict="  BEYOND THREE TIMES THE GOAL" && status=1
  [ $((peak - clean_peak)) -le 300 ] || { verdict="$verdict  MORE THAN 300 MB BEYOND THE CLEAN START"; status=1; }
  echo "$kind (${size} KB): longest block ${block} ms (goal 100), peak ${peak} MB$verdict"
done
[ "$status" -eq 0 ] || fail "a start blocked its window or took too much memory"
echo "hostile-cart journey done: $out"
