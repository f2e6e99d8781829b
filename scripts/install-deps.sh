#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need.
# Checks each package with dpkg first, so a prepared machine does nothing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6serialport6-dev
  libgl-dev libglx-dev libvulkan-dev
  fonts-dejavu-core fonts-liberation2
  qt6-translations-l10n
)
# Extra packages named on the command line (for example clang for fuzzing).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1 || ! dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
