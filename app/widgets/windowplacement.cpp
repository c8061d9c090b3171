// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/widgets/windowplacement.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "app/desktop/errorbox.h"

namespace korvane {

// Centres the window's frame within the screen's available area; ShowModal does this after its
// handler has run, so a size set there counts.
void CentreOnFirstShow(QWidget& window) {
  if (window.testAttribute(Qt::WA_Moved)) return;
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  QRect frame = window.frameGeometry();
  frame.moveCenter(available.center());
  // move() itself sets WA_Moved, so later calls return at the first test.
  window.move(frame.topLeft());
}

void ShowModal(QDialog& dialog, const std::function<void()>& showHandler) {
  if (showHandler) Guarded(showHandler);
  CentreOnFirstShow(dialog);
  dialog.exec();
}

}  // namespace korvane
