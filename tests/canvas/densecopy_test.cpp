// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "canvas/chartcanvas.h"
#include "canvas/colors.h"
#include "canvas/strokepath.h"
#include "canvas/strokeraster.h"
#include "chart/chart.h"
#include "chart/grid.h"
#include "chart/loadlines.h"
#include "chart/pccurves.h"
#include "core/designparams.h"
#include "core/loads.h"
#include "tests/chart/chartfixture.h"

namespace korvane {
namespace {

constexpr QSize kBitmap = kChartImageSize;
constexpr qreal kRatios[] = {1, 1.25, 1.5, 2, 3};

// The bitmap pixels a device pixel overlaps (at a ratio that is not whole, some overlap two).
QRect Cells(int x, int y, qreal ratio) {
  const auto first = [ratio](int d) { return static_cast<int>(std::floor(d / ratio)); };
  const auto last = [ratio](int d) { return static_cast<int>(std::ceil((d + 1) / ratio)) - 1; };
  return QRect(QPoint(first(x), first(y)), QPoint(last(x), last(y)));
}

bool IsWhite(QRgb c) {
  return (c & 0xffffff) == 0xffffff;
}

// The bitmap pixels within one pixel of the given ones, inside the image.
template <typename Visit>
void ForNeighbours(const QImage& bitmap, const QRect& cells, Visit visit) {
  const QRect near = cells.adjusted(-1, -1, 1, 1) & bitmap.rect();
  for (int y = near.top(); y <= near.bottom(); ++y) {
    for (int x = near.left(); x <= near.right(); ++x) visit(bitmap.pixel(x, y));
  }
}

struct Inputs {
  const char* label;
  std::vector<std::pair<DesignInput, const char*>> texts;
};

const Inputs kInputs[] = {
    {"defaults", {}},
    {"crowded grid", {{DesignInput::VceFullScale, "1000"}, {DesignInput::IcFullScale, "1000"}}},
    // The curves leave the top and right edges; the load lines pass far off to the right.
    {"small full scales", {{DesignInput::VceFullScale, "10"}, {DesignInput::IcFullScale, "10"}}},
    {"below the axis", {{DesignInput::TempLimit, "200"}, {DesignInput::Rl2, "-6"}}},
    // Points billions of pixels out, in both directions.
    {"far off",
     {{DesignInput::Rl1, "-8"},
      {DesignInput::Vcc, "1E15"},
      {DesignInput::VceFullScale, "1E-3"},
      {DesignInput::IcFullScale, "1E-3"}}},
};

// Redraws as the window does; a failure leaves drawn what was drawn, on both charts alike.
void Redraw(Chart& chart) {
  chart.SetMargins(kChartMargin, kChartMargin);
  try {
    chart.UpdateDeratedPc();
    chart.DrawChart();
  } catch (const CalcError&) {
  }
}

// The grid, then each curve and load line, of a redrawn chart alone on a plain bitmap: where
// lines meet or cross the grid, the chart's bitmap keeps only the last one drawn, while the dense
// copy's blended edges show them all.
std::vector<QImage> Layers(const TDesignParams& params, const ChartState& drawn) {
  std::vector<QImage> layers;
  ChartState state = drawn;
  const auto alone = [&](const QColor& color, const std::function<void(ChartCanvas&)>& draw) {
    ChartCanvas canvas(kBitmap);
    canvas.SetPenColor(color);
    try {
      draw(canvas);
    } catch (const CalcError&) {
    }
    layers.push_back(canvas.Image());
  };
  alone(colors::kBlack, [&](ChartCanvas& canvas) { DrawGrid(params, canvas, state); });
  const auto read = [&](DesignInput input) { return params.Read(input); };
  const auto curve = [&](double pc) {
    return [&, pc](ChartCanvas& canvas) {
      TracePcCurve(canvas, state, pc, read(DesignInput::IcMax), read(DesignInput::Vceo));
    };
  };
  alone(colors::kBlue, curve(read(DesignInput::Pc25)));
  alone(colors::kRed, curve(params.ReadDeratedPc()));
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    const Load& load = kLoads[k];
    alone(colors::kLoadColors[k], [&](ChartCanvas& canvas) {
      TraceLoadLine(canvas, state, read(DesignInput::Vcc), read(DesignInput::SupplyRo),
                    read(DesignInput::Vsat), read(load.input));
    });
  }
  return layers;
}

// Rasterising leaves a trace of coverage a little past a stroke's edge.
constexpr int kChannelSlack = 4;

// Why a pixel of the dense copy over the given bitmap pixels cannot come from the chart, or null.
// Crisp white, gray and black may lie anywhere (axes, grid, ticks, labels). Any other colour is
// the blended edge of a curve or load line, so a line passes within one bitmap pixel, and the
// colour is a mix of those there (white, the line's, another line's where lines meet, the grid's
// or a label's where it crosses one): each channel lies between the least and the most of them,
// on the chart's bitmap or on a layer of its own.
const char* Unexplained(QRgb p, const QRect& cells, const QImage& bitmap,
                        const std::vector<QImage>& layers) {
  if (qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) &&
      (qRed(p) == 255 || qRed(p) == 128 || qRed(p) == 0)) {
    return nullptr;
  }
  bool lineNear = false;
  for (std::size_t i = 1; i < layers.size(); ++i) {
    ForNeighbours(layers[i], cells, [&](QRgb c) { lineNear |= !IsWhite(c); });
  }
  if (!lineNear) return "a blended colour away from every line";
  int low[3] = {255, 255, 255};
  int high[3] = {0, 0, 0};
  const auto widen = [&](QRgb c) {
    const int channels[3] = {qRed(c), qGreen(c), qBlue(c)};
    for (int k = 0; k < 3; ++k) {
      low[k] = std::min(low[k], channels[k]);
      high[k] = std::max(high[k], channels[k]);
    }
  };
  ForNeighbours(bitmap, cells, widen);
  for (const QImage& layer : layers) ForNeighbours(layer, cells, widen);
  const int channels[3] = {qRed(p), qGreen(p), qBlue(p)};
  for (int k = 0; k < 3; ++k) {
    if (channels[k] < low[k] - kChannelSlack || channels[k] > high[k] + kChannelSlack) {
      return "a colour that is no mix of those around it";
    }
  }
  return nullptr;
}

TEST(DenseCopy, BitmapStaysAndTheCopyDrawsOnlyWhereTheBitmapDoes) {
  for (const Inputs& inputs : kInputs) {
    TextDesignParams params;
    for (const auto& [input, text] : inputs.texts) params.Set(input, QString::fromLatin1(text));
    Chart plain(params, kBitmap);
    Redraw(plain);
    const QImage bitmap = plain.Image();
    for (const qreal ratio : kRatios) {
      SCOPED_TRACE(testing::Message() << inputs.label << " at " << ratio);
      Chart dense(params, kBitmap, ratio);
      Redraw(dense);
      // Copied to the clipboard and read by the cursor: the same pixel for pixel.
      EXPECT_EQ(dense.Image(), bitmap);
      const QImage device = dense.DeviceImage();
      EXPECT_EQ(device.devicePixelRatio(), ratio);
      if (ratio == 1) {
        EXPECT_EQ(device, bitmap);
        continue;
      }
      ASSERT_EQ(device.size(), QSize(std::ceil(305 * ratio), std::ceil(265 * ratio)));
      const std::vector<QImage> layers = Layers(params, dense.State());
      int outside = 0;
      for (int y = 0; y < device.height(); ++y) {
        for (int x = 0; x < device.width(); ++x) {
          const char* why = Unexplained(device.pixel(x, y), Cells(x, y, ratio), bitmap, layers);
          if (why && ++outside <= 5) ADD_FAILURE() << why << " at device pixel " << x << "," << y;
        }
      }
      EXPECT_EQ(outside, 0);
    }
  }
}

TEST(DenseCopy, GridLinesStayWholeDevicePixelsOfPlainGray) {
  TextDesignParams params;
  for (const qreal ratio : kRatios) {
    SCOPED_TRACE(ratio);
    Chart dense(params, kBitmap, ratio);
    Redraw(dense);
    const QImage device = dense.DeviceImage();
    // Each bitmap pixel of a line is a block ceil(ratio) device pixels wide from floor(x ratio).
    const int block = static_cast<int>(std::ceil(ratio));
    const auto first = [ratio](int x) { return static_cast<int>(std::floor(x * ratio)); };
    // The 20 A line (row 150) between the 10 V and 30 V lines, clear of every curve: 20 A is
    // 7.5 V on the blue curve and 3.25 V on the red one.
    for (int x = first(80); x < first(125); ++x) {
      for (int k = 0; k < block; ++k) {
        EXPECT_EQ(device.pixel(x, first(150) + k), colors::kGray.rgb());
      }
      EXPECT_NE(device.pixel(x, first(150) - 1), colors::kGray.rgb());
      EXPECT_NE(device.pixel(x, first(150) + block), colors::kGray.rgb());
    }
    // The 10 V line (column 73) between the 30 A and 20 A lines (rows 100 and 150), clear of the
    // blue curve's 15 A (row 175).
    for (int y = first(105); y < first(145); ++y) {
      for (int k = 0; k < block; ++k) {
        EXPECT_EQ(device.pixel(first(73) + k, y), colors::kGray.rgb());
      }
      EXPECT_NE(device.pixel(first(73) - 1, y), colors::kGray.rgb());
      EXPECT_NE(device.pixel(first(73) + block, y), colors::kGray.rgb());
    }
  }
}

// The default blue curve alone, 150 W capped at 40 A, on a white chart twice as dense.
class DenseHyperbola : public ChartFixture {
 protected:
  static constexpr qreal kRatio = 2;

  DenseHyperbola() : dense(kBitmap, kRatio) {
    for (ChartCanvas* c : {&canvas, &dense}) {
      c->SetPenColor(colors::kBlue);
      TracePcCurve(*c, state, 150, 40, 100);
    }
    bitmap = canvas.Image();
    device = dense.DeviceImage();
  }

  // How much blue a device pixel holds, 0 to 1, read from the red channel.
  double Ink(int x, int y) const { return (255 - qRed(device.pixel(x, y))) / 255.0; }

  ChartCanvas dense;
  QImage bitmap;
  QImage device;
};

TEST_F(DenseHyperbola, BlueBlendedWithWhiteWithinOnePixelOfTheBitmapsCurve) {
  EXPECT_EQ(dense.Image(), bitmap);
  for (int y = 0; y < device.height(); ++y) {
    for (int x = 0; x < device.width(); ++x) {
      const QRgb p = device.pixel(x, y);
      // Blue (0, 0, 255) over white at any coverage: red and green fall together, blue stays.
      ASSERT_EQ(qRed(p), qGreen(p)) << x << "," << y;
      ASSERT_EQ(qBlue(p), 255) << x << "," << y;
      if (IsWhite(p)) continue;
      bool near = false;
      ForNeighbours(bitmap, Cells(x, y, kRatio), [&](QRgb c) { near |= !IsWhite(c); });
      ASSERT_TRUE(near) << x << "," << y;
    }
  }
  // And the other way: every pixel of the bitmap's curve has the smooth curve, at least half
  // covering a device pixel, within one pixel.
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      if (IsWhite(bitmap.pixel(x, y))) continue;
      double most = 0;
      for (int dy = 2 * y - 2; dy < 2 * y + 4; ++dy) {
        for (int dx = 2 * x - 2; dx < 2 * x + 4; ++dx) {
          if (device.rect().contains(dx, dy)) most = std::max(most, Ink(dx, dy));
        }
      }
      EXPECT_GE(most, 0.5) << x << "," << y;
    }
  }
}

TEST_F(DenseHyperbola, NoDoubledPixelsAlongTheHyperbola) {
  // Right of the cap's end (3.75 V, column 36.75), in each pair of device columns that once showed
  // one bitmap column, no two device rows in a row that the curve touches are alike in all four
  // pixels, as they were when every bitmap pixel was shown twice as wide and twice as high.
  int touched = 0;
  for (int y = 0; y + 1 < device.height(); ++y) {
    for (int x = 2 * 38; x + 1 < device.width(); x += 2) {
      const QRgb c = device.pixel(x, y);
      if (IsWhite(c)) continue;
      ++touched;
      EXPECT_FALSE(device.pixel(x + 1, y) == c && device.pixel(x, y + 1) == c &&
                   device.pixel(x + 1, y + 1) == c)
          << x << "," << y;
    }
  }
  EXPECT_GE(touched, (610 - 76) / 2);  // the curve crosses every column pair
}

TEST_F(DenseHyperbola, CentredOnTheExactCurve) {
  // Ic = 150 / Vce, with column 15 + 5.8 Vce and row 250 - 5 Ic in bitmap pixels, where pixel
  // (x, y) spans [x, x + 1); device coordinates are twice those. Across each device column (where
  // the curve is flatter than 45 degrees) or row (steeper), the blue ink is centred on the curve
  // to within a quarter of a bitmap pixel.
  const auto rowAt = [](double column) { return 250 - 5 * 150 / ((column - 15) / 5.8); };
  const auto columnAt = [](double row) { return 15 + 5.8 * 150 / ((250 - row) / 5); };
  // It runs at 45 degrees where 5 * 150 / Vce^2 = 5.8, at 11.4 V (column 81): rows 52 to 160
  // (3.8 to 8.3 V) lie on the steeper part, columns 100 to 300 (14.7 to 49 V) on the flatter.
  const struct {
    bool acrossColumns;
    int from, to;  // device pixels
  } spans[] = {{false, 2 * 52, 2 * 160}, {true, 2 * 100, 2 * 300}};
  for (const auto& span : spans) {
    for (int i = span.from; i < span.to; ++i) {
      double weight = 0;
      double moment = 0;
      const int across = span.acrossColumns ? device.height() : device.width();
      for (int j = 0; j < across; ++j) {
        const double ink = span.acrossColumns ? Ink(i, j) : Ink(j, i);
        weight += ink;
        moment += ink * (j + 0.5);
      }
      ASSERT_GT(weight, 0) << i;
      const double at = (i + 0.5) / kRatio;  // the device pixel's middle, in bitmap pixels
      const double expected = span.acrossColumns ? rowAt(at) : columnAt(at);
      EXPECT_NEAR(moment / weight, kRatio * expected, kRatio / 4) << i;
    }
  }
}

TEST(DenseCopy, AStrokeCoversItsShareOfEachPixelOnceAndEndsAtItsLastPoint) {
  // Ratio 2, along y = 20.3 from x = 10 to 50: device rows 39.6 to 41.6, columns 20 to 100.
  const auto stroke = [](const std::vector<double>& xs) {
    ChartCanvas canvas(kBitmap, 2);
    canvas.MoveTo(QPoint(int(xs[0]), 20), QPointF(xs[0], 20.3));
    for (const double x : xs) canvas.LineTo(QPoint(int(x), 20), QPointF(x, 20.3));
    return canvas.DeviceImage();
  };
  const QImage whole = stroke({10, 50});
  // Black over white by the share covered: 255 (1 - 0.4) = 153 in row 39, 255 (1 - 0.6) = 102 in
  // row 41.
  for (int x = 20; x < 100; ++x) {
    ASSERT_EQ(whole.pixel(x, 39), qRgb(153, 153, 153)) << x;
    ASSERT_EQ(whole.pixel(x, 40), qRgb(0, 0, 0)) << x;
    ASSERT_EQ(whole.pixel(x, 41), qRgb(102, 102, 102)) << x;
  }
  for (int y = 38; y <= 42; ++y) {
    EXPECT_TRUE(IsWhite(whole.pixel(19, y)) && IsWhite(whole.pixel(100, y))) << y;
  }
  // In pieces that meet inside device pixels, the same stroke: no pixel is blended twice.
  EXPECT_EQ(stroke({10, 23.3, 30.15, 30.2, 50}), whole);
  // So too where the raster itself is handed the pieces.
  const auto raster = [](const std::vector<QPointF>& points) {
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(colors::kWhite);
    StrokeRaster(image.size()).Paint(image, points, 2, colors::kBlack.rgb());
    return image;
  };
  EXPECT_EQ(raster({{20, 40.6}, {46.6, 40.6}, {60.3, 40.6}, {100, 40.6}}),
            raster({{20, 40.6}, {100, 40.6}}));
}

TEST(DenseCopy, LinesFromFarOffAndLinesThatStayOffTheImage) {
  // From the far left to the far right at y = 50.3, ratio 2: device rows 99.6 to 101.6 all along,
  // as a line from one edge of the image to the other would be.
  ChartCanvas across(kBitmap, 2);
  across.MoveTo(QPoint(INT_MIN, 50), QPointF(INT_MIN, 50.3));
  across.LineTo(QPoint(INT_MAX, 50), QPointF(INT_MAX, 50.3));
  const QImage wide = across.DeviceImage();
  for (int x = 0; x < wide.width(); ++x) {
    ASSERT_EQ(wide.pixel(x, 100), colors::kBlack.rgb()) << x;
    ASSERT_TRUE(IsWhite(wide.pixel(x, 98)) && IsWhite(wide.pixel(x, 102))) << x;
  }

  // Just past the right edge (column 305, off the bitmap), ratio 1.25: centred on device column
  // 381.25, the stroke would cover most of 380 and 381, which straddle the edge. The bitmap draws
  // nothing there, nor does the copy.
  ChartCanvas edge(kBitmap, 1.25);
  edge.MoveTo(QPoint(305, 10), QPointF(305.0, 10.5));
  edge.LineTo(QPoint(305, 200), QPointF(305.0, 200.5));
  // A line of no length draws no dot.
  edge.MoveTo(QPoint(100, 100), QPointF(100.5, 100.5));
  edge.LineTo(QPoint(100, 100), QPointF(100.5, 100.5));
  EXPECT_EQ(edge.Image(), ChartCanvas(kBitmap).Image());
  const QImage device = edge.DeviceImage();
  for (int y = 0; y < device.height(); ++y) {
    for (int x = 0; x < device.width(); ++x) ASSERT_TRUE(IsWhite(device.pixel(x, y))) << x << y;
  }
}

TEST(StrokePath, EveryPointWithinTheToleranceOfFewCorners) {
  constexpr double kTolerance = 0.05;
  const auto distanceToSegment = [](QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double t =
        std::clamp(QPointF::dotProduct(p - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
    const QPointF off = p - (a + t * d);
    return std::sqrt(QPointF::dotProduct(off, off));
  };
  const struct {
    const char* label;
    std::vector<QPointF> points;
    std::vector<QPointF> corners;  // empty: only the tolerance is checked
  } cases[] = {
      {"straight", {{0, 0}, {1.2, 0.1}, {2.4, 0.2}, {3.6, 0.3}, {12, 1}}, {{0, 0}, {12, 1}}},
      {"square corner", {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}}, {{0, 0}, {10, 0}, {10, 10}}},
      {"back on itself", {{0, 0}, {5, 0}, {10, 0}, {6, 0}}, {{0, 0}, {10, 0}, {6, 0}}},
      {"repeated point", {{0, 0}, {4, 4}, {4, 4}, {8, 8}}, {{0, 0}, {8, 8}}},
      // The default blue curve at ratio 2 in 0.1 V steps from 3.8 V to 50 V.
      {"hyperbola", {}, {}},
  };
  for (auto c : cases) {
    if (c.points.empty()) {
      for (double volts = 3.8; volts < 50; volts += 0.1) {
        c.points.emplace_back(2 * (15 + 5.8 * volts), 2 * (250 - 5 * 150 / volts));
      }
    }
    StrokePath path(kTolerance);
    path.Start(c.points.front());
    for (const QPointF& p : c.points) path.LineTo(p);
    const std::vector<QPointF> corners = path.Points();
    if (!c.corners.empty()) {
      EXPECT_EQ(corners, c.corners) << c.label;
    }
    EXPECT_LT(corners.size(), c.points.size()) << c.label;
    for (const QPointF& p : c.points) {
      double nearest = INFINITY;
      for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        nearest = std::min(nearest, distanceToSegment(p, corners[i], corners[i + 1]));
      }
      EXPECT_LE(nearest, kTolerance + 1e-9) << c.label << " " << p.x() << "," << p.y();
    }
  }
}

}  // namespace
}  // namespace korvane
