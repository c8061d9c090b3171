// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speaker/thielesmall.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "core/mathconstants.h"
#include "speaker/plainnumber.h"

namespace korvane {

namespace {

// Turns a typed line of name=value parts into a checked driver model, then computes that model's
// impedance at one frequency or over its whole range. Parsing runs in two passes: the first files
// each part's raw text under its parameter, the second settles the box and only then reads the
// numbers, since the box decides which of them are required. The enumerators' values index both
// the name table and the filed texts, so their order must match the names'. The first fault found
// ends the parse. The curve is built by calling the single-frequency impedance at each step.
enum class Parameter { Re, Le, Fs, Qms, Qes, Box, Vas, Vb, Fb };

// The names as the model's text and its messages write them; read in any case.
constexpr std::array<const char*, 9> kNames{"Re",  "Le",  "fs", "Qms", "Qes",
                                            "box", "Vas", "Vb", "fb"};

QString NameOf(Parameter p) {
  return QString::fromLatin1(kNames[static_cast<std::size_t>(p)]);
}

std::optional<Parameter> ParameterNamed(const QString& name) {
  for (std::size_t k = 0; k < kNames.size(); ++k) {
    if (name.compare(QLatin1String(kNames[k]), Qt::CaseInsensitive) == 0) {
      return static_cast<Parameter>(k);
    }
  }
  return std::nullopt;
}

// The temporary byte array lives until PlainNumber returns, which is as long as its view is
// needed.
std::optional<double> NumberOf(const QString& text) {
  return PlainNumber(text.toLatin1());
}

}  // namespace

ThieleSmallOrError ParseThieleSmall(const QString& text) {
  // Blanks around '=' belong to the part; elsewhere they separate parts as commas do.
  QString normal = text;
  // Must come before the split: "Re = 3.2" would otherwise fall into "Re", "=" and "3.2", and the
  // first would be refused for having no '='.
  normal.replace(QRegularExpression(QStringLiteral("\\s*=\\s*")), QStringLiteral("="));
  const QStringList parts =
      normal.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts);
  if (parts.isEmpty()) return ThieleSmallError{ThieleSmallProblem::Empty, {}, {}};

  std::array<std::optional<QString>, kNames.size()> given;
  for (const QString& part : parts) {
    const qsizetype equals = part.indexOf(QLatin1Char('='));
    if (equals < 0) return ThieleSmallError{ThieleSmallProblem::NotAnAssignment, {}, part};
    const QString name = part.left(equals);
    const std::optional<Parameter> parameter = ParameterNamed(name);
    if (!parameter) return ThieleSmallError{ThieleSmallProblem::UnknownName, name, {}};
    std::optional<QString>& slot = given[static_cast<std::size_t>(*parameter)];
    if (slot) return ThieleSmallError{ThieleSmallProblem::Repeated, NameOf(*parameter), {}};
    // An empty value, as in "Re=", still fills the slot, so a second "Re=" counts as repeated.
    slot = part.mid(equals + 1);
  }

  ThieleSmallModel model;
  const QString box =
      given[static_cast<std::size_t>(Parameter::Box)].value_or(QStringLiteral("free"));
  if (box.compare(QLatin1String("free"), Qt::CaseInsensitive) == 0) {
    model.box = Enclosure::FreeAir;
  } else if (box.compare(QLatin1String("closed"), Qt::CaseInsensitive) == 0) {
    model.box = Enclosure::Closed;
  } else if (box.compare(QLatin1String("vented"), Qt::CaseInsensitive) == 0) {
    model.box = Enclosure::Vented;
  } else {
    return ThieleSmallError{ThieleSmallProblem::UnknownBox, NameOf(Parameter::Box), box};
  }

  // Each number in the parameters' order, so the first fault in it is the one reported.
  struct Slot {
    Parameter parameter;
    double* value;
    // False means optional for Le alone; for the others it means the chosen box has no use for
    // them.
    bool needed;
    bool mayBeZero;
  };
  const bool inBox = model.box != Enclosure::FreeAir;
  const std::array<Slot, 8> numbers{{
      {Parameter::Re, &model.re, true, false},
      {Parameter::Le, &model.leMh, false, true},
      {Parameter::Fs, &model.fs, true, false},
      {Parameter::Qms, &model.qms, true, false},
      {Parameter::Qes, &model.qes, true, false},
      {Parameter::Vas, &model.vasL, inBox, false},
      {Parameter::Vb, &model.vbL, inBox, false},
      {Parameter::Fb, &model.fb, model.box == Enclosure::Vented, false},
  }};
  for (const Slot& slot : numbers) {
    const std::optional<QString>& written = given[static_cast<std::size_t>(slot.parameter)];
    const QString name = NameOf(slot.parameter);
    if (!written) {
      if (slot.needed) return ThieleSmallError{ThieleSmallProblem::Missing, name, {}};
      continue;
    }
    // Tested before the number is read, so "Vas=abc" in free air is reported as not belonging to
    // this box.
    if (!slot.needed && slot.parameter != Parameter::Le) {
      return ThieleSmallError{ThieleSmallProblem::NotForThisBox, name, box};
    }
    const std::optional<double> value = NumberOf(*written);
    if (!value) return ThieleSmallError{ThieleSmallProblem::NotANumber, name, *written};
    // Written as negated comparisons so that a NaN would fail too. "Le=0" passes, "Re=0" does not.
    if (slot.mayBeZero ? !(*value >= 0) : !(*value > 0)) {
      return ThieleSmallError{ThieleSmallProblem::NotPositive, name, *written};
    }
    *slot.value = *value;
  }
  return model;
}

std::complex<double> ModelImpedance(const ThieleSmallModel& model, double hz) {
  using Complex = std::complex<double>;
  const double omega = 2 * kPi * hz;
  // Re, fs, Qms and Qes all end up as divisors here, so each must be above zero, as the parser
  // ensures.
  const double omegaS = 2 * kPi * model.fs;
  // The driver's motion as an electrical parallel resonance seen through the voice coil.
  const double cmes = model.qes / (omegaS * model.re);
  const double lces = 1 / (omegaS * omegaS * cmes);
  // With Re=3.2, Qms=4 and Qes=0.42 this is about 30.5 Ω; at fs in free air the other two terms
  // cancel, leaving about 33.7 Ω plus Le's part.
  const double res = model.re * model.qms / model.qes;
  const Complex j(0, 1);
  Complex admittance = 1.0 / res + 1.0 / (j * omega * lces) + j * omega * cmes;
  if (model.box != Enclosure::FreeAir) {
    // The box's air stiffens the suspension: its compliance as an inductance in parallel.
    const double lceb = lces * model.vbL / model.vasL;
    if (model.box == Enclosure::Closed) {
      // Vas=80 and Vb=30 make the total stiffness 1 + 80/30 = 3.67 times the driver's, raising a
      // 26 Hz resonance to about 49.8 Hz.
      admittance += 1.0 / (j * omega * lceb);
    } else {
      // The port's air mass in series with it, resonating at fb, where it shorts the motion.
      const double omegaB = 2 * kPi * model.fb;
      const double cmep = 1 / (omegaB * omegaB * lceb);
      const Complex branch = j * omega * lceb + 1.0 / (j * omega * cmep);
      // At fb the branch can cancel exactly; its admittance would be infinite, so the motion's
      // share of the impedance is zero and the division is skipped.
      if (branch == Complex(0)) return model.re + j * omega * (model.leMh * 1e-3);
      admittance += 1.0 / branch;
    }
  }
  return model.re + j * omega * (model.leMh * 1e-3) + 1.0 / admittance;
}

ImpedanceCurve ModelCurve(const ThieleSmallModel& model) {
  std::vector<ImpedancePoint> points;
  const auto add = [&](double hz) {
    const std::complex<double> z = ModelImpedance(model, hz);
    points.push_back({hz, std::abs(z), std::arg(z) * 180 / kPi});
  };
  // Whole steps counted, not a frequency stepped, so the last lies where it should.
  const int steps = static_cast<int>(
      std::floor(kModelStepsPerOctave * std::log2(kModelHighestHz / kModelLowestHz)));
  // 24·log2(4000) is about 287.2, so k runs from 0 to 287 and the last step lies near 19.9 kHz.
  for (int k = 0; k <= steps; ++k) {
    const double hz = kModelLowestHz * std::exp2(static_cast<double>(k) / kModelStepsPerOctave);
    // Drops a step that reaches the top frequency, which is added once below, so the frequencies
    // keep rising without a duplicate.
    if (hz < kModelHighestHz) add(hz);
  }
  add(kModelHighestHz);
  return ImpedanceCurve(std::move(points));
}

}  // namespace korvane
