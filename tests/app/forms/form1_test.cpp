// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QClipboard>
#include <QPushButton>
#include <QToolButton>

#include "app/forms/chartimage.h"
#include "app/widgets/spinbutton.h"
#include "canvas/chartcanvas.h"
#include "chart/chartstate.h"
#include "tests/app/windowsfixture.h"
#include "tests/support/knownerrors.h"

namespace korvane {
namespace {

const QString kXxNotANumber = test::InBox(test::NotANumber(QStringLiteral("xx.x")));

class MainWindow : public WindowsTest {
 protected:
  QColor ChartAt(int x, int y) { return ChartOnScreen().pixelColor(x, y); }
  void StepSpinner(const char* spinner, const char* arrow) {
    QTest::mouseClick(Find<SpinButton>(main(), spinner)->findChild<QToolButton*>(arrow),
                      Qt::LeftButton);
  }
  // Arrives at the pixel from its neighbour: Qt reports no move to where the pointer already is.
  void MoveOverChart(QPoint pixel) {
    QTest::mouseMove(Find(main(), "Image1"), pixel + QPoint(1, 1));
    QTest::mouseMove(Find(main(), "Image1"), pixel);
  }
};

TEST_F(MainWindow, StartsWithTheDefaultChart) {
  Start();
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(main().windowTitle(), QStringLiteral("Korvane"));
  EXPECT_FALSE(windows->form2.isVisible());
  EXPECT_FALSE(windows->form3.isVisible());
  EXPECT_EQ(Find<QLabel>(main(), "Label13")->text(), QStringLiteral("65.3846153846154"));
  // Grid line at 10 V, blue at 12 V and 12.5 A, red at 10 V and 6.54 A, green at (30 V, 0 A).
  EXPECT_EQ(ChartAt(73, 120), colors::kGray);
  EXPECT_EQ(ChartAt(84, 187), colors::kBlue);
  EXPECT_EQ(ChartAt(73, 217), colors::kRed);
  EXPECT_EQ(ChartAt(84, 240), colors::kGreen);  // 8 Ω at 16 V: 12 V, 2 A
  EXPECT_EQ(ChartOnScreen().size(), QSize(305, 265));
  // The image control is laid out at the size the chart is defined for.
  EXPECT_EQ(Find(main(), "Image1")->size(), kChartImageSize);
  // Fixed client area below the menu.
  EXPECT_EQ(main().centralWidget()->size(), QSize(632, 307));
}

TEST_F(MainWindow, CommaLocaleStartsWithoutAnError) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Start();
  QLocale::setDefault(QLocale::c());
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(Text("Edit17"), QStringLiteral("0,3"));
  EXPECT_EQ(ChartAt(73, 217), colors::kRed);
}

TEST_F(MainWindow, FailedStartLeavesNoChartUntilTheNextRedraw) {
  Start([this](TForm1&) { Field("Edit3")->clear(); });
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], QStringLiteral("'' は浮動小数点数ではありません."));
  EXPECT_TRUE(ChartOnScreen().isNull());
  // The read-out works from the zero state.
  MoveOverChart({100, 100});
  EXPECT_EQ(Text("Edit7"), QStringLiteral("0"));
  EXPECT_EQ(Text("Edit8"), QStringLiteral("0"));
  EXPECT_EQ(Text("Edit16"), QStringLiteral("0"));
  // Copying with no chart empties the clipboard and places nothing.
  Click("Button2");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_TRUE(copies[0].isNull());
  // A spinner step redraws without derating: grid, blue curve from the fields, then the label
  // still reads "xx.x".
  Type("Edit3", QStringLiteral("150"));
  StepSpinner("UpDown1", "up");
  EXPECT_EQ(errors.back(), kXxNotANumber);
  ASSERT_FALSE(ChartOnScreen().isNull());
  // At 55 A full scale, 12 V and 12.5 A is row 250 - 250 / 55 * 12.5 = 193.2.
  EXPECT_EQ(ChartAt(84, 193), colors::kBlue);
  EXPECT_EQ(ChartAt(84, 240), colors::kWhite);  // no load lines
}

TEST_F(MainWindow, BadFieldsStopTheRedrawWhereTheyAreRead) {
  Start();
  const QImage before = ChartOnScreen();
  // A bad rating stops the derating before anything is drawn.
  Type("Edit3", QString());
  Click("Button1");
  EXPECT_EQ(errors.back(), QStringLiteral("'' は浮動小数点数ではありません."));
  EXPECT_EQ(ChartOnScreen(), before);
  EXPECT_EQ(Find<QLabel>(main(), "Label13")->text(), QStringLiteral("65.3846153846154"));

  // A bad saturation voltage leaves grid and curves, no load lines.
  Type("Edit3", QStringLiteral("150"));
  Type("Edit15", QStringLiteral("2V"));
  Click("Button1");
  EXPECT_EQ(errors.back(), QStringLiteral("'2V' は浮動小数点数ではありません."));
  EXPECT_EQ(ChartAt(84, 187), colors::kBlue);
  EXPECT_EQ(ChartAt(84, 240), colors::kWhite);  // no load lines

  // A click in the chart redraws like the button.
  Type("Edit15", QStringLiteral("2"));
  QTest::mouseClick(Find(main(), "Image1"), Qt::LeftButton, {}, QPoint(150, 150));
  EXPECT_EQ(ChartAt(84, 240), colors::kGreen);
  EXPECT_EQ(errors.size(), 2u);
  // Nothing of what was typed is lost.
  EXPECT_EQ(Text("Edit15"), QStringLiteral("2"));
}

TEST_F(MainWindow, SpinnersWriteTheirOwnPosition) {
  Start();
  QStringList positions;
  for (int step = 0; step < 10; ++step) {
    StepSpinner("UpDown2", "down");
    positions << Text("Edit2");
  }
  EXPECT_EQ(positions.join(u' '), QStringLiteral("45 40 35 30 25 20 15 10 5 1"));
  EXPECT_EQ(main().GetChart().State().vceFullScale, 1);

  // The spinner is not bound to the field: after 80 was typed, one step up from 1 writes 6.
  Type("Edit2", QStringLiteral("80"));
  Click("Button1");
  EXPECT_EQ(main().GetChart().State().vceFullScale, 80);
  StepSpinner("UpDown2", "up");
  EXPECT_EQ(Text("Edit2"), QStringLiteral("6"));
  EXPECT_EQ(main().GetChart().State().vceFullScale, 6);
  EXPECT_TRUE(errors.empty());
}

TEST_F(MainWindow, StepUpAfterTypingWritesTheSpinnersPosition) {
  Start();
  Type("Edit2", QStringLiteral("80"));
  Click("Button1");
  StepSpinner("UpDown2", "up");
  EXPECT_EQ(Text("Edit2"), QStringLiteral("55"));
  EXPECT_EQ(main().GetChart().State().vceFullScale, 55);
  // The vertical spinner alike, for the current scale.
  StepSpinner("UpDown1", "up");
  EXPECT_EQ(Text("Edit1"), QStringLiteral("55"));
  EXPECT_EQ(main().GetChart().State().icFullScale, 55);
}

TEST_F(MainWindow, SpinnerRedrawKeepsTheDeratedValue) {
  Start();
  Type("Edit10", QStringLiteral("175"));  // would derate to 0
  StepSpinner("UpDown1", "up");
  EXPECT_EQ(Find<QLabel>(main(), "Label13")->text(), QStringLiteral("65.3846153846154"));
}

TEST_F(MainWindow, CursorReadOut) {
  Start();
  MoveOverChart({73, 200});
  EXPECT_EQ(Text("Edit7"), QStringLiteral("10"));
  EXPECT_EQ(Text("Edit8"), QStringLiteral("10"));
  EXPECT_EQ(Text("Edit16"), QStringLiteral("100"));
  // Left of and below the axes the values are negative: (0 - 15) * 50 / 290.
  MoveOverChart({0, 264});
  EXPECT_EQ(Text("Edit7"), QStringLiteral("-2.58620689655172"));
  EXPECT_EQ(Text("Edit8"), QStringLiteral("-2.8"));
  // Bad text in the input fields never stops it; a new full scale counts from the next redraw.
  Type("Edit2", QStringLiteral("oops"));
  MoveOverChart({73, 200});
  EXPECT_EQ(Text("Edit7"), QStringLiteral("10"));
  EXPECT_TRUE(errors.empty());
}

// Every box the program writes into shows the beginning of its text: a long read-out reads
// from its first digit. Checked on what the box shows (where its first character is drawn), not
// only on the text it holds.
TEST_F(MainWindow, WrittenBoxesShowTheBeginningOfTheirText) {
  Start();
  MoveOverChart({100, 100});
  StepSpinner("UpDown1", "up");
  StepSpinner("UpDown2", "down");
  const struct {
    const char* name;
    const char* text;
  } boxes[] = {
      // (100 - 15) * 50 / 290 and (265 - 100 - 15) * 50 / 250, and their product
      {"Edit7", "14.6551724137931"},
      {"Edit8", "30"},
      {"Edit16", "439.655172413793"},
      {"Edit1", "55"},
      {"Edit2", "45"},
      {"Edit17", "0.3"},  // a default
  };
  for (const auto& box : boxes) {
    QLineEdit* field = Field(box.name);
    EXPECT_EQ(field->text(), QString::fromUtf8(box.text)) << box.name;
    EXPECT_EQ(field->cursorPosition(), 0) << box.name;
    // The cursor before the first character sits at the box's left edge only when the text is
    // scrolled to its start.
    EXPECT_LT(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 6) << box.name;
  }
}

TEST_F(MainWindow, FailedRedrawMixesTheScales) {
  Start();
  Type("Edit2", QStringLiteral("100"));
  Type("Edit1", QStringLiteral("x"));
  Click("Button1");
  ASSERT_EQ(errors.size(), 1u);
  // The new horizontal scale is taken, the vertical one kept: 58 * 100 / 290 = 20.
  MoveOverChart({73, 200});
  EXPECT_EQ(Text("Edit7"), QStringLiteral("20"));
  EXPECT_EQ(Text("Edit8"), QStringLiteral("10"));
}

TEST_F(MainWindow, CopiesTheChartUnchanged) {
  Start();
  Click("Button2");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0], ChartOnScreen());
}

TEST_F(MainWindow, RealClipboardReceivesTheBitmap) {
  Desktop::Restore();
  Start();
  Click("Button2");
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            ChartOnScreen());
}

TEST_F(MainWindow, DigitsOnlyFieldsRefuseTypedNonDigitsButTakePaste) {
  Start();
  Type("Edit3", QStringLiteral("1a.5-,"));
  EXPECT_EQ(Text("Edit3"), QStringLiteral("15"));
  Type("Edit9", QStringLiteral("1.5"));  // not digits-only
  EXPECT_EQ(Text("Edit9"), QStringLiteral("1.5"));
  for (const char* name : {"Edit5", "Edit6", "Edit10", "Edit13"}) {
    Type(name, QStringLiteral("-7"));
    EXPECT_EQ(Text(name), QStringLiteral("7")) << name;
  }
  // Whatever modifier is held, a key that would insert a non-digit is refused.
  QLineEdit* pc = Field("Edit3");
  pc->setFocus();
  QTest::keyClick(pc, Qt::Key_End);
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {
      {Qt::Key_A, Qt::AltModifier},
      {Qt::Key_Period, Qt::AltModifier},
      {Qt::Key_Minus, Qt::AltModifier},
      {Qt::Key_E, Qt::AltModifier},
      {Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier},  // AltGr on a Windows keyboard
      {Qt::Key_Comma, Qt::ShiftModifier | Qt::AltModifier},
  };
  for (const auto& k : keys) QTest::keyClick(pc, k.key, k.modifiers);
  EXPECT_EQ(pc->text(), QStringLiteral("15"));
  QTest::keyClick(pc, Qt::Key_7, Qt::AltModifier);  // a digit is a digit
  EXPECT_EQ(pc->text(), QStringLiteral("157"));
  // The editing shortcuts still work: select all, copy, cut, undo.
  QTest::keyClick(pc, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(pc, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("157"));
  QTest::keyClick(pc, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(pc->text(), QString());
  QTest::keyClick(pc, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(pc->text(), QStringLiteral("157"));

  QGuiApplication::clipboard()->setText(QStringLiteral("2.5"));
  QLineEdit* field = Field("Edit13");
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field->text(), QStringLiteral("2.5"));
}

TEST_F(MainWindow, TabWalksTheInputsThenTheButtons) {
  Start();
  QApplication::setActiveWindow(&main());
  Field("Edit3")->setFocus();
  QStringList order{QApplication::focusWidget()->objectName()};
  for (int k = 0; k < 14; ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    order << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(order.join(u' '), QStringLiteral("Edit3 Edit9 Edit5 Edit6 Edit15 Edit17 Edit10 Edit4 "
                                             "Edit11 Edit12 Edit13 Edit14 Button1 Button2 Edit3"));
}

TEST_F(MainWindow, LayoutTextsAndMenus) {
  Start();
  const struct {
    const char* name;
    const char* text;
    const char* tooltip;
  } fields[] = {
      {"Edit3", "150", "デバイスの許容損失"},
      {"Edit9", "1", "接合部ケース間熱抵抗"},
      {"Edit5", "40", "最大Ic、Id"},
      {"Edit6", "100", "VceoまたはVdss"},
      {"Edit15", "2", "出力デバイスの飽和電圧"},
      {"Edit17", "0.3", "ケースと周囲空間との間の熱抵抗"},
      {"Edit1", "50", ""},
      {"Edit10", "90", "想定動作上限温度"},
      {"Edit4", "8", "想定負荷－１"},
      {"Edit11", "6", "想定負荷－２"},
      {"Edit12", "0", "想定負荷－３"},
      {"Edit13", "30", "無信号時電源電圧"},
      {"Edit14", "1", "電源の出力インピーダンス"},
      {"Edit2", "50", ""},
  };
  for (const auto& f : fields) {
    EXPECT_EQ(Text(f.name), QString::fromUtf8(f.text)) << f.name;
    EXPECT_EQ(Field(f.name)->toolTip(), QString::fromUtf8(f.tooltip)) << f.name;
  }
  EXPECT_EQ(Find<QPushButton>(main(), "Button1")->toolTip(),
            QStringLiteral("Pcカーブ、ロードカーブを描画します。"));
  // The loads' captions in their load lines' colours: green, fuchsia, maroon.
  const struct {
    const char* name;
    QColor color;
  } captions[] = {{"Label4", QColor(0, 128, 0)},
                  {"Label14", QColor(255, 0, 255)},
                  {"Label15", QColor(128, 0, 0)}};
  for (const auto& c : captions) {
    EXPECT_EQ(Find<QLabel>(main(), c.name)->palette().color(QPalette::WindowText), c.color)
        << c.name;
  }
  EXPECT_EQ(Find<QLabel>(main(), "Label11")->text(),
            QStringLiteral("Pc_Line2 =  \u3000         ℃時->"));
  const struct {
    const char* name;
    const char* text;
  } actions[] = {
      {"Exit1", "終了(&X)"},
      {"N2", "現設定での各情報(&I)"},
      {"Tutorial1", "使い方(&H)"},
      {"N1", "バージョン(&V)"},
  };
  for (const auto& a : actions) {
    EXPECT_EQ(Find<QAction>(main(), a.name)->text(), QString::fromUtf8(a.text));
  }
}

TEST_F(MainWindow, FieldsAreNamedForScreenReaders) {
  Start();
  const struct {
    const char* name;
    const char* accessible;
  } fields[] = {
      {"Edit3", "Pc(at 25℃) (W)"}, {"Edit9", "Rth(j-c) (℃/W)"}, {"Edit13", "Vcc(V)"},
      {"Edit14", "Supply-Ro(Ω)"},  {"Edit7", "Vce (V)"},        {"Edit16", "Pc (W)"},
  };
  for (const auto& f : fields) {
    EXPECT_EQ(Heard(Field(f.name), QAccessible::Name), QString::fromUtf8(f.accessible)) << f.name;
  }
  // The derated figure is cut by its label; the tooltip holds all of it. A screen reader hears
  // the whole figure as the name, and what it is as the description.
  QLabel* derated = Find<QLabel>(main(), "Label13");
  EXPECT_EQ(derated->width(), 19);
  EXPECT_EQ(derated->toolTip(), QStringLiteral("65.3846153846154"));
  EXPECT_EQ(Heard(derated, QAccessible::Name), QStringLiteral("65.3846153846154"));
  EXPECT_EQ(Heard(derated, QAccessible::Description), QStringLiteral("Pc_Line2 (W)"));
  // The spinners' arrows are named by the step they make.
  for (const char* spinner : {"UpDown1", "UpDown2"}) {
    auto* spin = Find<SpinButton>(main(), spinner);
    EXPECT_EQ(Heard(spin->findChild<QToolButton*>("up"), QAccessible::Name), QStringLiteral("+5"));
    EXPECT_EQ(Heard(spin->findChild<QToolButton*>("down"), QAccessible::Name),
              QStringLiteral("-5"));
  }
}

TEST_F(MainWindow, ExitClosesTheWindow) {
  Start();
  Find<QAction>(main(), "Exit1")->trigger();
  EXPECT_FALSE(main().isVisible());
}

}  // namespace
}  // namespace korvane
