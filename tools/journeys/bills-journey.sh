#!/usr/bin/env bash
# Looks at the bills of a priced cart like a developer would, on a virtual X
# server: the book of tools/journeys/ui-journey.sh and three photo prints (two of
# 10x15, one of 13x18) go into the cart file of a fresh data folder, so the
# cart holds two shipping groups. The loopback order server prices it and
# tools/bill-preview shows its answer: the order summary, the short summary
# and the confirmation, one tab each. It fails unless bill-preview names
# two bills, the journal of the server holds exactly one request, a
# calculation, each tab shows its own picture, the cart file is as it was
# and the project registry keeps no order id of the preview.
# Pictures: `1-bestelluebersicht.png`, `2-kurzuebersicht.png`,
# `3-bestaetigung.png`.
#   tools/journeys/bills-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-bills-journey}" && cd "${1:-bills-journey}" && pwd)"
"$root/tools/journeys/ui-journey.sh" "$out/project" >/dev/null
source "$root/tools/journeys/xvfb-session.sh"
build="${TAV_BUILD_DIR:-$root/build}"
journal="$out/order-journal.jsonl"
rm -f "$journal"

fail() { shot failed; echo "bills journey: $1" >&2; exit 1; }

# The book as the cart keeps it: its project file and a picture of it.
book="$home/Urlaub.vbk"
cp "$out/project/Urlaub.vbk" "$book"
book_article=$(grep -o 'articleid="[0-9]*"' "$book" | head -1 | cut -d'"' -f2)
[ -n "$book_article" ] || fail "the book of the ui journey names no article"
mkdir -p "$home/Abzuege" "$home/data/shopcart"
convert -size 1800x1200 xc:'#c03030' "$home/Abzuege/rot.jpg"
convert -size 1800x1200 xc:'#30a040' "$home/Abzuege/gruen.jpg"
convert -size 1800x1200 xc:'#3050c0' "$home/Abzuege/blau.jpg"
convert -size 300x212 xc:'#d0c0a0' "$home/Urlaub.jpg"
added="2026-12-15T07:00:00"
cat >"$home/data/shopcart/shopcart.vbk" <<XML
<shopcart version="2.0" programversion="1.0.0" count="4" papertype-standardfotos="glossy" bordercolor-standardfotos="#ffffff">
  <printfun savefile="$book" productname="Urlaub" iconFile="$home/Urlaub.jpg" count="1" orderitemid="1" datetimeadded="$added" bundledProjectId="" articleid="$book_article"/>
  <foto path="$home/Abzuege/rot.jpg" croptype="noCrop" optimize="true" count="2" orderitemid="2" datetimeadded="$added" bundledProjectId="" articleid="5001"/>
  <foto path="$home/Abzuege/gruen.jpg" croptype="noCrop" optimize="true" count="1" orderitemid="3" datetimeadded="$added" bundledProjectId="" articleid="5001"/>
  <foto path="$home/Abzuege/blau.jpg" croptype="noCrop" optimize="true" count="1" orderitemid="4" datetimeadded="$added" bundledProjectId="" articleid="5014"/>
</shopcart>
XML
cp "$home/data/shopcart/shopcart.vbk" "$out/shopcart.vbk"

start_order_server
HOME="$home" QTWEBENGINE_DISABLE_SANDBOX=1 "$build/bin/bill-preview" "$home/data" >"$out/bill-preview.out" 2>&1 &
preview=$!
companions="$companions $preview"
for _ in $(seq 120); do
  grep -q "^shown" "$out/bill-preview.out" 2>/dev/null && break
  kill -0 "$preview" 2>/dev/null || { cat "$out/bill-preview.out" >&2; fail "bill-preview ended without its window"; }
  sleep 0.5
done
grep -q "^shown" "$out/bill-preview.out" || fail "bill-preview showed no window"
window=$(xdotool search --sync --onlyvisible --pid "$preview" 2>/dev/null | head -1)
[ -n "$window" ] || fail "no window of bill-preview"
xdotool windowmove "$window" 0 0 windowfocus "$window"; sleep 2
[ "$(grep -c '^bill:' "$out/bill-preview.out")" -eq 2 ] || fail "bill-preview did not name two bills"

shot 1-bestelluebersicht
xdotool key ctrl+Tab; sleep 1
shot 2-kurzuebersicht
xdotool key ctrl+Tab; sleep 1
shot 3-bestaetigung
xdotool key ctrl+q
for _ in $(seq 20); do kill -0 "$preview" 2>/dev/null || break; sleep 0.5; done
kill -0 "$preview" 2>/dev/null && fail "bill-preview did not end with Ctrl+Q"
wait "$preview" || fail "bill-preview ended with exit code $?"

# Each tab is a picture of its own.
[ "$(md5sum "$out"/[123]-*.png | cut -d' ' -f1 | sort -u | wc -l)" -eq 3 ] || fail "the tabs did not change"
requests=$(grep -o '"request":"[a-z_]*"' "$journal" | cut -d'"' -f4 | tr '\n' ' ')
[ "$requests" = "orderfamilycalculation_request " ] || fail "the journal holds not one calculation but: $requests"
cmp -s "$home/data/shopcart/shopcart.vbk" "$out/shopcart.vbk" || fail "bill-preview changed the cart file"
cp "$home/data/settings.ini" "$out/settings.ini" 2>/dev/null || true
grep -q "VORSCHAU\|orderid" "$out/settings.ini" 2>/dev/null && fail "the preview's order ids stayed in the registry"
cat "$out/bill-preview.out"
echo "bills journey done: $out"
