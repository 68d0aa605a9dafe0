#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets everything up on first use, then starts the game.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/setup.sh" >&2
exec "${TRENDORA_BUILD_DIR:-$ROOT/build}/trendora"
