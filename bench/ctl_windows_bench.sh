#!/usr/bin/env bash
# Load and Send with ro400ctl.exe under wine against the Linux ro400ctl, on
# the same paced simulated supply (ro400-sim --paced, 9600 baud), run
# alternately; and whether the two write the same file. Not a test: run it
# by hand on a quiet machine, after make build and make windows.
#
# Usage: bench/ctl_windows_bench.sh [RUNS]   (20 by default)
#
# Two figures per command: the exchange (from the first opening of the port
# to its last closing, from --trace) and the whole run of the program, which
# under wine carries wine's own start.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
build=${BUILD:-build}
win_build=${WIN_BUILD:-build-windows}
prefix=$PWD/$win_build/wine-prefix
linux_ctl=$PWD/$build/tools/ro400ctl/ro400ctl
exe=$PWD/$win_build/ro400ctl.exe
wine_run=$PWD/scripts/wine-run.sh
com=COM60
link=$prefix/dosdevices/com60

work=$(mktemp -d)
"$build/sim/ro400-sim" --paced --link "$link" >"$work/sim.out" 2>/dev/null &
sim=$!
trap 'kill $sim 2>/dev/null; wait $sim 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/sim.out" ] && break; sleep 0.05; done
cd "$work"
printf 'config\r\n008760,21.6,0,030,1,360,440,0,1,--;\r\n000,064,128,000,128;\r\nAE081DDD12F256\r\n' >plant.txt
"$wine_run" "$prefix" "$exe" --version >/dev/null  # wine's server up

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
# The exchange's milliseconds from a trace: last closing minus first opening.
exchange_ms() {
  awk '/opened/ && !seen { first = $1; seen = 1 } /closed/ { last = $1 } END { print last - first }' "$1"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# measure NAME COMMAND...: one run, its figures appended to NAME.*
measure() {
  local name=$1
  shift
  local start end
  start=$(now_ms)
  "$@" --trace >/dev/null 2>"trace.txt" || { echo "$name failed:" >&2; cat trace.txt >&2; exit 1; }
  end=$(now_ms)
  exchange_ms trace.txt >>"$name.exchange"
  echo $((end - start)) >>"$name.run"
}

for _ in $(seq "$runs"); do
  measure linux-load "$linux_ctl" load --port "$link" -o linux.txt
  measure wine-load "$wine_run" "$prefix" "$exe" load --port "$com" -o windows.txt
  measure linux-send "$linux_ctl" send plant.txt --port "$link"
  measure wine-send "$wine_run" "$prefix" "$exe" send plant.txt --port "$com"
done

echo "$runs runs each, alternately, paced simulated supply at 9600 baud (medians, ms)"
printf '%-6s %10s %10s %7s   %10s %10s %7s\n' "" "exchange" "" "" "whole run" "" ""
printf '%-6s %10s %10s %7s   %10s %10s %7s\n' "" "Linux" "wine" "ratio" "Linux" "wine" "ratio"
for command in load send; do
  le=$(median <"linux-$command.exchange") we=$(median <"wine-$command.exchange")
  lr=$(median <"linux-$command.run") wr=$(median <"wine-$command.run")
  printf '%-6s %10s %10s %7s   %10s %10s %7s\n' "$command" "$le" "$we" \
    "$(awk -v a="$we" -v b="$le" 'BEGIN { printf "%.2f", a / b }')" "$lr" "$wr" \
    "$(awk -v a="$wr" -v b="$lr" 'BEGIN { printf "%.2f", a / b }')"
done
if cmp -s linux.txt windows.txt; then
  echo "the file ro400ctl.exe loaded is byte for byte the Linux one ($(wc -c <linux.txt) bytes)"
else
  echo "the files differ:" && cmp linux.txt windows.txt || true
fi
