// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

#include "canvas/canvaslog.h"

namespace korvane {

class TDesignParams;

// The two forms a chart is saved in, told apart by the file name's suffix.
enum class ChartFormat { Png, Svg };
std::optional<ChartFormat> ChartFormatOf(const QString& path);

// A chart as drawn: its bitmap, and the operations behind it for the vector form.
struct DrawnChart {
  QImage image;
  CanvasLog operations;
};

// The chart exactly as the main window draws it when first shown from these inputs: the axes'
// margins, the derating, then the redraw. Raises CalcError where the window would show its
// error box.
DrawnChart DrawStartChart(TDesignParams& params);

// The bitmap as PNG, pixel for pixel.
QByteArray ChartPng(const QImage& image);
// The same drawing as SVG: each fill, line and label of the log as a vector shape, on an image of
// `size` pixels.
QByteArray ChartSvg(QSize size, const CanvasLog& operations);

// Saves the chart as PNG or SVG by the name's suffix, replacing the file only once every byte is
// written. On failure, the message for the user (naming the file, with the system's reason).
std::optional<QString> SaveChart(const QString& path, const QImage& image,
                                 const CanvasLog& operations);

}  // namespace korvane
