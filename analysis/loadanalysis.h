// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/analysisinputs.h"
#include "analysis/curvefigures.h"
#include "analysis/harmonicload.h"
#include "analysis/junctiontemperature.h"
#include "analysis/outputstage.h"
#include "analysis/soa.h"

namespace korvane {

// Everything the analysis says about one load. Stresses are taken at the high rail V_H, the
// rating at the nominal rail Vcc (MODEL.md, "Conditions"); "per device" is the worst device of a
// half, the one the Vbe spread loads most.
struct LoadFigures {
  double loadOhms = 0;  // |Z|
  StageParams stage;    // the stage at peak conditions, whose trajectory the SOA chart draws

  double vpMax = 0;        // V peak: the largest unclipped amplitude, rating (Vcc, Ro sustained)
  double outputWatts = 0;  // W into |Z|·cos φ at Vp,max: the Non-Clip power
  double vpMaxPeak = 0;    // V peak: the same at V_H, peak conditions

  PeakDissipation peak;         // Ppk per worst device, over every drive level up to the overdrive
  double worstOverdriveDb = 0;  // dB: the drive level of Ppk, relative to the clipping point
  double epdr = 0;              // Ω: Howard's EPDR of the load, |Z| and φ alone

  double idleWatts = 0;           // W per device at idle
  MeanDissipationPeak worstMean;  // per worst device, continuous sine, every drive level
  double eighthSineWatts = 0;     // W per worst device: one-eighth power, sine
  double eighthNoiseWatts = 0;    // W per worst device: one-eighth power, noise

  double tjMax = 0;                // °C, Pc25·RthJC + 25
  double tjDesign = 0;             // °C, what the heat sink is sized for
  double rthCaMax = 0;             // °C/W per device, from the worst mean
  bool heatSinkSuffices = true;    // false when rthCaMax is negative
  double rthCaMaxEighthNoise = 0;  // °C/W per device, from the one-eighth-power noise
  bool heatSinkSufficesEighthNoise = true;
  std::optional<double> rthSaMax;             // °C/W, the shared sink; with Rth(c-s) given
  std::optional<double> rthSaMaxEighthNoise;  // the same from the one-eighth-power noise
  double tc = 0;                              // °C with the user's heat sink, at the worst mean
  bool tcOnSharedSink = false;  // Rth(c-s) and Rth(s-a) given: tc is on the shared sink

  SoaBoundary derated;  // at this load's Tc (the second-breakdown derating follows Tc)
  SoaVerdict verdict;   // against the derated boundary

  double offDeviceVceMax = 0;  // V, V_H + Vp,max at peak conditions
  bool vceoCoversOffDevice = true;

  // With a transient thermal impedance given: the junction temperature in time, whose verdict
  // replaces the derated Pc in `verdict` (which then leaves the dissipation out). None otherwise,
  // and everything is as without it.
  std::optional<LoadThermal> thermal;

  // Whether the load passes: the trajectory's verdict and, with a transient thermal impedance,
  // the junction temperature's.
  bool Safe() const { return verdict.safe && (!thermal || thermal->safe); }
};

// The whole analysis: the rated boundary, and the figures for each load (none for a load of 0
// without a curve). A load with an impedance curve has its figures at every frequency too, and
// its LoadFigures are each figure's worst over the curve.
struct AnalysisResult {
  AnalysisInputs inputs;
  SoaBoundary rated;
  std::array<std::optional<LoadFigures>, kLoadCount> loads;
  std::array<std::optional<CurveFigures>, kLoadCount> curves;
  // With a transient thermal impedance given: the network and its plot.
  std::optional<ThermalNetworkFigures> zth;
  // With a transient thermal impedance and a current limit given.
  std::optional<ShortCircuitFigures> shortCircuit;
};

// The conditions a figure is taken at (MODEL.md, "Conditions"): the rating at the nominal rail,
// with the supply's drop; stresses sustained over many cycles (mean dissipation, heat sink) at
// the high rail, with the supply's drop; peaks at the high rail, where a reservoir capacitor
// holds the rail up, so without the drop unless the supply is regulated.
enum class Conditions { Rating, Sustained, Peak };

// The stage of one load at phase angle phaseDeg (degrees, either sign) under conditions.
StageParams StageFor(const AnalysisInputs& in, double loadOhms, double phaseDeg,
                     Conditions conditions);

// The figures of one load (> 0) at phase angle phaseDeg. Raises the program's arithmetic errors
// where a figure leaves the double range.
LoadFigures AnalyseLoad(const AnalysisInputs& in, double loadOhms, double phaseDeg,
                        const FosterNetwork* zth = nullptr);

// AnalyseLoad in two steps, for a load analysed at many frequencies. First the figures of the
// stage alone, up to its mean dissipations, with the stresses its verdict is judged from; the
// heat sinks, Tc, the derated boundary and the verdict are left as they are.
struct StageAnalysis {
  LoadFigures figures;
  DriveStresses stresses;
  StageParams sustained;  // the stage at sustained conditions, for the junction's temperature
};
// harmonics: what a clipped output's harmonics see beyond the series circuit, for a point of an
// impedance curve; none for a load of one phase angle.
StageAnalysis AnalyseStage(const AnalysisInputs& in, double loadOhms, double phaseDeg,
                           std::shared_ptr<const HarmonicLoad> harmonics = nullptr);
// Then those from the figures' worst mean and one-eighth-power noise as they stand: the heat
// sinks, Tc, the derated boundary, the verdict from the stresses, the device that is off; with a
// transient thermal impedance zth, the junction's temperature in time, which then judges the
// dissipation instead of the derated Pc.
// search: how far the verdict narrows where the trajectory first leaves (JudgeTrajectory).
void FinishLoad(const AnalysisInputs& in, const StageAnalysis& analysis, LoadFigures& f,
                const FosterNetwork* zth = nullptr, LeaveSearch search = LeaveSearch::Full);

// FinishLoad with a transient thermal impedance, short of the junction's temperature: the
// trajectory judged against the derated boundary without its Pc, thermal left as it is. For a
// point of an impedance curve, whose junction temperature is worked out at its own frequency.
void FinishLoadInTime(const AnalysisInputs& in, const StageAnalysis& analysis, LoadFigures& f,
                      LeaveSearch search = LeaveSearch::Full);

// The drive levels of the figures' peak stage: up to Vp,max at peak conditions raised by the
// overdrive.
DriveRange PeakRangeOf(const AnalysisInputs& in, const LoadFigures& f);

// The figures of every load at the inputs' phase angle, or at every frequency of its curve.
AnalysisResult Analyse(const AnalysisInputs& in);

struct CurveStages;  // curveanalysis.h

// A curve's stages (AnalyseCurveStages) as an earlier analysis left them, with the inputs they
// were worked out from (their curves left out: the stages hold their points). Never changed once
// made, so a copy kept by a window and one handed to a thread may share them.
struct KeptStages {
  AnalysisInputs inputs;
  std::shared_ptr<const CurveStages> stages;
};
// Each load's, where it has a curve.
using KeptCurveStages = std::array<std::optional<KeptStages>, kLoadCount>;

// Analyse, taking each curve's stages from kept where they fit it (SameStage, the same points),
// so that a change of a rating, the heat sink or a temperature costs only FinishCurve; kept is
// handed back with the stages used, so that the caller keeps them for the next change. A failure
// leaves in kept only stages that fit their own inputs.
AnalysisResult Analyse(const AnalysisInputs& in, KeptCurveStages& kept);
// The same, handing each load's figures, as soon as they are worked out, to then on the thread
// that worked them out: the caller's own work for each load joins the load's. Load k's call is
// the only one for k; a failure of then is the analysis's.
using EachLoad = std::function<void(std::size_t k, const LoadFigures& figures)>;
AnalysisResult Analyse(const AnalysisInputs& in, KeptCurveStages& kept, const EachLoad& then);
// Whether Analyse(in, kept) would find every curve's stages in kept, and so only finish them.
bool EveryCurveKept(const AnalysisInputs& in, const KeptCurveStages& kept);

// The largest dissipation of the worst device over every drive level of the range.
PeakDissipation PeakOverDrive(const OutputStage& stage, const DriveRange& range);

// Howard's EPDR of a load |Z|∠φ: the resistance that gives an ideal class-B stage (no supply
// impedance, no saturation, one device, no clipping) the same peak dissipation,
//   |Z|·(1 − sin a)·sin a / ((1 − sin(a + 2|φ|/3))·sin(a − |φ|/3)),  a = 5π/6.
double HowardEpdr(double loadOhms, double phaseRad);

// Ppk and EPDR of one load at one phase angle, for a sweep over φ.
struct PhasePoint {
  double phaseDeg = 0;
  double ppk = 0;   // W per device
  double epdr = 0;  // Ω
};

// count points (at least 2) from 0 to 89.9 degrees, evenly spaced, on the side of the inputs'
// phase angle (with clipping, an inductive and a capacitive load differ).
std::vector<PhasePoint> SweepPhase(const AnalysisInputs& in, double loadOhms, int count);

}  // namespace korvane
