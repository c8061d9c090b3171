// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>

namespace korvane {

// The analysis window's own texts. Everything else comes from the design inputs.
enum class AnalysisInput {
  PhaseDeg,     // φ, the load's phase angle, degrees; negative: capacitive
  Devices,      // N, devices in parallel per half
  SbV1,         // second breakdown: first point of the datasheet's DC SOA at 25 °C, V
  SbI1,         // and its current, A
  SbV2,         // second point, V
  SbI2,         // and its current, A
  SbK,          // second-breakdown derating, % per °C of case temperature above 25 °C; empty:
                // 100/235, the current falling to zero at a case temperature of 260 °C
  MainsTolPct,  // how far the mains may run high, %: the high rail is Vcc·(1 + t/100)
  Regulated,    // "1" for a regulated supply, whose Ro acts at peaks too; "0" otherwise
  EmitterRe,    // emitter resistor per device, Ω
  Iq,           // quiescent current per device, A
  DvbeMv,       // Vbe spread between parallel devices, mV
  OverdriveDb,  // how far the drive may exceed the clipping point, dB
  RthCs,        // case to heat sink per device (insulator and grease), °C/W; may be empty
  RthSa,        // the shared heat sink, sink to ambient, °C/W; may be empty
  Channels,     // channels on that heat sink
  TjDesign,     // the junction temperature the heat sink is sized for, °C; empty: Tj,max − 25
  ZthPoints,    // the single-pulse transient thermal response as "t:r, t:r, ..." (t in s, r a
                // fraction of RthJC), 3 to 12 points; may be empty
  ZthFoster,  // or as a Foster network "R:τ, R:τ, ..." (°C/W, s), 1 to 6 elements; may be empty
  FreqHz,     // the signal's frequency, Hz
  Ilim,       // the protection's current limit per half, A; may be empty
  TLimitMs,   // the protection's response time, ms; given with Ilim or not at all
};

inline constexpr std::size_t kAnalysisInputCount = 22;

struct AnalysisInputInfo {
  AnalysisInput input;
  const char* name;         // as design files know it
  const char* defaultText;  // written with '.' as the decimal separator
  bool mayBeEmpty;          // an empty text has a meaning of its own (see the enum)
};

inline constexpr std::array<AnalysisInputInfo, kAnalysisInputCount> kAnalysisInputs{{
    {AnalysisInput::PhaseDeg, "phase_deg", "45", false},
    {AnalysisInput::Devices, "n", "1", false},
    {AnalysisInput::SbV1, "sb_v1", "", true},
    {AnalysisInput::SbI1, "sb_i1", "", true},
    {AnalysisInput::SbV2, "sb_v2", "", true},
    {AnalysisInput::SbI2, "sb_i2", "", true},
    {AnalysisInput::SbK, "sb_k", "", true},
    {AnalysisInput::MainsTolPct, "mains_tol_pct", "10", false},
    {AnalysisInput::Regulated, "regulated", "0", false},
    {AnalysisInput::EmitterRe, "re", "0.22", false},
    {AnalysisInput::Iq, "iq", "0.1", false},
    {AnalysisInput::DvbeMv, "dvbe_mv", "0", false},
    {AnalysisInput::OverdriveDb, "overdrive_db", "0", false},
    {AnalysisInput::RthCs, "rth_cs", "", true},
    {AnalysisInput::RthSa, "rth_sa", "", true},
    {AnalysisInput::Channels, "channels", "1", false},
    {AnalysisInput::TjDesign, "tj_design", "", true},
    {AnalysisInput::ZthPoints, "zth_points", "", true},
    {AnalysisInput::ZthFoster, "zth_foster", "", true},
    {AnalysisInput::FreqHz, "freq_hz", "20", false},
    {AnalysisInput::Ilim, "ilim", "", true},
    {AnalysisInput::TLimitMs, "t_limit_ms", "", true},
}};

constexpr const AnalysisInputInfo& InfoOf(AnalysisInput input) {
  return kAnalysisInputs[static_cast<std::size_t>(input)];
}

// The inputs that are lists of "a:b" pairs rather than one number.
constexpr bool IsPairList(AnalysisInput input) {
  return input == AnalysisInput::ZthPoints || input == AnalysisInput::ZthFoster;
}

// A list's items: the text split at ';' and, where ',' is not the user's decimal separator, at
// ','. Each item is meant to be "a:b".
QStringList PairListItems(const QString& text);

// A default text with the user's decimal separator in place of the point.
QString LocalDefaultText(AnalysisInput input);

// The analysis window's texts, as typed, starting from the defaults in the user's notation.
class AnalysisTexts {
 public:
  AnalysisTexts();

  QString Text(AnalysisInput input) const { return texts_[static_cast<std::size_t>(input)]; }
  void Set(AnalysisInput input, const QString& text);

 private:
  std::array<QString, kAnalysisInputCount> texts_;
};

}  // namespace korvane
