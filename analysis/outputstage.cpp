// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/outputstage.h"

#include <algorithm>
#include <cmath>

#include "core/mathconstants.h"

namespace korvane {

namespace {

// Enough steps to narrow any bracket of doubles down to adjacent ones, were every one a halving.
constexpr int kBisections = 1100;
// Vp,max to a few units of a double's last place: far past the 1e-12 the figures are held to.
constexpr double kVpMaxTolerance = 1e-15;

// The angles u in [−π/2, 3π/2) where lo < sin u ≤ hi, as up to two intervals.
struct Arcs {
  std::array<std::array<double, 2>, 2> arc{};
  int count = 0;
};

Arcs WhereSineBetween(double lo, double hi) {
  Arcs arcs;
  if (lo >= 1 || hi <= -1 || !(hi > lo)) return arcs;
  const double a = lo <= -1 ? -kPi / 2 : std::asin(lo);
  const double b = hi >= 1 ? kPi / 2 : std::asin(hi);
  if (lo <= -1 && hi >= 1) {
    arcs.arc[0] = {-kPi / 2, 3 * kPi / 2};
    arcs.count = 1;
    return arcs;
  }
  // Rising through [a, b] on the way up, falling through [π − b, π − a] on the way down.
  arcs.arc[0] = {a, b};
  arcs.arc[1] = {kPi - b, kPi - a};
  arcs.count = 2;
  return arcs;
}

// The largest value of sin w for w in [w0, w1].
double LargestSine(double w0, double w1) {
  // The nearest crest at or after w0.
  const double crest = kPi / 2 + 2 * kPi * std::ceil((w0 - kPi / 2) / (2 * kPi));
  if (crest <= w1) return 1;
  return std::max(std::sin(w0), std::sin(w1));
}

// The largest x in [ok, fails) with f(x) ≥ floor, for f falling through floor once: f(ok) = fOk ≥
// floor > fFails = f(fails). The lowest conducting Vce is piecewise a sine's crest in Vp, nearly
// straight, so the secant through the bracket's ends closes it in a handful of steps where
// halving takes some 50 (Illinois: an end kept twice has its distance from floor halved, and one
// kept four times is halved in x). The answer is the end where f ≥ floor, to kVpMaxTolerance.
template <typename F>
double LargestAtLeast(const F& f, double floor, double ok, double fOk, double fails,
                      double fFails) {
  double gOk = fOk - floor;
  double gFails = fFails - floor;
  int kept = 0;  // +n while ok has stayed n steps, −n while fails has
  for (int step = 0; step < kBisections; ++step) {
    if (fails - ok <= fails * kVpMaxTolerance) break;
    double at = ok + gOk * (fails - ok) / (gOk - gFails);
    // At least a part of the tolerance from either end: a secant that lands on the crossing
    // closes the bracket with its next step, where it would otherwise creep up to it from one side.
    const double nudge = fails * kVpMaxTolerance / 2;
    at = std::clamp(at, ok + nudge, fails - nudge);
    if (std::abs(kept) >= 4 || !(at > ok && at < fails)) {
      at = ok + (fails - ok) / 2;
      kept = 0;
    }
    if (!(at > ok && at < fails)) break;  // adjacent doubles
    const double g = f(at) - floor;
    if (g >= 0) {
      ok = at;
      gOk = g;
      if (kept > 0) gFails /= 2;
      kept = kept > 0 ? kept + 1 : 1;
    } else {
      fails = at;
      gFails = g;
      if (kept < 0) gOk /= 2;
      kept = kept < 0 ? kept - 1 : -1;
    }
  }
  return ok;
}

}  // namespace

LoadCircuit::LoadCircuit(const StageParams& params) {
  const double phi = params.phaseRad;
  if (phi == 0) return;
  cosPhi = std::cos(phi);
  sinPhi = std::sin(phi);
  resistance = params.loadOhms * cosPhi;
  if (phi > 0) {
    // L·di/dt + R·i = v: di/dθ = (R/X)·(v/R − i), X = ωL = |Z|·sin φ.
    kind = Kind::Inductive;
    kappa = 1 / std::tan(phi);
    gain = 1 / resistance;
  } else {
    // R·i + vC = v, C·dvC/dt = i: dvC/dθ = (X/R)·(v − vC), X = 1/(ωC) = |Z|·sin|φ|.
    kind = Kind::Capacitive;
    kappa = std::tan(-phi);
    gain = 1;
  }
  const double delta = std::atan2(1.0, kappa);
  cosDelta = std::cos(delta);
  sinDelta = std::sin(delta);
}

OutputStage::OutputStage(const StageParams& params) : params_(params), circuit_(params) {
  const double n = params.devices;
  const double re = params.emitterRe;
  const double dvbe = params.dvbe;
  // Both halves conduct while |i| ≤ 2·N·Iq (class A), the upper one alone above.
  const double classA = 2 * n * params.iq;
  // The Vbe spread sends ΔVbe·(N − 1)/(N·Re) more through the worst device than its share, until
  // that would take more than the half's whole current: below I_up = N·Δ/(N − 1) it carries all.
  const bool spread = n > 1 && dvbe > 0;
  const bool hogs = spread && !(re > 0);  // no emitter resistor: the worst device takes it all
  const double excess = spread && !hogs ? dvbe * (n - 1) / (n * re) : 0;
  const double capAt = spread && !hogs ? n * excess / (n - 1) : 0;

  struct Law {
    double iFrom;
    double a0, a1;
  };
  std::array<Law, 2> laws{};
  std::size_t lawCount = 0;
  if (classA > 0) laws[lawCount++] = {-classA, n * params.iq, 0.5};
  laws[lawCount++] = {classA, 0, 1};

  for (std::size_t k = 0; k < lawCount; ++k) {
    const Law& law = laws[k];
    double iTo = kInfinity;
    if (k + 1 < lawCount) iTo = laws[k + 1].iFrom;
    const auto add = [&](double iFrom, double b0, double b1) {
      pieces_[pieceCount_++] = {iFrom, law.a0, law.a1, b0, b1};
    };
    if (hogs) {
      add(law.iFrom, law.a0, law.a1);
    } else if (!spread) {
      add(law.iFrom, law.a0 / n, law.a1 / n);
    } else {
      // Where the half's current reaches the cap, the worst device stops taking all of it.
      const double iCap = (capAt - law.a0) / law.a1;
      if (iCap > law.iFrom && iCap < iTo) {
        add(law.iFrom, law.a0, law.a1);
        add(iCap, law.a0 / n + excess, law.a1 / n);
      } else if (iCap >= iTo) {
        add(law.iFrom, law.a0, law.a1);
      } else {
        add(law.iFrom, law.a0 / n + excess, law.a1 / n);
      }
    }
  }

  for (std::size_t k = 0; k < pieceCount_; ++k) {
    Piece& p = pieces_[k];
    p.k0 = params.rail - re * p.b0 - params.supplyRo * p.a0;
    const double rho = (re * p.b1 + params.supplyRo * p.a1) / params.loadOhms;
    const double x = std::cos(params.phaseRad) + rho;
    const double y = std::sin(params.phaseRad);
    p.c = std::hypot(x, y);
    p.psi = std::atan2(y, x);
  }

  // Vp,max: the lowest conducting Vce falls as the amplitude grows; it is rail − (its drops) at
  // no signal and below Vsat by the amplitude rail − Vsat, where the output alone reaches it.
  double ok = 0;
  double fails = params.rail - params.vsat;
  const double vceAtFails = LowestConductingVce(fails);
  const double vceAtIdle = LowestConductingVce(0);
  if (vceAtFails >= params.vsat) {
    vpMax_ = fails;
  } else if (vceAtIdle < params.vsat) {
    vpMax_ = 0;  // the drops at idle already leave less than Vsat
  } else {
    vpMax_ = LargestAtLeast([this](double vp) { return LowestConductingVce(vp); }, params.vsat, ok,
                            vceAtIdle, fails, vceAtFails);
  }
}

double OutputStage::PieceEnd(std::size_t k) const {
  if (k + 1 < pieceCount_) return pieces_[k + 1].iFrom;
  return kInfinity;
}

const OutputStage::Piece& OutputStage::PieceOf(double i) const {
  std::size_t k = 0;
  while (k + 1 < pieceCount_ && i > pieces_[k + 1].iFrom) ++k;
  return pieces_[k];
}

VceIc OutputStage::Device(double v, double i) const {
  if (!(i > pieces_[0].iFrom)) return {params_.rail - v, 0};  // the half is off
  const Piece& p = PieceOf(i);
  const double half = p.a0 + p.a1 * i;
  const double worst = p.b0 + p.b1 * i;
  return {params_.rail - v - params_.emitterRe * worst - params_.supplyRo * half, worst};
}

double OutputStage::LowestConductingVce(double vp) const {
  if (!(vp > 0)) return Device(0, 0).vce;
  const double z = params_.loadOhms;
  double lowest = kInfinity;
  for (std::size_t k = 0; k < pieceCount_; ++k) {
    const Piece& p = pieces_[k];
    const double iTo = PieceEnd(k);
    const Arcs arcs = WhereSineBetween(p.iFrom * z / vp, iTo * z / vp);
    for (int a = 0; a < arcs.count; ++a) {
      const double largest = LargestSine(arcs.arc[a][0] + p.psi, arcs.arc[a][1] + p.psi);
      lowest = std::min(lowest, p.k0 - vp * p.c * largest);
    }
  }
  return lowest;
}

double OutputStage::OutputWatts(double vp) const {
  return vp * vp * std::cos(params_.phaseRad) / (2 * params_.loadOhms);
}

double OutputStage::SineMeanWatts(double vp) const {
  // On each piece P(u) = (k0 − Vp·c·sin(u + ψ))·(b0 + β·sin u), β = b1·Vp/|Z|, whose integral is
  //   k0·b0·u − k0·β·cos u + Vp·c·b0·cos(u + ψ) − Vp·c·β·(u·cos ψ / 2 − sin(2u + ψ) / 4).
  if (!(vp > 0)) return IdleWatts();
  const double z = params_.loadOhms;
  double sum = 0;
  for (std::size_t k = 0; k < pieceCount_; ++k) {
    const Piece& p = pieces_[k];
    const double iTo = PieceEnd(k);
    const double c = vp * p.c;
    const double beta = p.b1 * vp / z;
    const auto primitive = [&](double u) {
      return p.k0 * p.b0 * u - p.k0 * beta * std::cos(u) + c * p.b0 * std::cos(u + p.psi) -
             c * beta * (u * std::cos(p.psi) / 2 - std::sin(2 * u + p.psi) / 4);
    };
    const Arcs arcs = WhereSineBetween(p.iFrom * z / vp, iTo * z / vp);
    for (int a = 0; a < arcs.count; ++a) {
      sum += primitive(arcs.arc[a][1]) - primitive(arcs.arc[a][0]);
    }
  }
  return sum / (2 * kPi);
}

}  // namespace korvane
