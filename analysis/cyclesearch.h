// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <vector>

#include "analysis/drivecycle.h"

namespace korvane {

// A largest value and where it lies.
struct Extremum {
  double at = 0;
  double value = 0;
};

// The largest f(x) for x in [a, b] near a sampled maximum at m (f(m) at least f at both ends):
// Brent's method, parabolic steps where they keep to the bracket and golden sections elsewhere,
// to within about 1e-12 relative in x, so a smooth maximum is found to far better than 1e-15
// relative and one at a kink to a few units in 1e-12.
Extremum MaximizeBetween(const std::function<double(double)>& f, double a, double b);
// The same to within relative·|x| in x: for a maximum wanted at many points, each step costly.
Extremum MaximizeBetween(const std::function<double(double)>& f, double a, double b,
                         double relative);

// Where g crosses zero between lo and hi, given g(lo) ≤ 0 < g(hi): the end of a bracket narrowed by
// regula falsi with the Illinois method's halving (an end that stays twice has its value halved),
// to within absolute + relative·hi; the end on hi's side, so the answer never falls short of the
// crossing. A handful of steps where bisection takes some 40.
double CrossingBetween(const std::function<double(double)>& g, double lo, double gLo, double hi,
                       double gHi, double absolute, double relative);

// The largest f(θ) over a cycle of angles: f sampled every 11.25° and at the given angles, each
// sampled maximum within 2 % of the largest refined by MaximizeBetween. A maximum narrower than
// the sampling that the samples straddle could be missed; the functions here (a device's
// dissipation, current or Vce over a cycle) bend at most a few times a cycle.
Extremum MaxOverCycle(const std::function<double(double)>& f, const std::vector<double>& knots);

// The largest g(D) for drive levels D from 0 to top: sampled at 8 even steps and the given
// levels, each sampled maximum within 2 % of the largest refined as above.
Extremum MaxOverLevels(const std::function<double(double)>& g, double top,
                       const std::vector<double>& knots);

// A score of a point of the worst device's trajectory; −∞ where the point does not count.
using PointScore = std::function<double(const VceIc&)>;

// The largest of a score over every point of every drive level, and where.
struct DriveExtremum {
  double level = 0;  // the drive's amplitude
  double theta = 0;  // the angle in its cycle
  double value = 0;
  VceIc point;
};

// The largest of one score over the cycle of one drive level, as MaxOverCycle finds it; at a level
// MaxOverDrive samples, what its scan holds there, to the last bit.
DriveExtremum MaxAtLevel(const OutputStage& stage, const DriveRange& range, const PointScore& score,
                         double level);

// A score over every drive level: its largest, and its largest at each level sampled, in rising
// order of level from 0 to the top.
struct DriveScan {
  DriveExtremum worst;
  std::vector<DriveExtremum> sampled;
};

// The largest of each score over every drive level of the range: the levels sampled as
// MaxOverLevels samples them, each level's cycle sampled once for every score, and each score's
// maxima refined on its own; between levels the search starts from the angle of the sampled
// level's largest, which moves little from one level to the next.
std::vector<DriveScan> MaxOverDrive(const OutputStage& stage, const DriveRange& range,
                                    const std::vector<PointScore>& scores);

// The angles where a cycle's dissipation bends: where the output clips and where the load current
// crosses the stage's breaks.
std::vector<double> CycleKnots(const DriveCycle& cycle, const OutputStage& stage);

// f(θ) averaged over the cycle, for f smooth between the cycle's knots: Gauss-Legendre quadrature
// between them, finer toward each where the current's transient decays (MODEL.md, section 6).
double CycleMean(const DriveCycle& cycle, const OutputStage& stage,
                 const std::function<double(double)>& f);
// The worst device's dissipation averaged over the cycle.
double CycleMeanWatts(const DriveCycle& cycle, const OutputStage& stage);

// The mean over a cycle at drive level D, clipped at clip: the closed form below clipping.
double MeanWattsAt(const OutputStage& stage, double drive, double clip);

}  // namespace korvane
