#include "loadlines.h"

#include <array>

#include "chartcanvas.h"
#include "chartstate.h"
#include "designparams.h"
#include "polyline.h"
#include "real.h"

namespace korvane {

namespace {

struct Load {
  DesignInput input;
  QColor pen;
};

const std::array<Load, 3> kLoads{{
    {DesignInput::Rl1, colors::kGreen},
    {DesignInput::Rl2, colors::kFuchsia},
    {DesignInput::Rl3, colors::kMaroon},
}};

}  // namespace

LoadLineResult TraceLoadLine(ChartCanvas& canvas, const ChartState& state, double vcc,
                             double supplyRo, double vsat, double load) {
  LoadLineResult result;
  // The current V / R moves one way only; Vce does too when the supply's impedance and the load
  // have the same sign, so only then can the line be known gone sideways.
  const bool vceMonotone = supplyRo == 0 || (supplyRo > 0) == (load > 0);
  LineExit exit(canvas.Size(), vceMonotone, true);
  double volts = 0.0;  // across the load
  while (volts <= vcc && load != 0 && result.points < kMaxLineSteps) {
    const double vce = ((Real(vcc) - volts) - Real(volts) * supplyRo / load).ToDouble();
    const double amperes = (Real(volts) / load).ToDouble();
    if (vce < vsat) break;
    const int x = ScreenX(state, vce);
    const int y = ScreenY(state, amperes);
    if (volts == 0) canvas.MoveTo(x, y);
    canvas.LineTo(x, y);
    ++result.points;
    result.lastVolts = volts;
    const double next = StepUp(volts);
    if (exit.Gone({x, y}) || next == volts) break;
    volts = next;
  }
  return result;
}

void DrawLoadLines(const TDesignParams& params, ChartCanvas& canvas, const ChartState& state) {
  const double vcc = params.Read(DesignInput::Vcc);
  const double supplyRo = params.Read(DesignInput::SupplyRo);
  const double vsat = params.Read(DesignInput::Vsat);
  for (const Load& load : kLoads) {
    const double resistance = params.Read(load.input);
    canvas.SetPenColor(load.pen);
    TraceLoadLine(canvas, state, vcc, supplyRo, vsat, resistance);
  }
}

}  // namespace korvane
