#!/usr/bin/env bash
# A new user orders a design calendar for a state of their choice, as root
# on a 1280 × 800 desktop with a window manager (openbox), with the mouse:
# ./run.sh starts tav and its local order server; the usage data question
# is answered "Ja, gerne" (the steps below are read from the log it allows). "Wandkalender A3" from the start page opens the
# design page, whose "Land" reads "Deutschland"; its "Bundesland", "Alle"
# at first, is set to "Sachsen" from its list, the design calendar
# "Botanik" taken with "Mit Vorlage weiter", and the editor's month grid
# shows "Deutschland" and "Sachsen" in its details. It goes "In den
# Warenkorb" and is ordered by a newly registered customer up to
# "Fertigstellen". The month grids the order uploaded to the local server
# must mark Sachsen's holidays and no other state's: a marked day is
# printed in the colour of the grid's Sundays, and of the holidays of some
# states only, each that falls on a weekday is checked (Buß- und Bettag,
# always a Wednesday, is Sachsen's alone; Fronleichnam, always a Thursday,
# is not Sachsen's). Pictures: one per step, numbered, and
# `kalender-monate.png` (the uploaded grids); `kalender-feiertage.txt`
# lists the days checked.
#   tools/journeys/new-user-calendar-journey.sh <output-folder>
# Needs Xvfb, openbox, xdotool, tesseract, ImageMagick and poppler
# (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-new-user-calendar-journey}" && cd "${1:-new-user-calendar-journey}" && pwd)"
export TAV_SCREEN_SIZE=1280x800
source "$root/tools/journeys/xvfb-session.sh"
source "$root/tools/journeys/order-steps.sh"
source "$root/tools/journeys/calendar-order-steps.sh"
log="$home/data/log/tav.log"
state="$home/data/order-server"
journal="$state/journal.jsonl"
photos="$home/Bilder"

# The order wizard's client area (under the window manager xdotool's
# geometry counts the frame twice).
wizard_place() {
  local wizard
  wizard="$(window_named "(Bestellassistent|CD-Bestellung)")"
  [ -n "$wizard" ] || fail "no order wizard on the screen"
  client_place "$wizard"
}
fail() { shot failed; echo "new user calendar journey: $1" >&2; exit 1; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
step=0
rm -f "$out"/*.png
screen() { step=$((step + 1)); xdotool mousemove 1279 400; sleep 0.5; shot "$(printf '%02d' "$step")-$1"; }

start_window_manager
mkdir -p "$photos"
cp "$root"/data/testfotos/*.jpg "$photos/"
env -u QTWEBENGINE_DISABLE_SANDBOX -u QTWEBENGINE_CHROMIUM_FLAGS HOME="$home" TAV_DATA_HOME="$home/data" \
  "$root/run.sh" --no-build >"$out/run.log" 2>&1 &
runner=$!
companions="$companions $runner"
for _ in $(seq 100); do tav=$(pgrep -P "$runner" -x tav || true); [ -n "$tav" ] && break; sleep 0.2; done
[ -n "$tav" ] || fail "run.sh started no tav: $(cat "$out/run.log")"
timeout 60 xdotool search --sync --onlyvisible --pid "$tav" >/dev/null 2>&1 || true
sleep 6
# The usage data question of a fresh data folder, in a window of its own.
question=""
for _ in $(seq 20); do
  for window in $(xdotool search --onlyvisible --pid "$tav" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" -lt 1000 ] && question=$window
  done
  [ -n "$question" ] && break
  sleep 0.5
done
[ -n "$question" ] || fail "a fresh data folder asked nothing about usage data"
client_place "$question"
click_text "Ja, gerne" 2 "${WIDTH}x${HEIGHT}+${X}+${Y}"
screen startseite

design_calendar_into_cart Sachsen
click_text "Weiter zur Kasse" 4
expect_lines "WIZARD atShow KXOrderWizardScreenLogin" 1 "Weiter zur Kasse"
register_for_order "kalender@example.de" "Winter2027!" Erika Mustermann
fill_billing_address Hauptstraße 1 01067 Dresden
advance_to KXOrderWizardScreenOrderSummary
buy_now
click_next 4                                     # "Fertigstellen"
[ -z "$(window_named "Bestellassistent")" ] || fail "the order wizard is still open after Fertigstellen"
screen nach-fertigstellen
order="$(order_ids | tail -1)"
[ -n "$order" ] || fail "the local server holds no order"
check_calendar_holidays "$order" Sachsen
quit_tav
echo "new user calendar journey done: $out"
