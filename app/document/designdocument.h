// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "analysis/analysisinputs.h"
#include "designfile/design.h"

class QAction;
class QMainWindow;
class QMenu;
class QMimeData;

namespace korvane {

class Chart;
class FieldParams;

// The analysis window's side of a design, registered by that window once it exists: it hands
// over the texts it holds, and takes those of a design that is opened.
struct AnalysisLink {
  std::function<AnalysisTexts()> texts;
  std::function<void(const AnalysisTexts& texts)> setTexts;
  std::function<LoadCurveSources()> curves;
  std::function<void(const LoadCurveSources& curves)> setCurves;
};

// The main window's ファイル menu as the document uses it: the items it answers, and the menu its
// recent designs go in, just above the export.
struct FileMenu {
  QMenu* menu = nullptr;
  QAction* open = nullptr;       // 開く
  QAction* save = nullptr;       // 上書き保存
  QAction* saveAs = nullptr;     // 名前を付けて保存
  QAction* saveImage = nullptr;  // 画像として保存
};

// The design file the main window works on, if any: the ファイル menu's open, save and export, the
// recent designs, designs dropped on the window, the caption with its unsaved-changes mark, and
// the question before unsaved changes to a design file are lost. With no design file in use the
// window looks and closes as it always has.
class DesignDocument final : public QObject {
  Q_OBJECT

 public:
  // Answers the window's file menu items and watches the fields for changes. `curveDraw`
  // redraws as the Curve-Draw button does.
  DesignDocument(QMainWindow& window, const FileMenu& menu, const FieldParams& fields,
                 const Chart& chart, std::function<void()> curveDraw);
  ~DesignDocument() override;
  DesignDocument(const DesignDocument&) = delete;
  DesignDocument& operator=(const DesignDocument&) = delete;

  // The design file in use, absolute; empty when none is.
  const QString& Path() const { return path_; }
  // Whether the fields (or the analysis window's texts) differ from the file as last opened or
  // saved; with no file in use, from what the window started with.
  bool IsModified() const { return modified_; }

  // Opens the design named on the command line, before the window is first shown: nothing to
  // ask, and no redraw (the first showing draws the file's chart). False, with the message
  // shown, when it cannot be opened.
  bool OpenAtStart(const QString& path);
  // Opens a design as the user asks (recent list, drop): first asks about unsaved changes, then
  // fills the fields and redraws as Curve-Draw. False when nothing was opened.
  bool Open(const QString& path);
  // 開く: the same, with the file chosen in the file dialog after the question.
  void OpenChosen();
  // 上書き保存: to the file in use, or as 名前を付けて保存 when there is none. False when
  // nothing was saved.
  bool Save();
  bool SaveAs();
  // 画像として保存: the chart as shown, as PNG or SVG by the chosen name's suffix.
  void ExportChart();
  // Whether the window may close now: asks first when a design file has unsaved changes.
  bool MayClose();

  // The analysis window registers once it exists; it is given the analysis texts of the design
  // in use, if that design carries any, and from then on they are saved with the design.
  void LinkAnalysis(AnalysisLink link);
  // The analysis window tells each change of its texts, for the unsaved-changes mark.
  void AnalysisTextsChanged();

  // The design file a drag carries: exactly one local file named *.kvd; empty otherwise.
  static QString DesignFileIn(const QMimeData* data);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the question about unsaved changes came to: go on, or stop where we are.
  bool MayLoseChanges();
  // Reads the file and, unless it is refused, puts it in the window; false when refused.
  bool Load(const QString& path, bool redraw);
  std::optional<Design> Read(const QString& path);
  void Fill(const Design& design);
  void AfterOpening(const QString& path, const Design& design);
  bool SaveTo(const QString& path);
  Design CurrentDesign() const;
  void TakeAsSaved();
  void RefreshModified();
  void UpdateCaption();
  void Remember(const QString& path);
  void Forget(const QString& path);
  void FillRecentMenu();
  QString StartFolder() const;
  QString FieldName(DesignInput input) const;

  QMainWindow& window_;
  const FieldParams& fields_;
  const Chart& chart_;
  std::function<void()> curveDraw_;
  QMenu* fileMenu_ = nullptr;
  QAction* recentStart_ = nullptr;
  std::array<QAction*, 5> recent_{};

  QString path_;
  // The design as opened or last saved: its analysis texts and any keys a newer Korvane wrote
  // go back into the file on the next save.
  Design base_;
  std::array<QString, kDesignInputCount> savedFields_;
  std::optional<AnalysisTexts> savedAnalysis_;
  std::optional<LoadCurveSources> savedCurves_;
  bool modified_ = false;
  std::optional<AnalysisLink> analysis_;
};

}  // namespace korvane
