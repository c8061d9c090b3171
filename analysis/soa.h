// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include "analysis/analysisinputs.h"
#include "analysis/cyclesearch.h"
#include "analysis/outputstage.h"

namespace korvane {

// The limits of the safe operating area of one device.
enum class SoaLimit {
  None,
  IcMax,            // the largest collector current
  Dissipation,      // Vce·Ic ≤ Pc
  SecondBreakdown,  // the second-breakdown line
  Vceo,             // the largest collector-emitter voltage
};

// One stretch of the boundary, from vceFrom to vceTo, where one limit is the lowest.
struct BoundaryPiece {
  SoaLimit limit = SoaLimit::None;
  double vceFrom = 0;
  double vceTo = 0;
};

// The safe operating area of one device: Ic ≤ IcMax, Vce·Ic ≤ Pc, Ic ≤ f·I1·(Vce/V1)^(−n) and
// Vce ≤ Vceo. The second-breakdown line, when there is one, holds over the whole range of Vce: it
// falls faster or slower than the dissipation hyperbola, and the lower of the two binds.
class SoaBoundary {
 public:
  // An area with nothing allowed, until one is assigned.
  SoaBoundary() = default;
  // sbFactor scales the second-breakdown current (its derating); a factor at or below zero leaves
  // the line no current at all.
  SoaBoundary(double icMax, double pc, double vceo, std::optional<SecondBreakdownLine> sb,
              double sbFactor);

  double IcMax() const { return icMax_; }
  double Pc() const { return pc_; }
  double Vceo() const { return vceo_; }
  const std::optional<SecondBreakdownLine>& SecondBreakdown() const { return sb_; }
  double SecondBreakdownFactor() const { return sbFactor_; }

  // The largest collector current allowed at vce: the lowest limit there, never below 0; 0 above
  // Vceo. At vce ≤ 0 only IcMax limits.
  double AllowedIc(double vce) const;
  // The derated second-breakdown current at vce, or nullopt without a line.
  std::optional<double> SecondBreakdownAt(double vce) const;
  // The margin of a point: allowed current over its current (infinity for no current).
  double MarginAt(double vce, double ic) const;

  // The boundary from 0 V to Vceo as its pieces, in order of rising Vce, each corner exact; the
  // drop to zero current at Vceo is not a piece. Empty when nothing is allowed at all.
  std::vector<BoundaryPiece> Pieces() const;
  // The boundary as points from vceFrom (> 0) to Vceo, pointsPerPiece per piece spaced evenly in
  // log(Vce) (so straight on log-log axes and dense where the curves bend on linear ones), ending
  // with the drop to zero current at Vceo.
  std::vector<VceIc> Outline(double vceFrom, int pointsPerPiece) const;

  // The current one limit allows at vce (> 0), before the clamp at 0; infinity for a limit that
  // is not a current (Vceo, None) or a missing second-breakdown line.
  double LimitCurrent(SoaLimit limit, double vce) const;

 private:
  double icMax_ = 0;
  double pc_ = 0;
  double vceo_ = 0;
  std::optional<SecondBreakdownLine> sb_;
  double sbFactor_ = 1;
};

// The 25 °C boundary of the inputs: Pc25, the second-breakdown line as given.
SoaBoundary RatedBoundary(const AnalysisInputs& in);
// The derated boundary at case temperature tc: the main chart's derated Pc, the second-breakdown
// line derated by k % per °C above 25 °C.
SoaBoundary DeratedBoundary(const AnalysisInputs& in, double tc);
// The second-breakdown derating factor at case temperature tc: 1 − k/100·(tc − 25) above 25 °C,
// 1 at or below it, never below 0.
double SecondBreakdownFactor(double k, double tc);

// How the trajectories of every drive level stand against a boundary.
struct SoaVerdict {
  bool safe = true;
  // The smallest ratio of allowed to actual collector current over every point of every drive
  // level, for the current limits; at least 1 when safe on them.
  double margin = 0;
  SoaLimit worstLimit = SoaLimit::None;  // the limit that sets the margin
  VceIc worstPoint;                      // where it is set
  // Vce of the conducting device at its largest, against Vceo.
  double vceMax = 0;

  // When not safe: the limit crossed first as the drive grows from 0, the drive's amplitude and
  // the point where it is, and how far the worst drive level goes past that limit: actual over
  // allowed current (or Vce over Vceo) less one, in % (infinity where the limit allows nothing).
  SoaLimit firstLimit = SoaLimit::None;
  double leaveVp = 0;
  VceIc leavePoint;
  double excessPercent = 0;
};

// The worst points of every drive level of a range, whatever the boundary: the largest
// dissipation, collector current, conducting Vce and, for a second-breakdown line of slope n,
// n·ln Vce + ln Ic.
struct DriveStresses {
  DriveScan watts;
  DriveScan current;
  DriveScan vce;
  std::optional<DriveScan> secondBreakdown;
};
DriveStresses StressesOverDrive(const OutputStage& stage, const DriveRange& range,
                                const std::optional<SecondBreakdownLine>& sb);

// How far JudgeTrajectory narrows where a trajectory first leaves the area.
enum class LeaveSearch {
  // To within the search's tolerance, 1e-10 of the drive level, and the worst point there.
  Full,
  // Only as far as it takes to tell which limit is crossed first (and so how far the worst level
  // goes past it): where the scan's sampled levels tell it, leaveVp and leavePoint are the first
  // sampled level where that limit fails and its worst point, at or above the crossing. For the
  // points of an impedance curve, which are ranked by it; the point that stands for the load is
  // judged in full.
  FirstLimit,
};

// The verdict over every drive level of the range, from its stresses (StressesOverDrive's, of the
// same stage and range).
SoaVerdict JudgeTrajectory(const OutputStage& stage, const DriveRange& range,
                           const SoaBoundary& boundary, const DriveStresses& stresses,
                           LeaveSearch search = LeaveSearch::Full);
// The same for a stage given by its parameters, built only where a search needs it (most of a
// curve's points need none).
SoaVerdict JudgeTrajectory(const StageParams& stage, const DriveRange& range,
                           const SoaBoundary& boundary, const DriveStresses& stresses,
                           LeaveSearch search = LeaveSearch::Full);

}  // namespace korvane
