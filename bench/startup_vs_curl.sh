#!/usr/bin/env bash
# Start-up beside the launch's own requests replayed with curl, in the same run.
#
# One demo service is started before anything is timed, and both sides talk to it. A launch is
# `orvo --demo --service-ports ...` given `screen` and `quit` on its standard input, in a fresh data
# folder: process start, the launch sequence, the first screen, the end. The commands come on
# standard input rather than from `--script`: a script runs the simulator's visibility check on every
# screen it shows (a fifth of a launch's CPU time, painting the screen and looking at its pixels),
# which is a walk's test and no part of the app's start. The replay is one curl process sending the
# requests that launch sent, in order: every request the service saw from it (the pictures too),
# with the query strings the app's request log gives; it runs twice, plain and with `--compressed`
# (the app asks for compressed answers, so the second is like for like). They take turns. Prints the
# median wall time and the median CPU time (user + system, which a loaded machine disturbs less) of
# each over the rounds, and the ratios to the replay.
#
# The app's own work is the launch less what its main thread waits for while libraries load, and
# only that (the requests' own time is the replay less libcurl's libraries, timed the same way):
# - Before `main`, the main thread waits for the program's linked libraries to be mapped, relocated
#   and initialised: a program that does nothing but load that same list (linked with orvo's own
#   NEEDED entries) is timed in every round, as is one that loads only libcurl's.
# - After `main`, a launch opens one library itself, the graphics module with the text stack's
#   libraries (LD_DEBUG=files shows it as the only one "dynamically loaded"), on a thread of its
#   own beside the launch. Its load is not subtracted: the main thread goes on meanwhile. What the
#   main thread does wait for is measured in each timed launch: the app adds up the time its main
#   thread was held up by that set-up (waiting for it before a screen is looked at, or measuring
#   text before it was done) and writes it to the file ORVO_LAUNCH_WAITS names; that launch's wait
#   is subtracted from that launch.
# A further program loads every library a launch loads, those it opens while it runs too, on one
# thread: the floor no launch goes below, printed for comparison only (subtracting it would count
# the text stack's load as a wait of the main thread, which it is not).
#
# A second orvo program (an earlier build, say) is timed in the same rounds when given.
#
# The last two lines are the figures bench/run-all reads (medians of per-round ratios).
#
# Usage: bench/startup_vs_curl.sh BUILD_DIR [ROUNDS [OTHER_ORVO]]   (a Release build with -DORVO_BENCH=ON)
set -euo pipefail

build=$(cd "${1:?the build folder}" && pwd)
rounds=${2:-10}
other=${3:-}
orvo=$build/sim/orvo
# Only the timed launches write their waits (one line each, counted below).
unset ORVO_LAUNCH_WAITS
# shellcheck source=bench/demo_service.sh
source "$(dirname "$0")/demo_service.sh"
start_demo_service

printf 'screen\nquit\n' >"$work/commands"
launch=("$orvo" --demo --service-ports "$https_port,$((https_port + 1))")

# The launch's requests, as "METHOD URL" lines: the service logs each one without its query, the
# app's request log has the query of those it sends through its API client.
logged=$(stat -c %s "$work/service.log")
ORVO_REQUEST_LOG=$work/requests.log LD_DEBUG=files LD_DEBUG_OUTPUT=$work/loader "${launch[@]}" --data-dir "$work/first" <"$work/commands" >/dev/null 2>&1
grep '^Request: ' "$work/requests.log" | sed 's/^Request: //' >"$work/api-requests" || true
tail -c +$((logged + 1)) "$work/service.log" | sed -n 's/^demo-service: \([A-Z]*\) \([^ ]*\) -> .*/\1 \2/p' |
  awk 'NR == FNR { full[$1 " " substr($2, 1, index($2 "?", "?") - 1)] = $2; next }
       { print $1, ($0 in full) ? full[$0] : $2 }' "$work/api-requests" - >"$work/requests"
[ -s "$work/requests" ] || { echo "the launch sent no request" >&2; exit 1; }

replay_args=()
while read -r method url; do
  [ ${#replay_args[@]} -gt 0 ] && replay_args+=(--next)
  replay_args+=(-s -o /dev/null -X "$method" --cacert "$state/demo-ca.pem"
    --connect-to "::127.0.0.1:$https_port" "$url")
done <"$work/requests"

# The program that only loads the libraries: an empty main linked with orvo's own list.
needed=$(readelf -d "$orvo" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/-l:\1/p')
echo 'int main(void) { return 0; }' >"$work/empty.c"
# shellcheck disable=SC2086
cc -O2 "$work/empty.c" -o "$work/libraries-only" -Wl,--no-as-needed $needed
cc -O2 "$work/empty.c" -o "$work/curl-libraries-only" -Wl,--no-as-needed -lcurl
# The libraries the launch opened as it ran (with their own), opened as the app opens them.
opened=$(sed -n 's/.*file=\([^ ]*\) \[0\];  dynamically loaded by .*/\1/p' "$work"/loader.* | sort -u)
{
  echo '#define _GNU_SOURCE'
  echo '#include <dlfcn.h>'
  echo 'int main(void) {'
  for library in $opened; do echo "  if (!dlopen(\"$library\", RTLD_LAZY | RTLD_LOCAL | RTLD_DEEPBIND)) return 1;"; done
  echo '  return 0;'
  echo '}'
} >"$work/every.c"
# shellcheck disable=SC2086
cc -O2 "$work/every.c" -o "$work/every-library" -Wl,--no-as-needed $needed

seconds() { # command...: "wall cpu" in seconds, to the microsecond (that process's own usage); the
  # command reads the launch's commands on its standard input
  python3 -c '
import os, sys, time
null = os.open(os.devnull, os.O_WRONLY)
commands = os.open(sys.argv[1], os.O_RDONLY)
start = time.perf_counter()
pid = os.posix_spawnp(sys.argv[2], sys.argv[2:], os.environ,
                      file_actions=[(os.POSIX_SPAWN_DUP2, commands, 0), (os.POSIX_SPAWN_DUP2, null, 1),
                                    (os.POSIX_SPAWN_DUP2, null, 2)])
_, status, used = os.wait4(pid, 0)
wall = time.perf_counter() - start
print(f"{wall:.6f} {used.ru_utime + used.ru_stime:.6f}")' "$work/commands" "$@"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/launches"
: >"$work/waits"
: >"$work/replays"
: >"$work/compressed-replays"
: >"$work/libraries"
: >"$work/every-libraries"
: >"$work/curl-libraries"
: >"$work/other-launches"
other_launch() {
  rm -rf "$work/data"
  seconds "$other" "${launch[@]:1}" --data-dir "$work/data" >>"$work/other-launches"
}
# With a second program, the two take each other's place every other round: a launch that follows
# the library loaders ran 1-2 ms faster than one that follows a launch (the same program measured
# against itself in fixed places read 0.9 ms apart).
for round in $(seq "$rounds"); do
  if [ -n "$other" ] && [ $((round % 2)) -eq 0 ]; then other_launch; fi
  rm -rf "$work/data"
  ORVO_LAUNCH_WAITS=$work/waits seconds "${launch[@]}" --data-dir "$work/data" >>"$work/launches"
  seconds curl "${replay_args[@]}" >>"$work/replays"
  seconds curl --compressed "${replay_args[@]}" >>"$work/compressed-replays"
  seconds "$work/libraries-only" >>"$work/libraries"
  seconds "$work/every-library" >>"$work/every-libraries"
  seconds "$work/curl-libraries-only" >>"$work/curl-libraries"
  if [ -n "$other" ] && [ $((round % 2)) -eq 1 ]; then other_launch; fi
done
column() { awk -v c="$1" '{ print $c }' "$2" | median; }
ratio() { echo "$1 / $2" | bc -l | cut -c1-5; }
echo "requests replayed: $(wc -l <"$work/requests"), shared libraries linked: $(ldd "$work/libraries-only" | grep -c "=> /")," \
  "loaded in all: $(cat "$work"/loader.* | grep -c 'generating link map'), $rounds rounds, load average $(cut -d' ' -f1-3 /proc/loadavg)"
[ "$(wc -l <"$work/waits")" -eq "$rounds" ] || { echo "a launch did not write its waits" >&2; exit 1; }
# The main thread's wait is time off the CPU: subtracted from the wall time only.
wait_median=$(awk '{ print $2 }' "$work/waits" | median)
for kind in 1:wall 2:cpu; do
  launch_median=$(column "${kind%%:*}" "$work/launches")
  replay_median=$(column "${kind%%:*}" "$work/replays")
  compressed_median=$(column "${kind%%:*}" "$work/compressed-replays")
  libraries_median=$(column "${kind%%:*}" "$work/libraries")
  every_library_median=$(column "${kind%%:*}" "$work/every-libraries")
  curl_libraries_median=$(column "${kind%%:*}" "$work/curl-libraries")
  waited=0
  [ "${kind#*:}" = wall ] && waited=$wait_median
  echo "${kind#*:}: launch ${launch_median} s, curl replay ${replay_median} s, ratio $(ratio "$launch_median" "$replay_median");" \
    "curl --compressed replay (as the app asks) ${compressed_median} s, ratio $(ratio "$launch_median" "$compressed_median");" \
    "libraries alone ${libraries_median} s, ratio $(ratio "$libraries_median" "$replay_median");" \
    "libcurl's libraries alone ${curl_libraries_median} s, ratio $(ratio "$curl_libraries_median" "$replay_median");" \
    "the main thread's wait for the text layout's set-up ${waited} s;" \
    "the app's own work (launch - libraries - that wait) over the requests' own (compressed replay - libcurl's libraries):" \
    "$(ratio "($launch_median - $libraries_median - $waited)" "($compressed_median - $curl_libraries_median)");" \
    "every library a launch loads, on one thread ${every_library_median} s"
  if [ -n "$other" ]; then
    other_median=$(column "${kind%%:*}" "$work/other-launches")
    echo "  $other: launch ${other_median} s, ratio $(ratio "$other_median" "$compressed_median") to the compressed replay"
  fi
done
# The figures bench/run-all reads: the medians of the per-round wall-time ratios (each round's
# launch against the same round's replay), as "figure NAME VALUE" lines; the own work's is each
# round's launch less that round's linked libraries and that launch's text layout wait.
paste "$work/launches" "$work/compressed-replays" | awk '{ print $1 / $3 }' | median |
  sed 's/^/figure launch_over_compressed_replay /'
paste "$work/launches" "$work/libraries" "$work/waits" "$work/compressed-replays" "$work/curl-libraries" |
  awk '{ print ($1 - $3 - $6) / ($7 - $9) }' | median | sed 's/^/figure own_work_over_requests /'
