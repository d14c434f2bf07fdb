#!/usr/bin/env bash
# A partner's shop as its customers meet it, with the mouse at 1280 x 800
# under openbox, against the loopback order server whose scenario gives the
# key account's shop (docs/order-server.md): "Nach Aktualisierungen suchen"
# in the price-list menu fetches it; "Mein Konto" shows the login, whose
# "Passwort vergessen?" opens the new-password dialog; the book goes into
# the cart beside a photo print, whose row's "Meine Fotopacks" leads after
# a login to a start screen of the photo packs alone and to the packs, and "Weiter zur Kasse" leads past
# the billing address to the loyalty partner screen and the customer card. A second round takes a key account whose customers
# log in on the partner's page (the server's cdiscount/login), which sends
# the wizard on to the billing address by itself. It fails unless tav's log
# shows each screen and the server's journal the partner login.
# Pictures: one per step, numbered in order.
#   tools/journeys/partner-shop-journey.sh <output-folder>
# Text is typed into fields only. Needs Xvfb, openbox, xdotool, ImageMagick
# and tesseract (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-partner-shop-journey}" && cd "${1:-partner-shop-journey}" && pwd)"
[ -f "$out/project/Urlaub.vbk" ] || "$root/tools/journeys/ui-journey.sh" "$out/project" >/dev/null
export TAV_SCREEN_SIZE=1280x800
source "$root/tools/journeys/xvfb-session.sh"
source "$root/tools/journeys/order-steps.sh"
log="$home/data/log/tav.log"
journal="$out/order-journal.jsonl"
password="Sommer2026!"
bundle="$home/Urlaub.xvbk"
mkdir -p "$bundle"
cp "$out/project/Urlaub.vbk" "$bundle/data.vbk"

# Under openbox xdotool places a window 20 pixels below where its contents
# stand on the screen: the wizard's Next button is that much higher.
click_next() {
  wizard_place
  click $((X + WIDTH - 40)) $((Y + HEIGHT - 44)) 1 "${1:-3}"
}
fail() { shot failed; echo "partner-shop journey: $1" >&2; exit 1; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
step=0
rm -f "$out"/*.png
screen() { step=$((step + 1)); xdotool mousemove 1270 790; sleep 0.5; shot "$(printf '%02d' "$step")-$1"; }
# A scenario whose key account has the shop's programmes and card, and
# logs its customers in as $1 says (0: the ordinary login, 2: the
# partner's page).
write_scenario() {
  cat >"$home/scenario.json" <<JSON
{"accounts": [{"email": "erika@example.de", "password": "$password",
               "fields": {"30": "mrs", "32": "Erika", "34": "Muster", "37": "Hauptstr.",
                          "38": "1", "44": "12345", "45": "Musterstadt"},
               "fotopacks": [{"article_id": 5001, "residual": 20, "valid_until": "2027-06-30"}]}],
 "key_account": {"id": "1", "shop": {
   "loyalty_programs": [{"name": "BONUSWELT", "description": "Punkte sammeln mit jeder Bestellung",
                         "number_description": "Bonusnummer", "number_pattern": "\\\\d{10}"}],
   "customer_card": {"name": "Kundenkarte", "description": "Ihre Kundenkarte von Fotohaus Sieben",
                     "number_pattern": "\\\\d{8}"},
   "client_strategy": {"connect": $1, "login_url": "cdiscount/login",
                       "redirect_url": "cdiscount/redirect.html", "my_account": 1}}}}
JSON
}
# "Nach Aktualisierungen suchen" in the price-list menu of the headline.
fetch_key_account() {
  click 1105 60 1 2                                # "Preise"
  click_text "Nach Aktualisierungen suchen" 3
  screen aktualisiert
  answer_prompt "OK"
}

write_scenario 0
rm -f "$journal"
start_window_manager
start_order_server "$home/scenario.json"
# The shop's installation takes photo packs (discount model 512).
mkdir -p "$home/data"
printf '[Ordering]\ndiscountModels=512\n' >"$home/data/settings.ini"
# A photo print waits in the cart: its row offers the photo packs.
mkdir -p "$home/data/shopcart" "$home/Abzuege"
convert -size 1800x1200 xc:'#c03030' "$home/Abzuege/rot.jpg"
cat >"$home/data/shopcart/shopcart.vbk" <<XML
<shopcart version="2.0" programversion="1.0.0" count="1" papertype-standardfotos="glossy" bordercolor-standardfotos="#ffffff">
  <foto path="$home/Abzuege/rot.jpg" croptype="noCrop" optimize="true" count="2" orderitemid="1" datetimeadded="2026-12-15T07:00:00" bundledProjectId="" articleid="5001"/>
</shopcart>
XML
start_tav "$bundle/data.vbk"
expect_lines "TAV:MODECHANGE TO:2" 1 "opening the book"
fetch_key_account
[ -f "$home/data/keyaccount.json" ] || fail "the key account was not fetched"

# Closes the window named $1 with its title bar's close button.
close_window() {
  local window
  window="$(window_named "$1")"
  [ -n "$window" ] || fail "no window \"$1\" to close"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The title bar stands above the window (as xdotool places it under
  # openbox), its close button at the right.
  click $((X + WIDTH - 12)) $((Y - 31)) 1 2
  [ -z "$(window_named "$1")" ] || fail "the window \"$1\" stayed open"
}

# "Mein Konto": the login and its forgotten-password dialog.
click_text "Optionen" 2
click_text "Mein Konto" 3
expect_lines "WIZARD atShow KXOrderWizardScreenLogin" 1 "Mein Konto"
screen anmeldung
click_text "Passwort vergessen?" 2
[ -n "$(window_named "Passwort vergessen")" ] || fail "no new-password dialog"
screen passwort-vergessen
click_text "Abbrechen" 2
[ -z "$(window_named "Passwort vergessen")" ] || fail "the new-password dialog stayed"
screen nach-passwort-vergessen
close_window "Mein Konto"

# "Weiter zur Kasse": past the billing address to the loyalty partner
# screen and the customer card.
leave_editor_for_cart 1
screen warenkorb
# "Meine Fotopacks" on the print's row: "Mein Konto" for the photo packs
# alone, after its login.
click_text "Meine Fotopacks" 3
expect_lines "WIZARD atShow KXOrderWizardScreenLogin" 2 "Meine Fotopacks"
screen fotopacks-anmeldung
xdotool type --delay 20 "erika@example.de"; xdotool key Tab
xdotool type --delay 20 "$password"; sleep 0.5
xdotool key Return
# The start screen offers the photo packs alone.
expect_lines "WIZARD atShow KXOrderWizardScreenTrampolin" 1 "the photo packs' login"
screen fotopacks-start
account="$(window_named "Mein Konto")"
eval "$(xdotool getwindowgeometry --shell "$account")"
start_text="$(screen_text "${WIDTH}x${HEIGHT}+${X}+${Y}")"
for other in "Passwort ändern" "Meine Bestellungen" "Konto löschen"; do
  grep -qF "$other" <<<"$start_text" && fail "the start screen for the photo packs offers \"$other\""
done
click_text "Fotopacks" 2 "${WIDTH}x${HEIGHT}+${X}+${Y}"
expect_lines "WIZARD atShow KXOrderWizardScreenMyAccountShowFotoPacks" 1 "the photo packs' link"
sleep 1
screen fotopacks
grep -qF "Restguthaben" <<<"$(screen_text "${WIDTH}x${HEIGHT}+${X}+${Y}")" || fail "the photo packs screen lists no pack"
close_window "Mein Konto"
click_text "Weiter zur Kasse" 4
expect_lines "WIZARD atShow KXOrderWizardScreenLogin" 3 "Weiter zur Kasse"
screen kasse-anmeldung
log_in_to_order "erika@example.de" "$password"
screen rechnungsadresse
advance_to KXOrderWizardScreenCustomerCard
grep -qF "Ihre Kundenkarte von Fotohaus Sieben" <<<"$(wizard_text)" || fail "the customer card screen does not name the card"
click 685 374 1 0.5                               # "Kundenkarte"
xdotool type --delay 20 "12345678"; sleep 0.5
screen kundenkarte-eingegeben
advance_to KXOrderWizardScreenLoyaltyPartner
grep -qF "Bonusnummer" <<<"$(wizard_text)" || fail "the loyalty partner screen does not offer the programme"
quit_tav

# Second round: the partner's customers log in on its page. The server
# starts again with that key account; the update check fetches it.
lines() { grep -c "$1" "$log" 2>/dev/null || true; }
write_scenario 2
start_order_server "$home/scenario.json"
opened=$(lines "TAV:MODECHANGE TO:2")
start_tav "$bundle/data.vbk"
expect_lines "TAV:MODECHANGE TO:2" $((opened + 1)) "opening the book again"
fetch_key_account
grep -q '"connect": *2' "$home/data/keyaccount.json" || fail "the partner login's key account was not fetched"
carts=$(lines "TAV:MODECHANGE TO:4")
leave_editor_for_cart $((carts + 1))
billing=$(lines "WIZARD atShow KXOrderWizardScreenBillingAddress")
click_text "Weiter zur Kasse" 2
# The partner's page logs in at once and sends the browser back: the
# wizard goes on to the billing address by itself, with the partner's
# account.
expect_lines "WIZARD atShow  KXOrderWizardScreenLoginCDiscount" 1 "Weiter zur Kasse with the partner's login"
expect_lines "WIZARD atShow KXOrderWizardScreenBillingAddress" $((billing + 1)) "the partner's login page"
screen partner-angemeldet
grep -q '"partner":"cdiscount"' "$journal" || fail "the server's journal has no partner login page"
quit_tav
echo "partner-shop journey done: $out"
