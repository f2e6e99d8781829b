#!/usr/bin/env bash
# Makes sure the Debian 12 packages that the build, the tests, the demo and
# the package need are installed. Extra package names on the command line are
# checked too (make fuzz adds clang and its libFuzzer, the page's targets add
# emscripten, chromium, nodejs and npm, the Windows targets mingw-w64, wine
# and zip). A name that an installed package
# provides counts as installed: the nodejs that this machine image ships
# carries its own npm, and Debian's npm would conflict with it.
#
# One dpkg-query looks at all of them; on a prepared machine nothing else runs.
# When something is missing, root installs it; any other user gets the one
# command to run and the make target stops, so a build never sits at a
# password prompt.
set -euo pipefail

packages=(
  # compiler, make, dpkg-dev (dpkg-shlibdeps for the package), CMake
  build-essential cmake pkg-config
  # Qt 6 Core, Gui, Widgets, Test with moc and uic, and Qt SerialPort
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev
  # GoogleTest for the tests of the toolkit-free core
  libgtest-dev
  # OpenGL and Vulkan headers that Qt's CMake files look for
  libgl-dev libglx-dev libvulkan-dev
  # Qt's own German dialog texts, loaded at run time
  qt6-translations-l10n
  # the fonts the windows are laid out for
  fonts-dejavu-core fonts-liberation2
  # cpack finds the programs to scan for library dependencies with file
  file
  # appstreamcli: a test validates the AppStream metainfo
  appstream
)
packages+=("$@")

# Prints "installed NAME" for each installed package; packages dpkg has
# never heard of only produce a message on stderr and a non-zero status.
installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null \
  | awk '$1 == "installed" { print $2 }' || true)

# Names that installed packages provide ("nodejs-doc, npm (= 10.8.2)").
provided=$(dpkg-query -W -f='${db:Status-Status} ${Provides}\n' 2>/dev/null \
  | awk '$1 == "installed" { $1 = ""; print }' | tr ',' '\n' \
  | sed -e 's/([^)]*)//g' -e 's/[[:space:]]//g' | grep -v '^$' || true)

missing=()
for p in "${packages[@]}"; do
  if ! grep -qxF -- "$p" <<<"$installed" && ! grep -qxF -- "$p" <<<"$provided"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages. Install them, then run make again:" >&2
  echo "sudo apt-get install --no-install-recommends ${missing[*]}"
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
