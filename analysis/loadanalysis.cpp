// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/loadanalysis.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <thread>
#include <utility>

#include "analysis/curveanalysis.h"
#include "analysis/cyclesearch.h"
#include "analysis/drivecycle.h"
#include "analysis/inparallel.h"
#include "core/calcerror.h"
#include "core/mathconstants.h"

namespace korvane {

namespace {

// The phase sweep's points are shared among at most this many threads.
constexpr int kMostSweepWorkers = 4;
// The one-eighth-power test: an eighth of the rated power, so an rms voltage of Vp,max/4.
constexpr double kEighthPowerRmsOfPeak = 0.25;
// Gauss-Legendre pieces over each stretch of amplitudes the noise's mean is taken over.
constexpr int kNoisePieces = 4;
// The noise's amplitudes are followed this many σ²/Vclip past the clipping point, where the
// Rayleigh weight has fallen by e^{−40}.
constexpr double kNoiseTail = 40;

// A figure that left the double range is the program's overflow error, as everywhere else.
double Checked(double value) {
  if (std::isnan(value)) throw CalcError(CalcProblem::InvalidOperation);
  if (std::isinf(value)) throw CalcError(CalcProblem::Overflow);
  return value;
}

double DriveCeiling(double clip, double overdriveDb) {
  return clip * std::pow(10.0, overdriveDb / 20);
}

// The amplitudes where a sine's current first reaches a break of the stage: a mean over
// amplitudes bends there.
std::vector<double> BreakAmplitudes(const OutputStage& stage) {
  std::vector<double> at;
  for (std::size_t k = 0; k < stage.BreakCount(); ++k) {
    const double a = std::fabs(stage.BreakAt(k)) * stage.Params().loadOhms;
    if (a > 0) at.push_back(a);
  }
  return at;
}

// ∫ f over [a, a + span] for f that falls at least as e^{−rate·(x − a)}: the noise's loudest,
// rarest peaks past the clipping point. In u = 1 − e^{−rate·(x − a)} that fall is taken out and
// what is left is smooth, so three Gauss-Legendre points hold the part to about 1 % (a weight of
// x·e^{−x²/2} past a clip 4σ out: 0.8 %, where five points straight in x missed it by a quarter).
double IntegrateTail(const std::function<double(double)>& f, double a, double span, double rate) {
  static constexpr double kX[] = {0, 0.77459666924148338};
  static constexpr double kW[] = {0.88888888888888889, 0.55555555555555556};
  const double top = -std::expm1(-rate * span);
  const auto inU = [&](double u) { return f(a - std::log1p(-u) / rate) / (rate * (1 - u)); };
  const double half = top / 2;
  return (kW[0] * inU(half) + kW[1] * (inU(half - half * kX[1]) + inU(half + half * kX[1]))) * half;
}

// ∫ f over [a, b] by Gauss-Legendre on pieces equal pieces.
double Integrate(const std::function<double(double)>& f, double a, double b, int pieces) {
  // Ten-point rule; nodes and weights on [0, 1] from the symmetric table on [−1, 1].
  static constexpr double kX[] = {0.14887433898163121, 0.43339539412924719, 0.67940956829902441,
                                  0.86506336668898451, 0.97390652851717172};
  static constexpr double kW[] = {0.29552422471475287, 0.26926671930999636, 0.21908636251598204,
                                  0.14945134915058059, 0.066671344308688138};
  double sum = 0;
  for (int j = 0; j < pieces; ++j) {
    const double from = a + (b - a) * j / pieces;
    const double to = a + (b - a) * (j + 1) / pieces;
    const double half = (to - from) / 2;
    const double mid = (from + to) / 2;
    for (int k = 0; k < 5; ++k)
      sum += kW[k] * (f(mid - half * kX[k]) + f(mid + half * kX[k])) * half;
  }
  return sum;
}

// The worst device's mean dissipation with narrow-band noise of rms voltage sigma: a sine whose
// amplitude A is Rayleigh-distributed, p(A) = (A/σ²)·e^{−A²/(2σ²)}, clipped above clip. Taken in
// x = A/σ, ∫ P̄(σx)·x·e^{−x²/2} dx, which no scale of the inputs can overflow.
double NoiseMeanWatts(const OutputStage& stage, double sigma, double clip) {
  const auto weighted = [&](double x) {
    return MeanWattsAt(stage, sigma * x, clip) * x * std::exp(-x * x / 2);
  };
  std::vector<double> knots{0};
  for (double a : BreakAmplitudes(stage)) {
    if (a < clip) knots.push_back(a / sigma);
  }
  std::sort(knots.begin(), knots.end());
  const double end = clip / sigma;
  knots.push_back(end);
  double sum = 0;
  for (std::size_t k = 0; k + 1 < knots.size(); ++k) {
    const double a = knots[k];
    const double b = knots[k + 1];
    // A piece for each σ of the stretch, up to kNoisePieces: the weight's scale.
    const int pieces = std::clamp(static_cast<int>(std::ceil(b - a)), 1, kNoisePieces);
    if (k == 0) {
      sum += Integrate(weighted, a, b, pieces);
      continue;
    }
    // Past a break the new law holds on arcs about √(A − A_break) wide, so P̄ bends there as
    // (A − A_break)^{3/2}: in x = a + (b − a)·s² that is a power of s, and the rule is exact again.
    const auto inS = [&](double sq) { return weighted(a + (b - a) * sq * sq) * 2 * sq * (b - a); };
    sum += Integrate(inS, 0, 1, pieces);
  }
  // Past the clipping point the weight falls as e^{−end·(x − end)} at least; twelve out it is
  // below e^{−72} everywhere. A clip below σ (a stage that hardly swings) is taken as falling at
  // e^{−(x − end)}, a change of variable only.
  const double tail = std::min(kNoiseTail / end, 12.0);
  sum += IntegrateTail(weighted, end, tail, std::max(end, 1.0));
  return sum;
}

// The largest mean dissipation of the worst device over every drive level up to top.
MeanDissipationPeak WorstMean(const OutputStage& stage, double clip, double top) {
  std::vector<double> knots = BreakAmplitudes(stage);
  knots.push_back(clip);
  const Extremum e =
      MaxOverLevels([&](double d) { return MeanWattsAt(stage, d, clip); }, top, knots);
  MeanDissipationPeak worst;
  worst.watts = e.value;
  worst.vp = e.at;
  if (e.at <= clip) {
    worst.outputWatts = stage.OutputWatts(e.at);
  } else {
    const DriveCycle cycle(stage, e.at, clip);
    worst.outputWatts =
        CycleMean(cycle, stage, [&](double t) { return cycle.Output(t) * cycle.Current(t); });
  }
  return worst;
}

// The largest Rth(c-a) per device that holds the worst device at Tj,design with mean dissipation
// watts: Tj = Ta + P̄·(RthJC + Rth(c-a)).
double HeatSinkFor(const AnalysisInputs& in, double watts) {
  return Checked((in.tjDesign - in.tempLimit) / watts - in.rthJC);
}

// The largest Rth(s-a) of a sink shared by 2·N·channels devices, each taken as the worst:
// Ts = Ta + 2·N·channels·P̄·Rth(s-a), Tj = Ts + P̄·(Rth(c-s) + RthJC).
double SharedSinkFor(const AnalysisInputs& in, double watts) {
  const double devicesOnSink = 2 * in.devices * in.channels;
  return Checked((in.tjDesign - in.tempLimit - watts * (*in.rthCs + in.rthJC)) /
                 (devicesOnSink * watts));
}

PeakDissipation PeakOf(const DriveExtremum& worst) {
  PeakDissipation peak;
  peak.watts = Checked(worst.value);
  peak.vp = worst.level;
  peak.angle = worst.theta;
  peak.point = worst.point;
  return peak;
}

}  // namespace

StageParams StageFor(const AnalysisInputs& in, double loadOhms, double phaseDeg,
                     Conditions conditions) {
  StageParams stage;
  stage.rail = conditions == Conditions::Rating ? in.vcc : in.HighRail();
  stage.supplyRo = conditions == Conditions::Peak && !in.regulated ? 0 : in.supplyRo;
  stage.vsat = in.vsat;
  stage.loadOhms = loadOhms;
  stage.phaseRad = phaseDeg * kPi / 180;
  stage.devices = in.devices;
  stage.emitterRe = in.emitterRe;
  stage.iq = in.iq;
  stage.dvbe = in.dvbe;
  return stage;
}

double HowardEpdr(double loadOhms, double phaseRad) {
  const double a = 5 * kPi / 6;
  const double phi = std::fabs(phaseRad);
  return loadOhms * (1 - std::sin(a)) * std::sin(a) /
         ((1 - std::sin(a + 2 * phi / 3)) * std::sin(a - phi / 3));
}

PeakDissipation PeakOverDrive(const OutputStage& stage, const DriveRange& range) {
  return PeakOf(MaxOverDrive(stage, range, {[](const VceIc& d) { return d.vce * d.ic; }})[0].worst);
}

StageAnalysis AnalyseStage(const AnalysisInputs& in, double loadOhms, double phaseDeg,
                           std::shared_ptr<const HarmonicLoad> harmonics) {
  const auto stageFor = [&](Conditions conditions) {
    StageParams params = StageFor(in, loadOhms, phaseDeg, conditions);
    params.harmonics = harmonics;
    return params;
  };
  // The rating is of the unclipped sine alone, which sees only the fundamental's impedance.
  const OutputStage rating(StageFor(in, loadOhms, phaseDeg, Conditions::Rating));
  const OutputStage sustained(stageFor(Conditions::Sustained));
  const OutputStage peak(stageFor(Conditions::Peak));
  StageAnalysis analysis;
  LoadFigures& f = analysis.figures;
  f.loadOhms = loadOhms;
  f.stage = peak.Params();
  analysis.sustained = sustained.Params();
  f.vpMax = Checked(rating.VpMax());
  f.outputWatts = Checked(rating.OutputWatts(f.vpMax));
  f.vpMaxPeak = Checked(peak.VpMax());

  const DriveRange peakRange{f.vpMaxPeak, DriveCeiling(f.vpMaxPeak, in.overdriveDb)};
  analysis.stresses = StressesOverDrive(peak, peakRange, in.secondBreakdown);
  f.peak = PeakOf(analysis.stresses.watts.worst);
  f.worstOverdriveDb = f.peak.vp > 0 ? 20 * std::log10(f.peak.vp / f.vpMaxPeak)
                                     : -std::numeric_limits<double>::infinity();
  f.epdr = Checked(HowardEpdr(loadOhms, f.stage.phaseRad));

  // Sustained figures: the high rail, the supply's drop, clipping where that stage clips.
  const double clip = sustained.VpMax();
  f.idleWatts = Checked(sustained.IdleWatts());
  f.worstMean = WorstMean(sustained, clip, DriveCeiling(clip, in.overdriveDb));
  f.worstMean.watts = Checked(f.worstMean.watts);
  const double sigma = kEighthPowerRmsOfPeak * f.vpMax;
  f.eighthSineWatts = Checked(MeanWattsAt(sustained, sigma * std::sqrt(2.0), clip));
  f.eighthNoiseWatts = Checked(NoiseMeanWatts(sustained, sigma, clip));
  return analysis;
}

namespace {

// FinishLoad up to the verdict: the heat sinks, Tc, the derated boundary, the device that is off.
void FinishHeat(const AnalysisInputs& in, LoadFigures& f) {
  f.tjMax = in.tjMax;
  f.tjDesign = in.tjDesign;
  f.rthCaMax = HeatSinkFor(in, f.worstMean.watts);
  f.heatSinkSuffices = f.rthCaMax >= 0;
  f.rthCaMaxEighthNoise = HeatSinkFor(in, f.eighthNoiseWatts);
  f.heatSinkSufficesEighthNoise = f.rthCaMaxEighthNoise >= 0;
  if (in.rthCs) {
    f.rthSaMax = SharedSinkFor(in, f.worstMean.watts);
    f.rthSaMaxEighthNoise = SharedSinkFor(in, f.eighthNoiseWatts);
  }
  f.tcOnSharedSink = in.rthCs && in.rthSa;
  if (f.tcOnSharedSink) {
    const double devicesOnSink = 2 * in.devices * in.channels;
    f.tc = Checked(in.tempLimit + f.worstMean.watts * (devicesOnSink * *in.rthSa + *in.rthCs));
  } else {
    f.tc = Checked(in.tempLimit + f.worstMean.watts * in.rthCA);
  }

  f.derated = DeratedBoundary(in, f.tc);
  // The off device's own rail carries no current: it sees the unloaded high rail plus the
  // output's peak.
  f.offDeviceVceMax = Checked(in.HighRail() + f.vpMaxPeak);
  f.vceoCoversOffDevice = f.offDeviceVceMax <= in.vceo;
}

// With the junction's temperature in time, the dissipation is judged by Tj,pk instead of the
// steady-state derated Pc; the current, Vceo and second-breakdown limits stay.
SoaBoundary WithoutPc(const SoaBoundary& derated) {
  return {derated.IcMax(), std::numeric_limits<double>::infinity(), derated.Vceo(),
          derated.SecondBreakdown(), derated.SecondBreakdownFactor()};
}

}  // namespace

DriveRange PeakRangeOf(const AnalysisInputs& in, const LoadFigures& f) {
  return {f.vpMaxPeak, DriveCeiling(f.vpMaxPeak, in.overdriveDb)};
}

void FinishLoad(const AnalysisInputs& in, const StageAnalysis& analysis, LoadFigures& f,
                const FosterNetwork* zth, LeaveSearch search) {
  FinishHeat(in, f);
  const DriveRange peakRange = PeakRangeOf(in, f);
  if (!zth) {
    f.verdict = JudgeTrajectory(f.stage, peakRange, f.derated, analysis.stresses, search);
    return;
  }
  const OutputStage peak(f.stage);
  f.verdict = JudgeTrajectory(peak, peakRange, WithoutPc(f.derated), analysis.stresses, search);
  const OutputStage sustained(analysis.sustained);
  f.thermal = AnalyseThermal(in, *zth, peak, sustained, peakRange, f.tc,
                             f.verdict.safe && f.vceoCoversOffDevice);
  f.thermal->tjPeak = Checked(f.thermal->tjPeak);
}

void FinishLoadInTime(const AnalysisInputs& in, const StageAnalysis& analysis, LoadFigures& f,
                      LeaveSearch search) {
  FinishHeat(in, f);
  f.verdict =
      JudgeTrajectory(f.stage, PeakRangeOf(in, f), WithoutPc(f.derated), analysis.stresses, search);
}

LoadFigures AnalyseLoad(const AnalysisInputs& in, double loadOhms, double phaseDeg,
                        const FosterNetwork* zth) {
  StageAnalysis analysis = AnalyseStage(in, loadOhms, phaseDeg);
  FinishLoad(in, analysis, analysis.figures, zth);
  return analysis.figures;
}

AnalysisResult Analyse(const AnalysisInputs& in) {
  KeptCurveStages none;
  return Analyse(in, none);
}

AnalysisResult Analyse(const AnalysisInputs& in, KeptCurveStages& kept) {
  return Analyse(in, kept, nullptr);
}

AnalysisResult Analyse(const AnalysisInputs& in, KeptCurveStages& kept, const EachLoad& then) {
  AnalysisResult result;
  result.inputs = in;
  result.rated = RatedBoundary(in);
  result.zth = NetworkOf(in);
  const FosterNetwork* zth = result.zth ? &result.zth->network : nullptr;
  // A load with a curve is analysed at every frequency of it, whatever its |Z|.
  std::vector<std::size_t> analysed;
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    if (in.loads[k] != 0 || in.curves[k]) analysed.push_back(k);
    if (!in.curves[k]) kept[k].reset();
  }
  // The loads are independent of each other, each on a thread of its own, so that a change is
  // shown as soon as the slowest load is done.
  InParallel(analysed.size(), [&](std::size_t n) {
    const std::size_t k = analysed[n];
    if (!in.curves[k]) {
      result.loads[k] = AnalyseLoad(in, in.loads[k], in.phaseDeg, zth);
    } else {
      CurveAnalysis both = AnalyseCurve(in, *in.curves[k], zth, kept[k]);
      result.loads[k] = std::move(both.load);
      result.curves[k] = std::move(both.curve);
    }
    if (then) then(k, *result.loads[k]);
  });
  if (zth) {
    // A short may come while the amplifier plays its hardest: the case at the hottest load's Tc,
    // or idling without a load.
    std::optional<double> tc;
    for (const std::optional<LoadFigures>& load : result.loads) {
      if (load) tc = std::max(tc.value_or(load->tc), load->tc);
    }
    if (!tc) {
      const OutputStage idle(StageFor(in, 1, 0, Conditions::Sustained));
      tc = in.tempLimit + idle.IdleWatts() * CasePathPerWatt(in);
    }
    result.shortCircuit = AnalyseShortCircuit(in, *zth, *tc);
  }
  return result;
}

bool EveryCurveKept(const AnalysisInputs& in, const KeptCurveStages& kept) {
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    if (in.curves[k] && !(kept[k] && StagesFit(*kept[k], in, *in.curves[k]))) return false;
  }
  return true;
}

std::vector<PhasePoint> SweepPhase(const AnalysisInputs& in, double loadOhms, int count) {
  count = std::max(count, 2);
  const double side = in.phaseDeg < 0 ? -1 : 1;
  std::vector<PhasePoint> points(static_cast<std::size_t>(count));
  const auto sweep = [&](int from, int to) {
    for (int k = from; k < to; ++k) {
      // The last point exactly at the largest angle, not a rounding short of it.
      const double phaseDeg =
          side * (k == count - 1 ? kLargestPhaseDeg : kLargestPhaseDeg * k / (count - 1));
      const OutputStage stage(StageFor(in, loadOhms, phaseDeg, Conditions::Peak));
      const double clip = stage.VpMax();
      const double ppk = PeakOverDrive(stage, {clip, DriveCeiling(clip, in.overdriveDb)}).watts;
      points[static_cast<std::size_t>(k)] = {phaseDeg, ppk,
                                             HowardEpdr(loadOhms, stage.Params().phaseRad)};
    }
  };
  // The points are independent: shared among the processors, each taking every one of a stretch.
  const int workers =
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostSweepWorkers);
  InParallel(static_cast<std::size_t>(workers), [&](std::size_t n) {
    const int w = static_cast<int>(n);
    sweep(count * w / workers, count * (w + 1) / workers);
  });
  return points;
}

}  // namespace korvane
