// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

namespace korvane {

class TDesignParams;

// Writes one figure label of the information window: its object name and its new text.
using LabelWriter = std::function<void(const char* label, const QString& text)>;

// The information window's figures for the three loads, from the supply and the loads: the peak
// instantaneous dissipation, the largest mean dissipation with a sine wave and the output voltage
// where it occurs, and the largest unclipped sine output. Reads every input first, then writes
// the labels in order; an error stops it there, with the labels written so far left as they are.
void ComputeInfoFigures(const TDesignParams& params, const LabelWriter& write);

}  // namespace korvane
