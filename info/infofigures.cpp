// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "infofigures.h"

#include <array>

#include "designparams.h"
#include "numbertext.h"
#include "real.h"

namespace korvane {

namespace {

// π to twelve significant digits, as the figures have always been computed.
constexpr double kPi = 3.14159265358;
// The rms factor of the unclipped output: 1 / 1.414, kept at the intermediates' precision.
constexpr double kRootTwo = 1.414;
QString None() {
  return QStringLiteral("--");
}

struct LoadRow {
  DesignInput input;
  const char* load[3];  // the load's value in sections 1, 2 and 3
  const char* peak;     // section 1
  const char* mean;     // section 2
  const char* power;    // section 3
  const char* volts;    // section 3
};

constexpr std::array<LoadRow, 3> kRows{{
    {DesignInput::Rl1, {"Label21", "Label2", "Label34"}, "Label27", "Label8", "Label40", "Label16"},
    {DesignInput::Rl2, {"Label22", "Label3", "Label35"}, "Label28", "Label9", "Label41", "Label18"},
    {DesignInput::Rl3,
     {"Label23", "Label4", "Label36"},
     "Label29",
     "Label10",
     "Label42",
     "Label19"},
}};

constexpr const char* kMeanVolts = "Label14";

}  // namespace

void ComputeInfoFigures(const TDesignParams& params, const LabelWriter& write) {
  const double vcc = params.Read(DesignInput::Vcc);
  const double vsat = params.Read(DesignInput::Vsat);
  std::array<double, 3> loads{};
  for (std::size_t k = 0; k < kRows.size(); ++k) loads[k] = params.Read(kRows[k].input);
  const double supplyRo = params.Read(DesignInput::SupplyRo);
  const auto rootTwo = Sqrt(Real(2));

  for (std::size_t k = 0; k < kRows.size(); ++k) write(kRows[k].load[1], FormatNumber(loads[k]));
  for (std::size_t k = 0; k < kRows.size(); ++k) write(kRows[k].load[0], FormatNumber(loads[k]));

  // 1. Peak instantaneous dissipation: Vcc² / (4 (R + Ro)), at half the supply across the device.
  for (const LoadRow& row : kRows) write(row.peak, None());
  for (std::size_t k = 0; k < kRows.size(); ++k) {
    if (loads[k] == 0) continue;
    const Real peak = Real(vcc) * vcc / ((Real(loads[k]) + supplyRo) * 4);
    write(kRows[k].peak, FormatNumber(peak.ToDouble()));
  }

  // 2. Largest mean dissipation with a sine wave, Vcc² / (π² R), at the amplitude 2 Vcc / π.
  for (const LoadRow& row : kRows) write(row.mean, None());
  for (std::size_t k = 0; k < kRows.size(); ++k) {
    if (loads[k] == 0) continue;
    const Real mean = Real(vcc) * vcc / (Real(kPi) * kPi * loads[k]);
    write(kRows[k].mean, FormatNumber(mean.ToDouble()));
  }
  if (loads[0] != 0) {
    const double twoOverPi = (Real(2) / kPi).ToDouble();
    write(kMeanVolts, FormatNumber((Real(twoOverPi) * vcc / rootTwo).ToDouble()));
  } else {
    write(kMeanVolts, None());  // no load 1, no figure: not one left from other inputs
  }

  // 3. Largest unclipped sine output: the peak current (Vcc - Vsat) / (Ro + R) as rms power and
  // rms voltage. A load of 0 is none, and is never divided by.
  for (std::size_t k = 0; k < kRows.size(); ++k) write(kRows[k].load[2], FormatNumber(loads[k]));
  for (const LoadRow& row : kRows) write(row.power, None());
  for (const LoadRow& row : kRows) write(row.volts, None());
  const Real rmsFactor = Real(1) / kRootTwo;
  for (std::size_t k = 0; k < kRows.size(); ++k) {
    if (loads[k] == 0) continue;
    const double peakAmperes = ((Real(vcc) - vsat) / (Real(supplyRo) + loads[k])).ToDouble();
    const double rmsAmperes = (Real(peakAmperes) * rmsFactor).ToDouble();
    write(kRows[k].power, FormatNumber((Real(rmsAmperes) * rmsAmperes * loads[k]).ToDouble()));
    write(kRows[k].volts, FormatNumber((Real(peakAmperes) * loads[k] / rootTwo).ToDouble()));
  }
}

}  // namespace korvane
