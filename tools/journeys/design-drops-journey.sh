#!/usr/bin/env bash
# Designs a new photo book by dragging, with the mouse alone at 1280 x 800
# and a window manager: two photos onto the first double page, the design
# style "Modern" onto its storyboard entry "Seiten 1–2" (the photos take the
# style's places), the book template page "Kennenlernen" of "Hochzeit" onto
# "Seiten 3–4" (its frames appear there), the heart mask onto the left
# photo (the photo shows through the heart), and a legacy map as background
# of both pages through the context menu "Neu" > "Karte als Hintergrund über
# die Doppelseite". Saves and checks the project file. Then opens the
# project with a cover whose spine carries the logo, cuts the logo with the
# tool bar's scissors and brings it back with its undo button, saving and
# checking after each. Pictures of each step land in the output folder.
#   tools/journeys/design-drops-journey.sh <output-folder>
# Needs Xvfb, openbox, xdotool and ImageMagick (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-design-drops-journey}" && cd "${1:-design-drops-journey}" && pwd)"
export TAV_SCREEN_SIZE=1280x800
source "$root/tools/journeys/xvfb-session.sh"
make_photos
log="$home/data/log/tav.log"

fail() { shot failed; echo "design drops journey: $1" >&2; exit 1; }
# Drags from (x, y) to (x, y) in small steps, as a hand does.
drag() {
  xdotool mousemove "$1" "$2" mousedown 1; sleep 0.4
  local step
  for step in 1 2 3 4 5 6; do
    xdotool mousemove $(($1 + ($3 - $1) * step / 6)) $(($2 + ($4 - $2) * step / 6)); sleep 0.2
  done
  xdotool mouseup 1; sleep 3
}
# Saves through the tool bar's "Speichern"; the file dialog takes the name
# only the first time.
save() {
  click 45 93 1 2
  if [ ! -e "$1" ]; then xdotool type --delay 20 "$1"; xdotool key Return; sleep 3; fi
  [ -s "$1" ] || fail "$1 was not saved"
}
# Prints what the project file says, one finding a line.
project() {
  python3 - "$1" <<'PY'
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
scenes = root.findall("scene")
def pages(i): return scenes[i].findall("page")
print("style", ",".join(sorted({p.get("designstyle") or "" for p in pages(1)})))
print("bookpage", ",".join(p.get("designstyle") or "" for p in pages(2)))
areas = [a for p in pages(1) for a in p.findall("area")]
print("masked", sum(1 for a in areas if a.get("type") == "2" and a.find("mask") is not None))
print("mapbackground", ",".join("%s:%s" % (a.get("type"), a.get("width")) for a in areas if a.get("type") == "16"))
print("spinelogo", sum(1 for p in pages(0) for a in p.findall("area") if a.get("type") == "512"))
PY
}
finding() { project "$1" | sed -n "s/^$2 //p"; }

start_window_manager
start_tav; sleep 3
click 103 157 1 5                                # "Fotobuch A4 Hochformat"
type_photo_folder "$home/Bilder" 8
click 53 127 1 2                                 # the tab "Fotos" of the left dock
drag 168 245 560 300                             # "strand" onto the left page
drag 274 245 850 300                             # "wald" onto the right page
shot 1-photos

click 53 152 1 2                                 # the tab "Designstile"
drag 256 440 619 675                             # "Modern" onto "Seiten 1–2" of the storyboard
expect_lines "ACTION:appyStyle METHOD:droptarget TYPE:style" 1 "the style dropped on the storyboard"
shot 2-style-on-storyboard

click 53 177 1 2                                 # "Buchvorlagen"
click 340 307 1 2                                # the pages of "Hochzeit" (its arrow)
shot 3-book-template-pages
drag 256 460 748 675                             # "Kennenlernen" onto "Seiten 3–4"
click 748 675 1 2                                # the double page shown: its new frames
shot 4-book-template-page-on-storyboard
click 619 675 1 2                                # back to "Seiten 1–2"

click 53 277 1 2                                 # "Masken"
click 263 212 1 1; click 126 171 1 2             # the category "Alle"
drag 245 262 570 350                             # the heart onto the left photo
shot 5-mask-on-photo

click 444 170 1 1                                # the page's corner beside the heart: nothing selected
click 444 170 3 1.5                              # its context menu
xdotool mousemove 494 182; sleep 0.3; click 504 182 1 1.5   # "Neu"
shot 6-neu-menu
xdotool mousemove 824 282; sleep 0.2; click 884 307 1 3     # "Karte als Hintergrund über die Doppelseite"
shot 7-map-background

save "$home/Drops.vbk"
cp "$home/Drops.vbk" "$out/"
[ "$(finding "$home/Drops.vbk" style)" = 125116 ] || fail "\"Modern\" is not the style of Seiten 1–2: $(project "$home/Drops.vbk")"
[ "$(finding "$home/Drops.vbk" bookpage)" = 130101,130101 ] || fail "Seiten 3–4 have no page of \"Hochzeit\": $(finding "$home/Drops.vbk" bookpage)"
[ "$(finding "$home/Drops.vbk" masked)" = 1 ] || fail "not one masked photo on Seiten 1–2"
[ "$(finding "$home/Drops.vbk" mapbackground)" = 16:4200 ] || fail "no legacy map across both pages: $(finding "$home/Drops.vbk" mapbackground)"
quit_tav

# The same book with a cover whose spine carries the logo.
python3 - "$home/Drops.vbk" "$home/Ruecken.vbk" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
cover = '''  <scene tilted="0" tiltangle="0" spotcoloronly="0">
    <page width="2100" height="2970" type="32"/>
    <page width="160" height="2970" type="64">
      <area x="20" width="120" y="2500" height="300" type="512" angle="0"/>
    </page>
    <page width="2100" height="2970" type="1"/>
  </scene>
'''
text = re.sub(r'  <scene[^>]*>\s*<page [^>]*\btype="1"[^>]*/>\s*</scene>\n', cover, text, count=1)
open(sys.argv[2], "w").write(text)
PY
[ "$(finding "$home/Ruecken.vbk" spinelogo)" = 1 ] || fail "the project with a spine logo was not written"
start_tav "$home/Ruecken.vbk"; sleep 3
click 489 675 1 2                                # the cover, first in the storyboard
shot 8-cover-with-spine-logo
click 686 508 1 1                                # the logo on the spine
shot 9-spine-logo-selected
click 461 93 1 2                                 # the scissors: "Ausschneiden"
shot 10-spine-logo-cut
save "$home/Ruecken.vbk"
[ "$(finding "$home/Ruecken.vbk" spinelogo)" = 0 ] || fail "the cut left the spine logo on"
click 355 93 1 2                                 # the undo button
shot 11-spine-logo-back
save "$home/Ruecken.vbk"
[ "$(finding "$home/Ruecken.vbk" spinelogo)" = 1 ] || fail "undo did not bring the spine logo back"
cp "$home/Ruecken.vbk" "$out/"
quit_tav
echo "design drops journey done: $out"
