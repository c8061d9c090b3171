// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/plotscene.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "canvas/colors.h"
#include "plot/scenelabels.h"

namespace korvane {

namespace {

// More texts than this in one font (a chart carries a few dozen), or more fonts than this, and
// the memory starts afresh.
constexpr qsizetype kRememberedWidths = 4096;
constexpr std::size_t kRememberedFonts = 16;

}  // namespace

SceneMetrics::SceneMetrics(const QFont& font) : QFontMetricsF(font) {
  // One memory per font and resolution: the font's description alone does not say how large its
  // text comes out on the screen, its line height does. Scenes are laid out on the GUI thread;
  // another thread would keep its own.
  struct Memory {
    QFont font;
    qreal height;
    QHash<QString, qreal> widths;
  };
  thread_local std::vector<std::unique_ptr<Memory>> memories;
  const qreal lineHeight = height();
  auto known = std::find_if(memories.begin(), memories.end(), [&](const auto& memory) {
    return memory->height == lineHeight && memory->font == font;
  });
  if (known == memories.end()) {
    if (memories.size() >= kRememberedFonts) memories.clear();
    memories.push_back(std::make_unique<Memory>(Memory{font, lineHeight, {}}));
    known = std::prev(memories.end());
  }
  QHash<QString, qreal>& widths = (*known)->widths;
  if (widths.size() > kRememberedWidths) widths.clear();
  widths_ = &widths;
}

double SceneMetrics::Width(const QString& text) const {
  const auto known = widths_->constFind(text);
  if (known != widths_->constEnd()) return *known;
  return *widths_->insert(text, horizontalAdvance(text));
}

void PaintScene(QPainter& painter, const PlotScene& scene, SceneLabels* labels) {
  painter.fillRect(QRectF(QPointF(0, 0), scene.size), Qt::white);
  bool clipping = false;
  for (const PlotStroke& stroke : scene.strokes) {
    painter.setRenderHint(QPainter::Antialiasing, stroke.antialiased);
    if (stroke.clipped != clipping) {
      clipping = stroke.clipped;
      if (clipping) {
        painter.setClipRect(scene.plot);
      } else {
        painter.setClipping(false);
      }
    }
    painter.setPen(stroke.pen);
    painter.setBrush(stroke.brush);
    painter.drawPath(stroke.path);
  }
  painter.setClipping(false);
  painter.setFont(scene.font);
  if (labels) labels->NextPaint(painter);
  for (const PlotLabel& label : scene.labels) {
    painter.setPen(label.color);
    if (labels) {
      labels->Draw(painter, label);
    } else {
      painter.drawText(label.box, label.flags, label.text);
    }
  }
}

PlotScene EmptyScene(QSizeF size, const QFont& font) {
  PlotScene scene;
  scene.size = size;
  scene.font = font;
  scene.plot = QRectF(QPointF(0, 0), size).adjusted(kScenePad, kScenePad, -kScenePad, -kScenePad);
  return scene;
}

PlotScene MessageScene(QSizeF size, const QFont& font, const QString& message) {
  PlotScene scene = EmptyScene(size, font);
  QPainterPath frame;
  frame.addRect(scene.plot);
  scene.strokes.push_back({frame, PlotPen(kGridMajor, 1), Qt::NoBrush, false});
  scene.labels.push_back({scene.plot, Qt::AlignCenter | Qt::TextWordWrap, message, colors::kGray});
  return scene;
}

QString NoRangeText() {
  return QCoreApplication::translate("Charts", "この入力ではグラフの範囲を決められません");
}

}  // namespace korvane
