// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include <array>

#include "core/loads.h"

namespace korvane {

// The chart's colours; the main window's captions repeat the curves' and load lines' colours.
namespace colors {
inline const QColor kWhite{255, 255, 255};
inline const QColor kBlack{0, 0, 0};
inline const QColor kGray{128, 128, 128};
inline const QColor kBlue{0, 0, 255};
inline const QColor kRed{255, 0, 0};
inline const QColor kGreen{0, 128, 0};
inline const QColor kFuchsia{255, 0, 255};
inline const QColor kMaroon{128, 0, 0};

// Each load's line, and its captions and marks in every window.
inline const std::array<QColor, kLoadCount> kLoadColors{kGreen, kFuchsia, kMaroon};
}  // namespace colors

}  // namespace korvane
