#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a bounded time, starting
# from its seed corpus, and prints the executions each one reached.
# Usage: run-fuzz.sh BUILD_DIR SECONDS
set -uo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=$2

status=0
summary=()
for seeds in fuzz/corpus/*/; do
  target=$(basename "$seeds")
  program="$build/fuzz/$target"
  if [ ! -x "$program" ]; then
    echo "missing fuzz program $program" >&2
    status=1
    summary+=("$target: FAILED (no program $program)")
    continue
  fi
  # Inputs found by earlier runs are kept in the build folder and reused.
  work="$build/fuzz-corpus/$target"
  artifacts="$build/fuzz-artifacts/$target"
  mkdir -p "$work" "$artifacts"
  log="$build/fuzz-logs/$target.log"
  mkdir -p "$(dirname "$log")"
  echo "fuzzing $target for ${seconds}s"
  # timeout: a hung target must not hold up the whole run.
  timeout --signal=INT $((seconds + 120)) "$program" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$work" "$seeds" >"$log" 2>&1
  rc=$?
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  corpus=$(ls "$work" | wc -l)
  if [ $rc -ne 0 ]; then
    status=1
    summary+=("$target: FAILED (exit $rc), ${execs:-?} executions; see $log and $artifacts")
    tail -40 "$log" >&2
  else
    summary+=("$target: ${execs:-?} executions, $corpus inputs in corpus")
  fi
done

echo
echo "fuzz summary (${seconds}s each):"
printf '  %s\n' "${summary[@]}"
failed=$(printf '%s\n' "${summary[@]}" | grep -c FAILED || true)
echo "fuzz: $(( ${#summary[@]} - failed )) passed, $failed failed"
exit $status
