#!/usr/bin/env bash
# Orders a photo book, has tav killed right after the order server's finish
# answer, and orders it once more, on a virtual X server: the book of
# tools/journeys/ui-journey.sh goes into the cart and is ordered as in
# tools/journeys/checkout-journey.sh against the loopback order server with a state
# folder, tav running with TAV_CRASH_AT=finish-answered (it kills itself
# with SIGKILL once the finish is answered, before the cart is saved).
# Started again, tav still has the book in its cart; "Warenkorb" in the
# headline, "Weiter zur Kasse" and the same screens order it once more.
# It fails unless the first tav was killed after the finish with the book
# left in the cart file, the second order ends with the confirmation, the
# server lists exactly one order and that one finished (GET /orders), the
# journal holds exactly one accepted finish, and the cart file holds no
# position at the end.
# Pictures: one per screen, numbered in order, the empty cart last; `orders-*.json` the server's
# orders after the kill and at the end.
#   tools/journeys/order-crash-journey.sh <output-folder>
# Needs Xvfb, xdotool, ImageMagick and curl (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-order-crash-journey}" && cd "${1:-order-crash-journey}" && pwd)"
[ -f "$out/project/Urlaub.vbk" ] || "$root/tools/journeys/ui-journey.sh" "$out/project" >/dev/null
source "$root/tools/journeys/xvfb-session.sh"
source "$root/tools/journeys/order-steps.sh"
log="$home/data/log/tav.log"
journal="$out/order-journal.jsonl"
cart="$home/data/shopcart/shopcart.vbk"
password="Sommer2026!"
bundle="$home/Urlaub.xvbk"
mkdir -p "$bundle"
cp "$out/project/Urlaub.vbk" "$bundle/data.vbk"

fail() { shot failed; echo "order crash journey: $1" >&2; exit 1; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
step=0
rm -f "$out"/*.png "$out"/orders-*.json
screen() { step=$((step + 1)); xdotool mousemove 1430 890; sleep 0.5; shot "$(printf '%02d' "$step")-$1"; }
accepted() { grep "\"$1\"" "$journal" | grep -c '"error_code":0' || true; }
# The server's orders as JSON into the file; prints "<orders> <finished>".
orders() {
  curl -sf "${TAV_SERVER_URL}orders" >"$out/$1" || fail "GET /orders failed"
  python3 - "$out/$1" <<'PY'
import json, sys
orders = json.load(open(sys.argv[1]))["orders"]
print(len(orders), sum(1 for o in orders if o["state"] == "finished"))
PY
}
# The cart file's positions (projects and photo prints); 0 without a file.
positions() {
  local n=0
  [ -f "$cart" ] && { n=$(grep -c '<printfun\|<foto' "$cart") || true; }
  echo "${n:-0}"
}
cat >"$home/scenario.json" <<JSON
{"accounts": [{"email": "erika@example.de", "password": "$password",
               "fields": {"30": "mrs", "32": "Erika", "34": "Muster", "37": "Hauptstr.",
                          "38": "1", "44": "12345", "45": "Musterstadt"}}]}
JSON
rm -f "$journal"
# The state folder holds the account's password and sessions: it stays in
# the home folder, which goes at the end.
start_order_server "$home/scenario.json" --state-dir "$home/state"
mkdir -p "$home/data"

# First order: tav dies right after the finish answer.
export TAV_CRASH_AT=finish-answered
book_into_cart 1
unset TAV_CRASH_AT
screen warenkorb
click_text "Weiter zur Kasse" 1
expect_lines "WIZARD atShow KXOrderWizardScreenLogin" 1 "Weiter zur Kasse"
screen anmeldung
log_in_to_order "erika@example.de" "$password"
screen rechnungsadresse
advance_to KXOrderWizardScreenPayment
advance_to KXOrderWizardScreenOrderSummary
accept_terms
screen zugestimmt
click_wizard_button "Jetzt kaufen"
for _ in $(seq 120); do kill -0 "$tav" 2>/dev/null || break; sleep 0.5; done
kill -0 "$tav" 2>/dev/null && fail "tav still runs after Jetzt kaufen"
status=0
wait "$tav" || status=$?
tav=""
screen nach-dem-absturz
[ "$status" -eq 137 ] || fail "tav ended with status $status, not killed by SIGKILL (137)"
grep -q "TAV_CRASH_AT finish-answered" "$out/tav.log" || fail "tav did not die at its crash point finish-answered"
[ "$(accepted orderfinish_request)" -eq 1 ] || fail "no accepted finish before the kill"
[ "$(positions)" -ge 1 ] || fail "the book left the cart file although the cart was never saved after the finish"
cp "$cart" "$out/shopcart-nach-abbruch.vbk"
read -r count finished <<<"$(orders orders-nach-abbruch.json)"
[ "$count" -eq 1 ] && [ "$finished" -eq 1 ] || fail "after the kill $count orders, $finished finished, not one finished"

# Second order: tav restores the cart with the book and orders it again.
rm -f "$log"
start_tav
screen neustart
# After the kill tav may offer to restore the project it had open.
recovery=$(window_named "Automatisches Wiederherstellen")
if [ -n "$recovery" ]; then
  xdotool windowactivate --sync "$recovery" 2>/dev/null || true
  xdotool key Escape                             # "Abbrechen"
  for _ in $(seq 20); do [ -z "$(window_named "Automatisches Wiederherstellen")" ] && break; sleep 0.5; done
  screen wiederherstellen-abgelehnt
fi
# "Warenkorb" of the headline, the tool bar under the menu.
headline() {
  local main
  main=$(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | head -1 || true)
  [ -n "$main" ] || fail "no main window"
  eval "$(xdotool getwindowgeometry --shell "$main")"
  click_text "Warenkorb" 1 "${WIDTH}x50+${X}+$((Y + 20))"
}
headline
expect_lines "TAV:MODECHANGE TO:4" 1 "Warenkorb in the headline"
screen warenkorb-nach-neustart
click_text "Weiter zur Kasse" 1
expect_lines "WIZARD atShow KXOrderWizardScreenLogin" 1 "Weiter zur Kasse after the restart"
screen anmeldung-nach-neustart
log_in_to_order "erika@example.de" "$password"
advance_to KXOrderWizardScreenPayment
advance_to KXOrderWizardScreenOrderSummary
buy_now
click_wizard_button "Fertigstellen"
for _ in $(seq 20); do [ -z "$(window_named "Bestellassistent")" ] && break; sleep 0.5; done
[ -z "$(window_named "Bestellassistent")" ] || fail "the order wizard is still open after Fertigstellen"
screen nach-bestellung
headline
screen warenkorb-leer
quit_tav

read -r count finished <<<"$(orders orders-ende.json)"
cat "$out/orders-ende.json"; echo
[ "$count" -eq 1 ] && [ "$finished" -eq 1 ] || fail "at the end $count orders, $finished finished, not one finished"
[ "$(accepted orderfinish_request)" -eq 1 ] || fail "$(accepted orderfinish_request) accepted finishes, not one"
[ "$(positions)" -eq 0 ] || fail "the cart file still holds the ordered book"
echo "journal (request, error code):"
python3 - "$journal" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    entry = json.loads(line)
    print("  %s %s" % (entry["request"], entry["error_code"]))
PY
echo "order crash journey done: $out"
