#!/usr/bin/env bash
# Opens a photo book whose first double page holds one text of 4 MB (a
# diary of many words) and whose second holds a short one, in tav on a
# virtual X server through "Projekt öffnen" on the start page, turns to the
# second double page and back (the arrows below the canvas) and saves the
# book ("Speichern"), with tav's heartbeat (TAV_HEARTBEAT_LOG, a 5 ms timer on the
# GUI thread) noting every time the window could not react. Prints the
# longest block of the opening, of the page turns and of the save.
# Pictures: the start page, the opened book with its text and storyboard,
# the second double page, the first again, and after saving.
#   tools/journeys/long-text-journey.sh <output-folder>
# A screen of 1280x800 with openbox. Needs Xvfb, openbox, xdotool and
# ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
export TAV_SCREEN_SIZE="${TAV_SCREEN_SIZE:-1280x800}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-long-text-journey}" && cd "${1:-long-text-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
log="$home/data/log/tav.log"
book="$home/Buch/Tagebuch.vbk"
beats="$out/heartbeat.log"

fail() { shot failed; echo "long-text journey: $1" >&2; exit 1; }
count() { local n; n=$(grep -c "$1" "$log" 2>/dev/null) || true; echo "${n:-0}"; }
now() { date +%s%3N; }
longest_between() {
  awk -v from="$1" -v to="$2" '$1 == "block" && $5 >= from && $5 <= to && $2 > max { max = $2 }
    END { if (max == "") print "none over 20 ms"; else print max " ms" }' "$beats"
}

# The book: a text of 4 MB of words on the first double page, a caption on
# the second.
mkdir -p "$(dirname "$book")"
python3 - "$book" <<'PY'
import sys
from xml.sax.saxutils import escape
words = "Heute sind wir am Meer entlang gewandert, bis die Sonne hinter den Dünen verschwand. "
diary = "".join("<p>Tag %d: %s</p>" % (day, words * 40) for day in range(1200))
def area(x, y, w, h, html):
    return ('<area x="%d" y="%d" width="%d" height="%d" angle="0" type="32"><text>%s</text></area>'
            % (x, y, w, h, escape(html)))
def scene(content):
    return ('<scene tilted="0" tiltangle="0" spotcoloronly="0"><page type="8" width="4200" height="2970">'
            + content + '</page></scene>')
with open(sys.argv[1], "w", encoding="utf-8") as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>\n<product version="2" articleid="1001" title="Tagebuch" '
            'projectid="p-tagebuch">')
    f.write(scene(area(200, 200, 1800, 2500, diary)))
    f.write(scene(area(200, 200, 1800, 400, "<p>Zuhause</p>")))
    f.write('</product>\n')
PY
echo "book of $(( $(stat -c %s "$book") / 1024 )) KB"

export TAV_HEARTBEAT_LOG="$beats"
start_window_manager
start_tav
shot 1-start-page

# ---- open the book through the file dialog
editor=$(count "TAV:MODECHANGE TO:2")
opening=$(now)
click 50 380 1 2                                 # start page: "Projekt öffnen", the file dialog
xdotool type --delay 20 "$book"; xdotool key Return
for _ in $(seq 60); do [ "$(count "TAV:MODECHANGE TO:2")" -gt "$editor" ] && break; sleep 0.5; done
[ "$(count "TAV:MODECHANGE TO:2")" -gt "$editor" ] || fail "the editor did not open the book"
sleep 5                                          # the text is laid out beside the window
opened=$(now)
shot 2-opened

# ---- to the second double page and back: the arrows below the canvas
turning=$(now)
click 704 608 1 2                                # ">": double page 2
shot 3-second-double-page
click 648 608 1 3                                # "<": double page 1 again
shot 4-first-again
turned=$(now)

# ---- save
before="$(stat -c %Y.%s "$book")"
saving=$(now)
click 45 93 1 5                                  # tool bar: "Speichern"
saved=$(now)
shot 5-saved
[ "$(stat -c %Y.%s "$book")" != "$before" ] || [ "$(count "SAVE")" -gt 0 ] || fail "\"Speichern\" did not save the book"
quit_tav
grep -q "Tag 1199:" "$book" || fail "the saved book lost its long text"

grep -q "^longest" "$beats" || fail "the heartbeat wrote no longest block at quit"
echo "longest block while opening (the click until 5 s after the editor came): $(longest_between "$opening" "$opened")"
echo "longest block while turning double pages: $(longest_between "$turning" "$turned")"
echo "longest block while saving: $(longest_between "$saving" "$saved")"
echo "longest block of the whole run, start-up included: $(grep '^longest' "$beats")"
echo "long-text journey done: $out"
