# shellcheck shell=bash disable=SC2154,SC2034 # the caller sets build and reads what this sets
# Sourced by the start-up and memory scripts: starts the demo service in a process of its own,
# talking on $https_port (HTTPS) and $https_port + 1 (HTTP), before anything is timed. Needs $build;
# sets $work (a scratch folder), $state (the service's state folder, the same one `orvo --demo`
# uses, so the same certificate) and $https_port. The service ends when its standard input closes,
# which this holds open as file 9; at the caller's exit the service is stopped and $work removed.

work=$(mktemp -d)
service_pid=
stop_demo_service() {
  [ -n "$service_pid" ] && kill "$service_pid" 2>/dev/null
  rm -rf "$work"
}
trap stop_demo_service EXIT

start_demo_service() {
  local service=$build/demo-service/orvo-demo-service
  state=${TMPDIR:-/tmp}/orvo-demo-service-$(id -u)
  https_port=$((20000 + RANDOM % 20000))
  mkfifo "$work/stdin"
  "$service" --https-port "$https_port" --http-port $((https_port + 1)) --state-dir "$state" \
    <"$work/stdin" >/dev/null 2>>"$work/service.log" &
  service_pid=$!
  exec 9>"$work/stdin"
  for _ in $(seq 100); do
    curl -s -o /dev/null --cacert "$state/demo-ca.pem" --connect-to "::127.0.0.1:$https_port" \
      "https://api.orvo.example/" && return 0
    sleep 0.1
  done
  echo "the demo service did not answer" >&2
  return 1
}
