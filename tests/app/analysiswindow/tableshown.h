// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHeaderView>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace korvane {

// The height the view itself finds a row's cells need at the columns' widths (protected there).
inline int NeededHeight(const QTableWidget& table, int row) {
  struct Measure : QTableWidget {
    using QTableWidget::sizeHintForRow;
  };
  return (table.*&Measure::sizeHintForRow)(row);
}

// What the table shows, not only what it holds: every row as tall as its cells need at the
// columns' widths (a text too wide for one line would need a second), the row captions' column as
// wide as the longest caption, and every row shown inside the view, none scrolled away or cut off.
inline void ExpectTableShowsEveryText(QTableWidget& table, const char* where) {
  const QRect view = table.viewport()->rect();
  for (int row = 0; row < table.rowCount(); ++row) {
    if (table.isRowHidden(row)) continue;
    const QString caption = table.verticalHeaderItem(row)->text();
    EXPECT_LE(NeededHeight(table, row), table.rowHeight(row)) << where << " " << row;
    EXPECT_LE(table.verticalHeader()->sectionSizeHint(row), table.rowHeight(row)) << where;
    for (int column = 0; column < table.columnCount(); ++column) {
      EXPECT_TRUE(view.contains(table.visualItemRect(table.item(row, column))))
          << where << " " << caption.toStdString() << " " << column;
    }
  }
  EXPECT_GE(table.verticalHeader()->width(), table.verticalHeader()->sizeHint().width()) << where;
}

}  // namespace korvane
