#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

// Design files need no window: a core application (file error texts) and the point as the
// decimal separator unless a test says otherwise.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QLocale::setDefault(QLocale::c());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
