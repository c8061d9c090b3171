// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <complex>
#include <vector>

#include "analysis/outputstage.h"

namespace korvane {

// The drive levels a figure covers: every amplitude of the drive from 0 to top, the output
// clipped at clip (Vp,max).
struct DriveRange {
  double clip = 0;
  double top = 0;
};

// One cycle of the stage at one drive level (MODEL.md, section 3): the drive D·sin θ, the output
// that drive clipped at ±Vclip, and the current of a series R-L (φ > 0) or R-C (φ < 0) load with
// impedance |Z|∠φ at the signal's frequency, in its periodic steady state, in closed form piece by
// piece: each harmonic of the clipped wave sees its own impedance. For a load from an impedance
// curve the lower harmonics' currents are corrected to the curve's impedance at their frequency.
class DriveCycle {
 public:
  // drive ≥ 0; clip > 0.
  DriveCycle(const OutputStage& stage, double drive, double clip);

  double Drive() const { return drive_; }
  bool Clipped() const { return clipped_; }
  // The angles in [0, 2π) where the output enters and leaves clipping, when it clips.
  std::array<double, 4> ClipAngles() const;

  // The output voltage and the load current at angle θ (any real θ; the cycle repeats every 2π).
  double Output(double theta) const;
  double Current(double theta) const;
  // The worst device there.
  VceIc DeviceAt(double theta) const;

  // An angle brought into the first half cycle with its sine and cosine, worked out once for
  // angles that every cycle samples alike.
  struct Angle {
    double theta = 0;  // as given
    double t = 0;      // in [0, π)
    double sign = 1;   // −1 in the second half, which is the first negated
    double sinT = 0;
    double cosT = 1;
  };
  static Angle AngleOf(double theta);
  // The same from sin θ and cos θ known already (stepped along a run of angles, say): the half
  // cycle's own sine and cosine are theirs, negated in the second half.
  static Angle AngleOf(double theta, double sinTheta, double cosTheta);
  // DeviceAt(a.theta) and Current(a.theta), the same to the last bit.
  VceIc DeviceAt(const Angle& a) const;
  double Current(const Angle& a) const;

 private:
  // The output and the current at one angle.
  struct Point {
    double v;
    double i;
  };
  // θ brought into [0, π), and the sign of the half it came from: the second half of the cycle
  // is the first negated.
  static double Reduce(double theta, double& sign);
  Point InHalf(double theta, double sinTheta, double cosTheta) const;
  // The same through the series circuit alone.
  Point CircuitInHalf(double theta, double sinTheta, double cosTheta) const;
  // The state's steady-state response to the segment's own law, given sin θ and cos θ: the
  // sine's or the clip's.
  double Particular(int segment, double sinTheta, double cosTheta) const;

  const OutputStage& stage_;
  const LoadCircuit& circuit_;
  double drive_;
  double clip_;
  bool clipped_ = false;
  double clipAngle_ = 0;                  // θc = asin(Vclip / D)
  double sineScale_ = 0;                  // g·D·cos δ
  std::array<double, 3> segmentStart_{};  // θ where each segment of the half begins
  std::array<double, 3> transientAt_{};   // s less the segment's own response there
  // For a load from an impedance curve, clipped: b_k·(1/Z(k·f) − 1/Zc(k)) for k = 3, 5, ..., the
  // current's correction for the harmonics its series circuit does not carry as the curve does.
  std::vector<std::complex<double>> harmonicCorrection_;
};

}  // namespace korvane
