#!/usr/bin/env bash
# Orders a photo book like a customer would, against the loopback order
# server, on a virtual X server. The book of tools/journeys/ui-journey.sh goes into
# the cart ("In den Warenkorb" under the storyboard, empty pages kept,
# "In den Warenkorb legen und speichern"); "Weiter zur Kasse" opens the
# order wizard: login with the scenario's account, billing address,
# payment, shipment, then the order check, where the coupon "FOTO5" is
# redeemed through "hier" and "Einlösen", terms and privacy are accepted
# and "Jetzt kaufen" sends the order; the confirmation ends it. A second
# round puts the book into the cart again and orders it as a store disc
# (the shop takes store orders: settings group "Ordering"), written as an
# ISO image into the home folder: the customer types the address, keeps
# the image writer and its path and reaches the disc's final screen. It
# fails unless each expected screen shows, the journal holds one accepted
# declaration and the finish, and `isoinfo -d` reads the image.
# Pictures: one per screen of both paths, numbered in order.
#   tools/journeys/checkout-journey.sh <output-folder>
# Needs Xvfb, xdotool, ImageMagick and genisoimage (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-checkout-journey}" && cd "${1:-checkout-journey}" && pwd)"
[ -f "$out/project/Urlaub.vbk" ] || "$root/tools/journeys/ui-journey.sh" "$out/project" >/dev/null
source "$root/tools/journeys/xvfb-session.sh"
source "$root/tools/journeys/order-steps.sh"
log="$home/data/log/tav.log"
journal="$out/order-journal.jsonl"
password="Sommer2026!"
bundle="$home/Urlaub.xvbk"
mkdir -p "$bundle"
cp "$out/project/Urlaub.vbk" "$bundle/data.vbk"

fail() { shot failed; echo "checkout journey: $1" >&2; exit 1; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
requests() { grep -o '"request":"[a-z_]*"' "$journal" | cut -d'"' -f4 | tr '\n' ' '; }
step=0
rm -f "$out"/*.png
screen() { step=$((step + 1)); xdotool mousemove 1430 890; sleep 0.5; shot "$(printf '%02d' "$step")-$1"; }
cat >"$home/scenario.json" <<JSON
{"coupons": [{"code": "FOTO5", "value": "5.00"}],
 "accounts": [{"email": "erika@example.de", "password": "$password",
               "fields": {"30": "mrs", "32": "Erika", "34": "Muster", "37": "Hauptstr.",
                          "38": "1", "44": "12345", "45": "Musterstadt"}}]}
JSON
rm -f "$journal"
start_order_server "$home/scenario.json"
mkdir -p "$home/data"
printf '[Ordering]\ncanPointOfSale=true\n' >"$home/data/settings.ini"

book_into_cart 1
screen warenkorb
click 1071 452 1 4                               # "Weiter zur Kasse"
expect_lines "WIZARD atShow KXOrderWizardScreenLogin" 1 "Weiter zur Kasse"
screen anmeldung
log_in_to_order "erika@example.de" "$password"
screen rechnungsadresse
advance_to KXOrderWizardScreenPayment
advance_to KXOrderWizardScreenOrderSummary
click 764 485 1 2                                # "hier": the coupon line
xdotool type --delay 20 "FOTO5"; sleep 0.5
screen gutschein-eingegeben
xdotool key Return; sleep 4                      # "Einlösen", the line's default button
screen gutschein-eingeloest
buy_now

declaration=$(grep '"request":"orderdeclaration_request"' "$journal" | grep '"error_code":0' || true)
[ "$(printf '%s\n' "$declaration" | grep -c .)" -eq 1 ] || fail "not one accepted declaration"
grep -q '"request":"orderfinish_request".*"error_code":0\|"error_code":0.*"request":"orderfinish_request"' "$journal" ||
  fail "the order was not finished"
echo "journal (online): $(requests)"
click 1354 822 1 3                               # "Fertigstellen"
screen warenkorb-nach-bestellung
quit_tav

# Second round: the book as a store disc, written as an ISO image.
rm -f "$log"
book_into_cart 1
click 939 $((311 + dy)) 1 2                      # "CD Brennen: Abgeben und Abholen"
screen warenkorb-cd
click 1071 $((429 + dy)) 1 4                     # "Weiter zur Kasse" (no total line for the disc)
expect_lines "WIZARD atShow KXOrderWizardScreenBillingAddress" 1 "Weiter zur Kasse for the disc"
# No login on a disc order: the customer types the address.
click 635 332 1 1; xdotool key Down Return; sleep 0.5      # "Anrede": Frau
for field in "635 382 Erika" "784 382 Muster" "784 432 Hauptstr." "635 482 1" "635 532 12345" "784 532 Musterstadt"; do
  set -- $field
  click "$1" "$2" 1 0.3; xdotool type --delay 20 "$3"
done
screen cd-anschrift
advance_to KXOrderWizardScreenBurnParameter
advance_to KXOrderWizardScreenCDFinal
for _ in $(seq 60); do [ -n "$(find "$home" -maxdepth 3 -name '*.iso' 2>/dev/null)" ] && break; sleep 0.5; done
image=$(find "$home" -maxdepth 3 -name '*.iso' | head -1)
[ -n "$image" ] || fail "no ISO image was written"
isoinfo -d -i "$image" >"$out/isoinfo.txt" || fail "isoinfo cannot read $image"
grep -q "Volume id:" "$out/isoinfo.txt" || fail "the image has no volume id"
cat "$out/isoinfo.txt"
quit_tav
echo "checkout journey done: $out"
