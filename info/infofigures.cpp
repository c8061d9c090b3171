// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/infofigures.h"

#include "core/numbertext.h"
#include "core/real.h"

namespace korvane {

namespace {

// π to twelve significant digits, as the figures have always been computed.
constexpr double kPi = 3.14159265358;
// The unclipped output's rms current is the peak divided by this, a rounded √2 the figures have
// always used (the voltage beside it divides by the true √2).
constexpr double kRmsDivisor = 1.414;

QString None() {
  return QStringLiteral("--");
}

}  // namespace

void ComputeInfoFigures(const TDesignParams& params, const InfoFigureSink& sink) {
  const double vcc = params.Read(DesignInput::Vcc);
  const double vsat = params.Read(DesignInput::Vsat);
  std::array<double, kLoadCount> loads{};
  for (std::size_t k = 0; k < kLoadCount; ++k) loads[k] = params.Read(kLoads[k].input);
  const double supplyRo = params.Read(DesignInput::SupplyRo);
  const auto rootTwo = Sqrt(Real(2));
  const auto forEachLoad = [&](InfoFigure figure, const auto& text) {
    for (std::size_t k = 0; k < kLoadCount; ++k) sink(figure, k, text(k));
  };
  const auto loadText = [&loads](std::size_t k) { return FormatNumber(loads[k]); };
  const auto none = [](std::size_t) { return None(); };

  forEachLoad(InfoFigure::MeanLoad, loadText);
  forEachLoad(InfoFigure::PeakLoad, loadText);

  // 1. Peak instantaneous dissipation: Vcc² / (4 (R + Ro)), at half the supply across the device.
  forEachLoad(InfoFigure::Peak, none);
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    if (loads[k] == 0) continue;
    const Real peak = Real(vcc) * vcc / ((Real(loads[k]) + supplyRo) * 4);
    sink(InfoFigure::Peak, k, FormatNumber(peak.ToDouble()));
  }

  // 2. Largest mean dissipation with a sine wave, Vcc² / (π² R), at the amplitude 2 Vcc / π.
  forEachLoad(InfoFigure::MeanMax, none);
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    if (loads[k] == 0) continue;
    const Real mean = Real(vcc) * vcc / (Real(kPi) * kPi * loads[k]);
    sink(InfoFigure::MeanMax, k, FormatNumber(mean.ToDouble()));
  }
  if (loads[0] != 0) {
    const double twoOverPi = (Real(2) / kPi).ToDouble();
    sink(InfoFigure::MeanMaxVrms, 0, FormatNumber((Real(twoOverPi) * vcc / rootTwo).ToDouble()));
  } else {
    sink(InfoFigure::MeanMaxVrms, 0,
         None());  // no load 1, no figure: not one left from other inputs
  }

  // 3. Largest unclipped sine output: the peak current (Vcc - Vsat) / (Ro + R) as rms power and
  // rms voltage. A load of 0 is none, and is never divided by.
  forEachLoad(InfoFigure::NonClipLoad, loadText);
  forEachLoad(InfoFigure::NonClipPower, none);
  forEachLoad(InfoFigure::NonClipVrms, none);
  const Real rmsFactor = Real(1) / kRmsDivisor;
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    if (loads[k] == 0) continue;
    const double peakAmperes = ((Real(vcc) - vsat) / (Real(supplyRo) + loads[k])).ToDouble();
    const double rmsAmperes = (Real(peakAmperes) * rmsFactor).ToDouble();
    sink(InfoFigure::NonClipPower, k,
         FormatNumber((Real(rmsAmperes) * rmsAmperes * loads[k]).ToDouble()));
    sink(InfoFigure::NonClipVrms, k,
         FormatNumber((Real(peakAmperes) * loads[k] / rootTwo).ToDouble()));
  }
}

InfoFigureTexts ComputeInfoFigureTexts(const TDesignParams& params) {
  InfoFigureTexts texts;
  ComputeInfoFigures(params, [&texts](InfoFigure figure, std::size_t load, const QString& text) {
    InfoFigureTexts::Row& row = texts.loads[load];
    switch (figure) {
      case InfoFigure::PeakLoad:
      case InfoFigure::MeanLoad:
      case InfoFigure::NonClipLoad:
        row.load = text;
        break;
      case InfoFigure::Peak:
        row.peak = text;
        break;
      case InfoFigure::MeanMax:
        row.meanMax = text;
        break;
      case InfoFigure::MeanMaxVrms:
        texts.meanMaxVrms = text;
        break;
      case InfoFigure::NonClipPower:
        row.nonClipPower = text;
        break;
      case InfoFigure::NonClipVrms:
        row.nonClipVrms = text;
        break;
    }
  });
  return texts;
}

}  // namespace korvane
