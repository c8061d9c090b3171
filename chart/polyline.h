#pragma once

#include <QPoint>
#include <QSize>

#include <optional>

namespace korvane {

// The curves and load lines advance a running voltage by the double nearest 0.1 V, added to the
// running value each step: it drifts, and the drift decides where a line ends.
double StepUp(double volts);

// No curve or load line takes more steps than this (0.1 V each, about 105 kV): inputs beyond it
// end the line there instead of keeping the redraw busy for minutes or for ever.
inline constexpr int kMaxLineSteps = 1 << 20;

// Tells when a line whose points move monotonically along an axis has left the image for good:
// every later point, and every segment between them, lies outside on the same side and draws
// nothing. Fed each point in turn; the first one fixes where the line started.
class LineExit final {
 public:
  LineExit(QSize image, bool xMonotone, bool yMonotone)
      : image_(image), xMonotone_(xMonotone), yMonotone_(yMonotone) {}

  bool Gone(QPoint p);

 private:
  QSize image_;
  bool xMonotone_;
  bool yMonotone_;
  std::optional<QPoint> first_;
};

}  // namespace korvane
