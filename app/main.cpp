#include <QApplication>

#include "chartwindow.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  korvane::ChartWindow window;
  window.show();
  return QApplication::exec();
}
