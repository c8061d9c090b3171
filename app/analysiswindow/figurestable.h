// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QHash>
#include <QTableWidget>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QTextLayout;

namespace korvane {

// A read-only table of figures that copies as tab-separated text, for a spreadsheet: Ctrl+C
// copies the selected cells (the whole table, with its captions, when none is selected), and its
// context menu offers both. A cell that shows fewer digits than its figure has copies them all.
class FiguresTable final : public QTableWidget {
  Q_OBJECT

 public:
  // A cell's text with every digit, where it shows fewer: what the cell copies.
  static constexpr int kFullTextRole = Qt::UserRole;

  explicit FiguresTable(QWidget* parent = nullptr);

  // The selected cells' full texts, row by row: cells apart by tabs, each row ended by a line
  // feed; cells inside the selection's bounds that are not selected are empty.
  QString SelectionText() const;
  // Every cell's full text, with the column captions as the first line and the row captions
  // first in each row.
  QString WholeText() const;

  // A cell's text laid out in the table's font at a width, on the view's own pixels, as a cell
  // paints it: kept until the cells' texts change, so that a row measured for its height is not
  // laid out again to be painted.
  struct LaidOut {
    std::shared_ptr<QTextLayout> layout;
    double height = 0;
    double widest = 0;  // the widest line
  };
  const LaidOut& Lines(const QString& text, int width) const;

  // The height row's cells need with the columns as wide as they are, the words of each wrapped,
  // and at least its caption's: what resizeRowToContents sets, for a fraction of its work (the
  // caption's need is measured once for each text).
  int ContentHeight(int row) const;

  // The cells whose text, colour or tooltip was written with the model's signals blocked: only
  // they are painted again, and a screen reader is told as the model would have told it.
  void CellsChanged(const std::vector<QModelIndex>& cells);

  void CopySelection();
  void CopyWhole();

  // As large as its rows and columns, as a scroll area adjusted to its contents is, but without
  // laying its window out again for every cell whose text changes: whoever changes a row's
  // height says so with updateGeometry().
  QSize sizeHint() const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Sets the context menu's words in the language in use: at construction and when it changes.
  void Retranslate();

  QAction* copy_ = nullptr;
  QAction* copyWhole_ = nullptr;
  mutable QHash<QString, int> captionHeights_;
  mutable QHash<std::pair<QString, int>, LaidOut> laidOut_;  // by text and width
  mutable QFont laidOutFont_;                                // ... in this font
  mutable QSize laidOutDpi_;                                 // ... on pixels of these dots per inch
  // What the style adds to a cell's lines, for the font it was measured with (measured again when
  // the style changes).
  mutable int itemMargin_ = 0;
  mutable std::optional<QFont> itemMarginFont_;
};

}  // namespace korvane
