// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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
// A curve of one point gives AnalyseLoad's figures at its |Z|∠φ.
CurveAnalysis AnalyseCurve(const AnalysisInputs& in, const ImpedanceCurve& curve);

}  // namespace korvane
