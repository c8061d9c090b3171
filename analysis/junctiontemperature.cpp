// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/junctiontemperature.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "analysis/drivecycle.h"
#include "analysis/soa.h"
#include "core/mathconstants.h"
#include "core/numbertext.h"

namespace korvane {

namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();
// Pieces of the dissipation's cycle: at most 2π/256 long, each quadratic through three samples;
// the power between the samples is then within (h/2)³·|p'''|/(9√3), about 1e-7 of |p'''|
// (MODEL.md, "The junction temperature in time").
constexpr int kPiecesPerCycle = 256;
// A cycle's samples stepped by rotation take their sine and cosine afresh this often.
constexpr int kRotationsPerSeed = 16;
// Below this h/τ' the weights are taken from their series: the closed forms would lose the
// digits the periodic state divides by e^(−1/(fτ)) − 1 to get back.
constexpr double kSeriesBelow = 1e-2;
// A local maximum of the grid within this fraction of the largest rise is refined.
constexpr double kTjRefineWithin = 0.02;
// The ceiling of a level's Tj is taken this much higher than its bound, for the quadratic
// pieces' interpolation error.
constexpr double kCeilingSpare = 1e-5;
// The plot's frequencies: 5 Hz to 20 kHz at 49 points, 1/4 octave apart.
constexpr int kSweepPoints = 49;
// The drive range's sampling: even steps from 0 to the top, and the stage's bends.
constexpr int kLevelSteps = 12;
// A curve point's drive level of Tj,pk is found to this fraction of itself: Tj,pk then within a few
// 1e-6 of the rise where it peaks at a kink, far closer where it is smooth.
constexpr double kPointDriveTolerance = 1e-6;
// The lowest safe frequency is bisected in log f to this ratio.
constexpr double kLowestSafeRatio = 1 + 1e-3;
// Single pulses the SOA chart draws, besides half a period at f.
constexpr double kPulseSeconds[] = {1e-3, 1e-2, 1e-1};
// Points of the plots of Zth(t).
constexpr int kZthCurvePoints = 200;

// The exact response of one element over one piece to the power quadratic through p0, pm, p1:
// θ_end = a·θ_start + R·(w0·p0 + wm·pm + w1·p1), for x = h/τ' (h the piece, τ' the element's
// time constant in angle).
// c1·x + c2·x² + … + c5·x⁵.
double Series(double x, const std::array<double, 5>& c) {
  double sum = 0;
  for (std::size_t k = c.size(); k-- > 0;) sum = (sum + c[k]) * x;
  return sum;
}

struct PieceWeights {
  double a = 0;
  double w0 = 0;
  double wm = 0;
  double w1 = 0;

  explicit PieceWeights(double x) {
    // With g1 = (1 − e^(−x))/x and g2 = 4·(g1 − 1)/x: w0 = −a + 3·g1 + g2, wm = −4·g1 − 2·g2,
    // w1 = 1 + g1 + g2. Each is O(x) from terms of O(1); for small x, their series to x⁵ (the
    // first term left out is below 1e-10 of the weight).
    a = std::exp(-x);
    if (x < kSeriesBelow) {
      w0 = Series(x, {1.0 / 6, -1.0 / 6, 3.0 / 40, -1.0 / 45, 5.0 / 1008});
      wm = Series(x, {2.0 / 3, -1.0 / 3, 1.0 / 10, -1.0 / 45, 1.0 / 252});
      w1 = Series(x, {1.0 / 6, 0, -1.0 / 120, 1.0 / 360, -1.0 / 1680});
      return;
    }
    const double g1 = -std::expm1(-x) / x;
    const double g2 = 4 * (g1 - 1) / x;
    w0 = -a + 3 * g1 + g2;
    wm = -4 * g1 - 2 * g2;
    w1 = 1 + g1 + g2;
  }
};

// The rise of the whole network at the end of each piece, every element stepped together. For
// each element one pass from rest gives its state after a period, S; the periodic state starts at
// S/(1 − e^(−1/(fτ))), and a second pass from there gives every piece's end.
void NetworkRise(const FosterNetwork& zth, const std::vector<PowerPiece>& pieces, double hz,
                 std::vector<double>& rise) {
  const std::vector<FosterElement>& elements = zth.Elements();
  const std::size_t m = elements.size();
  // Each run of equal pieces (a stretch between two knots) has its decays and weights, R folded
  // in, worked out once for both passes: a, c0, cm, c1 for each element in turn.
  thread_local std::vector<double> weights;
  thread_local std::vector<double> theta;
  weights.clear();
  theta.assign(m, 0);
  double lastLength = -1;
  for (const PowerPiece& p : pieces) {
    if (p.length == lastLength) continue;
    lastLength = p.length;
    for (const FosterElement& e : elements) {
      const PieceWeights w(p.length / (2 * kPi * hz * e.tau));
      weights.insert(weights.end(), {w.a, e.r * w.w0, e.r * w.wm, e.r * w.w1});
    }
  }
  // From a cold start, each piece's rise recorded; the periodic state differs from it by each
  // element's start decayed along the period, added in a second, lighter walk.
  rise.resize(pieces.size());
  // Each run of pieces of one length has its weights, in turn.
  std::size_t run = 0;
  double length = pieces.empty() ? 0 : pieces.front().length;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const PowerPiece& p = pieces[k];
    if (p.length != length) {
      length = p.length;
      ++run;
    }
    const double* w = weights.data() + 4 * m * run;
    double sum = 0;
    for (std::size_t i = 0; i < m; ++i) {
      const double* wi = w + 4 * i;
      theta[i] = wi[0] * theta[i] + wi[1] * p.p0 + wi[2] * p.pm + wi[3] * p.p1;
      sum += theta[i];
    }
    rise[k] = sum;
  }
  for (std::size_t i = 0; i < m; ++i) {
    const double decay = -std::expm1(-1 / (hz * elements[i].tau));
    theta[i] = decay > 0 ? theta[i] / decay : 0;
  }
  run = 0;
  length = pieces.empty() ? 0 : pieces.front().length;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    if (pieces[k].length != length) {
      length = pieces[k].length;
      ++run;
    }
    const double* w = weights.data() + 4 * m * run;
    double sum = 0;
    for (std::size_t i = 0; i < m; ++i) {
      theta[i] *= w[4 * i];
      sum += theta[i];
    }
    rise[k] += sum;
  }
}

// The largest of the rises at the ends of the pieces, refined by the parabola through it and its
// neighbours (the rise is smooth: its slope is the power's, which is continuous).
double LargestRise(const std::vector<PowerPiece>& pieces, const std::vector<double>& rise) {
  const std::size_t n = rise.size();
  std::size_t best = 0;
  for (std::size_t k = 1; k < n; ++k) {
    if (rise[k] > rise[best]) best = k;
  }
  const std::size_t before = (best + n - 1) % n;
  const std::size_t after = (best + 1) % n;
  const double h1 = pieces[best].length;   // from the end of `before` to the end of `best`
  const double h2 = pieces[after].length;  // from there to the end of `after`
  const double y0 = rise[before];
  const double y1 = rise[best];
  const double y2 = rise[after];
  // The parabola's slopes on either side, and its curvature.
  const double s1 = (y1 - y0) / h1;
  const double s2 = (y2 - y1) / h2;
  const double curvature = (s2 - s1) / ((h1 + h2) / 2);
  if (!(curvature < 0)) return y1;
  // Its slope at the middle sample, and the vertex's distance from it.
  const double slope = (s1 * h2 + s2 * h1) / (h1 + h2);
  const double shift = -slope / curvature;
  if (shift < -h1 || shift > h2) return y1;
  return std::max(y1, y1 + slope * shift / 2);
}

// The drive levels sampled: even steps from 0 to the top, and where Tj changes its law: where a
// sine's current first reaches a break of either stage and where either clips (the peak stage's
// dissipation and the sustained stage's case temperature bend there).
std::vector<double> LevelKnots(const OutputStage& peak, const OutputStage& sustained, double top) {
  std::vector<double> at;
  for (int k = 0; k <= kLevelSteps; ++k) at.push_back(top * k / kLevelSteps);
  for (const OutputStage* stage : {&peak, &sustained}) {
    for (std::size_t k = 0; k < stage->BreakCount(); ++k) {
      const double a = std::fabs(stage->BreakAt(k)) * stage->Params().loadOhms;
      if (a > 0 && a < top) at.push_back(a);
    }
    if (stage->VpMax() < top) at.push_back(stage->VpMax());
  }
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  return at;
}

// One drive level's cycle of the worst device's dissipation, at peak conditions, and the case
// temperature from the sustained mean at the same drive.
struct LevelCycle {
  double drive = 0;
  std::vector<PowerPiece> pieces;
  double tc = 0;
  double meanWatts = 0;  // at peak conditions
  double bound = 0;      // no sample's power, nor the quadratic between them, exceeds it
};

class ThermalModel {
 public:
  // caseTc: the case held there at every drive level (a curve's point, whose case the hottest
  // frequency's mean heats); none for the case at each level's own sustained mean.
  ThermalModel(const AnalysisInputs& in, const FosterNetwork& zth, const OutputStage& peak,
               const OutputStage& sustained, const DriveRange& range,
               std::optional<double> caseTc = std::nullopt)
      : in_(in),
        zth_(zth),
        peak_(peak),
        sustained_(sustained),
        range_(range),
        sustainedClip_(sustained.VpMax()),
        path_(CasePathPerWatt(in)),
        caseTc_(caseTc) {
    for (double d : LevelKnots(peak, sustained, range.top)) sampled_.push_back(Sample(d));
  }

  LevelCycle Sample(double drive) const {
    LevelCycle level;
    level.drive = drive;
    level.tc =
        caseTc_ ? *caseTc_ : in_.tempLimit + MeanWattsAt(sustained_, drive, sustainedClip_) * path_;
    const DriveCycle cycle(peak_, drive, range_.clip);
    std::vector<double> knots = CycleKnots(cycle, peak_);
    knots.insert(knots.begin(), 0);
    knots.push_back(2 * kPi);
    const double longest = 2 * kPi / kPiecesPerCycle;
    const auto watts = [&](const DriveCycle::Angle& at) {
      const VceIc d = cycle.DeviceAt(at);
      return d.vce * d.ic;
    };
    level.pieces.reserve(kPiecesPerCycle + knots.size());
    double sum = 0;
    double high = 0;
    for (std::size_t k = 0; k + 1 < knots.size(); ++k) {
      const double a = knots[k];
      const double b = knots[k + 1];
      if (!(b > a)) continue;
      const int count = static_cast<int>(std::ceil((b - a) / longest));
      const double h = (b - a) / count;
      // The half steps' sines and cosines by rotation, called in order, from sin and cos taken
      // afresh every kRotationsPerSeed steps (a few units of rounding each); the knots exactly.
      const double turnSin = std::sin(h / 2);
      const double turnCos = std::cos(h / 2);
      double sinAt = std::sin(a);
      double cosAt = std::cos(a);
      const auto step = [&](int halfSteps) {
        const double theta = a + h / 2 * halfSteps;
        if (halfSteps % kRotationsPerSeed == 0) {
          sinAt = std::sin(theta);
          cosAt = std::cos(theta);
        } else {
          const double s = sinAt * turnCos + cosAt * turnSin;
          cosAt = cosAt * turnCos - sinAt * turnSin;
          sinAt = s;
        }
        return DriveCycle::AngleOf(theta, sinAt, cosAt);
      };
      double p0 = watts(DriveCycle::AngleOf(a));
      for (int j = 0; j < count; ++j) {
        const double pm = watts(step(2 * j + 1));
        const double p1 = j + 1 == count ? watts(DriveCycle::AngleOf(b)) : watts(step(2 * j + 2));
        const PowerPiece piece{h, p0, pm, p1};
        level.pieces.push_back(piece);
        sum += h * (piece.p0 + 4 * piece.pm + piece.p1) / 6;
        high = std::max({high, piece.p0, piece.pm, piece.p1,
                         piece.pm + std::fabs(piece.p0 - 2 * piece.pm + piece.p1)});
        p0 = piece.p1;
      }
    }
    level.meanWatts = sum / (2 * kPi);
    level.bound = high;
    return level;
  }

  // The highest Tj over the period of one level at hz.
  double PeakAt(const LevelCycle& level, double hz) const {
    thread_local std::vector<double> rise;
    NetworkRise(zth_, level.pieces, hz, rise);
    return level.tc + LargestRise(level.pieces, rise);
  }

  // Tj,pk at hz over the grid of drive levels, refined by the parabola through the best level and
  // its neighbours (taken no lower than the best level itself). Levels whose highest possible Tj
  // (the whole network at their largest power) cannot beat the best are not filtered at all.
  Extremum GridPeak(double hz) const {
    const std::size_t n = sampled_.size();
    const std::vector<double> ceilings = Ceilings(hz);
    std::vector<double> tj(n, -kUnbounded);
    std::vector<std::size_t> order = Highest(ceilings);
    // The last frequency's best level first: it moves little from one frequency to the next, and
    // a high best early leaves more levels below it.
    if (lastBest_ < n) order.insert(order.begin(), lastBest_);
    double best = -kUnbounded;
    std::size_t at = 0;
    for (std::size_t k : order) {
      if (ceilings[k] <= best) {
        if (k == lastBest_) continue;
        break;
      }
      if (tj[k] != -kUnbounded) continue;
      tj[k] = PeakAt(sampled_[k], hz);
      if (tj[k] > best) {
        best = tj[k];
        at = k;
      }
    }
    lastBest_ = at;
    Extremum result{sampled_[at].drive, best};
    if (at == 0 || at + 1 == n) return result;
    for (std::size_t k : {at - 1, at + 1}) {
      if (tj[k] == -kUnbounded) tj[k] = PeakAt(sampled_[k], hz);
    }
    const double x0 = sampled_[at - 1].drive;
    const double x1 = sampled_[at].drive;
    const double x2 = sampled_[at + 1].drive;
    const double s1 = (tj[at] - tj[at - 1]) / (x1 - x0);
    const double s2 = (tj[at + 1] - tj[at]) / (x2 - x1);
    const double curvature = 2 * (s2 - s1) / (x2 - x0);
    if (!(curvature < 0)) return result;
    const double slope = (s1 * (x2 - x1) + s2 * (x1 - x0)) / (x2 - x0);
    const double shift = std::clamp(-slope / curvature, x0 - x1, x2 - x1);
    const double vertex = tj[at] + slope * shift + curvature * shift * shift / 2;
    if (vertex > best) result = {x1 + shift, vertex};
    return result;
  }

  // Tj,pk at hz with its drive level found by Brent's method around every level of the grid that
  // is a local maximum within 2 % of the largest rise (Tj,pk bends where the hottest moment jumps
  // from one hump of the dissipation to the other, so it may have several): each step a cycle of
  // its own. Levels whose ceiling is below the 2 % band of the best found are not filtered: they
  // can be neither a maximum refined nor above one's neighbour, so the figure is the same as with
  // every level filtered. relative: how closely Brent's method finds each drive level, a fraction
  // of it (the default MaximizeBetween's).
  Extremum RefinedPeak(double hz, std::optional<double> relative = std::nullopt) const {
    const std::size_t n = sampled_.size();
    const std::vector<double> ceilings = Ceilings(hz);
    std::vector<double> tj(n, -kUnbounded);
    const auto nearBest = [&](double best) {
      return best - kTjRefineWithin * (best - in_.tempLimit);
    };
    std::size_t at = n;
    for (std::size_t k : Highest(ceilings)) {
      if (at < n && ceilings[k] < nearBest(tj[at])) break;
      tj[k] = PeakAt(sampled_[k], hz);
      if (at == n || tj[k] > tj[at]) at = k;
    }
    Extremum result{sampled_[at].drive, tj[at]};
    const double near = nearBest(tj[at]);
    const auto g = [&](double d) { return PeakAt(Sample(d), hz); };
    for (std::size_t k = 0; k < n; ++k) {
      if (tj[k] < near || (k > 0 && tj[k - 1] > tj[k]) || (k + 1 < n && tj[k + 1] > tj[k])) {
        continue;
      }
      const double a = sampled_[k > 0 ? k - 1 : 0].drive;
      const double b = sampled_[std::min(k + 1, n - 1)].drive;
      if (!(b > a)) continue;
      const Extremum e = relative ? MaximizeBetween(g, a, b, *relative) : MaximizeBetween(g, a, b);
      if (e.value > result.value) result = e;
    }
    return result;
  }

 private:
  // Each element's periodic state is at most R·P̄·(T/τ)/(1 − e^(−T/τ)) (its kernel over a period
  // weighs at most 1/τ) and at most R·p,max: each sampled level's ceiling at hz.
  std::vector<double> Ceilings(double hz) const {
    std::vector<double> gain(zth_.Elements().size());
    for (std::size_t i = 0; i < gain.size(); ++i) {
      const double x = 1 / (hz * zth_.Elements()[i].tau);
      gain[i] = x < kSeriesBelow ? 1 + x / 2 : x / -std::expm1(-x);
    }
    std::vector<double> ceilings;
    ceilings.reserve(sampled_.size());
    for (const LevelCycle& level : sampled_) {
      double sum = 0;
      for (std::size_t i = 0; i < gain.size(); ++i) {
        sum += zth_.Elements()[i].r * std::min(level.bound, level.meanWatts * gain[i]);
      }
      // The quadratic pieces may dip below zero by their interpolation error; kept to spare.
      ceilings.push_back(level.tc + sum * (1 + kCeilingSpare));
    }
    return ceilings;
  }

  // The levels' indices, the highest ceiling first.
  static std::vector<std::size_t> Highest(const std::vector<double>& ceilings) {
    std::vector<std::size_t> order(ceilings.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return ceilings[a] > ceilings[b]; });
    return order;
  }

  const AnalysisInputs& in_;
  const FosterNetwork& zth_;
  const OutputStage& peak_;
  const OutputStage& sustained_;
  DriveRange range_;
  double sustainedClip_;
  double path_;
  std::optional<double> caseTc_;
  std::vector<LevelCycle> sampled_;
  mutable std::size_t lastBest_ = std::numeric_limits<std::size_t>::max();
};

// The lowest frequency above which every frequency passes: the highest failing one of the sweep
// (sampled levels) and of the reported frequencies (refined), then bisected in log f against the
// refined Tj,pk, the answer on the passing side.
std::optional<double> LowestSafe(const ThermalModel& model, const LoadThermal& t) {
  std::vector<FrequencyTemperature> known = t.sweep;
  known.insert(known.end(), t.reported.begin(), t.reported.end());
  std::sort(
      known.begin(), known.end(),
      [](const FrequencyTemperature& a, const FrequencyTemperature& b) { return a.hz < b.hz; });
  double failing = 0;
  for (const FrequencyTemperature& p : known) {
    if (p.tj > t.tjMax) failing = std::max(failing, p.hz);
  }
  if (failing == 0) return kLowestSweepHz;
  if (failing >= kHighestSweepHz) return std::nullopt;
  double passing = kHighestSweepHz;
  for (const FrequencyTemperature& p : known) {
    if (p.hz > failing) {
      passing = p.hz;
      break;
    }
  }
  // The sweep's neighbour passed on its sampled levels; the refined levels may not agree.
  while (model.GridPeak(passing).value > t.tjMax) {
    if (passing >= kHighestSweepHz) return std::nullopt;
    failing = passing;
    passing = std::min(kHighestSweepHz, passing * 1.1);
  }
  while (passing / failing > kLowestSafeRatio) {
    const double mid = std::sqrt(passing * failing);
    (model.GridPeak(mid).value > t.tjMax ? failing : passing) = mid;
  }
  return passing;
}

// The figures at hz alone: Tj,pk refined, Tj over its period at that drive level, and the single
// pulses' limits with the case at worstTc.
LoadThermal AtFrequency(const ThermalModel& model, const AnalysisInputs& in,
                        const FosterNetwork& zth, double hz, double worstTc) {
  LoadThermal t;
  t.freqHz = hz;
  t.tjMax = in.tjMax;
  t.tjDesign = in.tjDesign;

  const Extremum worst = model.RefinedPeak(hz);
  t.tjPeak = worst.value;
  t.drive = worst.at;
  t.safe = t.tjPeak <= in.tjMax;
  const LevelCycle level = model.Sample(worst.at);
  t.tc = level.tc;
  t.tjMean = level.tc + level.meanWatts * zth.Total();
  const std::vector<double> rise = PeriodicRise(zth, level.pieces, hz);
  const double period = 1 / hz;
  t.period.push_back({0, level.tc + rise.back()});
  double angle = 0;
  for (std::size_t k = 0; k < rise.size(); ++k) {
    angle += level.pieces[k].length;
    t.period.push_back({std::min(period, angle / (2 * kPi) * period), level.tc + rise[k]});
  }
  t.period.back().t = period;

  const auto addPulse = [&](double tp, bool halfPeriod) {
    PulsedLimit limit{tp, (in.tjMax - worstTc) / zth.At(tp), halfPeriod, {}};
    limit.label = PulsedLimitLabel(limit);
    t.pulsed.push_back(std::move(limit));
  };
  for (double tp : kPulseSeconds) addPulse(tp, false);
  addPulse(period / 2, true);
  return t;
}

}  // namespace

QString PulsedLimitLabel(const PulsedLimit& limit) {
  QString ms = FormatNumber(std::round(limit.tp * 1e3 * 1e3) / 1e3) + QStringLiteral(" ms");
  if (!limit.halfPeriod) return ms;
  return QCoreApplication::translate("Charts", "½周期 %1").arg(ms);
}

double CasePathPerWatt(const AnalysisInputs& in) {
  if (in.rthCs && in.rthSa) return 2 * in.devices * in.channels * *in.rthSa + *in.rthCs;
  return in.rthCA;
}

std::vector<double> PeriodicRise(const FosterNetwork& zth, const std::vector<PowerPiece>& pieces,
                                 double hz) {
  std::vector<double> rise;
  NetworkRise(zth, pieces, hz, rise);
  return rise;
}

std::optional<ThermalNetworkFigures> NetworkOf(const AnalysisInputs& in) {
  if (!in.HasZth()) return std::nullopt;
  ThermalNetworkFigures z;
  double from = 0;
  double to = 0;
  if (!in.zthPoints.empty()) {
    const ZthFit fit = FitFoster(in.zthPoints, in.rthJC);
    z.network = fit.network;
    z.points = in.zthPoints;
    z.maxFitError = fit.maxError;
    from = std::pow(10.0, std::floor(std::log10(in.zthPoints.front().t)));
    to = std::pow(10.0, std::ceil(std::log10(in.zthPoints.back().t)));
  } else {
    z.network = FosterNetwork(in.zthFoster);
    double tauMin = kUnbounded;
    double tauMax = 0;
    for (const FosterElement& e : in.zthFoster) {
      tauMin = std::min(tauMin, e.tau);
      tauMax = std::max(tauMax, e.tau);
    }
    from = std::pow(10.0, std::floor(std::log10(tauMin / 10)));
    to = std::pow(10.0, std::ceil(std::log10(tauMax * 10)));
  }
  if (!(to > from)) to = from * 10;
  z.curveT = LogSpaced(from, to, kZthCurvePoints);
  for (double t : z.curveT) z.curveZth.push_back(z.network.At(t));
  return z;
}

LoadThermal AnalyseThermal(const AnalysisInputs& in, const FosterNetwork& zth,
                           const OutputStage& peak, const OutputStage& sustained,
                           const DriveRange& range, double worstTc, bool conductingSafe) {
  const ThermalModel model(in, zth, peak, sustained, range);
  LoadThermal t = AtFrequency(model, in, zth, in.freqHz, worstTc);
  for (double hz : LogSpaced(kLowestSweepHz, kHighestSweepHz, kSweepPoints)) {
    t.sweep.push_back({hz, model.GridPeak(hz).value});
  }
  const auto above =
      std::lower_bound(t.sweep.begin(), t.sweep.end(), in.freqHz,
                       [](const FrequencyTemperature& p, double hz) { return p.hz < hz; });
  if (above == t.sweep.end() || above->hz != in.freqHz) {
    t.sweep.insert(above, {in.freqHz, t.tjPeak});
  }
  for (double hz : kReportedFrequencies) t.reported.push_back({hz, model.GridPeak(hz).value});
  if (conductingSafe) t.lowestSafeHz = LowestSafe(model, t);
  return t;
}

Extremum PeakTemperatureAt(const AnalysisInputs& in, const FosterNetwork& zth,
                           const OutputStage& peak, const OutputStage& sustained,
                           const DriveRange& range, double hz, double caseTc) {
  return ThermalModel(in, zth, peak, sustained, range, caseTc)
      .RefinedPeak(hz, kPointDriveTolerance);
}

LoadThermal ThermalAtFrequency(const AnalysisInputs& in, const FosterNetwork& zth,
                               const OutputStage& peak, const OutputStage& sustained,
                               const DriveRange& range, double hz, double caseTc) {
  return AtFrequency(ThermalModel(in, zth, peak, sustained, range, caseTc), in, zth, hz, caseTc);
}

std::optional<ShortCircuitFigures> AnalyseShortCircuit(const AnalysisInputs& in,
                                                       const FosterNetwork& zth, double tc) {
  if (!in.ilim) return std::nullopt;
  // The device's share of the half's current does not depend on the load; any will do.
  StageParams params;
  params.rail = in.HighRail();
  params.vsat = in.vsat;
  params.loadOhms = 1;
  params.devices = in.devices;
  params.emitterRe = in.emitterRe;
  params.iq = in.iq;
  params.dvbe = in.dvbe;
  const OutputStage stage(params);
  ShortCircuitFigures sc;
  sc.tc = tc;
  sc.vce = in.HighRail();
  sc.ic = stage.Device(0, *in.ilim).ic;
  sc.tj = tc + sc.vce * sc.ic * zth.At(in.tLimit);
  const SoaBoundary derated = DeratedBoundary(in, tc);
  sc.sbIc = derated.LimitCurrent(SoaLimit::SecondBreakdown, sc.vce);
  sc.safe = sc.tj <= in.tjMax && sc.ic <= in.icMax && sc.ic <= sc.sbIc && sc.vce <= in.vceo;
  return sc;
}

}  // namespace korvane
