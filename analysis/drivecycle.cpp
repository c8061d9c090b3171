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
  sineScale_ = gain_ * drive * std::cos(delta_);
  if (!clipped_) return;  // the sine's own steady state, no transient

  // Segments of the half cycle: the drive up to θc, the clip to π − θc, the drive again to π.
  segmentStart_ = {0, clipAngle_, kPi - clipAngle_};
  // Across a segment from θ0 to θ1, s(θ1) = sp(θ1) + (s(θ0) − sp(θ0))·e^{−κ(θ1 − θ0)}. s(π) is
  // then a·s(0) + b with a = e^{−κπ}, and the steady state has s(π) = −s(0).
  const auto across = [&](int segment, double s0, double from, double to) {
    return Particular(segment, to) +
           (s0 - Particular(segment, from)) * std::exp(-kappa_ * (to - from));
  };
  const std::array<double, 4> bounds{0, clipAngle_, kPi - clipAngle_, kPi};
  double b = 0;
  for (int segment = 0; segment < 3; ++segment) {
    b = across(segment, b, bounds[segment], bounds[segment + 1]);
  }
  const double a = std::exp(-kappa_ * kPi);
  double s = -b / (1 + a);
  for (int segment = 0; segment < 3; ++segment) {
    stateAt_[segment] = s;
    s = across(segment, s, bounds[segment], bounds[segment + 1]);
  }
}

std::array<double, 4> DriveCycle::ClipAngles() const {
  return {clipAngle_, kPi - clipAngle_, kPi + clipAngle_, 2 * kPi - clipAngle_};
}

double DriveCycle::Particular(int segment, double theta) const {
  if (segment == kClip) return gain_ * clip_;
  return sineScale_ * std::sin(theta - delta_);
}

double DriveCycle::Reduce(double theta, double& sign) const {
  double t = std::fmod(theta, 2 * kPi);
  if (t < 0) t += 2 * kPi;
  sign = 1;
  if (t >= kPi) {
    t -= kPi;
    sign = -1;
  }
  return t;
}

double DriveCycle::OutputInHalf(double theta) const {
  if (clipped_ && theta >= clipAngle_ && theta <= kPi - clipAngle_) return clip_;
  return drive_ * std::sin(theta);
}

double DriveCycle::CurrentInHalf(double theta) const {
  const StageParams& p = stage_.Params();
  if (load_ == Load::Resistive) return OutputInHalf(theta) / p.loadOhms;
  if (!clipped_) return drive_ / p.loadOhms * std::sin(theta - p.phaseRad);
  const int segment = theta < clipAngle_ ? 0 : theta <= kPi - clipAngle_ ? 1 : 2;
  const double from = segmentStart_[segment];
  const double s = Particular(segment, theta) + (stateAt_[segment] - Particular(segment, from)) *
                                                    std::exp(-kappa_ * (theta - from));
  if (load_ == Load::Inductive) return s;
  return (OutputInHalf(theta) - s) / resistance_;
}

double DriveCycle::Output(double theta) const {
  double sign = 1;
  const double t = Reduce(theta, sign);
  return sign * OutputInHalf(t);
}

double DriveCycle::Current(double theta) const {
  double sign = 1;
  const double t = Reduce(theta, sign);
  return sign * CurrentInHalf(t);
}

VceIc DriveCycle::DeviceAt(double theta) const {
  double sign = 1;
  const double t = Reduce(theta, sign);
  return stage_.Device(sign * OutputInHalf(t), sign * CurrentInHalf(t));
}

}  // namespace korvane
