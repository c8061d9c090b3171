// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "analysis/soa.h"

namespace korvane {

// What the analysis says at one frequency of a load's impedance curve.
struct CurveFigurePoint {
  double hz = 0;
  double ohms = 0;            // |Z(f)|
  double phaseDeg = 0;        // φ(f)
  double epdr = 0;            // Ω, Howard's EPDR of |Z(f)|∠φ(f)
  double ppk = 0;             // W per worst device, over every drive level up to the overdrive
  double worstMeanWatts = 0;  // W per worst device, continuous sine, every drive level
  // Against the boundary derated at the load's Tc (the curve's worst mean), searched only as far
  // as it takes to tell which limit is crossed first (LeaveSearch::FirstLimit): its leaveVp is at
  // or above the crossing. The load's verdict, the worst point's, is searched in full.
  SoaVerdict verdict;
};

// A load analysed at every frequency of its curve. The load's LoadFigures beside it hold, for each
// figure, its worst over the curve (see AnalyseCurve); these are the curves the window plots and
// where each worst lies.
struct CurveFigures {
  std::vector<CurveFigurePoint> points;  // in the curve's order, rising in frequency

  std::size_t minEpdrIndex = 0;    // the lowest EPDR
  std::size_t maxPpkIndex = 0;     // the largest Ppk
  std::size_t worstMeanIndex = 0;  // the largest mean dissipation, which sets Tc
  // The frequency whose trajectory the SOA chart draws and whose verdict stands for the load:
  // the point furthest past the derated boundary, or where all stay inside, the one of least
  // margin.
  std::size_t worstIndex = 0;

  double MinEpdr() const { return points[minEpdrIndex].epdr; }
  double MinEpdrHz() const { return points[minEpdrIndex].hz; }
  double MaxPpk() const { return points[maxPpkIndex].ppk; }
  double MaxPpkHz() const { return points[maxPpkIndex].hz; }
  double WorstMeanWatts() const { return points[worstMeanIndex].worstMeanWatts; }
  double WorstMeanHz() const { return points[worstMeanIndex].hz; }
  double WorstHz() const { return points[worstIndex].hz; }

  // The junction's peak temperature at each point, °C, where the transient thermal impedance is
  // given: filled by the junction-temperature analysis, empty otherwise. Then the largest and its
  // frequency, and the lowest frequency from which every point passes.
  std::vector<double> tjPeak;
  std::optional<double> tjPeakMax;
  std::optional<double> tjPeakMaxHz;
  std::optional<double> lowestPassingHz;
};

}  // namespace korvane
