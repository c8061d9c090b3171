#pragma once

#include <QLabel>

namespace korvane {

// Until the main window exists: the chart drawn with the default inputs.
class ChartWindow final : public QLabel {
 public:
  ChartWindow();
};

}  // namespace korvane
