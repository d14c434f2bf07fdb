# The steps of ordering a book online that the order journeys share, with
# the mouse alone: buttons are found by their words on the screen (see
# find_text in tools/journeys/xvfb-session.sh), fields by their labels
# above them or, where they have none, by their place from a found word.
# Source it after tools/journeys/xvfb-session.sh; it uses the journey's
# $log (tav's log), $journal (the order server's), $bundle (the book to
# open), and its fail, window_named and screen (a numbered picture).

# Opens the book and puts it into the cart as the editor's "In den
# Warenkorb" does; $1 is how many times the cart has been reached by then.
book_into_cart() {
  start_tav "$bundle/data.vbk"
  expect_lines "TAV:MODECHANGE TO:2" "$1" "opening the book"
  leave_editor_for_cart "$1"
}

# "In den Warenkorb" under the storyboard of the open book; $1 as for
# book_into_cart.
leave_editor_for_cart() {
  # The button stands in the bottom row of the main window, at its right.
  local main
  main=$(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | head -1 || true)
  [ -n "$main" ] || fail "no main window"
  eval "$(xdotool getwindowgeometry --shell "$main")"
  click_text "In den Warenkorb" 2 "$((WIDTH / 2))x80+$((X + WIDTH / 2))+$((Y + HEIGHT - 80))"
  # Questions about empty pages and about leaving come only when they apply.
  [ -n "$(window_named "Hinweis")" ] && click_text "Leere Seiten behalten" 2
  [ -n "$(window_named "Editor verlassen")" ] && click_text "In den Warenkorb legen und speichern" 4
  expect_lines "TAV:MODECHANGE TO:4" "$1" "the cart after leaving the editor"
}

# The order wizard's place ("Mein Konto" is a wizard of its screens too):
# sets X, Y, WIDTH and HEIGHT.
wizard_place() {
  local wizard
  wizard="$(window_named "(Bestellassistent|CD-Bestellung|^Mein Konto$)")"
  [ -n "$wizard" ] || fail "no order wizard on the screen"
  eval "$(xdotool getwindowgeometry --shell "$wizard")"
}
# Clicks the place $1,$2 of the order wizard, then waits $3 seconds (1).
click_in_wizard() {
  wizard_place
  click $((X + $1)) $((Y + $2)) 1 "${3:-1}"
}
# The wizard's Next button ("Weiter", "Weiter zur …", "Jetzt kaufen",
# "Fertigstellen"): the last button of its bottom row.
click_next() {
  wizard_place
  click $((X + WIDTH - 40)) $((Y + HEIGHT - 24)) 1 "${1:-3}"
}

# Logs in on the order wizard's login screen with e-mail $1 and password $2.
# The fields are found from the words of the box below the password, which
# the form keeps at fixed distances, wherever the wizard's height puts them.
log_in_to_order() {
  local place x y
  wizard_place
  place="$(find_text "Anmeldedaten speichern" 1 "${WIDTH}x${HEIGHT}+${X}+${Y}")"
  [ -n "$place" ] || fail "no \"Anmeldedaten speichern\" on the login screen"
  read -r x y <<<"$place"
  click "$x" $((y - 88)) 1 0.5                   # "E-Mail-Adresse"
  xdotool type --delay 20 "$1"
  click "$x" $((y - 25)) 1 0.5                   # "Passwort"
  xdotool type --delay 20 "$2"; sleep 0.5
  click "$x" $((y + 25)) 1 4                     # "Anmelden"
  expect_lines "WIZARD atShow KXOrderWizardScreenBillingAddress" 1 "Anmelden"
}

# Clicks the button $1 of the prompt in front (a window of tav's other than
# the main window and the wizard), read in that window alone; $2: the how
# manyth place of the words (1), where the prompt's text names them too.
answer_prompt() {
  local prompt="" window
  for window in $(xdotool search --onlyvisible --pid "$tav" 2>/dev/null); do
    case "$(xdotool getwindowname "$window" 2>/dev/null || true)" in
      Bestellassistent*|Assistent*|Fotoprodukte*|"") ;;
      *) prompt="$window" ;;
    esac
  done
  [ -n "$prompt" ] || fail "no prompt to answer with \"$1\""
  eval "$(xdotool getwindowgeometry --shell "$prompt")"
  # The window may have grown with its text after it was placed: a margin
  # around it.
  local left=$((X > 100 ? X - 100 : 0)) top=$((Y > 100 ? Y - 100 : 0)) place _
  for _ in $(seq 10); do
    place="$(find_text "$1" "${2:-1}" "$((WIDTH + 200))x$((HEIGHT + 200))+${left}+${top}")"
    [ -n "$place" ] || place="$(find_text "$1" "${2:-1}")"
    [ -n "$place" ] && break
    sleep 1
  done
  [ -n "$place" ] || fail "the prompt \"$(xdotool getwindowname "$prompt")\" has no \"$1\""
  # shellcheck disable=SC2086
  click $place 1 2
}

current_screen() { grep -o "WIZARD atShow [A-Za-z]*" "$log" | tail -1 | cut -d' ' -f3; }
# Next through the screens until the one named, a picture of each screen
# on the way; a prompt instead of a new screen (the server may correct the
# address first) is answered with its "OK".
advance_to() {
  local tries before _
  for tries in $(seq 8); do
    before=$(grep -c "WIZARD atShow" "$log")
    click_next
    if [ "$(grep -c "WIZARD atShow" "$log")" -eq "$before" ]; then
      screen "hinweis-$(current_screen)"
      answer_prompt "OK"
      # The processing screen goes on by itself once its run is done: a
      # click then would be the next screen's own.
      if [ "$(current_screen)" = KXOrderWizardScreenProcessOrder ]; then
        for _ in $(seq 120); do [ "$(grep -c "WIZARD atShow" "$log")" -gt "$before" ] && break; sleep 0.5; done
      fi
      [ "$(grep -c "WIZARD atShow" "$log")" -eq "$before" ] && continue
    fi
    screen "$(current_screen | sed 's/KXOrderWizardScreen//')"
    [ "$(current_screen)" = "$1" ] && return 0
  done
  fail "Next did not lead to $1"
}

# The order check's coupon line: "hier", the code typed, "Einlösen".
redeem_coupon() {
  wizard_place
  click_text "hier" 1 "${WIDTH}x${HEIGHT}+${X}+${Y}"
  xdotool type --delay 20 "$1"; sleep 0.5
  click_text "Einlösen" 4 "${WIDTH}x${HEIGHT}+${X}+${Y}"
}

# On the order check: ticks the boxes of terms and privacy, which stand
# left of their sentences.
accept_terms() {
  local sentence place
  for sentence in "Ich habe die AGB" "Ich habe die Datenschutzerklärung"; do
    wizard_place
    place="$(TEXT_PLACE=left find_text "$sentence" 1 "${WIDTH}x${HEIGHT}+${X}+${Y}")"
    [ -n "$place" ] || fail "no \"$sentence\" on the order check"
    set -- $place
    click $(($1 - 10)) "$2" 1 1
  done
}
# Clicks the button $1 of the wizard's bottom row ("Jetzt kaufen",
# "Fertig", "Fertigstellen", "Zurück", …), read in that row alone: the
# line of steps above it names the screen ("Fertig") too. Then waits $2
# seconds (1).
click_wizard_button() {
  wizard_place
  click_text "$1" "${2:-1}" "${WIDTH}x40+${X}+$((Y + HEIGHT - 40))"
}
# Clicks into the wizard's field under the label $1 (its forms set each
# label right above its field); $2: the how manyth such label (1).
click_wizard_field() {
  local place x y _
  for _ in $(seq 10); do
    wizard_place
    place="$(TEXT_PLACE=left find_text "$1" "${2:-1}" "${WIDTH}x${HEIGHT}+${X}+${Y}")"
    [ -n "$place" ] && break
    sleep 1
  done
  [ -n "$place" ] || fail "no field \"$1\" in the order wizard"
  read -r x y <<<"$place"
  click $((x + 20)) $((y + 23)) 1 0.3
}
# Fills the empty billing address after a registration: street, house
# number, postcode and town, each in the field under its label.
fill_billing_address() {
  local field
  for field in "Straße|$1" "Hausnummer|$2" "PLZ|$3" "Ort|$4"; do
    click_wizard_field "${field%%|*}"
    xdotool type --delay 20 "${field#*|}"
  done
}
# On the login screen: "Registrieren" under "Ich bin neu hier" (the
# sentence above it ends in "registrieren." too), then the form with
# e-mail $1, password $2, "Frau" and the names $3 $4; "Weiter" makes the
# account and leads to the billing address.
register_for_order() {
  local place
  wizard_place
  place="$(find_text "Registrieren" 2 "${WIDTH}x${HEIGHT}+${X}+${Y}")"
  [ -n "$place" ] || fail "no \"Registrieren\" on the login screen"
  # shellcheck disable=SC2086
  click $place 1 1
  expect_lines "WIZARD atShow KXOrderWizardScreenRegistration" 1 "Registrieren"
  screen registrierung
  click_wizard_field "E-Mail-Adresse"
  # Tab walks the form and scrolls it: e-mail twice, password twice,
  # "Anmeldedaten speichern", "Anrede", "Vorname", "Nachname".
  xdotool type --delay 20 "$1"; xdotool key Tab
  xdotool type --delay 20 "$1"; xdotool key Tab
  xdotool type --delay 20 "$2"; xdotool key Tab
  xdotool type --delay 20 "$2"; xdotool key Tab Tab
  xdotool key Down; xdotool key Tab              # "Anrede": Frau
  xdotool type --delay 20 "$3"; xdotool key Tab
  xdotool type --delay 20 "$4"; sleep 0.5
  screen registrierung-ausgefuellt
  click_next 1                                   # "Weiter": the account is made
  expect_lines "WIZARD atShow KXOrderWizardScreenBillingAddress" 1 "Weiter after the registration"
}

# On the order check: accepts terms and privacy, sends the order with
# "Jetzt kaufen" and waits for the confirmation.
buy_now() {
  accept_terms
  screen zugestimmt
  click_wizard_button "Jetzt kaufen"
  screen bestellung-laeuft
  local confirmed="WIZARD atShow KXOrderWizardScreenNetFinal" _
  for _ in $(seq 120); do grep -q '"orderfinish_request"' "$journal" && break; sleep 0.5; done
  # Once the server has taken the order, the processing screen goes on to
  # the confirmation by itself; Next is pressed only when it has not done
  # so after a while (a click too early would be the confirmation's own
  # "Fertig"). After sending, the log that went with the order is kept
  # aside and a new one begins.
  for _ in $(seq 40); do sent_log_has "$confirmed" && break; sleep 0.5; done
  screen bestellung-gesendet
  sent_log_has "$confirmed" || click_next 1
  for _ in $(seq 20); do sent_log_has "$confirmed" && break; sleep 0.5; done
  sent_log_has "$confirmed" || fail "no confirmation after Jetzt kaufen"
  # The confirmation is a page of the server's: its thanks show once it
  # has loaded.
  wizard_place
  for _ in $(seq 10); do
    [ -n "$(find_text "Vielen Dank" 1 "${WIDTH}x${HEIGHT}+${X}+${Y}")" ] && break
    sleep 0.5
  done
  screen bestaetigung
}
# Whether tav's log, or a log kept aside after sending, holds the line.
sent_log_has() { cat "$(dirname "$log")"/*.log 2>/dev/null | grep -q "$1"; }

# The words of the order wizard as a person reads them.
wizard_text() {
  wizard_place
  screen_text "${WIDTH}x${HEIGHT}+${X}+${Y}"
}
