// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"

#include <QApplication>

#include <memory>

#include "app/desktop/errorbox.h"
#include "app/desktop/uifont.h"
#include "app/document/designdocument.h"
#include "app/windowset.h"
#include "cli/commandline.h"
#include "translations/language.h"

namespace korvane {

int RunKorvane(int& argc, char** argv) {
  // Told before any application exists, so that the uses without a window need no display.
  if (ReadCommandLine(EarlyArguments(argc, argv)).mode != RunMode::Windows) {
    return RunWithoutWindows(argc, argv);
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvane"));
  SetUpLook();
  const CommandLine commandLine = ReadCommandLine(QApplication::arguments());
  // Before any window is built, so each is built in it.
  UseLanguage(commandLine.language.value_or(KeptLanguage()));
  const QString designFile = commandLine.designFile;
  std::unique_ptr<WindowSet> windows;
  Guarded([&windows, &designFile] {
    windows = std::make_unique<WindowSet>();
    // Before the first showing, which draws the file's chart; a file that cannot be opened is
    // said, and the program starts from the defaults.
    if (!designFile.isEmpty()) windows->form1.Document().OpenAtStart(designFile);
    windows->form1.show();
  });
  if (!windows) return 0;
  QApplication::exec();
  return 0;
}

}  // namespace korvane
