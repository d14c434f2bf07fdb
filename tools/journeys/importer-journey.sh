#!/usr/bin/env bash
# The photo importer as a person uses it, on a virtual X server: kopilo
# starts on a card folder of six photos taken on two days, imports all of
# them ("Alle importieren"), groups them into events (one header per event
# in the list), rates them and finishes. The target then holds one folder
# per event with byte-identical copies, each with its stars in an XMP
# sidecar, importedFiles.xml names the photos and the log has one "KP: "
# line. A second run on the same card shows on step 1 why no
# photo is listed (all were imported before). Pictures of each step.
#   tools/journeys/importer-journey.sh <output-folder>
# Needs Xvfb, xdotool, ImageMagick and exiv2 (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-importer-journey}" && cd "${1:-importer-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
card="$home/Karte/DCIM"
target="$home/Bilder/Import"
convert=/usr/bin/convert   # ImageMagick itself, not a stand-in earlier on the PATH
kopilo_bin="${TAV_BUILD_DIR:-$root/build}/bin/kopilo"

fail() { shot failed; echo "importer journey: $1" >&2; exit 1; }
logs() { cat "$home"/data/log/*.log 2>/dev/null || true; }
start_kopilo() {
  HOME="$home" TAV_DATA_HOME="$home/data" "$kopilo_bin" -s "$card" -t "$target" >>"$out/kopilo.log" 2>&1 &
  tav=$!
  timeout 60 xdotool search --sync --onlyvisible --pid "$tav" >/dev/null 2>&1 || fail "no window"
  sleep 3
}
press() { xdotool key "$1"; sleep "${2:-2}"; }

# ---- six photos of two days, as a camera writes them
mkdir -p "$card"
colours=(orange navy seagreen gold firebrick teal)
times=("2023:06:01 10:00:00" "2023:06:01 10:03:00" "2023:06:01 10:05:00"
       "2023:06:02 17:00:00" "2023:06:02 17:01:00" "2023:06:02 17:04:00")
for i in 0 1 2 3 4 5; do
  photo="$card/IMG_000$i.JPG"
  "$convert" -size 640x480 "gradient:${colours[$i]}-white" -quality 85 "$photo"
  exiv2 -q -M"set Exif.Photo.DateTimeOriginal Ascii ${times[$i]}" "$photo"
done

# ---- first run: all four steps
start_kopilo
shot 1-importziel
press Return 4                                   # "Alle importieren" is the default button
shot 2-ereignisse
press Return 3                                   # "Weiter" once the copy is done
shot 3-bewertung
press Return 3                                   # rates, then the last step follows by itself
shot 4-fertig
press Return 3                                   # "Fotos in BRIX Vistrola öffnen" (not installed here)
shot 5-vistrola-fehlt
xdotool key Return 2>/dev/null || true
for _ in $(seq 20); do kill -0 "$tav" 2>/dev/null || break; sleep 0.5; done
kill "$tav" 2>/dev/null || true
wait "$tav" 2>/dev/null || true

# ---- the target tree: one folder per event, copies equal to their sources
events=$(find "$target" -mindepth 1 -maxdepth 1 -type d | wc -l)
[ "$events" -eq 2 ] || fail "expected 2 event folders, found $events"
copies=0
while IFS= read -r copy; do
  cmp -s "$copy" "$card/$(basename "$copy")" || fail "copy differs: $copy"
  copies=$((copies + 1))
done < <(find "$target" -mindepth 2 -type f -name '*.JPG')
[ "$copies" -eq 6 ] || fail "expected 6 copies in event folders, found $copies"
while IFS= read -r copy; do
  stars=$(exiv2 -q -K Xmp.xmp.Rating -Pv "$copy.xmp" 2>/dev/null || true)
  case "$stars" in [1-5]) ;; *) fail "no rating of 1 to 5 stars beside $copy" ;; esac
done < <(find "$target" -mindepth 2 -type f -name '*.JPG')
[ -z "$(find "$target" -maxdepth 1 -type f)" ] || fail "files left outside the event folders"
registry="$home/data/importedFiles.xml"
for i in 0 1 2 3 4 5; do
  grep -q "IMG_000$i.JPG" "$registry" || fail "IMG_000$i.JPG missing in importedFiles.xml"
done
kp=$(logs | grep -c "KP: " || true)
[ "$kp" -eq 1 ] || fail "expected one KP line, found $kp"
logs | grep "KP: " | grep -q "NF=6" || fail "KP line without NF=6"
logs | grep "KP: " | grep -q "FF=2023-06-01T10:00:00" || fail "KP line without the first capture time"
logs | grep "KP: " | grep -q "LF=2023-06-02T17:04:00" || fail "KP line without the last capture time"
logs | grep "KP: " | grep -q "RU=1" || fail "KP line without the rating"
logs | grep "KP: " >"$out/kp-line.txt"

# ---- second run: everything was imported before, step 1 says so
start_kopilo
shot 6-bereits-importiert
kill "$tav" 2>/dev/null || true
wait "$tav" 2>/dev/null || true
find "$target" | sort >"$out/target-tree.txt"
echo "importer journey: ok"
