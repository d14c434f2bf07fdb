#!/usr/bin/env bash
# The online photo store, as a customer uses it, against the loopback order
# server's cloud store on a virtual X server: a book with two photos is
# opened, "Bei BRIX picVaults anmelden" logs in (the "Projekte" menu),
# "In der Foto-Cloud speichern" stores it with its photos. tav quits; on a
# "new computer" (a fresh data folder, the photos gone) the login comes
# again and "Aus der Foto-Cloud öffnen" lists the stored book and opens it
# from a new local folder. That book is ordered online, and its upload to
# the cloud after the order meets a server that refuses the file: the done
# page names the failure, "Erneut versuchen" sends it again and thanks.
# It fails unless the opened book is the stored project file, byte for byte,
# with byte-identical photos, the done page tells the failure and then the
# success, and no password reached a file of tav's.
#   tools/journeys/cloud-store-journey.sh <output-folder>
# Needs Xvfb, xdotool, curl and ImageMagick (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-cloud-store-journey}" && cd "${1:-cloud-store-journey}" && pwd)"
[ -f "$out/project/Urlaub.vbk" ] || "$root/tools/journeys/ui-journey.sh" "$out/project" >/dev/null
source "$root/tools/journeys/xvfb-session.sh"
source "$root/tools/journeys/order-steps.sh"
source "$root/tools/journeys/cloud-steps.sh"
log="$home/data/log/tav.log"
journal="$out/order-journal.jsonl"
email="erika@example.de"
password="Sommer2026!"
cloud_password="Wolke-2026!x"
bundle="$home/Urlaub.xvbk"

fail() { shot failed; echo "cloud store journey: $1" >&2; exit 1; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
step=0
rm -f "$out"/*.png
screen() { step=$((step + 1)); sleep 0.5; shot "$(printf '%02d' "$step")-$1"; }
control() { curl -s -X POST --data "$1" "${TAV_SERVER_URL}control" >/dev/null; }
wait_for() { local _; for _ in $(seq 40); do grep -q "$1" "$2" 2>/dev/null && return 0; sleep 0.5; done; return 1; }

# The book of tools/journeys/ui-journey.sh with a photo on each page of its
# first double page.
make_photos
mkdir -p "$bundle"
python3 - "$out/project/Urlaub.vbk" "$bundle/data.vbk" "$home/Bilder" <<'PY'
import re, sys
src, dst, photos = sys.argv[1:4]
text = open(src, encoding="utf-8").read()
text, n = re.subn(r'(<area [^>]*type="2"[^>]*)/>',
                  r'\1>\n        <foto path="%s/strand.ppm"/>\n      </area>' % photos, text, 1)
assert n == 1, "no photo area in the book"
text, n = re.subn(r'(<page [^>]*type="4"[^>]*)/>',
                  r'\1>\n      <area type="2" angle="0" width="900" height="600" y="1200" x="600">'
                  r'\n        <foto path="%s/wald.ppm"/>\n      </area>\n    </page>' % photos, text, 1)
assert n == 1, "no right page in the book"
text = re.sub(r'title="[^"]*"', 'title="Urlaub am See"', text, 1)
open(dst, "w", encoding="utf-8").write(text)
PY
originals="$home/originals"; mkdir -p "$originals"; cp "$home/Bilder/"*.ppm "$originals/"

cat >"$home/scenario.json" <<JSON
{"accounts": [{"email": "$email", "password": "$password",
               "fields": {"30": "mrs", "32": "Erika", "34": "Muster", "37": "Hauptstr.",
                          "38": "1", "44": "12345", "45": "Musterstadt", "40": "DE",
                          "10": "1", "60": "1"}}],
 "cloud_accounts": [{"email": "$email", "password": "$cloud_password",
                     "first_name": "Erika", "last_name": "Muster"}]}
JSON
rm -f "$journal"
start_order_server "$home/scenario.json" --state-dir "$home/server-state"
mkdir -p "$home/data"
printf '[PicVaults]\npostOrderUpload=true\n' >"$home/data/settings.ini"

# "Projekte" on the tool bar holds the store's actions below the projects.
projects_menu() { click 47 40 1 1; }
log_in_to_cloud() {
  projects_menu
  screen "$1-projekte"
  click 133 "$2" 1 2                            # "Bei BRIX picVaults anmelden"
  fill_cloud_login "$email" "$cloud_password" "$3" "$1"
}

start_tav "$bundle/data.vbk"
expect_lines "TAV:MODECHANGE TO:2" 1 "opening the book"
screen buch
log_in_to_cloud editor 220 1
projects_menu
screen editor-angemeldet
click 130 195 1 0.3                             # "In der Foto-Cloud speichern"
screen speichern-laeuft
wait_for '"request":"picvaults_projectcommit"' "$journal" || fail "the book was not committed to the store"
sleep 1
close_stored_note
quit_tav

# Another computer: a fresh data folder, the photos gone.
mv "$home/data" "$home/data-first"
rm -rf "$home/Bilder" "$bundle"
mkdir -p "$home/data"
printf '[PicVaults]\npostOrderUpload=true\n' >"$home/data/settings.ini"
start_tav
screen neuer-rechner
log_in_to_cloud start 116 1
projects_menu
click 124 91 1 3                                # "Aus der Foto-Cloud öffnen"
screen projektwahl
choice=$(window_named "BRIX picVaults")
[ -n "$choice" ] || fail "no choice of the stored projects"
xdotool key Return; sleep 5                      # the first (only) project
expect_lines "TAV:MODECHANGE TO:2" 1 "opening the book from the cloud"
screen aus-der-cloud
opened=$(find "$home/data/BRIX picVaults" -name data.vbk | head -1)
[ -n "$opened" ] || fail "no project file below the data folder"
stored=$(find "$home/server-state/cloud" -name data.vbk | head -1)
[ -n "$stored" ] || fail "the store keeps no project file"
cmp -s "$opened" "$stored" || fail "the opened project file differs from the stored one"
for photo in strand wald; do
  copy=$(find "$(dirname "$opened")" -name "*-$photo.ppm" | head -1)
  [ -n "$copy" ] || fail "the photo $photo did not come with the book"
  cmp -s "$copy" "$originals/$photo.ppm" || fail "the photo $photo differs from the stored one"
done
grep -q 'externalprojectid=' "$opened" || fail "the opened book does not know its stored project"

# The upload page's button of the words $1, which its sentence above names
# too: the second place of the words in the wizard, or the only one read.
click_page_button() {
  local place
  wizard_place
  place="$(find_text "$1" 2 "${WIDTH}x${HEIGHT}+${X}+${Y}")"
  [ -n "$place" ] || place="$(find_text "$1" 1 "${WIDTH}x${HEIGHT}+${X}+${Y}")"
  [ -n "$place" ] || fail "no \"$1\" on the upload page"
  # shellcheck disable=SC2086
  click $place 1 4
}

# Ordered online; the store refuses the ordered project once. The wizard
# opens centred on the screen: its buttons are found in its window.
dy=0
leave_editor_for_cart 1
screen warenkorb
click 1071 298 1 4                               # "Weiter zur Kasse"
expect_lines "WIZARD atShow KXOrderWizardScreenLogin" 1 "Weiter zur Kasse"
log_in_to_order "$email" "$password"
advance_to KXOrderWizardScreenOrderSummary
buy_now
click_next 4                                     # "Fertig"
expect_lines "UPLOADTOPICVAULTS AT:uploadstart ACTION:show" 1 "the upload page after the order"
screen upload-start
ordered=$(basename "$(ls "$home/data/shopcart/"*.vbk | head -1)")
control "{\"cloud_refuse\": {\"file\": \"$ordered\"}}"
click_page_button "Jetzt zu BRIX picVaults hochladen"
expect_lines "UPLOADTOPICVAULTS AT:uploaddone ACTION:show" 1 "Jetzt zu BRIX picVaults hochladen"
expect_lines "UPLOADTOPICVAULTS AT:uploaddone RESULT:failed FILES:1 FAILED:1" 1 "the refused upload"
screen upload-fehlgeschlagen
grep '"request":"picvaults_upload"' "$journal" | grep -q '"refused"' || fail "the server refused nothing"
click_page_button "Erneut versuchen"
expect_lines "UPLOADTOPICVAULTS AT:uploaddone ACTION:retry" 1 "Erneut versuchen"
expect_lines "UPLOADTOPICVAULTS AT:uploaddone RESULT:complete FILES:1" 1 "the upload sent again"
screen upload-erneut
[ "$(grep '"request":"picvaults_upload"' "$journal" | grep -c '"error_code":0')" -ge 1 ] ||
  fail "the retry did not upload the project"
click_next 3                                     # "Schließen"
expect_lines "UPLOADTOPICVAULTS ACCEPT" 1 "Schließen"
quit_tav

for secret in "$password" "$cloud_password"; do
  if grep -rqF "$secret" "$home/data" "$home/data-first" "$out/tav.log"; then fail "a password reached a file of tav's"; fi
done
echo "cloud store journey done: $out"
