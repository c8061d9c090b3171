// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <memory>

namespace korvane {

// A point of the device's operation: collector-emitter voltage, V, and collector current, A.
struct VceIc {
  double vce = 0;
  double ic = 0;
};

// The point of largest instantaneous dissipation of the worst device over every drive level.
struct PeakDissipation {
  double watts = 0;  // Ppk
  double vp = 0;     // the drive's amplitude where it occurs (the output clips above Vp,max)
  double angle = 0;  // θ, radians into the drive's cycle
  VceIc point;       // where it lies on the device's trajectory
};

// The largest mean dissipation of the worst device with a continuous sine drive.
struct MeanDissipationPeak {
  double watts = 0;        // per device
  double vp = 0;           // the drive's amplitude where it occurs
  double outputWatts = 0;  // the power into the load there
};

// The supply, the load and the devices of one half of a push-pull output stage on split rails
// (MODEL.md, sections 1 and 2), at one set of conditions: the rail and the supply impedance in
// force are chosen by the caller (the high rail at peaks, the nominal one for the rating, ...).
struct HarmonicLoad;

struct StageParams {
  double rail = 0;       // V, the rail in force, > vsat
  double supplyRo = 0;   // Ω, the supply impedance in force, ≥ 0
  double vsat = 0;       // V, ≥ 0
  double loadOhms = 0;   // |Z|, Ω, > 0
  double phaseRad = 0;   // φ: the current lags for φ > 0 (series R-L), leads for φ < 0 (R-C)
  double devices = 1;    // N per half, ≥ 1
  double emitterRe = 0;  // Ω per device, ≥ 0
  double iq = 0;         // A per device at idle, ≥ 0
  double dvbe = 0;       // V, the Vbe spread between parallel devices, ≥ 0
  // For a load from an impedance curve: what its clipped output's harmonics see beyond the series
  // circuit (analysis/harmonicload.h); none for a load of one phase angle.
  std::shared_ptr<const HarmonicLoad> harmonics;
};

// The load as a circuit driven at the signal's frequency (MODEL.md, section 3): a series R-L
// (φ > 0) or R-C (φ < 0) circuit whose state s obeys ds/dθ = κ·(g·v − s), the current for R-L
// (g = 1/R), the capacitor's voltage for R-C (g = 1); its steady response to a sine lags by δ,
// tan δ = 1/κ. Worked out once a stage, as every drive level's cycle uses it.
struct LoadCircuit {
  enum class Kind { Resistive, Inductive, Capacitive };
  Kind kind = Kind::Resistive;
  double kappa = 0;
  double gain = 0;
  double resistance = 0;  // R = |Z|·cos φ
  double cosPhi = 1;
  double sinPhi = 0;
  double cosDelta = 1;
  double sinDelta = 0;

  explicit LoadCircuit(const StageParams& params);
};

// The worst device of the upper half against the output voltage v and the load current i. The
// half's total current is N·Iq + i/2 while both halves conduct (|i| ≤ 2·N·Iq), i above that and
// 0 below; the worst device carries its share plus what the Vbe spread pushes its way through the
// emitter resistors, never more than the whole half. Its Vce is the rail less the output, the
// drop in its emitter resistor and the supply's drop. The lower half mirrors it half a cycle
// later, so one device stands for all.
class OutputStage {
 public:
  explicit OutputStage(const StageParams& params);

  const StageParams& Params() const { return params_; }
  const LoadCircuit& Circuit() const { return circuit_; }

  // The worst device at output voltage v and load current i.
  VceIc Device(double v, double i) const;
  // The same device's dissipation there.
  double Watts(double v, double i) const {
    const VceIc d = Device(v, i);
    return d.vce * d.ic;
  }
  // Each device's dissipation at idle (the worst device's, where the Vbe spread unbalances them).
  double IdleWatts() const { return Watts(0, 0); }

  // Vp,max: the largest sine amplitude for which Vce ≥ Vsat wherever the worst device conducts.
  double VpMax() const { return vpMax_; }
  // The lowest Vce of the worst device while it conducts, with a sine output of amplitude vp.
  double LowestConductingVce(double vp) const;
  // Real power into the load with a sine output of amplitude vp: Vp²·cos φ / (2|Z|).
  double OutputWatts(double vp) const;
  // The worst device's dissipation averaged over a cycle of a sine output of amplitude vp, in
  // closed form piece by piece (MODEL.md, section 6).
  double SineMeanWatts(double vp) const;

  // The load currents where the device's currents change their law, in rising order: where the
  // half starts to conduct, where the other half stops, where the Vbe spread's cap ends. The
  // device's dissipation bends there.
  std::size_t BreakCount() const { return pieceCount_; }
  double BreakAt(std::size_t k) const { return pieces_[k].iFrom; }

 private:
  // Where the load current lies between iFrom and the next piece's iFrom, the half's current is
  // a0 + a1·i and the worst device's b0 + b1·i. Below the first piece the half is off.
  // With a sine output, v = Vp·sin(u + φ) and i = (Vp/|Z|)·sin u, the piece's Vce is
  // k0 − Vp·c·sin(u + ψ).
  struct Piece {
    double iFrom;
    double a0, a1;
    double b0, b1;
    double k0 = 0;
    double c = 0;
    double psi = 0;
  };
  const Piece& PieceOf(double i) const;
  // The load current where piece k ends: the next one's start, or infinity for the last.
  double PieceEnd(std::size_t k) const;

  StageParams params_;
  LoadCircuit circuit_;
  std::array<Piece, 4> pieces_{};
  std::size_t pieceCount_ = 0;
  double vpMax_ = 0;
};

}  // namespace korvane
