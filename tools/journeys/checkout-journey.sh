#!/usr/bin/env bash
# Orders a photo book like a customer would, with the mouse alone at
# 1280 x 800, against the loopback order server, on a virtual X server. The book of tools/journeys/ui-journey.sh goes into
# the cart ("In den Warenkorb" under the storyboard, empty pages kept,
# "In den Warenkorb legen und speichern"); "Weiter zur Kasse" opens the
# order wizard: login with the scenario's account, billing address,
# payment, shipment, then the order check, where the coupon "FOTO5" is
# redeemed through "hier" and "Einlösen", terms and privacy are accepted
# and "Jetzt kaufen" sends the order; the confirmation ends it. The cart
# row and the confirmation are read off the screen: "1 Stk." at 29,95 €,
# the thanks, the sum after the coupon, no foreign word. A second
# round puts the book into the cart again and orders it as a store disc
# (the shop takes store orders: settings group "Ordering"), written as an
# ISO image into the home folder: the customer types the address, keeps
# the image writer and its path and reaches the disc's final screen. It
# fails unless each expected screen shows, the journal holds one accepted
# declaration and the finish, and `isoinfo -d` reads the image.
# Pictures: one per screen of both paths, numbered in order.
#   tools/journeys/checkout-journey.sh <output-folder>
# No key is pressed: text is typed into fields only.
# Needs Xvfb, xdotool, ImageMagick, tesseract and genisoimage
# (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-checkout-journey}" && cd "${1:-checkout-journey}" && pwd)"
[ -f "$out/project/Urlaub.vbk" ] || "$root/tools/journeys/ui-journey.sh" "$out/project" >/dev/null
# The clicks below are places in windows of this screen.
export TAV_SCREEN_SIZE=1280x800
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
screen() { step=$((step + 1)); xdotool mousemove 1270 790; sleep 0.5; shot "$(printf '%02d' "$step")-$1"; }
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
# The cart page as a person reads it: the book's row with its amount and price.
cart_text="$(screen_text 920x160+40+125)"
echo "$cart_text" >"$out/warenkorb.txt"
for expected in "Fotobuch A4 Hochformat" "1 Stk." "29,95 €"; do
  grep -qF "$expected" <<<"$cart_text" || fail "the cart row does not say \"$expected\""
done
click_text "Weiter zur Kasse" 4
expect_lines "WIZARD atShow KXOrderWizardScreenLogin" 1 "Weiter zur Kasse"
screen anmeldung
log_in_to_order "erika@example.de" "$password"
screen rechnungsadresse
advance_to KXOrderWizardScreenPayment
advance_to KXOrderWizardScreenOrderSummary
redeem_coupon "FOTO5"
screen gutschein-eingeloest
buy_now

declaration=$(grep '"request":"orderdeclaration_request"' "$journal" | grep '"error_code":0' || true)
[ "$(printf '%s\n' "$declaration" | grep -c .)" -eq 1 ] || fail "not one accepted declaration"
grep -q '"request":"orderfinish_request".*"error_code":0\|"error_code":0.*"request":"orderfinish_request"' "$journal" ||
  fail "the order was not finished"
echo "journal (online): $(requests)"
# The confirmation as a person reads it: thanks, the sum after the coupon,
# an invoice to print for the payment by invoice, no foreign word.
confirmation="$(wizard_text)"
echo "$confirmation" >"$out/bestaetigung.txt"
for expected in "Vielen Dank für Ihre Bestellung!" "Zahlung mit Rechnung" "Rechnung drucken"; do
  grep -qF "$expected" <<<"$confirmation" || fail "the confirmation does not say \"$expected\""
done
# The sum after the coupon: the table's small bold "Summe" line, which the
# text recognition often misreads, or the order's value under the page.
{ grep -A2 -F "Summe" <<<"$confirmation" | grep -qF "24,95 €" || grep -qF "Auftragswert 24,95 €" <<<"$confirmation"; } ||
  fail "the confirmation does not say \"Summe 24,95 €\""
grep -qE "Imprimir|PayPal drucken" <<<"$confirmation" && fail "the confirmation names a button it does not have"
click_text "Fertigstellen" 3
screen warenkorb-nach-bestellung
quit_by_menu
wait_for_quit

# Second round: the book as a store disc, written as an ISO image. The
# log of the first round went with the order; the counts begin again.
rm -f "$log"
book_into_cart 1
click_text "Abgeben und Abholen" 2               # "CD Brennen"
screen warenkorb-cd
click_text "Weiter zur Kasse" 4                  # no total line for the disc
expect_lines "WIZARD atShow KXOrderWizardScreenBillingAddress" 1 "Weiter zur Kasse for the disc"
# No login on a disc order: the customer types the address. Each field
# lies just below its label, wherever the wizard places the form.
below_label() {
  local place
  wizard_place
  place="$(find_text "$1" 1 "${WIDTH}x${HEIGHT}+${X}+${Y}")"
  [ -n "$place" ] || fail "no label \"$1\" on the address screen"
  set -- $place "$2"
  click "$1" $(($2 + 23)) 1 "$3"
}
below_label "Anrede" 1                           # its list opens
click_text "Frau" 1
for field in "Vorname Erika" "Nachname Muster" "Straße Hauptstr." "Hausnummer 1" "PLZ 12345" "Ort Musterstadt"; do
  set -- $field
  below_label "$1" 0.3; xdotool type --delay 20 "$2"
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
click_next 3                                     # "Fertigstellen"
quit_by_menu
wait_for_quit
echo "checkout journey done: $out"
