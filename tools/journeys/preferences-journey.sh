#!/usr/bin/env bash
# Opens the preferences from the tool bar's "Einstellungen", shows every
# tab, tests the connection to the server on "Netzwerk", switches the QR-code warning off and names a spell-check dictionary
# on "Editor", accepts, quits, starts tav again and finds both kept, in the
# settings file and in the dialog. Then opens "Videohilfe" on the start
# page and finds the help page with the program's parameters (echoed by
# the server into its journal), and no product. On a virtual
# X server, against the loopback order server.
#   tools/journeys/preferences-journey.sh <output-folder>
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-preferences-journey}" && cd "${1:-preferences-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
fail() { echo "preferences journey: $*" >&2; exit 1; }

mkdir -p "$home/Woerterbuch"
cp "$root/tests/platform/KXModel/data/spell/klein.dic" "$root/tests/platform/KXModel/data/spell/klein.aff" "$home/Woerterbuch/"
dictionary="$home/Woerterbuch/klein.dic"
settings="$home/data/settings.ini"
log="$home/data/log/tav.log"

# The tabs' buttons along the dialog's top, at 1440x900.
tabs=("Allgemein 286" "Fotoquellen 378" "Editor 458" "Fotos 517" "System 582" "Netzwerk 659"
      "Rechtliches 750" "Service 834" "Informationen 926")
open_preferences() { click 511 39 1 3; }         # tool bar: "Einstellungen"
accept_preferences() { click 870 690 1 2; }      # "OK"

start_order_server
start_tav
open_preferences
for i in "${!tabs[@]}"; do
  read -r title x <<<"${tabs[$i]}"
  click "$x" 29 1 1
  shot "$((i + 1))-$title"
done
click 659 29 1 1                                 # "Netzwerk"
click 330 234 1 3                                # "Verbindung testen"
shot 6b-Netzwerk-Verbindungstest
grep -q '"method":"HEAD"' "$out/order-journal.jsonl" || fail "the connection test did not reach the server"
click 458 29 1 1                                 # "Editor"
click 274 339                                    # "Warnung beim Löschen eines QR-Codes anzeigen": off
click 631 477                                    # "Woerterbuch:"
xdotool key ctrl+a; xdotool type --delay 20 "$dictionary"; sleep 1
shot 10-editor-changed
accept_preferences
grep -q '^showQRCodeDeletionWarning=false' "$settings" || fail "the QR-code warning was not stored off"
quit_tav

start_tav
grep -q '^showQRCodeDeletionWarning=false' "$settings" || fail "the QR-code warning did not survive the restart"
grep -q "^spellCheckingDictionary=.*klein.dic" "$settings" || fail "the dictionary was not kept"
grep -q '^spellChecking=true' "$settings" || fail "spell checking is not stored on for a loadable pair"
open_preferences
click 458 29 1 1
shot 11-editor-after-restart
click 930 690 1 1                                # "Abbrechen"
# Start page: "Videohilfe", relative to the main window (a restart may
# place it a little lower).
window="$(xdotool search --onlyvisible --pid "$tav" | tail -n1)"
xdotool mousemove --window "$window" 402 $((298 + $(start_page_shift))) click 1; sleep 6
shot 12-videohilfe
journal="$out/order-journal.jsonl"
grep -q '"path":"/videohelp/"' "$journal" || fail "the start page's video help was not loaded"
# The help page echoes the query the program sent; the journal keeps it.
help_request="$(grep '"path":"/videohelp/"' "$journal" | tail -n1)"
for key in id os clientid version language country keyaccount; do
  grep -q "\"$key\":" <<<"$help_request" || fail "the video help lacks the parameter $key"
done
if grep -q '"product":' <<<"$help_request"; then fail "the start page's video help names a product"; fi
expect_lines VTDO 1 "Videohilfe on the start page"
xdotool key Escape; sleep 1
quit_tav
echo "preferences journey done: $out"
