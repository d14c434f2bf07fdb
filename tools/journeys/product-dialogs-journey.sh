#!/usr/bin/env bash
# Uses the product dialogs like a person would, on a virtual X server:
# makes a photo book ("Fotobuch A4 Hochformat" with two photos), opens
# "Produktdetails ändern", picks the next article and 30 pages, saves the
# project and checks the saved article and page count; prints double
# pages 2 to 3 as a proof into a PDF file (the print dialog's "Drucken in
# Datei", pages 2-3) and checks the file's page count with pdfinfo; looks
# at the book in the book assistant's preview ("Fotobuch-Assistent", the
# photos, "Weiter") and takes its proposal ("Vorschlag bearbeiten"); puts
# the book into the cart ("Nur in den Warenkorb legen") and opens the gift
# box's "Farbe wählen", which it closes again; then goes to the start page,
# picks "Spielkarten Poker", chooses the ready-made project "Herz" and finds
# it open in the editor.
# Pictures: `1-buch.png`, `2-eigenschaften.png`, `3-druckdialog.png`,
# `4-probedruck.png`, `5-vorschau.png`, `6-farbe.png`, `7-grunddesign.png`,
# `8-spielkarten.png`.
#   tools/journeys/product-dialogs-journey.sh <output-folder>
# Needs Xvfb, xdotool, ImageMagick and poppler-utils (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-product-dialogs-journey}" && cd "${1:-product-dialogs-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
log="$home/data/log/tav.log"
project="$home/Fotobuch.vbk"
proof="$home/Probedruck.pdf"

fail() { shot failed; echo "product dialogs journey: $1" >&2; exit 1; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
# The labels of ready-made projects follow the program's language.
export LANG=de_DE.UTF-8

# The headline bar (the top strip of the main window) and the part below it.
headline() { tav_window; echo "${WIDTH}x70+${X}+${Y}"; }
below_headline() { tav_window; echo "${WIDTH}x$((HEIGHT - 70))+${X}+$((Y + 70))"; }
# The bottom strip of the main window (the editor's and the assistant's bottom line).
bottom_line() { tav_window; echo "${WIDTH}x80+${X}+$((Y + HEIGHT - 80))"; }
away() { xdotool mousemove "$(screen_size | cut -d' ' -f1)" "$(screen_size | cut -d' ' -f2)"; sleep 0.5; }
# Waits up to 20 seconds for a file that is not empty.
wait_for_file() { for _ in $(seq 40); do [ -s "$1" ] && return 0; sleep 0.5; done; return 1; }

make_photos
start_tav
click_text "Fotobuch A4 Hochformat" 1            # start page
type_photo_folder "$home/Bilder" 1               # "Wo liegen Ihre Fotos?"
expect_lines "TAV:MODECHANGE TO:2" 1 "the new photo book"
away
shot 1-buch

click_text "Produktdetails ändern" 1 "$(bottom_line)"
wait_for_text "Seitenzahl" >/dev/null || exit 1
xdotool key Down; sleep 0.5                      # the article box: the next article
click_beside_text "Seitenzahl" 150 0 0.5         # the page count: 30
xdotool key ctrl+a; xdotool type 30; sleep 0.5
shot 2-eigenschaften
click_text "OK" 1
xdotool key ctrl+s                               # save: the file dialog asks for a name
for _ in $(seq 40); do
  case "$(xdotool getwindowfocus getwindowname 2>/dev/null)" in *speichern*|*Speichern*) break ;; esac; sleep 0.5
done
xdotool type --delay 20 "$project"; xdotool key Return
wait_for_file "$project" || fail "the project was not saved"
sleep 1                                          # the file is written whole
grep -q 'articleid="1002"' "$project" || fail "the saved project is not of the chosen article"
pages=$(grep -c '<page ' "$project")
# 30 inner pages and the cover.
[ "$pages" -ge 30 ] || fail "the saved project has $pages pages, not 30 inner pages"

click_text "Drucken" 1 "$(headline)"             # tool bar
click_beside_text "Ausgabedatei" 220 0 0.5
xdotool key ctrl+a; xdotool type --delay 20 "$proof"
click_text "Einstellungen" 1 "$(below_headline)" # "Einstellungen >>"
# "Seiten von" 2 "bis" 3: the radio button and the two boxes right of its words.
place="$(wait_for_text "Seiten von")" || exit 1
read -r px py <<<"$place"
click "$px" "$py" 1 0.5
click $((px + 64)) "$py" 1 0.3; xdotool key ctrl+a; xdotool type 2
click $((px + 145)) "$py" 1 0.3; xdotool key ctrl+a; xdotool type 3
shot 3-druckdialog
# The dialog's "Drucken" stands in the row of its "Abbrechen" (the printer's
# name above says "In PDF-Datei drucken").
place="$(wait_for_text "Abbrechen")" || exit 1
read -r _ ay <<<"$place"
tav_window
click_text "Drucken" 1 "${WIDTH}x40+$X+$((ay - 20))"
for _ in $(seq 40); do grep -q "DLG:PRINT ACTION:close" "$log" && break; sleep 0.5; done
expect_lines "DLG:PRINT ACTION:close" 1 "printing the proof"
grep -q "DLG:PRINT ACTION:setup PRINTRANGE:2 FROM:2 TO:3 SCENECOUNT:16 .*PRINTERFORMAT:PDF" "$log" ||
  fail "the print log does not name pages 2 to 3 of 16 into a PDF file"
[ "$(grep -c "DLG:PRINT ACTION:printpage" "$log")" -eq 2 ] || fail "not two double pages printed"
wait_for_file "$proof" || fail "no proof PDF"
[ "$(pdfinfo "$proof" | sed -n 's/^Pages: *//p')" = 2 ] || fail "the proof PDF has not two pages"
pdftoppm -r 40 -png -f 1 -l 1 -singlefile "$proof" "$out/4-probedruck"

click_text "Fotobuch-Assistent" 1                # tool bar
expect_lines "FBA ACTION:startAssistant" 1 "starting the book assistant"
shot 4b-assistent
# Both photos of the photo tab dragged onto the assistant's photo list,
# the box below its choice "Alle Fotos". The photo tab's count stands in the
# left half of the window (the right one has "0 Fotos im Buch").
tav_window
place="$(wait_for_text "2 Fotos" 20 "$((WIDTH / 2))x${HEIGHT}+$X+$Y")" || exit 1
read -r tx ty <<<"$place"
from_x=$((tx + 43)); from_y=$((ty + 65))          # the first photo below the count
place="$(wait_for_text "Alle Fotos")" || exit 1
read -r lx ly <<<"$place"
to_x=$((lx + 150)); to_y=$((ly + 54))
click "$from_x" "$from_y" 1 0.5; xdotool key ctrl+a; sleep 0.5
xdotool mousemove "$from_x" "$from_y" mousedown 1; sleep 0.3
for step in 1 2 3 4 5; do
  xdotool mousemove $((from_x + (to_x - from_x) * step / 5)) $((from_y + (to_y - from_y) * step / 5)); sleep 0.15
done
xdotool mousemove $((to_x + 2)) $((to_y + 1)); sleep 0.5; xdotool mouseup 1
echo "dragged the photos from $from_x,$from_y to $to_x,$to_y"
wait_for_text "2 Fotos für Ihr Fotobuch ausgewählt" >/dev/null || exit 1
shot 4c-fotos
click_text "Weiter" 1                            # the photo screen's "Weiter"
expect_lines "FBA ACTION:next VALUE:designstyles" 1 "the assistant's design styles"
click_text "Seiten 1–2" 1                        # the assistant's story board
away
shot 5-vorschau
click_text "Vorschlag bearbeiten" 1 "$(bottom_line)"
expect_lines "FBA ACTION:leaveAssistant REASON:proposalAccepted" 1 "taking the proposal"

click_text "In den Warenkorb" 1 "$(bottom_line)"
click_text "Nur in den Warenkorb legen" 1
expect_lines "TAV:MODECHANGE TO:4" 1 "the book into the cart"
click_text "Farbe wählen" 1                      # the gift box's
[ -n "$(wait_for_window "^Farbe w")" ] || fail "the colour choice of the gift box did not open"
shot 6-farbe
xdotool key Escape
wait_for_no_window "^Farbe w" || fail "the colour choice stayed open"

click_text "Startseite" 1 "$(headline)"          # tool bar
expect_lines "TAV:MODECHANGE TO:1" 2 "back to the start page"
click_text "Spielkarten Poker" 1
wait_for_text "Herz" >/dev/null || exit 1
shot 7-grunddesign
click_text "Herz" 1                              # the first ready-made project
click_text "Spielkartenvorlage verwenden" 1
expect_lines "TAV:MODECHANGE TO:2" 2 "the ready-made project"
away
shot 8-spielkarten
[ -n "$(wait_for_window "Herz")" ] || fail "the editor does not show the project Herz"
quit_tav
grep "MODECHANGE\|DLG:PRINT" "$log" | tail -12
echo "product dialogs journey done: $out"
