// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysiswindow/loadsources.h"

#include <QComboBox>
#include <QEvent>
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

// The kinds' captions in the order of Kind, translated where shown.
const char* const kKindCaptions[] = {
    QT_TRANSLATE_NOOP("korvane::LoadSourceRows", "メイン画面の Rl と位相角 φ"),
    QT_TRANSLATE_NOOP("korvane::LoadSourceRows", "インピーダンス曲線 (ファイル)"),
    QT_TRANSLATE_NOOP("korvane::LoadSourceRows", "Thiele-Small モデル"),
};
// The model's own syntax, the same in every language.
const char* const kModelExample =
    "Re=3.2, Le=0.6, fs=26, Qms=4, Qes=0.42, box=closed, Vas=80, Vb=30";

QString FileText(const LoadCurveSource& source) {
  return LoadSourceRows::tr("%1 (%2 点)").arg(source.file).arg(source.points.Points().size());
}

}  // namespace

LoadSourceRows::LoadSourceRows(QWidget* parent) : GroupBox(parent) {
  setObjectName(QStringLiteral("LoadSources"));
  auto* grid = new QGridLayout(this);
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    Row& row = rows_[k];
    row.label = new QLabel(QStringLiteral("Rl-%1").arg(k + 1), this);
    QPalette palette = row.label->palette();
    palette.setColor(QPalette::WindowText, colors::kLoadColors[k]);
    row.label->setPalette(palette);
    row.kind = new QComboBox(this);
    row.kind->setObjectName(QStringLiteral("LoadKind%1").arg(k + 1));
    // Empty items fix the indexes to the order of Kind; Retranslate gives them their words. They
    // go in before the signal is connected, as the first item added moves the index from -1 to 0,
    // which would call KindChosen on a half-built row.
    for (std::size_t kind = 0; kind < std::size(kKindCaptions); ++kind)
      row.kind->addItem(QString());
    row.label->setBuddy(row.kind);
    row.text = new QLineEdit(this);
    row.text->setObjectName(QStringLiteral("LoadCurve%1").arg(k + 1));
    row.open = new QToolButton(this);
    row.open->setObjectName(QStringLiteral("LoadOpen%1").arg(k + 1));
    const int line = 2 * int(k);
    grid->addWidget(row.label, line, 0);
    grid->addWidget(row.kind, line, 1, 1, 2);
    grid->addWidget(row.text, line + 1, 1);
    grid->addWidget(row.open, line + 1, 2);
    connect(row.kind, &QComboBox::currentIndexChanged, this, [this, k] { KindChosen(k); });
    // textEdited comes from typing and not from setText, so ShowRow and TellRow can fill the field
    // without overwriting modelText or emitting Changed.
    connect(row.text, &QLineEdit::textEdited, this, [this, k](const QString& text) {
      rows_[k].modelText = text;
      emit Changed();
    });
    connect(row.open, &QToolButton::clicked, this, [this, k] { ChooseFile(k); });
    ShowRow(k);
  }
  grid->setColumnStretch(1, 1);
  Retranslate();
}

void LoadSourceRows::Retranslate() {
  setTitle(tr("負荷の周波数特性"));
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    Row& row = rows_[k];
    const QString name = row.label->text();
    row.kind->setAccessibleName(tr("%1 の負荷").arg(name));
    for (std::size_t kind = 0; kind < std::size(kKindCaptions); ++kind) {
      // Changing an item's text leaves the current index alone, so a change of language does not
      // run KindChosen.
      row.kind->setItemText(int(kind), tr(kKindCaptions[kind]));
    }
    row.text->setAccessibleName(tr("%1 の曲線").arg(name));
    row.open->setText(tr("開く…"));
    row.open->setToolTip(
        tr("測定したインピーダンス曲線のファイルを開きます"
           " (行にファイルをドロップしても読み込めます)"));
    TellRow(k);
  }
}

void LoadSourceRows::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  GroupBox::changeEvent(event);
}

// Works from the kind box's index, modelText and file, so callers set these first.
void LoadSourceRows::ShowRow(std::size_t load) {
  Row& row = rows_[load];
  const auto kind = static_cast<Kind>(row.kind->currentIndex());
  row.text->setVisible(kind != Kind::Plain);
  row.open->setVisible(kind == Kind::File);
  row.text->setReadOnly(kind == Kind::File);
  // Filled here rather than in TellRow, which a change of language also calls: setting the text
  // there would move the cursor of someone typing.
  if (kind == Kind::Model) row.text->setText(row.modelText);
  TellRow(load);
  row.text->setCursorPosition(0);
}

void LoadSourceRows::TellRow(std::size_t load) {
  Row& row = rows_[load];
  const auto kind = static_cast<Kind>(row.kind->currentIndex());
  if (kind == Kind::File) {
    // Built again each time, since the words around the point count are translated.
    row.text->setText(row.file ? FileText(*row.file) : QString());
    row.text->setCursorPosition(0);
    row.text->setPlaceholderText(tr("ファイルを開いてください"));
    row.text->setToolTip(QString());
  } else if (kind == Kind::Model) {
    row.text->setPlaceholderText(QString::fromUtf8(kModelExample));
    row.text->setToolTip(tr("例: %1 (Le は mH、Vas と Vb は L、box は free, closed, "
                            "vented で vented には fb)")
                             .arg(QString::fromUtf8(kModelExample)));
  }
}

// Reached by the box's signal, which ReadFile and SetSources block while they set the index
// themselves.
void LoadSourceRows::KindChosen(std::size_t load) {
  ShowRow(load);
  emit Changed();
  // Asks for a file only where the row holds none; one read earlier is shown again without a
  // dialog. If no path is chosen, the row stays on File with an empty source.
  if (static_cast<Kind>(rows_[load].kind->currentIndex()) == Kind::File && !rows_[load].file) {
    ChooseFile(load);
  }
}

void LoadSourceRows::ChooseFile(std::size_t load) {
  const QString path =
      Desktop::Instance().chooseOpenPath(tr("インピーダンス曲線を開く"), QString(),
                                         tr("インピーダンス曲線 (*.zma *.frd *.txt *.csv *.dat)"));
  if (path.isEmpty()) return;
  // ReadFile hands its refusal back without a signal, so it is emitted here; a direct caller of
  // ReadFile has to report it itself.
  if (const auto refused = ReadFile(load, path)) emit Refused(*refused);
}

std::optional<ImpedanceFileError> LoadSourceRows::ReadFile(std::size_t load, const QString& path) {
  CurveOrError read = OpenImpedanceFile(path, QFileInfo(path).fileName());
  if (const auto* error = std::get_if<ImpedanceFileError>(&read)) return *error;
  Row& row = rows_[load];
  row.file = LoadCurveSource::FromFile(QFileInfo(path).fileName(),
                                       std::move(std::get<ImpedanceCurve>(read)));
  {
    // With the signal let through, KindChosen would emit Changed as well, and one file read would
    // be announced twice.
    const QSignalBlocker blocker(row.kind);
    row.kind->setCurrentIndex(int(Kind::File));
  }
  ShowRow(load);
  emit Changed();
  return std::nullopt;
}

// An entry stays empty for a Plain row and also for a File row with no file read yet. A model's
// text is passed on as typed, with no check here.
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
  // A handler of Changed that writes the same sources back ends here instead of setting off
  // another round.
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
    // Held to the end of this pass of the loop. Otherwise each row whose kind changes would emit
    // Changed while later rows still hold their old sources; listeners get one signal after the
    // last row.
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
      // A hidden part can keep a stale place, so a Plain row is hit on its kind box alone.
      if (!part->isVisible()) continue;
      // The parts' positions are relative to their parent, so each is mapped to the window before
      // the comparison.
      const QRect area(part->mapTo(window(), QPoint(0, 0)), part->size());
      if (area.contains(windowPos)) return k;
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> LoadSourceRows::FirstPlainLoad() const {
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    // Goes by the kind chosen: a File row still without a file is passed over.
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
