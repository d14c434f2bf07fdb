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
#   tools/assistant-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
# Run it alone: journeys on parallel displays collide.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-assistant-journey}" && cd "${1:-assistant-journey}" && pwd)"
source "$root/tools/xvfb-session.sh"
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
xdotool type --delay 20 "$photos"; xdotool key Return; sleep 6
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
echo "assistant journey done: $out"
