// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include <memory>

class QPainter;
class QTextLayout;

namespace korvane {

struct PlotLabel;

// A chart's labels laid out once and drawn again from their lines while their text, box size and
// font stay the same: the ticks and captions of a chart are the same from one change of an input
// to the next, and laying a text out (shaping it) costs about what drawing it does. Drawn where
// QPainter::drawText would draw them, pixel for pixel. Only the labels of the last two paints are
// kept.
class SceneLabels {
 public:
  SceneLabels();
  ~SceneLabels();
  SceneLabels(const SceneLabels&) = delete;
  SceneLabels& operator=(const SceneLabels&) = delete;

  // Starts a paint with the painter's font: what the paint before last drew and the last did not
  // is let go, and everything where the font, its resolution or the painter's direction changed.
  void NextPaint(const QPainter& painter);

  // Draws label with the painter's pen and font, as drawText(label.box, label.flags, label.text).
  void Draw(QPainter& painter, const PlotLabel& label);

 private:
  struct Key {
    QString text;
    int flags;
    double width;  // the box's, to the bit: QSizeF compares fuzzily, the hash does not
    double height;
    bool operator==(const Key&) const = default;
  };
  friend size_t qHash(const Key& key, size_t seed);
  struct Lines {
    std::shared_ptr<QTextLayout> layout;
    double width = 0;   // the widest line's natural width
    double height = 0;  // from the first line's top to the last line's bottom
  };

  Lines LayOut(const QPainter& painter, const Key& key) const;

  QHash<Key, Lines> current_;   // drawn in this paint
  QHash<Key, Lines> previous_;  // drawn in the last, not yet in this
  QFont font_;                  // ... in this font
  int dpi_ = 0;                 // ... resolved for this many dots per inch
  Qt::LayoutDirection direction_ = Qt::LayoutDirectionAuto;  // ... and the painter's direction
};

}  // namespace korvane
