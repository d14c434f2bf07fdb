#!/usr/bin/env bash
# Walks the book assistant of a new photo book on a virtual X server, as a
# person would: chooses a photo book on the start page (the first-launch
# question "Wo liegen Ihre Fotos?" gets the folder of the 12 bundled test
# photos), starts "Fotobuch-Assistent" from the editor's tool bar, drags all
# photos of the photo tab onto the assistant's photo list, goes on with its
# "Weiter" to the design styles, then to "Seitenanzahl" and "Kartenoptionen"
# (one picture of each of the four screens), and takes the built book into
# the editor with "Vorschlag bearbeiten". The log must show the proposal
# accepted with the 12 photos, and the editor the built pages.
# Then the unattended proposal: tav -runoption 9 -createProposal
# -proposalSourcePath <the same folder> must open the editor with the built
# book and log the same acceptance.
# Last a holiday: 300 photos of ten days (bursts of three to five shots, a
# sharp photo and its blurred copy twice a day, twelve upright photos stored
# sideways, GPS on every third) go into the assistant, the style "Klassisch"
# and 40 pages are chosen and the proposal taken into the editor, where its
# history starts anew ("Rückgängig" disabled, so undoing cannot empty the
# book), and saved.
# The project file must hold photos of all ten days, a photo on the cover
# and no double page with two photos of one burst; pictures of the cover
# and three double pages are taken.
#   tools/journeys/assistant-journey.sh <output-folder>
# Needs Xvfb, xdotool, ImageMagick and exiv2 (tools/install-deps.sh installs them).
# Run it alone: journeys on parallel displays collide.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-assistant-journey}" && cd "${1:-assistant-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
log="$home/data/log/tav.log"
photos="$home/Bilder"
mkdir -p "$photos"
cp "$root"/data/testfotos/*.jpg "$photos/"

fail() { shot failed; echo "assistant journey: $1" >&2; exit 1; }
count() { local n; n=$(grep -c "$1" "$log" 2>/dev/null) || true; echo "${n:-0}"; }
accepted="FBA ACTION:leaveAssistant REASON:proposalAccepted VALUE:1 FOTOSSELECTED:12"

# ---- interactively
start_tav; sleep 3
click 103 137 1 4                                 # start page: "Fotobuch A4 Hochformat"
type_photo_folder "$photos" 6                    # "Wo liegen Ihre Fotos?"
click 263 73 1 4                                  # tool bar: "Fotobuch-Assistent"
[ "$(count "FBA ACTION:startAssistant")" -gt 0 ] || fail "the assistant did not start"

# All photos of the photo tab dragged onto the assistant's photo list.
click 178 223 1 1; xdotool key ctrl+a; sleep 1
xdotool mousemove 178 223 mousedown 1; sleep 0.3
for x in 250 400 600 800 830; do xdotool mousemove "$x" 221; sleep 0.15; done
xdotool mousemove 832 222; sleep 0.5; xdotool mouseup 1; sleep 4
shot 1-fotos
click 1051 275 1 6                                # the photo screen's "Weiter"
[ "$(count "FBA ACTION:next VALUE:designstyles")" -gt 0 ] || fail "next did not reach the design styles"
shot 2-designstile
click 58 157 1 4                                  # the tab "Seitenanzahl"
shot 3-seitenanzahl
click 58 181 1 4                                  # the tab "Kartenoptionen"
shot 4-kartenoptionen
click 1021 765 1 6                                # the navigation bar's "Vorschlag bearbeiten"
shot 5-editor
[ "$(count "$accepted")" -gt 0 ] || fail "the proposal was not taken into the editor with the 12 photos"
quit_tav

# ---- unattended: the start variant of book proposals
rm -rf "$home/data"
start_tav -runoption 9 -createProposal -proposalSourcePath "$photos"; sleep 10
shot 6-proposal
[ "$(count "$accepted")" -gt 0 ] || fail "the unattended proposal was not built from the 12 photos"
quit_tav

# ---- a holiday of 300 photos
# Each day holds scenes of 1 to 5 shots; "T" is a sharp photo and its
# blurred copy. The manifest names each photo's day and burst.
holiday="$home/Urlaub"
mkdir -p "$holiday"
python3 - "$holiday" >"$home/holiday.sh" <<'PY'
import os, sys
folder = sys.argv[1]
pattern = [1, 4, 1, 1, 3, "T", 1, 5, 1, 1, 3, "T", 1, 1, 3]
quote = lambda a: "'" + a.replace("'", "'\\''") + "'"
manifest = open(os.path.join(folder, "..", "holiday.manifest"), "w")
number = 0
upright = 0
for day in range(10):
    for scene, size in enumerate(pattern):
        twin = size == "T"
        shots = 2 if twin else size
        for shot in range(shots):
            number += 1
            name = os.path.join(folder, "IMG_%03d.jpg" % number)
            burst = "%d-%d" % (day, scene) if shots > 2 else ""
            manifest.write("IMG_%03d.jpg %d %s\n" % (number, day + 1, burst))
            look = []
            if shots > 2:
                look = ["-roll", "+%d+0" % (shot * 7), "-modulate", str(100 + 2 * shot)]
            if twin and shot == 1:
                look = ["-blur", "0x9"]
            sideways = number % 25 == 3 and upright < 12
            upright += 1 if sideways else 0
            make = ["convert", "-size", "120x160" if sideways else "160x120", "-seed", str(day * 100 + scene + 7),
                    "plasma:fractal", "-resize", "1500x2000!" if sideways else "2000x1500!"] + look
            make += (["-rotate", "-90"] if sideways else []) + ["-quality", "85", name]
            minute = scene * 25
            tags = ["-M", "set Exif.Photo.DateTimeOriginal 2024:07:%02d %02d:%02d:%02d" % (10 + day, 9 + minute // 60, minute % 60, shot)]
            if sideways:
                tags += ["-M", "set Exif.Image.Orientation 6"]
            if number % 3 == 0:
                tags += ["-M", "set Exif.GPSInfo.GPSLatitudeRef N", "-M", "set Exif.GPSInfo.GPSLatitude 47/1 %d/1 0/1" % (10 + day),
                         "-M", "set Exif.GPSInfo.GPSLongitudeRef E", "-M", "set Exif.GPSInfo.GPSLongitude 11/1 %d/1 0/1" % (20 + scene)]
            print(" ".join(map(quote, make)) + " && exiv2 " + " ".join(map(quote, tags)) + " " + quote(name))
PY
xargs -P3 -I{} -d '\n' sh -c '{}' <"$home/holiday.sh"
[ "$(ls "$holiday" | wc -l)" -eq 300 ] || fail "the 300 holiday photos were not made"
rm -rf "$home/data"
start_tav; sleep 3
click 103 137 1 4                                 # start page: "Fotobuch A4 Hochformat"
xdotool type --delay 20 "$holiday"; xdotool key Return; sleep 8
click 263 73 1 4                                  # tool bar: "Fotobuch-Assistent"
click 178 223 1 1; xdotool key ctrl+a; sleep 1
xdotool mousemove 178 223 mousedown 1; sleep 0.3
for x in 250 400 600 800 830; do xdotool mousemove "$x" 221; sleep 0.15; done
xdotool mousemove 832 222; sleep 0.5; xdotool mouseup 1; sleep 15
shot 7-urlaub-fotos
click 1051 275 1 6                                # the photo screen's "Weiter"
click 211 223 2 8                                 # the design style "Klassisch"
shot 8-urlaub-stil
click 58 157 1 2                                  # the tab "Seitenanzahl"
click 212 161 1 0.5; xdotool key ctrl+a; xdotool type --delay 50 "40"; xdotool key Return; sleep 10
shot 9-urlaub-seitenanzahl
click 1197 684 1 8                                # the preview's "Vorschlag bearbeiten"
shot 10-urlaub-doppelseite-1
# The book taken into the editor starts its history anew: undoing the
# assistant's builds would empty it, so "Rückgängig" is disabled (a pale
# icon) and a click on it leaves the book as it is.
enabled() { [ "$(convert "$out/$1.png" -crop 14x14+"$2"+65 -format '%[fx:minima.intensity<0.3?1:0]' info:)" = 1 ]; }
enabled 10-urlaub-doppelseite-1 347 && fail "Rückgängig is enabled after the proposal was taken"
click 354 73 1 3                                  # the tool bar's "Rückgängig"
shot 10a-urlaub-rueckgaengig
enabled 10a-urlaub-rueckgaengig 371 && fail "Wiederherstellen is enabled though nothing was undone"
click 445 679 1 3                                 # the storyboard's cover
click 835 600 1 2                                 # "Ganze Doppelseite"
shot 11-urlaub-einband
for page in 5 12; do
  # The editor's hint on videos in a book comes up after a while: closed first.
  xdotool key Escape; sleep 1
  for _ in $(seq "$page"); do click 603 621 1 0.3; done; sleep 2   # the next double page
  shot "12-urlaub-doppelseite-$page"
done
# The hint may have come up meanwhile.
xdotool key Escape; sleep 1; xdotool key Escape; sleep 1
click 44 73 1 3                                   # the tool bar's "Speichern": a new project asks where
shot 13-urlaub-speichern
project="$home/Urlaub.vbk"
xdotool type --delay 20 "$project"; xdotool key Return; sleep 5
[ -s "$project" ] || fail "the holiday book was not saved"
cp "$project" "$out/Urlaub.vbk"
quit_tav
python3 - "$project" "$home/holiday.manifest" <<'PY' || fail "the holiday book is not as a person would keep it"
import re, sys, xml.etree.ElementTree as ET
days, bursts = {}, {}
for line in open(sys.argv[2]):
    parts = line.split()
    days[parts[0]] = int(parts[1])
    bursts[parts[0]] = parts[2] if len(parts) > 2 else ""
def photos(element):
    found = []
    for node in element.iter():
        for value in node.attrib.values():
            match = re.search(r"(IMG_\d{3}\.jpg)$", value)
            if match:
                found.append(match.group(1))
    return found
scenes = list(ET.parse(sys.argv[1]).getroot().iter("scene"))
problems = []
if not photos(scenes[0]):
    problems.append("the cover holds no photo")
every = [p for scene in scenes[1:] for p in photos(scene)]
seen_days = sorted({days[p] for p in every})
if len(seen_days) != 10:
    problems.append("photos of the days %s only" % seen_days)
for number, scene in enumerate(scenes[1:], 1):
    kept = [bursts[p] for p in photos(scene) if bursts[p]]
    if len(kept) != len(set(kept)):
        problems.append("double page %d holds two photos of one burst" % number)
print("holiday book: %d photos, days %s, %d double pages" % (len(every), seen_days, len(scenes) - 1))
for problem in problems:
    print(problem, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
echo "assistant journey done: $out"
