// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as an impedance file: the reader never crashes or hangs, refuses with a problem bytes
// can have and a message naming the file (and the line, for a line's fault, within the file's
// lines), and whatever it accepts is a curve the analysis can take: at least one point, the
// frequencies rising, |Z| above zero, the phase within ±90°, every number finite. The curve is
// then interpolated between and beyond its points, which must stay within the same bounds.

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <variant>

#include "fuzz/fuzzsupport.h"
#include "speaker/impedancefile.h"

namespace korvane::fuzz {
namespace {

const QString kFile = QStringLiteral("fuzz.zma");

void CheckRefusal(const ImpedanceFileError& error, const QByteArray& bytes) {
  const QString shown = QString::fromUtf8(bytes);
  if (error.problem == ImpedanceFileProblem::CannotRead ||
      error.problem == ImpedanceFileProblem::NotAFile) {
    Fail("a problem only a file on disk can have", shown, error.Message());
  }
  const QString message = error.Message();
  if (!message.startsWith(QStringLiteral("'") + kFile + QStringLiteral("' "))) {
    Fail("a message that does not start with the file's name", shown, message);
  }
  // A line's fault names a line the file has: at most one more than its line breaks.
  if (error.line < 0 || error.line > bytes.count('\n') + bytes.count('\r') + 1) {
    Fail("a line the file does not have", shown, message);
  }
  const bool aboutALine = error.problem != ImpedanceFileProblem::TooLarge &&
                          error.problem != ImpedanceFileProblem::TooManyPoints &&
                          error.problem != ImpedanceFileProblem::NoPoints;
  if (aboutALine != (error.line > 0)) Fail("a line named or left out wrongly", shown, message);
}

void CheckCurve(const ImpedanceCurve& curve, const QByteArray& bytes) {
  const QString shown = QString::fromUtf8(bytes);
  if (curve.IsEmpty()) Fail("an empty curve accepted", shown);
  double previous = 0;
  for (const ImpedancePoint& p : curve.Points()) {
    if (!(p.hz > previous) || !std::isfinite(p.hz)) Fail("frequencies that do not rise", shown);
    if (!(p.ohms > 0) || !std::isfinite(p.ohms)) Fail("a |Z| that is not above zero", shown);
    if (!(std::fabs(p.phaseDeg) <= 90)) Fail("a phase beyond 90 degrees", shown);
    previous = p.hz;
  }
  const auto& points = curve.Points();
  for (const double hz : {points.front().hz / 2, std::sqrt(points.front().hz * points.back().hz),
                          points.back().hz * 2}) {
    const ImpedancePoint at = curve.At(hz);
    if (!(at.ohms > 0) || !(std::fabs(at.phaseDeg) <= 90)) {
      Fail("an interpolated point outside the curve's bounds", shown);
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
  const CurveOrError result = ImpedanceCurveFromText(bytes, kFile);
  if (const auto* error = std::get_if<ImpedanceFileError>(&result)) {
    CheckRefusal(*error, bytes);
  } else {
    CheckCurve(std::get<ImpedanceCurve>(result), bytes);
  }
  return 0;
}
