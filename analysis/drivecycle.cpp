// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/drivecycle.h"

#include <cmath>

#include "core/mathconstants.h"

namespace korvane {

namespace {

constexpr int kClip = 1;  // segment 1 sits at +Vclip; 0 and 2 follow the drive

}  // namespace

DriveCycle::DriveCycle(const OutputStage& stage, double drive, double clip)
    : stage_(stage), drive_(drive), clip_(clip) {
  const StageParams& p = stage.Params();
  clipped_ = drive > clip;
  clipAngle_ = clipped_ ? std::asin(clip / drive) : kPi / 2;
  const double phi = p.phaseRad;
  if (phi == 0) return;
  cosPhi_ = std::cos(phi);
  sinPhi_ = std::sin(phi);
  resistance_ = p.loadOhms * std::cos(phi);
  if (phi > 0) {
    // L·di/dt + R·i = v: di/dθ = (R/X)·(v/R − i), X = ωL = |Z|·sin φ.
    load_ = Load::Inductive;
    kappa_ = 1 / std::tan(phi);
    gain_ = 1 / resistance_;
  } else {
    // R·i + vC = v, C·dvC/dt = i: dvC/dθ = (X/R)·(v − vC), X = 1/(ωC) = |Z|·sin|φ|.
    load_ = Load::Capacitive;
    kappa_ = std::tan(-phi);
    gain_ = 1;
  }
  delta_ = std::atan2(1.0, kappa_);
  cosDelta_ = std::cos(delta_);
  sinDelta_ = std::sin(delta_);
  sineScale_ = gain_ * drive * cosDelta_;
  if (!clipped_) return;  // the sine's own steady state, no transient

  // Segments of the half cycle: the drive up to θc, the clip to π − θc, the drive again to π.
  segmentStart_ = {0, clipAngle_, kPi - clipAngle_};
  // Across a segment from θ0 to θ1, s(θ1) = sp(θ1) + (s(θ0) − sp(θ0))·e^{−κ(θ1 − θ0)}. s(π) is
  // then a·s(0) + b with a = e^{−κπ}, and the steady state has s(π) = −s(0).
  const std::array<double, 4> bounds{0, clipAngle_, kPi - clipAngle_, kPi};
  const auto particular = [&](int segment, double theta) {
    return Particular(segment, std::sin(theta), std::cos(theta));
  };
  const auto across = [&](int segment, double s0) {
    const double from = bounds[segment];
    const double to = bounds[segment + 1];
    return particular(segment, to) +
           (s0 - particular(segment, from)) * std::exp(-kappa_ * (to - from));
  };
  double b = 0;
  for (int segment = 0; segment < 3; ++segment) b = across(segment, b);
  const double a = std::exp(-kappa_ * kPi);
  double s = -b / (1 + a);
  for (int segment = 0; segment < 3; ++segment) {
    transientAt_[segment] = s - particular(segment, bounds[segment]);
    s = across(segment, s);
  }
}

std::array<double, 4> DriveCycle::ClipAngles() const {
  return {clipAngle_, kPi - clipAngle_, kPi + clipAngle_, 2 * kPi - clipAngle_};
}

double DriveCycle::Particular(int segment, double sinTheta, double cosTheta) const {
  if (segment == kClip) return gain_ * clip_;
  return sineScale_ * (sinTheta * cosDelta_ - cosTheta * sinDelta_);  // sin(θ − δ)
}

double DriveCycle::Reduce(double theta, double& sign) const {
  double t = theta;
  if (!(t >= 0 && t < 2 * kPi)) {
    t = std::fmod(t, 2 * kPi);
    if (t < 0) t += 2 * kPi;
  }
  sign = 1;
  if (t >= kPi) {
    t -= kPi;
    sign = -1;
  }
  return t;
}

DriveCycle::Point DriveCycle::InHalf(double theta) const {
  const StageParams& p = stage_.Params();
  const double sinTheta = std::sin(theta);
  const bool clipping = clipped_ && theta >= clipAngle_ && theta <= kPi - clipAngle_;
  const double v = clipping ? clip_ : drive_ * sinTheta;
  if (load_ == Load::Resistive) return {v, v / p.loadOhms};
  const double cosTheta = std::cos(theta);
  if (!clipped_) {
    // (D/|Z|)·sin(θ − φ)
    return {v, drive_ / p.loadOhms * (sinTheta * cosPhi_ - cosTheta * sinPhi_)};
  }
  const int segment = theta < clipAngle_ ? 0 : clipping ? 1 : 2;
  const double s = Particular(segment, sinTheta, cosTheta) +
                   transientAt_[segment] * std::exp(-kappa_ * (theta - segmentStart_[segment]));
  if (load_ == Load::Inductive) return {v, s};
  return {v, (v - s) / resistance_};
}

double DriveCycle::Output(double theta) const {
  double sign = 1;
  const double t = Reduce(theta, sign);
  return sign * InHalf(t).v;
}

double DriveCycle::Current(double theta) const {
  double sign = 1;
  const double t = Reduce(theta, sign);
  return sign * InHalf(t).i;
}

VceIc DriveCycle::DeviceAt(double theta) const {
  double sign = 1;
  const Point at = InHalf(Reduce(theta, sign));
  return stage_.Device(sign * at.v, sign * at.i);
}

}  // namespace korvane
