// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysiswindow/figurestable.h"

#include <QAction>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <climits>

#include "app/desktop/desktop.h"

namespace korvane {

namespace {

QString CellText(const QTableWidget& table, int row, int column) {
  const QTableWidgetItem* item = table.item(row, column);
  if (!item) return QString();
  const QVariant full = item->data(FiguresTable::kFullTextRole);
  return full.isValid() ? full.toString() : item->text();
}

QString HeaderText(const QTableWidgetItem* item) {
  return item ? item->text() : QString();
}

// A tab or a line break inside a cell would split it in a spreadsheet.
QString Cell(QString text) {
  return text.replace(u'\t', u' ').replace(u'\n', u' ');
}

void ToClipboard(const QString& text) {
  Desktop::Instance().copyText(text);
}

}  // namespace

FiguresTable::FiguresTable(QWidget* parent) : QTableWidget(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* copy = new QAction(QStringLiteral("コピー(&C)"), this);
  copy->setObjectName(QStringLiteral("CopySelection"));
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WidgetShortcut);
  connect(copy, &QAction::triggered, this, &FiguresTable::CopySelection);
  auto* copyWhole = new QAction(QStringLiteral("表全体をコピー(&A)"), this);
  copyWhole->setObjectName(QStringLiteral("CopyWhole"));
  connect(copyWhole, &QAction::triggered, this, &FiguresTable::CopyWhole);
  addActions({copy, copyWhole});
}

QString FiguresTable::SelectionText() const {
  const QModelIndexList selected = selectedIndexes();
  if (selected.isEmpty()) return QString();
  int top = INT_MAX;
  int bottom = -1;
  int left = INT_MAX;
  int right = -1;
  for (const QModelIndex& index : selected) {
    top = std::min(top, index.row());
    bottom = std::max(bottom, index.row());
    left = std::min(left, index.column());
    right = std::max(right, index.column());
  }
  QString text;
  for (int row = top; row <= bottom; ++row) {
    QStringList cells;
    for (int column = left; column <= right; ++column) {
      cells.append(selectionModel()->isSelected(model()->index(row, column))
                       ? Cell(CellText(*this, row, column))
                       : QString());
    }
    text += cells.join(u'\t') + u'\n';
  }
  return text;
}

QString FiguresTable::WholeText() const {
  QStringList header{QString()};
  for (int column = 0; column < columnCount(); ++column) {
    header.append(Cell(HeaderText(horizontalHeaderItem(column))));
  }
  QString text = header.join(u'\t') + u'\n';
  for (int row = 0; row < rowCount(); ++row) {
    QStringList cells{Cell(HeaderText(verticalHeaderItem(row)))};
    for (int column = 0; column < columnCount(); ++column) {
      cells.append(Cell(CellText(*this, row, column)));
    }
    text += cells.join(u'\t') + u'\n';
  }
  return text;
}

QSize FiguresTable::sizeHint() const {
  const int frame = 2 * frameWidth();
  QSize hint = QSize(frame, frame) + viewportSizeHint();
  if (!verticalScrollBar()->isHidden() && verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
    hint.rwidth() += verticalScrollBar()->sizeHint().width();
  if (!horizontalScrollBar()->isHidden() && horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
    hint.rheight() += horizontalScrollBar()->sizeHint().height();
  return hint;
}

void FiguresTable::CopySelection() {
  ToClipboard(selectedIndexes().isEmpty() ? WholeText() : SelectionText());
}

void FiguresTable::CopyWhole() {
  ToClipboard(WholeText());
}

void FiguresTable::keyPressEvent(QKeyEvent* event) {
  // The item view alone would copy only the current cell.
  if (event->matches(QKeySequence::Copy)) {
    CopySelection();
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

}  // namespace korvane

// The meta-object code, compiled here rather than in a file of its own that parses Qt again.
#include "moc_figurestable.cpp"  // NOLINT(bugprone-suspicious-include)
