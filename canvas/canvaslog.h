// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

namespace korvane {

// One drawing operation of the chart canvas, as the chart made it, in bitmap pixels: what a
// writer needs to draw the chart again in another form (as vectors). Nothing here is read back
// by the canvas; the bitmap is drawn the same with or without a log.
struct CanvasOperation {
  enum class Kind {
    Fill,  // `box` filled with `color`
    Line,  // a one-pixel line in `color` from `from` toward `to`, the end pixel left out
    Text,  // `text` in `textColor`, its top-left corner at `box`'s, on `box` filled with `color`
  };

  Kind kind = Kind::Fill;
  QRect box;
  QPoint from;
  QPoint to;
  QColor color;
  QColor textColor;
  QString text;

  friend bool operator==(const CanvasOperation&, const CanvasOperation&) = default;
};

// The operations behind what the bitmap shows, oldest first.
using CanvasLog = std::vector<CanvasOperation>;

}  // namespace korvane
