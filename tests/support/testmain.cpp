// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLocale>

#include <gtest/gtest.h>

#include "translations/language.h"

#ifdef KORVANE_TEST_WIDGETS
#include <QApplication>

#include "app/desktop/uifont.h"
#else
#include <QGuiApplication>
#endif

// One application for the whole run, on the offscreen platform unless told otherwise: real
// widgets and real events without a display. The number notation starts as the point; tests that
// need the comma switch it themselves. The language is Japanese, as the program starts with no
// other chosen; tests that switch to English switch back.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef KORVANE_TEST_WIDGETS
  QApplication app(argc, argv);
  korvane::SetUpLook();
#else
  QGuiApplication app(argc, argv);
#endif
  QLocale::setDefault(QLocale::c());
  korvane::UseLanguage(korvane::Language::Japanese);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
