// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/scenelabels.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "plot/plotscene.h"

namespace korvane {

namespace {

// What the lines below lay out as drawText does: alignment, words wrapped, unclipped. Anything
// else (tabs, mnemonics, justification, a forced direction) is left to drawText.
constexpr int kLaidOutFlags = (Qt::AlignHorizontal_Mask & ~Qt::AlignJustify) |
                              Qt::AlignVertical_Mask | Qt::TextWordWrap | Qt::TextDontClip;

// A text drawText changes before laying it out: line breaks, tabs and its variants' separator.
bool PlainText(const QString& text) {
  return std::none_of(text.begin(), text.end(), [](QChar c) {
    return c == u'\n' || c == u'\r' || c == u'\t' || c == QChar(0x9c);
  });
}

bool PlainFont(const QFont& font) {
  return !font.underline() && !font.overline() && !font.strikeOut();
}

}  // namespace

size_t qHash(const SceneLabels::Key& key, size_t seed) {
  return qHashMulti(seed, key.text, key.flags, key.width, key.height);
}

SceneLabels::SceneLabels() = default;
SceneLabels::~SceneLabels() = default;

void SceneLabels::NextPaint(const QPainter& painter) {
  const int dpi = painter.device() ? painter.device()->logicalDpiY() : 0;
  if (painter.font() != font_ || dpi != dpi_ || painter.layoutDirection() != direction_) {
    font_ = painter.font();
    dpi_ = dpi;
    direction_ = painter.layoutDirection();
    previous_.clear();
  } else {
    previous_ = std::move(current_);
  }
  current_.clear();
}

SceneLabels::Lines SceneLabels::LayOut(const QPainter& painter, const Key& key) const {
  // As drawText lays a text out: left-aligned lines, words wrapped only where asked, each line
  // below the last on a whole pixel, and no more lines than the box holds unless it is unclipped.
  Lines lines;
  lines.layout = std::make_shared<QTextLayout>(key.text, painter.font());
  QTextLayout& layout = *lines.layout;
  QTextOption option;
  option.setTextDirection(direction_);
  option.setAlignment(Qt::AlignLeft);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  const double lineWidth =
      key.flags & Qt::TextWordWrap ? std::max(0.0, key.width) : double(0x01000000);
  const bool clipped = !(key.flags & Qt::TextDontClip);
  const double leading = QFontMetricsF(painter.font()).leading();
  lines.height = -leading;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(lineWidth);
    lines.height = std::ceil(lines.height + leading);
    line.setPosition(QPointF(0, lines.height));
    lines.height += line.ascent() + line.descent();
    lines.width = std::max(lines.width, line.naturalTextWidth());
    if (clipped && lines.height >= key.height) break;
  }
  layout.endLayout();
  return lines;
}

void SceneLabels::Draw(QPainter& painter, const PlotLabel& label) {
  if (label.text.isEmpty() || painter.pen().style() == Qt::NoPen) return;
  // A line read from right to left is aligned by its leading spaces, which only drawText knows.
  const bool rightToLeft = direction_ == Qt::RightToLeft ||
                           (direction_ == Qt::LayoutDirectionAuto && label.text.isRightToLeft());
  if ((label.flags & ~kLaidOutFlags) || rightToLeft || !PlainText(label.text) ||
      !PlainFont(painter.font())) {
    painter.drawText(label.box, label.flags, label.text);
    return;
  }
  const Key key{label.text, label.flags, label.box.width(), label.box.height()};
  auto known = current_.constFind(key);
  if (known == current_.constEnd()) {
    const auto kept = previous_.constFind(key);
    known = current_.insert(key, kept != previous_.constEnd() ? *kept : LayOut(painter, key));
  }
  const Lines& lines = *known;
  const QRectF& box = label.box;
  const int flags = label.flags;
  const double y = flags & Qt::AlignBottom    ? box.height() - lines.height
                   : flags & Qt::AlignVCenter ? (box.height() - lines.height) / 2
                                              : 0.0;
  const double x = flags & Qt::AlignRight     ? box.width() - lines.width
                   : flags & Qt::AlignHCenter ? (box.width() - lines.width) / 2
                                              : 0.0;
  // Cut to its box where it overflows it, unless it may.
  const bool clip = !(flags & Qt::TextDontClip) &&
                    !box.contains(QRectF(box.x() + x, box.y() + y, lines.width, lines.height));
  if (clip) {
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
  }
  for (int k = 0; k < lines.layout->lineCount(); ++k) {
    const QTextLine line = lines.layout->lineAt(k);
    // Each line aligned on its own advance.
    const double advance = line.horizontalAdvance();
    const double lineX = flags & Qt::AlignRight     ? box.width() - advance
                         : flags & Qt::AlignHCenter ? (box.width() - advance) / 2
                                                    : 0.0;
    line.draw(&painter, QPointF(box.x() + lineX, box.y() + y));
  }
  if (clip) painter.restore();
}

}  // namespace korvane
