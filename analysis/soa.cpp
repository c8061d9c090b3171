// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/soa.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "analysis/cyclesearch.h"
#include "core/mathconstants.h"

namespace korvane {

namespace {

constexpr double kRatingTemperature = 25;  // °C, where the datasheet's SOA holds
// The first-leaving drive level is wanted to far better than the four digits a verdict shows it
// with; searching on to adjacent doubles would cost more cycle searches for nothing.
constexpr double kLeaveVpTolerance = 1e-10;
constexpr int kSearchSteps = 200;
// Looks at most that tell which of two limits whose brackets overlap is crossed first; two that
// stay closer than that are searched in full.
constexpr int kSeparatingLooks = 12;

// A limit as a straight line on log-log axes: ln I = lnC − slope · ln V.
struct LogLine {
  SoaLimit limit;
  double lnC;
  double slope;
};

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

namespace {

constexpr double kNone = -kInfinity;

double Watts(const VceIc& d) {
  return d.ic > 0 ? d.vce * d.ic : kNone;
}
double Current(const VceIc& d) {
  if (d.ic > 0) return d.ic;
  return kNone;
}
double ConductingVce(const VceIc& d) {
  if (d.ic > 0) return d.vce;
  return kNone;
}
// n·ln Vce + ln Ic: the larger, the nearer the second-breakdown line I = c·Vce^(−n).
PointScore SecondBreakdownScore(double n) {
  return [n](const VceIc& d) {
    return d.ic > 0 && d.vce > 0 ? n * std::log(d.vce) + std::log(d.ic) : kNone;
  };
}

// One limit of the verdict: its score's worst over every drive level, and the ratio of allowed
// to actual that a score gives (for Vceo, allowed over actual Vce).
struct Check {
  SoaLimit limit;
  PointScore score;
  std::function<double(double)> ratio;
  const DriveScan& scan;
};

// actual / allowed − 1 at a level's worst point: −1 where nothing flows.
double Overshoot(const Check& check, const DriveExtremum& worst) {
  return worst.value == kNone ? -1 : 1 / check.ratio(worst.value) - 1;
}

// The stage a search looks at levels of, built where one first does.
using StageOf = std::function<const OutputStage&()>;

// Where a crossed limit is first crossed, as a search narrows it down: from the first sampled
// level where it fails (the worst level fails, so one does; else the worst level, between samples)
// and the sampled level before, with the values the scan holds there, the same to the last bit as
// a look at those levels gives. Its overshoot is at most 0 at lo and above 0 at hi; the crossing
// is taken as the one level between where it turns (as regula falsi takes it).
class Crossing {
 public:
  Crossing(const StageOf& stage, const DriveRange& range, const Check& check, double ratio)
      : stage_(&stage), range_(&range), check_(&check), ratio_(ratio) {
    const std::vector<DriveExtremum>& sampled = check.scan.sampled;
    std::size_t first = 0;
    while (first < sampled.size() && !(Overshoot(check, sampled[first]) > 0)) ++first;
    const DriveExtremum& top = first < sampled.size() ? sampled[first] : check.scan.worst;
    seen_.push_back(top);
    hi_ = top.level;
    gHi_ = Overshoot(check, top);
    // Crossed at the first sampled level already: nothing to search below it.
    bracketed_ = first > 0;
    if (!bracketed_) return;
    const DriveExtremum* below = nullptr;
    for (const DriveExtremum& d : sampled) {
      if (d.level < hi_) below = &d;
    }
    if (below) seen_.push_back(*below);
    lo_ = below ? below->level : 0;
    gLo_ = OvershootOf(At(lo_));
  }

  SoaLimit Limit() const { return check_->limit; }
  double Ratio() const { return ratio_; }
  bool Bracketed() const { return bracketed_; }
  double Lo() const { return bracketed_ ? lo_ : hi_; }
  double Hi() const { return hi_; }
  // Where regula falsi would look next: the bracket's estimate of the crossing.
  double Estimate() const { return lo_ - gLo_ * (hi_ - lo_) / (gHi_ - gLo_); }

  // The worst point at level d, from the levels looked at where it is one.
  DriveExtremum At(double d) {
    for (const DriveExtremum& e : seen_) {
      if (e.level == d) return e;
    }
    seen_.push_back(MaxAtLevel((*stage_)(), *range_, check_->score, d));
    return seen_.back();
  }
  // Looks at d (inside the bracket) and keeps the side the crossing lies on; whether it is
  // crossed there.
  bool Narrow(double d) {
    const double g = OvershootOf(At(d));
    if (g > 0) {
      hi_ = d;
      gHi_ = g;
    } else {
      lo_ = d;
      gLo_ = g;
    }
    return g > 0;
  }
  // The crossing narrowed by regula falsi to within kLeaveVpTolerance, never below it.
  void Find() {
    if (!bracketed_) return;
    hi_ = CrossingBetween([this](double d) { return OvershootOf(At(d)); }, lo_, gLo_, hi_, gHi_, 0,
                          kLeaveVpTolerance);
    gHi_ = OvershootOf(At(hi_));  // a level looked at
  }

 private:
  double OvershootOf(const DriveExtremum& worst) const { return Overshoot(*check_, worst); }

  const StageOf* stage_;
  const DriveRange* range_;
  const Check* check_;
  double ratio_;
  std::vector<DriveExtremum> seen_;
  bool bracketed_ = false;
  double lo_ = 0;
  double gLo_ = -1;
  double hi_ = 0;
  double gHi_ = 0;
};

// Which of two crossings comes first, where their brackets overlap: both looked at inside the
// overlap until one is crossed there and the other not, between their estimates, or every other
// time halfway, so that the overlap at least halves every two looks. a, or b, or none where
// kSeparatingLooks do not tell.
Crossing* FirstOf(Crossing& a, Crossing& b) {
  if (!a.Bracketed() || !b.Bracketed()) return nullptr;
  for (int look = 0; look < kSeparatingLooks; ++look) {
    if (a.Hi() <= b.Lo()) return &a;
    if (b.Hi() <= a.Lo()) return &b;
    const double from = std::max(a.Lo(), b.Lo());
    const double to = std::min(a.Hi(), b.Hi());
    double d = look % 2 == 0 ? (a.Estimate() + b.Estimate()) / 2 : from + (to - from) / 2;
    if (!(d > from && d < to)) d = from + (to - from) / 2;
    if (!(d > from && d < to)) return nullptr;
    a.Narrow(d);
    b.Narrow(d);
  }
  return nullptr;
}

}  // namespace

DriveStresses StressesOverDrive(const OutputStage& stage, const DriveRange& range,
                                const std::optional<SecondBreakdownLine>& sb) {
  std::vector<PointScore> scores{Watts, Current, ConductingVce};
  if (sb) scores.push_back(SecondBreakdownScore(sb->Exponent()));
  const std::vector<DriveScan> worst = MaxOverDrive(stage, range, scores);
  DriveStresses stresses{worst[0], worst[1], worst[2], std::nullopt};
  if (sb) stresses.secondBreakdown = worst[3];
  return stresses;
}

namespace {

// JudgeTrajectory for the stage stage() gives.
SoaVerdict Judge(const StageOf& stage, const DriveRange& range, const SoaBoundary& boundary,
                 const DriveStresses& stresses, LeaveSearch search) {
  const std::optional<SecondBreakdownLine>& sb = boundary.SecondBreakdown();
  const bool sbAllows = boundary.SecondBreakdownFactor() > 0;
  // allowed / actual = f·I1·(V1 / Vce)^n / Ic, in logarithms: the powers of a steep line leave
  // any floating-point range.
  const double sbLnScale = sb && sbAllows ? std::log(boundary.SecondBreakdownFactor()) +
                                                std::log(sb->i1) + sb->Exponent() * std::log(sb->v1)
                                          : 0;
  std::vector<Check> checks{
      {SoaLimit::IcMax, Current,
       [&](double ic) { return boundary.IcMax() > 0 ? boundary.IcMax() / ic : 0; },
       stresses.current},
      {SoaLimit::Dissipation, Watts,
       [&](double watts) {
         if (!(boundary.Pc() > 0)) return 0.0;
         return watts > 0 ? boundary.Pc() / watts : kInfinity;
       },
       stresses.watts}};
  if (sb && stresses.secondBreakdown) {
    checks.push_back(
        {SoaLimit::SecondBreakdown, SecondBreakdownScore(sb->Exponent()),
         [&, sbAllows](double lnScore) { return sbAllows ? std::exp(sbLnScale - lnScore) : 0.0; },
         *stresses.secondBreakdown});
  }
  checks.push_back({SoaLimit::Vceo, ConductingVce,
                    [&](double vce) { return vce > 0 ? boundary.Vceo() / vce : kInfinity; },
                    stresses.vce});

  SoaVerdict verdict;
  verdict.margin = kInfinity;
  struct Crossed {
    const Check* check;
    double ratio;
  };
  std::vector<Crossed> crossed;
  for (const Check& check : checks) {
    const DriveExtremum& worst = check.scan.worst;
    if (worst.value == kNone) continue;  // never conducts
    const double ratio = check.ratio(worst.value);
    if (check.limit == SoaLimit::Vceo) {
      verdict.vceMax = worst.value;
    } else if (ratio < verdict.margin) {
      verdict.margin = ratio;
      verdict.worstLimit = check.limit;
      verdict.worstPoint = worst.point;
    }
    if (ratio < 1) crossed.push_back({&check, ratio});
  }
  verdict.safe = crossed.empty();
  if (verdict.safe) return verdict;

  std::vector<Crossing> crossings;
  crossings.reserve(crossed.size());
  for (const Crossed& c : crossed) crossings.emplace_back(stage, range, *c.check, c.ratio);
  // The lowest bracket first: a crossing found below another limit's bracket rules that one out.
  std::stable_sort(crossings.begin(), crossings.end(),
                   [](const Crossing& a, const Crossing& b) { return a.Hi() < b.Hi(); });
  const auto leaves = [&](Crossing& c) {
    verdict.leaveVp = c.Hi();
    verdict.firstLimit = c.Limit();
    verdict.leavePoint = c.At(c.Hi()).point;
    // Vce is largest as the device's current falls to zero: that is where Vceo is passed.
    if (verdict.firstLimit == SoaLimit::Vceo) verdict.leavePoint.ic = 0;
    verdict.excessPercent = ExcessPercent(c.Ratio());
  };

  if (search == LeaveSearch::FirstLimit) {
    // Only which limit comes first: told by the brackets where they lie apart, else by looks
    // between the two crossings; searched in full only where two are crossed at one level.
    Crossing* first = &crossings.front();
    for (Crossing& other : crossings) {
      if (&other == first || other.Lo() >= first->Hi()) continue;
      if (Crossing* earlier = FirstOf(*first, other)) {
        first = earlier;
        continue;
      }
      first->Find();
      other.Find();
      if (other.Hi() < first->Hi() ||
          (other.Hi() == first->Hi() && other.Limit() < first->Limit())) {
        first = &other;
      }
    }
    leaves(*first);
    return verdict;
  }

  // The first crossing as the drive grows.
  verdict.leaveVp = kInfinity;
  for (Crossing& c : crossings) {
    if (c.Bracketed()) {
      if (c.Lo() >= verdict.leaveVp) continue;  // another limit is crossed below
      // Another limit is crossed inside this bracket: this one comes first only if it is crossed
      // there already (its overshoot grows with the drive between sampled levels), and then
      // below it.
      if (verdict.leaveVp < c.Hi() && !c.Narrow(verdict.leaveVp)) continue;
      c.Find();
    }
    if (c.Hi() < verdict.leaveVp || (c.Hi() == verdict.leaveVp && c.Limit() < verdict.firstLimit)) {
      leaves(c);
    }
  }
  return verdict;
}

}  // namespace

SoaVerdict JudgeTrajectory(const OutputStage& stage, const DriveRange& range,
                           const SoaBoundary& boundary, const DriveStresses& stresses,
                           LeaveSearch search) {
  return Judge([&]() -> const OutputStage& { return stage; }, range, boundary, stresses, search);
}

SoaVerdict JudgeTrajectory(const StageParams& params, const DriveRange& range,
                           const SoaBoundary& boundary, const DriveStresses& stresses,
                           LeaveSearch search) {
  std::optional<OutputStage> stage;
  return Judge(
      [&]() -> const OutputStage& {
        if (!stage) stage.emplace(params);
        return *stage;
      },
      range, boundary, stresses, search);
}

}  // namespace korvane
