#!/usr/bin/env bash
# A new user's first start and a shop that asks for an HTTP login, with the
# mouse alone at 1280 × 800 under openbox: tav starts on a fresh data folder
# against kx-loopback-server and shows the welcome wizard ("Bitte
# unterstützen Sie uns dabei, besser zu werden!"); "Ja, gerne" records the
# consent. Then the server asks for a login (HTTP 401) before it answers:
# "Optionen" > "Mein Konto" and "Anmelden" bring the question "Anmeldung
# erforderlich" ("Der Server 127.0.0.1 verlangt eine Anmeldung."); the
# login typed there lets the request through. A second start asks nothing
# more. The bundled installation for several partners (TAV_KEY_ACCOUNT=
# generic) on a fresh data folder lets the partner be chosen, then asks;
# "Nein, danke" is recorded. It fails unless the log holds the decision and the journal shows
# the login asked for and then taken, and no password reached tav's files.
# Pictures: `1-willkommen.png`, `2-anmeldung.png`, `3-server-anmeldung.png`,
# `4-trampolin.png`, `5-zweiter-start.png`, `6-partnerwahl.png`,
# `7-partner-willkommen.png`.
#   tools/journeys/welcome-journey.sh <output-folder>
# Needs Xvfb, openbox, xdotool, ImageMagick and tesseract
# (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-welcome-journey}" && cd "${1:-welcome-journey}" && pwd)"
export TAV_SCREEN_SIZE=1280x800
source "$root/tools/journeys/xvfb-session.sh"
log="$home/data/log/tav.log"
journal="$out/order-journal.jsonl"
password="Sommer2026!"
shop_password="geheim"

fail() { shot failed; echo "welcome journey: $1" >&2; exit 1; }

cat >"$home/scenario.json" <<JSON
{"accounts": [
  {"email": "erika@example.de", "password": "$password", "fields": {"32": "Erika", "34": "Muster"}}
]}
JSON
rm -f "$journal"
start_order_server "$home/scenario.json"
start_window_manager

# The first start, as a new user has it: the question comes.
welcome_wizard=ask
start_tav
expect_lines "TAV LOGDECISION:showing SHOWNCOUNTER:1" 1 "the first start"
sleep 2
shot 1-willkommen
screen_text | grep -q "besser zu werden" || fail "the welcome wizard is not on the screen"
# The default button's focus frame hides its words from tesseract: "Ja,
# gerne" stands right beside "Nein, danke".
place="$(find_text "Nein, danke")"
[ -n "$place" ] || fail "the wizard offers no \"Nein, danke\""
read -r nx ny <<<"$place"
click $((nx + 88)) "$ny" 1 2                      # "Ja, gerne"
expect_lines "TAV LOGDECISION:yes SHOWNCOUNTER:1" 1 "\"Ja, gerne\""

# From now on the shop wants its login before it answers.
curl -s -o /dev/null -X POST --data \
  "{\"http_login\": {\"as\": \"server\", \"user\": \"kunde\", \"password\": \"$shop_password\", \"realm\": \"Testshop\"}}" \
  "${TAV_SERVER_URL}control" || fail "the server did not take the login switch"

click_text "Optionen" 2
click_text "Mein Konto" 4
expect_lines "WIZARD atShow KXOrderWizardScreenLogin" 1 "Mein Konto"
shot 2-anmeldung
place="$(find_text "E-Mail-Adresse")"
[ -n "$place" ] || fail "no e-mail field on the login screen"
read -r x y <<<"$place"
click "$x" $((y + 23)) 1 1                        # the field just below its label
xdotool type --delay 20 "erika@example.de"; sleep 0.5
place="$(find_text "Passwort" 1 "1280x600+0+$((y + 20))")"
[ -n "$place" ] || fail "no password field on the login screen"
read -r px py <<<"$place"
click "$px" $((py + 23)) 1 1
xdotool type --delay 20 "$password"; sleep 0.5
click_text "Anmelden" 3
for _ in $(seq 20); do
  [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "Anmeldung erforderlich" ] && break
  sleep 0.5
done
[ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "Anmeldung erforderlich" ] \
  || fail "the server's login was not asked for"
sleep 1
shot 3-server-anmeldung
screen_text | grep -q "verlangt eine Anmeldung" || fail "the question does not say that the server wants a login"
# The fields stand above the question's buttons, "Abbrechen" on the right.
place="$(find_text "Abbrechen")"
[ -n "$place" ] || fail "the question offers no \"Abbrechen\""
read -r ax ay <<<"$place"
click $((ax - 96)) $((ay - 62)) 1 1               # "Benutzername:"
xdotool type --delay 20 "kunde"; sleep 0.3
click $((ax - 96)) $((ay - 31)) 1 1               # "Passwort:"
xdotool type --delay 20 "$shop_password"; sleep 0.3
click $((ax - 103)) "$ay" 1 4                     # "Anmelden"
expect_lines "WIZARD atShow KXOrderWizardScreenTrampolin" 1 "the shop's login"
shot 4-trampolin
quit_tav

grep -q '"http_login":"asked"' "$journal" || fail "the journal shows no login asked for"
grep -q '"http_login":"taken"' "$journal" || fail "the journal shows no login taken"
if grep -rqF "$shop_password" "$home/data" "$out/tav.log"; then fail "the shop's password reached a file of tav's"; fi
if grep -rqF "$password" "$home/data" "$out/tav.log"; then fail "the password reached a file of tav's"; fi

# A second start on the same folder asks no more.
lines_before=$(grep -c "TAV LOGDECISION:showing" "$log")
start_tav
sleep 3
shot 5-zweiter-start
[ "$(grep -c "TAV LOGDECISION:showing" "$log")" = "$lines_before" ] || fail "the second start asked again"
quit_tav

# The bundled installation for several partners, on a fresh data folder:
# the partner is chosen first, then the usage-data question follows.
cp -r "$home/data/log" "$out/log-first-account"
rm -rf "$home/data"
export TAV_KEY_ACCOUNT=generic
start_tav
shot 6-partnerwahl
place="$(find_text "Fotostudio am Markt")"
[ -n "$place" ] || fail "the partner selection does not list \"Fotostudio am Markt\""
# shellcheck disable=SC2086
click $place 1 1
click_text "OK" 3
expect_lines "TAV LOGDECISION:showing SHOWNCOUNTER:1" 1 "the partner chosen"
shot 7-partner-willkommen
click_text "Nein, danke" 2
expect_lines "TAV LOGDECISION:no SHOWNCOUNTER:1" 1 "\"Nein, danke\""
grep -q "^configuredKeyAccount=10422" "$home/data/settings.ini" || fail "the chosen partner was not kept"
quit_tav
echo "welcome journey done: $out"
