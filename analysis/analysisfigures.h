// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

#include "analysis/loadanalysis.h"

namespace korvane {

// The figures the analysis gives for one load, by meaning, in the order the window lists them.
// Every figure is per device.
enum class AnalysisFigure {
  LoadOhms,         // |Z|, Ω
  VpMax,            // the largest unclipped amplitude, V peak
  OutputWatts,      // W into |Z|·cos φ at Vp,max
  PeakWatts,        // Ppk, W
  Epdr,             // Ω
  WorstMeanWatts,   // the largest mean dissipation with a continuous sine, W
  WorstMeanOutput,  // the output where it occurs, W
  RthCaMax,         // the largest heat sink thermal resistance that keeps Tj ≤ Tj,max, °C/W
  CaseTemperature,  // Tc with the user's heat sink, °C
  OffDeviceVce,     // the largest Vce of the device that is off, V
  Verdict,          // in words
};

struct AnalysisFigureInfo {
  AnalysisFigure figure;
  const char* caption;  // the window's caption, with its unit
};

inline constexpr std::array<AnalysisFigureInfo, 11> kAnalysisFigures{{
    {AnalysisFigure::LoadOhms, "負荷 |Z| (Ω)"},
    {AnalysisFigure::VpMax, "Vp,max (V)"},
    {AnalysisFigure::OutputWatts, "Non-Clip最大出力 (W)"},
    {AnalysisFigure::PeakWatts, "最大瞬時損失 Ppk (W)"},
    {AnalysisFigure::Epdr, "EPDR (Ω)"},
    {AnalysisFigure::WorstMeanWatts, "平均損失の最大 (W)"},
    {AnalysisFigure::WorstMeanOutput, "そのときの出力 (W)"},
    {AnalysisFigure::RthCaMax, "必要な放熱器 Rth(c-a) (℃/W)"},
    {AnalysisFigure::CaseTemperature, "ケース温度 Tc (℃)"},
    {AnalysisFigure::OffDeviceVce, "オフ側の最大 Vce (V)"},
    {AnalysisFigure::Verdict, "判定"},
}};
inline constexpr std::size_t kAnalysisFigureCount = kAnalysisFigures.size();

// One figure of one load, ready for a table cell or a file.
struct FigureValue {
  std::optional<double> number;  // the figure itself; none for the verdict
  QString text;                  // as shown: FormatNumber's text, or words
  bool warning = false;          // a figure the design fails on, shown in red
};

FigureValue FigureOf(const LoadFigures& load, AnalysisFigure figure);

// The verdict in words: "安全 (余裕 … %)", or where and by how much the trajectory leaves the
// derated area, and whether Vceo covers the device that is off; its numbers to four significant
// digits, as words are read rather than computed with.
QString VerdictText(const LoadFigures& load);

// value rounded to a number of significant digits, for figures worth no more: a verdict in words,
// a legend, a cursor position.
double RoundSignificant(double value, int digits);

// What the second breakdown, dissipation and other limits are called in the window.
QString LimitName(SoaLimit limit);

}  // namespace korvane
