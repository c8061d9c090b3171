// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/widgets/groupbox.h"

namespace korvane {
namespace {

// The largest difference of one colour channel between two pictures of the same size.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return largest;
}

// A kept-picture box and the style's own, one above the other in one window, each with a field.
struct TwoBoxes {
  TwoBoxes() {
    window.resize(320, 420);
    for (QGroupBox* box : {static_cast<QGroupBox*>(&kept), &plain}) {
      box->setParent(&window);
      box->setTitle(QStringLiteral("電源"));
      auto* layout = new QVBoxLayout(box);
      auto* field = new QLineEdit(QStringLiteral("10"), box);
      // Neither field has the focus, whose frame and cursor would tell them apart.
      field->setFocusPolicy(Qt::NoFocus);
      layout->addWidget(field);
    }
    kept.setGeometry(10, 10, 220, 120);
    plain.setGeometry(10, 200, 220, 120);
    window.show();
  }

  // What the screen shows of each box.
  QImage Shown(const QWidget& box) {
    QApplication::processEvents();
    const QPoint at = box.mapTo(&window, QPoint(0, 0));
    return window.screen()
        ->grabWindow(window.winId(), at.x(), at.y(), box.width(), box.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  QWidget window;
  GroupBox kept;
  QGroupBox plain;
};

// The kept picture shows what the style draws, and is drawn again whenever the box's look changes:
// a stale one would show the last title, font, size, state or backdrop. The frame's edge may
// round one unit apart, as the style's own does where a box sits elsewhere in a window.
TEST(GroupBox, ShowsTheStylesBoxThroughEveryChangeOfItsLook) {
  TwoBoxes boxes;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&boxes.window));
  struct Change {
    const char* what;
    std::function<void(QGroupBox&)> apply;
  };
  const Change changes[] = {
      {"as made", [](QGroupBox&) {}},
      {"title", [](QGroupBox& box) { box.setTitle(QStringLiteral("出力段の並列数と抵抗")); }},
      {"font",
       [](QGroupBox& box) {
         QFont font = box.font();
         font.setPixelSize(20);
         box.setFont(font);
       }},
      {"size", [](QGroupBox& box) { box.resize(260, 150); }},
      {"disabled", [](QGroupBox& box) { box.setEnabled(false); }},
      {"palette",
       [](QGroupBox& box) {
         QPalette palette = box.palette();
         palette.setColor(QPalette::WindowText, Qt::darkRed);
         box.setPalette(palette);
       }},
      {"backdrop",
       [&boxes](QGroupBox&) {
         QPalette palette = boxes.window.palette();
         palette.setColor(QPalette::Window, QColor(200, 220, 240));
         boxes.window.setPalette(palette);
       }},
  };
  for (const Change& change : changes) {
    change.apply(boxes.kept);
    change.apply(boxes.plain);
    const QImage kept = boxes.Shown(boxes.kept);
    const QImage plain = boxes.Shown(boxes.plain);
    ASSERT_EQ(kept.size(), plain.size()) << change.what;
    EXPECT_LE(LargestDifference(kept, plain), 1) << change.what;
  }
}

}  // namespace
}  // namespace korvane
