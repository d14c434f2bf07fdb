# The steps of ordering a book online that the order journeys share.
# Source it after tools/journeys/xvfb-session.sh; it uses the journey's $log (tav's
# log), $journal (the order server's), $bundle (the book to open), and its
# fail, window_named and screen (a numbered picture).

# Opens the book and puts it into the cart as the editor's "In den
# Warenkorb" does; $1 is how many times the cart has been reached by then.
# Sets $dy, how far lower than usual the main window lies.
book_into_cart() {
  start_tav "$bundle/data.vbk"
  expect_lines "TAV:MODECHANGE TO:2" "$1" "opening the book"
  # A later start may place the main window lower: the clicks follow it.
  local main
  main=$(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | head -1 || true)
  dy=0
  if [ -n "$main" ]; then eval "$(xdotool getwindowgeometry --shell "$main")"; dy=$Y; fi
  leave_editor_for_cart "$1"
}

# "In den Warenkorb" under the storyboard of the open book, with the main
# window $dy lower than usual; $1 as for book_into_cart.
leave_editor_for_cart() {
  click 1211 $((777 + dy)) 1 2                   # "In den Warenkorb" under the storyboard
  # Questions about empty pages and about leaving come only when they apply.
  local question dialog
  question=$(window_named "Hinweis")
  if [ -n "$question" ]; then
    eval "$(xdotool getwindowgeometry --shell "$question")"
    click $((X + 120)) $((Y + 276)) 1 2          # "Leere Seiten behalten"
  fi
  dialog=$(window_named "Editor verlassen")
  if [ -n "$dialog" ]; then
    eval "$(xdotool getwindowgeometry --shell "$dialog")"
    click $((X + 180)) $((Y + 77)) 1 4           # "In den Warenkorb legen und speichern"
  fi
  expect_lines "TAV:MODECHANGE TO:4" "$1" "the cart after leaving the editor"
}

# Logs in on the order wizard's login screen with e-mail $1 and password $2.
log_in_to_order() {
  xdotool type --delay 20 "$1"; xdotool key Tab; xdotool type --delay 20 "$2"; sleep 0.5
  click 610 475 1 4                              # "Anmelden"
  expect_lines "WIZARD atShow KXOrderWizardScreenBillingAddress" 1 "Anmelden"
}

current_screen() { grep -o "WIZARD atShow [A-Za-z]*" "$log" | tail -1 | cut -d' ' -f3; }
# Next through the screens until the one named, a picture of each screen
# on the way; a prompt instead of a new screen (the server may correct the
# address first) is answered with its default button.
advance_to() {
  local tries before
  for tries in $(seq 8); do
    before=$(grep -c "WIZARD atShow" "$log")
    click 1058 650 1 3                           # "Weiter"
    if [ "$(grep -c "WIZARD atShow" "$log")" -eq "$before" ]; then
      screen "hinweis-$(current_screen)"
      xdotool key Return; sleep 1
      continue
    fi
    screen "$(current_screen | sed 's/KXOrderWizardScreen//')"
    [ "$(current_screen)" = "$1" ] && return 0
  done
  fail "Next did not lead to $1"
}

# On the order check: accepts terms and privacy, sends the order with
# "Jetzt kaufen" and waits for the confirmation.
buy_now() {
  click 1082 658 1 1                             # "Ich habe die AGB gelesen …"
  click 1082 692 1 1                             # "Ich habe die Datenschutzerklärung gelesen …"
  screen zugestimmt
  click 1355 822 1 3                             # "Jetzt kaufen"
  screen bestellung-laeuft
  local confirmed="WIZARD atShow KXOrderWizardScreenNetFinal"
  for _ in $(seq 120); do grep -q '"orderfinish_request"' "$journal" && break; sleep 0.5; done
  sleep 2
  screen bestellung-gesendet
  # The processing screen waits for Next once the order went out.
  grep -q "$confirmed" "$log" 2>/dev/null || click 1355 822 1 4
  for _ in $(seq 20); do grep -q "$confirmed" "$log" 2>/dev/null && break; sleep 0.5; done
  grep -q "$confirmed" "$log" 2>/dev/null || fail "no confirmation after Jetzt kaufen"
  sleep 3
  screen bestaetigung
}
