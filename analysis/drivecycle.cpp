// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/drivecycle.h"

#include <cmath>

#include "analysis/harmonicload.h"

#include "core/mathconstants.h"

namespace korvane {

namespace {

constexpr int kClip = 1;  // segment 1 sits at +Vclip; 0 and 2 follow the drive

}  // namespace

// Works out once what the later calls read: the clip angle, the harmonic correction and, for a
// clipped reactive load, each segment's transient. The stage and its circuit are held by
// reference, so the stage must outlive the cycle.
DriveCycle::DriveCycle(const OutputStage& stage, double drive, double clip)
    : stage_(stage), circuit_(stage.Circuit()), drive_(drive), clip_(clip) {
  clipped_ = drive > clip;
  // The strict comparison keeps the quotient below 1 and the drive above zero. With D = 2 and clip
  // = 1, θc = π/6 and the clip lasts until 5π/6.
  clipAngle_ = clipped_ ? std::asin(clip / drive) : kPi / 2;
  if (clipped_ && stage.Params().harmonics) {
    const std::vector<std::complex<double>>& difference =
        stage.Params().harmonics->admittanceDifference;
    const std::vector<double> b = ClippedSineHarmonics(drive, clip, kHighestCorrectedHarmonic);
    for (std::size_t k = 0; k < difference.size(); ++k) {
      // b starts at the fundamental, difference at the third harmonic, hence the offset:
      // difference[0] pairs with b[1].
      harmonicCorrection_.push_back(b[k + 1] * difference[k]);
    }
  }
  if (circuit_.kind == LoadCircuit::Kind::Resistive) return;
  sineScale_ = circuit_.gain * drive * circuit_.cosDelta;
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
           (s0 - particular(segment, from)) * std::exp(-circuit_.kappa * (to - from));
  };
  // Each segment's end is linear in its start, so a walk from s = 0 leaves just the offset b.
  double b = 0;
  for (int segment = 0; segment < 3; ++segment) b = across(segment, b);
  const double a = std::exp(-circuit_.kappa * kPi);
  double s = -b / (1 + a);
  // The second walk starts from the periodic state. Each gap is stored before s moves on to the
  // segment's end.
  for (int segment = 0; segment < 3; ++segment) {
    transientAt_[segment] = s - particular(segment, bounds[segment]);
    s = across(segment, s);
  }
}

std::array<double, 4> DriveCycle::ClipAngles() const {
  return {clipAngle_, kPi - clipAngle_, kPi + clipAngle_, 2 * kPi - clipAngle_};
}

double DriveCycle::Particular(int segment, double sinTheta, double cosTheta) const {
  if (segment == kClip) return circuit_.gain * clip_;
  return sineScale_ * (sinTheta * circuit_.cosDelta - cosTheta * circuit_.sinDelta);  // sin(θ − δ)
}

double DriveCycle::Reduce(double theta, double& sign) {
  double t = theta;
  // fmod keeps the sign of its argument, so a negative remainder needs a turn added: −π/2 becomes
  // 3π/2, then t = π/2 with sign −1.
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

// Expects θ already reduced to the first half. The correction fits the callers' sign flip because
// odd harmonics also change sign after half a cycle.
DriveCycle::Point DriveCycle::InHalf(double theta, double sinTheta, double cosTheta) const {
  Point at = CircuitInHalf(theta, sinTheta, cosTheta);
  if (harmonicCorrection_.empty()) return at;
  // Σ Im(c_k·e^{jkθ}) over k = 3, 5, ...: e^{jkθ} stepped by e^{2jθ}, all from one sine and cosine.
  const std::complex<double> once(cosTheta, sinTheta);
  const std::complex<double> step = once * once;
  std::complex<double> turn = step * once;
  for (const std::complex<double>& c : harmonicCorrection_) {
    at.i += (c * turn).imag();
    turn *= step;
  }
  return at;
}

DriveCycle::Point DriveCycle::CircuitInHalf(double theta, double sinTheta, double cosTheta) const {
  const StageParams& p = stage_.Params();
  // Without clipped_ an unclipped cycle, whose θc is π/2, would match at its very peak and return
  // the clip level instead of the drive's.
  const bool clipping = clipped_ && theta >= clipAngle_ && theta <= kPi - clipAngle_;
  const double v = clipping ? clip_ : drive_ * sinTheta;
  if (circuit_.kind == LoadCircuit::Kind::Resistive) return {v, v / p.loadOhms};
  if (!clipped_) {
    // (D/|Z|)·sin(θ − φ)
    return {v, drive_ / p.loadOhms * (sinTheta * circuit_.cosPhi - cosTheta * circuit_.sinPhi)};
  }
  const int segment = theta < clipAngle_ ? 0 : clipping ? 1 : 2;
  // The segment's own response plus its starting gap, decayed since the segment began; this keeps
  // s continuous across the clip angles.
  const double s =
      Particular(segment, sinTheta, cosTheta) +
      transientAt_[segment] * std::exp(-circuit_.kappa * (theta - segmentStart_[segment]));
  if (circuit_.kind == LoadCircuit::Kind::Inductive) return {v, s};
  // Here s is the capacitor's voltage, so the resistance carries what is left of v. For an
  // inductive load s is the current itself.
  return {v, (v - s) / circuit_.resistance};
}

DriveCycle::Angle DriveCycle::AngleOf(double theta) {
  Angle a;
  a.theta = theta;
  a.t = Reduce(theta, a.sign);
  a.sinT = std::sin(a.t);
  a.cosT = std::cos(a.t);
  return a;
}

DriveCycle::Angle DriveCycle::AngleOf(double theta, double sinTheta, double cosTheta) {
  Angle a;
  a.theta = theta;
  a.t = Reduce(theta, a.sign);
  // Taking π off an angle negates both sine and cosine: at 7π/6 the sine −0.5 becomes 0.5, that of
  // π/6.
  a.sinT = a.sign * sinTheta;
  a.cosT = a.sign * cosTheta;
  return a;
}

double DriveCycle::Output(double theta) const {
  const Angle a = AngleOf(theta);
  return a.sign * InHalf(a.t, a.sinT, a.cosT).v;
}

double DriveCycle::Current(double theta) const {
  return Current(AngleOf(theta));
}

double DriveCycle::Current(const Angle& a) const {
  return a.sign * InHalf(a.t, a.sinT, a.cosT).i;
}

VceIc DriveCycle::DeviceAt(double theta) const {
  return DeviceAt(AngleOf(theta));
}

VceIc DriveCycle::DeviceAt(const Angle& a) const {
  const Point at = InHalf(a.t, a.sinT, a.cosT);
  // Voltage and current change sign together, so the stage gets the true operating point of either
  // half.
  return stage_.Device(a.sign * at.v, a.sign * at.i);
}

}  // namespace korvane
