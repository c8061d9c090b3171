// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFontInfo>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableWidgetItem>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "app/analysiswindow/figurestable.h"

namespace korvane {
namespace {

// The table paints its cells itself, for speed, and must look exactly as the style would: plain
// figures, a figure in red, words wrapped over lines, a text too long for its cell (cut with an
// ellipsis), and a selected cell.
class FiguresTablePaint : public ::testing::TestWithParam<bool> {};

QImage Shown(QTableWidget& table) {
  return table.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_P(FiguresTablePaint, LooksAsTheStyleDrawsIt) {
  const bool wraps = GetParam();
  FiguresTable table;
  table.setWordWrap(wraps);
  table.setRowCount(3);
  table.setColumnCount(3);
  const QString texts[3][3] = {
      {QStringLiteral("52.11"), QStringLiteral("120"), QStringLiteral("--")},
      {QStringLiteral("SOA外 (許容損失): Vce = 56.37 V, Ic = 2.333 A で外れ、最大 173.2 % 超過"),
       QStringLiteral("安全 (余裕 12.5 %)"), QStringLiteral("359.4")},
      {QStringLiteral("1.272"), QStringLiteral("-0.5"), QStringLiteral("0")},
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      auto* item = new QTableWidgetItem(texts[row][column]);
      item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
      table.setItem(row, column, item);
    }
  }
  table.item(2, 1)->setForeground(QBrush(Qt::red));
  table.resize(420, 200);
  table.setRowHeight(1, 3 * table.fontMetrics().height() + 6);
  table.item(2, 2)->setSelected(true);
  table.show();
  const QImage ours = Shown(table);

  table.setItemDelegate(new QStyledItemDelegate(&table));
  const QImage style = Shown(table);
  ASSERT_EQ(ours.size(), style.size());
  EXPECT_TRUE(ours == style);
}

INSTANTIATE_TEST_SUITE_P(WrappedOrNot, FiguresTablePaint, ::testing::Bool());

// A row's height from the cells' own layout is what the view finds through the style, for one
// line or several, words or figures, in either language, wrapped or not, at every width: the
// text laid out one pixel short of the column, where the grid's line is.
TEST(FiguresTableHeight, ContentHeightIsTheViewsOwn) {
  struct Measure : QTableWidget {
    using QTableWidget::sizeHintForRow;
  };
  const QString texts[] = {
      QStringLiteral("52.11"),
      QStringLiteral("--"),
      QStringLiteral("安全 (余裕 12.5 %)"),
      QStringLiteral("SOA外 (許容損失): Vce = 56.37 V, Ic = 2.333 A で外れ、最大 173.2 % 超過"),
      QStringLiteral("Outside the SOA (second breakdown) at Vce = 32.25 V, Ic = 1.291 A, up to "
                     "137.3 % over"),
      QStringLiteral("放熱器では冷却しきれません (Tj,max 35 ℃ が周囲温度 40 ℃ 以下)"),
      QStringLiteral("0.000123456789012345"),
  };
  for (const bool wraps : {true, false}) {
    FiguresTable table;
    table.setWordWrap(wraps);
    table.setRowCount(int(std::size(texts)));
    table.setColumnCount(2);
    for (int row = 0; row < table.rowCount(); ++row) {
      table.setVerticalHeaderItem(row, new QTableWidgetItem(QStringLiteral("Rth(c-a)")));
      table.setItem(row, 0, new QTableWidgetItem(texts[row]));
      table.setItem(row, 1, new QTableWidgetItem(texts[(row + 3) % table.rowCount()]));
    }
    for (int width = 40; width <= 400; ++width) {
      table.setColumnWidth(0, width);
      table.setColumnWidth(1, width + 17);
      for (int row = 0; row < table.rowCount(); ++row) {
        const int viewOwn = std::max((table.*&Measure::sizeHintForRow)(row),
                                     table.verticalHeader()->sectionSizeHint(row));
        EXPECT_EQ(table.ContentHeight(row), viewOwn)
            << "wraps " << wraps << ", width " << width << ", row " << row;
      }
    }
  }
}

// The lines kept from a row's measure for its painting are laid out again in a new font.
TEST(FiguresTableLines, LaidOutAgainInANewFont) {
  FiguresTable table;
  const QString text = QStringLiteral("安全 (余裕 12.5 %)");
  const double before = table.Lines(text, 300).widest;
  QFont larger = table.font();
  larger.setPointSizeF(QFontInfo(larger).pointSizeF() * 2);
  table.setFont(larger);
  const FiguresTable::LaidOut& after = table.Lines(text, 300);
  EXPECT_EQ(after.layout->font(), larger);
  EXPECT_GT(after.widest, 1.5 * before);
}

}  // namespace
}  // namespace korvane
