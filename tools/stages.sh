# Timed stages for the project's scripts (sourced, not run):
#   stage <name> <command...>   runs the command and notes its wall time and
#                               its CPU time (user and system of everything it ran)
#   stage_table                 prints the noted stages; also called at exit,
#                               so a run that stops early still shows them
#   stage_note <command...>     keeps what the command prints, to be shown
#                               below the table (what failed, in a few lines)
# With KX_STAGE_TIMES=<file> each stage is also appended to that file as
# "name<TAB>wall<TAB>cpu<TAB>exit code".
KX_STAGE_ROWS=()
KX_STAGE_CLOCK_FILE="$(mktemp)"
KX_STAGE_PRINTED=0
KX_STAGE_NOTES_FILE="$(mktemp)"

kx_stage_cpu() {
  # The second line of `times` holds the children's user and system time.
  # `times` runs in this shell (a subshell has no children of its own yet);
  # its lines are read back from a file.
  times >"$KX_STAGE_CLOCK_FILE"
  KX_STAGE_CPU="$(awk 'NR == 2 { n = 0; for (i = 1; i <= 2; ++i) { split($i, t, /[ms]/); n += t[1] * 60 + t[2] } print n }' \
    "$KX_STAGE_CLOCK_FILE")"
}

stage() {
  local name="$1"; shift
  local wall0="$EPOCHREALTIME" cpu0 rc=0 row
  kx_stage_cpu
  cpu0="$KX_STAGE_CPU"
  "$@" || rc=$?
  kx_stage_cpu
  row="$(awk -v n="$name" -v w0="$wall0" -v w1="$EPOCHREALTIME" -v c0="$cpu0" -v c1="$KX_STAGE_CPU" -v rc="$rc" \
    'BEGIN { printf "%s\t%.1f\t%.1f\t%d", n, w1 - w0, c1 - c0, rc }')"
  KX_STAGE_ROWS+=("$row")
  [ -n "${KX_STAGE_TIMES:-}" ] && printf '%s\n' "$row" >>"$KX_STAGE_TIMES"
  return $rc
}

stage_note() {
  "$@" >>"$KX_STAGE_NOTES_FILE" 2>&1 || true
}

stage_table() {
  [ "$KX_STAGE_PRINTED" = 0 ] || return 0
  KX_STAGE_PRINTED=1
  rm -f "$KX_STAGE_CLOCK_FILE"
  if [ ${#KX_STAGE_ROWS[@]} -gt 0 ]; then
    echo
    printf '%s\n' "${KX_STAGE_ROWS[@]}" | awk -F '\t' -v cores="$(nproc)" '
      BEGIN { printf "%-16s %9s %9s  %s\n", "stage (" cores " cores)", "wall s", "CPU s", "result" }
      { printf "%-16s %9.1f %9.1f  %s\n", $1, $2, $3, ($4 == 0 ? "ok" : "exit " $4); w += $2; c += $3 }
      END { printf "%-16s %9.1f %9.1f\n", "total", w, c }'
  fi
  if [ -s "$KX_STAGE_NOTES_FILE" ]; then
    echo
    echo "what failed:"
    cat "$KX_STAGE_NOTES_FILE"
  fi
  rm -f "$KX_STAGE_NOTES_FILE"
}
trap stage_table EXIT
