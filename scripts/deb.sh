#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package (dpkg-buildpackage -us -uc -b) from a clean copy
# of this tree, checks it with lintian and leaves it in build/deb/ (or in the
# folder given as the first argument). Needs no network.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="${1:-$ROOT/build/deb}"
work="$(mktemp -d "${TMPDIR:-/tmp}/trendora-deb.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Build folders and the repository itself stay out of the source copy.
mkdir "$work/trendora"
tar -C "$ROOT" --exclude='./build*' --exclude='./obj-*' --exclude='./.git' --exclude='./debian/.debhelper' \
  -cf - . | tar -C "$work/trendora" -xf -
(cd "$work/trendora" && dpkg-buildpackage -us -uc -b)

mkdir -p "$OUT"
cp "$work"/*.deb "$work"/*.buildinfo "$work"/*.changes "$OUT"/
lintian --fail-on error,warning "$OUT"/trendora_*.deb
echo "Package: $(ls "$OUT"/trendora_*.deb)"
