#!/usr/bin/env bash
# Starts a simulated RO400 supply on a pseudo-terminal and the tool with COM1
# wired to it; stops the supply when the tool exits. Arguments after the build
# folder go to the supply, for example: demo.sh build --flags 18 (an adjustable
# 20 A supply) or demo.sh build --fault silence.
set -euo pipefail
build=${1:-build}
shift || true
sim="$build/sim/ro400-sim"
tool="$build/src/desktop/app/ro400-config"

path_file=$(mktemp)
"$sim" --paced "$@" >"$path_file" &
sim_pid=$!
cleanup() {
  kill "$sim_pid" 2>/dev/null || true
  wait "$sim_pid" 2>/dev/null || true
  rm -f "$path_file"
}
trap cleanup EXIT

# The supply prints its terminal's path once it serves.
for _ in $(seq 100); do
  [ -s "$path_file" ] && break
  kill -0 "$sim_pid" 2>/dev/null || { echo "demo: the simulated supply did not start" >&2; exit 1; }
  sleep 0.05
done
pty=$(head -n 1 "$path_file")
echo "demo: simulated supply on $pty as COM1 (its requests are listed when it stops)"
"$tool" --port "COM1=$pty"
