#!/usr/bin/env bash
# Closing the order wizard, and what the editor shows on the way, with the
# mouse alone at 1280 x 800 under openbox, against the loopback order
# server. The book of tools/journeys/ui-journey.sh gets a photo on its
# first page and a photo of 60 x 40 pixels stretched over the whole right
# page. In the editor: that photo area clicked, the photo details dock's
# "Qualitätsampel anzeigen" shows its red lamp (#d62c1a) lit; "+2 Seiten"
# beside the storyboard adds two pages, and the storyboard scrolls to them
# ("Seiten 25–26" shows in it, not before). The cart bills them as one
# page package, in the row and in both sums. Then the book is ordered
# (login, address, payment, shipment, order check, "Jetzt kaufen") up to
# "Fertigstellen": the server's journal holds the end of the session,
# ordered, after the finish. A second order, with the server holding back
# the uploads, is cancelled with "Abbrechen" after its declaration went
# out: the question "Abbruch der Bestellung" is answered with "Bestellvorgang
# dauert zu lange" and "Fehlerbericht senden", and the journal holds an end
# of the session, not ordered, with that reason (2).
# Pictures: one per step, numbered.
#   tools/journeys/order-closing-journey.sh <output-folder>
# No key is pressed: text is typed into fields only.
# Needs Xvfb, openbox, xdotool, ImageMagick and tesseract
# (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-order-closing-journey}" && cd "${1:-order-closing-journey}" && pwd)"
[ -f "$out/project/Urlaub.vbk" ] || "$root/tools/journeys/ui-journey.sh" "$out/project" >/dev/null
export TAV_SCREEN_SIZE=1280x800
source "$root/tools/journeys/xvfb-session.sh"
source "$root/tools/journeys/order-steps.sh"
log="$home/data/log/tav.log"
journal="$out/order-journal.jsonl"
password="Sommer2026!"
bundle="$home/Urlaub.xvbk"
tiny_colour="#be1e96"

# The order wizard's client area: under the window manager xdotool's
# geometry would count the frame twice.
wizard_place() {
  local wizard
  wizard="$(window_named "Bestellassistent")"
  [ -n "$wizard" ] || fail "no order wizard on the screen"
  client_place "$wizard"
}
fail() { shot failed; echo "order closing journey: $1" >&2; exit 1; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
requests() { grep -o '"request":"[a-z_]*"' "$journal" | cut -d'"' -f4 | tr '\n' ' '; }
control() { curl -s -X POST --data "$1" "${TAV_SERVER_URL}control" >/dev/null; }
# Waits up to $2 seconds (30) until the journal holds $1 lines matching the
# pattern $3.
wait_for_journal() {
  local _
  for _ in $(seq $((${2:-30} * 2))); do
    [ "$(grep -c "$3" "$journal" 2>/dev/null || true)" -ge "$1" ] && return 0
    sleep 0.5
  done
  return 1
}
step=0
rm -f "$out"/*.png
screen() { step=$((step + 1)); xdotool mousemove 1270 790; sleep 0.5; shot "$(printf '%02d' "$step")-$1"; }

# The book: a photo in the photo area of the first double page's left page,
# a photo of 60 x 40 pixels in one colour over its whole right page.
make_photos
python3 - "$home/Bilder/klein.ppm" "$tiny_colour" <<'PY'
import sys
colour = bytes.fromhex(sys.argv[2].lstrip("#"))
open(sys.argv[1], "wb").write(b"P6 60 40 255\n" + colour * (60 * 40))
PY
mkdir -p "$bundle"
python3 - "$out/project/Urlaub.vbk" "$bundle/data.vbk" "$home/Bilder" <<'PY'
import re, sys
src, dst, photos = sys.argv[1:4]
text = open(src, encoding="utf-8").read()
text, n = re.subn(r'(<area [^>]*type="2"[^>]*)/>',
                  r'\1>\n        <foto path="%s/strand.ppm"/>\n      </area>' % photos, text, 1)
assert n == 1, "no photo area in the book"
text, n = re.subn(r'(<page [^>]*type="4"[^>]*)/>',
                  r'\1>\n      <area type="2" angle="0" width="1800" height="2600" y="180" x="150">'
                  r'\n        <foto path="%s/klein.ppm"/>\n      </area>\n    </page>' % photos, text, 1)
assert n == 1, "no right page in the book"
open(dst, "w", encoding="utf-8").write(text)
PY

cat >"$home/scenario.json" <<JSON
{"accounts": [{"email": "erika@example.de", "password": "$password",
               "fields": {"30": "mrs", "32": "Erika", "34": "Muster", "37": "Hauptstr.",
                          "38": "1", "44": "12345", "45": "Musterstadt"}}]}
JSON
rm -f "$journal"
start_window_manager
start_order_server "$home/scenario.json"

start_tav "$bundle/data.vbk"
expect_lines "TAV:MODECHANGE TO:2" 1 "opening the book"
timeout 30 xdotool search --sync --onlyvisible --pid "$tav" >/dev/null 2>&1 || true
# The double page shows once its bar below the canvas does.
wait_for_text "Doppelseite" 30 >/dev/null || exit 1
screen editor

# ---- the quality light: the stretched small photo is too small for its area
area=""
for _ in $(seq 20); do area="$(colour_place "$tiny_colour")"; [ -n "$area" ] && break; sleep 1; done
[ -n "$area" ] || fail "the small photo does not show on the right page"
read -r ax ay _ <<<"$area"
click "$ax" "$ay" 1 2                            # selects its photo area
tav_window
dock="$((WIDTH / 4))x${HEIGHT}+$((X + WIDTH * 3 / 4))+${Y}"
# The photo details dock's sections stand one below the other: its wheel
# brings the quality section's words up when they lie below its bottom.
heading="$(wait_for_text "Foto & Video bearbeiten" 20 "$dock")" || exit 1
read -r hx hy <<<"$heading"
light=""
for _ in $(seq 12); do
  light="$(find_text "Qualitätsampel anzeigen" 1 "$dock")"
  [ -n "$light" ] && break
  xdotool mousemove "$hx" $((hy + 250)) click 5 click 5 click 5; sleep 0.5
done
[ -n "$light" ] || fail "no \"Qualitätsampel anzeigen\" in the photo details dock"
read -r lx ly <<<"$light"
screen fotofeld-gewaehlt
# The lamps show while the light is switched on, in a row below its
# switch, whose box stands left of its words.
red_lamp() { colour_place "#d62c1a" "420x60+$((lx - 120))+$((ly - 15))"; }
if [ -z "$(red_lamp)" ]; then
  click "$lx" "$ly" 1 1                          # "Qualitätsampel anzeigen" switched on
fi
lamp=""
for _ in $(seq 10); do lamp="$(red_lamp)"; [ -n "$lamp" ] && break; sleep 0.5; done
screen qualitaetsampel
[ -n "$lamp" ] || fail "the red lamp beside \"Qualitätsampel anzeigen\" is not lit for a photo of 60 x 40 pixels on a whole page"
echo "red lamp at $lamp"

# ---- two pages more: the storyboard follows to them
tav_window
board="${WIDTH}x140+${X}+$((Y + HEIGHT - 200))"
[ -z "$(find_text "Seiten 25–26" 1 "$board")" ] || fail "\"Seiten 25–26\" shows before the pages were added"
click_text "+2 Seiten" 2 "$board"
for _ in $(seq 20); do [ -n "$(find_text "Seiten 25–26" 1 "$board")" ] && break; sleep 1; done
screen zwei-seiten-mehr
[ -n "$(find_text "Seiten 25–26" 1 "$board")" ] || fail "the storyboard does not show the new \"Seiten 25–26\""

# ---- the first order, to "Fertigstellen"
leave_editor_for_cart 1
screen warenkorb
# The two pages more are one page package: the row, its price parts, the
# group's "Summe" and the "Gesamtsumme" all bill the book with it.
euros() { echo "$(($1 / 100)),$(printf '%02d' $(($1 % 100))) €"; }
package=$(catalogue_price 9801)
amount="$(euros $(($(catalogue_price 1001) + package)))"
cart_text="$(screen_text)"
echo "$cart_text" >"$out/warenkorb.txt"
for expected in "Fotobuch A4 Hochformat $amount" "1x Zusatzseiten Fotobuch (2 Seiten) für $(euros "$package")" \
  "Summe $amount" "Gesamtsumme $amount"; do
  grep -qF "$expected" <<<"$cart_text" || fail "the cart page does not say \"$expected\""
done
click_text "Weiter zur Kasse" 4
expect_lines "WIZARD atShow KXOrderWizardScreenLogin" 1 "Weiter zur Kasse"
screen anmeldung
log_in_to_order "erika@example.de" "$password"
screen rechnungsadresse
advance_to KXOrderWizardScreenPayment
advance_to KXOrderWizardScreenOrderSummary
buy_now
grep -q '"request":"orderfinish_request".*"error_code":0\|"error_code":0.*"request":"orderfinish_request"' "$journal" ||
  fail "the order was not finished"
click_wizard_button "Fertigstellen" 1
wait_for_journal 1 30 '"endsession_request"' || fail "no end of the session after Fertigstellen: $(requests)"
wait_for_no_window "Bestellassistent" 20 || fail "the order wizard is still open after Fertigstellen"
screen nach-fertigstellen
finish_line=$(grep -n '"orderfinish_request"' "$journal" | tail -1 | cut -d: -f1)
end_line=$(grep -n '"endsession_request"' "$journal" | tail -1 | cut -d: -f1)
[ "$end_line" -gt "$finish_line" ] || fail "the end of the session came before the finish"
grep '"endsession_request"' "$journal" | grep -q '"ordered":true' || fail "the end of the session does not say ordered"
echo "journal (first order): $(requests)"
quit_by_menu
wait_for_quit

# ---- the second order, cancelled while its photos go up
rm -f "$log"
control '{"upload_delay_ms": 60000}'
start_tav "$bundle/data.vbk"
expect_lines "TAV:MODECHANGE TO:2" 1 "opening the book again"
leave_editor_for_cart 1
click_text "Weiter zur Kasse" 4
expect_lines "WIZARD atShow KXOrderWizardScreenLogin" 1 "Weiter zur Kasse (second order)"
log_in_to_order "erika@example.de" "$password"
advance_to KXOrderWizardScreenPayment
advance_to KXOrderWizardScreenOrderSummary
accept_terms
click_wizard_button "Jetzt kaufen"
wait_for_journal 2 60 '"error_code":0,.*"request":"orderdeclaration_request"' ||
  fail "the second order's declaration did not go out: $(requests)"
screen zweite-bestellung-laeuft
click_wizard_button "Abbrechen" 1
# First the note that the order stays in the cart, then the question for
# the reason.
for _ in $(seq 40); do
  [ -n "$(window_named "Abbruch der Bestellung")" ] && break
  note="$(window_named "^Hinweis$")"
  if [ -n "$note" ]; then
    screen abbruch-hinweis
    # Its only button, "OK", stands at the note's bottom right.
    client_place "$note"
    click $((X + WIDTH - 50)) $((Y + HEIGHT - 24)) 1 1
  fi
  sleep 0.5
done
[ -n "$(window_named "Abbruch der Bestellung")" ] || fail "no \"Abbruch der Bestellung\" after Abbrechen"
screen abbruchgrund
click_text "Bestellvorgang dauert zu lange" 1
screen abbruchgrund-gewaehlt
click_text "Fehlerbericht senden" 2
wait_for_journal 2 30 '"endsession_request"' || fail "no end of the session after the cancel: $(requests)"
screen nach-abbruch
cancelled=$(grep '"endsession_request"' "$journal" | tail -1)
grep -q '"ordered":false' <<<"$cancelled" || fail "the cancel's end of the session says ordered: $cancelled"
grep -q '"abort_reason":2' <<<"$cancelled" || fail "the cancel's end of the session lacks the reason 2: $cancelled"
wait_for_no_window "Bestellassistent" 20 || fail "the order wizard is still open after the cancel"
echo "journal (both orders): $(requests)"
screen warenkorb-nach-abbruch
# The cancelled book stays in the cart: leaving asks whether to keep it.
quit_by_menu
[ -n "$(wait_for_window "^Achtung$" 10)" ] && click_text "Warenkorb verwerfen" 1
wait_for_quit
echo "order closing journey done: $out"
