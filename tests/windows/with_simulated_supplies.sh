#!/usr/bin/env bash
# Runs a command while simulated supplies (ro400-sim of the Linux build)
# serve COM ports of a wine prefix, each on a pseudo-terminal that the
# prefix's dosdevices/comN names:
#
#   with_simulated_supplies.sh PREFIX SIM HOLDER [PORT]... -- COMMAND [ARG]...
#
# PORT is "NAME=COMn [how] [ro400-sim option]...", how being nothing (a
# supply), "held" (a supply whose port the Linux program HOLDER keeps open,
# as another program would) or "missing" (no device at all). The command
# finds COMn in RO400_PORT_NAME. Ends the supplies and the holders when the
# command ends, and shows what each supply received when it failed.
set -euo pipefail

prefix=$1 sim=$2 holder=$3
shift 3

work=$(mktemp -d)
pids=()
holders=()
cleanup() {
  for fd in "${holders[@]}"; do
    exec {fd}>&-
  done
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Waits until FILE holds a line (a program saying it is ready).
await_line() {
  for _ in $(seq 200); do
    [ -s "$1" ] && return 0
    sleep 0.05
  done
  echo "no word from ${2} within 10 s" >&2
  return 1
}

mkdir -p "$prefix/dosdevices"
n=0
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  read -r -a words <<<"${1#*=}"
  name=${1%%=*}
  com=${words[0]}
  link="$prefix/dosdevices/$(tr '[:upper:]' '[:lower:]' <<<"$com")"
  options=("${words[@]:1}")
  shift
  export "RO400_PORT_$name=$com"
  n=$((n + 1))

  if [ "${options[0]:-}" = "missing" ]; then
    rm -f "$link"
    continue
  fi
  held=false
  if [ "${options[0]:-}" = "held" ]; then
    held=true
    options=("${options[@]:1}")
  fi
  "$sim" --link "$link" "${options[@]}" >"$work/sim$n.out" 2>"$work/sim$n.err" &
  pids+=($!)
  await_line "$work/sim$n.out" "the supply on $com"
  if $held; then
    mkfifo "$work/hold$n"
    "$holder" "$link" <"$work/hold$n" >"$work/holder$n.out" &
    pids+=($!)
    exec {fd}>"$work/hold$n"
    holders+=("$fd")
    await_line "$work/holder$n.out" "the holder of $com"
    grep -qx open "$work/holder$n.out"
  fi
done
[ "${1:-}" = "--" ] && shift

status=0
"$@" || status=$?
if [ $status -ne 0 ]; then
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  pids=()
  for err in "$work"/sim*.err; do
    [ -s "$err" ] && { echo "--- ${err##*/}: what the supply received"; cat "$err"; }
  done
fi
exit $status
