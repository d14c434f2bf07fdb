#!/usr/bin/env bash
# Sends orders like a developer would, on a virtual X server.
# Online: three 10x15 prints (group 2), a poster (group 3) and a canvas
# (group 4) go into the cart file of a fresh data folder; the loopback
# order server, answering every upload slowly, takes the order that
# tools/process-order sends from the order wizard's processing screen. The
# first run is killed (SIGKILL) while the second group uploads: the cart
# file must then hold the poster and the canvas but no print any more. The
# second run sends the rest, declaring the poster's group again under the
# request key the cart file keeps for it. It fails unless that run offers
# only those two groups and reports success, the journal holds one order
# per group (the poster's second declaration answered with its first order
# id), one finish per group and an accepted upload per picture, the order
# server (kept in a state folder) lists one finished order per group with
# its files whole, and "shopcart.vbk" is gone at the end.
# Store: two prints and a poster of a second data folder become the ISO
# image "auftrag.iso" through the writer "CD-Abbild erstellen"; isoinfo
# must find the volume "Order CD" with order.txt, the two auxiliary files
# and the pictures.
# Pictures: `1-upload.png` (during the second run's upload), `2-ende.png`,
# `3-abbild.png` (the store order's end).
#   tools/order-journey.sh <output-folder>
# Needs Xvfb, xdotool, ImageMagick and genisoimage (tools/install-deps.sh
# installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-order-journey}" && cd "${1:-order-journey}" && pwd)"
source "$root/tools/xvfb-session.sh"
build="${TAV_BUILD_DIR:-$root/build}"
journal="$out/order-journal.jsonl"
rm -f "$journal"

fail() { shot failed; echo "order journey: $1" >&2; exit 1; }
journal_count() { grep -c "$1" "$journal" 2>/dev/null || true; }
accepted() { grep "\"$1\"" "$journal" | grep -c '"error_code":0' || true; }

mkdir -p "$home/Abzuege" "$home/data/shopcart"
convert -size 1800x1200 xc:'#c03030' "$home/Abzuege/rot.jpg"
convert -size 1800x1200 xc:'#30a040' "$home/Abzuege/gruen.jpg"
convert -size 1800x1200 xc:'#3050c0' "$home/Abzuege/blau.jpg"
convert -size 3000x2000 xc:'#a0a030' "$home/Abzuege/poster.jpg"
convert -size 3000x2000 xc:'#30a0a0' "$home/Abzuege/leinwand.jpg"
added="2026-12-15T07:00:00"
# A cart file of photo prints: "<articleid> <picture> <count>" per line.
write_cart() {
  local file="$1" count=0 lines=""
  shift
  for position in "$@"; do
    read -r article picture copies <<<"$position"
    count=$((count + 1))
    lines+="  <foto path=\"$home/Abzuege/$picture\" croptype=\"noCrop\" optimize=\"true\" count=\"$copies\" orderitemid=\"$count\" datetimeadded=\"$added\" bundledProjectId=\"\" articleid=\"$article\"/>"$'\n'
  done
  mkdir -p "$(dirname "$file")"
  printf '<shopcart version="2.0" programversion="1.0.0" count="%s" papertype-standardfotos="glossy" bordercolor-standardfotos="#ffffff">\n%s</shopcart>\n' \
    "$count" "$lines" >"$file"
}
cart="$home/data/shopcart/shopcart.vbk"
write_cart "$cart" "5001 rot.jpg 2" "5001 gruen.jpg 1" "5001 blau.jpg 1" "5031 poster.jpg 1" "5041 leinwand.jpg 1"
cp "$cart" "$out/shopcart-vorher.vbk"

# The order server with slow uploads, so that the upload can be seen.
start_order_server "" --state-dir "$home/order-server"
curl -sf -X POST -H 'Content-Type: application/json' -d '{"upload_delay_ms": 1500}' \
  "${TAV_SERVER_URL}control" >/dev/null || fail "the order server took no upload delay"

send() {
  HOME="$home" QTWEBENGINE_DISABLE_SANDBOX=1 "$build/bin/process-order" "$@" >"$out/$output" 2>&1 &
  sender=$!
  companions="$companions $sender"
}
# Waits until the run reports its end in the output, or the sender ends.
await_run() {
  for _ in $(seq 240); do
    grep -q "^run:" "$out/$output" 2>/dev/null && return 0
    kill -0 "$sender" 2>/dev/null || return 0
    sleep 0.5
  done
}
stop_sender() {
  kill "$sender" 2>/dev/null || true
  wait "$sender" 2>/dev/null || true
}
# Pictures the run's end, stops the sender and checks that the run
# succeeded with every offered group transmitted.
end_run() {
  await_run
  sleep 2
  shot "$1"
  stop_sender
  cat "$out/$output"
  grep -q "^run: success" "$out/$output" || fail "$2 did not go through"
  grep -q ": open" "$out/$output" && fail "a shipping group of $2 was not transmitted"
  return 0
}
show_window() {
  local window
  window=$(xdotool search --onlyvisible --pid "$sender" 2>/dev/null | head -1 || true)
  [ -n "$window" ] && xdotool windowmove "$window" 0 0 2>/dev/null || true
}
# Orders whose files arrive, in the journal.
uploading_orders() { grep '"/upload"' "$journal" 2>/dev/null | grep -o '"order_id":"[^"][^"]*"' | sort -u | wc -l; }

output=process-order-1.out
send "$home/data"
for _ in $(seq 240); do
  [ "$(uploading_orders)" -ge 2 ] && break
  kill -0 "$sender" 2>/dev/null || break
  sleep 0.25
done
[ "$(uploading_orders)" -ge 2 ] || { cat "$out/$output" >&2; fail "the second group never uploaded"; }
kill -KILL "$sender"
wait "$sender" 2>/dev/null || true
cp "$cart" "$out/shopcart-nach-abbruch.vbk" 2>/dev/null || fail "no cart file after the killed run"
grep -q 'articleid="5001"' "$cart" && fail "the transmitted prints are still in the cart file"
grep -q 'articleid="5031"' "$cart" || fail "the poster left the cart file"
grep -q 'articleid="5041"' "$cart" || fail "the canvas left the cart file"
first_run_finishes=$(accepted orderfinish_request)
first_run_declarations=$(accepted orderdeclaration_request)

uploads_before=$(journal_count '"/upload"')
output=process-order.out
send "$home/data"
for _ in $(seq 240); do
  [ "$(journal_count '"/upload"')" -gt "$uploads_before" ] && break
  kill -0 "$sender" 2>/dev/null || break
  sleep 0.25
done
show_window
sleep 1
shot 1-upload
end_run 2-ende "the online order"
groups=$(grep -c "^group " "$out/$output" || true)
[ "$groups" -eq 2 ] || fail "the second run offered $groups groups, not the poster's and the canvas's"
[ "$first_run_finishes" -eq 1 ] || fail "$first_run_finishes finishes before the kill"
[ "$first_run_declarations" -eq 2 ] || fail "$first_run_declarations accepted declarations before the kill, not 2"
# The poster's group, declared again after the kill, is the order of its
# first declaration: no second order for it.
declared_orders=$(grep '"orderdeclaration_request"' "$journal" | grep '"error_code":0' |
  grep -o '"order_id":"[^"]*"' | sort -u | wc -l)
[ "$declared_orders" -eq 3 ] || fail "$declared_orders orders declared for three groups"
finishes=$(accepted orderfinish_request)
[ "$finishes" -eq 3 ] || fail "$finishes finishes for three groups"
uploads=$(grep '"/upload"' "$journal" | grep -c '"error_code":0' || true)
[ "$uploads" -ge 5 ] || fail "only $uploads accepted uploads for five pictures"
[ -e "$cart" ] && fail "shopcart.vbk still holds positions"
curl -sf "${TAV_SERVER_URL}orders" >"$out/orders.json" || fail "the order server lists no orders"
python3 - "$out/orders.json" <<'PY' || fail "the order server holds not one finished order per group with its files whole"
import hashlib, json, sys
orders = json.load(open(sys.argv[1]))["orders"]
assert sorted(order["group"] for order in orders) == [2, 3, 4], orders
for order in orders:
    assert order["state"] == "finished" and order["files"], order
    for file in order["files"]:
        with open(file["path"], "rb") as kept:
            assert hashlib.sha256(kept.read()).hexdigest() == file["sha256"], file
PY

# The store order: an ISO image instead of a server.
store="$home/laden"
write_cart "$store/shopcart/shopcart.vbk" "5001 rot.jpg 1" "5002 gruen.jpg 1" "5031 poster.jpg 1"
image="$out/auftrag.iso"
rm -f "$image"
output=process-order-laden.out
send --iso "$image" "$store"
timeout 60 xdotool search --sync --onlyvisible --pid "$sender" >/dev/null 2>&1 || true
show_window
end_run 3-abbild "the store order"
[ -s "$image" ] || fail "no ISO image at $image"
isoinfo -d -i "$image" >"$out/abbild-daten.txt"
grep -q "Volume id: Order CD" "$out/abbild-daten.txt" || fail "the image is not the volume \"Order CD\""
isoinfo -J -l -i "$image" >"$out/abbild-inhalt.txt"
for name in order.txt Offline2.clt zzz.pad; do
  grep -q " $name *$" "$out/abbild-inhalt.txt" || fail "the image lacks $name"
done
pictures=$(grep -ci '\.jpg *$' "$out/abbild-inhalt.txt" || true)
[ "$pictures" -ge 3 ] || fail "the image holds $pictures pictures for three positions"
echo "order journey done: $out"
