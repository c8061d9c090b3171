// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

#include "analysis/loadanalysis.h"

namespace korvane {

// The figures the analysis gives for one load, by meaning. The window's rows come first, in its
// order, so that a window row is its figure's number; a designer reads them top-down: the rating,
// the peak stress, the mean dissipation and the heat sink, the device that is off, the verdict.
enum class AnalysisFigure {
  LoadOhms,             // |Z|, Ω
  VpMax,                // the largest unclipped amplitude at Vcc, V peak: the rating
  OutputWatts,          // W into |Z|·cos φ at Vp,max: the Non-Clip power
  VpMaxPeak,            // the largest unclipped amplitude at the high rail, V peak
  PeakWatts,            // Ppk per worst device, W
  WorstOverdrive,       // the drive level of Ppk against the clipping point, dB
  Epdr,                 // Howard's EPDR of the load, Ω
  IdleWatts,            // per device at idle, W
  WorstMeanWatts,       // the largest mean dissipation with a continuous sine, W per device
  WorstMeanOutput,      // the output where it occurs, W
  EighthSineWatts,      // mean dissipation at one eighth of the Non-Clip power, sine, W
  EighthNoiseWatts,     // the same with noise, W
  RthCaMax,             // the largest heat sink per device that keeps Tj at the design Tj, °C/W
  RthCaMaxEighthNoise,  // the same for the one-eighth-power noise, °C/W
  RthSaMax,             // the largest shared heat sink, °C/W; only with Rth(c-s) given
  RthSaMaxEighthNoise,  // the same for the one-eighth-power noise, °C/W
  CaseTemperature,      // Tc at the worst mean, on the shared heat sink or the user's own, °C
  OffDeviceVce,         // the largest Vce of the device that is off, V
  // With a transient thermal impedance only (absent otherwise, see AnalysisFigureInfo::present).
  TjPeak,          // Tj,pk at the signal's frequency, °C
  TjMean,          // Tj averaged over the period at the drive level of Tj,pk, °C
  TjMarginMax,     // Tj,max − Tj,pk, °C
  TjMarginDesign,  // the design Tj − Tj,pk, °C
  LowestSafeHz,    // the lowest frequency the load passes at, Hz; none below 20 kHz: not computed
  Verdict,         // in words
  // Only the command line's outputs carry these.
  WorstMeanVp,          // the amplitude where the mean dissipation peaks, V peak
  TcOnSharedSink,       // whether Tc is on the shared heat sink
  Safe,                 // whether the conducting device stays inside its derated SOA
  VceoCoversOffDevice,  // whether Vceo covers the device that is off
  ThermalSafe,          // whether Tj,pk stays at or below Tj,max; with a transient impedance only
};

inline constexpr std::size_t kAnalysisFigureCount = 29;

// How a figure is written.
enum class FigureFormat {
  Number,    // at full precision in the files, to four significant digits in the window
  HeatSink,  // a number, worded in the window where no heat sink suffices (its flag is false)
  Verdict,   // words, their numbers to four significant digits as words are read
  Flag,      // yes or no: words in the text output, true or false in JSON
};

// What an optional figure reads where the analysis did not work it out: no number at all, so that
// an output that forgets to ask shows it, where 0 would pass for a figure.
inline constexpr double kNotComputed = std::numeric_limits<double>::quiet_NaN();

using FigureNumber = double (*)(const LoadFigures& load);
using FigureFlag = bool (*)(const LoadFigures& load);
using FigureWords = const char* (*)(const LoadFigures& load);

// One figure and every output's way of writing it. An output carries the figures it has a
// caption or key for, in the table's order. The words are the program's own, marked for
// translation: outputs show them through TableWords and the functions below.
struct AnalysisFigureInfo {
  AnalysisFigure figure;
  FigureFormat format = FigureFormat::Number;
  const char* windowCaption = nullptr;  // the window's row, its unit added in brackets
  const char* textCaption = nullptr;    // a line of the text output; a flag's %1 is its number
  const char* unit = "";                // after the number; none for words
  const char* jsonKey = nullptr;        // a key of the load's JSON object
  const char* explanation = nullptr;    // the window row's tooltip; none where the caption says it
  bool perDevice = false;               // of the worst device: the captions say so
  FigureNumber number = nullptr;        // the figure, or for a flag the number it judges
  FigureFlag flag = nullptr;            // a flag's answer; for a heat sink, whether one suffices
  FigureFlag warns = nullptr;           // where the window shows the figure in red; none: never
  FigureFlag computed = nullptr;        // whether the analysis gave the figure; none: always
  // Whether the figure belongs to this analysis at all; none: always. An absent figure is left
  // out of the text and JSON outputs, so that they read as before where its inputs are empty.
  FigureFlag present = nullptr;
  FigureWords qualifier = nullptr;  // words the captions add for this load's case
  const char* yes = nullptr;        // a flag's words in the text output
  const char* no = nullptr;
};

// What the captions add to a figure of the worst device.
inline constexpr const char* kPerDeviceWords = QT_TRANSLATE_NOOP("AnalysisFigures", "1個あたり");

// What the captions say of Tc's heat sink.
inline constexpr const char* kSharedSinkWords = QT_TRANSLATE_NOOP("AnalysisFigures", "共通放熱器");
inline constexpr const char* kOwnSinkWords =
    QT_TRANSLATE_NOOP("AnalysisFigures", "メイン画面の Rth(c-a)");

// In the order of the command line's outputs; the window's rows are in the same order among
// themselves.
inline constexpr std::array<AnalysisFigureInfo, kAnalysisFigureCount> kAnalysisFigures{{
    // The text output heads each load with it, by the load's name.
    {.figure = AnalysisFigure::LoadOhms,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "負荷 |Z|"),
     .unit = "Ω",
     .jsonKey = "load",
     .number = [](const LoadFigures& f) { return f.loadOhms; }},
    {.figure = AnalysisFigure::VpMax,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "定格 Vp,max"),
     .textCaption = "Vp,max (Vcc)",
     .unit = "V",
     .jsonKey = "vp_max",
     .explanation = QT_TRANSLATE_NOOP(
         "AnalysisFigures", "公称の電源電圧 Vcc でクリップせずに出せる最大の振幅 (ピーク値)"),
     .number = [](const LoadFigures& f) { return f.vpMax; }},
    {.figure = AnalysisFigure::OutputWatts,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "Non-Clip最大出力"),
     .textCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "Non-Clip最大出力"),
     .unit = "W",
     .jsonKey = "non_clip_watts",
     .explanation = QT_TRANSLATE_NOOP("AnalysisFigures",
                                      "定格 Vp,max の正弦波が負荷の抵抗分 |Z|·cos φ に出す電力"),
     .number = [](const LoadFigures& f) { return f.outputWatts; }},
    {.figure = AnalysisFigure::VpMaxPeak,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "上振れ時 Vp,max"),
     .textCaption = "Vp,max (V_H)",
     .unit = "V",
     .jsonKey = "vp_max_peak",
     .explanation =
         QT_TRANSLATE_NOOP("AnalysisFigures",
                           "電源電圧が上振れした V_H = Vcc·(1 + t/100) での最大の振幅。損失や Vce "
                           "などのストレスはこの電源電圧で求めます"),
     .number = [](const LoadFigures& f) { return f.vpMaxPeak; }},
    {.figure = AnalysisFigure::PeakWatts,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "最大瞬時損失 Ppk"),
     .textCaption = "Ppk",
     .unit = "W",
     .jsonKey = "ppk",
     .perDevice = true,
     .number = [](const LoadFigures& f) { return f.peak.watts; }},
    {.figure = AnalysisFigure::WorstOverdrive,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "Ppk のドライブ"),
     .textCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "Ppk のドライブ"),
     .unit = "dB",
     .jsonKey = "worst_overdrive_db",
     .explanation = QT_TRANSLATE_NOOP(
         "AnalysisFigures", "Ppk となるドライブレベル。クリップし始める点を 0 dB とします"),
     .number = [](const LoadFigures& f) { return f.worstOverdriveDb; }},
    {.figure = AnalysisFigure::Epdr,
     .windowCaption = "EPDR",
     .textCaption = "EPDR",
     .unit = "Ω",
     .jsonKey = "epdr",
     .explanation = QT_TRANSLATE_NOOP("AnalysisFigures",
                                      "負荷の |Z| と φ だけで決まる等価ピーク損失抵抗 (Howard)"),
     .number = [](const LoadFigures& f) { return f.epdr; }},
    {.figure = AnalysisFigure::IdleWatts,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "アイドリング損失"),
     .textCaption = "Pidle",
     .unit = "W",
     .jsonKey = "pidle",
     .perDevice = true,
     .number = [](const LoadFigures& f) { return f.idleWatts; }},
    {.figure = AnalysisFigure::WorstMeanWatts,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "平均損失の最大"),
     .textCaption = "Pmean,max",
     .unit = "W",
     .jsonKey = "pmean_max",
     .explanation = QT_TRANSLATE_NOOP(
         "AnalysisFigures", "連続した正弦波での平均損失の、すべての出力レベルを通じた最大"),
     .perDevice = true,
     .number = [](const LoadFigures& f) { return f.worstMean.watts; }},
    {.figure = AnalysisFigure::WorstMeanOutput,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "そのときの出力"),
     .unit = "W",
     .number = [](const LoadFigures& f) { return f.worstMean.outputWatts; }},
    {.figure = AnalysisFigure::WorstMeanVp,
     .textCaption = "Vp (Pmean,max)",
     .unit = "V",
     .jsonKey = "vp_at_pmean_max",
     .number = [](const LoadFigures& f) { return f.worstMean.vp; }},
    {.figure = AnalysisFigure::EighthSineWatts,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "1/8 出力の損失・正弦波"),
     .textCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "Pmean (1/8 出力, 正弦波)"),
     .unit = "W",
     .jsonKey = "pmean_eighth_sine",
     .explanation = QT_TRANSLATE_NOOP(
         "AnalysisFigures",
         "Non-Clip最大出力の 1/8 を正弦波で出すときの平均損失 (IEC 62368-1 附属書 E)"),
     .perDevice = true,
     .number = [](const LoadFigures& f) { return f.eighthSineWatts; }},
    {.figure = AnalysisFigure::EighthNoiseWatts,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "1/8 出力の損失・ノイズ"),
     .textCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "Pmean (1/8 出力, ノイズ)"),
     .unit = "W",
     .jsonKey = "pmean_eighth_noise",
     .explanation = QT_TRANSLATE_NOOP(
         "AnalysisFigures",
         "Non-Clip最大出力の 1/8 をノイズで出すときの平均損失 (IEC 62368-1 附属書 E)"),
     .perDevice = true,
     .number = [](const LoadFigures& f) { return f.eighthNoiseWatts; }},
    {.figure = AnalysisFigure::RthCaMax,
     .format = FigureFormat::HeatSink,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "必要な放熱器 Rth(c-a)"),
     .textCaption = "Rth(c-a),max",
     .unit = "℃/W",
     .jsonKey = "rth_ca_max",
     .explanation = QT_TRANSLATE_NOOP(
         "AnalysisFigures",
         "平均損失の最大で Tj を設計 Tj に抑える、デバイスごとの放熱器の熱抵抗の上限"),
     .perDevice = true,
     .number = [](const LoadFigures& f) { return f.rthCaMax; },
     .flag = [](const LoadFigures& f) { return f.heatSinkSuffices; },
     .warns = [](const LoadFigures& f) { return !f.heatSinkSuffices; }},
    {.figure = AnalysisFigure::RthCaMaxEighthNoise,
     .format = FigureFormat::HeatSink,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "1/8 ノイズの Rth(c-a)"),
     .textCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "Rth(c-a),max (1/8 出力, ノイズ)"),
     .unit = "℃/W",
     .jsonKey = "rth_ca_max_eighth_noise",
     .explanation = QT_TRANSLATE_NOOP(
         "AnalysisFigures",
         "1/8 出力のノイズで Tj を設計 Tj に抑える、デバイスごとの放熱器の熱抵抗の上限"),
     .perDevice = true,
     .number = [](const LoadFigures& f) { return f.rthCaMaxEighthNoise; },
     .flag = [](const LoadFigures& f) { return f.heatSinkSufficesEighthNoise; },
     .warns = [](const LoadFigures& f) { return !f.heatSinkSufficesEighthNoise; }},
    // The shared heat sink's figures need Rth(c-s); without it they are not worked out.
    {.figure = AnalysisFigure::RthSaMax,
     .format = FigureFormat::HeatSink,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "共通放熱器 Rth(s-a)"),
     .textCaption = "Rth(s-a),max",
     .unit = "℃/W",
     .jsonKey = "rth_sa_max",
     .explanation =
         QT_TRANSLATE_NOOP("AnalysisFigures",
                           "全デバイスとチャンネルが載る共通放熱器の熱抵抗の上限 (平均損失の最大)。"
                           "Rth(c-s) を入力すると求めます"),
     .number = [](const LoadFigures& f) { return f.rthSaMax.value_or(kNotComputed); },
     .flag = [](const LoadFigures& f) { return !(f.rthSaMax.value_or(0) < 0); },
     .warns = [](const LoadFigures& f) { return f.rthSaMax.value_or(0) < 0; },
     .computed = [](const LoadFigures& f) { return f.rthSaMax.has_value(); }},
    {.figure = AnalysisFigure::RthSaMaxEighthNoise,
     .format = FigureFormat::HeatSink,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "1/8 ノイズの Rth(s-a)"),
     .textCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "Rth(s-a),max (1/8 出力, ノイズ)"),
     .unit = "℃/W",
     .jsonKey = "rth_sa_max_eighth_noise",
     .explanation = QT_TRANSLATE_NOOP(
         "AnalysisFigures",
         "1/8 出力のノイズでの共通放熱器の熱抵抗の上限。Rth(c-s) を入力すると求めます"),
     .number = [](const LoadFigures& f) { return f.rthSaMaxEighthNoise.value_or(kNotComputed); },
     .flag = [](const LoadFigures& f) { return !(f.rthSaMaxEighthNoise.value_or(0) < 0); },
     .warns = [](const LoadFigures& f) { return f.rthSaMaxEighthNoise.value_or(0) < 0; },
     .computed = [](const LoadFigures& f) { return f.rthSaMaxEighthNoise.has_value(); }},
    {.figure = AnalysisFigure::CaseTemperature,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "ケース温度 Tc"),
     .textCaption = "Tc",
     .unit = "℃",
     .jsonKey = "tc",
     .explanation = QT_TRANSLATE_NOOP(
         "AnalysisFigures",
         "平均損失の最大でのケース温度。Rth(c-s) と Rth(s-a) を入力すると共通放熱器で、"
         "なければメイン画面の Rth(c-a) をデバイスごとの放熱器として求めます"),
     .number = [](const LoadFigures& f) { return f.tc; },
     .qualifier =
         [](const LoadFigures& f) { return f.tcOnSharedSink ? kSharedSinkWords : kOwnSinkWords; }},
    {.figure = AnalysisFigure::TcOnSharedSink,
     .format = FigureFormat::Flag,
     .jsonKey = "tc_on_shared_sink",
     .flag = [](const LoadFigures& f) { return f.tcOnSharedSink; },
     .yes = kSharedSinkWords,
     .no = kOwnSinkWords},
    {.figure = AnalysisFigure::Safe,
     .format = FigureFormat::Flag,
     .textCaption = "SOA",
     .jsonKey = "safe",
     .flag = [](const LoadFigures& f) { return f.Safe(); },
     .yes = QT_TRANSLATE_NOOP("AnalysisFigures", "安全"),
     .no = QT_TRANSLATE_NOOP("AnalysisFigures", "外れます")},
    {.figure = AnalysisFigure::OffDeviceVce,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "オフ側の最大 Vce"),
     .unit = "V",
     .jsonKey = "off_device_vce_max",
     .explanation = QT_TRANSLATE_NOOP("AnalysisFigures",
                                      "電源電圧の上振れ時に、オフのデバイスにかかる最大の Vce"),
     .number = [](const LoadFigures& f) { return f.offDeviceVceMax; },
     .warns = [](const LoadFigures& f) { return !f.vceoCoversOffDevice; }},
    {.figure = AnalysisFigure::VceoCoversOffDevice,
     .format = FigureFormat::Flag,
     .textCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "Vceo (オフ側 %1)"),
     .unit = "V",
     .jsonKey = "vceo_covers_off_device",
     .number = [](const LoadFigures& f) { return f.offDeviceVceMax; },
     .flag = [](const LoadFigures& f) { return f.vceoCoversOffDevice; },
     .yes = QT_TRANSLATE_NOOP("AnalysisFigures", "足ります"),
     .no = QT_TRANSLATE_NOOP("AnalysisFigures", "足りません")},
    {.figure = AnalysisFigure::TjPeak,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "最高接合部温度 Tj,pk"),
     .textCaption = "Tj,pk",
     .unit = "℃",
     .jsonKey = "tj_peak",
     .explanation =
         QT_TRANSLATE_NOOP("AnalysisFigures",
                           "信号周波数 f の 1 周期とすべての出力レベルを通じた接合部温度の最高値。"
                           "過渡熱抵抗で求め、ケースは平均損失での温度に保たれるとします"),
     .perDevice = true,
     .number = [](const LoadFigures& f) { return f.thermal ? f.thermal->tjPeak : kNotComputed; },
     .warns = [](const LoadFigures& f) { return f.thermal && !f.thermal->safe; },
     .computed = [](const LoadFigures& f) { return f.thermal.has_value(); },
     .present = [](const LoadFigures& f) { return f.thermal.has_value(); }},
    {.figure = AnalysisFigure::TjMean,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "平均接合部温度 Tj,mean"),
     .textCaption = "Tj,mean",
     .unit = "℃",
     .jsonKey = "tj_mean",
     .explanation = QT_TRANSLATE_NOOP("AnalysisFigures",
                                      "Tj,pk となる出力レベルでの、1 周期の接合部温度の平均"),
     .perDevice = true,
     .number = [](const LoadFigures& f) { return f.thermal ? f.thermal->tjMean : kNotComputed; },
     .computed = [](const LoadFigures& f) { return f.thermal.has_value(); },
     .present = [](const LoadFigures& f) { return f.thermal.has_value(); }},
    {.figure = AnalysisFigure::TjMarginMax,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "Tj,max までの余裕"),
     .textCaption = "Tj,max - Tj,pk",
     .unit = "℃",
     .jsonKey = "tj_margin_max",
     .number =
         [](const LoadFigures& f) {
           return f.thermal ? f.thermal->tjMax - f.thermal->tjPeak : kNotComputed;
         },
     .warns = [](const LoadFigures& f) { return f.thermal && !f.thermal->safe; },
     .computed = [](const LoadFigures& f) { return f.thermal.has_value(); },
     .present = [](const LoadFigures& f) { return f.thermal.has_value(); }},
    {.figure = AnalysisFigure::TjMarginDesign,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "設計 Tj までの余裕"),
     .textCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "設計 Tj - Tj,pk"),
     .unit = "℃",
     .jsonKey = "tj_margin_design",
     .number =
         [](const LoadFigures& f) {
           return f.thermal ? f.thermal->tjDesign - f.thermal->tjPeak : kNotComputed;
         },
     .computed = [](const LoadFigures& f) { return f.thermal.has_value(); },
     .present = [](const LoadFigures& f) { return f.thermal.has_value(); }},
    {.figure = AnalysisFigure::LowestSafeHz,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "安全な最低周波数"),
     .textCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "安全な最低周波数"),
     .unit = "Hz",
     .jsonKey = "lowest_safe_hz",
     .explanation = QT_TRANSLATE_NOOP(
         "AnalysisFigures",
         "5 Hz から 20 kHz のうち、これより高いすべての周波数で SOA と Tj,max を守れる"
         "最低の周波数。20 kHz でも守れないときは「--」です"),
     .number =
         [](const LoadFigures& f) {
           return f.thermal ? f.thermal->lowestSafeHz.value_or(kNotComputed) : kNotComputed;
         },
     .warns = [](const LoadFigures& f) { return f.thermal && !f.thermal->lowestSafeHz; },
     .computed = [](const LoadFigures& f) { return f.thermal && f.thermal->lowestSafeHz; },
     .present = [](const LoadFigures& f) { return f.thermal.has_value(); }},
    {.figure = AnalysisFigure::ThermalSafe,
     .format = FigureFormat::Flag,
     .textCaption = "Tj,max",
     .jsonKey = "thermal_safe",
     .flag = [](const LoadFigures& f) { return f.thermal && f.thermal->safe; },
     .present = [](const LoadFigures& f) { return f.thermal.has_value(); },
     .yes = QT_TRANSLATE_NOOP("AnalysisFigures", "守れます"),
     .no = QT_TRANSLATE_NOOP("AnalysisFigures", "超えます")},
    {.figure = AnalysisFigure::Verdict,
     .format = FigureFormat::Verdict,
     .windowCaption = QT_TRANSLATE_NOOP("AnalysisFigures", "判定"),
     .warns = [](const LoadFigures& f) { return !f.Safe() || !f.vceoCoversOffDevice; }},
}};

// The window's rows.
inline constexpr std::size_t kWindowFigureCount = 24;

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

// How many significant digits the window shows: the datasheet inputs are worth no more. Its
// tooltips and its copies carry every digit.
inline constexpr int kWindowDigits = 4;

// The table's words (a caption, a flag's answer, kPerDeviceWords ...) in the language in use.
QString TableWords(const char* words);

// The window row's tooltip in the language in use; empty where the figure has none.
QString FigureExplanation(const AnalysisFigureInfo& info);

// The window's caption of a figure, with its unit and whether it is per device: "最大瞬時損失 Ppk
// (W, 1個あたり)". With a load, the words its case adds: "ケース温度 Tc・共通放熱器 (℃)".
QString WindowCaption(const AnalysisFigureInfo& info, const LoadFigures* load = nullptr);

// The text output's caption of a figure, with the words the load's case adds: "Tc (共通放熱器)".
QString TextCaption(const AnalysisFigureInfo& info, const LoadFigures& load);

// One figure of one load, ready for a table cell or a file.
struct FigureValue {
  std::optional<double> number;  // the figure itself; none for words and where not worked out
  QString text;                  // as the window shows it: four significant digits, or words
  QString fullText;              // with every digit FormatNumber gives; empty where not worked out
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

// The short circuit in words: "安全 (Tj = … ℃)", or which limit it passes and by how much; its
// numbers to four significant digits.
QString ShortCircuitText(const ShortCircuitFigures& sc, const AnalysisInputs& in);

// What the second breakdown, dissipation and other limits are called in the window.
QString LimitName(SoaLimit limit);

}  // namespace korvane
