#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

// The analysis needs no window, only the locale the number texts are read in.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QLocale::setDefault(QLocale::c());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
