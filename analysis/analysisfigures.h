// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "analysis/loadanalysis.h"

namespace korvane {

// The figures the analysis gives for one load, by meaning. Every figure is per device. The
// window's rows come first, in its order, so that a window row is its figure's number.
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
  // Only the command line's outputs carry these.
  WorstMeanVp,          // the amplitude where the mean dissipation peaks, V peak
  Safe,                 // whether the conducting device stays inside its derated SOA
  VceoCoversOffDevice,  // whether Vceo covers the device that is off
};

inline constexpr std::size_t kAnalysisFigureCount = 14;

// How a figure is written.
enum class FigureFormat {
  Number,    // at full precision everywhere: FormatNumber's text, JSON's shortest exact form
  HeatSink,  // a number, worded in the window where no heat sink suffices
  Verdict,   // words, their numbers to four significant digits as words are read
  Flag,      // yes or no: words in the text output, true or false in JSON
};

using FigureNumber = double (*)(const LoadFigures& load);
using FigureFlag = bool (*)(const LoadFigures& load);

// One figure and every output's way of writing it. An output carries the figures it has a
// caption or key for, in the table's order.
struct AnalysisFigureInfo {
  AnalysisFigure figure;
  FigureFormat format = FigureFormat::Number;
  const char* windowCaption = nullptr;  // the window's row, its unit added in brackets
  const char* textCaption = nullptr;    // a line of the text output; a flag's %1 is its number
  const char* unit = "";                // after the number; none for words
  const char* jsonKey = nullptr;        // a key of the load's JSON object
  FigureNumber number = nullptr;        // the figure, or for a flag the number it judges
  FigureFlag flag = nullptr;            // a flag's answer
  FigureFlag warns = nullptr;           // where the window shows the figure in red; none: never
  const char* yes = nullptr;            // a flag's words in the text output
  const char* no = nullptr;
};

// In the order of the command line's outputs; the window's rows are in the same order among
// themselves.
inline constexpr std::array<AnalysisFigureInfo, kAnalysisFigureCount> kAnalysisFigures{{
    // The text output heads each load with it, by the load's name.
    {.figure = AnalysisFigure::LoadOhms,
     .windowCaption = "負荷 |Z|",
     .unit = "Ω",
     .jsonKey = "load",
     .number = [](const LoadFigures& f) { return f.loadOhms; }},
    {.figure = AnalysisFigure::VpMax,
     .windowCaption = "Vp,max",
     .textCaption = "Vp,max",
     .unit = "V",
     .jsonKey = "vp_max",
     .number = [](const LoadFigures& f) { return f.vpMax; }},
    {.figure = AnalysisFigure::OutputWatts,
     .windowCaption = "Non-Clip最大出力",
     .unit = "W",
     .number = [](const LoadFigures& f) { return f.outputWatts; }},
    {.figure = AnalysisFigure::PeakWatts,
     .windowCaption = "最大瞬時損失 Ppk",
     .textCaption = "Ppk",
     .unit = "W",
     .jsonKey = "ppk",
     .number = [](const LoadFigures& f) { return f.peak.watts; }},
    {.figure = AnalysisFigure::Epdr,
     .windowCaption = "EPDR",
     .textCaption = "EPDR",
     .unit = "Ω",
     .jsonKey = "epdr",
     .number = [](const LoadFigures& f) { return f.epdr; }},
    {.figure = AnalysisFigure::WorstMeanWatts,
     .windowCaption = "平均損失の最大",
     .textCaption = "Pmean,max",
     .unit = "W",
     .jsonKey = "pmean_max",
     .number = [](const LoadFigures& f) { return f.worstMean.watts; }},
    {.figure = AnalysisFigure::WorstMeanOutput,
     .windowCaption = "そのときの出力",
     .unit = "W",
     .number = [](const LoadFigures& f) { return f.worstMean.outputWatts; }},
    {.figure = AnalysisFigure::WorstMeanVp,
     .textCaption = "Vp (Pmean,max)",
     .unit = "V",
     .jsonKey = "vp_at_pmean_max",
     .number = [](const LoadFigures& f) { return f.worstMean.vp; }},
    {.figure = AnalysisFigure::RthCaMax,
     .format = FigureFormat::HeatSink,
     .windowCaption = "必要な放熱器 Rth(c-a)",
     .textCaption = "Rth(c-a),max",
     .unit = "℃/W",
     .jsonKey = "rth_ca_max",
     .number = [](const LoadFigures& f) { return f.rthCaMax; },
     .warns = [](const LoadFigures& f) { return !f.heatSinkSuffices; }},
    {.figure = AnalysisFigure::CaseTemperature,
     .windowCaption = "ケース温度 Tc",
     .textCaption = "Tc",
     .unit = "℃",
     .jsonKey = "tc",
     .number = [](const LoadFigures& f) { return f.tc; }},
    {.figure = AnalysisFigure::Safe,
     .format = FigureFormat::Flag,
     .textCaption = "SOA",
     .jsonKey = "safe",
     .flag = [](const LoadFigures& f) { return f.verdict.safe; },
     .yes = "安全",
     .no = "外れます"},
    {.figure = AnalysisFigure::OffDeviceVce,
     .windowCaption = "オフ側の最大 Vce",
     .unit = "V",
     .number = [](const LoadFigures& f) { return f.offDeviceVceMax; },
     .warns = [](const LoadFigures& f) { return !f.vceoCoversOffDevice; }},
    {.figure = AnalysisFigure::VceoCoversOffDevice,
     .format = FigureFormat::Flag,
     .textCaption = "Vceo (オフ側 %1)",
     .unit = "V",
     .jsonKey = "vceo_covers_off_device",
     .number = [](const LoadFigures& f) { return f.offDeviceVceMax; },
     .flag = [](const LoadFigures& f) { return f.vceoCoversOffDevice; },
     .yes = "足ります",
     .no = "足りません"},
    {.figure = AnalysisFigure::Verdict,
     .format = FigureFormat::Verdict,
     .windowCaption = "判定",
     .warns = [](const LoadFigures& f) { return !f.verdict.safe || !f.vceoCoversOffDevice; }},
}};

// The window's rows.
inline constexpr std::size_t kWindowFigureCount = 11;

constexpr const AnalysisFigureInfo& InfoOf(AnalysisFigure figure) {
  for (const AnalysisFigureInfo& info : kAnalysisFigures) {
    if (info.figure == figure) return info;
  }
  return kAnalysisFigures.back();  // every figure has a row, as checked below
}

// The table holds every figure once; each output's captions and keys are unique within it, a
// flag has its words, and the window's rows are numbered by their figures.
constexpr bool AnalysisFiguresConsistent() {
  std::size_t windowRow = 0;
  for (std::size_t k = 0; k < kAnalysisFigures.size(); ++k) {
    const AnalysisFigureInfo& info = kAnalysisFigures[k];
    if (static_cast<std::size_t>(info.figure) >= kAnalysisFigureCount) return false;
    for (std::size_t other = 0; other < k; ++other) {
      const AnalysisFigureInfo& earlier = kAnalysisFigures[other];
      if (earlier.figure == info.figure) return false;
      const auto same = [](const char* a, const char* b) {
        return a && b && std::string_view(a) == std::string_view(b);
      };
      if (same(earlier.windowCaption, info.windowCaption) ||
          same(earlier.textCaption, info.textCaption) || same(earlier.jsonKey, info.jsonKey)) {
        return false;
      }
    }
    // The readers (function pointers) are checked by the tests instead: the sanitizers' builds
    // cannot compare a function's address with null at compile time.
    const bool flag = info.format == FigureFormat::Flag;
    if (flag != (info.yes != nullptr) || flag != (info.no != nullptr)) return false;
    if (info.format == FigureFormat::Verdict && (info.textCaption || info.jsonKey)) return false;
    if (info.windowCaption) {
      if (static_cast<std::size_t>(info.figure) != windowRow) return false;
      ++windowRow;
    }
  }
  return windowRow == kWindowFigureCount;
}
static_assert(AnalysisFiguresConsistent());

// The row of a figure the window shows.
constexpr int WindowRowOf(AnalysisFigure figure) {
  return static_cast<int>(figure);
}

// The window's caption of a figure, with its unit: "Vp,max (V)".
QString WindowCaption(const AnalysisFigureInfo& info);

// One figure of one load, ready for a table cell or a file.
struct FigureValue {
  std::optional<double> number;  // the figure itself; none for words
  QString text;                  // as the window shows it: FormatNumber's text, or words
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
