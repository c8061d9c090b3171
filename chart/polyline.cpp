#include "polyline.h"

#include "real.h"

namespace korvane {

double StepUp(double volts) { return (Real(volts) + 0.1).ToDouble(); }

namespace {
// A coordinate that has moved away from where the line started (so its direction is known) and is
// past the edge in that direction.
bool PastEdge(int first, int now, int size) {
  return (now >= size && now > first) || (now < 0 && now < first);
}
}  // namespace

bool LineExit::Gone(QPoint p) {
  if (!first_) first_ = p;
  return (xMonotone_ && PastEdge(first_->x(), p.x(), image_.width())) ||
         (yMonotone_ && PastEdge(first_->y(), p.y(), image_.height()));
}

}  // namespace korvane
