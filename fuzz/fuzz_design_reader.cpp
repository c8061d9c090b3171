// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a design file: the reader never crashes or hangs, refuses with a problem bytes can
// have and a message naming the file, and whatever it accepts is written back to bytes that read
// as the same design and are written again unchanged. The texts it reads then go through the
// check for fields that no longer parse, in the point and the comma number format.

#include <QByteArray>
#include <QByteArrayView>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <variant>

#include "designfile/designfile.h"
#include "fuzz/fuzzsupport.h"

namespace korvane::fuzz {
namespace {

const QString kFile = QStringLiteral("fuzz.kvd");

void CheckRefusal(const DesignFileError& error, const QByteArray& bytes) {
  const QString shown = QString::fromUtf8(bytes);
  switch (error.problem) {
    case DesignFileProblem::CannotRead:
    case DesignFileProblem::NotAFile:
    case DesignFileProblem::CannotSave:
    case DesignFileProblem::TooLargeToSave:
      Fail("a problem only a file on disk can have", shown, error.Message());
    default:
      break;
  }
  const QString message = error.Message();
  if (!message.startsWith(QStringLiteral("'") + kFile + QStringLiteral("' "))) {
    Fail("a message that does not start with the file's name", shown, message);
  }
  if (error.problem == DesignFileProblem::NotUtf8 && QByteArrayView(bytes).isValidUtf8()) {
    Fail("valid UTF-8 refused as not UTF-8", shown);
  }
}

void CheckRoundTrip(const Design& design, const QByteArray& bytes) {
  const QByteArray written = DesignToJson(design);
  if (!QByteArrayView(written).isValidUtf8()) {
    Fail("the design was written as something other than UTF-8", QString::fromUtf8(bytes));
  }
  // Escapes may make a file near the limit grow past it; saving refuses such a design.
  if (written.size() > kMaxDesignFileBytes) return;
  const DesignOrError again = DesignFromJson(written, kFile);
  if (const auto* error = std::get_if<DesignFileError>(&again)) {
    Fail("the design as written does not read back", QString::fromUtf8(written), error->Message());
  }
  const Design& reread = std::get<Design>(again);
  if (reread != design) {
    Fail("the design changed on its way through the file", QString::fromUtf8(written));
  }
  if (DesignToJson(reread) != written) {
    Fail("the same design was written two ways", QString::fromUtf8(written));
  }
}

void CheckUnparsed(const Design& design) {
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    QLocale::setDefault(locale);
    const UnparsedTexts unparsed = TextsThatDoNotParse(design);
    for (const DesignInput input : unparsed.fields) {
      if (!design.Field(input)) {
        Fail("a missing field, which takes its default, listed as unparsed", QString());
      }
    }
  }
}

}  // namespace
}  // namespace korvane::fuzz

// The input is the file's bytes, as they are.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  using namespace korvane::fuzz;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const DesignOrError result = DesignFromJson(bytes, kFile);
  if (const auto* error = std::get_if<DesignFileError>(&result)) {
    CheckRefusal(*error, bytes);
    return 0;
  }
  const Design& design = std::get<Design>(result);
  CheckRoundTrip(design, bytes);
  CheckUnparsed(design);
  return 0;
}
