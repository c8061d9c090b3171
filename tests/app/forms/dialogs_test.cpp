// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QPushButton>

#include "app/desktop/errorbox.h"
#include "core/messages.h"
#include "core/version.h"
#include "tests/app/windowsfixture.h"

namespace korvane {
namespace {

// Checks how error text is worded and what the application's secondary windows show. Tests that
// use the fixture call Start() first, because the windows and main-window fields they touch come
// from it. Figures are read while form3 is on show, through InformationWindow::Open; edits to the
// fields go before the next Open, since a showing takes its values from them. Windows that block
// their caller are checked from callbacks set up before the action is triggered.
TEST(ErrorBox, AddsAFullStopUnlessTheMessageEndsAtOrBelowIt) {
  // The last character decides: '0 による…除算' ends far above '.' in Unicode and gains a stop, and an
  // empty message, having no last character, becomes a lone stop.
  const struct {
    const char* message;
    const char* text;
  } cases[] = {
      {"0 による浮動小数点数除算", "0 による浮動小数点数除算."},
      {"already.", "already."},
      {"done!", "done!"},  // '!' is below '.'
      {"a/b", "a/b."},     // '/' is just above it
      {"", "."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.text)) << c.message;
  }
}

TEST_F(WindowsTest, RealErrorBoxShowsTheTypedTextAsTyped) {
  Start();
  // Restoring must follow Start() and precede the click, so that the error reaches a real
  // QMessageBox and not the errors list.
  Desktop::Restore();
  Type("Edit9", QStringLiteral("<b>1</b>"));  // read as markup, it would show a bold 1
  // Registered before the click, because a modal box holds up the click until it is closed.
  CheckRealBox([](QMessageBox& box) {
    EXPECT_EQ(box.icon(), QMessageBox::Critical);
    EXPECT_EQ(box.text(), QStringLiteral("'<b>1</b>' は浮動小数点数ではありません."));
  });
  Click("Button1");
  // Without this the test would pass when no box appears, as the expectations in the callback
  // would never run.
  EXPECT_TRUE(boxShown);
}

class InformationWindow : public WindowsTest {
 protected:
  QString Figure(const char* name) { return Find<QLabel>(windows->form3, name)->text(); }
  // Triggering N2 shows form3 and returns only once it is closed, so the checks are passed in to
  // run meanwhile. They may capture the caller's locals by reference.
  void Open(const std::function<void()>& whileOpen) {
    WhileModal(
        windows->form3, [this] { Find<QAction>(main(), "N2")->trigger(); }, whileOpen);
  }
};

TEST_F(InformationWindow, ShowsTheFiguresForTheCurrentFields) {
  Start();
  Open([this] {
    EXPECT_TRUE(windows->form3.isVisible());
    EXPECT_EQ(windows->form3.windowTitle(), QStringLiteral("Infomation"));
    // 30² / (4 * (8 + 1)) = 25: supply voltage squared over four times load plus supply
    // resistance. Label29 has a 0 Ω load and shows dashes.
    EXPECT_EQ(Figure("Label27"), QStringLiteral("25"));
    EXPECT_EQ(Figure("Label29"), QStringLiteral("--"));
    EXPECT_EQ(Figure("Label14"), QStringLiteral("13.5047447423987"));
    EXPECT_EQ(Figure("Label40"), QStringLiteral("38.7277451617549"));
  });
  EXPECT_FALSE(windows->form3.isVisible());
  EXPECT_TRUE(errors.empty());

  // Every showing recomputes from the fields as they are now.
  Type("Edit4", QStringLiteral("0"));
  Open([this] {
    EXPECT_EQ(Figure("Label27"), QStringLiteral("--"));
    // The figure itself holds no load, 2 * 30 / π / √2 = 13.5047, yet a first load of 0 turns it
    // to dashes as well.
    EXPECT_EQ(Figure("Label14"), QStringLiteral("--"));
  });
}

TEST_F(InformationWindow, CutFiguresShowInFullAsTooltips) {
  Start();
  Open([this] {
    QLabel* figure = Find<QLabel>(windows->form3, "Label28");
    EXPECT_EQ(figure->width(), 26);  // the label keeps its size and cuts the text
    EXPECT_EQ(figure->toolTip(), QStringLiteral("32.1428571428571"));
  });
}

// A screen reader reads a label's name: for a figure that is the figure itself, and what it is a
// figure of comes as the description. Defaults: Vcc 30 V, Vsat 2 V, supply 1 Ω, loads 8, 6, 0 Ω.
TEST_F(InformationWindow, ScreenReadersHearEachFigureWithWhatItIs) {
  Start();
  // The non-clipping peak for 8 Ω is (30 - 2) * 8 / (8 + 1) = 24.889 V. Label16 is that over √2,
  // 17.5991, but Label40 matches a divisor of 1.414: (24.889 / 1.414)² / 8 = 38.7277. Squaring
  // Label16 gives 38.716, so neither expected value can be worked out from the other.
  const struct {
    const char* label;
    const char* name;
    const char* description;
  } heard[] = {
      {"Label21", "8", "Rl-1 (Ω)"},
      {"Label22", "6", "Rl-2 (Ω)"},
      {"Label23", "0", "Rl-3 (Ω)"},
      {"Label27", "25", "１．最大瞬時損失 Rl-1 (W)"},
      {"Label28", "32.1428571428571", "１．最大瞬時損失 Rl-2 (W)"},
      {"Label29", "--", "１．最大瞬時損失 Rl-3 (W)"},
      {"Label14", "13.5047447423987", "２．出力電圧 (Vrms)"},
      {"Label2", "8", "Rl-1 (Ω)"},
      {"Label3", "6", "Rl-2 (Ω)"},
      {"Label4", "0", "Rl-3 (Ω)"},
      {"Label8", "11.3986331598341", "２．平均損失の最大 Rl-1 (W)"},
      {"Label9", "15.1981775464454", "２．平均損失の最大 Rl-2 (W)"},
      {"Label10", "--", "２．平均損失の最大 Rl-3 (W)"},
      {"Label34", "8", "Rl-1 (Ω)"},
      {"Label35", "6", "Rl-2 (Ω)"},
      {"Label36", "0", "Rl-3 (Ω)"},
      {"Label40", "38.7277451617549", "３．Non-Clip最大出力 Rl-1 (W)"},
      {"Label41", "48.0145003791145", "３．Non-Clip最大出力 Rl-2 (W)"},
      {"Label42", "--", "３．Non-Clip最大出力 Rl-3 (W)"},
      {"Label16", "17.5991021095318", "３．Non-Clip最大出力電圧 Rl-1 (Vrms)"},
      {"Label18", "16.9705627484771", "３．Non-Clip最大出力電圧 Rl-2 (Vrms)"},
      {"Label19", "--", "３．Non-Clip最大出力電圧 Rl-3 (Vrms)"},
      // Captions are their own names and need no description.
      {"Label20", "１．コレクタ損失の最大瞬時値。", ""},
      {"Label24", "Ω時 ->", ""},
      {"Label46", "Vrms)", ""},
  };
  Open([&] {
    for (const auto& h : heard) {
      QLabel* label = Find<QLabel>(windows->form3, h.label);
      EXPECT_EQ(Heard(label, QAccessible::Name), QString::fromUtf8(h.name)) << h.label;
      EXPECT_EQ(Heard(label, QAccessible::Description), QString::fromUtf8(h.description))
          << h.label;
    }
  });

  // Another showing is heard with its own figures.
  Type("Edit4", QStringLiteral("4"));
  // With 4 Ω the loss becomes 900 / (4 * 5) = 45.
  Open([this] {
    EXPECT_EQ(Heard(Find<QLabel>(windows->form3, "Label21"), QAccessible::Name),
              QStringLiteral("4"));
    EXPECT_EQ(Heard(Find<QLabel>(windows->form3, "Label27"), QAccessible::Name),
              QStringLiteral("45"));
  });
}

TEST_F(InformationWindow, ErrorIsShownFirstAndTheWindowStillOpens) {
  Start();
  Type("Edit14", QStringLiteral("1R"));
  bool errorBeforeOpen = false;
  // Replaces the handler Start() left in place, so it has to fill errors itself for the count
  // below.
  Desktop::Instance().showError = [&](const QString& text) {
    errors.push_back(text);
    // Sampled at the moment of the error; the flag starts false, so an error that never comes
    // fails too.
    errorBeforeOpen = !windows->form3.isVisible();
  };
  Open([this] {
    EXPECT_EQ(Figure("Label27"), QStringLiteral("xx"));  // nothing written on a first showing
  });
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], QStringLiteral("'1R' は浮動小数点数ではありません."));
  EXPECT_TRUE(errorBeforeOpen);
}

TEST_F(InformationWindow, CloseButtonReturnsToTheMainWindow) {
  Start();
  bool closed = false;
  // Queued before the trigger, which blocks in the window's own event loop; that loop then fires
  // the timer.
  QTimer::singleShot(0, &windows->form3, [&] {
    QTest::mouseClick(Find<QPushButton>(windows->form3, "Button1"), Qt::LeftButton);
    // Read straight after the click, so it is the button that closed the window.
    closed = !windows->form3.isVisible();
  });
  Find<QAction>(main(), "N2")->trigger();
  EXPECT_TRUE(closed);
}

TEST_F(WindowsTest, VersionWindowNamesTheProgram) {
  Start();
  bool closed = false;
  QTimer::singleShot(0, &windows->form2, [&] {
    EXPECT_TRUE(windows->form2.isVisible());
    EXPECT_EQ(windows->form2.windowTitle(), QStringLiteral("Version"));
    EXPECT_EQ(Find<QLabel>(windows->form2, "Label1")->text(), QStringLiteral("Korvane"));
    EXPECT_EQ(Find<QLabel>(windows->form2, "Label2")->text(),
              QStringLiteral("Ver ") + QString::fromLatin1(kVersion));
    EXPECT_FALSE(Find<QLabel>(windows->form2, "Image1")->pixmap().isNull());
    // This click also ends the modal loop and lets the trigger below return.
    QTest::mouseClick(Find<QPushButton>(windows->form2, "Button1"), Qt::LeftButton);
    closed = !windows->form2.isVisible();
  });
  Find<QAction>(main(), "N1")->trigger();
  EXPECT_TRUE(closed);
  EXPECT_EQ(windows->form2.size(), QSize(271, 86));
}

}  // namespace
}  // namespace korvane
