#!/usr/bin/env bash
# The tasks of "Mein Konto" as a person uses them, against the loopback
# order server, on a virtual X server: log in, change the street of the
# address, change the password, look at the last orders and delete the
# stored payment data. It fails unless tav's log shows each screen, the
# server's journal shows the requests in that order, and neither password
# reached tav's log or settings. Pictures: `1-start.png`, `2-adresse.png`,
# `3-adresse-geaendert.png`, `4-passwort.png`, `5-bestellungen.png`,
# `6-bezahldaten.png`, `7-bezahldaten-geloescht.png`.
#   tools/journeys/my-account-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-my-account-journey}" && cd "${1:-my-account-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
log="$home/data/log/tav.log"
journal="$out/order-journal.jsonl"
password="Sommer2026!"
new_password="Herbst-2027!x"

fail() { shot failed; echo "my-account journey: $1" >&2; exit 1; }

cat >"$home/scenario.json" <<JSON
{"accounts": [
  {"email": "erika@example.de", "password": "$password",
   "fields": {"30": "mrs", "32": "Erika", "34": "Muster", "37": "Lindenweg", "38": "7",
              "44": "12345", "45": "Musterstadt", "40": "DE", "10": "1", "60": "1"},
   "orders": [{"id": "B-4711", "timestamp": "2026-11-02T10:00:00", "bill_sum": "29.95", "status": "shipped",
               "positions": [{"title": "Fotobuch A4", "quantity": 1, "price": "29.95", "total_price": "29.95"}]},
              {"id": "B-4712", "timestamp": "2026-12-01T16:30:00", "bill_sum": "4.80", "status": "in production",
               "positions": [{"title": "Fotoabzug 10x15", "quantity": 40, "price": "0.12", "total_price": "4.80"}]}]}
]}
JSON
rm -f "$journal"
start_order_server "$home/scenario.json"
requests() { grep -o '"request":"[a-z_]*"' "$journal" | cut -d'"' -f4 | tr '\n' ' '; }
start_screen() { expect_lines "WIZARD atShow KXOrderWizardScreenTrampolin" "$1" "$2"; }

start_tav
click 1229 39 1 1                                 # "Optionen"
xdotool key Down Down Return; sleep 3             # "Mein Konto"
expect_lines "WIZARD atShow KXOrderWizardScreenLogin" 1 "Mein Konto"
shot 0-anmeldung
xdotool type --delay 20 "erika@example.de"; xdotool key Tab; xdotool type --delay 20 "$password"; sleep 0.5
xdotool key Return; sleep 4                       # "Anmelden"
start_screen 1 "the login"
shot 1-start
click 337 262 1 2                                 # "Meine Adresse / Profil"
expect_lines "WIZARD atShow KXOrderWizardScreenMyAccountChangeAddress" 1 "the address link"
shot 2-adresse
click 951 330 1 1                                 # "Straße"
xdotool key ctrl+a; xdotool type --delay 20 "Rosenweg"; sleep 0.5
shot 3-adresse-geaendert
click 1170 746 1 3                                # "Änderung übernehmen"
start_screen 2 "the changed address"
click 319 203 1 2                                 # "Passwort ändern"
expect_lines "WIZARD atShow KXOrderWizardScreenMyAccountChangePassword" 1 "the password link"
shot 4-passwort
xdotool type --delay 20 "$password"; xdotool key Tab
xdotool type --delay 20 "$new_password"; xdotool key Tab
xdotool type --delay 20 "$new_password"; sleep 0.5
click 1170 746 1 3                                # "Änderung übernehmen"
start_screen 3 "the changed password"
click 330 440 1 2                                 # "Meine Bestellungen"
expect_lines "WIZARD atShow KXOrderWizardScreenMyAccountShowOrders" 1 "the orders link"
shot 5-bestellungen
click 1170 746 1 2                                # "Zurück"
start_screen 4 "back from the orders"
click 333 499 1 2                                 # "Bezahldaten löschen"
expect_lines "WIZARD atShow KXOrderWizardScreenMyAccountDeletePaymentData" 1 "the payment data link"
shot 6-bezahldaten
click 1150 746 1 3                                # "Bezahldaten löschen"
expect_lines "WIZARD atNext KXOrderWizardScreenMyAccountDeletePaymentData" 1 "deleting the payment data"
shot 7-bezahldaten-geloescht
xdotool key Escape; sleep 2
quit_tav

seen=$(requests)
echo "journal: $seen"
case "$seen" in
  "login_request userinfo_request "*) ;;
  *) fail "the server saw no login first: $seen" ;;
esac
grep -q "userupdate_request .*userupdatelogin_request .*orderinfolist_request .*deletepaymentdata_request userinfo_request" \
  <<<"$seen" || fail "the server saw the changes in another order: $seen"
grep '"request":"userupdatelogin_request"' "$journal" | grep -q '"error_code":0' || fail "the password change was refused"
for secret in "$password" "$new_password"; do
  if grep -rqF "$secret" "$home/data" "$out/tav.log"; then fail "a password reached a file of tav's"; fi
done
echo "my-account journey done: $out"
