/*
 * Draws the chart once, from default parameters, into a 305 by 265 image shown as the label's
 * pixmap; a calculation error is reported in a box first.
 */
#include "chartwindow.h"

#include <QMessageBox>

#include "calcerror.h"
#include "chart.h"
#include "designparams.h"

namespace korvane {

ChartWindow::ChartWindow() {
  setWindowTitle(QStringLiteral("Korvane"));
  TextDesignParams params;
  Chart chart(params, QSize(305, 265));
  chart.SetMargins(15, 15);
  try {
    chart.UpdateDeratedPc();
    chart.DrawChart();
  } catch (const CalcError& error) {
    QMessageBox::critical(nullptr, QStringLiteral("Korvane"), error.Message());
  }
  setPixmap(QPixmap::fromImage(chart.Image()));
}

}  // namespace korvane
