// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <chrono>

#include "app/desktop/desktop.h"
#include "bench/benchsupport.h"

namespace korvane::bench {

// Error boxes are counted instead of shown, so a benchmark never waits on a modal box; the
// desktop's own services are given back at its end.
class CountedErrors final {
 public:
  CountedErrors() {
    Desktop::Instance().showError = [this](const QString&) { ++count_; };
  }
  ~CountedErrors() { Desktop::Restore(); }
  CountedErrors(const CountedErrors&) = delete;
  CountedErrors& operator=(const CountedErrors&) = delete;

  int Count() const { return count_; }

 private:
  int count_ = 0;
};

// Waits until a shown window is exposed and has painted once, as the user first sees it; false
// if it never is (a platform without windows).
inline bool Exposed(QWidget& window) {
  constexpr std::chrono::seconds kExposeTimeout{10};
  const auto deadline = Clock::now() + kExposeTimeout;
  while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
    if (Clock::now() > deadline) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  QApplication::processEvents();
  return true;
}

}  // namespace korvane::bench
