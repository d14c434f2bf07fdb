#!/usr/bin/env bash
# Orders photo prints on a virtual X server and produces them as a disc
# order would: opens "Fotoabzüge bestellen" on the start page of a fresh
# data folder, drags three photos (red and green landscape JPEGs, a blue
# one stored landscape with EXIF orientation 6, so shown upright) from
# tools/drag-source onto the grid, chooses 11x17 for all three, then 13x18
# for the blue one alone, goes "In den Warenkorb" and quits keeping the
# cart. Then tools/produce runs on that data folder. It fails unless the
# run succeeds with two jobs and no error, three JPEGs are written whose
# sides keep the photos' 3:2 (prints of variable length), each with
# Orientation 1 and the source's DateTimeOriginal, and the blue print
# is upright (taller than wide). A contact sheet of the produced files is
# kept as `kontaktbogen.png`. Then the leave-cart and maps journeys make
# their books, put them into the cart and produce them (into "buch" and
# "karte"); every produced picture and PDF is checked and shown on one
# contact sheet, `produktion-alle.png`.
# Pictures: `1-fotos.png`, `2-formate.png`, `3-warenkorb.png`,
# `kontaktbogen.png`, `produktion-alle.png`.
#   tools/journeys/production-journey.sh <output-folder>
# Needs Xvfb, xdotool, ImageMagick and exiv2 (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-production-journey}" && cd "${1:-production-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
source "$root/tools/journeys/journey-production.sh"
log="$home/data/log/tav.log"
cart="$home/data/shopcart"
produced="$out/produziert"

fail() { shot failed; echo "production journey: $1" >&2; exit 1; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }

mkdir -p "$home/Abzuege"
convert -size 1800x1200 xc:'#c03030' "$home/Abzuege/rot.jpg"
convert -size 1800x1200 xc:'#30a040' "$home/Abzuege/gruen.jpg"
convert -size 1800x1200 xc:'#3050c0' "$home/Abzuege/blau.jpg"
for photo in rot gruen blau; do
  exiv2 -M"set Exif.Photo.DateTimeOriginal 2026:07:14 09:30:00" "$home/Abzuege/$photo.jpg"
done
exiv2 -M"set Exif.Image.Orientation 6" "$home/Abzuege/blau.jpg"
drag_source="$home/drag-source"
g++ -std=c++17 -fPIC "$root/tools/drag-source/main.cpp" -o "$drag_source" $(pkg-config --cflags --libs Qt5Widgets)

start_tav
click 175 $((298 + $(start_page_shift))) 1 4     # start page: "Fotoabzüge bestellen"
expect_lines "TAV:MODECHANGE TO:8" 1 "Fotoabzüge bestellen"
xdotool key Escape; sleep 1                      # no photo folder chosen now

"$drag_source" "$home"/Abzuege/*.jpg >"$out/drag-source.log" 2>&1 &
companions="$companions $!"
sleep 2
xdotool mousemove 60 40 mousedown 1; sleep 0.5
for point in "200 200" "500 350" "760 420" "800 400"; do xdotool mousemove $point; sleep 0.3; done
xdotool mouseup 1; sleep 3
grep -q "drop accepted" "$out/drag-source.log" || fail "the grid refused the photos"
xdotool mousemove 900 600; sleep 1
shot 1-fotos

click 720 98 1 1                                 # "Format" of all three: 11x17
xdotool key Down Return; sleep 2
expect_lines "FotoMode ACTION:userChangedCurrentProduct" 1 "11x17 for all"
click 422 202 1 1                                # the first print (blue) alone
click 720 98 1 1                                 # its "Format": 13x18
xdotool key Down Return; sleep 2
expect_lines "FotoMode ACTION:userChangedCurrentProduct" 2 "13x18 for the blue print"
xdotool mousemove 900 600; sleep 1
shot 2-formate

click 1205 750 1 3                               # "In den Warenkorb"
expect_lines "TAV:MODECHANGE TO:4" 1 "In den Warenkorb"
shot 3-warenkorb

main=$(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | head -1 || true)
[ -n "$main" ] && xdotool windowfocus "$main" 2>/dev/null || true
xdotool key ctrl+q; sleep 2
question=$(window_named "Achtung" || true)
[ -n "$question" ] || fail "no question about the cart when quitting"
eval "$(xdotool getwindowgeometry --shell "$question")"
click $((X + 180)) $((Y + 140)) 1 1              # "Warenkorb speichern"
for _ in $(seq 20); do kill -0 "$tav" 2>/dev/null || break; sleep 0.5; done
kill -0 "$tav" 2>/dev/null && fail "tav did not quit after keeping the cart"
wait "$tav" 2>/dev/null || true
[ -f "$cart/shopcart.vbk" ] || fail "no shopcart.vbk after keeping the cart"
cp "$cart/shopcart.vbk" "$out/shopcart.vbk"
[ "$(grep -o 'articleid="[0-9]*"' "$cart/shopcart.vbk" | sort -u | wc -l)" -eq 2 ] ||
  fail "the cart does not hold prints of two formats"

# Production of the kept cart, as a disc order, into an empty folder.
produce_cart "$produced" "the prints"
cat "$out/produce.out"
grep -q "^jobs: 2," "$out/produce.out" || fail "not one job per format"
mapfile -t files < <(find "$produced" -maxdepth 1 -iname '*.jpg' | sort)
[ "${#files[@]}" -eq 3 ] || fail "not three produced photos but ${#files[@]}"
upright=0
for file in "${files[@]}"; do
  read -r width height < <(identify -format "%w %h\n" "$file")
  short=$((width < height ? width : height)); long=$((width < height ? height : width))
  # 3:2 photos keep their proportions on a print of variable length.
  [ $((long * 2 - short * 3)) -le 3 ] && [ $((short * 3 - long * 2)) -le 3 ] ||
    fail "$(basename "$file") is $width x $height, not 3:2"
  [ "$(exiv2 -q -K Exif.Image.Orientation -Pv "$file" 2>/dev/null)" = "1" ] ||
    fail "$(basename "$file") is not stored with Orientation 1"
  [ "$(exiv2 -q -K Exif.Photo.DateTimeOriginal -Pv "$file" 2>/dev/null)" = "2026:07:14 09:30:00" ] ||
    fail "$(basename "$file") lost the capture time"
  mean=$(convert "$file" -resize 1x1 -format "%[fx:int(255*b)]" info:)
  if [ "$mean" -gt 150 ]; then
    [ "$height" -gt "$width" ] || fail "the blue print is not upright"
    upright=1
  fi
done
[ "$upright" -eq 1 ] || fail "no blue print among the produced photos"
montage -font DejaVu-Sans -label '%f %wx%h' "${files[@]}" -geometry 300x300+8+8 "$out/kontaktbogen.png"

# The designed products: the book of the leave-cart journey (photos, text,
# clipart) and the map book of the maps journey (tiles from its loopback
# server), each made, put into the cart and produced by its journey; one
# contact sheet shows everything produced.
"$root/tools/journeys/leave-cart-journey.sh" "$out/buch" >"$out/buch.log" 2>&1 ||
  { tail -20 "$out/buch.log" >&2; fail "the book of the leave-cart journey was not produced"; }
"$root/tools/journeys/maps-journey.sh" "$out/karte" >"$out/karte.log" 2>&1 ||
  { tail -20 "$out/karte.log" >&2; fail "the map book of the maps journey was not produced"; }
for book in buch karte; do
  [ -f "$out/$book/produziert/data.vbk" ] || fail "the $book was produced without its project copy"
  check_produced "$out/$book/produziert"
done
pdftotext "$out/buch/produziert/text.pdf" - 2>/dev/null | grep -q "Ihr Text" || fail "the book's text PDF lacks its text"
contact_sheet "$out/produktion-alle.png" "$produced" "$out/buch/produziert" "$out/karte/produziert"
echo "production journey done: $out"
