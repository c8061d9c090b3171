// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>

#include "app/desktop/errorbox.h"
#include "app/windowset.h"
#include "bench/benchsupport.h"
#include "bench/windowsupport.h"

namespace korvane::bench {
namespace {

// Fields of the read-out: volts, amperes, watts.
constexpr std::array<const char*, 3> kReadout{"Edit7", "Edit8", "Edit16"};

// One mouse move over the chart of the real main window, delivered as the platform delivers it,
// against the least it must do: set three numbers in three line edits. The pointer alternates
// between two neighbouring pixels, so every move changes all three figures.
void BM_CursorMoveAgainstSetText(benchmark::State& state) {
  CountedErrors errors;
  WindowSet windows;
  TForm1& form = windows.form1;
  QWidget* image = form.findChild<QWidget*>(QStringLiteral("Image1"));
  std::array<QLineEdit*, 3> fields{};
  for (std::size_t i = 0; i < kReadout.size(); ++i) {
    fields[i] = form.findChild<QLineEdit*>(QString::fromLatin1(kReadout[i]));
  }
  if (!image || std::find(fields.begin(), fields.end(), nullptr) != fields.end()) {
    state.SkipWithError("the main window lacks the chart or a read-out field");
    return;
  }
  form.show();
  if (!Exposed(form)) {
    state.SkipWithError("the main window was never exposed");
    return;
  }

  const std::array<QPoint, 2> pixels{QPoint(150, 120), QPoint(151, 121)};
  const auto move = [image](QPoint pixel) {
    QMouseEvent event(QEvent::MouseMove, QPointF(pixel), image->mapToGlobal(QPointF(pixel)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(image, &event);
  };

  // The figures each pixel shows, for the floor to write.
  std::array<std::array<QString, 3>, 2> figures;
  for (std::size_t p = 0; p < pixels.size(); ++p) {
    move(pixels[p]);
    for (std::size_t i = 0; i < fields.size(); ++i) figures[p][i] = fields[i]->text();
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (figures[0][i] == figures[1][i] || figures[0][i].isEmpty()) {
      state.SkipWithError("the read-out does not follow the pointer");
      return;
    }
  }

  // Three bare line edits in a shown window, with the application's font like the real ones.
  QWidget floorWindow;
  std::array<QLineEdit*, 3> floorFields{};
  for (std::size_t i = 0; i < floorFields.size(); ++i) {
    floorFields[i] = new QLineEdit(&floorWindow);
    floorFields[i]->setGeometry(8 + int(i) * 90, 8, 80, 20);
  }
  floorWindow.show();
  if (!Exposed(floorWindow)) {
    state.SkipWithError("the floor's window was never exposed");
    return;
  }

  std::size_t movePixel = 0;
  std::size_t floorPixel = 0;
  TimeAgainst(
      state,
      [&] {
        move(pixels[movePixel]);
        movePixel ^= 1;
      },
      [&] {
        for (std::size_t i = 0; i < floorFields.size(); ++i) {
          floorFields[i]->setText(figures[floorPixel][i]);
        }
        floorPixel ^= 1;
      },
      kFloor);
  if (errors.Count() > 0) state.SkipWithError("a mouse move raised an error");
}
BENCHMARK(BM_CursorMoveAgainstSetText)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane::bench
