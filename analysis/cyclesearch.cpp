// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/cyclesearch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/mathconstants.h"

namespace korvane {

namespace {

constexpr int kCycleSamples = 32;  // 11.25° apart
constexpr int kLevelSamples = 8;
constexpr double kRefineWithin = 0.02;  // sampled maxima this close to the largest are refined
constexpr int kMostRefined = 4;
constexpr double kAbsoluteTolerance = 1e-13;
constexpr double kRelativeTolerance = 1e-12;
constexpr int kBrentSteps = 200;
// Values this close count as the same largest value: a few units of rounding.
constexpr double kTieTolerance = 1e-13;
constexpr int kCrossingSteps = 100;
constexpr double kAngleTolerance = 1e-13;
constexpr int kGaussPoints = 10;
// Toward a knot the pieces grow fourfold from a fiftieth of the transient's own length 1/κ.
constexpr double kGrading = 4;

struct GaussRule {
  std::array<double, kGaussPoints> x{};
  std::array<double, kGaussPoints> w{};
};

// Gauss-Legendre nodes and weights on [−1, 1], by Newton's method on the Legendre polynomial.
const GaussRule& Gauss() {
  static const GaussRule rule = [] {
    GaussRule r;
    constexpr int n = kGaussPoints;
    for (int k = 0; k < n; ++k) {
      double x = std::cos(kPi * (k + 0.75) / (n + 0.5));
      double derivative = 1;
      for (int step = 0; step < 100; ++step) {
        double p0 = 1;
        double p1 = x;
        for (int j = 2; j <= n; ++j) {
          const double p2 = ((2 * j - 1) * x * p1 - (j - 1) * p0) / j;
          p0 = p1;
          p1 = p2;
        }
        derivative = n * (x * p1 - p0) / (x * x - 1);
        const double dx = p1 / derivative;
        x -= dx;
        if (std::fabs(dx) < 1e-17) break;
      }
      r.x[static_cast<std::size_t>(k)] = x;
      r.w[static_cast<std::size_t>(k)] = 2 / ((1 - x * x) * derivative * derivative);
    }
    return r;
  }();
  return rule;
}

double GaussOn(const std::function<double(double)>& f, double a, double b) {
  const GaussRule& g = Gauss();
  const double half = (b - a) / 2;
  const double mid = (a + b) / 2;
  double sum = 0;
  for (std::size_t k = 0; k < g.x.size(); ++k) sum += g.w[k] * f(mid + half * g.x[k]);
  return sum * half;
}

// The sampled maxima worth refining: samples above both neighbours (an end above its one), within
// kRefineWithin of the largest.
std::vector<std::size_t> MaximaToRefine(const std::vector<double>& values, bool cyclic) {
  const std::size_t n = values.size();
  std::size_t best = 0;
  for (std::size_t k = 1; k < n; ++k) {
    if (values[k] > values[best]) best = k;
  }
  const double floor = values[best] - kRefineWithin * std::fabs(values[best]);
  std::vector<std::size_t> maxima;
  for (std::size_t k = 0; k < n; ++k) {
    const bool hasLeft = cyclic || k > 0;
    const bool hasRight = cyclic || k + 1 < n;
    const double left =
        hasLeft ? values[(k + n - 1) % n] : -std::numeric_limits<double>::infinity();
    const double right = hasRight ? values[(k + 1) % n] : -std::numeric_limits<double>::infinity();
    // A flat stretch (a figure that stops growing once the output clips) has nothing to refine:
    // its samples are its value.
    if (values[k] > left && values[k] > right && values[k] >= floor) maxima.push_back(k);
  }
  std::sort(maxima.begin(), maxima.end(),
            [&](std::size_t a, std::size_t b) { return values[a] > values[b]; });
  if (maxima.size() > kMostRefined) maxima.resize(kMostRefined);
  return maxima;
}

}  // namespace

double CrossingBetween(const std::function<double(double)>& g, double lo, double gLo, double hi,
                       double gHi, double absolute, double relative) {
  int stayed = 0;  // +1 while lo stays, −1 while hi stays
  for (int step = 0; step < kCrossingSteps && hi - lo > absolute + relative * std::fabs(hi);
       ++step) {
    double at = lo - gLo * (hi - lo) / (gHi - gLo);
    if (!(at > lo && at < hi)) at = lo + (hi - lo) / 2;
    if (!(at > lo && at < hi)) break;
    const double value = g(at);
    if (value == 0) return at;  // the crossing itself
    if (value > 0) {
      hi = at;
      gHi = value;
      if (stayed > 0) gLo /= 2;
      stayed = stayed > 0 ? stayed + 1 : 1;
    } else {
      lo = at;
      gLo = value;
      if (stayed < 0) gHi /= 2;
      stayed = stayed < 0 ? stayed - 1 : -1;
    }
  }
  return hi;
}

Extremum MaximizeBetween(const std::function<double(double)>& f, double a, double b) {
  return MaximizeBetween(f, a, b, kRelativeTolerance);
}

Extremum MaximizeBetween(const std::function<double(double)>& f, double a, double b,
                         double relative) {
  // Brent's localmin on −f.
  const double golden = (3 - std::sqrt(5.0)) / 2;
  double x = a + golden * (b - a);
  double w = x;
  double v = x;
  double fx = -f(x);
  double fw = fx;
  double fv = fx;
  double d = 0;
  double e = 0;
  for (int step = 0; step < kBrentSteps; ++step) {
    const double m = (a + b) / 2;
    const double tol = relative * std::fabs(x) + kAbsoluteTolerance;
    const double tol2 = 2 * tol;
    if (std::fabs(x - m) <= tol2 - (b - a) / 2) break;
    bool parabolic = false;
    if (std::fabs(e) > tol) {
      double r = (x - w) * (fx - fv);
      double q = (x - v) * (fx - fw);
      double p = (x - v) * q - (x - w) * r;
      q = 2 * (q - r);
      if (q > 0) {
        p = -p;
      } else {
        q = -q;
      }
      r = e;
      e = d;
      if (std::fabs(p) < std::fabs(q * r / 2) && p > q * (a - x) && p < q * (b - x)) {
        d = p / q;
        const double u = x + d;
        if (u - a < tol2 || b - u < tol2) d = x < m ? tol : -tol;
        parabolic = true;
      }
    }
    if (!parabolic) {
      e = x < m ? b - x : a - x;
      d = golden * e;
    }
    const double u = x + (std::fabs(d) >= tol ? d : (d > 0 ? tol : -tol));
    const double fu = -f(u);
    if (fu <= fx) {
      (u < x ? b : a) = x;
      v = w;
      fv = fw;
      w = x;
      fw = fx;
      x = u;
      fx = fu;
    } else {
      (u < x ? a : b) = u;
      if (fu <= fw || w == x) {
        v = w;
        fv = fw;
        w = u;
        fw = fu;
      } else if (fu <= fv || v == x || v == w) {
        v = u;
        fv = fu;
      }
    }
  }
  return {x, -fx};
}

namespace {

std::vector<double> CycleSamples(const std::vector<double>& knots) {
  std::vector<double> at;
  at.reserve(kCycleSamples + knots.size());
  for (int k = 0; k < kCycleSamples; ++k) at.push_back(2 * kPi * k / kCycleSamples);
  at.insert(at.end(), knots.begin(), knots.end());
  std::sort(at.begin(), at.end());
  return at;
}

// The cycle's evenly spaced samples, their sines and cosines worked out once for every cycle.
const std::array<DriveCycle::Angle, kCycleSamples>& EvenAngles() {
  static const std::array<DriveCycle::Angle, kCycleSamples> angles = [] {
    std::array<DriveCycle::Angle, kCycleSamples> a{};
    for (int k = 0; k < kCycleSamples; ++k) {
      a[static_cast<std::size_t>(k)] = DriveCycle::AngleOf(2 * kPi * k / kCycleSamples);
    }
    return a;
  }();
  return angles;
}

// The cycle's even samples and the knots (in rising order) merged: their angles appended to at,
// what evaluate gives at each (an even sample's angle with its sine and cosine, or a knot's) to
// values.
template <typename Value, typename Evaluate>
void MergeWithEvenAngles(const std::vector<double>& knots, std::vector<double>& at,
                         std::vector<Value>& values, Evaluate evaluate) {
  const auto& even = EvenAngles();
  std::size_t e = 0;
  std::size_t k = 0;
  while (e < even.size() || k < knots.size()) {
    if (k == knots.size() || (e < even.size() && even[e].theta <= knots[k])) {
      at.push_back(even[e].theta);
      values.push_back(evaluate(even[e++]));
    } else {
      at.push_back(knots[k]);
      values.push_back(evaluate(knots[k++]));
    }
  }
}

// The worst device at CycleSamples(knots) of the cycle, knots in rising order: their angles in at,
// the points in points.
void SampleCycle(const DriveCycle& cycle, const std::vector<double>& knots, std::vector<double>& at,
                 std::vector<VceIc>& points) {
  at.clear();
  points.clear();
  MergeWithEvenAngles(knots, at, points, [&](const auto& angle) { return cycle.DeviceAt(angle); });
}

std::vector<double> LevelSamples(double top, const std::vector<double>& knots) {
  std::vector<double> at;
  at.reserve(kLevelSamples + 1 + knots.size());
  // The last exactly the top: a rounding past it would drive beyond the range.
  for (int k = 0; k < kLevelSamples; ++k) at.push_back(top * k / kLevelSamples);
  at.push_back(top);
  for (double knot : knots) {
    if (knot > 0 && knot < top) at.push_back(knot);
  }
  std::sort(at.begin(), at.end());
  return at;
}

// The largest f from its samples at the angles of a cycle, the best sampled maxima refined.
Extremum RefineCycle(const std::function<double(double)>& f, const std::vector<double>& at,
                     const std::vector<double>& values) {
  const auto largest = std::max_element(values.begin(), values.end());
  Extremum best{at[static_cast<std::size_t>(largest - values.begin())], *largest};
  const std::size_t n = at.size();
  for (std::size_t k : MaximaToRefine(values, true)) {
    if (values[k] > best.value) best = {at[k], values[k]};
    const double left = k > 0 ? at[k - 1] : at[n - 1] - 2 * kPi;
    const double right = k + 1 < n ? at[k + 1] : at[0] + 2 * kPi;
    const Extremum refined = MaximizeBetween(f, left, right);
    if (refined.value > best.value) best = refined;
  }
  return best;
}

// The same over levels, where the ends are ends.
Extremum RefineLevels(const std::function<double(double)>& g, const std::vector<double>& at,
                      const std::vector<double>& values) {
  const auto largest = std::max_element(values.begin(), values.end());
  Extremum best{at[static_cast<std::size_t>(largest - values.begin())], *largest};
  for (std::size_t k : MaximaToRefine(values, false)) {
    if (values[k] > best.value) best = {at[k], values[k]};
    if (k == 0 || k + 1 == at.size()) continue;  // an end is its own answer
    const Extremum refined = MaximizeBetween(g, at[k - 1], at[k + 1]);
    if (refined.value > best.value) best = refined;
  }
  return best;
}

std::vector<double> ClipKnots(const DriveCycle& cycle) {
  if (!cycle.Clipped()) return {};
  const auto clip = cycle.ClipAngles();
  return {clip.begin(), clip.end()};
}

// The largest score over the cycle of drive level `level`, from its points at the angles at
// (SampleCycle's), the best sampled maxima refined; values is room for the scores.
DriveExtremum BestOfCycle(const DriveCycle& cycle, double level, const std::vector<double>& at,
                          const std::vector<VceIc>& points, const PointScore& score,
                          std::vector<double>& values) {
  values.resize(at.size());
  for (std::size_t k = 0; k < at.size(); ++k) values[k] = score(points[k]);
  const Extremum e =
      RefineCycle([&](double theta) { return score(cycle.DeviceAt(theta)); }, at, values);
  return {level, e.at, e.value, cycle.DeviceAt(e.at)};
}

}  // namespace

Extremum MaxOverCycle(const std::function<double(double)>& f, const std::vector<double>& knots) {
  const std::vector<double> at = CycleSamples(knots);
  std::vector<double> values(at.size());
  for (std::size_t k = 0; k < at.size(); ++k) values[k] = f(at[k]);
  return RefineCycle(f, at, values);
}

Extremum MaxOverLevels(const std::function<double(double)>& g, double top,
                       const std::vector<double>& knots) {
  const std::vector<double> at = LevelSamples(top, knots);
  std::vector<double> values(at.size());
  for (std::size_t k = 0; k < at.size(); ++k) values[k] = g(at[k]);
  return RefineLevels(g, at, values);
}

DriveExtremum MaxAtLevel(const OutputStage& stage, const DriveRange& range, const PointScore& score,
                         double level) {
  // Sampled as MaxOverDrive samples its levels, the even angles' sines and cosines worked out
  // once: the same samples and values as MaxOverCycle's, to the last bit.
  const DriveCycle cycle(stage, level, range.clip);
  std::vector<double> at;
  std::vector<VceIc> points;
  std::vector<double> values;
  SampleCycle(cycle, ClipKnots(cycle), at, points);
  return BestOfCycle(cycle, level, at, points, score, values);
}

std::vector<DriveScan> MaxOverDrive(const OutputStage& stage, const DriveRange& range,
                                    const std::vector<PointScore>& scores) {
  const std::vector<double> levels = LevelSamples(range.top, {range.clip});
  const std::size_t count = scores.size();
  std::vector<DriveScan> scans(count);
  std::vector<VceIc> points;
  std::vector<double> at;
  std::vector<double> values;
  for (double level : levels) {
    const DriveCycle cycle(stage, level, range.clip);
    // The clip angles come in rising order.
    SampleCycle(cycle, ClipKnots(cycle), at, points);
    for (std::size_t s = 0; s < count; ++s) {
      scans[s].sampled.push_back(BestOfCycle(cycle, level, at, points, scores[s], values));
    }
  }
  for (std::size_t s = 0; s < count; ++s) {
    const std::vector<DriveExtremum>& sampled = scans[s].sampled;
    values.resize(levels.size());
    for (std::size_t k = 0; k < levels.size(); ++k) values[k] = sampled[k].value;
    // Between two sampled levels, near the angle where the nearer one has its largest.
    const auto near = [&](double level) {
      const auto next = std::lower_bound(levels.begin(), levels.end(), level);
      std::size_t k = static_cast<std::size_t>(next - levels.begin());
      if (k == levels.size() || (k > 0 && level - levels[k - 1] < levels[k] - level)) --k;
      const DriveCycle cycle(stage, level, range.clip);
      const double hint = sampled[k].theta;
      const auto f = [&](double theta) { return scores[s](cycle.DeviceAt(theta)); };
      const double width = 3 * kPi / kCycleSamples;
      Extremum e = MaximizeBetween(f, hint - width, hint + width);
      const double atHint = f(hint);
      if (atHint > e.value) e = {hint, atHint};
      return e.value;
    };
    const Extremum e = RefineLevels(near, levels, values);
    // A tie with the clipping point names it: a figure that stays level from some drive on (a
    // resistive load's peak) is read at the level the stage is rated at.
    double level = e.at;
    for (const DriveExtremum& d : sampled) {
      if (d.level == range.clip && d.value >= e.value - kTieTolerance * std::fabs(e.value)) {
        level = d.level;
      }
    }
    // A sampled level keeps what was found there; a refined one is looked at again in full.
    const auto found = std::find_if(sampled.begin(), sampled.end(),
                                    [&](const DriveExtremum& d) { return d.level == level; });
    scans[s].worst = found != sampled.end() ? *found : MaxAtLevel(stage, range, scores[s], level);
  }
  return scans;
}

std::vector<double> CycleKnots(const DriveCycle& cycle, const OutputStage& stage) {
  std::vector<double> knots;
  if (cycle.Clipped()) {
    const auto clip = cycle.ClipAngles();
    knots.assign(clip.begin(), clip.end());
  }
  // The even samples and the clip angles (in rising order) merged, and the cycle's end.
  std::vector<double> at;
  std::vector<double> current;
  at.reserve(kCycleSamples + 1 + knots.size());
  current.reserve(at.capacity());
  MergeWithEvenAngles(knots, at, current, [&](const auto& angle) { return cycle.Current(angle); });
  at.push_back(2 * kPi);
  current.push_back(cycle.Current(2 * kPi));
  for (std::size_t b = 0; b < stage.BreakCount(); ++b) {
    const double level = stage.BreakAt(b);
    for (std::size_t k = 0; k + 1 < at.size(); ++k) {
      const bool below = current[k] <= level;
      if (below == (current[k + 1] <= level)) continue;
      // Rising or falling through the level, as a crossing from ≤ 0 to > 0.
      const double sign = below ? 1 : -1;
      const auto g = [&](double t) { return sign * (cycle.Current(t) - level); };
      knots.push_back(
          CrossingBetween(g, at[k], g(at[k]), at[k + 1], g(at[k + 1]), kAngleTolerance, 0));
    }
  }
  std::sort(knots.begin(), knots.end());
  return knots;
}

double CycleMeanWatts(const DriveCycle& cycle, const OutputStage& stage) {
  return CycleMean(cycle, stage, [&](double theta) {
    const VceIc d = cycle.DeviceAt(theta);
    return d.vce * d.ic;
  });
}

double CycleMean(const DriveCycle& cycle, const OutputStage& stage,
                 const std::function<double(double)>& watts) {
  std::vector<double> knots = CycleKnots(cycle, stage);
  knots.insert(knots.begin(), 0);
  knots.push_back(2 * kPi);
  // The current's transient after each clip edge decays as e^{−κθ}; pieces graded from a
  // fiftieth of 1/κ resolve it, and the smooth rest takes a piece per 60°. Elsewhere the knots
  // are bends of the device's laws, with nothing to resolve after them.
  const double kappa = stage.Circuit().kappa;
  double sum = 0;
  for (std::size_t k = 0; k + 1 < knots.size(); ++k) {
    const double a = knots[k];
    const double b = knots[k + 1];
    if (!(b > a)) continue;
    double from = a;
    const auto clips = cycle.ClipAngles();
    const bool transient =
        cycle.Clipped() && std::find(clips.begin(), clips.end(), a) != clips.end();
    if (transient && kappa > 0) {
      for (double step = 1 / (50 * kappa); from + step < b; step *= kGrading) {
        sum += GaussOn(watts, from, from + step);
        from += step;
      }
    }
    const int pieces = std::max(1, static_cast<int>(std::ceil((b - from) / (kPi / 3))));
    for (int j = 0; j < pieces; ++j) {
      sum += GaussOn(watts, from + (b - from) * j / pieces, from + (b - from) * (j + 1) / pieces);
    }
  }
  return sum / (2 * kPi);
}

double MeanWattsAt(const OutputStage& stage, double drive, double clip) {
  if (drive <= clip) return stage.SineMeanWatts(drive);
  return CycleMeanWatts(DriveCycle(stage, drive, clip), stage);
}

}  // namespace korvane
