// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace korvane {

// What the program asks of the desktop beyond its own windows: the one seam through which it
// shows boxes, uses the clipboard and opens documents. Tests replace the members.
struct Desktop {
  // Empties the clipboard and, unless the image is null, places one bitmap copy of it there.
  std::function<void(const QImage& image)> copyImage;
  // Opens a file, by its absolute path, with the desktop's own program for it. False when the
  // desktop could not hand it to one.
  std::function<bool(const QString& path)> openDocument;
  // The error box: a modal box with the caption "Korvane", the error icon and OK, showing the
  // text as it is (it quotes what the user typed, which may look like markup).
  std::function<void(const QString& text)> showError;
  // Tells the user what went wrong outside the design's figures: a modal box with the caption
  // "Korvane", the warning icon and OK, the text shown as it is (never read as markup).
  std::function<void(const QString& text)> showMessage;
  // The folder holding the running program.
  std::function<QString()> programFolder;

  static Desktop& Instance();
  // Puts back the real services.
  static void Restore();
};

}  // namespace korvane
