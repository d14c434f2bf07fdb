# Helpers of the journeys that produce a kept cart as a disc order would.
# Source it after tools/journeys/xvfb-session.sh (it uses $root, $home and $out and
# the journey's fail function).

# produce_cart <produced-folder> <what>: runs tools/produce on the data
# folder of $home into an empty folder; fails when it fails or reports an
# error. Its output is kept as $out/produce.out.
produce_cart() {
  local produced="$1" what="$2"
  rm -rf "$produced"
  HOME="$home" "${TAV_BUILD_DIR:-$root/build}/bin/produce" "$home/data" "$produced" >"$out/produce.out" 2>&1 ||
    { cat "$out/produce.out" >&2; fail "the production of $what failed"; }
  grep -q "^error:" "$out/produce.out" && fail "the production of $what reported errors"
  return 0
}

# check_produced <produced-folder>: every JPEG is a picture, every PDF a PDF.
check_produced() {
  local file
  while IFS= read -r file; do
    identify "$file" >/dev/null || fail "$(basename "$file") is no picture"
  done < <(find "$1" -maxdepth 1 -iname '*.jpg' | sort)
  while IFS= read -r file; do
    pdfinfo "$file" >/dev/null || fail "$(basename "$file") is no PDF"
  done < <(find "$1" -maxdepth 1 -iname '*.pdf' | sort)
}

# contact_sheet <picture> <produced-folder>...: the produced images (without
# shadows and alpha files) and the first page of every PDF, labelled with
# their names and sizes.
contact_sheet() {
  local picture="$1" folder file page n=0
  shift
  local sheet=()
  for folder in "$@"; do
    n=$((n + 1))
    while IFS= read -r file; do sheet+=("$file"); done < <(
      find "$folder" -maxdepth 1 -iname '*.jpg' ! -iname '*_S[AB]*' ! -iname '*alpha*' ! -name '*_A.JPG' | sort)
    while IFS= read -r file; do
      page="$home/sheet$n-$(basename "$file" .pdf)"
      pdftoppm -scale-to 240 -png -singlefile "$file" "$page"
      sheet+=("$page.png")
    done < <(find "$folder" -maxdepth 1 -iname '*.pdf' | sort)
  done
  [ "${#sheet[@]}" -gt 0 ] || fail "nothing was produced for $(basename "$picture")"
  montage -font DejaVu-Sans -label '%f %wx%h' "${sheet[@]}" -geometry 240x240+6+6 -background '#dddddd' "$picture"
}
