#!/usr/bin/env bash
# Start-up beside the launch's own requests replayed with curl, in the same run.
#
# A launch is `orvo --demo --script` with `screen` and `quit` in a fresh data folder: process
# start, demo service start, the launch sequence, the first screen, the end. The replay is one curl
# process sending the requests that launch sent (read from its request log), in order, on one
# connection, to a demo service started beforehand. Prints the median wall time and the median CPU
# time (user + system, which a loaded machine disturbs less) of each over the rounds, and the
# ratios.
#
# Usage: bench/startup_vs_curl.sh BUILD_DIR [ROUNDS]   (a Release build with -DORVO_BENCH=ON)
set -euo pipefail

build=$(cd "${1:?the build folder}" && pwd)
rounds=${2:-10}
orvo=$build/sim/orvo
service=$build/demo-service/orvo-demo-service
state=${TMPDIR:-/tmp}/orvo-demo-service-$(id -u) # the one orvo --demo uses: same certificate
work=$(mktemp -d)
service_pid=
cleanup() {
  [ -n "$service_pid" ] && kill "$service_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

printf 'screen\nquit\n' >"$work/script"
launch() { # data folder, request log
  ORVO_REQUEST_LOG=$2 "$orvo" --demo --data-dir "$1" --script "$work/script" >/dev/null 2>&1
}

# The launch's requests, as "METHOD URL" lines.
launch "$work/first" "$work/requests.log"
grep '^Request: ' "$work/requests.log" | sed 's/^Request: //' >"$work/requests"
[ -s "$work/requests" ] || { echo "the launch sent no request" >&2; exit 1; }

https_port=$((20000 + RANDOM % 20000))
# The service ends when its standard input closes: hold it open until this script ends.
mkfifo "$work/stdin"
"$service" --https-port "$https_port" --http-port $((https_port + 1)) --state-dir "$state" \
  <"$work/stdin" >/dev/null 2>&1 &
service_pid=$!
exec 9>"$work/stdin"
for _ in $(seq 100); do
  curl -s -o /dev/null --cacert "$state/demo-ca.pem" --connect-to "::127.0.0.1:$https_port" \
    "https://api.orvo.example/" && break
  sleep 0.1
done

replay_args=()
while read -r method url; do
  [ ${#replay_args[@]} -gt 0 ] && replay_args+=(--next)
  replay_args+=(-s -o /dev/null -X "$method" --cacert "$state/demo-ca.pem"
    --connect-to "::127.0.0.1:$https_port" "$url")
done <"$work/requests"

seconds() { # command...: "wall cpu" in seconds
  /usr/bin/time -f "%e %U %S" -o "$work/time" "$@" >/dev/null 2>&1
  awk '{ print $1, $2 + $3 }' "$work/time"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/launches"
: >"$work/replays"
for round in $(seq "$rounds"); do
  rm -rf "$work/data"
  seconds "$orvo" --demo --data-dir "$work/data" --script "$work/script" >>"$work/launches"
  seconds curl "${replay_args[@]}" >>"$work/replays"
done
column() { awk -v c="$1" '{ print $c }' "$2" | median; }
echo "requests replayed: $(wc -l <"$work/requests"), $rounds rounds"
for kind in 1:wall 2:cpu; do
  launch_median=$(column "${kind%%:*}" "$work/launches")
  replay_median=$(column "${kind%%:*}" "$work/replays")
  echo "${kind#*:}: launch ${launch_median} s, curl replay ${replay_median} s, ratio $(echo "$launch_median / $replay_median" | bc -l | cut -c1-5)"
done
