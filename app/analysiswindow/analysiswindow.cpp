// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysiswindow/analysiswindow.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "analysis/analysisfigures.h"
#include "app/analysiswindow/figurestable.h"
#include "app/analysiswindow/plotview.h"
#include "app/desktop/errorbox.h"
#include "app/widgets/widgettext.h"
#include "app/widgets/windowplacement.h"
#include "canvas/colors.h"
#include "core/calcerror.h"
#include "core/numbertext.h"
#include "plot/phasechart.h"
#include "plot/plotscene.h"
#include "plot/soachart.h"

namespace korvane {

namespace {

constexpr QSize kDefaultSize{1000, 760};
constexpr QSize kFrameAllowance{16, 48};  // px, the title bar and borders the system adds
constexpr int kSweepPoints = 46;          // about one every two degrees: the curves are smooth
constexpr int kReadoutDigits = 4;         // a pixel of the chart is worth no more
constexpr int kInputsWidth = 290;         // px, the column of the inputs and the small chart
const QColor kSafe(0, 128, 0);
const QColor kWarning(255, 0, 0);
const QColor kMarkedField(255, 215, 215);  // the background of a field that does not read

// The window's own inputs: field name, caption and what the field is for.
struct OwnField {
  AnalysisInput input;
  const char* objectName;
  const char* caption;
  const char* toolTip;
};

constexpr OwnField kOwnFields[] = {
    {AnalysisInput::PhaseDeg, "PhaseEdit", "位相角 |φ| (°)",
     "負荷インピーダンスの位相角 (0〜89.9)。0 は抵抗負荷、正負どちらでも結果は同じです"},
    {AnalysisInput::Devices, "DevicesEdit", "並列数 N",
     "片側あたりの並列デバイス数。電流は均等に分かれるとします (エミッタ抵抗は無視)"},
    {AnalysisInput::SbV1, "SbV1Edit", "S/b V1 (V)",
     "25℃ の DC SOA の二次降伏線上の 1 点目の電圧。4 つとも空欄なら二次降伏は考えません"},
    {AnalysisInput::SbI1, "SbI1Edit", "S/b I1 (A)", "二次降伏線上の 1 点目の電流"},
    {AnalysisInput::SbV2, "SbV2Edit", "S/b V2 (V)", "二次降伏線上の 2 点目の電圧"},
    {AnalysisInput::SbI2, "SbI2Edit", "S/b I2 (A)", "二次降伏線上の 2 点目の電流"},
    {AnalysisInput::SbK, "SbKEdit", "S/b 軽減率 k (%/℃)",
     "ケース温度が 25℃ を 1℃ 超えるごとに二次降伏の電流を減らす割合。0 で軽減なし"},
    {AnalysisInput::MainsTolPct, "MainsTolEdit", "電源電圧の上振れ t (%)", ""},
    {AnalysisInput::Regulated, "RegulatedEdit", "安定化電源", ""},
    {AnalysisInput::EmitterRe, "EmitterReEdit", "エミッタ抵抗 Re (Ω)", ""},
    {AnalysisInput::Iq, "IqEdit", "アイドリング電流 Iq (A)", ""},
    {AnalysisInput::DvbeMv, "DvbeEdit", "Vbe のばらつき ΔVbe (mV)", ""},
    {AnalysisInput::OverdriveDb, "OverdriveEdit", "オーバードライブ (dB)", ""},
    {AnalysisInput::RthCs, "RthCsEdit", "Rth(c-s) (℃/W)", ""},
    {AnalysisInput::RthSa, "RthSaEdit", "Rth(s-a) (℃/W)", ""},
    {AnalysisInput::Channels, "ChannelsEdit", "チャンネル数", ""},
    {AnalysisInput::TjDesign, "TjDesignEdit", "設計 Tj (℃)", ""},
};
static_assert(std::size(kOwnFields) == kAnalysisInputCount, "one field per input");

QString ReadoutNumber(double value) {
  return FormatNumber(RoundSignificant(value, kReadoutDigits));
}

// How the point under the cursor stands against the boundary: the room left, or how far past.
QString MarginText(double allowed, double ic) {
  if (!(ic > 0)) return QStringLiteral("--");
  if (!(allowed > 0)) return QStringLiteral("許容電流なし");
  if (allowed >= ic)
    return QStringLiteral("余裕 %1 %").arg(ReadoutNumber((allowed / ic - 1) * 100));
  return QStringLiteral("%1 % 超過").arg(ReadoutNumber((ic / allowed - 1) * 100));
}

QLabel* NamedLabel(const char* name, QWidget* parent, const QString& text = QString()) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

// Writes a cell only where it changes, as each change makes the view lay the table out again;
// true when the text changed.
bool SetCell(QTableWidgetItem& cell, const QString& text, const QVariant& foreground) {
  if (cell.data(Qt::ForegroundRole) != foreground) cell.setData(Qt::ForegroundRole, foreground);
  if (cell.text() == text) return false;
  cell.setText(text);
  return true;
}

void SetTextColor(QWidget& widget, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, color);
  widget.setPalette(palette);
}

}  // namespace

AnalysisWindow::AnalysisWindow(const TDesignParams& design, FieldCaption fieldCaption,
                               QWidget* parent)
    : QWidget(parent, Qt::Window), design_(design), fieldCaption_(std::move(fieldCaption)) {
  setObjectName(QStringLiteral("AnalysisWindow"));
  setWindowTitle(QStringLiteral("SOA解析"));

  soa_ = new PlotView(this);
  soa_->setObjectName(QStringLiteral("SoaChart"));
  soa_->setAccessibleName(QStringLiteral("SOA と動作軌跡"));
  soa_->SetBuilder([this](QSizeF size, const QFont& font) {
    if (!data_) return MessageScene(size, font, QStringLiteral("入力を直すとグラフを描きます"));
    return BuildSoaScene(*data_, Scale(), size, font);
  });
  connect(soa_, &PlotView::PointerMoved, this, &AnalysisWindow::ShowReadout);
  phase_ = new PlotView(this);
  phase_->setObjectName(QStringLiteral("PhaseChart"));
  phase_->setAccessibleName(QStringLiteral("位相角と Ppk、EPDR"));
  phase_->setMinimumHeight(150);
  phase_->SetBuilder([this](QSizeF size, const QFont& font) {
    if (!data_) return MessageScene(size, font, QString());
    return BuildPhaseScene(*data_, size, font);
  });

  status_ = NamedLabel("StatusLine", this);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  SetTextColor(*status_, kWarning);
  statusField_ = NamedLabel("StatusField", this);

  // The inputs and the small chart in a column of their own; the large chart, its read-out and
  // the figures take the rest of the width; the status line runs under both.
  auto* leftPanel = new QWidget(this);
  leftPanel->setFixedWidth(kInputsWidth);
  auto* left = new QVBoxLayout(leftPanel);
  left->setContentsMargins(0, 0, 0, 0);
  left->addWidget(MakeInputs());
  left->addWidget(MakeAxes());
  auto* perDevice = new QLabel(
      QStringLiteral(
          "損失・電流・熱抵抗はデバイス 1 個あたり。その他の値はメイン画面から読みます。"),
      this);
  perDevice->setWordWrap(true);
  left->addWidget(perDevice);
  left->addWidget(phase_, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(soa_, 1);
  right->addLayout(MakeReadout());
  right->addWidget(MakeTable());
  auto* statusRow = new QHBoxLayout;
  statusRow->addWidget(status_);
  statusRow->addSpacing(12);
  statusRow->addWidget(statusField_);
  statusRow->addStretch();

  auto* grid = new QGridLayout(this);
  grid->addWidget(leftPanel, 0, 0);
  grid->addLayout(right, 0, 1);
  grid->addLayout(statusRow, 1, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  resize(kDefaultSize);
}

QWidget* AnalysisWindow::MakeInputs() {
  auto* inputs = new QGroupBox(QStringLiteral("解析の入力"), this);
  auto* form = new QFormLayout(inputs);
  for (const OwnField& own : kOwnFields) {
    auto* field = new QLineEdit(inputs);
    field->setObjectName(QString::fromLatin1(own.objectName));
    field->setText(LocalDefaultText(own.input));
    field->setToolTip(QString::fromUtf8(own.toolTip));
    field->setAccessibleName(QString::fromUtf8(own.caption));
    fields_[std::size_t(own.input)] = field;
    form->addRow(QString::fromUtf8(own.caption), field);
    connect(field, &QLineEdit::textChanged, this, &AnalysisWindow::Recalculate);
    connect(field, &QLineEdit::textChanged, this, &AnalysisWindow::TextsChanged);
  }
  return inputs;
}

QWidget* AnalysisWindow::MakeAxes() {
  auto* axes = new QGroupBox(QStringLiteral("軸"), this);
  auto* layout = new QVBoxLayout(axes);
  linear_ = new QRadioButton(QStringLiteral("線形 (0〜2·Vcc)"), axes);
  linear_->setObjectName(QStringLiteral("LinearAxes"));
  log_ = new QRadioButton(QStringLiteral("両対数 (データシートの SOA と同じ)"), axes);
  log_->setObjectName(QStringLiteral("LogAxes"));
  linear_->setChecked(true);
  layout->addWidget(linear_);
  layout->addWidget(log_);
  connect(linear_, &QRadioButton::toggled, this, [this] { soa_->Invalidate(); });
  return axes;
}

QLayout* AnalysisWindow::MakeReadout() {
  auto* row = new QHBoxLayout;
  const auto readoutField = [&](const char* caption, const char* name, const char* unit,
                                const char* heard) {
    if (caption[0]) row->addWidget(new QLabel(QString::fromUtf8(caption), this));
    QLabel* value = NamedLabel(name, this);
    value->setMinimumWidth(48);  // so the row does not jump as the figures change
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setAccessibleDescription(QString::fromUtf8(heard));
    row->addWidget(value);
    if (unit[0]) row->addWidget(new QLabel(QString::fromUtf8(unit), this));
    row->addSpacing(10);
    return value;
  };
  readout_.vce = readoutField("Vce=", "ReadVce", "V", "Vce (V)");
  readout_.ic = readoutField("Ic=", "ReadIc", "A", "Ic (A)");
  readout_.power = readoutField("Vce·Ic=", "ReadPower", "W", "Vce·Ic (W)");
  readout_.allowed = readoutField("許容Ic=", "ReadAllowed", "A", "許容Ic (A)");
  readout_.allowed->setToolTip(QStringLiteral("その Vce で赤の境界 (軽減後) が許す電流"));
  readout_.margin = readoutField("", "ReadMargin", "", "余裕");
  row->addStretch();
  return row;
}

QWidget* AnalysisWindow::MakeTable() {
  table_ = new FiguresTable(this);
  table_->setObjectName(QStringLiteral("FiguresTable"));
  table_->setAccessibleName(QStringLiteral("負荷ごとの数値"));
  table_->setRowCount(int(kWindowFigureCount));
  table_->setColumnCount(int(kLoadCount));
  for (const AnalysisFigureInfo& info : kAnalysisFigures) {
    if (!info.windowCaption) continue;
    table_->setVerticalHeaderItem(WindowRowOf(info.figure),
                                  new QTableWidgetItem(WindowCaption(info)));
  }
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    auto* header = new QTableWidgetItem(QStringLiteral("Rl-%1").arg(k + 1));
    header->setForeground(colors::kLoadColors[k]);
    table_->setHorizontalHeaderItem(int(k), header);
    for (int row = 0; row < table_->rowCount(); ++row) {
      auto* cell = new QTableWidgetItem(QStringLiteral("--"));
      cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
      table_->setItem(row, int(k), cell);
    }
  }
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Wider or narrower columns wrap the verdict into fewer or more lines: fitted once the header
  // has stretched every column to the new width.
  connect(table_->horizontalHeader(), &QHeaderView::sectionResized, this,
          &AnalysisWindow::FitVerdictRow, Qt::QueuedConnection);
  table_->setWordWrap(true);
  // One line of text a row; only the verdict's row grows to its wrapped lines.
  table_->verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 4);
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the columns share the width
  table_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  return table_;
}

AnalysisWindow::~AnalysisWindow() = default;

void AnalysisWindow::FitOnScreen() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // On a small screen the default size would put the title bar out of reach.
  const QRect available = screen->availableGeometry();
  resize(size().boundedTo(available.size() - kFrameAllowance).expandedTo(minimumSizeHint()));
  CentreOnFirstShow(*this);
  // Still wider or taller than the screen: the title bar's end with the system menu stays on it.
  move(std::max(x(), available.left()), std::max(y(), available.top()));
}

AxisScale AnalysisWindow::Scale() const {
  return log_->isChecked() ? AxisScale::Log : AxisScale::Linear;
}

void AnalysisWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!placed_ && !event->spontaneous()) {
    // The first time only: later it opens where and as large as the user left it.
    placed_ = true;
    FitOnScreen();
  }
  // Coming back from the task bar is not an opening.
  if (!event->spontaneous()) Recalculate();
}

void AnalysisWindow::Recalculate() {
  if (!isVisible()) return;
  // Anything else that fails is no fault of the inputs: it goes to the error box, as elsewhere.
  Guarded([this] { Calculate(); });
}

AnalysisTexts AnalysisWindow::Texts() const {
  AnalysisTexts texts;
  for (const AnalysisInputInfo& info : kAnalysisInputs) {
    texts.Set(info.input, fields_[std::size_t(info.input)]->text());
  }
  return texts;
}

void AnalysisWindow::SetTexts(const AnalysisTexts& texts) {
  for (const AnalysisInputInfo& info : kAnalysisInputs) {
    WriteField(*fields_[std::size_t(info.input)], texts.Text(info.input));
  }
}

void AnalysisWindow::Calculate() {
  const AnalysisTexts texts = Texts();
  // Everything is computed before anything is shown, so a failure half-way leaves the last good
  // figures whole.
  ChartData data;
  auto sweeps = sweeps_;
  try {
    data.result = Analyse(ReadAnalysisInputs(design_, texts));
    data.loads = TraceLoads(data.result);
    data.derated = DeratedForChart(data.result);
    const AnalysisInputs& in = data.result.inputs;
    for (std::size_t k = 0; k < kLoadCount; ++k) {
      const double load = in.loads[k];
      const SweepKey key{in.vcc, in.supplyRo, in.vsat, load};
      std::optional<Sweep>& sweep = sweeps[k];
      if (sweep && sweep->key == key) {
        if (sweep->devices == in.devices) {
          data.sweeps[k] = sweep->points;
          continue;
        }
        if (auto rescaled = RescaleSweep(sweep->points, sweep->devices, in)) {
          data.sweeps[k] = std::move(*rescaled);
          continue;
        }
      }
      sweep = Sweep{key, in.devices,
                    load == 0 ? std::vector<PhasePoint>{} : SweepPhase(in, load, kSweepPoints)};
      data.sweeps[k] = sweep->points;
    }
  } catch (const AnalysisInputError& error) {
    ShowProblem(error.Field(), error.Message());
    return;
  } catch (const CalcError& error) {
    ShowProblem(std::nullopt, error.Message());
    return;
  }
  sweeps_ = std::move(sweeps);
  data_ = std::move(data);
  ClearMarks();
  ShowFigures();
  soa_->Invalidate();
  phase_->Invalidate();
}

void AnalysisWindow::ShowFigures() {
  const AnalysisResult& result = data_->result;
  bool verdictChanged = false;
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    const std::optional<LoadFigures>& load = result.loads[k];
    for (const AnalysisFigureInfo& info : kAnalysisFigures) {
      if (!info.windowCaption) continue;
      QTableWidgetItem& cell = *table_->item(WindowRowOf(info.figure), int(k));
      const bool verdict = info.figure == AnalysisFigure::Verdict;
      if (!load) {
        // A load of 0 is none, as in the information window.
        verdictChanged |= SetCell(cell,
                                  info.figure == AnalysisFigure::LoadOhms ? FormatNumber(0)
                                                                          : QStringLiteral("--"),
                                  QVariant()) &&
                          verdict;
        continue;
      }
      const FigureValue value = FigureOf(*load, info.figure);
      const QVariant color = verdict         ? QBrush(value.warning ? kWarning : kSafe)
                             : value.warning ? QBrush(kWarning)
                                             : QVariant();
      verdictChanged |= SetCell(cell, value.text, color) && verdict;
    }
  }
  if (verdictChanged) FitVerdictRow();
}

void AnalysisWindow::FitVerdictRow() {
  // Only the verdict wraps; the other rows keep one line's height. The table, as tall as its
  // rows so that the chart above takes the rest, changes its size only with that row's.
  const int row = WindowRowOf(AnalysisFigure::Verdict);
  const int height = table_->rowHeight(row);
  table_->resizeRowToContents(row);
  if (table_->rowHeight(row) != height) table_->updateGeometry();
}

void AnalysisWindow::ShowProblem(std::optional<AnalysisField> field, const QString& message) {
  ClearMarks();
  status_->setText(message);
  if (!field) return;
  if (const auto* own = std::get_if<AnalysisInput>(&*field)) {
    QLineEdit* edit = fields_[std::size_t(*own)];
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, kMarkedField);
    edit->setPalette(palette);
    edit->setProperty("invalid", true);
    edit->setAccessibleDescription(message);
    statusField_->setText(QStringLiteral("入力欄: %1").arg(edit->accessibleName()));
  } else if (fieldCaption_) {
    // The main window's fields are not marked: that window stays as it is.
    statusField_->setText(QStringLiteral("入力欄: メイン画面の %1")
                              .arg(fieldCaption_(std::get<DesignInput>(*field))));
  }
}

void AnalysisWindow::ClearMarks() {
  for (QLineEdit* edit : fields_) {
    if (!edit->property("invalid").toBool()) continue;
    edit->setPalette(QPalette());
    edit->setProperty("invalid", false);
    edit->setAccessibleDescription(QString());
  }
  // Clearing an empty label would still paint it, and the window under it, again.
  for (QLabel* label : {status_, statusField_}) {
    if (!label->text().isEmpty()) label->clear();
  }
}

void AnalysisWindow::ShowReadout(std::optional<QPointF> position) {
  const PlotScene& scene = soa_->Scene();
  if (!position || !data_ || !scene.x || !scene.y || !scene.plot.contains(*position)) {
    for (QLabel* label :
         {readout_.vce, readout_.ic, readout_.power, readout_.allowed, readout_.margin}) {
      label->clear();
    }
    return;
  }
  // Each figure from the ones shown before it, as the main window's read-out does.
  const double vce = RoundSignificant(scene.x->ToValue(position->x()), kReadoutDigits);
  const double ic = RoundSignificant(scene.y->ToValue(position->y()), kReadoutDigits);
  const double allowed = data_->derated.boundary.AllowedIc(vce);
  readout_.vce->setText(FormatNumber(vce));
  readout_.ic->setText(FormatNumber(ic));
  readout_.power->setText(ReadoutNumber(vce * ic));
  readout_.allowed->setText(ReadoutNumber(allowed));
  readout_.margin->setText(MarginText(allowed, ic));
}

}  // namespace korvane
