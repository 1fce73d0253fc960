#!/usr/bin/env bash
# The app's peak memory (resident set, kilobytes) over walks, the demo service in a process of its
# own so that only the app is counted: the demo walk (tests/sim/demo.script, every screenshot
# taken) and seeded monkey walks of 50 steps. Each walk runs in a fresh data folder on the virtual
# clock; prints the peak of each and the largest.
#
# Usage: bench/walk_peak_memory.sh BUILD_DIR [SEEDS]   (a Release build; SEEDS defaults to "1 2 3")
set -euo pipefail

build=$(cd "${1:?the build folder}" && pwd)
seeds=${2:-1 2 3}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
orvo=$build/sim/orvo
# shellcheck source=bench/demo_service.sh
source "$(dirname "$0")/demo_service.sh"
start_demo_service

peak() { # name script: prints "name peak-kB"
  mkdir -p "$work/run" && rm -rf "$work/run/"* "$work/data"
  (cd "$work/run" && /usr/bin/time -f '%M' -o "$work/peak" "$orvo" --demo --service-ports \
    "$https_port,$((https_port + 1))" --data-dir "$work/data" --script "$2" >/dev/null 2>&1) ||
    echo "$1: the walk failed" >&2
  echo "$1 $(cat "$work/peak")"
}

results=$(
  peak demo "$source_dir/tests/sim/demo.script"
  for seed in $seeds; do
    printf 'monkey %s 50\nquit\n' "$seed" >"$work/monkey-$seed"
    peak "monkey-$seed-50" "$work/monkey-$seed"
  done
)
echo "$results" | awk '{ printf "%s: %.1f MB\n", $1, $2 / 1024; if ($2 > most) most = $2 }
                      END { printf "largest: %.1f MB\n", most / 1024 }'
