// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysiswindow/figurestable.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <optional>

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

// text laid out in font for device at width, each line below the last, wrapped at words or only
// where it breaks.
FiguresTable::LaidOut LayOut(const QString& text, const QFont& font, QPaintDevice* device,
                             bool wrap, int width) {
  FiguresTable::LaidOut lines;
  lines.layout = std::make_shared<QTextLayout>(text, font, device);
  QTextLayout& layout = *lines.layout;
  QTextOption wrapping;
  wrapping.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
  layout.setTextOption(wrapping);
  // The glyphs shaped for the lines are kept for drawing them: else they are let go at the
  // layout's end and shaped again at every paint.
  layout.setCacheEnabled(true);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, lines.height));
    lines.height += line.height();
    lines.widest = std::max(lines.widest, line.naturalTextWidth());
  }
  layout.endLayout();
  return lines;
}

// Paints a cell's text straight with the painter: the style's general item drawing lays out
// icons, check marks and the text's layout again for every cell, and a table of figures has
// only text. Sizes stay the style's own.
class TextDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect box = option.rect.adjusted(margin, 0, -margin, 0);
    // Lines laid out and placed as the style places them, on the same pixels: those the table
    // measured the row's height with where it paints on its own view, else laid out here.
    const auto* table = qobject_cast<const FiguresTable*>(widget);
    std::optional<FiguresTable::LaidOut> own;
    const FiguresTable::LaidOut& lines =
        table && painter->device() == table->viewport() && option.font == table->font()
            ? table->Lines(index.data(Qt::DisplayRole).toString(), box.width())
            : own.emplace(LayOut(index.data(Qt::DisplayRole).toString(), option.font,
                                 painter->device(),
                                 option.features & QStyleOptionViewItem::WrapText, box.width()));
    if (lines.widest > box.width() || lines.height > box.height()) {
      // A text the cell cannot hold whole: the style cuts it short with an ellipsis.
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    if (selected) painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    QColor color =
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    if (!selected) {
      const QVariant brush = index.data(Qt::ForegroundRole);
      if (brush.isValid()) color = brush.value<QBrush>().color();
    }
    painter->save();
    painter->setPen(color);
    lines.layout->draw(painter,
                       QStyle::alignedRect(option.direction, Qt::AlignLeft | Qt::AlignVCenter,
                                           QSize(box.width(), int(lines.height)), box)
                           .topLeft());
    painter->restore();
    if (option.state & QStyle::State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(option);
      focus.rect = option.rect;
      focus.state |= QStyle::State_KeyboardFocusChange;
      style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
  }
};

}  // namespace

FiguresTable::FiguresTable(QWidget* parent) : QTableWidget(parent) {
  setItemDelegate(new TextDelegate(this));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  copy_ = new QAction(this);
  copy_->setObjectName(QStringLiteral("CopySelection"));
  copy_->setShortcut(QKeySequence::Copy);
  copy_->setShortcutContext(Qt::WidgetShortcut);
  connect(copy_, &QAction::triggered, this, &FiguresTable::CopySelection);
  copyWhole_ = new QAction(this);
  copyWhole_->setObjectName(QStringLiteral("CopyWhole"));
  connect(copyWhole_, &QAction::triggered, this, &FiguresTable::CopyWhole);
  addActions({copy_, copyWhole_});
  Retranslate();
}

void FiguresTable::Retranslate() {
  copy_->setText(tr("コピー(&C)"));
  copyWhole_->setText(tr("表全体をコピー(&A)"));
}

void FiguresTable::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  if (event->type() == QEvent::StyleChange) itemMarginFont_.reset();
  QTableWidget::changeEvent(event);
}

int FiguresTable::ContentHeight(int row) const {
  // Each cell's text laid out at its column's width as the style lays it out for its size, which
  // adds to the lines' height a margin of its own for an item of text alone: that margin is
  // measured once, from the style, with a line of its own. Going through the style for every cell
  // would set up the item's whole option and measure its check mark and icon too.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  if (!itemMarginFont_ || *itemMarginFont_ != font()) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.text = QStringLiteral("0");
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.rect = QRect(0, 0, 1000, 1000);
    itemMargin_ =
        style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height() -
        int(std::ceil(Lines(option.text, 1000 - 2 * margin).height));
    itemMarginFont_ = font();
  }
  // At the width the cell paints its text in, short of the grid's line.
  const int grid = showGrid() ? 1 : 0;
  int height = 0;
  for (int column = 0; column < columnCount(); ++column) {
    const QTableWidgetItem* cell = item(row, column);
    if (!cell) continue;
    const LaidOut& lines = Lines(cell->text(), columnWidth(column) - grid - 2 * margin);
    height = std::max(height, int(std::ceil(lines.height)) + itemMargin_);
  }
  if (showGrid()) ++height;
  const QString caption = HeaderText(verticalHeaderItem(row));
  auto known = captionHeights_.constFind(caption);
  if (known == captionHeights_.constEnd()) {
    known = captionHeights_.insert(caption, verticalHeader()->sectionSizeHint(row));
  }
  return std::max(height, *known);
}

void FiguresTable::CellsChanged(const std::vector<QModelIndex>& cells) {
  if (cells.empty()) return;
  // The lines kept are those of the texts shown, for their row's measure and their painting.
  laidOut_.clear();
  // The whole view would be painted again for a notice of the range: most of a change's figures
  // stay as they were. Each cell is painted again with its grid lines on the right and below, so
  // that neighbouring cells make one area: a view painted cell by cell draws its grid again for
  // each.
  const int grid = showGrid() ? 1 : 0;
  QRegion region;
  int top = INT_MAX;
  int bottom = -1;
  int left = INT_MAX;
  int right = -1;
  for (const QModelIndex& index : cells) {
    region += visualRect(index).adjusted(0, 0, grid, grid);
    top = std::min(top, index.row());
    bottom = std::max(bottom, index.row());
    left = std::min(left, index.column());
    right = std::max(right, index.column());
  }
  viewport()->update(region & viewport()->rect());
  if (QAccessible::isActive()) {
    QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::DataChanged);
    event.setFirstRow(top);
    event.setLastRow(bottom);
    event.setFirstColumn(left);
    event.setLastColumn(right);
    QAccessible::updateAccessibility(&event);
  }
}

const FiguresTable::LaidOut& FiguresTable::Lines(const QString& text, int width) const {
  // Laid out again from the start where the font or the view's pixels change.
  const QPaintDevice& device = *viewport();
  if (laidOutFont_ != font() || laidOutDpi_ != QSize(device.logicalDpiX(), device.logicalDpiY())) {
    laidOut_.clear();
    laidOutFont_ = font();
    laidOutDpi_ = QSize(device.logicalDpiX(), device.logicalDpiY());
  }
  const auto key = std::pair(text, width);
  if (const auto known = laidOut_.constFind(key); known != laidOut_.constEnd()) return *known;
  // The same texts at a few widths, as the columns are resized; past that, let go.
  const qsizetype cells = qsizetype(rowCount()) * columnCount();
  if (laidOut_.size() > 4 * cells) laidOut_.clear();
  return *laidOut_.insert(key, LayOut(text, font(), viewport(), wordWrap(), width));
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
