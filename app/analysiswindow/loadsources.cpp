// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysiswindow/loadsources.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>
#include <QToolButton>

#include "app/desktop/desktop.h"
#include "app/widgets/fieldmark.h"
#include "canvas/colors.h"
#include "speaker/impedancefile.h"

namespace korvane {

namespace {

const char* const kKindCaptions[] = {"メイン画面の Rl と位相角 φ", "インピーダンス曲線 (ファイル)",
                                     "Thiele-Small モデル"};
const char* const kCurveFilter = "インピーダンス曲線 (*.zma *.frd *.txt *.csv *.dat)";
const char* const kModelExample =
    "Re=3.2, Le=0.6, fs=26, Qms=4, Qes=0.42, box=closed, Vas=80, Vb=30";

QString FileText(const LoadCurveSource& source) {
  return QStringLiteral("%1 (%2 点)").arg(source.file).arg(source.points.Points().size());
}

}  // namespace

LoadSourceRows::LoadSourceRows(QWidget* parent)
    : QGroupBox(QStringLiteral("負荷の周波数特性"), parent) {
  setObjectName(QStringLiteral("LoadSources"));
  auto* grid = new QGridLayout(this);
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    Row& row = rows_[k];
    const QString name = QStringLiteral("Rl-%1").arg(k + 1);
    auto* label = new QLabel(name, this);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colors::kLoadColors[k]);
    label->setPalette(palette);
    row.kind = new QComboBox(this);
    row.kind->setObjectName(QStringLiteral("LoadKind%1").arg(k + 1));
    row.kind->setAccessibleName(name + QStringLiteral(" の負荷"));
    for (const char* caption : kKindCaptions) row.kind->addItem(QString::fromUtf8(caption));
    label->setBuddy(row.kind);
    row.text = new QLineEdit(this);
    row.text->setObjectName(QStringLiteral("LoadCurve%1").arg(k + 1));
    row.text->setAccessibleName(name + QStringLiteral(" の曲線"));
    row.open = new QToolButton(this);
    row.open->setObjectName(QStringLiteral("LoadOpen%1").arg(k + 1));
    row.open->setText(QStringLiteral("開く…"));
    row.open->setToolTip(
        QStringLiteral("測定したインピーダンス曲線のファイルを開きます"
                       " (行にファイルをドロップしても読み込めます)"));
    const int line = 2 * int(k);
    grid->addWidget(label, line, 0);
    grid->addWidget(row.kind, line, 1, 1, 2);
    grid->addWidget(row.text, line + 1, 1);
    grid->addWidget(row.open, line + 1, 2);
    connect(row.kind, &QComboBox::currentIndexChanged, this, [this, k] { KindChosen(k); });
    connect(row.text, &QLineEdit::textEdited, this, [this, k](const QString& text) {
      rows_[k].modelText = text;
      emit Changed();
    });
    connect(row.open, &QToolButton::clicked, this, [this, k] { ChooseFile(k); });
    ShowRow(k);
  }
  grid->setColumnStretch(1, 1);
}

void LoadSourceRows::ShowRow(std::size_t load) {
  Row& row = rows_[load];
  const auto kind = static_cast<Kind>(row.kind->currentIndex());
  row.text->setVisible(kind != Kind::Plain);
  row.open->setVisible(kind == Kind::File);
  row.text->setReadOnly(kind == Kind::File);
  if (kind == Kind::File) {
    row.text->setText(row.file ? FileText(*row.file) : QString());
    row.text->setPlaceholderText(QStringLiteral("ファイルを開いてください"));
    row.text->setToolTip(QString());
  } else if (kind == Kind::Model) {
    row.text->setText(row.modelText);
    row.text->setPlaceholderText(QString::fromUtf8(kModelExample));
    row.text->setToolTip(QStringLiteral("例: %1 (Le は mH、Vas と Vb は L、box は free, closed, "
                                        "vented で vented には fb)")
                             .arg(QString::fromUtf8(kModelExample)));
  }
  row.text->setCursorPosition(0);
}

void LoadSourceRows::KindChosen(std::size_t load) {
  ShowRow(load);
  emit Changed();
  if (static_cast<Kind>(rows_[load].kind->currentIndex()) == Kind::File && !rows_[load].file) {
    ChooseFile(load);
  }
}

void LoadSourceRows::ChooseFile(std::size_t load) {
  const QString path = Desktop::Instance().chooseOpenPath(
      QStringLiteral("インピーダンス曲線を開く"), QString(), QString::fromUtf8(kCurveFilter));
  if (path.isEmpty()) return;
  if (const auto refused = ReadFile(load, path)) emit Refused(*refused);
}

std::optional<QString> LoadSourceRows::ReadFile(std::size_t load, const QString& path) {
  CurveOrError read = OpenImpedanceFile(path, QFileInfo(path).fileName());
  if (const auto* error = std::get_if<ImpedanceFileError>(&read)) return error->Message();
  Row& row = rows_[load];
  row.file = LoadCurveSource::FromFile(QFileInfo(path).fileName(),
                                       std::move(std::get<ImpedanceCurve>(read)));
  {
    const QSignalBlocker blocker(row.kind);
    row.kind->setCurrentIndex(int(Kind::File));
  }
  ShowRow(load);
  emit Changed();
  return std::nullopt;
}

LoadCurveSources LoadSourceRows::Sources() const {
  LoadCurveSources sources;
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    const Row& row = rows_[k];
    switch (static_cast<Kind>(row.kind->currentIndex())) {
      case Kind::Plain:
        break;
      case Kind::File:
        sources[k] = row.file;
        break;
      case Kind::Model:
        sources[k] = LoadCurveSource::FromModel(row.modelText);
        break;
    }
  }
  return sources;
}

void LoadSourceRows::SetSources(const LoadCurveSources& sources) {
  if (Sources() == sources) return;
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    Row& row = rows_[k];
    const std::optional<LoadCurveSource>& source = sources[k];
    // Nothing of the rows' earlier curves stays behind for a later choice to bring back.
    Kind kind = Kind::Plain;
    row.modelText.clear();
    row.file.reset();
    if (source && source->IsModel()) {
      kind = Kind::Model;
      row.modelText = *source->model;
    } else if (source) {
      kind = Kind::File;
      row.file = source;
    }
    const QSignalBlocker blocker(row.kind);
    row.kind->setCurrentIndex(int(kind));
    ShowRow(k);
  }
  emit Changed();
}

std::optional<std::size_t> LoadSourceRows::LoadAt(QPoint windowPos) const {
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    const Row& row = rows_[k];
    for (const QWidget* part :
         {static_cast<const QWidget*>(row.kind), static_cast<const QWidget*>(row.text),
          static_cast<const QWidget*>(row.open)}) {
      if (!part->isVisible()) continue;
      const QRect area(part->mapTo(window(), QPoint(0, 0)), part->size());
      if (area.contains(windowPos)) return k;
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> LoadSourceRows::FirstPlainLoad() const {
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    if (static_cast<Kind>(rows_[k].kind->currentIndex()) == Kind::Plain) return k;
  }
  return std::nullopt;
}

void LoadSourceRows::MarkModel(std::size_t load, const QString& message) {
  MarkInvalid(*rows_[load].text, message);
}

void LoadSourceRows::ClearMarks() {
  for (Row& row : rows_) ClearInvalid(*row.text);
}

}  // namespace korvane

// The meta-object code, compiled here rather than in a file of its own that parses Qt again.
#include "moc_loadsources.cpp"  // NOLINT(bugprone-suspicious-include)
