// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include "analysis/analysisinputs.h"
#include "analysis/curvefigures.h"
#include "analysis/loadanalysis.h"
#include "speaker/impedancecurve.h"

namespace korvane {

// A load and its figures at every frequency of its curve.
struct CurveAnalysis {
  LoadFigures load;
  CurveFigures curve;
};

// The stage analysed at every point of curve (not empty) with |Z(f)|∠φ(f), as AnalyseLoad does
// for one angle, the points shared among the processors. The load's figures are each one's worst
// over the curve: the lowest EPDR, the largest Ppk with its drive level, the largest mean
// dissipation (which sets the heat sinks and Tc, and so the derated boundary every point is
// judged against), the largest one-eighth-power dissipations, the largest Vce of the device that
// is off; the stage, |Z|, the rating (Vp,max, the Non-Clip power: a rating, not a stress) and the
// verdict are those of the worst point (CurveFigures::worstIndex), so the verdict is safe only
// where every point is.
// A curve of one point gives AnalyseLoad's figures at its |Z|∠φ wherever the output is a sine.
// With a transient thermal impedance zth, each point's trajectory is judged without the derated
// Pc and its Tj,pk at its own frequency (the case at the load's Tc) joins the verdict: the curve's
// tjPeak figures are filled, and the load's thermal figures are the hottest point's, their sweep
// the curve's Tj,pk at its points, their lowest safe frequency the curve's lowest passing one.
CurveAnalysis AnalyseCurve(const AnalysisInputs& in, const ImpedanceCurve& curve,
                           const FosterNetwork* zth = nullptr);

// AnalyseCurve in two steps, so that a window keeps the costly one while only the ratings, the
// heat sinks or the temperatures change. First each point's stage alone (AnalyseStage): it
// depends on the curve and on the inputs SameStage compares, and costs some 0.2 ms of one
// processor a point.
struct CurveStages {
  std::vector<ImpedancePoint> points;
  std::vector<StageAnalysis> stages;
};
CurveStages AnalyseCurveStages(const AnalysisInputs& in, const ImpedanceCurve& curve);
// Then the heat sinks, Tc, every point's verdict and the load's figures, from the other inputs;
// with zth, the junction's temperature at every point as AnalyseCurve says.
CurveAnalysis FinishCurve(const AnalysisInputs& in, const CurveStages& stages,
                          const FosterNetwork* zth = nullptr);
// Whether two sets of inputs give every curve point the same stage analysis: the same rail and
// its tolerance, supply impedance and regulation, Vsat, devices, emitter resistors, bias, Vbe
// spread, overdrive and second-breakdown line.
bool SameStage(const AnalysisInputs& a, const AnalysisInputs& b);

// Whether kept stages stand for curve's under in: SameStage, and the same points.
bool StagesFit(const KeptStages& kept, const AnalysisInputs& in, const ImpedanceCurve& curve);

// AnalyseCurve with the curve's stages taken from kept where they fit, else worked out and kept
// there.
CurveAnalysis AnalyseCurve(const AnalysisInputs& in, const ImpedanceCurve& curve,
                           const FosterNetwork* zth, std::optional<KeptStages>& kept);

}  // namespace korvane
