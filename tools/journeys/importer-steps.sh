# The steps of the photo importer (kopilo) that the journeys share. Source
# it after tools/journeys/xvfb-session.sh; it uses the journey's $root,
# $home, $out and its fail. It sets $card (the card's DCIM folder) and
# $target (the import's target folder) unless the journey set them.
card="${card:-$home/Karte/DCIM}"
target="${target:-$home/Bilder/Import}"
kopilo_bin="${TAV_BUILD_DIR:-$root/build}/bin/kopilo"

# Starts kopilo with the target folder, as its --help says, and the
# further options given (-s <folder>); $tav is its process (stopped on exit).
start_kopilo() {
  HOME="$home" TAV_DATA_HOME="$home/data" "$kopilo_bin" -t "$target" "$@" >>"$out/kopilo.log" 2>&1 &
  tav=$!
  timeout 60 xdotool search --sync --onlyvisible --pid "$tav" >/dev/null 2>&1 || fail "no importer window"
  sleep 3
}
# Waits until the command's output reaches the number, or fails naming the step.
wait_count() {
  local _
  for _ in $(seq 120); do
    [ "$(eval "$1")" -ge "$2" ] && return 0
    sleep 0.5
  done
  fail "$3"
}
# The copies $1 folders below the target.
copies_in() { find "$target" -mindepth "$1" -maxdepth "$1" -type f -name '*.JPG' | wc -l; }

# Photo $1 on the card, taken at $2 ("2023:06:01 09:00:00"), as a camera
# writes it.
write_photo() {
  local colours=(orange navy seagreen gold firebrick teal)
  /usr/bin/convert -size 320x240 "gradient:${colours[$(($1 % 6))]}-white" -quality 85 "$card/IMG_$(printf %04d "$1").JPG"
  exiv2 -q -M"set Exif.Photo.DateTimeOriginal Ascii $2" "$card/IMG_$(printf %04d "$1").JPG"
}
# 50 photos of three days' outings, 10 to 50 minutes apart (17, 17, 16).
make_card() {
  mkdir -p "$card"
  local n taken
  python3 - <<'PY' >"$home/times.txt"
import datetime
gaps, n = [10, 25, 50, 35], 0
for day, count in enumerate([17, 17, 16]):
    t = datetime.datetime(2023, 6, 1 + day, 9, 0)
    for i in range(count):
        print(n, t.strftime("%Y:%m:%d %H:%M:%S"))
        n, t = n + 1, t + datetime.timedelta(minutes=gaps[i % 4])
PY
  while read -r n taken; do write_photo "$n" "$taken"; done <"$home/times.txt"
}

# Waits up to 20 s for the German folder dialog ("Verzeichnis suchen") and
# prints its window, or fails the journey.
wait_folder_dialog() {
  local dialog="" _
  for _ in $(seq 40); do
    dialog=$(xdotool search --onlyvisible --name "^Verzeichnis suchen$" 2>/dev/null | head -n1 || true)
    [ -n "$dialog" ] && break
    sleep 0.5
  done
  [ -n "$dialog" ] || fail "no German folder dialog (\"Verzeichnis suchen\")"
  sleep 1
  echo "$dialog"
}
# Chooses the card folder in the dialog the source box opened: types it
# into the field right of "Verzeichnis:" and clicks "Auswählen" (twice: the
# first click may only close the field's completion list), both found by
# their words in the dialog, which fits its width to its contents. $1 names
# the picture taken of the dialog.
choose_folder() {
  local dialog place choose x y
  dialog="$(wait_folder_dialog)"
  shot "$1"
  local X Y WIDTH HEIGHT
  client_place "$dialog"
  # The field's and the buttons' rows at the dialog's bottom.
  local rows="${WIDTH}x90+${X}+$((Y + HEIGHT - 90))"
  place="$(TEXT_PLACE=left find_text "Verzeichnis:" 1 "$rows")"
  [ -n "$place" ] || fail "no \"Verzeichnis:\" in the folder dialog"
  choose="$(find_text "Auswählen" 1 "$rows")"
  [ -n "$choose" ] || fail "no \"Auswählen\" in the folder dialog"
  read -r x y <<<"$place"
  click $((x + 200)) "$y" 1 0.5
  xdotool type --delay 20 "$card"; sleep 1
  for _ in 1 2; do
    xdotool search --onlyvisible --name "^Verzeichnis suchen$" >/dev/null 2>&1 || break
    # shellcheck disable=SC2086
    click $choose 1 1.5
  done
  ! xdotool search --onlyvisible --name "^Verzeichnis suchen$" >/dev/null 2>&1 || fail "the folder dialog stayed open"
  sleep 2
}

# The target holds one folder per day of the card (2023-06-01 to -03) with
# byte-identical copies, each with its stars in an XMP sidecar, and
# nothing outside them.
check_event_folders() {
  local events copies copy stars day
  events=$(find "$target" -mindepth 1 -maxdepth 1 -type d | wc -l)
  [ "$events" -eq 3 ] || fail "expected 3 event folders (one a day), found $events"
  copies=0
  while IFS= read -r copy; do
    cmp -s "$copy" "$card/$(basename "$copy")" || fail "copy differs: $copy"
    copies=$((copies + 1))
  done < <(find "$target" -mindepth 2 -type f -name '*.JPG')
  [ "$copies" -eq 50 ] || fail "expected 50 copies in event folders, found $copies"
  for day in 2023-06-01 2023-06-02 2023-06-03; do
    [ -d "$target/$day" ] || fail "no event folder $day"
  done
  while IFS= read -r copy; do
    stars=$(exiv2 -q -K Xmp.xmp.Rating -Pv "$copy.xmp" 2>/dev/null || true)
    case "$stars" in [1-5]) ;; *) fail "no rating of 1 to 5 stars beside $copy" ;; esac
  done < <(find "$target" -mindepth 2 -type f -name '*.JPG')
  [ -z "$(find "$target" -maxdepth 1 -type f)" ] || fail "files left outside the event folders"
}

# Whether the window $1's client area lies whole inside the screen, under
# a window manager below its title bar (about 20 pixels) too.
window_inside_screen() {
  local info x y width height screen_width screen_height top=0
  info="$(xwininfo -id "$1")"
  x=$(awk '/Absolute upper-left X/{print $NF}' <<<"$info"); y=$(awk '/Absolute upper-left Y/{print $NF}' <<<"$info")
  width=$(awk '/Width:/{print $NF}' <<<"$info"); height=$(awk '/Height:/{print $NF}' <<<"$info")
  read -r screen_width screen_height < <(xdotool getdisplaygeometry)
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && top=15
  [ "$x" -ge 0 ] && [ "$y" -ge "$top" ] && [ $((x + width)) -le "$screen_width" ] && [ $((y + height)) -le "$screen_height" ]
}

# "Ordner mit den Fotos öffnen" on the last step, clicked at $1,$2: the
# slideshow program is not installed here (the button says so, instead of
# "Fotos in BRIX Vistrola öffnen"), so the desktop's opener
# (xdg-open) shows the target folder in a window of another program, or,
# where the desktop has none either, the importer's message says where the
# photos are and its button closes it. The importer stays open on its last
# step either way. $3 names the picture taken after the click.
open_from_finish() {
  xdotool mousemove "$1" "$2" click 1; sleep 2
  local window="" w _ pid
  if command -v xdg-open >/dev/null; then
    for _ in $(seq 40); do
      for w in $(xdotool search --onlyvisible --name "^$(basename "$target")\$" 2>/dev/null); do
        pid=$(xdotool getwindowpid "$w" 2>/dev/null || true)
        [ -n "$pid" ] && [ "$pid" != "$tav" ] && window=$w
      done
      [ -n "$window" ] && break
      sleep 0.5
    done
    [ -n "$window" ] || fail "the finish opened no window showing $target"
    companions="$companions $pid"
    sleep 2
    shot "$3"
    kill -0 "$tav" 2>/dev/null || fail "the importer ended when it opened the photos"
    # Both windows lie whole inside the screen.
    local importer
    importer=$(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | head -1)
    for w in "$window" "$importer"; do
      window_inside_screen "$w" || fail "a window lies outside the screen after the finish: $(xdotool getwindowname "$w")"
    done
    return 0
  fi
  shot "$3"
  local prompt=""
  for w in $(xdotool search --onlyvisible --pid "$tav" 2>/dev/null); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Fotos öffnen" ] && prompt="$w"
  done
  [ -n "$prompt" ] || fail "no message that the photos could not be opened"
  local width height
  read -r width height < <(xdotool getwindowgeometry "$prompt" | awk -F'[ x]+' '/Geometry/ {print $3, $4}')
  xdotool mousemove --window "$prompt" $((width - 55)) $((height - 25)) click 1
  sleep 2
  kill -0 "$tav" 2>/dev/null || fail "the importer ended with the message"
}
