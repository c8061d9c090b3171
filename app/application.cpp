// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"

#include <QApplication>

#include <memory>

#include "app/errorbox.h"
#include "app/uifont.h"
#include "app/windowset.h"

namespace korvane {

int RunKorvane(int& argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvane"));
  SetUpLook();
  std::unique_ptr<WindowSet> windows;
  Guarded([&windows] {
    windows = std::make_unique<WindowSet>();
    windows->form1.show();
  });
  if (!windows) return 0;
  QApplication::exec();
  return 0;
}

}  // namespace korvane
