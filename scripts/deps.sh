#!/usr/bin/env bash
# Installs what the build and the tests need and a fresh Debian machine lacks.
# Quick and silent when everything is present.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev
          xvfb xauth x11-utils xclip fontconfig fonts-dejavu-core
          desktop-file-utils appstream qt6-translations-l10n
          libpng-dev
          python3-pil imagemagick  # the PNG and ICO tests: Pillow reads, both write
          libzstd-dev  # undo's compressed image records
          clang libclang-rt-dev)  # the fuzzers: clang and its libFuzzer
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}"
