// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

#include "translations/language.h"

namespace korvane {

// The answer to unsaved changes when their design file is about to be closed.
enum class SaveChanges { Save, Discard, Cancel };

// What the program asks of the desktop beyond its own windows: the one seam through which it
// shows boxes, uses the clipboard and opens documents. Tests replace the members.
struct Desktop {
  // Empties the clipboard and, unless the image is null, places one bitmap copy of it there.
  std::function<void(const QImage& image)> copyImage;
  // Places a text on the clipboard.
  std::function<void(const QString& text)> copyText;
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
  // The file dialog for a file to open: its caption, the folder it starts in (empty: the current
  // one) and its filters (";;" between them, the first one chosen, "すべてのファイル (*)" added
  // last). The chosen path, or empty when the user cancelled.
  std::function<QString(const QString& caption, const QString& folder, const QString& filters)>
      chooseOpenPath;
  // The file dialog for a file to save: its caption, the path it suggests, and its filters (";;"
  // between them, the first one chosen), whose pattern gives a name typed without a suffix its
  // suffix. Asks before replacing a file. The chosen path, or empty when the user cancelled.
  std::function<QString(const QString& caption, const QString& suggested, const QString& filters)>
      chooseSavePath;
  // Asks whether the unsaved changes to the design file (as the user knows its name) are saved
  // before it is closed: 保存, 破棄 or キャンセル.
  std::function<SaveChanges(const QString& file)> askSaveChanges;
  // The recently used design files, most recent first, kept in the user's settings: paths only,
  // nothing of the designs themselves.
  std::function<QStringList()> recentDesigns;
  std::function<void(const QStringList& paths)> setRecentDesigns;
  // Keeps the language the user chose for the next start, beside the recent designs.
  std::function<void(Language language)> keepLanguage;

  static Desktop& Instance();
  // Puts back the real services.
  static void Restore();
};

}  // namespace korvane
