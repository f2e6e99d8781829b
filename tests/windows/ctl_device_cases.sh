#!/usr/bin/env bash
# ro400ctl.exe under wine against simulated supplies, one case of the table
# below per run:
#
#   ctl_device_cases.sh CASE PREFIX SIM HOLDER RO400CTL_EXE LINUX_RO400CTL
#
# Each case names the supplies it needs (ro400-sim on COM ports of the wine
# prefix, tests/windows/with_simulated_supplies.sh) and the runs of the
# program with what they must show. Files are written in a folder of the
# case's own, the program's working folder.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
wine_run="$here/../../scripts/wine-run.sh"
case_name=$1 prefix=$2 sim=$3 holder=$4 exe=$5 linux_ctl=$6

# A configuration file as the window saves it (CRLF line ends).
plant_file() {
  printf 'config\r\n008760,21.6,0,030,1,360,440,0,1,--;\r\n000,064,128,000,128;\r\nAE081DDD12F256\r\n' >"$1"
}

# ---- The table: the supplies of each case ----
ports_of() {
  case $1 in
    identify) echo "UNIT=COM31 --paced" ;;
    load-as-on-linux) echo "UNIT=COM32 --paced" ;;
    send-read-back) echo "UNIT=COM33 --paced" ;;
    diff) echo "UNIT=COM34" ;;
    held-port) echo "UNIT=COM35 held" ;;
    silent-retry-cycle) echo "UNIT=COM36 --fault silence" ;;
    ctrl-c-during-send) echo "UNIT=COM37 --paced --fault silence --fault-count 8" ;;
    station-two-ports) printf '%s\n' "A=COM38 --paced" "B=COM39 --paced --model KTAM-20" ;;
    ports-and-scan) printf '%s\n' "UNIT=COM40" "EMPTY=COM41 --fault silence" ;;
    claimed-by-another) echo "UNIT=COM42 --paced --fault silence --fault-count 6" ;;
    *) echo "unknown case $1" >&2; exit 2 ;;
  esac
}

# ---- The table: what each case runs and expects ----
run_case() {
  case $1 in
    identify)
      run 0 identify --port COM31
      expect_out "model: KTM 400/24-10"
      expect_out "mains system: 400 V"
      run 0 identify --port com31 --json
      expect_out '"model": "KTM 400/24-10"' ;;
    load-as-on-linux)
      # A file name beyond ASCII arrives whole; the file is the Linux one.
      run 0 load --port COM32 -o "Prüfstand 7.txt"
      "$linux_ctl" load --port "$prefix/dosdevices/com32" -o linux.txt
      cmp "Prüfstand 7.txt" linux.txt
      expect_file_line "Prüfstand 7.txt" 1 $'config\r' ;;
    send-read-back)
      plant_file plant.txt
      run 0 send plant.txt --port COM33
      expect_out "configuration written and verified"
      run 0 diff plant.txt --port COM33
      expect_out "no differences"
      run 0 load --port COM33 -o back.txt
      cmp plant.txt back.txt ;;
    diff)
      plant_file plant.txt
      run 1 diff plant.txt --port COM34
      expect_out "11 fields differ (supply | plant.txt):"
      expect_out "bst (operating-hours signal)"
      run 0 diff plant.txt plant.txt ;;
    held-port)
      run 3 identify --port COM35 --wait 0
      expect_err "port COM35 is held by another program" ;;
    silent-retry-cycle)
      # The first try and 15 more, 250 ms apart, then the verdict.
      run 3 identify --port COM36 --trace
      expect_count 16 "-> FF FF"
      expect_err "no answer from the supply" ;;
    ctrl-c-during-send)
      plant_file plant.txt
      run_interrupted 130 1.2 send plant.txt --port COM37
      expect_err "stopped by Ctrl+C"
      # The port is left as found and free: the next run takes it.
      run 0 identify --port COM37 ;;
    station-two-ports)
      plant_file plant.txt
      run 0 station plant.txt --port COM38 --port COM39 --count 2 --log units.jsonl
      expect_count 2 "PASS"
      expect_out "2 units: 2 passed, 0 failed"
      expect_file_count units.jsonl 2 '"result":"PASS"'
      expect_file_count units.jsonl 1 '"port":"COM38"'
      expect_file_count units.jsonl 1 '"port":"COM39"' ;;
    ports-and-scan)
      # The serial port service lists the two ports, as a driver would.
      trap 'unlist_port COM40; unlist_port COM41; rm -rf "$work"' EXIT
      list_port COM40
      list_port COM41
      run 0 ports
      expect_out "COM40"
      expect_out "COM20"
      run 0 scan
      expect_out "COM40  COM40   KTM 400/24-10"
      expect_out "COM41  COM41  no answer" ;;
    claimed-by-another)
      # A send in its retry cycle holds the port's claim between its tries:
      # a second run finds the port held and by whom.
      plant_file plant.txt
      "$wine_run" "$prefix" "$exe" send plant.txt --port COM42 >first.txt 2>&1 &
      local first=$!
      sleep 1
      run 3 identify --port COM42 --wait 0
      expect_err "port COM42 is held by another program (process "
      expect_err "(ro400ctl.exe))"
      wait "$first" || fail "the first run ended with $?: $(cat first.txt)" ;;
  esac
}

# The system's list of serial ports (HKLM\HARDWARE\DEVICEMAP\SERIALCOMM).
serial_comm='HKLM\HARDWARE\DEVICEMAP\SERIALCOMM'
list_port() {
  "$wine_run" "$prefix" reg add "$serial_comm" /v "\\Device\\Simulated$1" /t REG_SZ /d "$1" /f >/dev/null
}
unlist_port() {
  "$wine_run" "$prefix" reg delete "$serial_comm" /v "\\Device\\Simulated$1" /f >/dev/null 2>&1 || true
}

# ---- The checks ----
fail() {
  echo "FAIL ($case_name): $*" >&2
  echo "--- standard output of the last run:" >&2
  cat out.txt >&2
  echo "--- standard error of the last run:" >&2
  cat err.txt >&2
  exit 1
}

# run STATUS ARG...: one run of ro400ctl.exe, its status checked.
run() {
  local want=$1
  shift
  local status=0
  "$wine_run" "$prefix" "$exe" "$@" >out.txt 2>err.txt || status=$?
  [ "$status" -eq "$want" ] || fail "ro400ctl $* ended with $status, not $want"
}

# run_interrupted STATUS SECONDS ARG...: Ctrl+C after SECONDS.
run_interrupted() {
  local want=$1 after=$2
  shift 2
  local status=0
  "$wine_run" "$prefix" "$exe" "$@" >out.txt 2>err.txt &
  local pid=$!
  sleep "$after"
  kill -INT "$pid"
  wait "$pid" || status=$?
  [ "$status" -eq "$want" ] || fail "ro400ctl $* ended with $status after Ctrl+C, not $want"
}

expect_out() { grep -qF -- "$1" out.txt || fail "standard output lacks: $1"; }
expect_err() { grep -qF -- "$1" err.txt || fail "standard error lacks: $1"; }
expect_count() {
  local n
  n=$(cat out.txt err.txt | grep -cF -- "$2" || true)
  [ "$n" -eq "$1" ] || fail "$n lines with '$2', not $1"
}
expect_file_count() {
  local n
  n=$(grep -cF -- "$3" "$1" || true)
  [ "$n" -eq "$2" ] || fail "$1: $n lines with '$3', not $2"
}
expect_file_line() {
  [ "$(sed -n "${2}p" "$1")" = "$3" ] || fail "$1: line $2 is not '$3'"
}

if [ "${RO400_CASE_INSIDE:-}" = 1 ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  run_case "$case_name"
  echo "ok: $case_name"
  exit 0
fi

mapfile -t ports < <(ports_of "$case_name")
RO400_CASE_INSIDE=1 exec bash "$here/with_simulated_supplies.sh" "$prefix" "$sim" "$holder" \
  "${ports[@]}" -- bash "$0" "$@"
