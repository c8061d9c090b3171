// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <optional>

#include "app/widgets/groupbox.h"
#include "core/loads.h"
#include "speaker/loadcurve.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace korvane {

// Where each of the three loads comes from, a row each: the main window's Rl-n at the phase
// angle, an impedance curve read from a measurement's file (chosen with a dialog or dropped on
// the row), or a Thiele-Small model typed in. A file is read when it is chosen; the window keeps
// its points, so a design opens the same without it.
class LoadSourceRows final : public GroupBox {
  Q_OBJECT

 public:
  explicit LoadSourceRows(QWidget* parent = nullptr);

  LoadCurveSources Sources() const;
  // All at once; says Changed only where something differs.
  void SetSources(const LoadCurveSources& sources);

  // Reads the file for load k (a dropped or chosen one): its curve, or the reason it is refused
  // (the row is then left as it was).
  std::optional<ImpedanceFileError> ReadFile(std::size_t load, const QString& path);
  // The load whose row is at pos (the window's coordinates), if any.
  std::optional<std::size_t> LoadAt(QPoint windowPos) const;
  // The first load still taken from the main window, if any.
  std::optional<std::size_t> FirstPlainLoad() const;

  // A model text that does not read: its field marked and described; cleared by ClearMarks.
  void MarkModel(std::size_t load, const QString& message);
  void ClearMarks();

 signals:
  void Changed();
  // A file could not be read: why.
  void Refused(const ImpedanceFileError& error);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  enum class Kind { Plain, File, Model };
  struct Row {
    QLabel* label = nullptr;
    QComboBox* kind = nullptr;
    QLineEdit* text = nullptr;    // the model's text, or the file's name and its points
    QToolButton* open = nullptr;  // 開く… for a file
    QString modelText;            // kept while the row shows a file, so nothing typed is lost
    std::optional<LoadCurveSource> file;
  };
  // Sets the rows' words in the language in use: at construction and when it changes.
  void Retranslate();
  void ShowRow(std::size_t load);
  // The words of a row of its kind: a file's name and points, a model's example; what was typed
  // stays as it is.
  void TellRow(std::size_t load);
  void KindChosen(std::size_t load);
  void ChooseFile(std::size_t load);

  std::array<Row, kLoadCount> rows_;
};

}  // namespace korvane
