// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas/strokeraster.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace korvane {

namespace {

double Clamp01(double v) {
  return std::clamp(v, 0.0, 1.0);
}

// std::hypot guards against overflow that these lengths, billions of pixels at most, never need.
double Length(double x, double y) {
  return std::sqrt(x * x + y * y);
}

// A column or row index for a coordinate clamped to [low, high] first: coordinates may be far
// beyond the int range.
int Index(double v, int low, int high) {
  return static_cast<int>(std::clamp(std::floor(v), double(low), double(high)));
}

}  // namespace

StrokeRaster::StrokeRaster(QSize size)
    : width_(size.width()),
      height_(size.height()),
      coverage_(std::size_t(size.width()) * std::size_t(size.height()), 0),
      first_(std::size_t(size.height()), INT_MAX),
      last_(std::size_t(size.height()), -1),
      top_(INT_MAX),
      bottom_(-1) {}

void StrokeRaster::Cover(QPointF a, QPointF b, double halfWidth, bool flatStart, bool flatEnd) {
  const QPointF delta = b - a;
  const double length = Length(delta.x(), delta.y());
  if (!(length > 0)) return;
  const QPointF along = delta / length;
  // A pixel is covered by the share of it within halfWidth of the segment, taken as a ramp one
  // pixel wide across the edge: exact for an edge along a row or column, close for any other.
  const double reach = halfWidth + 0.5;
  const int rowFrom = Index(std::min(a.y(), b.y()) - reach, 0, height_);
  const int rowTo = Index(std::max(a.y(), b.y()) + reach, -1, height_ - 1);
  for (int row = rowFrom; row <= rowTo; ++row) {
    const double y = row + 0.5;
    // The part of the segment within reach of this row, and the columns within reach of that.
    double t0 = 0;
    double t1 = 1;
    if (delta.y() != 0) {
      const double ta = (y - reach - a.y()) / delta.y();
      const double tb = (y + reach - a.y()) / delta.y();
      t0 = std::max(0.0, std::min(ta, tb));
      t1 = std::min(1.0, std::max(ta, tb));
      if (t0 > t1) continue;
    }
    const double x0 = a.x() + t0 * delta.x();
    const double x1 = a.x() + t1 * delta.x();
    const int columnFrom = Index(std::min(x0, x1) - reach, 0, width_);
    const int columnTo = Index(std::max(x0, x1) + reach, -1, width_ - 1);
    if (columnFrom > columnTo) continue;
    unsigned char* line = coverage_.data() + std::size_t(row) * std::size_t(width_);
    bool touched = false;
    // The pixel's middle in the segment's own frame: t along it from a, across to one side. Both
    // move by a fixed amount from one column to the next.
    const double dx = columnFrom + 0.5 - a.x();
    const double dy = y - a.y();
    double t = dx * along.x() + dy * along.y();
    double across = dx * along.y() - dy * along.x();
    for (int column = columnFrom; column <= columnTo;
         ++column, t += along.x(), across += along.y()) {
      double distance = std::abs(across);
      if (t < 0 && !flatStart) distance = Length(t, across);
      if (t > length && !flatEnd) distance = Length(t - length, across);
      double cover = Clamp01(reach - distance);
      // A flat end cuts the stroke square at its point, with the same one-pixel ramp.
      if (flatStart) cover = std::min(cover, Clamp01(0.5 + t));
      if (flatEnd) cover = std::min(cover, Clamp01(0.5 + length - t));
      const auto value = static_cast<unsigned char>(std::lround(cover * 255));
      if (value > line[column]) {
        line[column] = value;
        touched = true;
      }
    }
    if (touched) {
      first_[row] = std::min(first_[row], columnFrom);
      last_[row] = std::max(last_[row], columnTo);
      top_ = std::min(top_, row);
      bottom_ = std::max(bottom_, row);
    }
  }
}

void StrokeRaster::Paint(QImage& image, const std::vector<QPointF>& points, double width,
                         QRgb color) {
  if (points.size() < 2) return;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    Cover(points[i], points[i + 1], width / 2, i == 0, i + 2 == points.size());
  }
  const int red = qRed(color);
  const int green = qGreen(color);
  const int blue = qBlue(color);
  const auto blend = [](int over, int under, int share) {
    return (over * share + under * (255 - share) + 127) / 255;
  };
  for (int row = top_; row <= bottom_; ++row) {
    if (first_[row] > last_[row]) continue;
    unsigned char* cover = coverage_.data() + std::size_t(row) * std::size_t(width_);
    auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(row));
    for (int column = first_[row]; column <= last_[row]; ++column) {
      const int share = cover[column];
      if (share == 0) continue;
      cover[column] = 0;
      const QRgb under = pixels[column];
      pixels[column] = qRgb(blend(red, qRed(under), share), blend(green, qGreen(under), share),
                            blend(blue, qBlue(under), share));
    }
    first_[row] = INT_MAX;
    last_[row] = -1;
  }
  top_ = INT_MAX;
  bottom_ = -1;
}

}  // namespace korvane
