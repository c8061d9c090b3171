// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/thermalimpedance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace korvane {

namespace {

// The ladder of time constants the fit chooses from: this many to a decade, from a decade below
// the first point's time to a decade above the last one's. Dense enough that the points of any
// smooth curve are met far better than a datasheet's curve can be read; the fit keeps only the
// few it needs (at most one more than the points).
constexpr int kLadderPerDecade = 64;
// Points strewn over many decades get fewer rungs to a decade, so that the fit's cost stays
// bounded whatever the times typed.
constexpr int kMostRungs = 1200;
// The weight of the row that asks for Σ R_i = RthJC: large against the points' rows, so that the
// sum is met before the rescaling that makes it exact moves the curve.
constexpr double kSumWeight = 1e3;
constexpr int kMostNnlsSteps = 500;

using Matrix = std::vector<std::vector<double>>;  // rows

// The least-squares solution of A·x ≈ b over the columns in `cols`, by Householder QR: the
// columns of a ladder of exponentials are nearly parallel, which normal equations would square.
std::vector<double> LeastSquares(const Matrix& a, const std::vector<double>& b,
                                 const std::vector<std::size_t>& cols) {
  const std::size_t m = a.size();
  const std::size_t n = cols.size();
  Matrix q(m, std::vector<double>(n));
  for (std::size_t r = 0; r < m; ++r) {
    for (std::size_t c = 0; c < n; ++c) q[r][c] = a[r][cols[c]];
  }
  std::vector<double> y = b;
  for (std::size_t k = 0; k < n && k < m; ++k) {
    double norm = 0;
    for (std::size_t r = k; r < m; ++r) norm += q[r][k] * q[r][k];
    norm = std::sqrt(norm);
    if (norm == 0) continue;
    const double alpha = q[k][k] > 0 ? -norm : norm;
    std::vector<double> v(m, 0);
    for (std::size_t r = k; r < m; ++r) v[r] = q[r][k];
    v[k] -= alpha;
    double vv = 0;
    for (std::size_t r = k; r < m; ++r) vv += v[r] * v[r];
    if (vv == 0) continue;
    for (std::size_t c = k; c < n; ++c) {
      double dot = 0;
      for (std::size_t r = k; r < m; ++r) dot += v[r] * q[r][c];
      for (std::size_t r = k; r < m; ++r) q[r][c] -= 2 * dot / vv * v[r];
    }
    double dot = 0;
    for (std::size_t r = k; r < m; ++r) dot += v[r] * y[r];
    for (std::size_t r = k; r < m; ++r) y[r] -= 2 * dot / vv * v[r];
  }
  std::vector<double> x(n, 0);
  for (std::size_t k = std::min(n, m); k-- > 0;) {
    double sum = y[k];
    for (std::size_t c = k + 1; c < n; ++c) sum -= q[k][c] * x[c];
    // A column the others already span contributes nothing.
    x[k] = std::fabs(q[k][k]) > 1e-14 ? sum / q[k][k] : 0;
  }
  return x;
}

// Lawson and Hanson's non-negative least squares: min |A·x − b| with x ≥ 0.
std::vector<double> NonNegativeLeastSquares(const Matrix& a, const std::vector<double>& b) {
  const std::size_t m = a.size();
  const std::size_t n = a.front().size();
  std::vector<double> x(n, 0);
  std::vector<bool> passive(n, false);
  const auto gradient = [&] {
    std::vector<double> w(n, 0);
    for (std::size_t r = 0; r < m; ++r) {
      double residual = b[r];
      for (std::size_t c = 0; c < n; ++c) residual -= a[r][c] * x[c];
      for (std::size_t c = 0; c < n; ++c) w[c] += a[r][c] * residual;
    }
    return w;
  };
  constexpr double kTolerance = 1e-13;
  for (int step = 0; step < kMostNnlsSteps; ++step) {
    const std::vector<double> w = gradient();
    std::size_t best = n;
    for (std::size_t c = 0; c < n; ++c) {
      if (!passive[c] && w[c] > kTolerance && (best == n || w[c] > w[best])) best = c;
    }
    if (best == n) break;
    passive[best] = true;
    for (int inner = 0; inner < kMostNnlsSteps; ++inner) {
      std::vector<std::size_t> cols;
      for (std::size_t c = 0; c < n; ++c) {
        if (passive[c]) cols.push_back(c);
      }
      const std::vector<double> z = LeastSquares(a, b, cols);
      bool feasible = true;
      for (double v : z) feasible = feasible && v > 0;
      if (feasible) {
        for (std::size_t k = 0; k < cols.size(); ++k) x[cols[k]] = z[k];
        break;
      }
      // Step from x toward z as far as every coefficient stays at or above zero; those that
      // reach it leave the passive set.
      double alpha = 1;
      for (std::size_t k = 0; k < cols.size(); ++k) {
        if (z[k] <= 0) alpha = std::min(alpha, x[cols[k]] / (x[cols[k]] - z[k]));
      }
      for (std::size_t k = 0; k < cols.size(); ++k) {
        x[cols[k]] += alpha * (z[k] - x[cols[k]]);
        if (x[cols[k]] <= kTolerance) {
          x[cols[k]] = 0;
          passive[cols[k]] = false;
        }
      }
    }
  }
  return x;
}

}  // namespace

double FosterNetwork::Total() const {
  double sum = 0;
  for (const FosterElement& e : elements_) sum += e.r;
  return sum;
}

double FosterNetwork::At(double t) const {
  if (!(t > 0)) return 0;
  double sum = 0;
  for (const FosterElement& e : elements_) sum += e.r * -std::expm1(-t / e.tau);
  return sum;
}

std::vector<double> LogSpaced(double from, double to, int count) {
  std::vector<double> at;
  at.reserve(static_cast<std::size_t>(count));
  const double a = std::log(from);
  const double b = std::log(to);
  for (int k = 0; k < count; ++k) at.push_back(std::exp(a + (b - a) * k / (count - 1)));
  at.back() = to;
  return at;
}

ZthFit FitFoster(const std::vector<ZthPoint>& points, double rthJC) {
  // Fitted as fractions of RthJC, w_j ≥ 0 with Σ w_j = 1, then scaled.
  const double fromDecade = std::floor(std::log10(points.front().t)) - 1;
  const double toDecade = std::ceil(std::log10(points.back().t)) + 1;
  const double perDecade = std::min<double>(kLadderPerDecade, kMostRungs / (toDecade - fromDecade));
  const int count = static_cast<int>(std::lround((toDecade - fromDecade) * perDecade)) + 1;
  const std::vector<double> taus =
      LogSpaced(std::pow(10.0, fromDecade), std::pow(10.0, toDecade), count);

  Matrix a;
  std::vector<double> b;
  for (const ZthPoint& p : points) {
    std::vector<double> row;
    row.reserve(taus.size());
    for (double tau : taus) row.push_back(-std::expm1(-p.t / tau));
    a.push_back(std::move(row));
    b.push_back(p.r);
  }
  a.emplace_back(taus.size(), kSumWeight);
  b.push_back(kSumWeight);
  const std::vector<double> w = NonNegativeLeastSquares(a, b);

  double sum = 0;
  for (double v : w) sum += v;
  std::vector<FosterElement> elements;
  for (std::size_t k = 0; k < taus.size(); ++k) {
    if (w[k] > 0) elements.push_back({rthJC * w[k] / sum, taus[k]});
  }
  ZthFit fit;
  fit.network = FosterNetwork(std::move(elements));
  for (const ZthPoint& p : points) {
    fit.maxError = std::max(fit.maxError, std::fabs(fit.network.At(p.t) / rthJC - p.r));
  }
  return fit;
}

}  // namespace korvane
