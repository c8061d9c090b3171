// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QFontMetrics>
#include <QPalette>

#include "app/widgets/widgettext.h"
#include "tests/app/windowsfixture.h"

namespace korvane {
namespace {

class Labels : public WindowsTest {
 protected:
  // Every label of the window that the layout does not fix in size is at least as wide as its
  // text in the font it is really drawn with (a substitute where the UI font is missing), inside
  // the window.
  void ExpectWholeTexts(QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      if (IsFixedSize(*label) || label->window() != &window) continue;  // not its dialogs' labels
      const int textWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
      EXPECT_GE(label->width(), textWidth)
          << window.objectName().toStdString() << " " << label->objectName().toStdString() << " \""
          << label->text().toStdString() << "\"";
      // and the window holds the whole label.
      const QPoint end = label->mapTo(&window, QPoint(label->width(), 0));
      EXPECT_LE(end.x(), window.width()) << label->objectName().toStdString();
    }
  }
};

class LabelsInEachLanguage : public Labels, public ::testing::WithParamInterface<Language> {};

TEST_P(LabelsInEachLanguage, EveryLabelNotFixedInSizeShowsItsWholeText) {
  Start();
  UseLanguage(GetParam());
  Type("Edit4", QStringLiteral("4.7"));
  Type("Edit11", QStringLiteral("10"));
  Type("Edit12", QStringLiteral("100"));
  WhileModal(
      windows->form3, [this] { Find<QAction>(main(), "N2")->trigger(); },
      [this] {
        for (const char* name : {"Label21", "Label2"}) {
          EXPECT_EQ(Find<QLabel>(windows->form3, name)->text(), QStringLiteral("4.7"));
        }
        ExpectWholeTexts(windows->form3);
      });
  ExpectWholeTexts(main());
  WhileModal(
      windows->form2, [this] { Find<QAction>(main(), "N1")->trigger(); },
      [this] { ExpectWholeTexts(windows->form2); });
  // Labels grow from their laid-out place and never shrink below their laid-out width.
  EXPECT_EQ(Find<QLabel>(windows->form3, "Label23")->pos(), QPoint(56, 56));
  EXPECT_GE(Find<QLabel>(windows->form3, "Label23")->width(), 12);
  EXPECT_EQ(Find<QLabel>(windows->form2, "Label2")->pos(), QPoint(112, 32));
  EXPECT_TRUE(errors.empty());
}

// English captions are longer than the Japanese ones they stand for.
INSTANTIATE_TEST_SUITE_P(Languages, LabelsInEachLanguage,
                         ::testing::Values(Language::Japanese, Language::English));

// Tick labels stay black on their white boxes under a dark desktop theme: the chart is the same
// bitmap whatever the window-text colour.
TEST_F(Labels, TickLabelsStayBlackUnderADarkPalette) {
  Start();
  const QImage light = ChartOnScreen();
  const QPalette saved = QApplication::palette();
  QPalette dark = saved;
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::Window, QColor(32, 32, 32));
  dark.setColor(QPalette::Base, QColor(32, 32, 32));
  QApplication::setPalette(dark);
  windows.reset();
  Start();
  const QImage onDark = ChartOnScreen();
  QApplication::setPalette(saved);
  EXPECT_EQ(onDark, light);
  // The "10" under the horizontal axis: its box starts at ScreenX(9) = 67, 13 rows above the
  // bottom; some of its pixels are black.
  bool black = false;
  for (int x = 67; x < 80; ++x) {
    for (int y = 252; y < 265; ++y) black = black || onDark.pixelColor(x, y) == QColor(Qt::black);
  }
  EXPECT_TRUE(black);
}

}  // namespace
}  // namespace korvane
