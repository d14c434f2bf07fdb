#!/usr/bin/env bash
# The photo prints steps of the reachable journey: from the start page into
# "Fotoabzüge bestellen", a dragged map preview (a picture beside which its
# map section lies, "<picture>.locrmap") is refused and adds no print; a
# dragged photo becomes one print, and the amount 1000 typed for it reaches
# the print and the cart file.
# Pictures: `prints-1-kartenvorschau.png` (the grid after the refused map
# preview), `prints-2-foto.png`, `prints-3-1000.png`.
#
# Sourced by tools/journeys/reachable-journey.sh, which calls
# run_reachable_steps_prints with tav not running: the steps start it and
# quit it. They use the session's $root, $home, $out, $log, $tav,
# $companions and the journey's fail and shot.
# Alone it starts a session of its own:
#   tools/journeys/reachable-prints-steps.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).

# How often the log holds the line now.
prints_steps_count() { grep -c "$1" "$log" 2>/dev/null || true; }

# Drags the files from a drag window (top left of the screen) onto the
# prints grid of the main window at $1,$2 (its top left corner); prints
# "accepted" or "refused" as the drag window saw the drop.
prints_steps_drag() {
  local x=$1 y=$2 drag_log="$out/prints-drag-$RANDOM.log"
  shift 2
  "$home/drag-source" "$@" >"$drag_log" 2>&1 &
  local source=$!
  companions="$companions $source"
  sleep 2
  xdotool mousemove 60 40 mousedown 1; sleep 0.5
  local point
  for point in "$((x + 200)) $((y + 200))" "$((x + 500)) $((y + 350))" "$((x + 760)) $((y + 420))" \
               "$((x + 800)) $((y + 400))"; do
    xdotool mousemove $point; sleep 0.3
  done
  xdotool mouseup 1; sleep 3
  kill "$source" 2>/dev/null || true
  if grep -q "drop accepted" "$drag_log"; then echo accepted; else echo refused; fi
}

run_reachable_steps_prints() {
  local dir="$home/Abzuege-Karte" main X Y WIDTH HEIGHT SCREEN
  mkdir -p "$dir"
  convert -size 1800x1200 xc:'#c03030' "$dir/foto.jpg"
  # The map service's preview of a map section, with the section beside it.
  convert -size 1200x800 xc:'#a0c8e8' -fill '#4a8a3a' -draw "rectangle 100,100 700,600" "$dir/karte.png"
  echo "locrmap:?bbox=48.1,16.3,48.2,16.5" >"$dir/karte.png.locrmap"
  [ -x "$home/drag-source" ] ||
    g++ -std=c++17 -fPIC "$root/tools/drag-source/main.cpp" -o "$home/drag-source" \
      $(pkg-config --cflags --libs Qt5Widgets)

  start_tav
  main=$(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | head -1 || true)
  [ -n "$main" ] || fail "prints steps: no main window"
  eval "$(xdotool getwindowgeometry --shell "$main")"
  local starts prints_mode
  starts=$(prints_steps_count "TAV:MODECHANGE TO:1")
  prints_mode=$(prints_steps_count "TAV:MODECHANGE TO:8")
  # From another mode through the tool bar's "Startseite".
  if ! grep "TAV:MODECHANGE" "$log" | tail -n 1 | grep -q "TO:1$"; then
    click $((X + 126)) $((Y + 39)) 1 2             # tool bar: "Startseite"
    expect_lines "TAV:MODECHANGE TO:1" $((starts + 1)) "prints steps: Startseite"
  fi
  click_text "Fotoabzüge bestellen" 4
  expect_lines "TAV:MODECHANGE TO:8" $((prints_mode + 1)) "prints steps: Fotoabzüge bestellen"
  xdotool key Escape; sleep 1                      # no photo folder chosen now

  [ "$(prints_steps_drag "$X" "$Y" "$dir/karte.png")" = refused ] || fail "prints steps: the grid took the map preview"
  xdotool mousemove $((X + 900)) $((Y + 600)); sleep 1
  shot prints-1-kartenvorschau

  [ "$(prints_steps_drag "$X" "$Y" "$dir/foto.jpg")" = accepted ] || fail "prints steps: the grid refused the photo"
  xdotool mousemove $((X + 900)) $((Y + 600)); sleep 1
  shot prints-2-foto

  # The new print is selected: the amount goes to it.
  local amounts
  amounts=$(prints_steps_count "FotoMode ACTION:userChangedCurrentAmount FROM:1 TO:1000")
  click $((X + 360)) $((Y + 98)) 1 1               # "Anzahl"
  xdotool key ctrl+a; xdotool type --delay 50 "1000"; xdotool key Return; sleep 2
  expect_lines "FotoMode ACTION:userChangedCurrentAmount FROM:1 TO:1000" $((amounts + 1)) "prints steps: the amount 1000"
  expect_lines "FotoMode ACTION:userChangedAmount FROM:1 TO:1000" 1 "prints steps: 1000 prints of the photo"
  xdotool mousemove $((X + 900)) $((Y + 600)); sleep 1
  shot prints-3-1000

  # The cart file follows the cart: one print of the photo, 1000 times,
  # and no print of the map preview.
  local cart="$home/data/shopcart/shopcart.vbk" _
  for _ in $(seq 40); do grep -q 'count="1000"' "$cart" 2>/dev/null && break; sleep 0.5; done
  grep -o '<foto [^>]*>' "$cart" 2>/dev/null | grep -q 'count="1000"' || fail "prints steps: no print of 1000 in the cart file"
  grep -q 'karte' "$cart" && fail "prints steps: the map preview became a print"
  cp "$cart" "$out/prints-shopcart.vbk"
  quit_tav
  echo "prints steps done"
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
  set -euo pipefail
  root="$(cd "$(dirname "$0")/../.." && pwd)"
  out="$(mkdir -p "${1:-reachable-prints}" && cd "${1:-reachable-prints}" && pwd)"
  source "$root/tools/journeys/xvfb-session.sh"
  log="$home/data/log/tav.log"
  fail() { shot failed; echo "reachable prints steps: $1" >&2; exit 1; }
  run_reachable_steps_prints
  grep "FotoMode\|MODECHANGE" "$log"
  echo "reachable prints steps done: $out"
fi
