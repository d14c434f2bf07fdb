#!/usr/bin/env bash
# The README's first order, as a new user makes it, on a virtual X server:
# ./run.sh (without building again) starts tav with the project's local
# order server, whose state folder is order-server/ in tav's data folder;
# the window title says that orders go to the local test server. A new
# "Fotobuch A4 Hochformat" gets the folder of 20 photos at "Wo liegen Ihre
# Fotos?"; all 20 are dragged from the photo tab onto a page and spread
# with "20 Fotos verteilen", the book is saved and put into the cart
# ("In den Warenkorb", empty pages kept, "In den Warenkorb legen und
# speichern"). "Weiter zur Kasse": the customer registers ("Registrieren",
# the form, the billing address), goes on through payment and shipment as
# offered, accepts terms and privacy on the order check and buys ("Jetzt
# kaufen"). It fails unless the title names the
# local server, the confirmation shows, the server's state folder holds the
# finished order with every declared file whole (its GET /orders agrees)
# and the account, and the server has stopped once tav quit. Pictures: one
# per step, numbered; `editor.png` and `warenkorb.png` are those of the
# README (docs/images/).
#   tools/journeys/first-order-journey.sh <output-folder>
# Needs Xvfb, xdotool, ImageMagick and exiv2 (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-first-order-journey}" && cd "${1:-first-order-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
source "$root/tools/journeys/order-steps.sh"
log="$home/data/log/tav.log"
state="$home/data/order-server"
journal="$state/journal.jsonl"
photos="$home/Bilder"
email="erika@example.de"
password="Sommer2026!"
convert=/usr/bin/convert   # ImageMagick itself, not a stand-in earlier on the PATH

fail() { shot failed; echo "first order journey: $1" >&2; exit 1; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
step=0
rm -f "$out"/*.png
screen() { step=$((step + 1)); xdotool mousemove 1430 890; sleep 0.5; shot "$(printf '%02d' "$step")-$1"; }
count() { local n; n=$(grep -c "$1" "$log" 2>/dev/null) || true; echo "${n:-0}"; }
# The local server's list of orders (GET /orders), JSON.
orders() {
  python3 -c 'import sys, urllib.request; print(urllib.request.urlopen(sys.argv[1], timeout=5).read().decode())' \
    "http://127.0.0.1:$port/orders"
}

# 20 holiday photos, a day apart at noon, large enough to print well.
mkdir -p "$photos"
colours=(orange navy seagreen gold firebrick teal orchid khaki steelblue salmon)
for i in $(seq 1 20); do
  name=$(printf "urlaub-%02d.jpg" "$i")
  a=${colours[$((i % 10))]}; b=${colours[$(((i * 3 + 1) % 10))]}
  "$convert" -size 1800x1200 -seed "$i" "plasma:$a-$b" -blur 0x2 -quality 85 "$photos/$name"
  exiv2 -q -M"set Exif.Photo.DateTimeOriginal Ascii 2026:07:$(printf %02d "$i") 12:00:00" "$photos/$name"
done

# ./run.sh as the README says, with this session's home and data folder
# (the usage-data question answered, as start_tav does);
# tav is its child.
answer_welcome_wizard
HOME="$home" TAV_DATA_HOME="$home/data" QTWEBENGINE_DISABLE_SANDBOX=1 "$root/run.sh" --no-build \
  >"$out/run.log" 2>&1 &
runner=$!
companions="$companions $runner"
for _ in $(seq 100); do tav=$(pgrep -P "$runner" -x tav || true); [ -n "$tav" ] && break; sleep 0.2; done
[ -n "$tav" ] || fail "run.sh started no tav: $(cat "$out/run.log")"
timeout 60 xdotool search --sync --onlyvisible --pid "$tav" >/dev/null 2>&1 || true
# The start page lists the products once the catalogue is read.
for _ in $(seq 30); do [ -n "$(find_text "Fotobuch A4 Hochformat")" ] && break; sleep 1; done
port="$(cat "$state/port" 2>/dev/null || true)"
[ -n "$port" ] || fail "run.sh kept no port of the local order server"
orders >/dev/null || fail "the local order server does not answer on port $port"
main=$(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | head -1 || true)
title=$(xdotool getwindowname "$main" 2>/dev/null || true)
case "$title" in *"Bestellungen gehen an den lokalen Testserver"*) ;; *) fail "the title does not name the local server: $title" ;; esac
screen startseite

# A new photo book with the 20 photos.
click_text "Fotobuch A4 Hochformat" 1            # start page
type_photo_folder "$photos" 1                    # "Wo liegen Ihre Fotos?"
for _ in $(seq 30); do
  [ "$(count "FOTOEXPLORER ACTION:show COUNT:20")" -gt 0 ] && break; sleep 0.5
done
[ "$(count "FOTOEXPLORER ACTION:show COUNT:20")" -gt 0 ] || fail "the photo tab did not show the 20 photos"
click_text "Fotos" 1 "120x200+0+90"              # the tab "Fotos" of the left dock
# The first thumbnail stands above its date; thumbnails arrive in the
# background.
thumb=""
for _ in $(seq 20); do thumb="$(find_text "01.07.2026")"; [ -n "$thumb" ] && break; sleep 1; done
[ -n "$thumb" ] || fail "the photo tab shows no \"01.07.2026\" under its first photo"
read -r tx ty <<<"$thumb"; ty=$((ty - 60))
screen fotos
click "$tx" "$ty"                                # the first thumbnail
xdotool key ctrl+a; sleep 1
# The double page stands above the bar that says "Doppelseite n von m":
# the drop goes onto its right page.
bar="$(find_text "Doppelseite")"
[ -n "$bar" ] || fail "no \"Doppelseite\" under the canvas"
read -r bx by <<<"$bar"
dropx=$((bx + 305)); dropy=$((by - 280))
xdotool mousemove "$tx" "$ty" mousedown 1; sleep 0.3
for i in $(seq 1 15); do xdotool mousemove $((tx + (dropx - tx) * i / 16)) $((ty + (dropy - ty) * i / 16)); sleep 0.1; done
xdotool mousemove $((dropx - 5)) $((dropy - 5)); sleep 0.5; xdotool mousemove "$dropx" "$dropy"; sleep 0.5
xdotool mouseup 1
for _ in $(seq 20); do [ -n "$(window_named "20 Fotos verteilen")" ] && break; sleep 0.5; done
[ -n "$(window_named "20 Fotos verteilen")" ] || fail "the drag did not reach the many-photos dialog"
screen fotos-verteilen
xdotool key Return                               # "OK": the photos go over the inner pages
for _ in $(seq 20); do [ -z "$(window_named "20 Fotos verteilen")" ] && break; sleep 0.5; done
sleep 1
screen buch
cp "$out/$(printf '%02d' "$step")-buch.png" "$out/editor.png"
xdotool key ctrl+s                               # save: the file dialog asks for a name
# Typed only once the dialog has the keyboard.
saving() { [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "Projekt speichern" ]; }
for _ in $(seq 20); do saving && break; sleep 0.5; done
saving || fail "Ctrl+S opened no save dialog with the keyboard"
xdotool type --delay 20 "$home/Urlaub.vbk"; xdotool key Return
photos_in_book() { grep -o 'urlaub-[0-9][0-9]\.jpg' "$home/Urlaub.vbk" 2>/dev/null | sort -u | wc -l; }
for _ in $(seq 20); do [ "$(photos_in_book)" -eq 20 ] && break; sleep 0.5; done
[ -s "$home/Urlaub.vbk" ] || fail "the book was not saved"
used=$(photos_in_book)
[ "$used" -eq 20 ] || fail "the saved book holds $used of the 20 photos"

# Into the cart: "In den Warenkorb", empty pages kept, "In den Warenkorb
# legen und speichern".
dy=0
leave_editor_for_cart 1
screen warenkorb
cp "$out/$(printf '%02d' "$step")-warenkorb.png" "$out/warenkorb.png"

click_text "Weiter zur Kasse" 1
expect_lines "WIZARD atShow KXOrderWizardScreenLogin" 1 "Weiter zur Kasse"
screen anmeldung
register_for_order "$email" "$password" Erika Mustermann
fill_billing_address Hauptstraße 1 12345 Musterstadt
screen rechnungsadresse
advance_to KXOrderWizardScreenOrderSummary       # payment and shipment as they are offered
buy_now
click_wizard_button "Fertigstellen"
for _ in $(seq 20); do [ -z "$(window_named "Bestellassistent")" ] && break; sleep 0.5; done
[ -z "$(window_named "Bestellassistent")" ] || fail "the order wizard is still open after Fertigstellen"
screen warenkorb-nach-bestellung

# What arrived: one finished order with every declared file whole, in the
# state folder, as GET /orders lists it, and the new account.
orders >"$out/orders.json" || fail "GET /orders did not answer"
python3 - "$out/orders.json" "$state" "$email" >"$out/order-files.txt" <<'PY' || fail "$(cat "$out/order-files.txt")"
import hashlib, json, os, sys
listing, state, email = json.load(open(sys.argv[1])), sys.argv[2], sys.argv[3]
orders = listing["orders"]
assert len(orders) == 1, "not one order: %d" % len(orders)
order = orders[0]
assert order["state"] == "finished", "the order is %s" % order["state"]
folder = os.path.join(state, "orders", order["id"])
declared = json.load(open(os.path.join(state, "state.json")))
kept = [o for o in json.dumps(declared).split('"') if o == email]
assert kept, "state.json holds no account of %s" % email
names = sorted(f["name"] for f in order["files"])
assert names, "the order has no files"
for f in order["files"]:
    path = f["path"] if os.path.isabs(f["path"]) else os.path.join(state, f["path"])
    assert os.path.commonpath([path, folder]) == folder, "%s lies outside %s" % (path, folder)
    data = open(path, "rb").read()
    assert len(data) == f["size"] and hashlib.sha256(data).hexdigest() == f["sha256"], "%s is not whole" % path
print("order %s, finished, %d files in %s:" % (order["id"], len(names), folder))
for f in sorted(order["files"], key=lambda f: f["name"]):
    print("  %s  %d bytes  (sent as %s)" % (os.path.relpath(f["path"], state), f["size"], os.path.basename(f["name"])))
PY
cat "$out/order-files.txt"
quit_tav

# run.sh stops the server once tav has ended.
for _ in $(seq 20); do kill -0 "$runner" 2>/dev/null || break; sleep 0.5; done
kill -0 "$runner" 2>/dev/null && fail "run.sh did not end with tav"
orders >/dev/null 2>&1 && fail "the local order server still runs after tav ended"
for picture in editor warenkorb; do
  "$convert" "$out/$picture.png" -crop 1280x800+0+0 +repage "$out/$picture.png"
done
echo "first order journey done: $out"
