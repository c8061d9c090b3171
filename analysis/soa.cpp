// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/soa.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace korvane {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kRatingTemperature = 25;  // °C, where the datasheet's SOA holds
constexpr double kHalfPi = 1.57079632679489661923;
// Enough for a bisection over the whole double range; the search below needs far fewer.
constexpr int kSearchSteps = 200;
// The first-leaving amplitude is wanted to far better than the four digits a verdict shows it
// with; searching on to adjacent doubles would cost more half-cycle searches for nothing.
constexpr double kAmplitudeTolerance = 1e-10;

// A limit as a straight line on log-log axes: ln I = lnC − slope · ln V.
struct LogLine {
  SoaLimit limit;
  double lnC;
  double slope;
};

double ToDoubleSaturating(Extended value) {
  if (value > std::numeric_limits<double>::max()) return kInfinity;
  return static_cast<double>(value);
}

// A current limit's ratio of allowed to actual current at its worst over the half cycle of one
// amplitude, and the angle where that worst lies.
struct Worst {
  double ratio;
  double angle;
};

// Where a limit is first crossed: the amplitude, and the worst of its trajectory.
struct Crossing {
  double vp;
  Worst worst;
};

// How far past a limit a ratio of allowed to actual current is: actual over allowed less one.
// Zero current (0 V amplitude) gives −1, and it grows about in proportion with the amplitude
// (MODEL.md), so a secant through two amplitudes lands near where it reaches 0.
double Overshoot(double ratio) {
  return 1 / ratio - 1;
}

// The smallest amplitude in (0, vpMax] at which a limit is crossed, given worst(vp), whose ratio is
// 1 or more below it and less than 1 from it to vpMax, where it is atMax (ratio > 0). Found to
// within kAmplitudeTolerance relative, and never below it: the outer end of a bracket that secant
// steps on Overshoot narrow, with Anderson–Björck's weighting so that an end that stays does not
// slow them, and a bisection wherever a step would not be under half the one before last, as in
// Brent's method. A handful of half-cycle searches, where a bisection takes some 35.
Crossing FirstAmplitude(double vpMax, Worst atMax, const std::function<Worst(double)>& worst) {
  constexpr int kInside = 0;
  constexpr int kOutside = 1;
  std::array<double, 2> end{0, vpMax};
  std::array<double, 2> over{-1, Overshoot(atMax.ratio)};  // at 0 V nothing flows
  Worst outsideWorst = atMax;
  int moved = -1;  // the end the last step moved
  double stepLast = kInfinity;
  double stepBefore = kInfinity;
  for (int step = 0; step < kSearchSteps; ++step) {
    const double inside = end[kInside];
    const double outside = end[kOutside];
    const double width = outside - inside;
    if (!(width > outside * kAmplitudeTolerance)) break;
    const double last = moved == kInside ? inside : outside;
    // A quarter of the tolerance of the crossing, as far as the bracket tells it.
    const double near = (inside > 0 ? inside : outside) * kAmplitudeTolerance / 4;
    double at = inside + width / 2;
    if (std::isfinite(over[kInside]) && std::isfinite(over[kOutside]) &&
        over[kOutside] > over[kInside]) {
      const double secant = inside + width * (-over[kInside] / (over[kOutside] - over[kInside]));
      if (std::fabs(secant - last) <= stepBefore / 2) at = secant;
    }
    // A point that near the last one tells nothing new: go that far past it instead, so that the
    // bracket closes if the crossing lies between.
    if (std::fabs(at - last) < near) at = moved == kInside ? last + near : last - near;
    // Nor one that near either end; near 0 the scale of the crossing is not known yet.
    at = std::min(at, outside - near);
    if (inside > 0) at = std::max(at, inside + near);
    if (!(at > inside && at < outside)) at = inside + width / 2;
    if (!(at > inside && at < outside)) break;

    const Worst there = worst(at);
    const double value = Overshoot(there.ratio);
    const int side = there.ratio < 1 ? kOutside : kInside;
    if (side == kOutside) outsideWorst = there;
    if (side == moved && over[side] != 0) {
      // The other end stays a second time: its weight shrinks by as much as this end's overshoot
      // fell (Anderson–Björck), or by half where that would not shrink it.
      const double m = 1 - value / over[side];
      over[1 - side] *= m > 0 ? m : 0.5;
    }
    end[side] = at;
    over[side] = value;
    moved = side;
    stepBefore = stepLast;
    stepLast = std::fabs(at - last);
  }
  return {end[kOutside], outsideWorst};
}

double ExcessPercent(double ratio) {
  return ratio > 0 ? (1 / ratio - 1) * 100 : kInfinity;
}

}  // namespace

SoaBoundary::SoaBoundary(double icMax, double pc, double vceo,
                         std::optional<SecondBreakdownLine> sb, double sbFactor)
    : icMax_(icMax), pc_(pc), vceo_(vceo), sb_(sb), sbFactor_(sbFactor) {}

std::optional<double> SoaBoundary::SecondBreakdownAt(double vce) const {
  if (!sb_) return std::nullopt;
  if (!(sbFactor_ > 0)) return 0.0;
  return sbFactor_ * sb_->CurrentAt(vce);
}

double SoaBoundary::LimitCurrent(SoaLimit limit, double vce) const {
  switch (limit) {
    case SoaLimit::IcMax:
      return icMax_;
    case SoaLimit::Dissipation:
      return pc_ / vce;
    case SoaLimit::SecondBreakdown:
      return SecondBreakdownAt(vce).value_or(kInfinity);
    case SoaLimit::Vceo:
    case SoaLimit::None:
      break;
  }
  return kInfinity;
}

double SoaBoundary::AllowedIc(double vce) const {
  if (vce > vceo_) return 0;
  double allowed = icMax_;
  if (vce > 0) {
    allowed = std::min(allowed, pc_ / vce);
    if (const auto sb = SecondBreakdownAt(vce)) allowed = std::min(allowed, *sb);
  }
  return std::max(allowed, 0.0);
}

double SoaBoundary::MarginAt(double vce, double ic) const {
  if (!(ic > 0)) return kInfinity;
  return AllowedIc(vce) / ic;
}

std::vector<BoundaryPiece> SoaBoundary::Pieces() const {
  std::vector<BoundaryPiece> pieces;
  if (!(vceo_ > 0) || !(icMax_ > 0) || !(pc_ > 0)) return pieces;
  std::vector<LogLine> lines{{SoaLimit::IcMax, std::log(icMax_), 0},
                             {SoaLimit::Dissipation, std::log(pc_), 1}};
  if (sb_) {
    if (!(sbFactor_ > 0)) return pieces;
    const double n = sb_->Exponent();
    lines.push_back({SoaLimit::SecondBreakdown,
                     std::log(sbFactor_) + std::log(sb_->i1) + n * std::log(sb_->v1), n});
  }
  // The lower envelope of the lines from V → 0, where the flattest (IcMax) is lowest, to Vceo.
  // Past a crossing only a steeper line can come lower again, so the next piece is the steeper
  // line that crosses the current one first.
  const double end = std::log(vceo_);
  std::size_t current = 0;
  double from = -kInfinity;
  for (;;) {
    std::size_t nextLine = current;
    double at = end;
    for (std::size_t j = 0; j < lines.size(); ++j) {
      if (!(lines[j].slope > lines[current].slope)) continue;
      const double x =
          (lines[j].lnC - lines[current].lnC) / (lines[j].slope - lines[current].slope);
      if (x < from) continue;
      if (x < at || (x == at && nextLine != current && lines[j].slope > lines[nextLine].slope)) {
        at = x;
        nextLine = j;
      }
    }
    const double vFrom = from == -kInfinity ? 0.0 : std::exp(from);
    const double vTo = nextLine == current ? vceo_ : std::exp(at);
    if (vTo > vFrom) pieces.push_back({lines[current].limit, vFrom, vTo});
    if (nextLine == current) break;
    current = nextLine;
    from = at;
  }
  return pieces;
}

std::vector<VceIc> SoaBoundary::Outline(double vceFrom, int pointsPerPiece) const {
  std::vector<VceIc> points;
  if (!(vceFrom > 0) || !(vceFrom < vceo_)) return points;
  pointsPerPiece = std::max(pointsPerPiece, 2);
  for (const BoundaryPiece& piece : Pieces()) {
    const double a = std::max(piece.vceFrom, vceFrom);
    const double b = piece.vceTo;
    if (!(b > a)) continue;
    const double lnA = std::log(a);
    const double lnB = std::log(b);
    // The first point of a piece is the last of the one before.
    const int first = points.empty() ? 0 : 1;
    for (int k = first; k < pointsPerPiece; ++k) {
      const double v = k == 0 ? a
                       : k == pointsPerPiece - 1
                           ? b
                           : std::exp(lnA + (lnB - lnA) * k / (pointsPerPiece - 1));
      points.push_back({v, LimitCurrent(piece.limit, v)});
    }
  }
  if (!points.empty()) points.push_back({vceo_, 0});
  return points;
}

double SecondBreakdownFactor(double k, double tc) {
  if (!(tc > kRatingTemperature)) return 1;
  return std::max(0.0, 1 - k / 100 * (tc - kRatingTemperature));
}

SoaBoundary RatedBoundary(const AnalysisInputs& in) {
  return SoaBoundary(in.icMax, in.pc25, in.vceo, in.secondBreakdown, 1);
}

SoaBoundary DeratedBoundary(const AnalysisInputs& in, double tc) {
  return SoaBoundary(in.icMax, in.deratedPc, in.vceo, in.secondBreakdown,
                     SecondBreakdownFactor(in.sbDerating, tc));
}

SoaVerdict JudgeTrajectory(const OutputStage& stage, const SoaBoundary& boundary) {
  return JudgeTrajectory(stage, boundary, stage.Peak());
}

SoaVerdict JudgeTrajectory(const OutputStage& stage, const SoaBoundary& boundary,
                           const PeakDissipation& fullSwing) {
  const StageParams& p = stage.Params();
  const double vpMax = stage.VpMax();
  const Extended perAmpere = static_cast<Extended>(p.devices) * p.loadOhms;  // Vp per peak Ic

  // Each current limit, as a ratio of allowed to actual current at its worst over the half cycle
  // of amplitude vp, with the angle where that worst lies. Each worst only deepens as vp grows
  // (MODEL.md), so the full swing sets the margin and a search on the amplitude finds where a
  // limit is first crossed.
  const auto icMaxWorst = [&](double vp) -> Worst {
    if (!(boundary.IcMax() > 0)) return {0, kHalfPi};
    return {ToDoubleSaturating(boundary.IcMax() * perAmpere / vp), kHalfPi};
  };
  const auto dissipationWorst = [&](double vp) -> Worst {
    const PeakDissipation peak = vp == vpMax ? fullSwing : stage.PeakUpTo(vp);
    if (!(boundary.Pc() > 0)) return {0, peak.angle};
    return {ToDoubleSaturating(boundary.Pc() / static_cast<Extended>(peak.watts)), peak.angle};
  };
  // allowed / actual = f·I1·(V1 / Vce)^n / (Vp·sin u / (N|Z|)), in logarithms: the powers of a
  // steep line leave any floating-point range. The terms that stay with the amplitude, once.
  const std::optional<SecondBreakdownLine>& sb = boundary.SecondBreakdown();
  const double sbExponent = sb ? sb->Exponent() : 0;
  const bool sbAllows = boundary.SecondBreakdownFactor() > 0;
  Extended sbLnScale = 0;  // ln f + ln I1 + ln(N|Z|)
  Extended sbLnV1 = 0;     // n·ln V1
  if (sb && sbAllows) {
    sbLnScale = std::log(static_cast<Extended>(boundary.SecondBreakdownFactor())) +
                std::log(static_cast<Extended>(sb->i1)) + std::log(perAmpere);
    sbLnV1 = sbExponent * std::log(static_cast<Extended>(sb->v1));
  }
  const auto secondBreakdownWorst = [&](double vp) -> Worst {
    const HalfCycleShape shape = stage.Shape(vp, sbExponent);
    const Extended u = ArgMaxOnHalfCycle(shape);
    if (!sbAllows) return {0, static_cast<double>(u)};
    const Extended lnRatio =
        sbLnScale - std::log(static_cast<Extended>(vp)) + sbLnV1 - shape.LogAt(u);
    return {ToDoubleSaturating(std::exp(lnRatio)), static_cast<double>(u)};
  };

  struct Check {
    SoaLimit limit;
    std::function<Worst(double)> worst;
  };
  std::vector<Check> checks{{SoaLimit::IcMax, icMaxWorst},
                            {SoaLimit::Dissipation, dissipationWorst}};
  if (sb) checks.push_back({SoaLimit::SecondBreakdown, secondBreakdownWorst});

  SoaVerdict verdict;
  verdict.margin = kInfinity;
  // The limits crossed, each with its worst at full swing.
  std::vector<std::pair<const Check*, Worst>> crossed;
  for (const Check& check : checks) {
    const Worst worst = check.worst(vpMax);
    if (worst.ratio < verdict.margin) {
      verdict.margin = worst.ratio;
      verdict.worstLimit = check.limit;
      verdict.worstPoint = stage.PointAt(vpMax, worst.angle);
    }
    if (worst.ratio < 1) crossed.emplace_back(&check, worst);
  }
  verdict.vceMax = stage.ConductingVceMax(vpMax);
  const bool vceoCrossed = verdict.vceMax > boundary.Vceo();
  verdict.safe = crossed.empty() && !vceoCrossed;
  if (verdict.safe) return verdict;

  // The limit furthest past at full swing is most often the one crossed first: looked for first,
  // it leaves the others a check each. Of limits crossed at one amplitude the first checked
  // (IcMax, dissipation, second breakdown) is named.
  std::stable_sort(crossed.begin(), crossed.end(),
                   [](const auto& a, const auto& b) { return a.second.ratio < b.second.ratio; });
  verdict.leaveVp = kInfinity;
  for (const auto& [check, atMax] : crossed) {
    // A limit allowing nothing is crossed at once, at the full swing's worst point.
    Crossing crossing{0, atMax};
    if (atMax.ratio > 0) {
      // A limit that the trajectory where an earlier one is first crossed still keeps to is
      // crossed later; one it does not is crossed below that amplitude, so looked for there.
      Crossing bound{vpMax, atMax};
      if (std::isfinite(verdict.leaveVp)) {
        if (verdict.leaveVp == 0) continue;  // nothing comes before
        bound = {verdict.leaveVp, check->worst(verdict.leaveVp)};
        if (!(bound.worst.ratio < 1)) continue;
      }
      crossing = FirstAmplitude(bound.vp, bound.worst, check->worst);
    }
    if (crossing.vp < verdict.leaveVp ||
        (crossing.vp == verdict.leaveVp && check->limit < verdict.firstLimit)) {
      verdict.leaveVp = crossing.vp;
      verdict.firstLimit = check->limit;
      verdict.leavePoint = stage.PointAt(crossing.vp, crossing.worst.angle);
      verdict.excessPercent = ExcessPercent(atMax.ratio);
    }
  }
  if (vceoCrossed) {
    // Vcc + Vp·|sin φ| passes Vceo at this amplitude, with the current falling to zero.
    const double sinPhi = std::fabs(std::sin(p.phaseRad));
    const double vp = p.vcc >= boundary.Vceo() || sinPhi == 0
                          ? 0.0
                          : std::min(vpMax, (boundary.Vceo() - p.vcc) / sinPhi);
    if (vp < verdict.leaveVp) {
      verdict.leaveVp = vp;
      verdict.firstLimit = SoaLimit::Vceo;
      verdict.leavePoint = {std::max(p.vcc, boundary.Vceo()), 0};
      verdict.excessPercent =
          boundary.Vceo() > 0 ? (verdict.vceMax / boundary.Vceo() - 1) * 100 : kInfinity;
    }
  }
  return verdict;
}

}  // namespace korvane
