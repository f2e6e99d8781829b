#!/bin/bash
# Batch programming as a technician runs it: three simulated supplies
# programmed from one file in a shell loop, each write verified by reading
# it back, then each supply compared with the file once more.
# Usage: ctl_batch.sh RO400CTL RO400SIM
set -u
ctl=$1
sim=$2
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

for i in 1 2 3; do
    "$sim" >"$work/sim$i.out" 2>/dev/null &
    pids+=($!)
done
# Each simulated supply prints its device path once it serves.
ports=()
for i in 1 2 3; do
    for _ in $(seq 100); do
        [ -s "$work/sim$i.out" ] && break
        sleep 0.1
    done
    ports+=("$(head -n 1 "$work/sim$i.out")")
done

printf 'config\r\n008760,21.6,0,030,1,360,440,0,1,--;\r\n000,064,128,000,128;\r\nAE081DDD12F256\r\n' >"$work/plant.txt"

for port in "${ports[@]}"; do
    "$ctl" send "$work/plant.txt" --port "$port" || { echo "FAIL: send to $port"; exit 1; }
done
for port in "${ports[@]}"; do
    "$ctl" diff "$work/plant.txt" --port "$port" || { echo "FAIL: $port differs from the file"; exit 1; }
done
echo "three supplies programmed and verified"
