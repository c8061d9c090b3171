// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysiswindow/analysiswindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "analysis/analysisfigures.h"
#include "app/analysiswindow/chartpage.h"
#include "app/analysiswindow/figurestable.h"
#include "app/analysiswindow/plotview.h"
#include "app/desktop/errorbox.h"
#include "app/widgets/fieldmark.h"
#include "app/widgets/groupbox.h"
#include "app/widgets/widgettext.h"
#include "app/widgets/windowplacement.h"
#include "canvas/colors.h"
#include "core/calcerror.h"
#include "core/numbertext.h"
#include "plot/curvecharts.h"
#include "plot/phasechart.h"
#include "plot/plotscene.h"
#include "plot/soachart.h"
#include "plot/thermalcharts.h"

namespace korvane {

namespace {

constexpr QSize kDefaultSize{1000, 760};
constexpr QSize kFrameAllowance{16, 48};  // px, the title bar and borders the system adds
constexpr int kSweepPoints = 46;          // about one every two degrees: the curves are smooth
constexpr int kReadoutDigits = 4;         // a pixel of the chart is worth no more
constexpr double kChartShare = 0.3;       // of the window's height, the charts' least
constexpr int kInputsWidth = 290;         // px, the column of the inputs and the small chart
const QColor kSafe(0, 128, 0);
const QColor kWarning(255, 0, 0);
// A result that comes sooner than this is shown without a note that it is being worked out, so
// that no note flashes by at every keystroke.
constexpr std::chrono::milliseconds kCalculatingNoteDelay{250};

// The window's own inputs in groups of their own, each with its field's name, caption and what it
// is for; the table's order is the order on the screen. The words are translated where shown; a
// caption of symbols alone reads the same in both languages.
enum class InputGroup { LoadAndDrive, Supply, Stage, HeatSink, SecondBreakdown, Transient };

constexpr const char* kGroupTitles[] = {
    QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "負荷と駆動"),
    QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "電源"),
    QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "出力段"),
    QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "放熱器"),
    QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "二次降伏"),
    QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "過渡熱抵抗と保護"),
};

struct OwnField {
  AnalysisInput input;
  InputGroup group;
  const char* objectName;
  const char* caption;
  const char* toolTip;
};

constexpr OwnField kOwnFields[] = {
    {AnalysisInput::PhaseDeg, InputGroup::LoadAndDrive, "PhaseEdit",
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "位相角 φ (°)"),
     QT_TRANSLATE_NOOP(
         "korvane::AnalysisWindow",
         "負荷インピーダンスの位相角 (-89.9〜89.9)。0 は抵抗負荷、正は誘導性 (電流が遅れる)、"
         "負は容量性。クリップしない範囲では結果は |φ| だけで決まります")},
    {AnalysisInput::OverdriveDb, InputGroup::LoadAndDrive, "OverdriveEdit",
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "オーバードライブ (dB)"),
     QT_TRANSLATE_NOOP(
         "korvane::AnalysisWindow",
         "クリップし始める入力よりどれだけ大きく駆動されうるか (0〜40)。損失の最大は、"
         "この範囲のすべての駆動レベルから探します")},
    {AnalysisInput::MainsTolPct, InputGroup::Supply, "MainsTolEdit",
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "電源電圧の上振れ t (%)"),
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow",
                       "商用電源が高めのときに電源電圧が上がる割合 (0〜100)。損失や電圧のストレスは"
                       " Vcc × (1 + t/100) で、定格 (Non-Clip 出力) は Vcc で求めます")},
    {AnalysisInput::Regulated, InputGroup::Supply, "RegulatedCheck",
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "安定化電源"),
     QT_TRANSLATE_NOOP(
         "korvane::AnalysisWindow",
         "オンなら電源の出力インピーダンス Ro がピークにも効きます。オフ (非安定化) なら Ro は"
         "連続した出力にだけ効き、ピークでは平滑コンデンサが電圧を保つとします")},
    {AnalysisInput::Devices, InputGroup::Stage, "DevicesEdit",
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "並列数 N"),
     QT_TRANSLATE_NOOP(
         "korvane::AnalysisWindow",
         "片側あたりの並列デバイス数。電流の分かれ方はエミッタ抵抗 Re と ΔVbe で決まり、"
         "いちばん多く流れるデバイスで評価します")},
    {AnalysisInput::EmitterRe, InputGroup::Stage, "EmitterReEdit",
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "エミッタ抵抗 Re (Ω)"),
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow",
                       "デバイス 1 個あたりのエミッタ抵抗。並列デバイスの電流の偏りを抑え、"
                       "その電圧降下の分だけ振幅が減ります")},
    {AnalysisInput::Iq, InputGroup::Stage, "IqEdit",
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "アイドリング電流 Iq (A)"),
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow",
                       "デバイス 1 個あたりのアイドリング電流 (無信号時のコレクタ電流)")},
    {AnalysisInput::DvbeMv, InputGroup::Stage, "DvbeEdit",
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "Vbe のばらつき ΔVbe (mV)"),
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow",
                       "並列デバイスどうしの Vbe の差。Vbe の小さいデバイスほど電流を多く受けます。"
                       "N = 1 では効きません")},
    {AnalysisInput::RthCs, InputGroup::HeatSink, "RthCsEdit", "Rth(c-s) (℃/W)",
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow",
                       "デバイス 1 個あたりの、ケースから放熱器まで (絶縁シートとグリス) の熱抵抗。"
                       "空欄なら共通の放熱器の Rth(s-a) は求めません")},
    {AnalysisInput::RthSa, InputGroup::HeatSink, "RthSaEdit", "Rth(s-a) (℃/W)",
     QT_TRANSLATE_NOOP(
         "korvane::AnalysisWindow",
         "全チャンネルのデバイスが共有する放熱器の、放熱器から周囲までの熱抵抗。Rth(c-s) と"
         "両方あればケース温度をこの放熱器で求め、空欄ならメイン画面の Rth(c-a) "
         "(デバイス 1 個あたり) で求めます")},
    {AnalysisInput::Channels, InputGroup::HeatSink, "ChannelsEdit",
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "チャンネル数"),
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "共通の放熱器に載るチャンネル数 (1 以上の整数)")},
    {AnalysisInput::TjDesign, InputGroup::HeatSink, "TjDesignEdit",
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "設計 Tj (℃)"),
     QT_TRANSLATE_NOOP(
         "korvane::AnalysisWindow",
         "放熱器を決めるときの接合部温度。上限温度より高く Tj,max 以下。空欄は Tj,max − 25 "
         "(Tj,max = Pc(at 25℃) × Rth(j-c) + 25)")},
    {AnalysisInput::SbV1, InputGroup::SecondBreakdown, "SbV1Edit", "S/b V1 (V)",
     QT_TRANSLATE_NOOP(
         "korvane::AnalysisWindow",
         "25℃ の DC SOA の二次降伏線上の 1 点目の電圧。4 つとも空欄なら二次降伏は考えません")},
    {AnalysisInput::SbI1, InputGroup::SecondBreakdown, "SbI1Edit", "S/b I1 (A)",
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "二次降伏線上の 1 点目の電流")},
    {AnalysisInput::SbV2, InputGroup::SecondBreakdown, "SbV2Edit", "S/b V2 (V)",
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "二次降伏線上の 2 点目の電圧")},
    {AnalysisInput::SbI2, InputGroup::SecondBreakdown, "SbI2Edit", "S/b I2 (A)",
     QT_TRANSLATE_NOOP(
         "korvane::AnalysisWindow",
         "二次降伏線上の 2 点目の電流。線は許容損失の双曲線より急に下がること (n > 1)")},
    {AnalysisInput::SbK, InputGroup::SecondBreakdown, "SbKEdit",
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "S/b 軽減率 k (%/℃)"),
     QT_TRANSLATE_NOOP(
         "korvane::AnalysisWindow",
         "ケース温度が 25℃ を 1℃ 超えるごとに二次降伏の電流を減らす割合。空欄は 100/235 "
         "(260℃ で 0 になる、データシートの通例)。0 で軽減なし")},
    {AnalysisInput::ZthPoints, InputGroup::Transient, "ZthPointsEdit",
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "Zth の点 t:r"),
     QT_TRANSLATE_NOOP(
         "korvane::AnalysisWindow",
         "データシートの単発パルスの過渡熱抵抗曲線から読んだ点 (3〜12 点)。t は秒、r は Rth(j-c) "
         "に対する比。例: 0.001:0.08, 0.01:0.3, 0.1:0.7, 1:0.97。小数点が「,」の環境では点を「;」で"
         "区切ります。Foster 回路をあてはめて使います。Foster 回路とどちらか一方だけ。空欄なら"
         "損失のピークを定常の許容損失と比べます (定常の上限)")},
    {AnalysisInput::ZthFoster, InputGroup::Transient, "ZthFosterEdit",
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "Zth の Foster 回路 R:τ"),
     QT_TRANSLATE_NOOP(
         "korvane::AnalysisWindow",
         "Foster 回路の R (℃/W) と τ (秒) の組 (1〜6 組)。R の合計は Rth(j-c) に合わせます。"
         "Zth の点とどちらか一方だけ")},
    {AnalysisInput::FreqHz, InputGroup::Transient, "FreqEdit",
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "信号周波数 f (Hz)"),
     QT_TRANSLATE_NOOP(
         "korvane::AnalysisWindow",
         "接合部温度の時間変化を求める正弦波の周波数 (0.1 Hz〜100 kHz)。過渡熱抵抗があるときだけ"
         "使います")},
    {AnalysisInput::Ilim, InputGroup::Transient, "IlimEdit",
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "電流制限 Ilim (A)"),
     QT_TRANSLATE_NOOP(
         "korvane::AnalysisWindow",
         "保護回路が片側の電流を制限する値。応答時間と一緒に入力すると、出力短絡時の接合部温度を"
         "求めます。空欄なら短絡は評価しません")},
    {AnalysisInput::TLimitMs, InputGroup::Transient, "TLimitEdit",
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "保護の応答時間 (ms)"),
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow",
                       "短絡してから保護回路が出力を止めるまでの時間。Ilim と一緒に入力します")},
};
static_assert(std::size(kOwnFields) == kAnalysisInputCount, "one field per input");

// The chart pages' tabs, in order; the SOA chart's page is called the same in both languages.
constexpr const char* kTabTitles[] = {
    "SOA",
    QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "接合部温度"),
    QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "過渡熱抵抗"),
    QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "負荷の周波数特性"),
};

// The charts of the pages after the SOA chart's, as screen readers name them, page by page and
// left to right.
constexpr const char* kPageChartNames[][2] = {
    {QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "1 周期の接合部温度 Tj(t)"),
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "周波数と最高接合部温度 Tj,pk")},
    {QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "過渡熱抵抗 Zth(t)"), nullptr},
    {QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "負荷の |Z| と位相角"),
     QT_TRANSLATE_NOOP("korvane::AnalysisWindow", "周波数ごとの Ppk と EPDR")},
};

// A problem's words as its error gives them, in the language in use whenever they are asked for.
template <typename Error>
std::function<QString()> Telling(Error error) {
  return [error = std::move(error)] { return error.Message(); };
}

// The regulated supply's text as its check box shows it.
bool IsOn(const QString& text) {
  return text.trimmed() == u"1";
}

QString ReadoutNumber(double value) {
  return FormatNumber(RoundSignificant(value, kReadoutDigits));
}

// How the point under the cursor stands against the boundary: the room left, or how far past.
QString MarginText(double allowed, double ic) {
  if (!(ic > 0)) return QStringLiteral("--");
  if (!(allowed > 0)) return AnalysisWindow::tr("許容電流なし");
  if (allowed >= ic)
    return AnalysisWindow::tr("余裕 %1 %").arg(ReadoutNumber((allowed / ic - 1) * 100));
  return AnalysisWindow::tr("%1 % 超過").arg(ReadoutNumber((ic / allowed - 1) * 100));
}

QLabel* NamedLabel(const char* name, QWidget* parent, const QString& text = QString()) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

// What writing a cell changed.
struct CellChange {
  bool shown = false;  // anything the cell shows: its text, colour or tooltip
  bool text = false;   // its text, and with it perhaps its lines
};

// Writes a cell only where it changes, as each change makes the view lay the table out again.
// The full text, where there is one, is the cell's tooltip and what it copies.
CellChange SetCell(QTableWidgetItem& cell, const QString& text, const QString& full,
                   const QVariant& foreground) {
  CellChange change;
  if (cell.data(Qt::ForegroundRole) != foreground) {
    cell.setData(Qt::ForegroundRole, foreground);
    change.shown = true;
  }
  if (cell.toolTip() != full) {
    cell.setToolTip(full);
    cell.setData(FiguresTable::kFullTextRole, full.isEmpty() ? QVariant() : QVariant(full));
    change.shown = true;
  }
  if (cell.text() != text) {
    cell.setText(text);
    change.shown = change.text = true;
  }
  return change;
}

// The rows whose words may take more than one line.
bool Wraps(const AnalysisFigureInfo& info) {
  return info.format == FigureFormat::Verdict || info.format == FigureFormat::HeatSink;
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

  soa_ = new PlotView(this);
  soa_->setObjectName(QStringLiteral("SoaChart"));
  soa_->SetBuilder([this](QSizeF size, const QFont& font) {
    if (!data_) return MessageScene(size, font, tr("入力を直すとグラフを描きます"));
    return BuildSoaScene(*data_, Scale(), size, font);
  });
  connect(soa_, &PlotView::PointerMoved, this, &AnalysisWindow::ShowReadout);
  connect(soa_, &PlotView::Placed, this, &AnalysisWindow::ReadOutAgain);
  phase_ = new PlotView(this);
  phase_->setObjectName(QStringLiteral("PhaseChart"));
  phase_->setMinimumHeight(150);
  phase_->SetBuilder([this](QSizeF size, const QFont& font) {
    if (!data_) return MessageScene(size, font, QString());
    return BuildPhaseScene(*data_, size, font);
  });

  status_ = NamedLabel("StatusLine", this);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  SetTextColor(*status_, kWarning);
  statusField_ = NamedLabel("StatusField", this);
  noteTimer_ = new QTimer(this);
  noteTimer_->setSingleShot(true);
  noteTimer_->setInterval(kCalculatingNoteDelay);
  connect(noteTimer_, &QTimer::timeout, this, [this] {
    if (calculating_) NoteCalculating();
  });

  // The inputs and the small chart in a column of their own; the large chart, its read-out and
  // the figures take the rest of the width; the status line runs under both.
  auto* leftPanel = new QWidget(this);
  leftPanel->setFixedWidth(kInputsWidth);
  auto* left = new QVBoxLayout(leftPanel);
  left->setContentsMargins(0, 0, 0, 0);
  left->addWidget(MakeInputs(), 2);
  left->addWidget(MakeAxes());
  perDevice_ = new QLabel(this);
  perDevice_->setWordWrap(true);
  left->addWidget(perDevice_);
  left->addWidget(phase_, 1);
  // The SOA chart with its read-out on the first page; the charts of time and frequency on
  // pages of their own, so each keeps a useful size on a small screen.
  auto* soaPage = new QWidget(this);
  auto* soaColumn = new QVBoxLayout(soaPage);
  soaColumn->setContentsMargins(0, 0, 0, 0);
  soaColumn->addWidget(soa_, 1);
  soaColumn->addLayout(MakeReadout());
  chartTabs_ = new QTabWidget(this);
  chartTabs_->setObjectName(QStringLiteral("ChartTabs"));
  chartTabs_->setDocumentMode(true);
  chartTabs_->setTabBarAutoHide(true);
  chartTabs_->addTab(soaPage, QString());
  temperature_ = new ChartPage(this);
  temperature_->AddChart(QStringLiteral("TemperatureTimeChart"),
                         Drawing(BuildTemperatureTimeScene));
  temperature_->AddChart(QStringLiteral("TemperatureFrequencyChart"),
                         Drawing(BuildTemperatureFrequencyScene));
  chartTabs_->addTab(temperature_, QString());
  zth_ = new ChartPage(this);
  zth_->AddChart(QStringLiteral("ZthChart"), Drawing(BuildZthScene));
  chartTabs_->addTab(zth_, QString());
  curves_ = new ChartPage(this);
  curves_->AddChart(QStringLiteral("ImpedanceChart"), Drawing(BuildImpedanceScene));
  curves_->AddChart(QStringLiteral("CurveStressChart"), Drawing(BuildCurveStressScene));
  chartTabs_->addTab(curves_, QString());
  setAcceptDrops(true);
  auto* right = new QVBoxLayout;
  right->addWidget(chartTabs_, 1);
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
  Retranslate();
  resize(kDefaultSize);
}

void AnalysisWindow::Retranslate() {
  setWindowTitle(tr("SOA解析"));
  for (std::size_t group = 0; group < groups_.size(); ++group) {
    groups_[group]->setTitle(tr(kGroupTitles[group]));
  }
  for (const OwnField& own : kOwnFields) {
    const QString caption = tr(own.caption);
    const std::size_t k = std::size_t(own.input);
    if (captions_[k]) {
      captions_[k]->setText(caption);
    } else {
      regulated_->setText(caption);
    }
    fields_[k]->setToolTip(tr(own.toolTip));
    fields_[k]->setAccessibleName(caption);
  }
  // One caption column through every group, so the fields line up.
  int widest = 0;
  for (const QLabel* label : captions_) {
    if (label) widest = std::max(widest, label->sizeHint().width());
  }
  for (QLabel* label : captions_) {
    if (label) label->setMinimumWidth(widest);
  }

  axes_->setTitle(tr("軸"));
  linear_->setText(tr("線形 (0〜2·V_H)"));
  log_->setText(tr("両対数 (データシートの SOA と同じ)"));
  perDevice_->setText(
      tr("損失・電流・熱抵抗は最も負担の大きいデバイス 1 個あたり "
         "(メイン画面の Rth(c-a) も)。Rth(s-a) だけは共通の放熱器全体の値です。"
         "その他の値はメイン画面から読みます。"));
  perDevice_->setToolTip(
      tr("並列のデバイスは Vbe のばらつきで電流を等分しません。"
         "表の値は、そのうち最も多くを受け持つデバイスのものです"));

  soa_->setAccessibleName(tr("SOA と動作軌跡"));
  readout_.allowedCaption->setText(tr("許容Ic="));
  readout_.allowed->setAccessibleDescription(tr("許容Ic (A)"));
  readout_.allowed->setToolTip(tr("その Vce で赤の境界 (軽減後) が許す電流"));
  readout_.margin->setAccessibleDescription(tr("余裕"));
  phase_->setAccessibleName(tr("位相角と Ppk、EPDR"));
  for (int tab = 0; tab < chartTabs_->count(); ++tab) {
    chartTabs_->setTabText(tab, tr(kTabTitles[tab]));
  }
  const ChartPage* pages[] = {temperature_, zth_, curves_};
  for (std::size_t page = 0; page < std::size(pages); ++page) {
    const std::vector<PlotView*>& charts = pages[page]->Charts();
    for (std::size_t chart = 0; chart < charts.size(); ++chart) {
      charts[chart]->setAccessibleName(tr(kPageChartNames[page][chart]));
    }
  }

  table_->setAccessibleName(tr("負荷ごとの数値"));
  // The captions without a load's case; the figures shown add it where they have one.
  for (const AnalysisFigureInfo& info : kAnalysisFigures) {
    if (!info.windowCaption) continue;
    QTableWidgetItem* caption = table_->verticalHeaderItem(WindowRowOf(info.figure));
    caption->setText(WindowCaption(info));
    if (info.explanation) {
      caption->setToolTip(QCoreApplication::translate("AnalysisFigures", info.explanation));
    }
  }
}

void AnalysisWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    ++words_;
    Retranslate();
    // What the window shows, worded again from the same figures and problem.
    const bool calculating = calculatingNoted_;
    if (problem_) TellProblem();
    if (calculating) NoteCalculating();
    Show();
  }
  QWidget::changeEvent(event);
}

QWidget* AnalysisWindow::MakeInputs() {
  // More inputs than the column has room for beside the small chart: they scroll, in groups.
  auto* inputs = new QWidget;
  auto* column = new QVBoxLayout(inputs);
  column->setContentsMargins(0, 0, 0, 0);
  QFormLayout* form = nullptr;
  std::optional<InputGroup> group;
  for (const OwnField& own : kOwnFields) {
    if (own.group != group) {
      group = own.group;
      auto* box = new GroupBox(inputs);
      groups_.push_back(box);
      column->addWidget(box);
      form = new QFormLayout(box);
    }
    QWidget* field = nullptr;
    if (own.input == AnalysisInput::Regulated) {
      regulated_ = new QCheckBox(inputs);
      regulatedText_ = LocalDefaultText(own.input);
      regulated_->setChecked(IsOn(regulatedText_));
      connect(regulated_, &QCheckBox::toggled, this, [this](bool on) {
        regulatedText_ = on ? QStringLiteral("1") : QStringLiteral("0");
        Recalculate();
        emit TextsChanged();
      });
      form->addRow(regulated_);
      field = regulated_;
    } else {
      auto* edit = new QLineEdit(LocalDefaultText(own.input), inputs);
      connect(edit, &QLineEdit::textChanged, this, &AnalysisWindow::Recalculate);
      connect(edit, &QLineEdit::textChanged, this, &AnalysisWindow::TextsChanged);
      auto* label = new QLabel(inputs);
      label->setBuddy(edit);
      captions_[std::size_t(own.input)] = label;
      form->addRow(label, edit);
      field = edit;
    }
    field->setObjectName(QString::fromLatin1(own.objectName));
    fields_[std::size_t(own.input)] = field;
  }
  // Where each load comes from, under the load and its drive.
  sources_ = new LoadSourceRows(inputs);
  column->insertWidget(1, sources_);
  connect(sources_, &LoadSourceRows::Changed, this, [this] {
    Recalculate();
    emit TextsChanged();
  });
  connect(sources_, &LoadSourceRows::Refused, this,
          [this](const ImpedanceFileError& error) { ShowProblem(std::nullopt, Telling(error)); });
  column->addStretch();

  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("InputsArea"));
  scroll->setWidget(inputs);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return scroll;
}

QWidget* AnalysisWindow::MakeAxes() {
  axes_ = new GroupBox(this);
  auto* layout = new QVBoxLayout(axes_);
  linear_ = new QRadioButton(axes_);
  linear_->setObjectName(QStringLiteral("LinearAxes"));
  log_ = new QRadioButton(axes_);
  log_->setObjectName(QStringLiteral("LogAxes"));
  linear_->setChecked(true);
  layout->addWidget(linear_);
  layout->addWidget(log_);
  connect(linear_, &QRadioButton::toggled, this, [this] { soa_->Invalidate(); });
  return axes_;
}

QLayout* AnalysisWindow::MakeReadout() {
  auto* row = new QHBoxLayout;
  // The symbols and units read the same in both languages; the words are set by Retranslate.
  const auto readoutField = [&](QLabel* caption, const char* name, const char* unit,
                                const char* heard) {
    if (caption) row->addWidget(caption);
    QLabel* value = NamedLabel(name, this);
    value->setMinimumWidth(48);  // so the row does not jump as the figures change
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (heard) value->setAccessibleDescription(QString::fromUtf8(heard));
    row->addWidget(value);
    if (unit[0]) row->addWidget(new QLabel(QString::fromUtf8(unit), this));
    row->addSpacing(10);
    return value;
  };
  const auto symbol = [this](const char* text) {
    return new QLabel(QString::fromUtf8(text), this);
  };
  readout_.vce = readoutField(symbol("Vce="), "ReadVce", "V", "Vce (V)");
  readout_.ic = readoutField(symbol("Ic="), "ReadIc", "A", "Ic (A)");
  readout_.power = readoutField(symbol("Vce·Ic="), "ReadPower", "W", "Vce·Ic (W)");
  readout_.allowedCaption = new QLabel(this);
  readout_.allowed = readoutField(readout_.allowedCaption, "ReadAllowed", "A", nullptr);
  readout_.margin = readoutField(nullptr, "ReadMargin", "", nullptr);
  row->addStretch();
  return row;
}

QWidget* AnalysisWindow::MakeTable() {
  table_ = new FiguresTable(this);
  table_->setObjectName(QStringLiteral("FiguresTable"));
  table_->setRowCount(int(kWindowFigureCount));
  table_->setColumnCount(int(kLoadCount));
  for (const AnalysisFigureInfo& info : kAnalysisFigures) {
    if (info.windowCaption)
      table_->setVerticalHeaderItem(WindowRowOf(info.figure), new QTableWidgetItem);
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
  // Wider or narrower columns wrap the words into fewer or more lines: fitted once the header
  // has stretched every column to the new width.
  connect(table_->horizontalHeader(), &QHeaderView::sectionResized, this,
          &AnalysisWindow::FitWordRows, Qt::QueuedConnection);
  table_->setWordWrap(true);
  // One line of text a row; only the rows of words grow to their wrapped lines.
  table_->verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 4);
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the columns share the width
  table_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  // Rows that only some analyses have wait until one does (hidden once their height is set).
  for (const AnalysisFigureInfo& info : kAnalysisFigures) {
    if (info.windowCaption && info.present) table_->setRowHidden(WindowRowOf(info.figure), true);
  }
  return table_;
}

AnalysisWindow::~AnalysisWindow() = default;

PlotView::Builder AnalysisWindow::Drawing(ChartBuilder build) const {
  // Until the inputs first read, a page's charts are empty frames.
  return [this, build](QSizeF size, const QFont& font) {
    return data_ ? build(*data_, size, font) : MessageScene(size, font, QString());
  };
}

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

void AnalysisWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The charts keep a share of the height however many rows the table has: beyond it the table
  // scrolls.
  chartTabs_->setMinimumHeight(
      std::max(chartTabs_->minimumSizeHint().height(), int(kChartShare * height())));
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

QLineEdit* AnalysisWindow::Edit(AnalysisInput input) const {
  return qobject_cast<QLineEdit*>(fields_[std::size_t(input)]);
}

AnalysisTexts AnalysisWindow::Texts() const {
  AnalysisTexts texts;
  for (const AnalysisInputInfo& info : kAnalysisInputs) {
    const QLineEdit* edit = Edit(info.input);
    texts.Set(info.input, edit ? edit->text() : regulatedText_);
  }
  return texts;
}

void AnalysisWindow::SetTexts(const AnalysisTexts& texts) {
  // All at once and then one calculation: one by one, the texts would be read part old, part new.
  const AnalysisTexts before = Texts();
  for (const AnalysisInputInfo& info : kAnalysisInputs) {
    const QSignalBlocker blocker(fields_[std::size_t(info.input)]);
    const QString text = texts.Text(info.input);
    if (QLineEdit* edit = Edit(info.input)) {
      WriteField(*edit, text);
    } else {
      // Kept as given, so a flag a design file holds in some other form is refused, not lost.
      regulatedText_ = text;
      regulated_->setChecked(IsOn(text));
    }
  }
  for (const AnalysisInputInfo& info : kAnalysisInputs) {
    if (before.Text(info.input) == texts.Text(info.input)) continue;
    Recalculate();
    emit TextsChanged();
    return;
  }
}

LoadCurveSources AnalysisWindow::Curves() const {
  return sources_->Sources();
}

void AnalysisWindow::SetCurves(const LoadCurveSources& curves) {
  sources_->SetSources(curves);
}

void AnalysisWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() == 1 && urls.front().isLocalFile()) event->acceptProposedAction();
}

void AnalysisWindow::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return;
  event->acceptProposedAction();
  std::optional<std::size_t> load = sources_->LoadAt(event->position().toPoint());
  if (!load) load = sources_->FirstPlainLoad();
  if (!load) {
    ShowProblem(std::nullopt, [] {
      return tr(
          "どの負荷に読み込むかわかりません。"
          "負荷の周波数特性の、その負荷の行にドロップしてください");
    });
    return;
  }
  if (const auto refused = sources_->ReadFile(*load, urls.front().toLocalFile())) {
    ShowProblem(std::nullopt, Telling(*refused));
  }
}

void AnalysisWindow::Calculate() {
  // Counted whether the texts read or not: a result still being worked out for older texts is not
  // shown over what is said of these.
  ++generation_;
  AnalysisInputs in;
  try {
    in = ReadAnalysisInputs(design_, Texts());
  } catch (const AnalysisInputError& error) {
    ShowProblem(error.Field(), Telling(error));
    return;
  } catch (const CalcError& error) {
    ShowProblem(std::nullopt, Telling(error));
    return;
  }
  const LoadCurveSources sources = sources_->Sources();
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    if (!sources[k]) continue;
    auto curve = CurveOf(*sources[k]);
    if (const auto* error = std::get_if<ThieleSmallError>(&curve)) {
      ShowProblem(std::nullopt, Telling(*error), k);
      return;
    }
    in.curves[k] = std::move(std::get<ImpedanceCurve>(curve));
  }
  if (!calculating_ && !InBackground(in)) {
    Apply(Compute(in, sweeps_, curveStages_));
    return;
  }
  // Worked out in the background while the window answers, the last figures shown until then.
  // One at a time; a change meanwhile is worked out after. The inputs read, so what was said of
  // them goes at once.
  if (problem_) {
    problem_.reset();
    ClearMarks();
  }
  NoteCalculatingSoon(std::any_of(in.curves.begin(), in.curves.end(),
                                  [](const auto& curve) { return curve.has_value(); }));
  if (calculating_) {
    rerun_ = true;
    return;
  }
  const int generation = generation_;
  calculating_ = true;
  Prepared order{.soaSize = QSizeF(soa_->size()),
                 .soaFont = soa_->font(),
                 .phaseSize = QSizeF(phase_->size()),
                 .phaseFont = phase_->font(),
                 .scale = Scale(),
                 .words = words_,
                 .soa = {},
                 .phase = {},
                 .cells = {}};
  worker_.Run([this, in, cached = sweeps_, stages = curveStages_, generation,
               order = std::move(order)]() mutable {
    auto computed = std::make_shared<Computed>();
    try {
      *computed = Compute(in, cached, stages);
      // The charts' scenes and the table's cells too: showing them is then all that is left to
      // the window's thread.
      if (!computed->problem) {
        order.soa = BuildSoaScene(computed->data, order.scale, order.soaSize, order.soaFont);
        order.phase = BuildPhaseScene(computed->data, order.phaseSize, order.phaseFont);
        order.cells = CellsOf(computed->data.result);
        computed->prepared = std::move(order);
      }
    } catch (...) {
      // Shown as any other failure on the window's thread, never lost with the thread.
      computed->failure = std::current_exception();
    }
    QMetaObject::invokeMethod(
        this, [this, computed, generation] { Finished(generation, std::move(*computed)); },
        Qt::QueuedConnection);
  });
}

AnalysisWindow::SweepKey AnalysisWindow::SweepKeyOf(const AnalysisInputs& in, std::size_t k) {
  // A curve's angle changes with the frequency: no sweep of one angle for it.
  const double load = in.curves[k] ? 0 : in.loads[k];
  return {in.HighRail(), in.supplyRo, in.regulated, in.vsat,        load,           in.devices,
          in.emitterRe,  in.iq,       in.dvbe,      in.overdriveDb, in.phaseDeg < 0};
}

bool AnalysisWindow::InBackground(const AnalysisInputs& in) const {
  // Once figures are shown, every change is worked out off the window's thread, which only reads
  // the inputs and shows what comes back: it answers the next key at once, and the figures shown
  // stay whole until the new ones are.
  if (data_) return true;
  // The first opening has no figures to show meanwhile, only empty frames: it waits the few
  // milliseconds instead, as it always did without curves.
  // Curves whose points' stages are kept only need finishing: for curves of the usual length
  // that fits in a frame. The junction's temperature at every point takes longer.
  constexpr std::size_t kMostPointsFinishedAtOnce = 1200;
  std::size_t points = 0;
  bool anyCurve = false;
  for (const auto& curve : in.curves) {
    points += curve ? curve->Points().size() : 0;
    anyCurve = anyCurve || curve.has_value();
  }
  return anyCurve &&
         (in.HasZth() || points > kMostPointsFinishedAtOnce || !EveryCurveKept(in, curveStages_));
}

AnalysisWindow::Computed AnalysisWindow::Compute(const AnalysisInputs& in, Sweeps sweeps,
                                                 KeptCurveStages curveStages) {
  // Everything is computed before anything is shown, so a failure half-way leaves the last good
  // figures whole.
  Computed computed;
  ChartData& data = computed.data;
  try {
    // Each load's curves traced on the thread that worked out its figures, straight after them.
    data.result = Analyse(in, curveStages, [&data](std::size_t k, const LoadFigures& figures) {
      data.loads[k] = TraceLoad(figures);
    });
    data.derated = DeratedForChart(data.result);
    for (std::size_t k = 0; k < kLoadCount; ++k) {
      const SweepKey key = SweepKeyOf(in, k);
      std::optional<Sweep>& sweep = sweeps[k];
      if (!sweep || sweep->key != key) {
        sweep = Sweep{key, key.load == 0 ? std::vector<PhasePoint>{}
                                         : SweepPhase(in, key.load, kSweepPoints)};
      }
      data.sweeps[k] = sweep->points;
    }
  } catch (const CalcError& error) {
    computed.problem = error;
    return computed;
  }
  computed.sweeps = std::move(sweeps);
  computed.curveStages = std::move(curveStages);
  return computed;
}

void AnalysisWindow::Finished(int generation, Computed computed) {
  calculating_ = false;
  if (rerun_) {
    rerun_ = false;
    // What it worked out fits its own inputs: kept, so that the run for the newer ones may find
    // its curves' stages.
    if (!computed.failure && !computed.problem) {
      sweeps_ = std::move(computed.sweeps);
      curveStages_ = std::move(computed.curveStages);
    }
    Recalculate();
    return;
  }
  if (generation != generation_) return;
  noteTimer_->stop();
  if (calculatingNoted_) statusField_->clear();
  calculatingNoted_ = false;
  if (computed.failure) {
    Guarded([&] { std::rethrow_exception(computed.failure); });
    return;
  }
  Apply(std::move(computed));
}

void AnalysisWindow::Apply(Computed computed) {
  if (computed.problem) {
    ShowProblem(std::nullopt, Telling(*computed.problem));
    return;
  }
  sweeps_ = std::move(computed.sweeps);
  curveStages_ = std::move(computed.curveStages);
  data_ = std::move(computed.data);
  problem_.reset();
  ClearMarks();
  Show(std::move(computed.prepared));
}

void AnalysisWindow::Show(std::optional<Prepared> prepared) {
  // What was prepared with the figures is taken where the window still has the same words, and
  // the charts the same axes (and size and font: PlotView::Offer).
  const bool worded = prepared && prepared->words == words_;
  if (worded) {
    ShowFigures(prepared->cells);
  } else if (data_) {
    ShowFigures(CellsOf(data_->result));
  }
  if (worded && prepared->scale == Scale()) {
    soa_->Offer(std::move(prepared->soa));
    phase_->Offer(std::move(prepared->phase));
  } else {
    soa_->Invalidate();
    phase_->Invalidate();
  }
  temperature_->Invalidate();
  zth_->Invalidate();
  curves_->Invalidate();
  ReadOutAgain();
}

AnalysisWindow::FigureCells AnalysisWindow::CellsOf(const AnalysisResult& result) {
  FigureCells cells(kAnalysisFigures.size());
  for (std::size_t f = 0; f < kAnalysisFigures.size(); ++f) {
    const AnalysisFigureInfo& info = kAnalysisFigures[f];
    if (!info.windowCaption) continue;
    const bool present =
        !info.present || std::any_of(result.loads.begin(), result.loads.end(),
                                     [&](const auto& load) { return load && info.present(*load); });
    if (!present) continue;
    for (std::size_t k = 0; k < kLoadCount; ++k) {
      if (result.loads[k]) cells[f][k] = FigureOf(*result.loads[k], info.figure);
    }
  }
  return cells;
}

void AnalysisWindow::ShowFigures(const FigureCells& cells) {
  const AnalysisResult& result = data_->result;
  // A caption that depends on the case (which heat sink Tc is on) is the same for every load.
  const auto shown =
      std::find_if(result.loads.begin(), result.loads.end(),
                   [](const std::optional<LoadFigures>& load) { return load.has_value(); });
  const LoadFigures* first = shown == result.loads.end() ? nullptr : &**shown;
  bool wordsChanged = false;
  std::vector<QModelIndex> changed;
  for (std::size_t f = 0; f < kAnalysisFigures.size(); ++f) {
    const AnalysisFigureInfo& info = kAnalysisFigures[f];
    if (!info.windowCaption) continue;
    const int row = WindowRowOf(info.figure);
    if (info.present) {
      // A figure of an analysis not asked for (no transient thermal impedance) takes no row.
      const bool present = std::any_of(cells[f].begin(), cells[f].end(),
                                       [](const auto& value) { return value.has_value(); });
      if (table_->isRowHidden(row) == present) {
        table_->setRowHidden(row, !present);
        table_->updateGeometry();
      }
      if (!present) continue;
    }
    if (info.qualifier) {
      QTableWidgetItem& caption = *table_->verticalHeaderItem(row);
      const QString text = WindowCaption(info, first);
      if (caption.text() != text) caption.setText(text);
    }
    for (std::size_t k = 0; k < kLoadCount; ++k) {
      QTableWidgetItem& cell = *table_->item(row, int(k));
      CellChange change;
      // The table is told once, after every cell, of the ones that changed: the model's notice
      // of each would go through the view one by one, some 57 times a change.
      const QSignalBlocker quiet(table_->model());
      if (!result.loads[k]) {
        // A load of 0 is none, as in the information window.
        change = SetCell(
            cell, info.figure == AnalysisFigure::LoadOhms ? FormatNumber(0) : QStringLiteral("--"),
            QString(), QVariant());
      } else {
        const FigureValue& value = *cells[f][k];
        const QVariant color = info.figure == AnalysisFigure::Verdict
                                   ? QBrush(value.warning ? kWarning : kSafe)
                               : value.warning ? QBrush(kWarning)
                                               : QVariant();
        change = SetCell(cell, value.text, value.fullText, color);
      }
      wordsChanged |= change.text && Wraps(info);
      if (change.shown) changed.push_back(table_->model()->index(row, int(k)));
    }
  }
  table_->CellsChanged(changed);
  if (wordsChanged) FitWordRows();
}

void AnalysisWindow::FitWordRows() {
  // Only the rows of words wrap; the others keep one line's height, and so do these on one line.
  // The table, as tall as its rows so that the chart above takes the rest, changes its size only
  // with theirs.
  const int oneLine = table_->verticalHeader()->defaultSectionSize();
  bool changed = false;
  for (const AnalysisFigureInfo& info : kAnalysisFigures) {
    if (!info.windowCaption || !Wraps(info)) continue;
    const int row = WindowRowOf(info.figure);
    const int height = std::max(table_->ContentHeight(row), oneLine);
    if (table_->rowHeight(row) == height) continue;
    table_->setRowHeight(row, height);
    changed = true;
  }
  if (changed) table_->updateGeometry();
}

void AnalysisWindow::ShowProblem(std::optional<AnalysisField> field,
                                 std::function<QString()> message,
                                 std::optional<std::size_t> model) {
  problem_ = Problem{field, std::move(message), model};
  TellProblem();
}

void AnalysisWindow::TellProblem() {
  ClearMarks();
  const QString message = problem_->message();
  status_->setText(message);
  if (problem_->model) sources_->MarkModel(*problem_->model, message);
  if (!problem_->field) return;
  const AnalysisField& field = *problem_->field;
  if (const auto* own = std::get_if<AnalysisInput>(&field)) {
    QWidget* marked = fields_[std::size_t(*own)];
    MarkInvalid(*marked, message);
    fieldMarked_ = true;
    statusField_->setText(tr("入力欄: %1").arg(marked->accessibleName()));
  } else if (fieldCaption_) {
    // The main window's fields are not marked: that window stays as it is.
    statusField_->setText(
        tr("入力欄: メイン画面の %1").arg(fieldCaption_(std::get<DesignInput>(field))));
  }
}

void AnalysisWindow::NoteCalculatingSoon(bool curves) {
  calculatingCurves_ = curves;
  if (!calculatingNoted_ && !noteTimer_->isActive()) noteTimer_->start();
}

void AnalysisWindow::NoteCalculating() {
  statusField_->setText(calculatingCurves_ ? tr("負荷の周波数特性を計算しています…")
                                           : tr("計算しています…"));
  calculatingNoted_ = true;
}

void AnalysisWindow::ClearMarks() {
  calculatingNoted_ = false;
  // Asking each field whether it is marked is a lookup by name: only after one was.
  if (fieldMarked_) {
    for (QWidget* field : fields_) ClearInvalid(*field);
    fieldMarked_ = false;
  }
  sources_->ClearMarks();
  // Clearing an empty label would still paint it, and the window under it, again.
  for (QLabel* label : {status_, statusField_}) {
    if (!label->text().isEmpty()) label->clear();
  }
}

void AnalysisWindow::ReadOutAgain() {
  if (pointer_) ShowReadout(soa_->mapFromGlobal(*pointer_));
}

void AnalysisWindow::ShowReadout(std::optional<QPointF> position) {
  // Kept where it is on the screen: the chart may move under a pointer at rest (the table's rows
  // taking other heights in another language), and no move is reported for that.
  pointer_ = position ? std::optional(soa_->mapToGlobal(*position)) : std::nullopt;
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

// The meta-object code, compiled here rather than in a file of its own that parses Qt again.
#include "moc_analysiswindow.cpp"  // NOLINT(bugprone-suspicious-include)
