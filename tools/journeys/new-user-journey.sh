#!/usr/bin/env bash
# What a new user meets, from the README alone, as root, on a 1280 × 800
# desktop with a window manager (openbox), with the mouse: ./run.sh
# (without building again, and without any sandbox variable: the program
# switches the web engine's sandbox off itself when root runs it) starts
# tav and its local order server. The main window must lie whole inside the
# screen, title bar included; a fresh data folder's question about usage
# data is answered "Nein, danke", and the answer is found where the
# question says, under Optionen → Rechtliches → Datenschutzerklärung: it
# reads "Nein" there (beside the provider's privacy statement from the
# local server) and is changed to "Ja, gerne". The start page's "Hilfe"
# opens the help window, and F1 does too; "Videohilfe" plays its video,
# and "Schließen" closes each. A new "Fotobuch A4 Hochformat" gets 20
# photos, goes into the cart and is ordered by a newly registered customer
# up to "Fertigstellen": on the order check "AGB" shows the terms above the
# order wizard, and on the thank-you screen "Rechnung drucken", which no
# browser of this desktop can open, is answered with its address; the
# order carries the program log, as the changed answer allows. tav must
# still run after the thank-you screen has shown its web page. Then "Hilfe"
# shows the help page in the program's own help window, and tav still
# runs; its "Schließen" closes it. The book,
# saved as "Sommerurlaub", is opened again from the start page's recent
# projects and stored with "In der Foto-Cloud speichern", which offers the
# login: the shop account just registered logs in, and "Aus der Foto-Cloud
# öffnen" lists the book by that name. "Fotobuch A4 Querformat" from the
# start page is saved with pages wider than high. Last, the importer
# (kopilo) imports a card of 50 photos with the mouse, and "Ordner mit den
# Fotos öffnen" (the slideshow program is not installed here) on its
# finish shows the event folders in another
# program (the desktop's opener) while the importer stays open, both
# windows inside the screen; its title bar's close button ends it.
# Pictures: one per step, numbered.
#   tools/journeys/new-user-journey.sh <output-folder>
# Needs Xvfb, openbox, xdotool, tesseract, ImageMagick and exiv2
# (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-new-user-journey}" && cd "${1:-new-user-journey}" && pwd)"
export TAV_SCREEN_SIZE=1280x800
source "$root/tools/journeys/xvfb-session.sh"
source "$root/tools/journeys/order-steps.sh"
source "$root/tools/journeys/cloud-steps.sh"
source "$root/tools/journeys/importer-steps.sh"
log="$home/data/log/tav.log"
state="$home/data/order-server"
journal="$state/journal.jsonl"
photos="$home/Bilder"
email="erika@example.de"
password="Sommer2026!"
convert=/usr/bin/convert   # ImageMagick itself, not a stand-in earlier on the PATH

# The order wizard's client area.
wizard_place() {
  local wizard
  wizard="$(window_named "(Bestellassistent|CD-Bestellung)")"
  [ -n "$wizard" ] || fail "no order wizard on the screen"
  client_place "$wizard"
}
fail() { shot failed; echo "new user journey: $1" >&2; exit 1; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
step=0
rm -f "$out"/*.png
book="Sommerurlaub"
# "Speichern" on the editor's bar: the dialog starts in the home folder with
# the product's name chosen, which the name $1 typed replaces; its own
# "Speichern" saves.
save_as() {
  click_text "Speichern" 2 "120x40+0+75"
  [ -n "$(window_named "Projekt speichern")" ] || fail "no save dialog"
  xdotool type --delay 20 "$1.vbk"; sleep 0.5
  screen "speichern-$1"
  local X Y WIDTH HEIGHT
  client_place "$(window_named "Projekt speichern")"
  click_text "Speichern" 3 "${WIDTH}x${HEIGHT}+${X}+${Y}"
}
# How often tav's log (begun anew after an order was sent) holds the line.
log_count() { grep -c "$1" "$log" 2>/dev/null || true; }
screen() { step=$((step + 1)); xdotool mousemove 1279 400; sleep 0.5; shot "$(printf '%02d' "$step")-$1"; }
alive() { kill -0 "$tav" 2>/dev/null || fail "tav ended $1: $(tail -5 "$out/run.log")"; }
# The main window's frame lies whole inside the screen: client area below
# the title bar (openbox's is about 20 pixels), bottom inside.
inside_screen() {
  local main
  main=$(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | head -1 || true)
  local X Y WIDTH HEIGHT
  client_place "$main"
  [ "$X" -ge 0 ] && [ "$Y" -ge 15 ] && [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 800 ] \
    || fail "the main window is not inside the screen ($1): ${WIDTH}x${HEIGHT}+${X}+${Y}"
}

start_window_manager
mkdir -p "$photos"
colours=(orange navy seagreen gold firebrick teal orchid khaki steelblue salmon)
for i in $(seq 1 20); do
  name=$(printf "urlaub-%02d.jpg" "$i")
  a=${colours[$((i % 10))]}; b=${colours[$(((i * 3 + 1) % 10))]}
  "$convert" -size 1800x1200 -seed "$i" "plasma:$a-$b" -blur 0x2 -quality 85 "$photos/$name"
  exiv2 -q -M"set Exif.Photo.DateTimeOriginal Ascii 2026:07:$(printf %02d "$i") 12:00:00" "$photos/$name"
done

[ "$(id -u)" -eq 0 ] || echo "new user journey: not run as root; the sandbox switch is not exercised" >&2
# ./run.sh as the README says; nothing about the web engine's sandbox.
env -u QTWEBENGINE_DISABLE_SANDBOX -u QTWEBENGINE_CHROMIUM_FLAGS HOME="$home" TAV_DATA_HOME="$home/data" \
  "$root/run.sh" --no-build >"$out/run.log" 2>&1 &
runner=$!
companions="$companions $runner"
for _ in $(seq 100); do tav=$(pgrep -P "$runner" -x tav || true); [ -n "$tav" ] && break; sleep 0.2; done
[ -n "$tav" ] || fail "run.sh started no tav: $(cat "$out/run.log")"
timeout 60 xdotool search --sync --onlyvisible --pid "$tav" >/dev/null 2>&1 || true
sleep 6
inside_screen "after the start"
screen startseite
# A fresh data folder asks about usage data first, in a window of its own
# over the main window: "Ja, gerne" at its bottom right.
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
screen nutzungsdaten
client_place "$question"
screen_text "${WIDTH}x${HEIGHT}+${X}+${Y}" | tr '\n' ' ' | grep -q "Rechtliches" \
  || fail "the usage data question does not say where the decision can be changed"
click_text "Nein, danke" 2 "${WIDTH}x${HEIGHT}+${X}+${Y}"
[ -z "$(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | sed -n 2p)" ] || fail "the usage data question is still open"
expect_lines "TAV LOGDECISION:no SHOWNCOUNTER:1" 1 "\"Nein, danke\""

# Where the question says: Optionen → Rechtliches → Datenschutzerklärung.
# The page shows the provider's text and the answer just given, "Nein";
# "Ja, gerne" and "OK" change it.
click_text "Optionen" 1 "400x40+880+42"
click_text "Einstellungen" 3 "1280x300+0+60"
preferences="$(window_named "^Einstellungen$")"
[ -n "$preferences" ] || fail "\"Einstellungen\" opened no preferences"
client_place "$preferences"
click_text "Rechtliches" 2 "${WIDTH}x${HEIGHT}+${X}+${Y}"
click_text "Datenschutzerklärung" 4 "${WIDTH}x${HEIGHT}+${X}+${Y}"
screen datenschutz
for _ in $(seq 20); do grep -q '"/help/datenschutz"' "$journal" && break; sleep 0.5; done
grep -q '"/help/datenschutz"' "$journal" || fail "the privacy statement was not asked of the local server"
reading="$(screen_text "${WIDTH}x${HEIGHT}+${X}+${Y}" | tr '\n' ' ')"
grep -q "Entscheidung: Nein" <<<"$reading" || fail "the privacy statement does not show the answer \"Nein\": $reading"
grep -q "Ihre Rechte" <<<"$reading" || fail "the privacy statement shows not the provider's text: $reading"
click_text "Ja, gerne" 1 "${WIDTH}x${HEIGHT}+${X}+${Y}"
screen datenschutz-ja
click_text "OK" 2 "${WIDTH}x80+${X}+$((Y + HEIGHT - 80))"
[ -z "$(window_named "^Einstellungen$")" ] || fail "\"OK\" left the preferences open"
expect_lines "TAV LOGDECISION:yes SOURCE:preferences" 1 "\"Ja, gerne\" in the privacy statement"

# The start page's menu button "Hilfe" at the right holds the online help,
# and F1 opens it too.
helps=$(grep -c '"/help/' "$journal" || true)
click_text "Hilfe" 1 "400x40+880+42"
click_text "Online-Hilfe" 3 "1280x300+0+60"
for _ in $(seq 20); do [ -n "$(window_named "^Hilfe$")" ] && break; sleep 0.5; done
[ -n "$(window_named "^Hilfe$")" ] || fail "the start page's \"Hilfe\" opened no help window"
sleep 2
screen hilfe-startseite
client_place "$(window_named "^Hilfe$")"
click_text "Schließen" 2 "${WIDTH}x${HEIGHT}+${X}+${Y}"
[ -z "$(window_named "^Hilfe$")" ] || fail "\"Schließen\" left the help window open"
xdotool key F1; sleep 3
[ -n "$(window_named "^Hilfe$")" ] || fail "F1 on the start page opened no help window"
screen hilfe-f1
client_place "$(window_named "^Hilfe$")"
click_text "Schließen" 2 "${WIDTH}x${HEIGHT}+${X}+${Y}"
[ "$(grep -c '"/help/' "$journal" || true)" -ge $((helps + 2)) ] || fail "the help windows asked the local server for no page"

# "Videohilfe" on the start page plays a video: two pictures of its window a
# second apart differ. "Schließen" closes it.
click_text "Videohilfe" 3 "1280x700+0+100"
for _ in $(seq 20); do [ -n "$(window_named "^Videohilfe$")" ] && break; sleep 0.5; done
video="$(window_named "^Videohilfe$")"
[ -n "$video" ] || fail "\"Videohilfe\" opened no window"
for _ in $(seq 30); do grep -q '"/videohelp/erste-schritte.webm"' "$journal" && break; sleep 0.5; done
grep -q '"/videohelp/erste-schritte.webm"' "$journal" || fail "the video help asked for no video"
sleep 2
screen videohilfe
client_place "$video"
import -window root -crop "${WIDTH}x$((HEIGHT / 2))+${X}+${Y}" "$home/video-1.png"; sleep 1
import -window root -crop "${WIDTH}x$((HEIGHT / 2))+${X}+${Y}" "$home/video-2.png"
changed=$(compare -metric AE "$home/video-1.png" "$home/video-2.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 100 ] 2>/dev/null || fail "the video help's video does not play (${changed} pixels changed)"
click_text "Schließen" 2 "${WIDTH}x${HEIGHT}+${X}+${Y}"
[ -z "$(window_named "^Videohilfe$")" ] || fail "\"Schließen\" left the video help open"

# A new photo book with the 20 photos, spread over its pages.
click_text "Fotobuch A4 Hochformat" 3
type_photo_folder "$photos" 3
for _ in $(seq 30); do grep -q "FOTOEXPLORER ACTION:show COUNT:20" "$log" && break; sleep 0.5; done
click_text "Fotos" 3 "105x200+0+110"             # the tab "Fotos" of the left dock
screen fotos
click 168 245                                    # the first thumbnail
xdotool key ctrl+a; sleep 1
xdotool mousemove 168 245 mousedown 1; sleep 0.3
for x in $(seq 180 40 560); do xdotool mousemove "$x" 330; sleep 0.1; end=$x; done
xdotool mousemove 580 350; sleep 0.5; xdotool mousemove 585 355; sleep 0.5
xdotool mouseup 1; sleep 2
[ -n "$(window_named "20 Fotos verteilen")" ] || fail "the drag did not reach the many-photos dialog"
screen fotos-verteilen
click_text "OK" 4 "$(xdotool getwindowgeometry --shell "$(window_named "20 Fotos verteilen")" |
  awk -F= '/^X=/{x=$2}/^Y=/{y=$2}/^WIDTH=/{w=$2}/^HEIGHT=/{h=$2}END{print w"x"h"+"x"+"y}')"
screen buch

# Saved with the mouse under the user's own name.
save_as "$book"
[ -s "$home/$book.vbk" ] || fail "the book was not saved in the home folder as \"$book\""

# Into the cart, and on to the order.
leave_editor_for_cart 1
screen warenkorb
click_text "Weiter zur Kasse" 4
expect_lines "WIZARD atShow KXOrderWizardScreenLogin" 1 "Weiter zur Kasse"
screen anmeldung
register_for_order "$email" "$password" Erika Mustermann
screen rechnungsadresse-leer
fill_billing_address Hauptstraße 1 12345 Musterstadt
screen rechnungsadresse
advance_to KXOrderWizardScreenOrderSummary       # payment and shipment as they are offered
# "AGB" in "Ich habe die AGB gelesen …" shows the provider's terms above the
# order wizard; "Abbrechen" leads back to it.
wizard_place
place="$(TEXT_PLACE=left find_text "Ich habe die AGB" 1 "${WIDTH}x${HEIGHT}+${X}+${Y}")"
[ -n "$place" ] || fail "no \"Ich habe die AGB\" on the order check"
read -r _ y <<<"$place"
click_text "AGB" 4 "${WIDTH}x30+${X}+$((y - 15))"
preferences="$(window_named "^Einstellungen$")"
[ -n "$preferences" ] || fail "\"AGB\" showed no terms"
[ "$(xdotool getactivewindow 2>/dev/null)" = "$preferences" ] || fail "the terms are not the active window"
client_place "$preferences"
for _ in $(seq 20); do grep -q '"/help/agb"' "$journal" && break; sleep 0.5; done
sleep 2
screen agb
reading="$(screen_text "${WIDTH}x${HEIGHT}+${X}+${Y}" | tr '\n' ' ')"
grep -q "Vertragsschluss" <<<"$reading" || fail "\"AGB\" does not show the provider's terms: $reading"
click_text "Abbrechen" 2 "${WIDTH}x80+${X}+$((Y + HEIGHT - 80))"
[ -z "$(window_named "^Einstellungen$")" ] || fail "\"Abbrechen\" left the terms open"
[ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$(xdotool getwindowname "$(window_named "Bestellassistent")")" ] \
  || fail "the order wizard is not in front after the terms"
screen nach-agb
buy_now
# "Rechnung drucken" on the thank-you screen: this desktop has no browser
# that it can open, so the program says so and names the address. The
# link is the second "Rechnung drucken": the sentence above names it first.
wizard_place
place="$(find_text "Rechnung drucken" 2 "${WIDTH}x${HEIGHT}+${X}+${Y}")"
[ -n "$place" ] || place="$(find_text "Rechnung drucken" 1 "${WIDTH}x${HEIGHT}+${X}+${Y}")"
[ -n "$place" ] || fail "no \"Rechnung drucken\" on the thank-you screen"
# shellcheck disable=SC2086
click $place 1 3
for _ in $(seq 20); do screen_text | grep -q "Internetbrowser" && break; sleep 0.5; done
screen rechnung-drucken
reading="$(screen_text | tr '\n' ' ')"
grep -q "Internetbrowser konnte nicht gestartet werden" <<<"$reading" \
  || fail "\"Rechnung drucken\" was answered with nothing: $reading"
grep -q "deposit" <<<"$reading" || fail "the answer to \"Rechnung drucken\" does not name the address: $reading"
note="$(window_named "^Hinweis$")"
[ -n "$note" ] || fail "the answer to \"Rechnung drucken\" is no window of its own"
# Its "OK" (whose tick hides the word from tesseract in the whole box) is
# read in the box's bottom row.
client_place "$note"
click_text "OK" 2 "${WIDTH}x50+${X}+$((Y + HEIGHT - 50))"
[ -z "$(window_named "^Hinweis$")" ] || fail "\"OK\" left the answer to \"Rechnung drucken\" open"
# The thank-you screen shows its web page: as root the engine needs its
# sandbox switched off, which the program does itself.
sleep 5
alive "after the thank-you screen showed its page"
grep -q "web engine starts without its sandbox" "$log" "$(dirname "$log")"/*.log 2>/dev/null \
  || [ "$(id -u)" -ne 0 ] || fail "the log does not say that the web engine runs without its sandbox"
click_next 4                                     # "Fertigstellen"
[ -z "$(window_named "Bestellassistent")" ] || fail "the order wizard is still open after Fertigstellen"
alive "after Fertigstellen"
inside_screen "after the order"
screen nach-fertigstellen
python3 -c 'import sys, urllib.request, json; o = json.loads(urllib.request.urlopen(sys.argv[1], timeout=5).read())["orders"]; assert len(o) == 1 and o[0]["state"] == "finished", o' \
  "http://127.0.0.1:$(cat "$state/port")/orders" || fail "the local server holds no finished order"
# The answer changed to "Ja, gerne" lets the program log go with the order.
python3 -c 'import sys, urllib.request, json; o = json.loads(urllib.request.urlopen(sys.argv[1], timeout=5).read())["orders"]; assert "vbk.kxl" in json.dumps(o[0]), o[0]' \
  "http://127.0.0.1:$(cat "$state/port")/orders" || fail "the order does not carry the program log vbk.kxl"

# "Hilfe" in the tool bar: the help page of the local server, in the
# program's own help window.
helps=$(grep -c '"/help/' "$journal" || true)
click_text "Hilfe" 4 "200x40+520+42"
for _ in $(seq 20); do [ "$(grep -c '"/help/' "$journal" || true)" -gt "$helps" ] && break; sleep 0.5; done
[ "$(grep -c '"/help/' "$journal" || true)" -gt "$helps" ] || fail "no help page was asked for"
sleep 3
alive "after the help page showed"
screen hilfe
# The help window closes with its "Schließen".
click_text "Schließen" 2

# ---- The photo cloud: the book stored with the shop account just
# registered. The start page lists it among the recent projects; storing
# without a login offers the login first and goes on after it.
opened=$(log_count "TAV:MODECHANGE TO:2")
# The list names the file by its whole path, which reads as one word: the
# first line under the heading.
place="$(find_text "Zuletzt geöffnete Projekte" 1 "700x200+0+380")"
[ -n "$place" ] || fail "no \"Zuletzt geöffnete Projekte\" on the start page"
read -r _ y <<<"$place"
screen_text "700x24+0+$((y + 18))" | grep -q "$book.vbk" || fail "the start page's recent projects do not name $book.vbk"
click 150 $((y + 30)) 1 4
expect_lines "TAV:MODECHANGE TO:2" $((opened + 1)) "the recent project on the start page"
screen buch-wieder-offen
click_text "Projekte" 1 "100x40+0+42"
screen projekte-menue
click_text "In der Foto-Cloud speichern" 2 "400x400+0+60"
logins=$(log_count "PICVAULTS ACTION:login SAVED:0 SUCCESS:1")
fill_cloud_login "$email" "$password" $((logins + 1)) cloud
for _ in $(seq 60); do grep -q '"picvaults_projectcommit"' "$journal" && break; sleep 0.5; done
grep -q '"picvaults_projectcommit"' "$journal" || fail "the book was not committed to the photo cloud"
close_stored_note
alive "after storing in the photo cloud"
# "Aus der Foto-Cloud öffnen" lists it under the name it was saved as.
click_text "Projekte" 1 "100x40+0+42"
click_text "Aus der Foto-Cloud öffnen" 3 "400x400+0+60"
choice="$(window_named "^BRIX picVaults$")"
[ -n "$choice" ] || fail "no choice of the projects in the photo cloud"
screen cloud-projekte
client_place "$choice"
[ -n "$(find_text "$book" 1 "${WIDTH}x${HEIGHT}+${X}+${Y}")" ] || fail "the photo cloud does not list \"$book\""
# The choice has no button but its projects: its title bar's close button
# leaves it.
click $((X + WIDTH - 10)) $((Y - 10)) 1 2
[ -z "$(window_named "^BRIX picVaults$")" ] || fail "the close button left the photo cloud's choice open"

# ---- A landscape book: "Fotobuch A4 Querformat" from the start page has
# pages wider than high, on the screen and in its saved file.
click_text "Startseite" 3 "200x40+60+42"
[ -n "$(window_named "Editor verlassen")" ] && { screen editor-verlassen; answer_prompt "Verlassen"; }
opened=$(log_count "TAV:MODECHANGE TO:2")
click_text "Fotobuch A4 Querformat" 3
# The photo folder is known by now: the editor opens without asking for it.
for _ in $(seq 10); do
  [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "Wo liegen Ihre Fotos?" ] && { type_photo_folder "$photos" 3; break; }
  grep -c "TAV:MODECHANGE TO:2" "$log" | grep -qvx "$opened" && break
  sleep 0.5
done
expect_lines "TAV:MODECHANGE TO:2" $((opened + 1)) "the landscape book"
screen querformat
save_as Querformat
[ -s "$home/Querformat.vbk" ] || fail "the landscape book was not saved"
python3 - "$home/Querformat.vbk" <<'PY' || fail "the landscape book's pages are not landscape"
import sys, xml.etree.ElementTree as ET
pages = [p for p in ET.parse(sys.argv[1]).getroot().iter("page") if p.get("width") and p.get("height")]
inner = [p for p in pages if p.get("type") in ("2", "4")] or pages
sizes = sorted({(float(p.get("width")), float(p.get("height"))) for p in inner})
print("landscape book's pages:", sizes)
assert inner and all(w > h for w, h in sizes), sizes
PY
quit_tav
for _ in $(seq 20); do kill -0 "$runner" 2>/dev/null || break; sleep 0.5; done

# ---- A card imported with the importer, as its --help says (kopilo
# -t <Zielverzeichnis>), with the mouse: the card folder chosen in the
# source box's folder dialog, "Alle importieren", the grouping's
# explanation closed with "OK", "Weiter" through grouping and rating; the
# finish shows the photos and the importer stays open.
make_card
start_kopilo
importer=$(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | head -1)
client_place "$importer"
[ "$X" -ge 0 ] && [ "$Y" -ge 15 ] && [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 800 ] \
  || fail "the importer's window is not inside the screen: ${WIDTH}x${HEIGHT}+${X}+${Y}"
screen importer
click $((X + 233)) $((Y + 46)) 1 2               # the source box
step=$((step + 1)); choose_folder "$(printf '%02d' "$step")-importer-ordner"
screen importer-quelle
bottom="${WIDTH}x70+${X}+$((Y + HEIGHT - 70))"
click_text "Alle importieren" 3 "$bottom"
wait_count "copies_in 1" 50 "the 50 photos were not copied"
sleep 2
screen importer-erklaerung
click_text "OK" 2 "$bottom"
screen importer-ereignisse
click_text "Weiter" 3 "$bottom"
screen importer-bewertung
click_text "Weiter" 1 "$bottom"
wait_count "find '$target' -name '*.JPG.xmp' | wc -l" 50 "the photos were not rated"
sleep 3
screen importer-fertig
check_event_folders
# The slideshow program is not installed here: the button offers the folder.
place="$(find_text "Ordner mit den Fotos öffnen" 1 "$bottom")"
[ -n "$place" ] || fail "no \"Ordner mit den Fotos öffnen\" on the importer's last step"
step=$((step + 1))
# shellcheck disable=SC2086
open_from_finish $place "$(printf '%02d' "$step")-importer-geoeffnet"
screen importer-bleibt
# Closed with its title bar's close button on the last step.
client_place "$importer"
click $((X + WIDTH - 10)) $((Y - 10)) 1 2
for _ in $(seq 20); do kill -0 "$tav" 2>/dev/null || break; sleep 0.5; done
kill -0 "$tav" 2>/dev/null && fail "the importer's close button did not close it"
echo "new user journey done: $out"
