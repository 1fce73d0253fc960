# Sourced by scripts/test: runs named steps and reports the CPU (user + system) and wall time of
# each, the compile and link split, and the budget.
#   steps_begin BUILD    starts the record (in BUILD/ci-times/)
#   step NAME CMD...     runs CMD as step NAME; returns its status
#   steps_report         prints the table (scripts/lib/report.sh)

steps_begin() {
  STEPS_DIR=$PWD/$1/ci-times
  mkdir -p "$STEPS_DIR"
  : >"$STEPS_DIR/steps"
  # Every compile and link of the build appends its CPU time here (cmake/timed-tool).
  export ORVO_TIME_LOG_FILE=$STEPS_DIR/units
  : >"$ORVO_TIME_LOG_FILE"
}

# Total user + system seconds of the shell's finished children.
# (`times` must run in this shell: a subshell's children are its own.)
children_cpu() {
  times >"$STEPS_DIR/times"
  sed -n 2p "$STEPS_DIR/times" | awk '{
    total = 0
    for (i = 1; i <= 2; i++) { split($i, p, "m"); sub("s", "", p[2]); total += p[1] * 60 + p[2] }
    printf "%.2f", total }'
}

step() {
  local name=$1
  shift
  local cpu0 wall0 status=0
  children_cpu >"$STEPS_DIR/cpu"
  cpu0=$(<"$STEPS_DIR/cpu")
  wall0=$EPOCHREALTIME
  "$@" || status=$?
  local wall1=$EPOCHREALTIME cpu1
  children_cpu >"$STEPS_DIR/cpu"
  cpu1=$(<"$STEPS_DIR/cpu")
  awk -v n="$name" -v c0="$cpu0" -v c1="$cpu1" -v w0="$wall0" -v w1="$wall1" -v s="$status" \
    'BEGIN { printf "%s %.2f %.2f %d\n", n, c1 - c0, w1 - w0, s }' >>"$STEPS_DIR/steps"
  return "$status"
}

steps_report() {
  bash "$(dirname "${BASH_SOURCE[0]}")/report.sh" "$STEPS_DIR" "${ORVO_BUILD_DIR:-}" || echo "(time report incomplete)"
}
