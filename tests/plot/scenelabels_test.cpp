// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/scenelabels.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "canvas/colors.h"
#include "plot/plotscene.h"

namespace korvane {
namespace {

// Labels of every kind a chart has, and some it may: each alignment, boxes off whole pixels, words
// wrapped into a box too low for them, a text wider than its box with and without clipping, and
// texts drawText changes before laying them out.
PlotScene Labels(const QFont& font) {
  PlotScene scene = EmptyScene(QSizeF(260, 200), font);
  const auto add = [&](QRectF box, int flags, const char* text) {
    scene.labels.push_back({box, flags, QString::fromUtf8(text), colors::kBlack});
  };
  add({4.3, 3.7, 40, 14}, Qt::AlignRight | Qt::AlignVCenter, "1.5");
  add({50, 2, 60, 17.5}, Qt::AlignLeft | Qt::AlignVCenter, "Ic [A]");
  add({110.5, 2, 80, 15}, Qt::AlignHCenter | Qt::AlignTop, "100 W");
  add({190, 0, 66, 30}, Qt::AlignRight | Qt::AlignBottom, "8 Ω 45°");
  add({4, 34, 120, 70}, Qt::AlignCenter | Qt::TextWordWrap,
      "この入力ではグラフの範囲を決められません");
  add({130, 34, 90, 22}, Qt::AlignLeft | Qt::TextWordWrap, "words wrapped into a low box");
  add({4, 110, 30, 16}, Qt::AlignLeft | Qt::AlignVCenter, "wider than its box");
  add({4, 130, 30, 16}, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, "wider, unclipped");
  add({130, 110, 120, 40}, Qt::AlignLeft, "a\ttab and\na line break");
  add({130, 150, 120, 16}, Qt::AlignLeft, "&Mnemonic");
  add({130, 170, 120, 16}, Qt::AlignRight, "שלום, עולם ");
  return scene;
}

QImage Painted(const PlotScene& scene, double ratio, int dpi, Qt::LayoutDirection direction,
               SceneLabels* labels) {
  QImage image((scene.size * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  const int dotsPerMeter = qRound(dpi / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  QPainter painter(&image);
  painter.setLayoutDirection(direction);
  PaintScene(painter, scene, labels);
  return image;
}

// Drawn from kept lines, every label comes out where drawText puts it, pixel for pixel: on its
// first paint and its next, at each pixel ratio, and again after the font, its resolution, the
// painter's direction (a widget's painter has one, an image's reads it off each text) or the boxes
// change under the same memory.
TEST(SceneLabels, DrawEachLabelAsDrawTextDoes) {
  QFont font;
  font.setPointSizeF(9);
  QFont larger = font;
  larger.setPointSizeF(11.5);
  PlotScene narrower = Labels(larger);
  for (PlotLabel& label : narrower.labels) label.box.setWidth(label.box.width() * 0.7);
  constexpr auto kAuto = Qt::LayoutDirectionAuto;
  constexpr auto kLeftToRight = Qt::LeftToRight;
  const struct {
    const char* what;
    PlotScene scene;
    int dpi;
    Qt::LayoutDirection direction;
  } paints[] = {
      {"first", Labels(font), 96, kAuto},
      {"kept", Labels(font), 96, kAuto},
      {"left to right", Labels(font), 96, kLeftToRight},
      {"another font", Labels(larger), 96, kLeftToRight},
      {"another resolution", Labels(larger), 144, kLeftToRight},
      {"narrower boxes", narrower, 144, kLeftToRight},
      {"kept again", narrower, 144, kLeftToRight},
  };
  for (const double ratio : {1.0, 1.5, 2.0}) {
    SceneLabels labels;
    for (const auto& paint : paints) {
      EXPECT_EQ(Painted(paint.scene, ratio, paint.dpi, paint.direction, &labels),
                Painted(paint.scene, ratio, paint.dpi, paint.direction, nullptr))
          << paint.what << " at ratio " << ratio;
    }
  }
}

}  // namespace
}  // namespace korvane
