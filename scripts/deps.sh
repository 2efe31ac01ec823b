#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need, when any
# is missing. As root it uses apt-get; otherwise it names the missing packages and
# stops, so that a user can install them with sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang clang-format pkg-config
  libncurses-dev libchafa-dev libglib2.0-dev libpng-dev zlib1g-dev
  console-setup-linux libgtest-dev libbenchmark-dev tmux nec2c groff-base python3
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$package")
  fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them with:  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi

echo "Installing missing Debian packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update </dev/null
apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
