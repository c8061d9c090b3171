// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBrush>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QStyleOptionGroupBox>

#include <optional>

class QStyle;

namespace korvane {

// A group box whose frame and title are drawn once and kept. The style draws a group box afresh
// at every paint, even where only a field inside it changed and the box shows just behind that
// field: a number typed into the box paints it again. Drawn again as soon as anything it is drawn
// from differs: its size, state, palette, font, title, style, pixel ratio or the backdrop.
//
// The picture holds the box over its backdrop, the parent's background brush, as the parent
// would have filled it: the same pixels as the box painted over the parent, and the parent is
// not painted under it. For a box on a parent with a plain background, as every window has.
class GroupBox : public QGroupBox {
 public:
  explicit GroupBox(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // What the picture was drawn from.
  struct Look {
    QStyleOptionGroupBox option;
    QBrush backdrop;
    QFont font;
    const QStyle* style = nullptr;
    qreal ratio = 1;
    bool operator==(const Look& other) const;
  };
  Look CurrentLook() const;

  QImage picture_;
  std::optional<Look> drawn_;
};

}  // namespace korvane
