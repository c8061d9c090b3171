// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <vector>

#include "analysis/peaksearch.h"

namespace korvane {

// A point of the device's operation: collector-emitter voltage, V, and collector current, A.
struct VceIc {
  double vce = 0;
  double ic = 0;
};

// The supply, the load and the devices of one half of a class-B push-pull output stage on split
// rails ±Vcc (MODEL.md). Emitter resistors are neglected: the N devices of a half share the
// current equally.
struct StageParams {
  double vcc = 0;       // V, > vsat
  double supplyRo = 0;  // Ω, ≥ 0
  double vsat = 0;      // V, ≥ 0
  double loadOhms = 0;  // |Z|, Ω, > 0
  double phaseRad = 0;  // φ, the current lags for φ > 0; |φ| < π/2
  double devices = 1;   // N, ≥ 1
};

// An angle u of the half cycle with its sine and cosine, for curves traced at the same angles
// time and again: sines in extended precision are most of the cost of a point.
struct HalfCycleAngle {
  explicit HalfCycleAngle(double angle)
      : u(angle),
        sinU(std::sin(static_cast<Extended>(angle))),
        cosU(std::cos(static_cast<Extended>(angle))) {}
  double u;
  Extended sinU;
  Extended cosU;
};

// The point of largest instantaneous dissipation of one device.
struct PeakDissipation {
  double watts = 0;  // Ppk
  double vp = 0;     // the output amplitude where it occurs (always the largest unclipped one)
  double angle = 0;  // u, radians after the current's zero crossing
  VceIc point;       // where it lies on the device's trajectory
};

// The largest mean dissipation of one device with a continuous sine.
struct MeanDissipationPeak {
  double watts = 0;        // per device
  double vp = 0;           // the output amplitude where it occurs
  double outputWatts = 0;  // the power into the load there
};

// The trajectory of the upper device while it conducts, and what follows from it. The lower
// device does the same half a cycle later, so one device stands for all. Figures that can leave
// the double range raise the program's overflow error, as the rest of the program does.
class OutputStage {
 public:
  explicit OutputStage(const StageParams& params);

  const StageParams& Params() const { return params_; }

  // Vp,max = (Vcc − Vsat)·|Z| / |Z + Ro|: the largest amplitude for which Vce ≥ Vsat wherever
  // the device conducts.
  double VpMax() const;
  // Real power into the load at amplitude vp: Vp²·cos φ / (2|Z|).
  double OutputWatts(double vp) const;

  // The device at amplitude vp, the angle u (0 to π) after the current's zero crossing:
  //   Vce = Vcc − Vp·(|Z + Ro| / |Z|)·sin(u + ψ),  Ic = Vp·sin u / (N·|Z|).
  VceIc PointAt(double vp, double u) const;
  // The same at an angle whose sine and cosine are at hand: sin(u + ψ) from them, to within a
  // few units of the extended precision's last place of the above.
  VceIc PointAt(double vp, const HalfCycleAngle& at) const;
  // count points (at least 2) evenly spaced in u from 0 to π.
  std::vector<VceIc> Trajectory(double vp, int count) const;

  // The largest Vce·Ic over every amplitude up to vp and the whole half cycle.
  PeakDissipation PeakUpTo(double vp) const;
  PeakDissipation Peak() const { return PeakUpTo(VpMax()); }

  // Mean dissipation per device with a continuous sine of amplitude vp:
  //   Vcc·Vp / (π·N·|Z|) − Vp²·(|Z|·cos φ + Ro) / (4·N·|Z|²).
  double MeanDissipation(double vp) const;
  // Its largest value for amplitudes up to Vp,max, at 2·Vcc·|Z| / (π·(|Z|·cos φ + Ro)) when
  // that is not beyond Vp,max.
  MeanDissipationPeak WorstMean() const;

  // The largest Vce of the conducting device at amplitude vp, Vcc + Vp·|sin φ|, reached as its
  // current falls to zero.
  double ConductingVceMax(double vp) const;
  // The largest Vce the device sees while off (the other half conducts), Vcc + v + i·Ro at its
  // largest over a cycle of amplitude Vp,max: Vcc + Vp,max·|Z + Ro| / |Z| = 2·Vcc − Vsat.
  double OffDeviceVceMax() const;
  // The largest collector current at amplitude vp: Vp / (N·|Z|).
  double PeakCurrent(double vp) const;

  // The half-cycle shape sin u · Vce(u)^n at amplitude vp (see peaksearch.h).
  HalfCycleShape Shape(double vp, double n) const;

 private:
  StageParams params_;
  Extended supplyRatio_;  // C = |Z + Ro| / |Z|
  Extended psi_;          // ψ = arg(Z + Ro)
  Extended cosPsi_;
  Extended sinPsi_;
};

// Rounds an intermediate to a double, raising the program's overflow error where it does not fit.
double Figure(Extended value);

}  // namespace korvane
