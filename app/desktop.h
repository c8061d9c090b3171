#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace korvane {

// What the program asks of the desktop beyond its own windows. Tests replace the members.
struct Desktop {
  // Empties the clipboard and, unless the image is null, places one bitmap copy of it there.
  std::function<void(const QImage& image)> copyImage;
  // Opens a document by name, relative to the current directory, with the desktop's own
  // program for it. The result is ignored.
  std::function<void(const QString& name)> openDocument;

  static Desktop& Instance();
  // Puts back the real clipboard and document opening.
  static void Restore();
};

}  // namespace korvane
