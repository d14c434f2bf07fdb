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

make_photos
start_tav
click 103 137 1 5                                # start page: "Fotobuch A4 Hochformat"
xdotool type --delay 20 "$home/Bilder"; xdotool key Return; sleep 6
expect_lines "TAV:MODECHANGE TO:2" 1 "the new photo book"
xdotool mousemove 1400 880; sleep 1
shot 1-buch

click 1069 777 1 2                               # bottom line: "Produktdetails ändern"
xdotool key Down; sleep 0.5                      # the article box: the next article
click 664 283 1 0.5                              # the page count: 30
xdotool key ctrl+a; xdotool type 30; sleep 0.5
shot 2-eigenschaften
xdotool key Return; sleep 2                      # OK
xdotool key ctrl+s; sleep 2
xdotool type --delay 20 "$project"; xdotool key Return; sleep 3
[ -s "$project" ] || fail "the project was not saved"
grep -q 'articleid="1002"' "$project" || fail "the saved project is not of the chosen article"
pages=$(grep -c '<page ' "$project")
# 30 inner pages and the cover.
[ "$pages" -ge 30 ] || fail "the saved project has $pages pages, not 30 inner pages"

click 656 40 1 3                                 # tool bar: "Drucken"
click 662 393 1 0.5                              # "Ausgabedatei"
xdotool key ctrl+a; xdotool type --delay 20 "$proof"
click 503 436 1 2                                # "Einstellungen >>"
click 458 530 1 0.5                              # "Seiten von" 2 "bis" 3
click 570 530 1 0.3; xdotool key ctrl+a; xdotool type 2
click 645 530 1 0.3; xdotool key ctrl+a; xdotool type 3
shot 3-druckdialog
click 784 670 1 5                                # "Drucken"
expect_lines "DLG:PRINT ACTION:close" 1 "printing the proof"
grep -q "DLG:PRINT ACTION:setup PRINTRANGE:2 FROM:2 TO:3 SCENECOUNT:16 .*PRINTERFORMAT:PDF" "$log" ||
  fail "the print log does not name pages 2 to 3 of 16 into a PDF file"
[ "$(grep -c "DLG:PRINT ACTION:printpage" "$log")" -eq 2 ] || fail "not two double pages printed"
[ "$(pdfinfo "$proof" | sed -n 's/^Pages: *//p')" = 2 ] || fail "the proof PDF has not two pages"
pdftoppm -r 40 -png -f 1 -l 1 -singlefile "$proof" "$out/4-probedruck"

click 263 73 1 5                                 # tool bar: "Fotobuch-Assistent"
expect_lines "FBA ACTION:startAssistant" 1 "starting the book assistant"
# Both photos of the photo tab dragged onto the assistant's photo list.
click 178 223 1 1; xdotool key ctrl+a; sleep 1
xdotool mousemove 178 223 mousedown 1; sleep 0.3
for x in 250 400 600 800 830; do xdotool mousemove "$x" 221; sleep 0.15; done
xdotool mousemove 832 222; sleep 0.5; xdotool mouseup 1; sleep 4
click 1051 275 1 6                               # the photo screen's "Weiter"
expect_lines "FBA ACTION:next VALUE:designstyles" 1 "the assistant's design styles"
click 615 586 1 2                                # the assistant's story board: "Seiten 1-2"
xdotool mousemove 1400 880; sleep 1
shot 5-vorschau
click 877 765 1 6                                # "Vorschlag bearbeiten"
expect_lines "FBA ACTION:leaveAssistant REASON:proposalAccepted" 1 "taking the proposal"

click 1211 777 1 4                               # bottom line: "In den Warenkorb"
click 618 454 1 5                                # "Nur in den Warenkorb legen"
expect_lines "TAV:MODECHANGE TO:4" 1 "the book into the cart"
click 435 393 1 1                                # the gift box's "Farbe wählen"
for _ in $(seq 20); do [ -n "$(window_named "^Farbe w")" ] && break; sleep 0.5; done
[ -n "$(window_named "^Farbe w")" ] || fail "the colour choice of the gift box did not open"
shot 6-farbe
xdotool key Escape; sleep 1
[ -z "$(window_named "^Farbe w")" ] || fail "the colour choice stayed open"

click 125 40 1 3                                 # tool bar: "Startseite"
expect_lines "TAV:MODECHANGE TO:1" 2 "back to the start page"
click 77 261 1 3                                 # "Spielkarten Poker"
shot 7-grunddesign
click 513 467 1 1                                # the first ready-made project: "Herz"
click 840 657 1 5                                # "Spielkartenvorlage verwenden"
expect_lines "TAV:MODECHANGE TO:2" 2 "the ready-made project"
xdotool mousemove 1400 880; sleep 1
shot 8-spielkarten
xdotool search --onlyvisible --name "Herz" >/dev/null || fail "the editor does not show the project Herz"
quit_tav
grep "MODECHANGE\|DLG:PRINT" "$log" | tail -12
echo "product dialogs journey done: $out"
