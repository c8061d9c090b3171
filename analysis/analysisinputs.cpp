// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/analysisinputs.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <utility>

#include "core/calcerror.h"
#include "core/derating.h"
#include "core/numbertext.h"

namespace korvane {

namespace {

using Problem = AnalysisInputProblem;

constexpr double kLargestMainsTolPct = 100;
constexpr double kLargestOverdriveDb = 40;
// The usual datasheet rule for second breakdown: its current falls linearly to nothing at a case
// temperature of 260 °C, that is by 100 % over 235 °C.
constexpr double kDefaultSbDerating = 100.0 / 235;
constexpr double kTjDesignBelowTjMax = 25;  // °C of headroom when no design Tj is typed
constexpr std::size_t kFewestZthPoints = 3;
constexpr std::size_t kMostZthPoints = 12;
constexpr std::size_t kMostFosterElements = 6;
constexpr double kLowestFreqHz = 0.1;
constexpr double kHighestFreqHz = 100e3;
// How far Σ R of a typed Foster network may stray from RthJC: datasheets round each R to two or
// three digits.
constexpr double kFosterSumTolerance = 0.01;

// The design inputs as the main window has them, with a derated-dissipation label of its own: the
// main window's derating runs on it without touching the main window's label.
class DeratingScratch final : public TDesignParams {
 public:
  explicit DeratingScratch(const TDesignParams& design) : design_(design) {}

  QString Text(DesignInput input) const override { return design_.Text(input); }
  QString DeratedPcText() const override { return derated_; }
  void SetDeratedPcText(const QString& text) override { derated_ = text; }

 private:
  const TDesignParams& design_;
  QString derated_;
};

// A text left empty, or holding nothing but blanks.
bool IsBlank(const QString& text) {
  return text.trimmed().isEmpty();
}

class Reader {
 public:
  Reader(const TDesignParams& design, const AnalysisTexts& own) : design_(design), own_(own) {}

  double Read(DesignInput input) const { return Parse(design_.Text(input), input); }
  double Read(AnalysisInput input) const { return Parse(own_.Text(input), input); }
  // A list of "a:b" pairs, between ';' or, where ',' is not the decimal separator, ','.
  std::vector<std::pair<double, double>> ReadPairs(AnalysisInput input) const {
    const QStringList items = PairListItems(own_.Text(input));
    std::vector<std::pair<double, double>> pairs;
    for (qsizetype k = 0; k < items.size(); ++k) {
      if (IsBlank(items[k]) && items.size() > 1) {
        // A separator at the end, as lists are often typed; one in the middle is a missing pair.
        Require(k + 1 == items.size(), input, Problem::ZthNotPairs);
        continue;
      }
      const QStringList halves = items[k].split(u':');
      Require(halves.size() == 2, input, Problem::ZthNotPairs);
      pairs.emplace_back(Parse(halves[0], input), Parse(halves[1], input));
    }
    return pairs;
  }
  bool Blank(AnalysisInput input) const { return IsBlank(own_.Text(input)); }
  // An input whose empty text has a meaning of its own: nothing when blank.
  std::optional<double> ReadOptional(AnalysisInput input) const {
    if (Blank(input)) return std::nullopt;
    return Read(input);
  }
  // "0" or "1", blanks around it allowed.
  bool ReadFlag(AnalysisInput input) const {
    const QString text = own_.Text(input).trimmed();
    Require(text == u"0" || text == u"1", input, Problem::RegulatedNotAFlag);
    return text == u"1";
  }

  static void Require(bool condition, AnalysisField field, AnalysisInputProblem problem) {
    if (!condition) throw AnalysisInputError(field, problem);
  }

 private:
  static double Parse(const QString& text, AnalysisField field) {
    try {
      return ParseNumber(text);
    } catch (const CalcError& error) {
      throw AnalysisInputError(field, error);
    }
  }

  const TDesignParams& design_;
  const AnalysisTexts& own_;
};

// Whether the line falls faster than the dissipation hyperbola Vce·Ic = constant (n > 1): the
// lower-voltage point carries more power than the higher one. Compared as the ratios n is made
// of, with a few units of rounding to spare, so that two points typed on one hyperbola (10 V 3 A,
// 30 V 1 A, whatever their decimals) are refused however their quotients round.
bool FallsFasterThanPower(const SecondBreakdownLine& line) {
  const bool rising = line.v2 > line.v1;
  const double currents = rising ? line.i1 / line.i2 : line.i2 / line.i1;
  const double voltages = rising ? line.v2 / line.v1 : line.v1 / line.v2;
  constexpr double kRounding = 8 * std::numeric_limits<double>::epsilon();
  return currents > voltages * (1 + kRounding);
}

std::optional<SecondBreakdownLine> ReadSecondBreakdown(const Reader& reader) {
  constexpr std::array<AnalysisInput, 4> kPoints{AnalysisInput::SbV1, AnalysisInput::SbI1,
                                                 AnalysisInput::SbV2, AnalysisInput::SbI2};
  int blanks = 0;
  for (AnalysisInput input : kPoints) blanks += reader.Blank(input) ? 1 : 0;
  if (blanks == static_cast<int>(kPoints.size())) return std::nullopt;
  for (AnalysisInput input : kPoints) {
    Reader::Require(!reader.Blank(input), input, Problem::SecondBreakdownPartlyFilled);
  }
  std::array<double, 4> values{};
  for (std::size_t k = 0; k < kPoints.size(); ++k) {
    values[k] = reader.Read(kPoints[k]);
    Reader::Require(values[k] > 0, kPoints[k], Problem::SecondBreakdownNotPositive);
  }
  const SecondBreakdownLine line{values[0], values[1], values[2], values[3]};
  // Equal voltages give no line at all, equal currents a flat one; both are refused here, as is a
  // line that rises. The exponent must also be a number the model can raise a voltage to.
  const double n = line.Exponent();
  Reader::Require(line.v1 != line.v2 && std::isfinite(n) && n > 0, AnalysisInput::SbI2,
                  Problem::SecondBreakdownNotFalling);
  Reader::Require(FallsFasterThanPower(line), AnalysisInput::SbI2,
                  Problem::SecondBreakdownNotSteep);
  return line;
}

std::vector<ZthPoint> ReadZthPoints(const Reader& reader) {
  constexpr AnalysisInput kField = AnalysisInput::ZthPoints;
  if (reader.Blank(kField)) return {};
  std::vector<ZthPoint> points;
  for (const auto& [t, r] : reader.ReadPairs(kField)) points.push_back({t, r});
  Reader::Require(points.size() >= kFewestZthPoints && points.size() <= kMostZthPoints, kField,
                  Problem::ZthPointsCount);
  for (std::size_t k = 0; k < points.size(); ++k) {
    const bool rising = k == 0 || points[k].t > points[k - 1].t;
    Reader::Require(points[k].t > 0 && std::isfinite(points[k].t) && rising, kField,
                    Problem::ZthPointsTimes);
    // A single-pulse response never falls: the junction only warms while the pulse lasts.
    const bool growing = k == 0 || points[k].r >= points[k - 1].r;
    Reader::Require(points[k].r > 0 && points[k].r <= 1 && growing, kField,
                    Problem::ZthPointsFraction);
  }
  return points;
}

std::vector<FosterElement> ReadZthFoster(const Reader& reader, double rthJC) {
  constexpr AnalysisInput kField = AnalysisInput::ZthFoster;
  if (reader.Blank(kField)) return {};
  std::vector<FosterElement> elements;
  for (const auto& [r, tau] : reader.ReadPairs(kField)) elements.push_back({r, tau});
  Reader::Require(!elements.empty() && elements.size() <= kMostFosterElements, kField,
                  Problem::ZthFosterCount);
  double sum = 0;
  for (const FosterElement& e : elements) {
    Reader::Require(e.r >= 0 && e.tau > 0 && std::isfinite(e.tau), kField,
                    Problem::ZthFosterNotPositive);
    sum += e.r;
  }
  Reader::Require(std::fabs(sum - rthJC) <= kFosterSumTolerance * rthJC, kField,
                  Problem::ZthFosterSum);
  return elements;
}

}  // namespace

double SecondBreakdownLine::Exponent() const {
  return std::log(i1 / i2) / std::log(v2 / v1);
}

double SecondBreakdownLine::CurrentAt(double vce) const {
  // In logarithms, so a steep line far from its points gives 0 or infinity rather than a NaN.
  return std::exp(std::log(i1) - Exponent() * (std::log(vce) - std::log(v1)));
}

AnalysisInputs ReadAnalysisInputs(const TDesignParams& design, const AnalysisTexts& own) {
  const Reader reader(design, own);
  AnalysisInputs in;

  in.vcc = reader.Read(DesignInput::Vcc);
  in.supplyRo = reader.Read(DesignInput::SupplyRo);
  Reader::Require(in.supplyRo >= 0, DesignInput::SupplyRo, Problem::SupplyRoNegative);
  in.vsat = reader.Read(DesignInput::Vsat);
  Reader::Require(in.vsat >= 0, DesignInput::Vsat, Problem::VsatNegative);
  Reader::Require(in.vcc > in.vsat, DesignInput::Vcc, Problem::VccNotAboveVsat);
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    in.loads[k] = reader.Read(kLoads[k].input);
    Reader::Require(in.loads[k] >= 0, kLoads[k].input, Problem::LoadNegative);
  }

  in.pc25 = reader.Read(DesignInput::Pc25);
  in.rthJC = reader.Read(DesignInput::RthJC);
  in.icMax = reader.Read(DesignInput::IcMax);
  in.vceo = reader.Read(DesignInput::Vceo);
  in.rthCA = reader.Read(DesignInput::RthCA);
  in.tempLimit = reader.Read(DesignInput::TempLimit);
  // Exactly the red curve of the main chart: the same formula, through the same label text.
  DeratingScratch scratch(design);
  UpdateDeratedPc(scratch);
  in.deratedPc = scratch.ReadDeratedPc();

  in.phaseDeg = reader.Read(AnalysisInput::PhaseDeg);
  Reader::Require(std::fabs(in.phaseDeg) <= kLargestPhaseDeg, AnalysisInput::PhaseDeg,
                  Problem::PhaseOutOfRange);
  in.devices = reader.Read(AnalysisInput::Devices);
  Reader::Require(in.devices >= 1 && std::trunc(in.devices) == in.devices, AnalysisInput::Devices,
                  Problem::DevicesNotWhole);
  in.secondBreakdown = ReadSecondBreakdown(reader);
  in.sbDerating = reader.ReadOptional(AnalysisInput::SbK).value_or(kDefaultSbDerating);
  Reader::Require(in.sbDerating >= 0, AnalysisInput::SbK, Problem::SecondBreakdownDeratingNegative);

  in.mainsTolPct = reader.Read(AnalysisInput::MainsTolPct);
  Reader::Require(in.mainsTolPct >= 0 && in.mainsTolPct <= kLargestMainsTolPct,
                  AnalysisInput::MainsTolPct, Problem::MainsTolOutOfRange);
  in.regulated = reader.ReadFlag(AnalysisInput::Regulated);
  in.emitterRe = reader.Read(AnalysisInput::EmitterRe);
  Reader::Require(in.emitterRe >= 0, AnalysisInput::EmitterRe, Problem::EmitterReNegative);
  in.iq = reader.Read(AnalysisInput::Iq);
  Reader::Require(in.iq >= 0, AnalysisInput::Iq, Problem::IqNegative);
  const double dvbeMv = reader.Read(AnalysisInput::DvbeMv);
  Reader::Require(dvbeMv >= 0, AnalysisInput::DvbeMv, Problem::DvbeNegative);
  in.dvbe = dvbeMv / 1000;
  in.overdriveDb = reader.Read(AnalysisInput::OverdriveDb);
  Reader::Require(in.overdriveDb >= 0 && in.overdriveDb <= kLargestOverdriveDb,
                  AnalysisInput::OverdriveDb, Problem::OverdriveOutOfRange);

  in.rthCs = reader.ReadOptional(AnalysisInput::RthCs);
  Reader::Require(!in.rthCs || *in.rthCs >= 0, AnalysisInput::RthCs, Problem::RthCsNegative);
  in.rthSa = reader.ReadOptional(AnalysisInput::RthSa);
  Reader::Require(!in.rthSa || *in.rthSa >= 0, AnalysisInput::RthSa, Problem::RthSaNegative);
  in.channels = reader.Read(AnalysisInput::Channels);
  Reader::Require(in.channels >= 1 && std::trunc(in.channels) == in.channels,
                  AnalysisInput::Channels, Problem::ChannelsNotWhole);

  // The junction temperature the rating is reached at with the case at 25 °C, as the main chart's
  // derating assumes; the heat sink is sized for a design Tj between the ambient and that.
  in.tjMax = in.pc25 * in.rthJC + 25;
  if (const std::optional<double> typed = reader.ReadOptional(AnalysisInput::TjDesign)) {
    Reader::Require(*typed > in.tempLimit, AnalysisInput::TjDesign,
                    Problem::TjDesignNotAboveAmbient);
    Reader::Require(*typed <= in.tjMax, AnalysisInput::TjDesign, Problem::TjDesignAboveTjMax);
    in.tjDesign = *typed;
  } else {
    in.tjDesign = in.tjMax - kTjDesignBelowTjMax;
  }

  in.zthPoints = ReadZthPoints(reader);
  in.zthFoster = ReadZthFoster(reader, in.rthJC);
  Reader::Require(in.zthPoints.empty() || in.zthFoster.empty(), AnalysisInput::ZthFoster,
                  Problem::ZthBothGiven);
  in.freqHz = reader.Read(AnalysisInput::FreqHz);
  Reader::Require(in.freqHz >= kLowestFreqHz && in.freqHz <= kHighestFreqHz, AnalysisInput::FreqHz,
                  Problem::FreqOutOfRange);
  in.ilim = reader.ReadOptional(AnalysisInput::Ilim);
  Reader::Require(!in.ilim || *in.ilim > 0, AnalysisInput::Ilim, Problem::IlimNotPositive);
  const std::optional<double> tLimitMs = reader.ReadOptional(AnalysisInput::TLimitMs);
  Reader::Require(!tLimitMs || *tLimitMs > 0, AnalysisInput::TLimitMs, Problem::TLimitNotPositive);
  Reader::Require(!in.ilim || tLimitMs, AnalysisInput::TLimitMs, Problem::IlimWithoutTime);
  Reader::Require(in.ilim || !tLimitMs, AnalysisInput::Ilim, Problem::TimeWithoutIlim);
  in.tLimit = tLimitMs.value_or(0) / 1000;
  return in;
}

double AnalysisInputs::HighRail() const {
  return vcc * (1 + mainsTolPct / 100);
}

}  // namespace korvane
