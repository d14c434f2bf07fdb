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

# The headline's menu "Optionen", its entry "Mein Konto".
open_my_account() {
  click_text "Optionen" 1 "$(tav_window_part 0 0 "$WIDTH" 60)"
  click_text "Mein Konto" 3
}
requests() { grep -o '"request":"[a-z_]\+"' "$journal" | cut -d'"' -f4 | tr '\n' ' '; }
# Waits up to 20 seconds for the journal to hold the text.
expect_journal() {
  for _ in $(seq 40); do grep -qF "$1" "$journal" 2>/dev/null && return 0; sleep 0.5; done
  fail "$2"
}
# The e-mail field lies below its label.
click_email_field() { click_beside_text "E-Mail-Adresse" 20 23 0.5; }

start_tav
tav_window
open_my_account
expect_lines "WIZARD atShow KXOrderWizardScreenLogin" 1 "Mein Konto"
shot 1-anmeldung
# The partner logo "Sicher bezahlen" below the login, by its green (its
# small green words are not read well enough).
read -r _ _ left top right bottom <<<"$(colour_place "#2e7d32")"
[ -n "${bottom:-}" ] || fail "the green partner logo \"Sicher bezahlen\" is not on the screen"
click $(((left + right) / 2)) $(((top + bottom) / 2)) 1 1
expect_journal '"path":"/partner/sicher-bezahlen.html"' "the partner logo opened no page"
shot 1b-partnerseite
click_text "Schließen" 1                          # the partner page's "Schließen"
click_email_field
xdotool type --delay 20 "erika@example.de"; xdotool key Tab; xdotool type --delay 20 "falsch"; sleep 0.5
click_text "Anmelden" 1
wait_for_text "nicht korrekt" >/dev/null || exit 1
shot 2-falsches-passwort
click_text "OK" 1                                 # the warning's "OK"
click_text "Passwort vergessen" 1
# The words stand in the dialog's sentence first, then on its button.
place="$(wait_for_text "Neues Passwort" 20 "" 2)" || exit 1
shot 3-neues-passwort
# shellcheck disable=SC2086
click $place 1 1
expect_journal '"request":"requestnewpassword_request"' "Neues Passwort asked the server nothing"
click_text "OK" 1                                 # "Bitte prüfen Sie die Mailbox …"
click_email_field; xdotool key Tab                # the password field
xdotool key ctrl+a; xdotool type --delay 20 "$password"; sleep 0.5
click_text "Anmelden" 1
expect_lines "WIZARD atShow KXOrderWizardScreenTrampolin" 1 "the right password"
shot 4-trampolin
xdotool key Escape                                # closes "Was möchten Sie tun?"
for _ in $(seq 10); do [ -z "$(find_text "Was möchten Sie tun")" ] && break; sleep 0.5; done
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
