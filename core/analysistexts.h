// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace korvane {

// The analysis window's own texts. Everything else comes from the design inputs.
enum class AnalysisInput {
  PhaseDeg,  // |φ|, the load's phase angle, degrees
  Devices,   // N, devices in parallel per half
  SbV1,      // second breakdown: first point of the datasheet's DC SOA at 25 °C, V
  SbI1,      // and its current, A
  SbV2,      // second point, V
  SbI2,      // and its current, A
  SbK,       // second-breakdown derating, % per °C of case temperature above 25 °C
};

inline constexpr std::size_t kAnalysisInputCount = 7;

struct AnalysisInputInfo {
  AnalysisInput input;
  const char* name;         // as design files know it
  const char* defaultText;  // none of the defaults holds a decimal separator
  bool mayBeEmpty;          // the second-breakdown points may be left empty: then no S/b line
};

inline constexpr std::array<AnalysisInputInfo, kAnalysisInputCount> kAnalysisInputs{{
    {AnalysisInput::PhaseDeg, "phase_deg", "45", false},
    {AnalysisInput::Devices, "n", "1", false},
    {AnalysisInput::SbV1, "sb_v1", "", true},
    {AnalysisInput::SbI1, "sb_i1", "", true},
    {AnalysisInput::SbV2, "sb_v2", "", true},
    {AnalysisInput::SbI2, "sb_i2", "", true},
    {AnalysisInput::SbK, "sb_k", "0", false},
}};

constexpr const AnalysisInputInfo& InfoOf(AnalysisInput input) {
  return kAnalysisInputs[static_cast<std::size_t>(input)];
}

// The analysis window's texts, as typed, starting from the defaults.
class AnalysisTexts {
 public:
  AnalysisTexts();

  QString Text(AnalysisInput input) const { return texts_[static_cast<std::size_t>(input)]; }
  void Set(AnalysisInput input, const QString& text);

 private:
  std::array<QString, kAnalysisInputCount> texts_;
};

}  // namespace korvane
