// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace korvane {

// What the program asks of the desktop beyond its own windows. Tests replace the members.
struct Desktop {
  // Empties the clipboard and, unless the image is null, places one bitmap copy of it there.
  std::function<void(const QImage& image)> copyImage;
  // Opens a file, by its absolute path, with the desktop's own program for it. False when the
  // desktop could not hand it to one.
  std::function<bool(const QString& path)> openDocument;
  // Tells the user what went wrong outside the design's figures: a modal box with the caption
  // "Korvane", the warning icon and OK, the text shown as it is (never read as markup).
  std::function<void(const QString& text)> showMessage;
  // The folder holding the running program.
  std::function<QString()> programFolder;

  static Desktop& Instance();
  // Puts back the real clipboard, document opening, message box and program folder.
  static void Restore();
};

}  // namespace korvane
