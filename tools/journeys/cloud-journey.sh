#!/usr/bin/env bash
# The account around an order, as a customer uses it, against the loopback
# order server and its cloud store, on a virtual X server. The shop offers
# the cloud upload after an order and photo packs (settings groups
# "PicVaults" and "Ordering"). The book of tools/journeys/ui-journey.sh is ordered
# online as tools/journeys/checkout-journey.sh orders it (without the coupon); its
# confirmation is closed with "Fertig", which leads to the cloud upload:
# the intro, a look at the registration and back, the login with the
# customer's cloud account, the upload and its done page, "Schließen". The
# cloud store keeps copies of what it received, which must equal the saved
# project. Then "Mein Konto": every task screen is shown; the password and
# the e-mail notifications are changed, the photo packs and the orders
# looked at and the stored payment data deleted. It fails unless tav's log
# shows each screen, the journal shows the requests, the copies match and
# no password reached a file of tav's.
# Pictures, numbered in order: the order path, the five upload pages and
# every my-account screen.
#   tools/journeys/cloud-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-cloud-journey}" && cd "${1:-cloud-journey}" && pwd)"
[ -f "$out/project/Urlaub.vbk" ] || "$root/tools/journeys/ui-journey.sh" "$out/project" >/dev/null
source "$root/tools/journeys/xvfb-session.sh"
source "$root/tools/journeys/order-steps.sh"
log="$home/data/log/tav.log"
journal="$out/order-journal.jsonl"
password="Sommer2026!"
new_password="Herbst-2027!x"
cloud_email="erika.wolke@example.de"
cloud_password="Wolke-2026!x"
copies="$home/cloud-copies"
bundle="$home/Urlaub.xvbk"
mkdir -p "$bundle"
cp "$out/project/Urlaub.vbk" "$bundle/data.vbk"

fail() { shot failed; echo "cloud journey: $1" >&2; exit 1; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
requests() { grep -o '"request":"[a-z_]*"' "$journal" | cut -d'"' -f4 | tr '\n' ' '; }
step=0
rm -f "$out"/*.png
screen() { step=$((step + 1)); xdotool mousemove 1430 890; sleep 0.5; shot "$(printf '%02d' "$step")-$1"; }
# The order account is not the cloud account: single sign-on finds none,
# so the upload starts on its intro page.
cat >"$home/scenario.json" <<JSON
{"accounts": [{"email": "erika@example.de", "password": "$password",
               "fields": {"30": "mrs", "32": "Erika", "34": "Muster", "37": "Hauptstr.",
                          "38": "1", "44": "12345", "45": "Musterstadt", "40": "DE",
                          "10": "1", "60": "1"},
               "fotopacks": [{"article_id": 5001, "residual": 40, "valid_until": "2027-06-30"},
                             {"article_id": 5001, "residual": 10, "valid_until": "2027-09-30"},
                             {"article_id": 1001, "residual": 1, "valid_until": "2027-12-31"}],
               "orders": [{"id": "B-4711", "timestamp": "2026-11-02T10:00:00", "bill_sum": "29.95",
                           "status": "shipped",
                           "positions": [{"title": "Fotobuch A4", "quantity": 1, "price": "29.95",
                                          "total_price": "29.95"}]}]}],
 "cloud_accounts": [{"email": "$cloud_email", "password": "$cloud_password",
                     "first_name": "Erika", "last_name": "Muster"}]}
JSON
rm -f "$journal"
start_order_server "$home/scenario.json" --cloud-copies "$copies"
mkdir -p "$home/data"
printf '[Ordering]\ndiscountModels=512\n\n[PicVaults]\npostOrderUpload=true\n' >"$home/data/settings.ini"

book_into_cart 1
screen warenkorb
click_text "Weiter zur Kasse" 1                 # no store order in this shop
expect_lines "WIZARD atShow KXOrderWizardScreenLogin" 1 "Weiter zur Kasse"
log_in_to_order "erika@example.de" "$password"
advance_to KXOrderWizardScreenOrderSummary
buy_now
grep '"request":"orderfinish_request"' "$journal" | grep -q '"error_code":0' || fail "the order was not finished"

# Clicks the $2-th place of the words $1 in the order wizard, then waits
# $3 seconds: the pages' buttons wherever the wizard stands.
in_wizard_click() {
  local place
  wizard_place
  place="$(find_text "$1" "$2" "${WIDTH}x${HEIGHT}+${X}+${Y}")"
  [ -n "$place" ] || fail "no \"$1\" in the wizard"
  # shellcheck disable=SC2086
  click $place 1 "$3"
}
# The confirmation closes with "Fertig": the cloud upload follows.
click_next 4                                     # "Fertig"
expect_lines "UPLOADTOPICVAULTS AT:intro ACTION:show" 1 "Fertig on the confirmation"
screen upload-intro
in_wizard_click "Registrieren" 1 2
expect_lines "UPLOADTOPICVAULTS AT:registration ACTION:show" 1 "Registrieren"
screen upload-registrierung
wizard_place; click_text "Zurück" 2 "${WIDTH}x60+${X}+$((Y + HEIGHT - 60))"
expect_lines "UPLOADTOPICVAULTS AT:intro ACTION:show" 2 "Zurück from the registration"
in_wizard_click "Anmelden" 1 2
expect_lines "UPLOADTOPICVAULTS AT:login ACTION:show" 1 "Anmelden on the intro"
screen upload-anmeldung
# The login field lies below its label "E-Mail-Adresse", the password after it.
wizard_place
place="$(find_text "E-Mail-Adresse" 1 "${WIDTH}x${HEIGHT}+${X}+${Y}")"
[ -n "$place" ] || fail "no \"E-Mail-Adresse\" on the cloud login page"
set -- $place
click "$1" $(($2 + 23)) 1 0.5; xdotool key ctrl+a; xdotool type --delay 20 "$cloud_email"
xdotool key Tab ctrl+a; xdotool type --delay 20 "$cloud_password"; sleep 0.5
screen upload-anmeldung-ausgefuellt
in_wizard_click "Anmelden" 2 4                   # the button below the heading "Anmelden bei …"
expect_lines "UPLOADTOPICVAULTS AT:uploadstart ACTION:show" 1 "Anmelden at the cloud store"
screen upload-start
in_wizard_click "Jetzt zu BRIX picVaults hochladen" 2 6   # the sentence above names it first
expect_lines "UPLOADTOPICVAULTS AT:uploaddone ACTION:show" 1 "Jetzt zu BRIX picVaults hochladen"
screen upload-fertig
# The store's copies are the ordered project, byte for byte.
project_copy=$(find "$copies/project" -type f -name '0-*' 2>/dev/null | head -1)
[ -n "$project_copy" ] || fail "the cloud store kept no copy of the project"
# The cart orders its own copy of the project: that one was uploaded.
ordered="$home/data/shopcart/$(basename "$project_copy" | cut -d- -f2-)"
[ -f "$ordered" ] || fail "no project of the cart named like the cloud store's copy"
cmp -s "$project_copy" "$ordered" || fail "the cloud store's copy differs from the ordered project"
grep '"request":"picvaults_upload"' "$journal" | grep -q '"kind":"project"' || fail "no project upload in the journal"
grep '"request":"picvaults_connect"' "$journal" | grep -q '"error_code":0' || fail "the cloud account was not connected"
click_next 3                                     # "Schließen"
expect_lines "UPLOADTOPICVAULTS ACCEPT" 1 "Schließen"
screen warenkorb-nach-bestellung

# "Mein Konto" from the "Optionen" menu; the order login may still hold.
logins=$(grep -c "WIZARD atShow KXOrderWizardScreenLogin" "$log" || true)
main=$(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | head -1 || true)
[ -n "$main" ] || fail "no main window"
eval "$(xdotool getwindowgeometry --shell "$main")"
place="$(find_text "Optionen" 1 "$((WIDTH / 2))x50+$((X + WIDTH / 2))+$((Y + 20))")"
[ -n "$place" ] || fail "no \"Optionen\" in the headline"
read -r ox oy <<<"$place"
click "$ox" "$oy"
# The menu opens under the button and may reach past the window.
click_text "Mein Konto" 1 "400x200+$((ox - 100))+${oy}"
for _ in $(seq 20); do
  grep -q "WIZARD atShow KXOrderWizardScreenTrampolin" "$log" && break
  [ "$(grep -c "WIZARD atShow KXOrderWizardScreenLogin" "$log" || true)" -gt "$logins" ] && break
  sleep 0.5
done
if ! grep -q "WIZARD atShow KXOrderWizardScreenTrampolin" "$log"; then
  expect_lines "WIZARD atShow KXOrderWizardScreenLogin" $((logins + 1)) "Mein Konto"
  screen konto-anmeldung
  xdotool type --delay 20 "erika@example.de"; xdotool key Tab; xdotool type --delay 20 "$password"; sleep 0.5
  xdotool key Return                             # "Anmelden"
  for _ in $(seq 20); do grep -q "WIZARD atShow KXOrderWizardScreenTrampolin" "$log" && break; sleep 0.5; done
fi
start_screen() { expect_lines "WIZARD atShow KXOrderWizardScreenTrampolin" "$1" "$2"; }
start_screen 1 "Mein Konto"
screen konto-start
starts=1
# Opens the task of the start screen's link named $1 (its heading, above
# the line that explains it).
task() {
  click_text "$1" 1 "$(in_wizard)"
  for _ in $(seq 20); do grep -q "WIZARD atShow KXOrderWizardScreenMyAccount$2" "$log" && break; sleep 0.5; done
  expect_lines "WIZARD atShow KXOrderWizardScreenMyAccount$2" 1 "the link to $2"
  screen "konto-$3"
}
# Back to the start screen by the button named $1 ("Zurück" or the task's
# Next).
back_to_start() {
  click_wizard_button "$1"
  starts=$((starts + 1))
  for _ in $(seq 20); do
    [ "$(grep -c "WIZARD atShow KXOrderWizardScreenTrampolin" "$log" || true)" -ge "$starts" ] && break
    sleep 0.5
  done
  start_screen "$starts" "$2"
}
task "Passwort ändern" ChangePassword passwort
xdotool type --delay 20 "$password"; xdotool key Tab
xdotool type --delay 20 "$new_password"; xdotool key Tab
xdotool type --delay 20 "$new_password"; sleep 0.5
screen konto-passwort-ausgefuellt
back_to_start "übernehmen" "the changed password"
task "Meine Adresse / Profil" ChangeAddress adresse
back_to_start "Zurück" "back from the address"
task "E-Mail-Benachrichtigungen" ChangeNewsletter benachrichtigungen
click_text "Kundenbefragungen" 1 "$(in_wizard)"
screen konto-benachrichtigungen-geaendert
back_to_start "übernehmen" "the changed notifications"
task "Login-E-Mail ändern" ChangeEmail login-email
back_to_start "Zurück" "back from the login e-mail"
task "Fotopacks" ShowFotoPacks fotopacks
back_to_start "Zurück" "back from the photo packs"
task "Meine Bestellungen" ShowOrders bestellungen
back_to_start "Zurück" "back from the orders"     # no Next on this screen
task "Bezahldaten löschen" DeletePaymentData bezahldaten
click_wizard_button "Bezahldaten löschen"
for _ in $(seq 20); do grep -q "WIZARD atNext KXOrderWizardScreenMyAccountDeletePaymentData" "$log" && break; sleep 0.5; done
expect_lines "WIZARD atNext KXOrderWizardScreenMyAccountDeletePaymentData" 1 "deleting the payment data"
screen konto-bezahldaten-geloescht
back_to_start "Zurück" "back from the payment data"
task "Konto löschen" Delete konto-loeschen
xdotool key Escape; sleep 1
quit_tav

seen=$(requests)
echo "journal: $seen"
grep -q "picvaults_sso .*picvaults_login .*picvaults_connect .*picvaults_upload" <<<"$seen" ||
  fail "the cloud store saw no login, connection and upload in this order: $seen"
grep -q "userupdatelogin_request .*userupdate_request .*orderinfolist_request .*deletepaymentdata_request userinfo_request" \
  <<<"$seen" || fail "the order server saw the account changes in another order: $seen"
for request in userupdatelogin_request userupdate_request deletepaymentdata_request; do
  grep "\"request\":\"$request\"" "$journal" | grep -q '"error_code":0' || fail "$request was refused"
done
for secret in "$password" "$new_password" "$cloud_password"; do
  if grep -rqF "$secret" "$home/data" "$out/tav.log"; then fail "a password reached a file of tav's"; fi
done
echo "cloud journey done: $out"
