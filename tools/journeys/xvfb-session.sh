# Helpers for driving tav like a person would, on a virtual X server.
# Source it from a script that has set $out (the output folder):
#   source "$root/tools/journeys/xvfb-session.sh"
# It starts Xvfb in a fresh home folder ($home), and on exit stops tav and
# Xvfb, copies tav's log folder into $out and removes the home folder.
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
home="$(mktemp -d)"
# TAV_BUILD_DIR picks the build folder whose tav runs (default: build).
# Xvfb picks a free display itself, so journeys can run side by side.
# TAV_SCREEN_SIZE sets the screen (default 1440x900), e.g. 1280x800.
Xvfb -displayfd 3 -screen 0 "${TAV_SCREEN_SIZE:-1440x900}x24" -nolisten tcp 3>"$home/.display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$home/.display" ] && break; sleep 0.1; done
display=":$(head -n1 "$home/.display")"
tav=""
# Further processes of a journey (a loopback server) to stop on exit.
companions=""
trap 'kill $tav $companions $xvfb 2>/dev/null || true; cp -r "$home/data/log" "$out/" 2>/dev/null || true; rm -rf "$home"' EXIT
export DISPLAY="$display"
# A command that fails ends the journey (set -e): say where.
set -E
trap 'echo "journey: a command failed in line $LINENO of $(basename "${BASH_SOURCE[0]}")" >&2' ERR
sleep 1

# Starts openbox on the virtual screen, so that windows get title bars,
# placement and focus as on a desktop. A journey calls it before its first
# window; journeys written for a bare X server do not.
start_window_manager() {
  command -v openbox >/dev/null || fail "openbox is not installed (tools/install-deps.sh)"
  HOME="$home" openbox --sm-disable >"$out/openbox.log" 2>&1 &
  companions="$companions $!"
  sleep 1
}
# A fresh data folder has not been asked about usage data, so tav's first
# start shows the welcome wizard. Journeys about something else start with
# the question answered as after a consent (README, "Where files are kept");
# one that wants the wizard sets welcome_wizard=ask before start_tav.
answer_welcome_wizard() {
  [ "${welcome_wizard:-}" = ask ] && return 0
  grep -qs '^sendLogOnShutDownDecision=' "$home/data/settings.ini" && return 0
  mkdir -p "$home/data"
  printf '\n[%%General]\nsendLogOnShutDownDecision=1\n' >>"$home/data/settings.ini"
}
# As a person starts it: tav switches the web engine's sandbox off itself
# when it runs as root.
start_tav() {
  answer_welcome_wizard
  HOME="$home" TAV_DATA_HOME="$home/data" \
    "${TAV_BUILD_DIR:-$root/build}/bin/tav" "$@" >"$out/tav.log" 2>&1 &
  tav=$!
  # A loaded machine may take longer than the usual five seconds to show
  # the window: wait for it (up to a minute), then let it settle.
  timeout 60 xdotool search --sync --onlyvisible --pid "$tav" >/dev/null 2>&1 || true
  sleep 5
}
shot() { import -window root "$out/$1.png"; }
# Quits with Ctrl+Q and waits up to ten seconds before it stops tav itself.
quit_tav() {
  xdotool key ctrl+q
  for _ in $(seq 20); do kill -0 "$tav" 2>/dev/null || break; sleep 0.5; done
  kill "$tav" 2>/dev/null || true
  wait "$tav" 2>/dev/null || true
}
# Starts the loopback server for map tiles and the place search
# (tools/journeys/maps-journey-server.py) with the search answer of the JSON file,
# and points tav at it; its request log is $home/server.out.
start_map_server() {
  python3 "$root/tools/journeys/maps-journey-server.py" "$1" >"$home/server.out" 2>&1 &
  companions="$companions $!"
  for _ in $(seq 100); do [ -s "$home/server.out" ] && break; sleep 0.1; done
  port="$(head -n1 "$home/server.out")"
  [ -n "$port" ] || fail "the loopback server did not start"
  export TAV_TILE_URL="http://127.0.0.1:$port/tiles/{z}/{x}/{y}.png"
  export TAV_OSM_SEARCH_URL="http://127.0.0.1:$port/search"
}
# Starts the loopback order server of the build (bin/kx-loopback-server)
# with the scenario of the JSON file given (optional) and points tav at it;
# its journal, one JSON line per request, is $out/order-journal.jsonl.
# Further arguments go to the server (e.g. --cloud-copies <folder>).
start_order_server() {
  local arguments=(--journal "$out/order-journal.jsonl")
  if [ -n "${1:-}" ]; then arguments+=(--scenario "$1"); fi
  arguments+=("${@:2}")
  "${TAV_BUILD_DIR:-$root/build}/bin/kx-loopback-server" "${arguments[@]}" \
    >"$home/order-server.port" 2>"$out/order-server.log" &
  companions="$companions $!"
  for _ in $(seq 100); do [ -s "$home/order-server.port" ] && break; sleep 0.1; done
  local port
  port="$(head -n1 "$home/order-server.port")"
  [ -n "$port" ] || fail "the order server did not start"
  export TAV_SERVER_URL="http://127.0.0.1:$port/"
}
click() { xdotool mousemove "$1" "$2" click "${3:-1}"; sleep "${4:-1}"; }
# The client area of the window $1, as xwininfo gives it (under a window
# manager xdotool adds the frame's offset once more): sets X, Y, WIDTH and
# HEIGHT.
client_place() {
  local info
  info="$(xwininfo -id "$1")"
  X=$(awk '/Absolute upper-left X/{print $NF}' <<<"$info"); Y=$(awk '/Absolute upper-left Y/{print $NF}' <<<"$info")
  WIDTH=$(awk '/Width:/{print $NF}' <<<"$info"); HEIGHT=$(awk '/Height:/{print $NF}' <<<"$info")
}
# Types the folder into "Wo liegen Ihre Fotos?" once that dialog has the
# keyboard: on a loaded machine it comes later than a fixed wait, and keys
# typed before it would reach the editor. Then waits the seconds given (3).
type_photo_folder() {
  local _
  for _ in $(seq 120); do
    [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "Wo liegen Ihre Fotos?" ] && break
    sleep 0.5
  done
  [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "Wo liegen Ihre Fotos?" ] \
    || fail "the photo folder dialog did not get the keyboard"
  sleep 0.5
  xdotool type --delay 20 "$1"; xdotool key Return; sleep "${2:-3}"
}
# Both clicks from one xdotool, 80 ms apart: two separate calls may lie
# further apart than the double-click interval on a loaded machine.
double_click() { xdotool mousemove "$1" "$2" click --repeat 2 --delay 80 1; sleep "${3:-1}"; }
# The start page lists the catalogue's priced products, one row of 31
# pixels each; the row of links ("Projekt öffnen", "Fotoabzüge bestellen",
# …, "Videohilfe") and the recent projects below it move down with each
# product. Prints how far they lie below their place for five products.
start_page_shift() {
  python3 - "$root/data/catalogue.xml" <<'PY'
import sys, xml.etree.ElementTree as ET
products = sum(1 for a in ET.parse(sys.argv[1]).getroot().iter("article")
               if int(a.get("class", "0"), 0) & 0x1f and int(a.get("price", "0")) > 0)
print((products - 5) * 31)
PY
}
# Waits until tav's log ($log) holds the line so many times, or calls the
# journey's fail naming the step.
expect_lines() {
  for _ in $(seq 20); do
    [ "$(grep -c "$1" "$log" 2>/dev/null || true)" -ge "$2" ] && return 0
    sleep 0.5
  done
  fail "not $2 times \"$1\" in the log after: $3"
}

# A folder with two photos for a new book: $home/Bilder.
make_photos() {
  mkdir -p "$home/Bilder"
  python3 - "$home/Bilder" <<'PY'
import sys
def photo(path, top, bottom, w=300, h=200):
    rows = []
    for y in range(h):
        t = y / (h - 1)
        rows.append(bytes(int(top[i] * (1 - t) + bottom[i] * t) for i in range(3)) * w)
    open(path, "wb").write(b"P6 %d %d 255\n" % (w, h) + b"".join(rows))
photo(sys.argv[1] + "/strand.ppm", (250, 150, 60), (30, 50, 140))
photo(sys.argv[1] + "/wald.ppm", (40, 120, 40), (200, 230, 120))
PY
}

# Cents of an article in the bundled catalogue.
catalogue_price() {
  python3 - "$root/data/catalogue.xml" "$1" <<'PY'
import sys, xml.etree.ElementTree as ET
for a in ET.parse(sys.argv[1]).getroot().iter("article"):
    if a.get("id") == sys.argv[2]:
        print(a.get("price"))
PY
}

# Reading the screen as a person does, for journeys driven by the mouse
# alone: the words tesseract reads in a picture of the screen, or of the
# part given as WxH+X+Y. One thread: tesseract's threads only wait for each
# other on a busy machine.
screen_text() {
  local picture="$home/.screen.png"
  import -window root "$picture"
  [ -n "${1:-}" ] && convert "$picture" -crop "$1" +repage "$picture"
  convert "$picture" -resize 200% "$picture"
  OMP_THREAD_LIMIT=1 tesseract "$picture" - -l deu 2>/dev/null
}
# Where the words of $1 stand on the screen, one after the other on one
# line: prints "x y" of their middle, the $2-th such place (default 1), or
# nothing. $3 (WxH+X+Y) looks only in that part of the screen.
find_text() {
  local picture="$home/.screen.png" left=0 top=0 reading place
  import -window root "$picture"
  if [ -n "${3:-}" ]; then
    convert "$picture" -crop "$3" +repage "$picture"
    left="${3#*+}"; top="${left#*+}"; left="${left%%+*}"
  fi
  # Short words alone (a list's "Frau") are missed by one way of reading
  # and found by another: five ways, until one finds the words. The last
  # two read black and white: a default button's blue frame hides its word
  # from the others, and a button's word beside its icon ("✓ OK") is read
  # as one block of text at three times the size.
  for reading in "200 3" "200 11" "300 3" "200 3 -colorspace gray -threshold 60%" \
    "300 6 -colorspace gray -threshold 50%"; do
    set -- "$1" "${2:-1}" "${3:-}" $reading
    convert "$picture" "${@:6}" -resize "$4%" "$picture.big.png"
    place="$(OMP_THREAD_LIMIT=1 tesseract "$picture.big.png" - -l deu --psm "$5" tsv 2>/dev/null |
      text_place "$1" "$2" "$left" "$top" "$4")"
    [ -n "$place" ] && { echo "$place"; return 0; }
  done
  return 0
}
# Reads tesseract's words (TSV) from standard input and prints "x y" of the
# $2-th place of the words $1 in a picture enlarged by $5 percent whose top
# left corner lies at $3,$4 on the screen.
text_place() {
    python3 -c '
import re, sys
# Compared without case, spaces and punctuation: an "OK" button is often
# read "ok", and "zur Kasse" as "zurKasse".
plain = lambda word: re.sub(r"[^\w]", "", word).lower()
wanted, nth, left, top = plain(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
scale = int(sys.argv[5]) / 100
from_left = len(sys.argv) > 6 and sys.argv[6] == "left"
rows = [r.rstrip("\n").split("\t") for r in sys.stdin][1:]
words = [r for r in rows if len(r) == 12 and plain(r[11])]
found = 0
for i in range(len(words)):
    run, text = [], ""
    for w in words[i:]:
        if w[2:5] != words[i][2:5] or len(text) >= len(wanted):
            break
        run.append(w)
        text += plain(w[11])
    if text != wanted:
        continue
    found += 1
    if found == nth:
        x0, y0 = int(run[0][6]), int(run[0][7])
        x1 = int(run[-1][6]) + int(run[-1][8]); y1 = max(int(w[7]) + int(w[9]) for w in run)
        x = x0 if from_left else (x0 + x1) / 2
        print(left + int(x / scale), top + int((y0 + y1) / 2 / scale))
        break
' "$1" "$2" "$3" "$4" "$5" "${TEXT_PLACE:-middle}"
}
# Clicks the words of $1 once they show (up to 20 s), then waits $2 seconds
# (1); $3 as for find_text. Fails the journey naming the words otherwise.
click_text() {
  local place _
  for _ in $(seq 20); do
    place="$(find_text "$1" 1 "${3:-}")"
    [ -n "$place" ] && break
    sleep 1
  done
  [ -n "$place" ] || fail "\"$1\" is not on the screen"
  # shellcheck disable=SC2086
  click $place 1 "${2:-1}"
}
# Quits through the menu "Datei", "Beenden", as a person does with the mouse.
quit_by_menu() {
  click_text "Datei" 1 "400x40+0+0"
  click_text "Beenden" 2 "400x400+0+0"
}
# The screen's width and height.
screen_size() { xdotool getdisplaygeometry; }
# Waits up to ten seconds for tav to end (after quit_by_menu), or fails.
wait_for_quit() {
  for _ in $(seq 20); do kill -0 "$tav" 2>/dev/null || break; sleep 0.5; done
  kill -0 "$tav" 2>/dev/null && fail "tav did not quit"
  wait "$tav" 2>/dev/null || true
}

# Finding what carries no word of its own, and waiting for what is awaited
# instead of a fixed sleep.
# The place and size of tav's largest visible window (the main window):
# sets X, Y, WIDTH and HEIGHT, or fails the journey.
tav_window() {
  local w best=0 geometry=""
  for w in $(xdotool search --onlyvisible --pid "$tav" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    [ $((WIDTH * HEIGHT)) -gt "$best" ] && { best=$((WIDTH * HEIGHT)); geometry="$X $Y $WIDTH $HEIGHT"; }
  done
  [ -n "$geometry" ] || fail "tav shows no window"
  read -r X Y WIDTH HEIGHT <<<"$geometry"
}
# The part WxH+X+Y of tav's main window from $1,$2 (relative to the
# window) of $3 × $4 pixels, for find_text and click_text.
tav_window_part() {
  tav_window
  echo "${3}x${4}+$((X + $1))+$((Y + $2))"
}
# Where the pixels of exactly the colour $1 (#rrggbb) lie on the screen, or
# in the part $2 (WxH+X+Y): prints "x y" of their middle (the centre of
# their mass, inside a frame partly covered from one side) and "left top
# right bottom" of their box, or nothing when there are none. For the
# spots a person knows by their colour: an empty photo area, a page.
colour_place() {
  local picture="$home/.colour.ppm" left=0 top=0
  import -window root "$picture"
  if [ -n "${2:-}" ]; then
    convert "$picture" -crop "$2" +repage "$picture"
    left="${2#*+}"; top="${left#*+}"; left="${left%%+*}"
  fi
  convert "$picture" -depth 8 "ppm:$picture"
  python3 - "$picture" "$1" "$left" "$top" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
fields, at = [], 0
while len(fields) < 4:  # "P6 width height 255" and one blank
    while data[at:at + 1].isspace(): at += 1
    start = at
    while not data[at:at + 1].isspace(): at += 1
    fields.append(data[start:at])
at += 1
width, height = int(fields[1]), int(fields[2])
colour = bytes.fromhex(sys.argv[2].lstrip("#"))
left, top = int(sys.argv[3]), int(sys.argv[4])
count = sx = sy = 0
x0, y0, x1, y1 = width, height, -1, -1
for y in range(height):
    row = data[at + y * width * 3:at + (y + 1) * width * 3]
    i = row.find(colour)
    while i != -1:
        if i % 3 == 0:
            x = i // 3
            count += 1; sx += x; sy += y
            x0, y0, x1, y1 = min(x0, x), min(y0, y), max(x1, x), max(y1, y)
        i = row.find(colour, i + 1)
if count:
    print(left + sx // count, top + sy // count, left + x0, top + y0, left + x1, top + y1)
PY
}
# Looks $2 times (20), a second apart, for the words of $1 (in the part $3;
# their $4-th place, default 1) and prints their place; fails the journey
# naming them otherwise (called as place="$(wait_for_text …)" || exit 1,
# so that the failure ends the journey).
wait_for_text() {
  local place _
  for _ in $(seq "${2:-20}"); do
    place="$(find_text "$1" "${4:-1}" "${3:-}")"
    [ -n "$place" ] && { echo "$place"; return 0; }
    sleep 1
  done
  fail "\"$1\" did not show on the screen"
}
# Clicks $2,$3 pixels beside the words of $1 (for a field below its label),
# once they show; then waits $4 seconds (1); $5 as for find_text.
click_beside_text() {
  local place x y
  place="$(wait_for_text "$1" 20 "${5:-}")" || exit 1
  read -r x y <<<"$place"
  click $((x + $2)) $((y + $3)) 1 "${4:-1}"
}
# Waits up to $2 seconds (20) for a visible window whose name matches $1 and
# prints its id; prints nothing when none comes.
wait_for_window() {
  local id="" _
  for _ in $(seq $((${2:-20} * 2))); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)"
    [ -n "$id" ] && break
    sleep 0.5
  done
  echo "$id"
}
# Waits up to $2 seconds (20) until no visible window's name matches $1;
# non-zero when one still does.
wait_for_no_window() {
  local _
  for _ in $(seq $((${2:-20} * 2))); do
    [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null || true)" ] && return 0
    sleep 0.5
  done
  return 1
}

# Finding things by what a person sees, where a journey once clicked at
# fixed places (decorate, editor, autolayout, spot-color, person).
# Prints "x y" of the $2-th place (default 1) of the words $1 in the part
# $3 (WxH+X+Y, default the whole screen) once they show (up to 20 s), or
# fails the journey naming the words (the caller ends too: place="$(text_at
# "OK")" || exit 1).
text_at() {
  local place _
  for _ in $(seq 20); do
    place="$(find_text "$1" "${2:-1}" "${3:-}")"
    [ -n "$place" ] && { echo "$place"; return 0; }
    sleep 1
  done
  fail "\"$1\" is not on the screen"
}
# Clicks $3,$4 pixels beside the middle of the words $1 (e.g. a thumbnail
# above its label); $2 the button (1), $5 seconds to wait (1), $6 the nth
# place, $7 the part of the screen as for find_text.
click_near_text() {
  local place x y
  place="$(text_at "$1" "${6:-1}" "${7:-}")" || exit 1
  read -r x y <<<"$place"
  click $((x + $3)) $((y + $4)) "${2:-1}" "${5:-1}"
}
# The client area of tav's main window (its largest visible one), as
# client_place gives it: sets X, Y, WIDTH and HEIGHT, and TAV_WINDOW to its
# id. Fails when tav shows no window.
tav_client() {
  local window best="" area largest=0
  for window in $(xdotool search --onlyvisible --pid "$tav" 2>/dev/null || true); do
    client_place "$window"
    area=$((WIDTH * HEIGHT))
    [ "$area" -gt "$largest" ] && { largest=$area; best=$window; }
  done
  [ -n "$best" ] || fail "tav shows no window"
  TAV_WINDOW="$best"
  client_place "$best"
}
# Clicks the words $1 in tav's tool bars (from 25 to 90 pixels below its
# window's top, below the menu bar: the mode buttons and the editor's tool
# bar), then waits $2 seconds (1).
click_tool() {
  tav_client
  click_text "$1" "${2:-1}" "${WIDTH}x65+$X+$((Y + 25))"
}
# The double page as it shows on the canvas: what is not the canvas's grey
# within the grey. Sets PAGE_X, PAGE_Y, PAGE_W and PAGE_H; fails when no
# page shows. Best read with nothing selected (handles reach beyond it).
page_place() {
  local picture="$home/.page.png" canvas page
  import -window root "$picture"
  # The canvas's grey, thinned so that stray grey pixels elsewhere count not.
  canvas="$(convert "$picture" +transparent "#9A9A9A" -alpha extract -morphology Erode Square:4 -format "%@" info:)"
  case "$canvas" in 0x0*|"") fail "the page canvas is not on the screen" ;; esac
  convert "$picture" -crop "$canvas" +repage "$picture"
  page="$(convert "$picture" -transparent "#9A9A9A" -alpha extract -morphology Erode Square:3 -format "%@" info:)"
  case "$page" in 0x0*|"") fail "no page shows on the canvas" ;; esac
  local cx="${canvas#*+}" px="${page#*+}"
  local cy="${cx#*+}" py="${px#*+}"
  cx="${cx%%+*}"; px="${px%%+*}"
  PAGE_W="${page%%x*}"; PAGE_H="${page#*x}"; PAGE_H="${PAGE_H%%+*}"
  # Eroded by 3 pixels: add them back.
  PAGE_X=$((cx + px - 3)); PAGE_Y=$((cy + py - 3)); PAGE_W=$((PAGE_W + 6)); PAGE_H=$((PAGE_H + 6))
}
# Prints "x y" of the point at the fractions $1 of the width and $2 of the
# height of the double page found last by page_place (0.25 0.5: the middle
# of the left page).
page_point() {
  python3 -c 'import sys; a = [float(v) for v in sys.argv[1:]]; print(int(a[2] + a[0] * a[4]), int(a[3] + a[1] * a[5]))' \
    "$1" "$2" "$PAGE_X" "$PAGE_Y" "$PAGE_W" "$PAGE_H"
}
# Clicks the point of the double page at the fractions $1, $2 (page_point)
# with the button $3 (1), then waits $4 seconds (1).
page_click() {
  # shellcheck disable=SC2046
  click $(page_point "$1" "$2") "${3:-1}" "${4:-1}"
}
# True when the checkable button of the words $1 (the $2-th such words, 1)
# looks pressed: a darker grey inside its left edge, just before its words
# (219 pressed, 239 flat). The mouse goes to the screen's corner first, so
# that no hover look is read.
looks_pressed() {
  local place x y width height
  read -r width height <<<"$(screen_size)"
  xdotool mousemove $((width - 1)) $((height - 1)); sleep 0.5
  place="$(TEXT_PLACE=left text_at "$1" "${2:-1}")" || exit 1
  read -r x y <<<"$place"
  import -window root "$home/.pressed.png"
  [ "$(convert "$home/.pressed.png" -crop "3x10+$((x - 5))+$((y - 5))" -colorspace gray \
    -format "%[fx:mean < 0.9 ? 1 : 0]" info:)" = 1 ]
}
# Waits up to $2 seconds (20) until the file $1 exists and is not empty.
wait_for_file() {
  local _
  for _ in $(seq $((${2:-20} * 4))); do [ -s "$1" ] && return 0; sleep 0.25; done
  return 1
}
# Waits up to $2 seconds (20) until a visible window's name holds $1.
await_window() {
  timeout "${2:-20}" xdotool search --sync --onlyvisible --name "$1" >/dev/null 2>&1
}
# Presses the keys $2 (ctrl+s; "menu": "Datei" > "Speichern unter..." by
# the mouse) and, once a dialog has the keyboard instead of tav's main
# window (up to 30 s), types the file name $1 and Return; then waits up to
# 30 s for the file, or fails the journey.
save_through_dialog() {
  local main _
  main="$(xdotool getwindowfocus getwindowname 2>/dev/null || true)"
  if [ "${2:-}" = menu ]; then
    tav_client
    click_text "Datei" 1 "400x40+$X+$Y"
    click_text "Speichern unter" 1 "400x400+$X+$Y"
  else
    xdotool key "${2:-ctrl+s}"
  fi
  wait_for_focus_change "$main" 30 || fail "no file dialog came to save $1"
  sleep 0.5
  xdotool type --delay 20 "$1"; xdotool key Return
  wait_for_file "$1" 30 || fail "$1 was not saved"
}
# Saves the named project $1 again with Ctrl+S and waits up to 30 s for
# the file to change, or fails the journey.
save_again() {
  local before _
  before="$(stat -c %y "$1" 2>/dev/null || true)"
  xdotool key ctrl+s
  for _ in $(seq 120); do
    [ "$(stat -c %y "$1" 2>/dev/null || true)" != "$before" ] && { sleep 0.3; return 0; }
    sleep 0.25
  done
  fail "$1 was not saved again"
}
# Clicks the tab of the words $1 in the column of tabs at the left of tav's
# window (its width is twice the middle of its tab "Designstile"), then
# waits $2 seconds (1).
click_tab() {
  local place x y
  tav_client
  place="$(text_at "Designstile" 1 "$((WIDTH / 3))x$((HEIGHT - 90))+$X+$((Y + 90))")" || exit 1
  read -r x y <<<"$place"
  click_text "$1" "${2:-1}" "$((2 * (x - X)))x$((HEIGHT - 90))+$X+$((Y + 90))"
}
# Prints the part of the screen (WxH+X+Y) where the details dock lies: the
# right quarter of tav's window below its tool bars.
dock_region() {
  tav_client
  echo "$((WIDTH / 4))x$((HEIGHT - 90))+$((X + WIDTH * 3 / 4))+$((Y + 90))"
}
# The client area of the largest visible window whose name holds $1, as
# client_place gives it: sets X, Y, WIDTH and HEIGHT; fails when none shows.
window_place() {
  local window best="" area largest=0
  for window in $(xdotool search --onlyvisible --name "$1" 2>/dev/null || true); do
    client_place "$window"
    area=$((WIDTH * HEIGHT))
    [ "$area" -gt "$largest" ] && { largest=$area; best=$window; }
  done
  [ -n "$best" ] || fail "no window \"$1\" shows"
  client_place "$best"
}
# Prints the part of the screen (WxH+X+Y) where the left dock lies with its
# tabs: the left third of tav's window below its tool bars.
left_dock_region() {
  tav_client
  echo "$((WIDTH / 3))x$((HEIGHT - 90))+$X+$((Y + 90))"
}
# Turns the wheel over the details dock's vertical scroll bar, at the right
# edge of tav's window (not over its spin boxes, which would take the
# wheel): to its start ($1 = 4) or its end (5).
dock_scroll() {
  local _
  tav_client
  xdotool mousemove $((X + WIDTH - 8)) $((Y + HEIGHT / 2))
  for _ in $(seq 30); do xdotool click "$1"; sleep 0.05; done; sleep 1
}
# Prints "x y" of the photo tab's thumbnail $1 (1, 2, …), two to a row
# below the line that counts the photos ($2, e.g. "2 Fotos").
thumbnail() {
  local place x y
  place="$(text_at "$2" 1 "$(left_dock_region)")" || exit 1
  read -r x y <<<"$place"
  echo $((x + 38 + 106 * (($1 - 1) % 2))) $((y + 67 + 127 * (($1 - 1) / 2)))
}
# Drags with the left button from the point $1,$2 to the point $3,$4 in
# steps a person's hand would make, then waits $5 seconds (2).
drag_to() {
  local step
  xdotool mousemove "$1" "$2" mousedown 1; sleep 0.3
  for step in 1 2 3 4 5; do
    xdotool mousemove $(($1 + ($3 - $1) * step / 6)) $(($2 + ($4 - $2) * step / 6)); sleep 0.15
  done
  xdotool mousemove "$3" "$4"; sleep 0.4; xdotool mousemove $(($3 + 2)) $(($4 + 2)); sleep 0.4
  xdotool mouseup 1; sleep "${5:-2}"
}
# Chooses the text tool ("Textfeld" in the tool bar) and draws the frame of
# a new text with the mouse from the point $1,$2 to the point $3,$4 of the
# screen (drag_to); the new text is empty and takes what is typed next.
draw_text_area() {
  click_tool "Textfeld"
  drag_to "$1" "$2" "$3" "$4" 1
}
# The frame of what is selected on the page canvas (its orange lines, the
# handles on them): sets SEL_X, SEL_Y, SEL_W and SEL_H; fails when nothing
# shows selected.
selection_place() {
  local picture="$home/.selection.png" box
  import -window root "$picture"
  box="$(convert "$picture" +transparent "#E06C00" -alpha extract -format "%@" info:)"
  case "$box" in 0x0*|"") fail "nothing shows selected on the canvas" ;; esac
  SEL_W="${box%%x*}"; SEL_H="${box#*x}"; SEL_H="${SEL_H%%+*}"
  SEL_X="${box#*+}"; SEL_Y="${SEL_X#*+}"; SEL_X="${SEL_X%%+*}"
}
# Waits up to $2 seconds (20) until the window that has the keyboard is
# named otherwise than $1 (a dialog came in front of the window of that
# name), or, when $3 is "back", until tav's main window has it again
# (whatever its title says by then); false otherwise.
wait_for_focus_change() {
  local _ now
  for _ in $(seq $((${2:-20} * 4))); do
    now="$(xdotool getwindowfocus getwindowname 2>/dev/null || true)"
    if [ "${3:-}" = back ]; then
      tav_client
      [ "$now" = "$(xdotool getwindowname "$TAV_WINDOW" 2>/dev/null)" ] && return 0
    else
      [ -n "$now" ] && [ "$now" != "$1" ] && return 0
    fi
    sleep 0.25
  done
  return 1
}
# Waits up to $4 seconds (20) until the screen's pixel at $1,$2 has the
# colour $3 (as ImageMagick names it, e.g. "#F2B705") within a tenth of the
# range: something without words (a clipart) shows where it is awaited.
wait_for_colour() {
  local _
  for _ in $(seq $((${4:-20} * 2))); do
    import -window root -crop "1x1+$1+$2" "$home/.colour.png" 2>/dev/null
    [ "$(convert "$home/.colour.png" -format "%[fx:abs(r-$(convert xc:"$3" -format '%[fx:r]' info:)) +
      abs(g-$(convert xc:"$3" -format '%[fx:g]' info:)) + abs(b-$(convert xc:"$3" -format '%[fx:b]' info:)) < 0.1 ? 1 : 0]" info:)" = 1 ] &&
      return 0
    sleep 0.5
  done
  return 1
}
# Waits up to $1 seconds (10) until something shows selected on the screen
# (the orange of selection_place); false otherwise.
wait_for_selection() {
  local _
  for _ in $(seq $((${1:-10} * 2))); do
    import -window root "$home/.selection.png"
    case "$(convert "$home/.selection.png" +transparent "#E06C00" -alpha extract -format "%@" info:)" in
      0x0*|"") sleep 0.5 ;;
      *) return 0 ;;
    esac
  done
  return 1
}
