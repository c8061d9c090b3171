// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace korvane {

// The design inputs. Their texts live in the main window's fields; a computation reads each one
// at the point it needs it, so a text that does not parse stops it exactly there.
enum class DesignInput {
  Pc25,          // allowable collector dissipation at 25 °C, W
  RthJC,         // thermal resistance junction to case, °C/W
  IcMax,         // maximum collector current, A
  Vceo,          // maximum collector-emitter voltage, V
  Vsat,          // saturation voltage of the output device, V
  RthCA,         // thermal resistance case to ambient (heat sink), °C/W
  TempLimit,     // assumed upper operating temperature, °C
  Rl1,           // assumed load 1, Ω
  Rl2,           // assumed load 2, Ω
  Rl3,           // assumed load 3 (0 = none), Ω
  Vcc,           // supply voltage with no signal, V
  SupplyRo,      // output impedance of the supply, Ω
  VceFullScale,  // volts at the right edge of the chart
  IcFullScale,   // amperes at the top edge of the chart
};

inline constexpr std::size_t kDesignInputCount = 14;

struct DesignInputInfo {
  DesignInput input;
  const char* name;         // the input's name, as design files and the command line know it
  const char* defaultText;  // written with '.' as the decimal separator
};

inline constexpr std::array<DesignInputInfo, kDesignInputCount> kDesignInputs{{
    {DesignInput::Pc25, "Pc25", "150"},
    {DesignInput::RthJC, "RthJC", "1"},
    {DesignInput::IcMax, "IcMax", "40"},
    {DesignInput::Vceo, "Vceo", "100"},
    {DesignInput::Vsat, "Vsat", "2"},
    {DesignInput::RthCA, "RthCA", "0.3"},
    {DesignInput::TempLimit, "TempLimit", "90"},
    {DesignInput::Rl1, "Rl1", "8"},
    {DesignInput::Rl2, "Rl2", "6"},
    {DesignInput::Rl3, "Rl3", "0"},
    {DesignInput::Vcc, "Vcc", "30"},
    {DesignInput::SupplyRo, "SupplyRo", "1"},
    {DesignInput::VceFullScale, "VceFullScale", "50"},
    {DesignInput::IcFullScale, "IcFullScale", "50"},
}};

constexpr const DesignInputInfo& InfoOf(DesignInput input) {
  return kDesignInputs[static_cast<std::size_t>(input)];
}

// A default text with the user's decimal separator in place of the point.
QString LocalDefaultText(DesignInput input);

// The design-time text of the derated-dissipation label, before the first derating.
inline constexpr const char* kDeratedPcPlaceholder = "xx.x";

class TDesignParams {
 public:
  virtual ~TDesignParams() = default;

  // The input's current text, as typed.
  virtual QString Text(DesignInput input) const = 0;
  // The derated dissipation travels as the text of its label, written and read back.
  virtual QString DeratedPcText() const = 0;
  virtual void SetDeratedPcText(const QString& text) = 0;

  // ParseNumber of the input's current text.
  double Read(DesignInput input) const;
  double ReadDeratedPc() const;
};

// The inputs held as plain texts, starting from the defaults in the user's notation: for the chart
// without a window.
class TextDesignParams final : public TDesignParams {
 public:
  TextDesignParams();

  void Set(DesignInput input, const QString& text);
  QString Text(DesignInput input) const override;
  QString DeratedPcText() const override { return deratedPc_; }
  void SetDeratedPcText(const QString& text) override { deratedPc_ = text; }

 private:
  std::array<QString, kDesignInputCount> texts_;
  QString deratedPc_ = QString::fromLatin1(kDeratedPcPlaceholder);
};

}  // namespace korvane
