# The steps of ordering a design wall calendar for a chosen federal state
# with the mouse alone, and of reading its holidays off the month grids the
# order uploaded. Source it after tools/journeys/xvfb-session.sh; it uses the
# journey's $log, $state (the order server's state folder, as ./run.sh
# starts it), $photos, and its fail, window_named and screen (a numbered
# picture).

# From the start page: "Wandkalender A3", its design page's "Bundesland"
# set to $1 from its list, the design calendar "Botanik" and "Mit Vorlage
# weiter"; in the editor the month grid's details show the country and
# the state chosen. Then "In den Warenkorb", "Nur in den Warenkorb legen".
design_calendar_into_cart() {
  local chosen="$1" place x y _ opened
  opened=$(grep -c "CalenderDesignDialog ACTION:show" "$log" 2>/dev/null || true)
  click_text "Wandkalender A3" 3
  # The photo folder is asked for only while none is known.
  for _ in $(seq 20); do
    [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "Wo liegen Ihre Fotos?" ] && { type_photo_folder "$photos" 3; break; }
    [ "$(grep -c "CalenderDesignDialog ACTION:show" "$log" 2>/dev/null || true)" -gt "$opened" ] && break
    sleep 0.5
  done
  expect_lines "CalenderDesignDialog ACTION:show" $((opened + 1)) "\"Wandkalender A3\" on the start page"
  sleep 2
  screen kalender-designs
  # The design page's filter column names the country and offers every
  # state under "Bundesland", "Alle" first.
  tav_client
  local filters="$((WIDTH / 3))x$((HEIGHT - 90))+$((X + WIDTH * 2 / 3))+$((Y + 90))"
  place="$(wait_for_text "Bundesland" 20 "$filters")" || exit 1
  read -r x y <<<"$place"
  screen_text "$((X + WIDTH - x))x30+${x}+$((y - 45))" | grep -q "Deutschland" \
    || fail "the design page's \"Land\" does not name Deutschland"
  click_text "Alle" 1 "$((X + WIDTH - x - 40))x30+$((x + 40))+$((y - 15))"
  # The list shows ten states at a time: the wheel brings the rest.
  for _ in $(seq 4); do
    place="$(find_text "$chosen" 1 "$((WIDTH / 2))x$((HEIGHT - 40))+$((X + WIDTH / 2))+$((Y + 40))")"
    [ -n "$place" ] && break
    xdotool click 5 click 5 click 5; sleep 0.5
  done
  [ -n "$place" ] || fail "the list of \"Bundesland\" offers no \"$chosen\""
  screen bundeslaender
  # shellcheck disable=SC2086
  click $place 1 2
  screen_text "$((X + WIDTH - x))x30+${x}+$((y - 15))" | grep -qi "$chosen" \
    || fail "\"Bundesland\" does not show \"$chosen\" after it was chosen"
  place="$(wait_for_text "Botanik" 20 "$((WIDTH * 2 / 3))x$((HEIGHT / 2))+$X+$((Y + 100))")" || exit 1
  read -r x y <<<"$place"
  click "$x" $((y - 118)) 1 1                    # its picture above its name
  screen kalender-botanik
  local accepted
  accepted=$(grep -c "CalenderDesignDialog ACTION:accept" "$log" 2>/dev/null || true)
  click_text "Mit Vorlage weiter" 3
  expect_lines "CalenderDesignDialog ACTION:accept" $((accepted + 1)) "\"Mit Vorlage weiter\""
  sleep 2
  [ -n "$(window_named "Videos im Fotobuch")" ] && click_text "Schließen" 2
  # The month grid lies in the lower part of the sheet: clicked, the
  # details at the right show its holidays' country and state.
  page_place
  page_click 0.5 0.82 1 2
  screen kalender-editor
  local details
  details="$(screen_text "$(dock_region)" | tr '\n' ' ')"
  grep -q "Deutschland" <<<"$details" || fail "the editor's holiday settings do not name Deutschland: $details"
  grep -qi "$chosen" <<<"$details" || fail "the editor's holiday settings do not show \"$chosen\": $details"
  # "In den Warenkorb" in the bottom row, at its right.
  tav_client
  click_text "In den Warenkorb" 2 "$((WIDTH / 2))x80+$((X + WIDTH / 2))+$((Y + HEIGHT - 80))"
  [ -n "$(window_named "Hinweis")" ] && click_text "Leere Seiten behalten" 2
  local leave
  leave="$(wait_for_window "Editor verlassen" 10)"
  if [ -n "$leave" ]; then
    client_place "$leave"
    click_text "Nur in den Warenkorb legen" 3 "${WIDTH}x${HEIGHT}+${X}+${Y}"
  fi
  for _ in $(seq 20); do
    grep "TAV:MODECHANGE" "$log" | tail -1 | grep -q "TO:4" && break
    sleep 0.5
  done
  grep "TAV:MODECHANGE" "$log" | tail -1 | grep -q "TO:4" || fail "the calendar did not reach the cart"
  screen kalender-warenkorb
}

# The ids of the orders the local server holds, one a line.
order_ids() {
  python3 -c 'import sys, urllib.request, json; print("\n".join(o["id"] for o in json.loads(urllib.request.urlopen(sys.argv[1], timeout=5).read())["orders"]))' \
    "http://127.0.0.1:$(cat "$state/port")/orders"
}

# The month grids of the finished order $1 (its id on the local server),
# as uploaded: each PDF names its month, and a day marked as a holiday is
# printed in the colour of the grid's Sundays. For the state $2 ("Sachsen"
# or "Bayern") the days of its own holidays that fall on a weekday must be
# marked and those of holidays of other states only must not, at least one
# of each. Keeps the grids as pictures in $out/kalender-monate.png.
check_calendar_holidays() {
  local order="$1" chosen="$2" listing="$home/.orders.json"
  python3 -c 'import sys, urllib.request; sys.stdout.write(urllib.request.urlopen(sys.argv[1], timeout=5).read().decode())' \
    "http://127.0.0.1:$(cat "$state/port")/orders" >"$listing" || fail "the local server lists no orders"
  python3 - "$listing" "$order" "$chosen" "$home/.grids" "$out" <<'PY' || fail "the printed month grids do not mark the holidays of $chosen"
import calendar, collections, datetime, json, os, re, subprocess, sys

listing, order_id, chosen, work, out = sys.argv[1:6]
os.makedirs(work, exist_ok=True)
orders = [o for o in json.load(open(listing))["orders"] if o["id"] == order_id]
if not orders or orders[0]["state"] != "finished":
    sys.exit("the order %s is not finished on the local server" % order_id)
pdfs = [f["path"] for f in orders[0]["files"] if f["path"].lower().endswith(".pdf")]

def easter(year):
    a, b, c = year % 19, year // 100, year % 100
    d, e = b // 4, b % 4
    f = (b + 8) // 25
    g = (b - f + 1) // 3
    h = (19 * a + b - d - g + 15) % 30
    i, k = c // 4, c % 4
    l = (32 + 2 * e + 2 * i - h - k) % 7
    m = (a + 11 * h + 22 * l) // 451
    month = (h + l - 7 * m + 114) // 31
    return datetime.date(year, month, (h + l - 7 * m + 114) % 31 + 1)

def repentance_day(year):  # the Wednesday last before 23 November
    day = datetime.date(year, 11, 22)
    return day - datetime.timedelta(days=(day.weekday() - 2) % 7)

# Holidays of some states only, by the day of a year.
regional = {
    "Heilige Drei Könige": (lambda y: datetime.date(y, 1, 6), {"Baden-Württemberg", "Bayern", "Sachsen-Anhalt"}),
    "Internationaler Frauentag": (lambda y: datetime.date(y, 3, 8), {"Berlin", "Mecklenburg-Vorpommern"}),
    "Fronleichnam": (lambda y: easter(y) + datetime.timedelta(days=60),
                     {"Baden-Württemberg", "Bayern", "Hessen", "Nordrhein-Westfalen", "Rheinland-Pfalz", "Saarland"}),
    "Mariä Himmelfahrt": (lambda y: datetime.date(y, 8, 15), {"Bayern", "Saarland"}),
    "Weltkindertag": (lambda y: datetime.date(y, 9, 20), {"Thüringen"}),
    "Reformationstag": (lambda y: datetime.date(y, 10, 31),
                        {"Brandenburg", "Bremen", "Hamburg", "Mecklenburg-Vorpommern", "Niedersachsen", "Sachsen",
                         "Sachsen-Anhalt", "Schleswig-Holstein", "Thüringen"}),
    "Allerheiligen": (lambda y: datetime.date(y, 11, 1),
                      {"Baden-Württemberg", "Bayern", "Nordrhein-Westfalen", "Rheinland-Pfalz", "Saarland"}),
    "Buß- und Bettag": (repentance_day, {"Sachsen"}),
}
names = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
         "September", "Oktober", "November", "Dezember"]

def ink(pixels, width, box):
    """The colour of the darkest third of the box's pixels that differ from its ground."""
    x0, y0, x1, y1 = box
    colours = [pixels[(y * width + x) * 3:(y * width + x) * 3 + 3] for y in range(y0, y1) for x in range(x0, x1)]
    ground = collections.Counter(colours).most_common(1)[0][0]
    far = lambda c: sum((a - b) ** 2 for a, b in zip(c, ground))
    marked = sorted((c for c in colours if far(c) > 900), key=far, reverse=True)
    marked = marked[:max(1, len(marked) // 3)]
    return tuple(sum(c[i] for c in marked) / len(marked) for i in range(3)) if marked else tuple(ground)

def distance(a, b):
    return sum((x - y) ** 2 for x, y in zip(a, b)) ** 0.5

faults, marked_seen, unmarked_seen, months, lines = [], [], [], set(), []
for n, pdf in enumerate(pdfs):
    words = re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>',
                       subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True).stdout)
    texts = [w[4] for w in words]
    title = next((i for i in range(len(texts) - 1) if texts[i] in names and re.fullmatch(r"\d{4}", texts[i + 1])), None)
    if title is None:
        continue
    month, year = names.index(texts[title]) + 1, int(texts[title + 1])
    months.add((year, month))
    scale = 2
    picture = os.path.join(work, "grid-%04d-%02d-%d" % (year, month, n))
    subprocess.run(["pdftoppm", "-r", str(72 * scale), "-singlefile", pdf, picture], check=True)
    data = open(picture + ".ppm", "rb").read()
    header = data.split(maxsplit=4)
    width, height, pixels = int(header[1]), int(header[2]), header[4]
    days = {}
    for w in words[title + 2:]:
        if re.fullmatch(r"\d{1,2}", w[4]) and int(w[4]) not in days:
            box = tuple(int(float(v) * scale) for v in w[:4])
            days[int(w[4])] = ink(pixels, width, box)
    if set(days) != set(range(1, calendar.monthrange(year, month)[1] + 1)):
        faults.append("%s %d holds the days %s" % (texts[title], year, sorted(days)))
        continue
    sundays = [d for d in days if datetime.date(year, month, d).weekday() == 6]
    sunday = days[sundays[0]]
    for name, (rule, states) in regional.items():
        day = rule(year)
        if (day.year, day.month) != (year, month) or day.weekday() >= 5:
            continue  # a weekend's day would not tell
        shown = distance(days[day.day], sunday) < 40
        ours = chosen in states
        lines.append("%s %s: %s (%s)" % (day.strftime("%d.%m.%Y"), name, "marked" if shown else "not marked",
                                         "a holiday of %s" % chosen if ours else "not in %s" % chosen))
        (marked_seen if ours else unmarked_seen).append(name)
        if shown != ours:
            faults.append("%s %s is %s" % (day.strftime("%d.%m.%Y"), name,
                                           "not marked, a holiday of %s" % chosen if ours
                                           else "marked, though not a holiday of %s" % chosen))
print("\n".join(sorted(lines)))
open(os.path.join(out, "kalender-feiertage.txt"), "w").write("\n".join(sorted(lines)) + "\n")
if len(months) != 12:
    faults.append("the order holds %d month grids, not 12: %s" % (len(months), sorted(months)))
if not marked_seen or not unmarked_seen:
    faults.append("the months give no weekday holiday of %s and none of another state only" % chosen)
grids = sorted(os.path.join(work, f) for f in os.listdir(work) if f.endswith(".ppm"))
if grids:
    subprocess.run(["montage"] + grids + ["-tile", "4x3", "-geometry", "320x160+4+4",
                                          os.path.join(out, "kalender-monate.png")])
for fault in faults:
    print(fault, file=sys.stderr)
sys.exit(1 if faults else 0)
PY
}
