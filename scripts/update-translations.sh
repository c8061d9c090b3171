#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Brings translations/korvane_en.ts up to date with the sources: new or changed texts come in
# unfinished, for their English to be written (with Qt Linguist or by hand); texts no longer in
# the sources go.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
cmake -DMODE=update -DLUPDATE="$lupdate" -DSOURCE_DIR="$PWD" -P translations/lupdate.cmake
grep -c 'type="unfinished"' translations/korvane_en.ts | sed 's/$/ texts to translate/' || true
