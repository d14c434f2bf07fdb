#!/usr/bin/env bash
# Sends an order of photo prints like a developer would, on a virtual X
# server: three 10x15 prints (group 2) and a poster (group 3) go into the
# cart file of a fresh data folder; the loopback order server, answering
# every upload slowly, takes the order that tools/process-order sends from
# the order wizard's processing screen. The first run is killed (SIGKILL)
# while the second group uploads: the cart file must then hold the poster
# but no print any more. The second run sends the rest. It fails unless
# that run offers only the poster's group and reports success, the journal
# holds one accepted declaration and one finish per group and run, an
# accepted upload per picture, and "shopcart.vbk" is gone at the end.
# Pictures: `1-upload.png` (during the second run's upload), `2-ende.png`.
#   tools/order-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-order-journey}" && cd "${1:-order-journey}" && pwd)"
source "$root/tools/xvfb-session.sh"
build="${TAV_BUILD_DIR:-$root/build}"
journal="$out/order-journal.jsonl"
rm -f "$journal"

fail() { shot failed; echo "order journey: $1" >&2; exit 1; }
journal_count() { grep -c "$1" "$journal" 2>/dev/null || true; }

mkdir -p "$home/Abzuege" "$home/data/shopcart"
convert -size 1800x1200 xc:'#c03030' "$home/Abzuege/rot.jpg"
convert -size 1800x1200 xc:'#30a040' "$home/Abzuege/gruen.jpg"
convert -size 1800x1200 xc:'#3050c0' "$home/Abzuege/blau.jpg"
convert -size 3000x2000 xc:'#a0a030' "$home/Abzuege/poster.jpg"
added="2026-12-15T07:00:00"
cat >"$home/data/shopcart/shopcart.vbk" <<XML
<shopcart version="2.0" programversion="1.0.0" count="4" papertype-standardfotos="glossy" bordercolor-standardfotos="#ffffff">
  <foto path="$home/Abzuege/rot.jpg" croptype="noCrop" optimize="true" count="2" orderitemid="1" datetimeadded="$added" bundledProjectId="" articleid="5001"/>
  <foto path="$home/Abzuege/gruen.jpg" croptype="noCrop" optimize="true" count="1" orderitemid="2" datetimeadded="$added" bundledProjectId="" articleid="5001"/>
  <foto path="$home/Abzuege/blau.jpg" croptype="noCrop" optimize="true" count="1" orderitemid="3" datetimeadded="$added" bundledProjectId="" articleid="5001"/>
  <foto path="$home/Abzuege/poster.jpg" croptype="noCrop" optimize="true" count="1" orderitemid="4" datetimeadded="$added" bundledProjectId="" articleid="5031"/>
</shopcart>
XML
cp "$home/data/shopcart/shopcart.vbk" "$out/shopcart-vorher.vbk"

# The order server with slow uploads, so that the upload can be seen.
"$build/bin/kx-loopback-server" --journal "$journal" --upload-delay-ms 1500 \
  >"$home/order-server.port" 2>"$out/order-server.log" &
companions="$companions $!"
for _ in $(seq 100); do [ -s "$home/order-server.port" ] && break; sleep 0.1; done
port="$(head -n1 "$home/order-server.port")"
[ -n "$port" ] || fail "the order server did not start"
export TAV_SERVER_URL="http://127.0.0.1:$port/"

cart="$home/data/shopcart/shopcart.vbk"
send() {
  HOME="$home" QTWEBENGINE_DISABLE_SANDBOX=1 "$build/bin/process-order" "$home/data" >"$out/$1" 2>&1 &
  sender=$!
  companions="$companions $sender"
}
# Orders whose files arrive, in the journal.
uploading_orders() { grep '"/upload"' "$journal" 2>/dev/null | grep -o '"order_id":"[^"][^"]*"' | sort -u | wc -l; }

send process-order-1.out
for _ in $(seq 240); do
  [ "$(uploading_orders)" -ge 2 ] && break
  kill -0 "$sender" 2>/dev/null || break
  sleep 0.25
done
[ "$(uploading_orders)" -ge 2 ] || { cat "$out/process-order-1.out" >&2; fail "the second group never uploaded"; }
kill -KILL "$sender"
wait "$sender" 2>/dev/null || true
cp "$cart" "$out/shopcart-nach-abbruch.vbk" 2>/dev/null || fail "no cart file after the killed run"
grep -q 'articleid="5001"' "$cart" && fail "the transmitted prints are still in the cart file"
grep -q 'articleid="5031"' "$cart" || fail "the poster left the cart file"
first_run_finishes=$(grep '"orderfinish_request"' "$journal" | grep -c '"error_code":0' || true)

send process-order.out
for _ in $(seq 240); do
  grep -q '"/upload"' "$journal" 2>/dev/null && break
  kill -0 "$sender" 2>/dev/null || break
  sleep 0.25
done
window=$(xdotool search --onlyvisible --pid "$sender" 2>/dev/null | head -1 || true)
[ -n "$window" ] && xdotool windowmove "$window" 0 0 2>/dev/null || true
sleep 1
shot 1-upload
for _ in $(seq 240); do
  grep -q "^run:" "$out/process-order.out" 2>/dev/null && break
  kill -0 "$sender" 2>/dev/null || break
  sleep 0.5
done
sleep 2
shot 2-ende
kill "$sender" 2>/dev/null || true
wait "$sender" 2>/dev/null || true
cat "$out/process-order.out"

grep -q "^run: success" "$out/process-order.out" || fail "the order did not go through"
grep -q ": open" "$out/process-order.out" && fail "a shipping group was not transmitted"
groups=$(grep -c "^group " "$out/process-order.out")
[ "$groups" -eq 1 ] || fail "the second run offered $groups groups, not only the poster's"
[ "$first_run_finishes" -eq 1 ] || fail "$first_run_finishes finishes before the kill"
# Two declarations in the killed run, one in the second.
declarations=$(grep '"orderdeclaration_request"' "$journal" | grep -c '"error_code":0' || true)
[ "$declarations" -eq 3 ] || fail "$declarations accepted declarations, not 3"
finishes=$(grep '"orderfinish_request"' "$journal" | grep -c '"error_code":0' || true)
[ "$finishes" -eq 2 ] || fail "$finishes finishes for two groups"
uploads=$(journal_count '"/upload"')
[ "$uploads" -ge 4 ] || fail "only $uploads uploads for four pictures"
[ -e "$cart" ] && fail "shopcart.vbk still holds positions"
echo "order journey done: $out"
