// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPaintEvent>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "analysis/analysisfigures.h"
#include "app/analysiswindow/analysiswindow.h"
#include "app/analysiswindow/plotview.h"
#include "app/widgets/spinbutton.h"
#include "core/numbertext.h"
#include "tests/app/analysiswindow/tableshown.h"
#include "tests/app/windowsfixture.h"
#include "tests/support/knownerrors.h"
#include "tests/support/scopedlocale.h"

namespace korvane {
namespace {

constexpr double kPi = std::numbers::pi;

class AnalysisWindowTest : public WindowsTest {
 protected:
  // Starts the program and opens the window from the menu, as the user does.
  void Open() {
    Start();
    window = OpenAnalysisWindow<AnalysisWindow>();
    ASSERT_NE(window, nullptr);
    // The offscreen screen is 800 pixels square, smaller than the window's own size: as on a
    // screen with room for it.
    window->resize(1000, 760);
    // Laid out for that size: the verdict's row refits to the wider columns, then the window.
    for (int pass = 0; pass < 2; ++pass) QApplication::processEvents();
  }

  // Replaces the text of one of the window's fields by typing.
  void TypeHere(const char* name, const QString& text) {
    auto* field = Find<QLineEdit>(*window, name);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    Settle();
  }

  // Makes the first load a closed-box woofer's Thiele-Small model, chosen and typed in its row.
  void TypeModelOnFirstLoad() {
    auto* kind = Find<QComboBox>(*window, "LoadKind1");
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Down);
    QTest::keyClick(kind, Qt::Key_Down);
    ASSERT_EQ(kind->currentIndex(), 2);
    TypeHere("LoadCurve1", QStringLiteral("Re=6, Le=0.5, fs=40, Qms=3, Qes=0.5, box=closed, "
                                          "Vas=40, Vb=20"));
  }

  QTableWidget* Table() { return Find<QTableWidget>(*window, "FiguresTable"); }
  QString Cell(AnalysisFigure figure, int load) { return Table()->item(int(figure), load)->text(); }
  // Every digit of a figure: the cell shows four, its tooltip all.
  QString Full(AnalysisFigure figure, int load) {
    return Table()->item(int(figure), load)->toolTip();
  }
  double Number(AnalysisFigure figure, int load) { return ParseNumber(Full(figure, load)); }
  QString Status() { return Find<QLabel>(*window, "StatusLine")->text(); }
  QString Read(const char* name) { return Find<QLabel>(*window, name)->text(); }
  PlotView* Soa() { return Find<PlotView>(*window, "SoaChart"); }

  // Whether the table on the screen (what the window last painted) is the table drawn afresh: its
  // figures set are also repainted.
  bool TableOnScreenIsCurrent() {
    QApplication::processEvents();
    QWidget* view = Table()->viewport();
    const QPoint at = view->mapTo(window, QPoint(0, 0));
    const QImage shown =
        window->screen()
            ->grabWindow(window->winId(), at.x(), at.y(), view->width(), view->height())
            .toImage();
    const QImage fresh = view->grab().toImage();
    return !fresh.isNull() && shown.convertToFormat(fresh.format()) == fresh;
  }

  // Arrives at the pixel from a neighbour: Qt reports no move to where the pointer already is.
  // The pointer goes to the first window under it, so this one is moved off the main window first.
  void MoveOverChart(QPoint pixel) {
    window->move(main().frameGeometry().topRight() + QPoint(20, 0));
    QTest::mouseMove(Soa(), pixel + QPoint(1, 1));
    QTest::mouseMove(Soa(), pixel);
  }

  AnalysisWindow* window = nullptr;
};

double Relative(double actual, double expected) {
  return std::fabs(actual - expected) / std::fabs(expected);
}

TEST_F(AnalysisWindowTest, MenuOpensOneModelessResizableWindow) {
  Open();
  // The one new item, after the information window's.
  const QList<QAction*> tools = Find<QMenu>(main(), "Tool1")->actions();
  ASSERT_EQ(tools.size(), 2);
  EXPECT_EQ(tools[0]->objectName(), QStringLiteral("N2"));
  EXPECT_EQ(tools[1]->objectName(), QStringLiteral("N3"));
  EXPECT_EQ(tools[1]->text(), QStringLiteral("SOA解析(&S)..."));

  EXPECT_EQ(window->windowTitle(), QStringLiteral("SOA解析"));
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_LT(window->minimumWidth(), window->maximumWidth());
  EXPECT_LT(window->minimumHeight(), window->maximumHeight());

  // The main window still takes input while it is open, and the menu brings back the same window.
  Type("Edit4", QStringLiteral("5"));
  EXPECT_EQ(Text("Edit4"), QStringLiteral("5"));
  window->close();
  Find<QAction>(main(), "N3")->trigger();
  Settle();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(main().findChildren<AnalysisWindow*>().size(), 1);
  // Opening reads the main window's fields afresh, with no redraw in between.
  EXPECT_EQ(Cell(AnalysisFigure::LoadOhms, 0), QStringLiteral("5"));
  EXPECT_TRUE(errors.empty());
}

TEST_F(AnalysisWindowTest, RecalculatesAfterEachRedrawOfTheMainChart) {
  Open();
  Type("Edit4", QStringLiteral("4"));
  // Typing in the main window changes nothing until its chart is redrawn, as there.
  EXPECT_EQ(Cell(AnalysisFigure::LoadOhms, 0), QStringLiteral("8"));
  Click("Button1");
  EXPECT_EQ(Cell(AnalysisFigure::LoadOhms, 0), QStringLiteral("4"));
  Type("Edit12", QStringLiteral("2"));
  QTest::mouseClick(Find<SpinButton>(main(), "UpDown2")->findChild<QToolButton*>("up"),
                    Qt::LeftButton);
  Settle();
  EXPECT_EQ(Cell(AnalysisFigure::LoadOhms, 2), QStringLiteral("2"));
  EXPECT_NE(Cell(AnalysisFigure::PeakWatts, 2), QStringLiteral("--"));
}

// The window's own inputs, group by group, as the column shows them from the top.
struct ShownGroup {
  const char* title;
  std::vector<const char*> fields;
};
const ShownGroup kShownGroups[] = {
    {"負荷と駆動", {"PhaseEdit", "OverdriveEdit"}},
    {"電源", {"MainsTolEdit", "RegulatedCheck"}},
    {"出力段", {"DevicesEdit", "EmitterReEdit", "IqEdit", "DvbeEdit"}},
    {"放熱器", {"RthCsEdit", "RthSaEdit", "ChannelsEdit", "TjDesignEdit"}},
    {"二次降伏", {"SbV1Edit", "SbI1Edit", "SbV2Edit", "SbI2Edit", "SbKEdit"}},
    {"過渡熱抵抗と保護", {"ZthPointsEdit", "ZthFosterEdit", "FreqEdit", "IlimEdit", "TLimitEdit"}},
};

// At the window's first size every input is in its group, under a caption shown whole beside it
// and a tooltip, wide enough for a few digits, and scrolls into view; the first group shows
// without scrolling, and the small chart keeps a usable height.
void ExpectInputsReadable(AnalysisWindow& window) {
  auto* area = window.findChild<QScrollArea*>(QStringLiteral("InputsArea"));
  ASSERT_NE(area, nullptr);
  std::size_t count = 0;
  int below = std::numeric_limits<int>::min();
  for (const ShownGroup& group : kShownGroups) {
    for (const char* name : group.fields) {
      SCOPED_TRACE(name);
      auto* field = window.findChild<QWidget*>(QString::fromLatin1(name));
      ASSERT_NE(field, nullptr);
      ++count;
      auto* box = qobject_cast<QGroupBox*>(field->parentWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->title(), QString::fromUtf8(group.title));
      EXPECT_FALSE(field->toolTip().isEmpty());
      if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        auto* caption =
            qobject_cast<QLabel*>(static_cast<QFormLayout*>(box->layout())->labelForField(edit));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), edit->accessibleName());
        EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()));
        EXPECT_LE(caption->geometry().right(), edit->geometry().left());
        EXPECT_GT(edit->width(), edit->fontMetrics().horizontalAdvance(QStringLiteral("0.0001")));
      } else {
        auto* check = qobject_cast<QCheckBox*>(field);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->text(), check->accessibleName());
        EXPECT_GE(check->width(), check->sizeHint().width());
      }
      // Down the column in the table's order.
      const int top = field->mapTo(area->widget(), QPoint(0, 0)).y();
      EXPECT_GT(top, below);
      below = top;
    }
  }
  EXPECT_EQ(count, kAnalysisInputCount);

  const auto inView = [area](QWidget* field) {
    const QRect shown(field->mapTo(area->viewport(), QPoint(0, 0)), field->size());
    return area->viewport()->rect().contains(shown);
  };
  EXPECT_TRUE(inView(window.findChild<QWidget*>(QStringLiteral("OverdriveEdit"))));
  for (const ShownGroup& group : kShownGroups) {
    for (const char* name : group.fields) {
      auto* field = window.findChild<QWidget*>(QString::fromLatin1(name));
      area->ensureWidgetVisible(field);
      EXPECT_TRUE(inView(field)) << name;
    }
  }
  area->verticalScrollBar()->setValue(0);
  EXPECT_GE(window.findChild<QWidget*>(QStringLiteral("PhaseChart"))->height(), 150);
}

TEST_F(AnalysisWindowTest, InputsInGroupsReadableAtTheFirstSize) {
  Open();
  ExpectInputsReadable(*window);
}

// On a screen twice as dense, the same.
TEST_F(DenseScreenTest, AnalysisInputsReadableAtTheFirstSize) {
  Start();
  Find<QAction>(main(), "N3")->trigger();
  auto* window = main().findChild<AnalysisWindow*>(QStringLiteral("AnalysisWindow"));
  ASSERT_NE(window, nullptr);
  window->resize(1000, 760);
  QApplication::processEvents();
  ExpectInputsReadable(*window);
}

// The regulated supply is a check box: a click or the space bar changes its text between "0" and
// "1", recalculates and tells the design, as typing does; texts set from a design tick it, and
// set all at once are one change.
TEST_F(AnalysisWindowTest, RegulatedSupplyIsACheckBoxThatRecalculates) {
  Open();
  auto* box = Find<QCheckBox>(*window, "RegulatedCheck");
  QSignalSpy changed(window, &AnalysisWindow::TextsChanged);
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(window->Data()->result.inputs.regulated);

  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
  Settle();
  EXPECT_EQ(window->Texts().Text(AnalysisInput::Regulated), QStringLiteral("1"));
  EXPECT_TRUE(window->Data()->result.inputs.regulated);
  EXPECT_EQ(changed.size(), 1);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Space);
  Settle();
  EXPECT_EQ(window->Texts().Text(AnalysisInput::Regulated), QStringLiteral("0"));
  EXPECT_FALSE(window->Data()->result.inputs.regulated);
  EXPECT_EQ(changed.size(), 2);

  AnalysisTexts texts;
  texts.Set(AnalysisInput::Regulated, QStringLiteral("1"));
  texts.Set(AnalysisInput::MainsTolPct, QStringLiteral("20"));
  texts.Set(AnalysisInput::RthSa, QStringLiteral("0.5"));
  window->SetTexts(texts);
  Settle();
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(changed.size(), 3);
  const AnalysisInputs& in = window->Data()->result.inputs;
  EXPECT_TRUE(in.regulated);
  EXPECT_EQ(in.HighRail(), 36);
  EXPECT_EQ(in.rthSa, 0.5);
  window->SetTexts(texts);  // nothing new
  EXPECT_EQ(changed.size(), 3);
}

// The figures follow φ as it is typed. On the simplest stage, typed in the window's own fields (no
// rise of the mains, a regulated supply, no emitter resistors, no bias), they are those of a
// class-B stage with the supply's impedance acting at once. Against its closed forms, per device,
// for the 8 Ω load of a 30 V supply:
// - φ = 0 with Ro = 1 Ω and Vsat = 2 V (the defaults): the information window's Ppk =
//   Vcc²/(4(R + Ro)) = 25 W; EPDR = 8 Ω; Vp,max = (Vcc − Vsat)·R/(R + Ro) = 224/9 V; the mean
//   dissipation's maximum Vcc²/(π²(R + Ro)) = 100/π² W, at Vp = 2·Vcc·R/(π(R + Ro)) = 160/(3π),
//   within Vp,max.
// - φ = 60° with Ro = 0 and Vsat = 0: Howard's EPDR = R·(1 − sin a)·sin a / ((1 − sin(a + 40°))
//   ·sin(a − 20°)), a = 150°, and Ppk = Vcc²/(4·EPDR); the mean's peak would be at
//   2·Vcc/(π·cos φ) = 120/π > Vp,max = 30, so it is the mean at 30 V:
//   Vcc·Vp/(πR) − Vp²·cos φ/(4R) = 900/(8π) − 900·0.5/32.
TEST_F(AnalysisWindowTest, FiguresFollowThePhaseAsTyped) {
  const double a = 5 * kPi / 6;
  const double phi = kPi / 3;
  const double howard = 8 * (1 - std::sin(a)) * std::sin(a) /
                        ((1 - std::sin(a + 2 * phi / 3)) * std::sin(a - phi / 3));
  const struct {
    const char* phase;
    const char* ro;
    const char* vsat;
    double ppk, epdr, vpMax, meanMax;
  } cases[] = {
      {"0", "1", "2", 25, 8, 224.0 / 9, 100 / (kPi * kPi)},
      {"60", "0", "0", 900 / (4 * howard), howard, 30, 900 / (8 * kPi) - 900 * 0.5 / 32},
  };
  Open();
  TypeHere("MainsTolEdit", QStringLiteral("0"));
  TypeHere("EmitterReEdit", QStringLiteral("0"));
  TypeHere("IqEdit", QStringLiteral("0"));
  auto* regulated = Find<QCheckBox>(*window, "RegulatedCheck");
  QTest::mouseClick(regulated, Qt::LeftButton, {}, QPoint(8, regulated->height() / 2));
  Settle();
  ASSERT_TRUE(window->Data()->result.inputs.regulated);
  for (const auto& c : cases) {
    Type("Edit14", QString::fromLatin1(c.ro));
    Type("Edit15", QString::fromLatin1(c.vsat));
    Click("Button1");
    TypeHere("PhaseEdit", QString::fromLatin1(c.phase));
    EXPECT_LT(Relative(Number(AnalysisFigure::PeakWatts, 0), c.ppk), 1e-12) << c.phase;
    EXPECT_LT(Relative(Number(AnalysisFigure::Epdr, 0), c.epdr), 1e-12) << c.phase;
    EXPECT_LT(Relative(Number(AnalysisFigure::VpMax, 0), c.vpMax), 1e-12) << c.phase;
    EXPECT_LT(Relative(Number(AnalysisFigure::WorstMeanWatts, 0), c.meanMax), 1e-12) << c.phase;
    EXPECT_EQ(Status(), QString());
    EXPECT_TRUE(TableOnScreenIsCurrent()) << c.phase;
  }
  // A change of figures alone, no row's lines with them.
  TypeHere("TjDesignEdit", QStringLiteral("140"));
  EXPECT_TRUE(TableOnScreenIsCurrent());
  EXPECT_EQ(Cell(AnalysisFigure::PeakWatts, 2), QStringLiteral("--"));  // Rl-3 is 0: none
}

// A change of φ by a degree changes most figures but not the loads' impedances: the table on the
// screen is current, and its cells that stayed as they were are not painted again.
TEST_F(AnalysisWindowTest, OnlyTheFiguresThatChangeArePaintedAgain) {
  Open();
  auto* phase = Find<QLineEdit>(*window, "PhaseEdit");
  phase->setText(QStringLiteral("45"));
  Settle();
  QApplication::processEvents();
  struct Painted : QObject {
    QRegion region;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
      return false;
    }
  } painted;
  Table()->viewport()->installEventFilter(&painted);
  const QString before = Cell(AnalysisFigure::PeakWatts, 0);
  phase->setText(QStringLiteral("46"));
  Settle();
  QApplication::processEvents();
  Table()->viewport()->removeEventFilter(&painted);
  ASSERT_NE(Cell(AnalysisFigure::PeakWatts, 0), before);
  const auto rect = [&](AnalysisFigure figure) {
    return Table()->visualRect(Table()->model()->index(int(figure), 0));
  };
  EXPECT_TRUE(painted.region.contains(rect(AnalysisFigure::PeakWatts)));
  EXPECT_FALSE(painted.region.intersects(rect(AnalysisFigure::LoadOhms)));
  EXPECT_TRUE(TableOnScreenIsCurrent());
}

// The phase chart's sweep is made afresh whenever the stage it is drawn for changes: N, Re, Iq,
// ΔVbe, the overdrive, the side of 0 that φ lies on, the rise of the mains and the regulated
// supply in this window, the supply in the main window. With bias and emitter resistors Ppk per
// device is not 1/N of one device's, so nothing shorter than a new sweep will do. It is kept,
// point for point, while only φ on the same side, a rating, the heat sink or the second
// breakdown changes; and every step back to the start gives back the first sweep.
TEST_F(AnalysisWindowTest, PhaseSweepFollowsTheStageAndIsKeptOtherwise) {
  const struct {
    const char* field;  // a main window field (Edit and a number) or one of this window's
    const char* text;
    bool newStage;
  } cases[] = {
      {"DevicesEdit", "3", true},       // N
      {"EmitterReEdit", "0.47", true},  // Re
      {"IqEdit", "0.2", true},          // Iq
      {"DvbeEdit", "20", true},         // ΔVbe, between the three devices
      {"OverdriveEdit", "3", true},     // clipped: an inductive and a capacitive load differ
      {"PhaseEdit", "-45", true},       // the other side of 0
      {"PhaseEdit", "-20", false},      // the same side
      {"MainsTolEdit", "20", true},     // t
      {"RegulatedCheck", "", true},     // ticked: Ro acts at the peaks
      {"Edit14", "0.25", true},         // Ro
      {"Edit3", "200", false},          // Pc25
      {"Edit6", "60", false},           // Vceo
      {"Edit17", "0.5", false},         // Rth(c-a)
      {"RthCsEdit", "0.2", false},      // Rth(c-s)
      {"RthSaEdit", "0.5", false},      // Rth(s-a)
      {"ChannelsEdit", "2", false},     // channels on the sink
      {"TjDesignEdit", "120", false},   // the design Tj
      {"SbKEdit", "1", false},          // the second breakdown's derating
  };
  Open();
  // Each text typed as the user does; a main window field takes effect with its chart's redraw,
  // and the check box changes with a click.
  const auto enter = [this](const char* name, const QString& text) {
    if (QByteArrayView(name).startsWith("Edit")) {
      Type(name, text);
      Click("Button1");
    } else if (QByteArrayView(name) == "RegulatedCheck") {
      auto* box = Find<QCheckBox>(*window, name);
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
      Settle();
    } else {
      TypeHere(name, text);
    }
  };
  const auto text = [this](const char* name) {
    if (QByteArrayView(name).startsWith("Edit")) return Text(name);
    if (QByteArrayView(name) == "RegulatedCheck") return QString();  // a click undoes a click
    return Find<QLineEdit>(*window, name)->text();
  };
  const auto same = [](const PhaseSweeps& a, const PhaseSweeps& b) {
    for (std::size_t k = 0; k < kLoadCount; ++k) {
      if (a[k].size() != b[k].size()) return false;
      for (std::size_t j = 0; j < a[k].size(); ++j) {
        if (a[k][j].phaseDeg != b[k][j].phaseDeg || a[k][j].ppk != b[k][j].ppk ||
            a[k][j].epdr != b[k][j].epdr) {
          return false;
        }
      }
    }
    return true;
  };
  // The sweep made for the window's inputs as they stand now.
  const auto expectMadeAfresh = [this](const std::string& when) {
    const ChartData& data = *window->Data();
    for (std::size_t k = 0; k < kLoadCount; ++k) {
      const double load = data.result.inputs.loads[k];
      const std::vector<PhasePoint>& shown = data.sweeps[k];
      const std::vector<PhasePoint> made =
          load == 0 ? std::vector<PhasePoint>{}
                    : SweepPhase(data.result.inputs, load, static_cast<int>(shown.size()));
      ASSERT_EQ(shown.size(), made.size()) << when;
      for (std::size_t j = 0; j < made.size(); ++j) {
        EXPECT_EQ(shown[j].phaseDeg, made[j].phaseDeg) << when << " " << k << " " << j;
        EXPECT_LT(Relative(shown[j].ppk, made[j].ppk), 1e-15) << when << " " << k << " " << j;
        EXPECT_LT(Relative(shown[j].epdr, made[j].epdr), 1e-15) << when << " " << k << " " << j;
      }
    }
  };

  const PhaseSweeps first = window->Data()->sweeps;
  std::vector<QString> before;
  for (const auto& c : cases) {
    const std::string when = std::string(c.field) + " " + c.text;
    const PhaseSweeps shown = window->Data()->sweeps;
    before.push_back(text(c.field));
    enter(c.field, QString::fromLatin1(c.text));
    ASSERT_EQ(Status(), QString()) << when;
    // A new stage changes the sweep, so a sweep kept from before would show.
    EXPECT_EQ(same(window->Data()->sweeps, shown), !c.newStage) << when;
    expectMadeAfresh(when);
  }
  for (std::size_t n = std::size(cases); n-- > 0;) {
    enter(cases[n].field, before[n]);
    expectMadeAfresh(std::string("back from ") + cases[n].field);
  }
  EXPECT_FALSE(Find<QCheckBox>(*window, "RegulatedCheck")->isChecked());
  EXPECT_TRUE(same(window->Data()->sweeps, first));
}

// A change that takes longer than a frame (N works the phase sweep out again) is worked out in the
// background: the window answers at once, the last figures stay until the new ones come, and no
// note flashes by. A text that does not read meanwhile is told at once, and the figures for the
// text before it are not shown over it when they come.
TEST_F(AnalysisWindowTest, ALongChangeIsWorkedOutWhileTheWindowAnswers) {
  Start();
  Find<QAction>(main(), "N3")->trigger();
  window = main().findChild<AnalysisWindow*>(QStringLiteral("AnalysisWindow"));
  ASSERT_NE(window, nullptr);
  // Opened with its figures, not empty frames: with nothing to show meanwhile, its first sweep is
  // worked out at once.
  EXPECT_FALSE(window->Calculating());
  ASSERT_TRUE(window->Data().has_value());
  auto* devices = Find<QLineEdit>(*window, "DevicesEdit");
  devices->setFocus();
  devices->selectAll();
  QTest::keyClicks(devices, QStringLiteral("2"));
  EXPECT_TRUE(window->Calculating());
  EXPECT_EQ(window->Data()->result.inputs.devices, 1);
  QTest::keyClicks(devices, QStringLiteral("x"));
  const QString problem = Status();
  EXPECT_FALSE(problem.isEmpty());
  EXPECT_TRUE(devices->property("invalid").toBool());
  QTRY_VERIFY_WITH_TIMEOUT(!window->Calculating(), 30000);
  QApplication::processEvents();
  EXPECT_EQ(Status(), problem);
  EXPECT_TRUE(devices->property("invalid").toBool());
  EXPECT_EQ(window->Data()->result.inputs.devices, 1);

  QTest::keyClick(devices, Qt::Key_Backspace);
  EXPECT_TRUE(Status().isEmpty()) << "the text reads again";
  EXPECT_FALSE(devices->property("invalid").toBool());
  QTRY_VERIFY_WITH_TIMEOUT(!window->Calculating(), 30000);
  EXPECT_EQ(window->Data()->result.inputs.devices, 2);
  EXPECT_TRUE(Read("StatusField").isEmpty()) << Read("StatusField").toStdString();
}

// The default design at 45° peaks at 87.12 W per device into 8 Ω and at 114.7 W into 6 Ω. An
// ambient of 50 °C gives the main chart's derated (175 − 50) / 1.3 = 96.15 W, between them: 8 Ω
// stays inside its derated area, 6 Ω leaves it.
TEST_F(AnalysisWindowTest, VerdictAndHeatSinkInWordsAndColour) {
  Open();
  Type("Edit10", QStringLiteral("50"));
  Click("Button1");
  ASSERT_TRUE(window->Data()->result.loads[0]->verdict.safe);
  ASSERT_FALSE(window->Data()->result.loads[1]->verdict.safe);
  QTableWidgetItem* safe = Table()->item(int(AnalysisFigure::Verdict), 0);
  QTableWidgetItem* outside = Table()->item(int(AnalysisFigure::Verdict), 1);
  EXPECT_TRUE(safe->text().startsWith(QStringLiteral("安全 (余裕 "))) << safe->text().toStdString();
  EXPECT_EQ(safe->foreground().color(), QColor(0, 128, 0));
  EXPECT_TRUE(outside->text().startsWith(QStringLiteral("SOA外 (許容損失): Vce = ")))
      << outside->text().toStdString();
  EXPECT_TRUE(outside->text().endsWith(QStringLiteral(" % 超過")));
  EXPECT_EQ(outside->foreground().color(), QColor(255, 0, 0));

  // An ambient of 145 °C leaves 5 °C to the design Tj of Tj,max − 25 = 150 °C: less than RthJC
  // alone needs at any mean dissipation above 5 W (8 Ω: 16.11 W per device), so no heat sink
  // suffices.
  Type("Edit10", QStringLiteral("145"));
  Click("Button1");
  EXPECT_TRUE(
      Cell(AnalysisFigure::RthCaMax, 0).startsWith(QStringLiteral("放熱器では冷却しきれません")))
      << Cell(AnalysisFigure::RthCaMax, 0).toStdString();
}

// At its first size every figure shows whole, captions included, with the verdict in view: a
// design that passes, one that leaves its area, and one that no heat sink can cool, whose words
// wrap. Tc's caption names the heat sink the analysis took.
TEST_F(AnalysisWindowTest, EveryFigureShowsWholeAtTheFirstSize) {
  Open();
  ASSERT_TRUE(window->Data().has_value()) << Status().toStdString();
  ExpectTableShowsEveryText(*Table(), "defaults");
  const int tc = WindowRowOf(AnalysisFigure::CaseTemperature);
  EXPECT_EQ(
      Table()->verticalHeaderItem(tc)->text(),
      WindowCaption(InfoOf(AnalysisFigure::CaseTemperature), &*window->Data()->result.loads[0]));
  EXPECT_TRUE(
      Table()->verticalHeaderItem(tc)->text().startsWith(QStringLiteral("ケース温度 Tc・")));
  // An ambient of 170 °C: no heat sink suffices; a third load of 2 Ω.
  Type("Edit10", QStringLiteral("170"));
  Type("Edit12", QStringLiteral("2"));
  Click("Button1");
  ASSERT_TRUE(
      Cell(AnalysisFigure::RthCaMax, 2).startsWith(QStringLiteral("放熱器では冷却しきれません")));
  for (int pass = 0; pass < 2; ++pass) QApplication::processEvents();
  ExpectTableShowsEveryText(*Table(), "no heat sink suffices");
}

// The table is as tall as its rows, the verdict's row as tall as its wrapped lines: as the verdicts
// change between one line and two, or the window's width changes how they wrap, the table follows
// and the chart above takes the rest.
TEST_F(AnalysisWindowTest, TableKeepsToItsRowsAsTheVerdictWraps) {
  Open();
  QTableWidget* table = Table();
  const int row = int(AnalysisFigure::Verdict);
  const auto fitsItsRows = [&] {
    // The row fitted to the columns' width, then the window laid out again.
    for (int pass = 0; pass < 2; ++pass) QApplication::processEvents();
    return table->height() == 2 * table->frameWidth() + table->horizontalHeader()->height() +
                                  table->verticalHeader()->length();
  };
  // On 10 V every load stays inside its area: each verdict takes one line.
  Type("Edit13", QStringLiteral("10"));
  Click("Button1");
  ASSERT_TRUE(Cell(AnalysisFigure::Verdict, 1).startsWith(QStringLiteral("安全")));
  EXPECT_TRUE(fitsItsRows());
  const int oneLine = table->rowHeight(row);
  const int chart = Soa()->height();
  // On 30 V the 6 Ω load leaves it, and says where in more than one line.
  Type("Edit13", QStringLiteral("30"));
  Click("Button1");
  ASSERT_TRUE(Cell(AnalysisFigure::Verdict, 1).startsWith(QStringLiteral("SOA外")));
  EXPECT_GT(table->rowHeight(row), oneLine);
  EXPECT_TRUE(fitsItsRows());
  EXPECT_EQ(Soa()->height(), chart - (table->rowHeight(row) - oneLine));
  Type("Edit13", QStringLiteral("10"));
  Click("Button1");
  EXPECT_EQ(table->rowHeight(row), oneLine);
  EXPECT_TRUE(fitsItsRows());
  EXPECT_EQ(Soa()->height(), chart);

  // Narrower columns wrap the verdict into more lines, and the row takes them all at once, not
  // at the next change of a figure; wider ones give them back.
  Type("Edit13", QStringLiteral("30"));
  Click("Button1");
  ASSERT_TRUE(fitsItsRows());
  const int wide = table->rowHeight(row);
  const auto fitted = [&] {
    const int shown = table->rowHeight(row);
    table->resizeRowToContents(row);
    return table->rowHeight(row) == shown;
  };
  window->resize(700, 760);
  EXPECT_TRUE(fitsItsRows());
  EXPECT_GT(table->rowHeight(row), wide);
  EXPECT_TRUE(fitted());
  window->resize(1000, 760);
  EXPECT_TRUE(fitsItsRows());
  EXPECT_EQ(table->rowHeight(row), wide);
  EXPECT_TRUE(fitted());
}

// Each bad text marks its own field (or names the main window's), says why in the status line
// in the program's words, opens no error box, and leaves the last good chart and figures. Every
// text on the way to a bad one is bad too, or reads as the default, so the last good chart is the
// first one; an angle out of range is pasted, as its first digits typed would be a good angle.
TEST_F(AnalysisWindowTest, BadTextMarksItsFieldAndKeepsTheLastGoodChart) {
  const struct {
    const char* field;
    const char* text;
    const char* marked;
    QString message;
    bool pasted = false;
  } cases[] = {
      {"PhaseEdit", "abc", "PhaseEdit", test::NotANumber(QStringLiteral("abc"))},
      {"PhaseEdit", "", "PhaseEdit", test::NotANumber(QString())},
      {"PhaseEdit", "-95", "PhaseEdit",
       QStringLiteral(
           "位相角 φ は -89.9 から 89.9 までの度数で入力してください (負の値は容量性の負荷)"),
       true},
      {"DevicesEdit", "1.5", "DevicesEdit",
       QStringLiteral("並列数 N は 1 以上の整数で入力してください")},
      {"SbV1Edit", "20", "SbI1Edit",
       QStringLiteral(
           "二次降伏の V1, I1, V2, I2 は 4 つとも入力するか、4 つとも空欄にしてください")},
      {"MainsTolEdit", "-1", "MainsTolEdit",
       QStringLiteral("電源電圧の上振れ t は 0 から 100 までの % で入力してください")},
      {"EmitterReEdit", "-1", "EmitterReEdit",
       QStringLiteral("エミッタ抵抗 Re は 0 以上で入力してください")},
      {"RthSaEdit", "-1", "RthSaEdit",
       QStringLiteral("Rth(s-a) は 0 以上で入力するか、空欄にしてください")},
      {"TjDesignEdit", "90", "TjDesignEdit",  // "9" and "90" are both at or below the ambient
       QStringLiteral("設計 Tj は想定動作上限温度より高くしてください (接合部は周囲の温度より"
                      "下がらないので、放熱器を決められません)")},
  };
  Open();
  const QImage goodChart = Soa()->grab().toImage();
  const QString goodPeak = Cell(AnalysisFigure::PeakWatts, 0);
  for (const auto& c : cases) {
    auto* field = Find<QLineEdit>(*window, c.field);
    const QString before = field->text();
    if (c.pasted) {
      QGuiApplication::clipboard()->setText(QString::fromUtf8(c.text));
      field->setFocus();
      field->selectAll();
      QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else {
      TypeHere(c.field, QString::fromUtf8(c.text));
    }
    EXPECT_EQ(Status(), c.message) << c.field << " " << c.text;
    auto* marked = Find<QLineEdit>(*window, c.marked);
    EXPECT_TRUE(marked->property("invalid").toBool()) << c.text;
    EXPECT_EQ(marked->palette().color(QPalette::Base), QColor(255, 215, 215)) << c.text;
    EXPECT_EQ(field->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(Soa()->grab().toImage(), goodChart) << c.text;
    EXPECT_EQ(Cell(AnalysisFigure::PeakWatts, 0), goodPeak);
    TypeHere(c.field, before);
    EXPECT_EQ(Status(), QString());
    EXPECT_FALSE(marked->property("invalid").toBool());
    EXPECT_NE(marked->palette().color(QPalette::Base), QColor(255, 215, 215));
  }
  // A main window field cannot be marked there; the status line names it.
  Type("Edit14", QStringLiteral("x"));
  Click("Button1");
  EXPECT_EQ(Status(), test::NotANumber(QStringLiteral("x")));
  EXPECT_EQ(Find<QLabel>(*window, "StatusField")->text(),
            QStringLiteral("入力欄: メイン画面の Supply-Ro(Ω)"));
  EXPECT_EQ(Soa()->grab().toImage(), goodChart);
  // Only the main window's own redraw showed a box.
  EXPECT_EQ(errors, std::vector<QString>{test::InBox(test::NotANumber(QStringLiteral("x")))});
}

TEST_F(AnalysisWindowTest, OpenedOnBadInputShowsNoBoxAndNoChart) {
  Start();
  Type("Edit9", QStringLiteral("1,5"));
  Find<QAction>(main(), "N3")->trigger();
  window = main().findChild<AnalysisWindow*>(QStringLiteral("AnalysisWindow"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Status(), test::NotANumber(QStringLiteral("1,5")));
  EXPECT_FALSE(window->Data().has_value());
  EXPECT_FALSE(Soa()->Scene().x.has_value());
  EXPECT_EQ(Cell(AnalysisFigure::PeakWatts, 0), QStringLiteral("--"));
  EXPECT_TRUE(errors.empty());
}

// Linear axes run from 0 to twice the high rail, 2 · 30 V · 1.1 = 66 V; log axes span whole
// decades: Vce from Vsat = 2 V to Vceo = 100 V gives 1 to 100 V; Ic from a hundredth of the largest
// peak current (6 Ω: about 5.03 A) to IcMax = 40 A gives 0.01 to 100 A. Every decade is labelled,
// and 2 and 5 of each where the axis has room for them: on the two decades of Vce at the window's
// first size, on the four of Ic once the window is taller.
TEST_F(AnalysisWindowTest, AxesSwitchBetweenLinearAndLogLog) {
  Open();
  const auto axes = [this] {
    const PlotScene& scene = Soa()->Scene();
    EXPECT_TRUE(scene.x && scene.y);
    return std::array<double, 4>{scene.x->Lo(), scene.x->Hi(), scene.y->Lo(), scene.y->Hi()};
  };
  EXPECT_EQ(Soa()->Scene().x->Scale(), AxisScale::Linear);
  EXPECT_EQ(axes()[0], 0);
  EXPECT_EQ(axes()[1], 66);
  const QImage linear = Soa()->grab().toImage();

  // On the button's round mark: a radio button in a layout is wider than its text.
  const auto choose = [this](const char* name) {
    auto* button = Find<QRadioButton>(*window, name);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  };
  choose("LogAxes");
  EXPECT_EQ(Soa()->Scene().x->Scale(), AxisScale::Log);
  EXPECT_EQ(axes(), (std::array<double, 4>{1, 100, 0.01, 100}));
  const auto labels = [this] {
    QStringList texts;
    for (const PlotLabel& label : Soa()->Scene().labels) texts.append(label.text);
    return texts;
  };
  for (const char* label : {"1", "2", "5", "10", "20", "50", "100", "0.01", "0.1"}) {
    EXPECT_TRUE(labels().contains(QString::fromLatin1(label))) << label;
  }
  EXPECT_NE(Soa()->grab().toImage(), linear);
  const QSize firstSize = window->size();
  window->resize(firstSize + QSize(0, 200));
  QApplication::processEvents();
  for (const char* label : {"0.01", "0.02", "0.05", "0.1", "0.2", "0.5"}) {
    EXPECT_TRUE(labels().contains(QString::fromLatin1(label))) << label;
  }
  window->resize(firstSize);
  QApplication::processEvents();

  choose("LinearAxes");
  EXPECT_EQ(axes()[1], 66);
  EXPECT_EQ(Soa()->grab().toImage(), linear);
}

// The read-out at known pixels of the linear chart: 0 to 66 V across the plot, 0 to 6 A up it
// (1.15 × the rated 150 W / 30 V = 5.75 A, the next step up), the margin against the main chart's
// derated 85 / 1.3 W.
TEST_F(AnalysisWindowTest, CursorReadsOutThePointAndItsMargin) {
  Open();
  const QRectF plot = Soa()->Scene().plot;
  const auto expectAt = [&](double volts, double amperes, bool inside) {
    const QPoint pixel(int(plot.left() + plot.width() * volts / 66),
                       int(plot.bottom() - plot.height() * amperes / 6));
    MoveOverChart(pixel);
    const double vce = 66 * (pixel.x() - plot.left()) / plot.width();
    const double ic = 6 * (plot.bottom() - pixel.y()) / plot.height();
    const QString vceText = QString::number(vce, 'g', 4);
    const QString icText = QString::number(ic, 'g', 4);
    EXPECT_EQ(Read("ReadVce"), vceText);
    EXPECT_EQ(Read("ReadIc"), icText);
    const double shownVce = vceText.toDouble();
    const double shownIc = icText.toDouble();
    EXPECT_EQ(Read("ReadPower"), QString::number(shownVce * shownIc, 'g', 4));
    const double allowed = std::min(40.0, 85 / 1.3 / shownVce);
    EXPECT_EQ(Read("ReadAllowed"), QString::number(allowed, 'g', 4));
    EXPECT_EQ(Read("ReadMargin"),
              inside ? QStringLiteral("余裕 %1 %")
                           .arg(QString::number((allowed / shownIc - 1) * 100, 'g', 4))
                     : QStringLiteral("%1 % 超過")
                           .arg(QString::number((shownIc / allowed - 1) * 100, 'g', 4)));
  };
  expectAt(20, 1, true);
  expectAt(40, 5, false);
  // Off the plot, nothing is read out.
  MoveOverChart(QPoint(2, 2));
  EXPECT_EQ(Read("ReadVce"), QString());
  EXPECT_EQ(Read("ReadMargin"), QString());
}

// The copy carries every digit, as the tooltips do: a spreadsheet computes with it.
TEST_F(AnalysisWindowTest, TableCopiesAsTabSeparatedText) {
  Open();
  QTableWidget* table = Table();
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Nothing selected: the whole table, captions included.
  table->setFocus();
  table->clearSelection();
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  QStringList lines = clipboard->text().split(u'\n');
  ASSERT_EQ(lines.size(), int(kWindowFigureCount) + 2);  // header, rows, and the last line feed
  EXPECT_EQ(lines[0], QStringLiteral("\tRl-1\tRl-2\tRl-3"));
  EXPECT_EQ(lines[1], QStringLiteral("負荷 |Z| (Ω)\t8\t6\t0"));
  const int peak = WindowRowOf(AnalysisFigure::PeakWatts) + 1;
  EXPECT_EQ(lines[peak], QStringLiteral("最大瞬時損失 Ppk (W, 1個あたり)\t") +
                             Full(AnalysisFigure::PeakWatts, 0) + u'\t' +
                             Full(AnalysisFigure::PeakWatts, 1) + QStringLiteral("\t--"));
  EXPECT_EQ(lines.last(), QString());

  // A block of cells: just those, as a spreadsheet pastes them.
  table->setCurrentCell(int(AnalysisFigure::PeakWatts), 0);
  QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(table, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), Full(AnalysisFigure::PeakWatts, 0) + u'\t' +
                                   Full(AnalysisFigure::PeakWatts, 1) + u'\n' +
                                   Full(AnalysisFigure::WorstOverdrive, 0) + u'\t' +
                                   Full(AnalysisFigure::WorstOverdrive, 1) + u'\n');
  // The context menu's second item copies everything again.
  Find<QAction>(*table, "CopyWhole")->trigger();
  EXPECT_EQ(clipboard->text().split(u'\n')[0], QStringLiteral("\tRl-1\tRl-2\tRl-3"));
}

// Each figure shows four significant digits; its tooltip and its copy hold every digit of the
// figure the analysis gave. The 8 Ω load's Vp,max at the defaults is 25.1556608076212 V.
TEST_F(AnalysisWindowTest, FourDigitsShownEveryDigitInTooltipAndCopy) {
  Open();
  ASSERT_TRUE(window->Data().has_value()) << Status().toStdString();
  QTableWidget* table = Table();
  const LoadFigures& first = *window->Data()->result.loads[0];
  EXPECT_EQ(Cell(AnalysisFigure::VpMax, 0), QStringLiteral("25.16"));
  EXPECT_EQ(Full(AnalysisFigure::VpMax, 0), FormatNumber(first.vpMax));
  ASSERT_GT(Full(AnalysisFigure::VpMax, 0).size(), 10);
  for (const AnalysisFigureInfo& info : kAnalysisFigures) {
    if (!info.windowCaption) continue;
    for (int load = 0; load < 2; ++load) {
      const FigureValue value = FigureOf(*window->Data()->result.loads[load], info.figure);
      EXPECT_EQ(Cell(info.figure, load), value.text) << info.windowCaption;
      EXPECT_EQ(Full(info.figure, load), value.fullText) << info.windowCaption;
      if (value.number) {
        EXPECT_EQ(ParseNumber(Cell(info.figure, load)), RoundSignificant(*value.number, 4))
            << info.windowCaption;
      }
    }
  }
  // Ctrl+C on one cell.
  table->setFocus();
  table->setCurrentCell(int(AnalysisFigure::VpMax), 0);
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), FormatNumber(first.vpMax) + u'\n');
  // A cell with no figure has nothing more to say.
  EXPECT_EQ(Full(AnalysisFigure::VpMax, 2), QString());
  EXPECT_EQ(Full(AnalysisFigure::RthSaMax, 0), QString());
  EXPECT_EQ(Cell(AnalysisFigure::RthSaMax, 0), QStringLiteral("--"));
}

TEST_F(AnalysisWindowTest, ResizingLaysTheChartsOutAgain) {
  Open();
  const double wide = Soa()->Scene().plot.width();
  window->resize(window->width() + 200, window->height());
  QTest::qWait(1);
  EXPECT_EQ(Soa()->Scene().plot.width(), wide + 200);
}

// Extreme designs and inputs: each is either shown or refused in the status line, never with an
// error box, a crash or a hang, on either axes.
TEST_F(AnalysisWindowTest, ExtremeInputsAreShownOrRefusedQuietly) {
  const struct {
    const char* field;  // a main window field (Edit and a number) or one of this window's
    const char* text;
  } cases[] = {
      {"Edit13", "1E300"},               // Vcc far beyond any figure's range
      {"Edit4", "1E-300"},               // a load all but short
      {"Edit4", "1E300"},                // a load all but open
      {"Edit14", "1E300"},               // the supply's impedance swamps the load
      {"Edit15", "29.999999999"},        // Vsat a hair under Vcc: almost no swing
      {"Edit6", "0"},                    // Vceo 0: nothing is allowed
      {"Edit5", "0"},                    // IcMax 0
      {"Edit3", "0"},                    // Pc25 0
      {"Edit10", "1000"},                // an ambient far above Tj,max
      {"PhaseEdit", "89.9"},             // the largest angle
      {"PhaseEdit", "-89.9"},            // and the largest capacitive one
      {"DevicesEdit", "1E300"},          // devices by the googol
      {"SbKEdit", "1E300"},              // a derating that leaves no second-breakdown current
      {"MainsTolEdit", "100"},           // the rail doubled
      {"OverdriveEdit", "40"},           // the drive a hundredfold past clipping
      {"EmitterReEdit", "1E300"},        // emitter resistors that leave no swing
      {"IqEdit", "1E300"},               // a bias beyond any rating
      {"DvbeEdit", "1E300"},             // Vbe spread that puts all the current in one device
      {"RthCsEdit", "1E300"},            // an insulator that insulates heat too
      {"RthSaEdit", "0"},                // a perfect heat sink
      {"RthSaEdit", "1E300"},            // and none at all
      {"ChannelsEdit", "1E300"},         // channels by the googol on one sink
      {"TjDesignEdit", "90.000000001"},  // a design Tj a hair above the ambient
  };
  Open();
  // A second-breakdown line so steep that its powers leave any floating-point range.
  // n = ln(1E300) / ln 2, about 997.
  TypeHere("SbV1Edit", QStringLiteral("1"));
  TypeHere("SbI1Edit", QStringLiteral("1E150"));
  TypeHere("SbV2Edit", QStringLiteral("2"));
  TypeHere("SbI2Edit", QStringLiteral("1E-150"));
  ASSERT_EQ(Status(), QString());
  // A main window field is read again when the window is opened again.
  const auto enter = [this](bool own, const char* name, const QString& text) {
    if (own) {
      TypeHere(name, text);
    } else {
      // Pasted: the main window's digits-only fields refuse a typed exponent, not a pasted one.
      QGuiApplication::clipboard()->setText(text);
      QLineEdit* field = Field(name);
      field->setFocus();
      field->selectAll();
      QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(field->text(), text);
      window->close();
      Find<QAction>(main(), "N3")->trigger();
    }
  };
  for (const auto& c : cases) {
    const bool own = !QByteArrayView(c.field).startsWith("Edit");
    QLineEdit* field = own ? Find<QLineEdit>(*window, c.field) : Field(c.field);
    const QString before = field->text();
    enter(own, c.field, QString::fromLatin1(c.text));
    for (const char* axes : {"LogAxes", "LinearAxes"}) {
      Find<QRadioButton>(*window, axes)->setChecked(true);
      EXPECT_FALSE(Soa()->grab().isNull()) << c.field << " " << c.text;
      EXPECT_FALSE(Find<PlotView>(*window, "PhaseChart")->grab().isNull());
    }
    EXPECT_TRUE(window->Data().has_value() || !Status().isEmpty()) << c.field << " " << c.text;
    enter(own, c.field, before);
  }
  EXPECT_EQ(Status(), QString());
  EXPECT_TRUE(errors.empty());
}

// On a screen smaller than its own size (1000 by 760) the window opens as small as its contents
// allow, no higher than the screen leaves room for, and with its title bar on the screen; the
// offscreen screen is 800 pixels square.
TEST_F(AnalysisWindowTest, FirstOpensInsideASmallScreen) {
  Start();
  Find<QAction>(main(), "N3")->trigger();
  window = main().findChild<AnalysisWindow*>(QStringLiteral("AnalysisWindow"));
  ASSERT_NE(window, nullptr);
  const QRect screen = window->screen()->availableGeometry();
  ASSERT_LT(screen.width(), 1000);
  EXPECT_EQ(window->width(), std::max(screen.width() - 16, window->minimumSizeHint().width()));
  EXPECT_LE(window->height() + 48, screen.height());
  EXPECT_TRUE(screen.contains(window->geometry().topLeft()));
  // Resized by the user, it keeps that size when opened again.
  window->resize(900, 600);
  window->close();
  Find<QAction>(main(), "N3")->trigger();
  EXPECT_EQ(window->size(), QSize(900, 600));
}

// With the comma as the user's decimal separator the window reads and writes numbers with it,
// as the main window does: 22,5° is read, 22.5 is not a number.
TEST_F(AnalysisWindowTest, NumbersFollowTheUsersDecimalSeparator) {
  ScopedLocale comma(ScopedLocale::Comma());
  Start();
  Find<QAction>(main(), "N3")->trigger();
  window = main().findChild<AnalysisWindow*>(QStringLiteral("AnalysisWindow"));
  ASSERT_NE(window, nullptr);
  TypeHere("PhaseEdit", QStringLiteral("22.5"));
  EXPECT_EQ(Status(), test::NotANumber(QStringLiteral("22.5")));
  TypeHere("PhaseEdit", QStringLiteral("22,5"));
  EXPECT_EQ(Status(), QString());
  // The defaults with a decimal point are shown with the comma, and read.
  EXPECT_EQ(Find<QLineEdit>(*window, "EmitterReEdit")->text(), QStringLiteral("0,22"));
  EXPECT_EQ(Find<QLineEdit>(*window, "IqEdit")->text(), QStringLiteral("0,1"));
  EXPECT_EQ(window->Data()->result.inputs.emitterRe, 0.22);
  TypeHere("EmitterReEdit", QStringLiteral("0,47"));
  EXPECT_EQ(window->Data()->result.inputs.emitterRe, 0.47);
  // Rth(c-a) 0,3 in the main window; with Re 0,47 the 8 Ω load's Vp,max at φ = 0 is
  // (Vcc − Vsat)·R/(R + Ro + Re) = 224 / 9,47 = 23,65... V (at the peak the conducting half
  // carries the whole current, so the bias does not enter), and its figures are written with the
  // comma.
  TypeHere("PhaseEdit", QStringLiteral("0"));
  EXPECT_EQ(Cell(AnalysisFigure::VpMax, 0), QStringLiteral("23,65"));
  EXPECT_TRUE(Full(AnalysisFigure::VpMax, 0).startsWith(QStringLiteral("23,653643083421")))
      << Full(AnalysisFigure::VpMax, 0).toStdString();
  Table()->setFocus();
  Table()->setCurrentCell(int(AnalysisFigure::VpMax), 0);
  QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), Full(AnalysisFigure::VpMax, 0) + u'\n');
  QTest::mouseClick(Find<QRadioButton>(*window, "LogAxes"), Qt::LeftButton, {}, QPoint(8, 8));
  QStringList labels;
  for (const PlotLabel& label : Soa()->Scene().labels) labels.append(label.text);
  EXPECT_TRUE(labels.contains(QStringLiteral("0,01")));
}

// A transient thermal impedance brings the junction temperature's rows, its two pages of charts
// (reached through their tabs, each with a read-out in its axes' units) and the single-pulse lines
// and the short circuit on the SOA chart; emptied again, the window is as it was.
TEST_F(AnalysisWindowTest, TransientImpedanceShowsItsRowsChartsAndLines) {
  Open();
  const int tjRow = int(AnalysisFigure::TjPeak);
  EXPECT_TRUE(Table()->isRowHidden(tjRow));
  auto* tabs = Find<QTabWidget>(*window, "ChartTabs");
  auto* timeChart = Find<PlotView>(*window, "TemperatureTimeChart");
  auto* frequencyChart = Find<PlotView>(*window, "TemperatureFrequencyChart");
  EXPECT_FALSE(timeChart->Scene().x);

  TypeHere("ZthPointsEdit", QStringLiteral("0.001:0.08, 0.01:0.3, 0.1:0.7, 1:0.97"));
  TypeHere("IlimEdit", QStringLiteral("10"));
  TypeHere("TLimitEdit", QStringLiteral("5"));
  ASSERT_TRUE(Status().isEmpty()) << Status().toStdString();
  EXPECT_FALSE(Table()->isRowHidden(tjRow));
  EXPECT_GT(Number(AnalysisFigure::TjPeak, 0), Number(AnalysisFigure::TjMean, 0));

  // The SOA chart names the pulses it draws and shows the short circuit.
  QStringList labels;
  for (const PlotLabel& label : Soa()->Scene().labels) labels << label.text;
  EXPECT_TRUE(labels.contains(QStringLiteral("単発パルスの Pc")));
  EXPECT_TRUE(labels.contains(QStringLiteral("短絡")));
  EXPECT_TRUE(labels.contains(QStringLiteral("10 ms")) ||
              labels.contains(QStringLiteral("100 ms")));

  // The junction's page, by its tab: one period at 20 Hz, and 5 Hz to 20 kHz.
  QTabBar* bar = tabs->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  ASSERT_EQ(tabs->currentIndex(), 1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(timeChart));
  const PlotScene& time = timeChart->Scene();
  ASSERT_TRUE(time.x && time.y);
  EXPECT_EQ(time.x->Lo(), 0);
  EXPECT_EQ(time.x->Hi(), 50);
  const PlotScene& frequency = frequencyChart->Scene();
  ASSERT_TRUE(frequency.x);
  EXPECT_EQ(frequency.x->Scale(), AxisScale::Log);
  EXPECT_EQ(frequency.x->Lo(), 5);
  EXPECT_EQ(frequency.x->Hi(), 20000);
  window->move(main().frameGeometry().topRight() + QPoint(20, 0));
  const QPoint inside = time.plot.center().toPoint();
  QTest::mouseMove(timeChart, inside + QPoint(1, 1));
  QTest::mouseMove(timeChart, inside);
  const QString readout = tabs->currentWidget()->findChild<QLabel*>("ChartReadout")->text();
  EXPECT_TRUE(readout.startsWith(QStringLiteral("t = "))) << readout.toStdString();
  EXPECT_TRUE(readout.contains(QStringLiteral(" ms   Tj = "))) << readout.toStdString();

  // Without it again: the rows go, and the charts say what they need.
  TypeHere("ZthPointsEdit", QString());
  EXPECT_TRUE(Table()->isRowHidden(tjRow));
  EXPECT_FALSE(timeChart->Scene().x);
  EXPECT_FALSE(Soa()->Scene().labels.empty());
  for (const PlotLabel& label : Soa()->Scene().labels) {
    EXPECT_NE(label.text, QStringLiteral("単発パルスの Pc"));
  }
}

// A load from a Thiele-Small model typed into its row: worked out in the background, then its
// figures, its curves against frequency and its worst frequency's trajectory; a model that does
// not read marks its field and says why. A measurement's file dropped on another load's row
// becomes that load's curve; a file that is not one is refused naming its line.
TEST_F(AnalysisWindowTest, LoadsFromAModelAndADroppedFile) {
  Open();
  TypeModelOnFirstLoad();
  QTRY_VERIFY_WITH_TIMEOUT(!window->Calculating(), 30000);
  ASSERT_TRUE(Status().isEmpty()) << Status().toStdString();
  const AnalysisResult& result = window->Data()->result;
  ASSERT_TRUE(result.curves[0]);
  EXPECT_EQ(result.curves[0]->points.size(), 289U);
  EXPECT_EQ(Number(AnalysisFigure::Epdr, 0), result.curves[0]->MinEpdr());
  QStringList legend;
  for (const PlotLabel& label : Soa()->Scene().labels) legend << label.text;
  EXPECT_TRUE(legend.filter(QStringLiteral("Rl-1 曲線 ")).size() == 1)
      << legend.join(',').toStdString();
  QTabBar* bar = Find<QTabWidget>(*window, "ChartTabs")->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
  auto* impedanceChart = Find<PlotView>(*window, "ImpedanceChart");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(impedanceChart));
  const PlotScene& impedance = impedanceChart->Scene();
  ASSERT_TRUE(impedance.x && impedance.yRight);
  EXPECT_EQ(impedance.x->Scale(), AxisScale::Log);

  TypeHere("LoadCurve1", QStringLiteral("Re=6, fs=40, Qms=abc, Qes=0.5"));
  EXPECT_TRUE(Status().contains(QStringLiteral("Qms"))) << Status().toStdString();
  EXPECT_TRUE(Find<QLineEdit>(*window, "LoadCurve1")->property("invalid").toBool());

  QTemporaryDir dir;
  const auto drop = [&](const QString& name, const QByteArray& bytes, QWidget* on) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file.fileName())});
    const QPointF at = on->mapTo(window, on->rect().center());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &dropped);
  };
  drop(QStringLiteral("woofer.zma"), "* a woofer\n10 8 30\n100 6 -10\n1000 9 40\n",
       Find<QComboBox>(*window, "LoadKind2"));
  EXPECT_EQ(Find<QComboBox>(*window, "LoadKind2")->currentIndex(), 1);
  EXPECT_EQ(Find<QLineEdit>(*window, "LoadCurve2")->text(), QStringLiteral("woofer.zma (3 点)"));
  ASSERT_TRUE(window->Curves()[1]);
  EXPECT_EQ(window->Curves()[1]->points.Points().size(), 3U);

  // Another design's curves (none): the file is gone, and choosing a file again asks for one.
  window->SetCurves({});
  auto* second = Find<QComboBox>(*window, "LoadKind2");
  EXPECT_EQ(second->currentIndex(), 0);
  const std::size_t asked = openFilters.size();
  second->setFocus();
  QTest::keyClick(second, Qt::Key_Down);
  ASSERT_EQ(openFilters.size(), asked + 1);
  EXPECT_TRUE(openFilters.back().contains(QStringLiteral("*.zma")));
  EXPECT_TRUE(Find<QLineEdit>(*window, "LoadCurve2")->text().isEmpty());
  EXPECT_FALSE(window->Curves()[1]);

  drop(QStringLiteral("notes.txt"), "10 8 30\n5 6 -10\n", Find<QComboBox>(*window, "LoadKind3"));
  EXPECT_TRUE(Status().contains(QStringLiteral("notes.txt"))) << Status().toStdString();
  EXPECT_EQ(Find<QComboBox>(*window, "LoadKind3")->currentIndex(), 0);
}

// With a curve, a change that keeps its stages (the design Tj) is finished and shown at once, its
// table with it; a change of the stage (N) is worked out in the background, and that stage's
// are kept in turn.
TEST_F(AnalysisWindowTest, CurveStagesKeptWhileTheStageStaysTheSame) {
  Open();
  TypeModelOnFirstLoad();
  QTRY_VERIFY_WITH_TIMEOUT(!window->Calculating(), 30000);
  const auto shownAtOnce = [&](double tjDesign) {
    TypeHere("TjDesignEdit", FormatNumber(tjDesign));
    EXPECT_FALSE(window->Calculating());
    EXPECT_TRUE(Status().isEmpty()) << Status().toStdString();
    const AnalysisResult& result = window->Data()->result;
    EXPECT_EQ(result.inputs.tjDesign, tjDesign);
    ASSERT_TRUE(result.curves[0] && result.loads[0]);
    EXPECT_LT(Relative(Number(AnalysisFigure::RthCaMax, 0), result.loads[0]->rthCaMax), 1e-14);
  };
  shownAtOnce(130);
  auto* devices = Find<QLineEdit>(*window, "DevicesEdit");
  devices->setFocus();
  devices->selectAll();
  QTest::keyClicks(devices, QStringLiteral("3"));
  EXPECT_TRUE(window->Calculating());
  QTRY_VERIFY_WITH_TIMEOUT(!window->Calculating(), 30000);
  EXPECT_EQ(window->Data()->result.inputs.devices, 3);
  shownAtOnce(120);
}

}  // namespace
}  // namespace korvane
