# The steps of the online photo store (BRIX picVaults) that the journeys
# share, with the mouse: its login dialog, the note of a login the keychain
# could not keep, the word that a project was stored. Source it after
# tools/journeys/xvfb-session.sh and tools/journeys/order-steps.sh; it uses
# the journey's $log (tav's log), $tav, fail, window_named and screen (a
# numbered picture).

# Fills the open login dialog "Bei BRIX picVaults anmelden" with e-mail $1
# and password $2 and clicks "Anmelden"; waits for the $3-th successful
# login in the log. $4 names the pictures. Without a desktop keychain (as
# on a virtual screen) the login is not kept, and a note says so: it is
# closed with its "OK".
fill_cloud_login() {
  local dialog="" _ place x y
  for _ in $(seq 20); do
    dialog="$(window_named "^Bei BRIX picVaults anmelden$")"
    [ -n "$dialog" ] && break
    sleep 0.5
  done
  [ -n "$dialog" ] || fail "no login dialog of the photo store ($4)"
  client_place "$dialog"
  place="$(find_text "E-Mail-Adresse" 1 "${WIDTH}x${HEIGHT}+${X}+${Y}")"
  [ -n "$place" ] || fail "no \"E-Mail-Adresse\" in the login dialog ($4)"
  read -r x y <<<"$place"
  click $((x + 200)) "$y" 1 0.3
  xdotool type --delay 20 "$1"
  place="$(find_text "Passwort" 1 "${WIDTH}x${HEIGHT}+${X}+${Y}")"
  [ -n "$place" ] || fail "no \"Passwort\" in the login dialog ($4)"
  click $((x + 200)) "${place#* }" 1 0.3
  xdotool type --delay 20 "$2"; sleep 0.5
  screen "$4-anmeldung"
  # The buttons' row at the dialog's bottom: its title says "anmelden" too.
  click_text "Anmelden" 3 "${WIDTH}x60+${X}+$((Y + HEIGHT - 60))"
  expect_lines "PICVAULTS ACTION:login SAVED:0 SUCCESS:1" "$3" "the cloud login ($4)"
  sleep 1
  # The note alone is closed here; one that the store's word came to meet
  # is closed with that word (close_stored_note).
  if [ -n "$(window_named "^Achtung$")" ] && [ -z "$(window_named "^BRIX picVaults$")" ]; then
    screen "$4-nicht-gespeichert"
    close_prompts >/dev/null
  fi
}

# tav's visible windows, the one in front last: in the window manager's
# stacking order where one keeps it, else in the order xdotool finds them.
windows_front_last() {
  local visible stacking window
  visible=" $(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | tr '\n' ' ') "
  stacking="$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -o '0x[0-9a-f]*' || true)"
  if [ -z "$stacking" ]; then
    echo "$visible"
    return 0
  fi
  # The manager lists its frames' clients; a client's own id is what xdotool finds.
  for window in $stacking; do
    window=$((window))
    case "$visible" in *" $window "*) echo "$window" ;; esac
  done
}
# Closes the messages tav shows over its windows, the one in front first,
# each with the "OK" inside its own window; prints their titles.
close_prompts() {
  local window front name _
  for _ in $(seq 5); do
    front=""
    for window in $(windows_front_last); do
      name="$(xdotool getwindowname "$window" 2>/dev/null || true)"
      case "$name" in Fotoprodukte*|Bestellassistent*|"") ;; *) front="$window" ;; esac
    done
    [ -n "$front" ] || return 0
    xdotool getwindowname "$front"
    local X Y WIDTH HEIGHT
    client_place "$front"
    click_text "OK" 1 "${WIDTH}x${HEIGHT}+${X}+${Y}"
  done
}

# The word that the project was stored, once the store has taken it, closed
# with its "OK" (and the note of a login not kept, which may have come at
# the same time); fails when it does not come within 20 s.
close_stored_note() {
  local _
  for _ in $(seq 40); do
    [ -n "$(window_named "^BRIX picVaults$")" ] && break
    sleep 0.5
  done
  [ -n "$(window_named "^BRIX picVaults$")" ] || fail "no word that the book was stored"
  screen gespeichert
  close_prompts >/dev/null
}
