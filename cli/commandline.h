// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>

#include "translations/language.h"

namespace korvane {

// What the command line asks for: the windows (with a design to open, or none), or one of the
// uses without a window, which print their result and end.
enum class RunMode {
  Windows,
  Help,         // --help
  Version,      // --version
  ExportChart,  // --export-chart OUT.png|OUT.svg [FILE.kvd]
  Figures,      // --figures [--json] [FILE.kvd]
  Analysis,     // --analysis [--json] [--load-curve N=FILE]... [--load-model N=TEXT]... [FILE.kvd]
  Mistaken,     // options the program does not know, or that do not go together
};

// A load's impedance curve given on the command line, in place of the design's: an impedance
// file (--load-curve N=FILE) or a Thiele-Small model's text (--load-model N=TEXT).
struct LoadCurveOption {
  std::size_t load = 0;  // from 0; N − 1
  bool model = false;
  QString value;  // the file's path or the model's text

  friend bool operator==(const LoadCurveOption&, const LoadCurveOption&) = default;
};

struct CommandLine {
  RunMode mode = RunMode::Windows;
  QString designFile;  // empty: the built-in defaults
  QString output;      // the chart's file, for ExportChart
  bool json = false;
  QList<LoadCurveOption> loadCurves;  // for Analysis, at most one a load
  // --lang: the language of this run, windows and uses without them alike; the choice kept in
  // the user's settings stays as it is. None: the kept choice.
  std::optional<Language> language;
  QString mistake;  // what is wrong, for Mistaken
};

// Exit statuses of the uses without a window.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // a design that cannot be opened or computed, a failed write
inline constexpr int kExitUsage = 2;   // a command line the program does not understand

// Reads the arguments, the program's name first. Qt's own options (-platform, -style ...) are
// passed over: the application takes them. Needs no application object.
CommandLine ReadCommandLine(const QStringList& arguments);

// The language a run speaks: --lang's where the arguments give a valid one, else the choice kept
// in the user's settings (Japanese where none is). Read apart from ReadCommandLine, since the
// parser's texts (the help, its mistakes) are made in the language in use when it is built, and
// a command line with a mistake elsewhere still has its language.
Language LanguageOfRun(const QStringList& arguments);

// The arguments as the process got them, before any application object exists: good enough to
// tell the windows from the other uses (the options are ASCII).
QStringList EarlyArguments(int argc, char** argv);

// Runs a use without a window from start to end, its application object included: on a display
// of its own making where it draws (the offscreen platform, unless one is named), so it works
// without a display. Returns the exit status.
int RunWithoutWindows(int& argc, char** argv);

}  // namespace korvane
