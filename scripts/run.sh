#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Korvane and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root"/scripts/build.sh korvane
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Korvane is built, but there is no display to show its window on."
  echo "On a machine without a desktop, run it in a virtual one:"
  echo "  xvfb-run -a -s '-screen 0 1280x800x24' $root/scripts/run.sh"
  exit 1
fi
cd "$root/build"
exec ./korvane
