// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/plotscene.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "canvas/colors.h"

namespace korvane {
namespace {

QPainterPath Box(const QRectF& box) {
  QPainterPath path;
  path.addRect(box);
  return path;
}

// Strokes inside the plot are clipped to it, the others are not, in whatever order they come:
// red over everything and green over the top rows are cut to the plot area 10..30 both ways, the
// blue corner between them is not.
TEST(PaintScene, ClipsOnlyWhatBelongsToThePlot) {
  PlotScene scene = EmptyScene(QSizeF(40, 40), QFont());
  scene.plot = QRectF(10, 10, 20, 20);
  scene.strokes = {
      {Box(QRectF(0, 0, 40, 40)), Qt::NoPen, colors::kRed, true, false},
      {Box(QRectF(0, 0, 5, 5)), Qt::NoPen, colors::kBlue, false, false},
      {Box(QRectF(0, 0, 40, 12)), Qt::NoPen, colors::kGreen, true, false},
  };
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(colors::kBlack);
  {
    QPainter painter(&image);
    PaintScene(painter, scene);
  }
  const struct {
    int x;
    int y;
    QColor color;
  } pixels[] = {
      {35, 35, colors::kWhite},  // the background, outside the plot
      {5, 20, colors::kWhite},  {20, 20, colors::kRed},   {29, 29, colors::kRed},
      {2, 2, colors::kBlue},    {20, 11, colors::kGreen}, {20, 5, colors::kWhite},
      {2, 11, colors::kWhite},
  };
  for (const auto& p : pixels) {
    EXPECT_EQ(image.pixelColor(p.x, p.y), p.color) << p.x << "," << p.y;
  }
}

// A chart's text widths are the font's own, measured once: in whatever font and size they were
// first asked for, and again in another.
TEST(SceneMetrics, WidthsAreTheFontsOwn) {
  QFont small;
  small.setPixelSize(12);
  QFont large = small;
  large.setPixelSize(24);
  const QString texts[] = {QStringLiteral("0.005"), QStringLiteral("Ic (A)"),
                           QStringLiteral("Rl-1 8 Ω"), QStringLiteral("φ=0 (抵抗負荷)")};
  for (int pass = 0; pass < 2; ++pass) {
    for (const QFont& font : {small, large, small}) {
      const SceneMetrics metrics(font);
      for (const QString& text : texts) {
        EXPECT_EQ(metrics.Width(text), QFontMetricsF(font).horizontalAdvance(text))
            << font.pixelSize() << " " << text.toStdString();
      }
    }
  }
  EXPECT_GT(SceneMetrics(large).Width(texts[0]), SceneMetrics(small).Width(texts[0]));
}

// Nothing to plot: no axes for the read-out, a frame inside the pad and the message in its
// middle.
TEST(MessageScene, FramesTheMessage) {
  const PlotScene scene =
      MessageScene(QSizeF(300, 200), QFont(), QStringLiteral("負荷がありません"));
  EXPECT_FALSE(scene.x || scene.y);
  EXPECT_EQ(scene.plot, QRectF(kScenePad, kScenePad, 300 - 2 * kScenePad, 200 - 2 * kScenePad));
  ASSERT_EQ(scene.strokes.size(), 1U);
  EXPECT_EQ(scene.strokes[0].path.boundingRect(), scene.plot);
  ASSERT_EQ(scene.labels.size(), 1U);
  EXPECT_EQ(scene.labels[0].text, QStringLiteral("負荷がありません"));
  EXPECT_EQ(scene.labels[0].box, scene.plot);
  EXPECT_EQ(scene.labels[0].flags & Qt::AlignCenter, int(Qt::AlignCenter));
}

}  // namespace
}  // namespace korvane
