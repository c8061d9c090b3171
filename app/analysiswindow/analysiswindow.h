// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QSizeF>
#include <QWidget>

#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "analysis/analysisfigures.h"
#include "analysis/analysisinputs.h"
#include "analysis/loadanalysis.h"
#include "analysis/trajectory.h"
#include "app/analysiswindow/backgroundthread.h"
#include "app/analysiswindow/loadsources.h"
#include "app/analysiswindow/plotview.h"
#include "core/calcerror.h"
#include "plot/axismapping.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace korvane {

class ChartPage;
class FiguresTable;

// The SOA analysis window: the output stage under a reactive load, second breakdown and devices
// in parallel, on the main window's design inputs and its own, in groups in a column that
// scrolls. Modeless and resizable.
// It recalculates from every input whenever it is shown, whenever one of its own inputs changes
// and whenever its owner says the main chart was redrawn; once it shows figures, each change is
// worked out in the background, the last figures shown until then. A text that does not read
// marks its field and says why in the status line; the last good figures and charts stay. A change
// of language words everything again, from the same figures and problem, touching no input.
class AnalysisWindow final : public QWidget {
  Q_OBJECT

 public:
  // How a design input's field is called in the main window, for the status line.
  using FieldCaption = std::function<QString(DesignInput)>;

  AnalysisWindow(const TDesignParams& design, FieldCaption fieldCaption, QWidget* parent = nullptr);
  ~AnalysisWindow() override;
  AnalysisWindow(const AnalysisWindow&) = delete;
  AnalysisWindow& operator=(const AnalysisWindow&) = delete;

  // Reads every input afresh and shows the result; does nothing while the window is hidden (it
  // recalculates when shown).
  void Recalculate();

  // The window's own texts, as typed; a design file keeps them and gives them back.
  AnalysisTexts Texts() const;
  void SetTexts(const AnalysisTexts& texts);

  // Each load's impedance curve, where it has one; a design file keeps them too.
  LoadCurveSources Curves() const;
  void SetCurves(const LoadCurveSources& curves);

  // What the charts and the table show: the last inputs that read without a fault.
  const std::optional<ChartData>& Data() const { return data_; }
  // Whether a recalculation is still being worked out in the background: every one once figures
  // are shown, and before that one with curves that take long.
  bool Calculating() const { return calculating_; }

 signals:
  // One of the window's own texts changed, typed or set.
  void TextsChanged();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  // An impedance curve's file dropped on a load's row, or anywhere for the first plain load.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A chart page's builder: the scene of the data shown, by build.
  using ChartBuilder = PlotScene (*)(const ChartData& data, QSizeF size, const QFont& font);
  PlotView::Builder Drawing(ChartBuilder build) const;
  QWidget* MakeInputs();
  QWidget* MakeAxes();
  QLayout* MakeReadout();
  QWidget* MakeTable();
  QLineEdit* Edit(AnalysisInput input) const;  // none for the regulated supply
  // Sets every text of the window's own in the language in use: at construction and again when
  // the language changes.
  void Retranslate();
  void FitOnScreen();
  void Calculate();
  // The table's cells of one result: for each of kAnalysisFigures that the window shows, each
  // load's figure; none where a load is none or the figure's analysis was not asked for.
  using FigureCells = std::vector<std::array<std::optional<FigureValue>, kLoadCount>>;
  // Touches no widget, so it runs on any thread.
  static FigureCells CellsOf(const AnalysisResult& result);
  // What the window shows of a result, prepared where its figures are worked out for the sizes,
  // fonts, axes and words the charts had when the recalculation was asked for: the two charts'
  // scenes and the table's cells.
  struct Prepared {
    QSizeF soaSize;
    QFont soaFont;
    QSizeF phaseSize;
    QFont phaseFont;
    AxisScale scale = AxisScale::Linear;
    int words = 0;  // words_ then
    PlotScene soa;
    PlotScene phase;
    FigureCells cells;
  };
  // Shows the figures, the charts and the read-out of the point under the pointer, from data_;
  // the cells and charts prepared with it where they still fit.
  void Show(std::optional<Prepared> prepared = std::nullopt);
  void ShowFigures(const FigureCells& cells);
  void FitWordRows();
  // What the status line says is wrong: worded when shown, so that it can be told again in
  // another language.
  struct Problem {
    std::optional<AnalysisField> field;
    std::function<QString()> message;
    std::optional<std::size_t> model;  // the load whose Thiele-Small text it is about
  };
  void ShowProblem(std::optional<AnalysisField> field, std::function<QString()> message,
                   std::optional<std::size_t> model = std::nullopt);
  void TellProblem();
  // Says in the status line, if the background work is still running after a moment, that it
  // is: the frequency curves' stages, or anything else that takes long.
  void NoteCalculatingSoon(bool curves);
  void NoteCalculating();
  void ClearMarks();
  void ShowReadout(std::optional<QPointF> position);
  // The read-out again for a pointer at rest, over whatever point of the chart is now under it.
  void ReadOutAgain();
  AxisScale Scale() const;

  const TDesignParams& design_;
  FieldCaption fieldCaption_;
  // Each input's field: an edit box, or for the regulated supply a check box, whose text is kept
  // apart as given (a design file may hold it in some other form than "0" or "1").
  std::array<QWidget*, kAnalysisInputCount> fields_{};
  std::array<QLabel*, kAnalysisInputCount> captions_{};  // none for the regulated supply
  std::vector<QGroupBox*> groups_;                       // in the groups' order
  QCheckBox* regulated_ = nullptr;
  QString regulatedText_;
  QGroupBox* axes_ = nullptr;
  QRadioButton* linear_ = nullptr;
  QRadioButton* log_ = nullptr;
  QTabWidget* chartTabs_ = nullptr;
  PlotView* soa_ = nullptr;
  PlotView* phase_ = nullptr;
  ChartPage* temperature_ = nullptr;  // Tj(t) over a period, Tj,pk against f
  ChartPage* zth_ = nullptr;
  ChartPage* curves_ = nullptr;  // |Z| and φ, EPDR and Ppk against frequency
  LoadSourceRows* sources_ = nullptr;
  FiguresTable* table_ = nullptr;
  QLabel* perDevice_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* statusField_ = nullptr;
  struct Readout {
    QLabel* vce = nullptr;
    QLabel* ic = nullptr;
    QLabel* power = nullptr;
    QLabel* allowedCaption = nullptr;
    QLabel* allowed = nullptr;
    QLabel* margin = nullptr;
  } readout_;
  std::optional<QPointF> pointer_;  // on the screen, while it is over the SOA chart

  std::optional<ChartData> data_;
  std::optional<Problem> problem_;  // what the status line says, while it says it
  bool calculatingNoted_ = false;   // the status line says a recalculation is running
  bool calculatingCurves_ = false;  // the one running works out a curve's stages
  QTimer* noteTimer_ = nullptr;     // until the status line says so
  bool fieldMarked_ = false;        // one of the fields is marked as not reading
  bool placed_ = false;             // fitted on its screen and centred, at its first showing

  // The phase sweep of each load as last computed. It depends on the stage at peak conditions
  // and the load, and on which side of 0 φ lies, but not on φ itself, the ratings, the heat sink
  // or the second breakdown, so typing those keeps it.
  struct SweepKey {
    double highRail = 0;
    double supplyRo = 0;
    bool regulated = false;
    double vsat = 0;
    double load = 0;
    double devices = 0;
    double emitterRe = 0;
    double iq = 0;
    double dvbe = 0;
    double overdriveDb = 0;
    bool capacitive = false;
    bool operator==(const SweepKey&) const = default;
  };
  struct Sweep {
    SweepKey key;
    std::vector<PhasePoint> points;
  };
  using Sweeps = std::array<std::optional<Sweep>, kLoadCount>;
  Sweeps sweeps_;
  // Each curve's stages as last worked out: a change that keeps them (a rating, the heat sink, a
  // temperature) only finishes them.
  KeptCurveStages curveStages_;

  // What one recalculation came to: the charts' data and the sweeps and curve stages it kept or
  // worked out, or the arithmetic failure that stopped it.
  struct Computed {
    ChartData data;
    std::optional<Prepared> prepared;
    Sweeps sweeps;
    KeptCurveStages curveStages;
    std::optional<CalcError> problem;
    std::exception_ptr failure;  // anything else that stopped it in the background
  };
  static SweepKey SweepKeyOf(const AnalysisInputs& in, std::size_t load);
  // Whether the inputs are worked out off the window's thread: always once it shows figures;
  // before, only for curves whose stages are not kept or would take longer than a frame.
  bool InBackground(const AnalysisInputs& in) const;
  // Works everything out from the inputs; no widget is touched, so it runs on any thread.
  static Computed Compute(const AnalysisInputs& in, Sweeps sweeps, KeptCurveStages curveStages);
  // Shows what a recalculation came to.
  void Apply(Computed computed);
  // A recalculation in the background has ended.
  void Finished(int generation, Computed computed);

  int generation_ = 0;        // counts the recalculations asked for; the last is shown
  bool calculating_ = false;  // a recalculation runs in the background
  int words_ = 0;             // counts the changes of language, which word what is prepared again
  bool rerun_ = false;        // the inputs changed while it ran
  // Last, so that it ends first: a recalculation running when the window closes is waited for.
  BackgroundThread worker_;
};

}  // namespace korvane
