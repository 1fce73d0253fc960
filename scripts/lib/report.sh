#!/usr/bin/env bash
# Prints the CI time report: the steps recorded by scripts/lib/steps.sh, the compile and link
# split, the slowest translation units, test programs and test cases, and the budget.
# Usage: report.sh STEPS_DIR [BUILD_DIR]
# A report only reads what the run left; it never changes how the run ends (a pipe cut short by
# `head` must not fail it).
set -u
dir=$1
build=${2:-$(dirname "$dir")}
cores=${ORVO_BUDGET_CORES:-2}
budget_minutes=${ORVO_BUDGET_MINUTES:-25}

echo
echo "== CI time: CPU is user + system; the ${cores}-core wall time is estimated as CPU / ${cores}"
echo "   for the parallel steps (build, tests, fuzz) and as measured for the others"
awk -v cores="$cores" -v budget="$budget_minutes" '
  { name[NR] = $1; cpu[NR] = $2; wall[NR] = $3; status[NR] = $4 }
  END {
    printf "%-12s %10s %10s %14s\n", "step", "CPU s", "wall s", "est. wall s"
    for (i = 1; i <= NR; i++) {
      parallel = (name[i] == "build" || name[i] == "tests" || name[i] == "fuzz")
      est = parallel ? cpu[i] / cores : wall[i]
      if (parallel && wall[i] < est && cores >= 8) est = wall[i]
      printf "%-12s %10.1f %10.1f %14.1f%s\n", name[i], cpu[i], wall[i], est, status[i] ? "  (failed)" : ""
      tc += cpu[i]; tw += wall[i]; te += est
    }
    printf "%-12s %10.1f %10.1f %14.1f\n", "total", tc, tw, te
    printf "budget: %d minutes on %d cores; estimated %.1f minutes (%.0f %%)\n", budget, cores, te / 60, 100 * te / (budget * 60)
  }' "$dir/steps"

units=$dir/units
if [ -s "$units" ]; then
  echo
  echo "== build split (CPU s)"
  awk -v build="$build/" '
    {
      out = $4; sub("^" build, "", out)
      if ($3 == "link") part = "link"
      else if (out ~ /orvo_app\.dir\/(generated\/|Unity\/unity_graphql_)/) part = "compile: generated GraphQL"
      else if (out ~ /orvo_app\.dir\//) part = "compile: app"
      else if (out ~ /^platform\//) part = "compile: platform"
      else if (out ~ /^kits\//) part = "compile: kits"
      else if (out ~ /^tests\//) part = "compile: tests"
      else if (out ~ /^fuzz\//) part = "compile: fuzz"
      else part = "compile: demo service, simulator"
      cpu[part] += $1; count[part]++; total += $1
    }
    END {
      for (p in cpu) printf "%-36s %8.1f %5.1f %% %5d units\n", p, cpu[p], 100 * cpu[p] / total, count[p]
    }' "$units" | sort
  echo
  echo "== slowest translation units and links (CPU s)"
  sort -rn "$units" | head -10 | awk -v build="$build/" '{ out = $4; sub("^" build, "", out); printf "%8.1f  %-7s %s\n", $1, $3, out }'
fi

reports=$build/test-reports
if compgen -G "$reports/*.xml" >/dev/null; then
  echo
  echo "== slowest test programs (wall s)"
  for xml in "$reports"/*.xml; do
    awk -v name="$(basename "$xml" .xml)" '/<testsuites / {
        match($0, / tests="[0-9]+"/); tests = substr($0, RSTART + 8, RLENGTH - 9)
        match($0, / time="[0-9.]+"/); time = substr($0, RSTART + 7, RLENGTH - 8)
        printf "%8.1f  %s (%s cases)\n", time, name, tests; exit }' "$xml"
  done | sort -rn | head -10
  echo
  echo "== slowest test cases (wall s)"
  cat "$reports"/*.xml | awk '/<testcase / {
      match($0, / name="[^"]*"/); name = substr($0, RSTART + 7, RLENGTH - 8)
      match($0, / classname="[^"]*"/); suite = substr($0, RSTART + 12, RLENGTH - 13)
      match($0, / time="[0-9.]+"/); time = substr($0, RSTART + 7, RLENGTH - 8)
      printf "%8.2f  %s.%s\n", time, suite, name }' | sort -rn | head -10
  failed=$(cat "$reports"/*.xml | awk '/<testcase / {
      match($0, / name="[^"]*"/); name = substr($0, RSTART + 7, RLENGTH - 8)
      match($0, / classname="[^"]*"/); suite = substr($0, RSTART + 12, RLENGTH - 13) }
    /<failure / { print "  " suite "." name }' | sort -u)
  if [ -n "$failed" ]; then
    echo
    echo "== failed test cases"
    echo "$failed"
  fi
fi
