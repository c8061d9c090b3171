// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/outputstage.h"

#include <algorithm>
#include <cmath>

#include "core/mathconstants.h"
#include "core/real.h"

namespace korvane {

namespace {}  // namespace

double Figure(Extended value) {
  return Real::FromExtended(value).ToDouble();
}

OutputStage::OutputStage(const StageParams& params) : params_(params) {
  // Ro/|Z| + e^{jφ} = C·e^{jψ}: the supply's drop and the load's voltage, both driven by the
  // current, add up to one sine of amplitude C·Vp at phase ψ.
  const Extended rho = static_cast<Extended>(params.supplyRo) / params.loadOhms;
  const Extended re = std::cos(static_cast<Extended>(params.phaseRad)) + rho;
  const Extended im = std::sin(static_cast<Extended>(params.phaseRad));
  supplyRatio_ = std::hypot(re, im);
  psi_ = std::atan2(im, re);
  // Exactly 1 and 0 for a resistive load (im = 0).
  cosPsi_ = re / supplyRatio_;
  sinPsi_ = im / supplyRatio_;
}

double OutputStage::VpMax() const {
  return Figure((static_cast<Extended>(params_.vcc) - params_.vsat) / supplyRatio_);
}

double OutputStage::OutputWatts(double vp) const {
  const Extended v = vp;
  return Figure(v * v * std::cos(static_cast<Extended>(params_.phaseRad)) / (2 * params_.loadOhms));
}

VceIc OutputStage::PointAt(double vp, double u) const {
  const Extended v = vp;
  const Extended vce = params_.vcc - v * supplyRatio_ * std::sin(u + psi_);
  const Extended ic = v * std::sin(static_cast<Extended>(u)) / (params_.devices * params_.loadOhms);
  return {static_cast<double>(vce), static_cast<double>(ic)};
}

VceIc OutputStage::PointAt(double vp, const HalfCycleAngle& at) const {
  const Extended v = vp;
  const Extended sinShifted = at.sinU * cosPsi_ + at.cosU * sinPsi_;
  const Extended vce = params_.vcc - v * supplyRatio_ * sinShifted;
  const Extended ic = v * at.sinU / (params_.devices * params_.loadOhms);
  return {static_cast<double>(vce), static_cast<double>(ic)};
}

std::vector<VceIc> OutputStage::Trajectory(double vp, int count) const {
  count = std::max(count, 2);
  std::vector<VceIc> points;
  points.reserve(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    const Extended u = kPiExtended * k / (count - 1);
    points.push_back(PointAt(vp, static_cast<double>(u)));
  }
  points.back().ic = 0;  // sin π in floating point is not quite 0
  return points;
}

HalfCycleShape OutputStage::Shape(double vp, double n) const {
  return {static_cast<Extended>(params_.vcc), static_cast<Extended>(vp) * supplyRatio_, psi_, n};
}

PeakDissipation OutputStage::PeakUpTo(double vp) const {
  // For each angle the dissipation is a concave quadratic in Vp whose vertex, where it lies below
  // vp, gives a value that grows toward the cap along the angle: the largest value is on the cap.
  const HalfCycleShape shape = Shape(vp, 1);
  const Extended u = ArgMaxOnHalfCycle(shape);
  const Extended v = vp;
  const Extended current = v * std::sin(u) / (params_.devices * params_.loadOhms);
  const Extended vce = shape.alpha - shape.beta * std::sin(u + psi_);
  PeakDissipation peak;
  peak.watts = Figure(vce * current);
  peak.vp = vp;
  peak.angle = static_cast<double>(u);
  peak.point = {static_cast<double>(vce), static_cast<double>(current)};
  return peak;
}

double OutputStage::MeanDissipation(double vp) const {
  const Extended v = vp;
  const Extended z = params_.loadOhms;
  const Extended n = params_.devices;
  const Extended resistive =
      z * std::cos(static_cast<Extended>(params_.phaseRad)) + params_.supplyRo;
  return Figure(params_.vcc * v / (kPiExtended * n * z) - v * v * resistive / (4 * n * z * z));
}

MeanDissipationPeak OutputStage::WorstMean() const {
  const Extended z = params_.loadOhms;
  const Extended resistive =
      z * std::cos(static_cast<Extended>(params_.phaseRad)) + params_.supplyRo;
  const Extended vertex = 2 * params_.vcc * z / (kPiExtended * resistive);
  MeanDissipationPeak worst;
  worst.vp = std::min(Figure(vertex), VpMax());
  worst.watts = MeanDissipation(worst.vp);
  worst.outputWatts = OutputWatts(worst.vp);
  return worst;
}

double OutputStage::ConductingVceMax(double vp) const {
  return Figure(params_.vcc + vp * std::fabs(std::sin(static_cast<Extended>(params_.phaseRad))));
}

double OutputStage::OffDeviceVceMax() const {
  // Vcc + Vp·C·sin(u + ψ) at u = π/2 − ψ, inside the half cycle; Vp,max·C = Vcc − Vsat.
  return Figure(static_cast<Extended>(params_.vcc) +
                (static_cast<Extended>(params_.vcc) - params_.vsat));
}

double OutputStage::PeakCurrent(double vp) const {
  return Figure(static_cast<Extended>(vp) / (params_.devices * params_.loadOhms));
}

}  // namespace korvane
