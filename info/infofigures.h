// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <functional>

#include "core/loads.h"

namespace korvane {

// The information figures, by meaning. Each section heads its rows with the loads themselves.
enum class InfoFigure {
  PeakLoad,      // section 1: the load, Ω
  Peak,          // the peak instantaneous collector dissipation, W
  MeanLoad,      // section 2: the load, Ω
  MeanMax,       // the largest mean dissipation with a sine wave, W
  MeanMaxVrms,   // the output voltage where the mean dissipation of load 1 peaks, V rms
  NonClipLoad,   // section 3: the load, Ω
  NonClipPower,  // the largest unclipped sine output, W
  NonClipVrms,   // ... and its voltage, V rms
};

// Receives one figure as it is worked out: which figure, for which load (0, 1, 2; always 0 for
// MeanMaxVrms), and its text: a number as the program writes it, or "--" for none.
using InfoFigureSink =
    std::function<void(InfoFigure figure, std::size_t load, const QString& text)>;

// Works out every information figure from the supply and the loads. Reads every input first, then
// hands the figures over section by section in a fixed order; an error stops it there, with the
// figures handed over so far kept by the receiver as they are. Raises CalcError.
void ComputeInfoFigures(const TDesignParams& params, const InfoFigureSink& sink);

// Every figure's text, for readers that want them all at once (a report, a script). Raises
// CalcError at the first failure, like the window.
struct InfoFigureTexts {
  struct Row {
    QString load, peak, meanMax, nonClipPower, nonClipVrms;
  };
  std::array<Row, kLoadCount> loads;
  QString meanMaxVrms;
};
InfoFigureTexts ComputeInfoFigureTexts(const TDesignParams& params);

}  // namespace korvane
