#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine, in the build's own
# wine prefix: wine-run.sh PREFIX PROGRAM [ARG...]. The prefix is made on
# first use, without dialogs or console noise (no Mono, no Gecko), so
# nothing of the user's own ~/.wine is touched or needed. The program's
# exit status is its own.
set -euo pipefail

prefix=$1
shift

export WINEPREFIX=$prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# Root may open a terminal that another program holds in exclusive mode,
# unless it lacks CAP_SYS_ADMIN. Under wine, as for a Windows program on
# Windows, a port another program holds must stay closed: as root, wine
# runs without that capability.
as_windows=()
if [ "$(id -u)" -eq 0 ]; then
  as_windows=(setpriv --bounding-set=-sys_admin)
fi

if [ ! -f "$prefix/system.reg" ]; then
  mkdir -p "$(dirname "$prefix")"
  # Several tests may start at once: one of them makes the prefix.
  exec 9>"$prefix.lock"
  flock 9
  if [ ! -f "$prefix/system.reg" ]; then
    "${as_windows[@]}" wineboot --init >/dev/null 2>&1
    wineserver --wait
  fi
  flock -u 9
  exec 9>&-
fi

# The wine server is started here, with its output dropped, and kept for
# ten seconds after its last program: the one wine would start itself
# writes into the program's standard error, and lists its objects there
# whenever a pseudo-terminal it opened hangs up (a simulated supply
# ending). When one runs already, this one ends at once.
"${as_windows[@]}" /usr/lib/wine/wineserver64 --persistent=10 </dev/null >/dev/null 2>&1 || true

exec "${as_windows[@]}" wine "$@"
