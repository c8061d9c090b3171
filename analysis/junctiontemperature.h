// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "analysis/analysisinputs.h"
#include "analysis/cyclesearch.h"
#include "analysis/outputstage.h"
#include "analysis/thermalimpedance.h"

namespace korvane {

// The junction temperature in time (MODEL.md, "The junction temperature in time"): the worst
// device's dissipation over one period at the signal's frequency through the Foster network, the
// case held at its mean.

// A junction temperature at one moment of the period.
struct TimeTemperature {
  double t = 0;   // s from the start of the period
  double tj = 0;  // °C
};

// The highest junction temperature at one frequency.
struct FrequencyTemperature {
  double hz = 0;
  double tj = 0;  // °C
};

// A datasheet-like single-pulse dissipation limit, Pc(tp) = (Tj,max − Tc)/Zth(tp).
struct PulsedLimit {
  double tp = 0;            // s
  double pc = 0;            // W per device
  bool halfPeriod = false;  // half the signal's period, beside the datasheet's usual pulses
  QString label;            // "1 ms", "10 ms", "100 ms", "½周期 25 ms", as the analysis wrote it
};

// A pulsed limit's name in the language in use, for a chart drawn after the language changed.
QString PulsedLimitLabel(const PulsedLimit& limit);

// The thermal figures of one load, and the data the window's plots draw.
struct LoadThermal {
  double freqHz = 0;    // f, the signal's frequency
  double tjPeak = 0;    // °C: Tj,pk(f), over the period and every drive level up to the overdrive
  double tjMean = 0;    // °C: Tj averaged over the period at the drive level of Tj,pk
  double tc = 0;        // °C: the case, held at its mean, at the drive level of Tj,pk
  double drive = 0;     // V peak: the drive level of Tj,pk
  double tjMax = 0;     // °C
  double tjDesign = 0;  // °C
  bool safe = true;     // Tj,pk(f) ≤ Tj,max
  // The lowest frequency in 5 Hz to 20 kHz above which the load passes every test (the thermal
  // one at every frequency, and the current, Vceo and second-breakdown limits, which do not
  // depend on it); none when even 20 kHz fails.
  std::optional<double> lowestSafeHz;

  // Tj(t) over one period at f at the drive level of Tj,pk, t rising from 0 to 1/f.
  std::vector<TimeTemperature> period;
  // Tj,pk against frequency for the plot, 5 Hz to 20 kHz every 1/4 octave and f itself (its
  // refined figure), rising in frequency; the drive level by the parabola through the sampled
  // levels (MODEL.md says how close that comes).
  std::vector<FrequencyTemperature> sweep;
  // Tj,pk at the command line's frequencies (kReportedFrequencies), as the sweep finds it.
  std::vector<FrequencyTemperature> reported;
  // The single-pulse limits at this load's Tc: 1 ms, 10 ms, 100 ms and half a period at f.
  std::vector<PulsedLimit> pulsed;
};

// The network the analysis works from, and the Zth plot's data.
struct ThermalNetworkFigures {
  FosterNetwork network;         // as typed, or fitted to the points
  std::vector<ZthPoint> points;  // the user's points; empty for a network typed as such
  double maxFitError = 0;        // a fraction of RthJC; 0 for a network typed as such
  // Zth(t) of the network, log-spaced over the points' decades (or 1e-4·τmin to 10·τmax for a
  // typed network), for a log-log plot: t in s, Zth in °C/W.
  std::vector<double> curveT;
  std::vector<double> curveZth;
};

// The output stage short-circuited while its protection limits each half's current.
struct ShortCircuitFigures {
  double tc = 0;     // °C: the highest Tc of the loads (the idle Tc without a load)
  double vce = 0;    // V: V_H, the whole high rail across the device
  double ic = 0;     // A: the worst device's share of the half's Ilim
  double tj = 0;     // °C: Tc + Vce·Ic·Zth(t_r)
  double sbIc = 0;   // A: the DC second-breakdown current at Vce derated at Tc; ∞ without a line
  bool safe = true;  // Tj ≤ Tj,max, Ic ≤ IcMax, Ic ≤ sbIc and Vce ≤ Vceo
};

// The command line's frequencies for tj_peak_vs_hz.
inline constexpr double kReportedFrequencies[] = {5,   10,   20,   50,   100,   200,
                                                  500, 1000, 2000, 5000, 10000, 20000};
// The frequencies the lowest safe frequency is sought between.
inline constexpr double kLowestSweepHz = 5;
inline constexpr double kHighestSweepHz = 20000;

// The network of the inputs: typed, or fitted to the points; none when neither is given.
std::optional<ThermalNetworkFigures> NetworkOf(const AnalysisInputs& in);

// The thermal figures of one load: peak and sustained are the load's stages at peak and sustained
// conditions, range the peak stage's drive levels; worstTc is the load's Tc at its worst mean
// dissipation (the pulsed limits are taken there, as the SOA chart's derating is);
// conductingSafe is whether the current, Vceo and second-breakdown limits hold (they do not
// depend on the frequency).
LoadThermal AnalyseThermal(const AnalysisInputs& in, const FosterNetwork& zth,
                           const OutputStage& peak, const OutputStage& sustained,
                           const DriveRange& range, double worstTc, bool conductingSafe);

// Tj,pk at the one frequency hz, refined as AnalyseThermal's figure at f is, with the case held at
// caseTc at every drive level: for each point of an impedance curve, whose case the curve's
// hottest mean heats. at is the drive level (V peak), value Tj,pk (°C).
Extremum PeakTemperatureAt(const AnalysisInputs& in, const FosterNetwork& zth,
                           const OutputStage& peak, const OutputStage& sustained,
                           const DriveRange& range, double hz, double caseTc);

// AnalyseThermal's figures at hz alone, the case held at caseTc (the pulsed limits taken there
// too): Tj,pk, Tj over its period and the pulsed limits. The sweep, the reported frequencies and
// the lowest safe frequency are left empty, for the caller to fill.
LoadThermal ThermalAtFrequency(const AnalysisInputs& in, const FosterNetwork& zth,
                               const OutputStage& peak, const OutputStage& sustained,
                               const DriveRange& range, double hz, double caseTc);

// The rise of the case above the ambient per watt of the worst device's mean dissipation: the
// shared heat sink's path with Rth(c-s) and Rth(s-a) given, the main window's Rth(c-a) otherwise,
// as the Tc figure takes it.
double CasePathPerWatt(const AnalysisInputs& in);

// The short circuit at the worst Tc of the loads; none without a current limit.
std::optional<ShortCircuitFigures> AnalyseShortCircuit(const AnalysisInputs& in,
                                                       const FosterNetwork& zth, double tc);

// A stretch of one period of the dissipation, in angle (2π a period): its length and the power at
// its start, its middle and its end, the power quadratic in between. Neighbours need not agree at
// their common end, so a step is two pieces.
struct PowerPiece {
  double length = 0;  // rad, > 0
  double p0 = 0;      // W
  double pm = 0;
  double p1 = 0;
};

// The periodic steady state of the Foster network driven by the pieces (their lengths adding up
// to 2π) repeated at hz: the junction's rise above the case at the end of each piece, °C. Exact
// for a power quadratic on each piece, to rounding.
std::vector<double> PeriodicRise(const FosterNetwork& zth, const std::vector<PowerPiece>& pieces,
                                 double hz);

}  // namespace korvane
