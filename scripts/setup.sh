#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs every Debian package the game needs (build, run, resources, tests),
# then configures and builds. Safe to run again: it only does what is missing.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TRENDORA_BUILD_DIR:-$ROOT/build}"

mapfile -t wanted < <(sed 's/#.*//' "$ROOT"/scripts/packages/*.txt | tr -s ' \t' '\n' | sed '/^$/d' | sort -u)
missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    as_root=(env)
  elif command -v sudo >/dev/null; then
    as_root=(sudo env)
  else
    echo "setup.sh: installing packages needs root; run it as root or through sudo" >&2
    exit 1
  fi
  "${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Run through sudo, the build still belongs to the user who asked for it.
as_user=()
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "${SUDO_USER}" != root ]; then
  as_user=(sudo -u "$SUDO_USER" --)
fi

"${as_user[@]}" cmake -S "$ROOT" -B "$BUILD" "$@" >/dev/null
"${as_user[@]}" cmake --build "$BUILD" -j "$(nproc)"
