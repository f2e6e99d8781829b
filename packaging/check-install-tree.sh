#!/usr/bin/env bash
# Installs the build into a scratch folder and checks what a desktop and the
# package see there: the menu entry, icons and AppStream metadata fit
# together, the simulator is there for the desktop entry's demo, and every
# man page is compressed and points to the others.
# Usage: check-install-tree.sh BUILD_DIR
set -euo pipefail
build=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

DESTDIR="$tree" cmake --install "$build" --prefix /usr >/dev/null
appstreamcli validate-tree --no-net --pedantic "$tree"

man=$tree/usr/share/man/man1
status=0
for program in ro400-config ro400ctl ro400-sim; do
  if [ ! -x "$tree/usr/bin/$program" ]; then
    echo "program $program is not installed" >&2
    status=1
  fi
done
for pair in ro400-config:ro400ctl ro400-config:ro400-sim ro400ctl:ro400-config ro400ctl:ro400-sim \
            ro400-sim:ro400-config ro400-sim:ro400ctl; do
  page=${pair%%:*} other=${pair##*:}
  if [ ! -f "$man/$page.1.gz" ] || [ -e "$man/$page.1" ]; then
    echo "man page $page is not installed compressed" >&2
    status=1
  elif ! zcat "$man/$page.1.gz" | sed -n '/^\.SH SEE ALSO/,/^\.SH/p' | grep -q "$other"; then
    echo "man page $page does not name $other under SEE ALSO" >&2
    status=1
  fi
done
exit $status
