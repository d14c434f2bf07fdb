#!/usr/bin/env bash
# "Mein Konto" as a person uses it, against the loopback order server, on
# a virtual X server: tav starts with TAV_SERVER_URL at kx-loopback-server,
# whose scenario knows one account. "Optionen" > "Mein Konto" opens the
# login; a wrong password is refused ("E-Mail-Adresse oder Passwort ist
# nicht korrekt."), "Passwort vergessen?" asks for a new password, the right
# password reaches the trampoline "Was möchten Sie tun?", and Escape closes
# it; a partner logo below the login opens its page on the server
# It fails unless the server's journal shows the requests in that
# order and no password reached tav's log or settings. Pictures:
# `1-anmeldung.png`, `1b-partnerseite.png`, `2-falsches-passwort.png`, `3-neues-passwort.png`,
# `4-trampolin.png`.
#   tools/journeys/account-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-account-journey}" && cd "${1:-account-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
log="$home/data/log/tav.log"
journal="$out/order-journal.jsonl"
password="Sommer2026!"

fail() { shot failed; echo "account journey: $1" >&2; exit 1; }

cat >"$home/scenario.json" <<JSON
{"accounts": [
  {"email": "erika@example.de", "password": "$password", "fields": {"32": "Erika", "34": "Muster"}}
]}
JSON
rm -f "$journal"
start_order_server "$home/scenario.json"

open_my_account() {
  click 1229 39 1 1                               # "Optionen"
  xdotool key Down Down Return; sleep 3           # "Mein Konto"
}
requests() { grep -o '"request":"[a-z_]\+"' "$journal" | cut -d'"' -f4 | tr '\n' ' '; }

start_tav
open_my_account
expect_lines "WIZARD atShow KXOrderWizardScreenLogin" 1 "Mein Konto"
shot 1-anmeldung
click 646 672 1 5                                 # the partner logo "Sicher bezahlen"
shot 1b-partnerseite
grep -q '"path":"/partner/sicher-bezahlen.html"' "$journal" || fail "the partner logo opened no page"
click 1053 657 1 1                                # the partner page's "Schließen"
click 709 363 1 1                                 # the e-mail field
xdotool type --delay 20 "erika@example.de"; xdotool key Tab; xdotool type --delay 20 "falsch"; sleep 0.5
click 709 502 1 3                                 # "Anmelden"
shot 2-falsches-passwort
xdotool key Return; sleep 1                       # the warning's "OK"
click 709 545 1 2                                 # "Passwort vergessen?"
shot 3-neues-passwort
click 813 461 1 2                                 # "Neues Passwort"
xdotool key Return; sleep 1                       # "Bitte prüfen Sie die Mailbox …"
click 709 452 1 1                                 # the password field
xdotool key ctrl+a; xdotool type --delay 20 "$password"; sleep 0.5
click 709 502 1 4                                 # "Anmelden"
expect_lines "WIZARD atShow KXOrderWizardScreenTrampolin" 1 "the right password"
shot 4-trampolin
xdotool key Escape; sleep 2
quit_tav

seen=$(requests)
echo "journal: $seen"
case "$seen" in
  "login_request requestnewpassword_request login_request userinfo_request"*) ;;
  *) fail "the server saw other requests: $seen" ;;
esac
grep -q '"request":"login_request".*"error_code":3\|"error_code":3.*"request":"login_request"' "$journal" ||
  fail "the wrong password was not refused by the server"
if grep -rqF "$password" "$home/data" "$out/tav.log"; then fail "the password reached a file of tav's"; fi
echo "account journey done: $out"
