#!/usr/bin/env bash
# A program to copy alone: every DLL it loads is one that Windows has.
# Usage: system_dlls_only.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1 program=$2
allowed='^(ADVAPI32|KERNEL32|msvcrt|SETUPAPI|SHELL32|USER32|WINMM|ntdll)\.dll$'
status=0
while read -r dll; do
  if ! grep -qiE "$allowed" <<<"$dll"; then
    echo "$program needs $dll, which Windows does not have" >&2
    status=1
  fi
done < <("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p')
exit $status
