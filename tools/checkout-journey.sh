#!/usr/bin/env bash
# Orders a photo book like a customer would, against the loopback order
# server, on a virtual X server. The book of tools/ui-journey.sh goes into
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
#   tools/checkout-journey.sh <output-folder>
# Needs Xvfb, xdotool, ImageMagick and genisoimage (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-checkout-journey}" && cd "${1:-checkout-journey}" && pwd)"
[ -f "$out/project/Urlaub.vbk" ] || "$root/tools/ui-journey.sh" "$out/project" >/dev/null
source "$root/tools/xvfb-session.sh"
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

# The book into the cart, as the editor's "In den Warenkorb" puts it there.
book_into_cart() {
  start_tav "$bundle/data.vbk"
  expect_lines "TAV:MODECHANGE TO:2" "$1" "opening the book"
  # A later start may place the main window lower: the clicks follow it.
  local main
  main=$(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | head -1 || true)
  dy=0
  if [ -n "$main" ]; then eval "$(xdotool getwindowgeometry --shell "$main")"; dy=$Y; fi
  click 1211 $((777 + dy)) 1 2                   # "In den Warenkorb" under the storyboard
  # Questions about empty pages and about leaving come only when they apply.
  local question dialog
  question=$(window_named "Hinweis")
  if [ -n "$question" ]; then
    eval "$(xdotool getwindowgeometry --shell "$question")"
    click $((X + 120)) $((Y + 276)) 1 2          # "Leere Seiten behalten"
  fi
  dialog=$(window_named "Editor verlassen")
  if [ -n "$dialog" ]; then
    eval "$(xdotool getwindowgeometry --shell "$dialog")"
    click $((X + 180)) $((Y + 77)) 1 4           # "In den Warenkorb legen und speichern"
  fi
  expect_lines "TAV:MODECHANGE TO:4" "$1" "the cart after leaving the editor"
}

book_into_cart 1
screen warenkorb
click 1071 452 1 4                               # "Weiter zur Kasse"
expect_lines "WIZARD atShow KXOrderWizardScreenLogin" 1 "Weiter zur Kasse"
screen anmeldung
xdotool type --delay 20 "erika@example.de"; xdotool key Tab; xdotool type --delay 20 "$password"; sleep 0.5
click 610 475 1 4                                # "Anmelden"
expect_lines "WIZARD atShow KXOrderWizardScreenBillingAddress" 1 "Anmelden"
screen rechnungsadresse
next_button() { click 1058 650 1 "${1:-3}"; }
# Next until the screen named shows, answering a prompt on the way with
# its default button (the server may correct the address first).
next_to() {
  local tries
  for tries in 1 2 3; do
    next_button
    grep -q "WIZARD atShow $1" "$log" && return 0
    shot "$(printf '%02d' "$step")-hinweis-$tries"
    xdotool key Return; sleep 1
    grep -q "WIZARD atShow $1" "$log" && return 0
  done
  fail "Next did not lead to $1"
}
# Next through the screens until the one named, a picture of each screen
# on the way; a prompt instead of a new screen is answered with its
# default button.
current_screen() { grep -o "WIZARD atShow [A-Za-z]*" "$log" | tail -1 | cut -d' ' -f3; }
advance_to() {
  local tries before
  for tries in $(seq 8); do
    before=$(grep -c "WIZARD atShow" "$log")
    next_button
    if [ "$(grep -c "WIZARD atShow" "$log")" -eq "$before" ]; then
      screen "hinweis-$(current_screen)"
      xdotool key Return; sleep 1
      continue
    fi
    screen "$(current_screen | sed 's/KXOrderWizardScreen//')"
    [ "$(current_screen)" = "$1" ] && return 0
  done
  fail "Next did not lead to $1"
}
advance_to KXOrderWizardScreenPayment
advance_to KXOrderWizardScreenOrderSummary
click 764 485 1 2                                # "hier": the coupon line
xdotool type --delay 20 "FOTO5"; sleep 0.5
screen gutschein-eingegeben
xdotool key Return; sleep 4                      # "Einlösen", the line's default button
screen gutschein-eingeloest
click 1082 658 1 1                               # "Ich habe die AGB gelesen …"
click 1082 692 1 1                               # "Ich habe die Datenschutzerklärung gelesen …"
screen zugestimmt
click 1355 822 1 3                               # "Jetzt kaufen"
screen bestellung-laeuft
confirmed() { grep -q "WIZARD atShow KXOrderWizardScreenNetFinal" "$log" 2>/dev/null; }
for _ in $(seq 120); do grep -q '"orderfinish_request"' "$journal" && break; sleep 0.5; done
sleep 2
screen bestellung-gesendet
# The processing screen waits for Next once the order went out.
confirmed || click 1355 822 1 4
for _ in $(seq 20); do confirmed && break; sleep 0.5; done
confirmed || fail "no confirmation after Jetzt kaufen"
sleep 3
screen bestaetigung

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
