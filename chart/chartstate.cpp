#include "chartstate.h"

#include "real.h"

namespace korvane {

int ScreenX(const ChartState& s, double volts) {
  const double scale = (Real(s.rect.right - s.marginX) / s.vceFullScale).ToDouble();
  return TruncToInt((Real(scale) * volts + s.marginX).ToDouble());
}

int ScreenY(const ChartState& s, double amperes) {
  const double scale = (Real(s.rect.bottom - s.marginY) / s.icFullScale).ToDouble();
  return TruncToInt((Real(s.rect.bottom) - Real(scale) * amperes - s.marginY).ToDouble());
}

double CursorVolts(const ChartState& s, int x) {
  // Multiply before dividing: the read-out lands on whole volts where the grid does.
  return (Real(x - s.marginX) * s.vceFullScale / (s.rect.right - s.marginX)).ToDouble();
}

double CursorAmperes(const ChartState& s, int y) {
  return (Real(s.rect.bottom - y - s.marginY) * s.icFullScale / (s.rect.bottom - s.marginY))
      .ToDouble();
}

}  // namespace korvane
