// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas/chartcanvas.h"
#include "chart/chart.h"
#include "core/designparams.h"
#include "tests/app/windowsfixture.h"

namespace korvane {
namespace {

TEST_F(DenseScreenTest, DenseScreenKeepsLayoutBitmapAndReadOut) {
  Start();
  ASSERT_EQ(main().devicePixelRatioF(), 2);
  EXPECT_EQ(main().centralWidget()->size(), QSize(632, 307));
  EXPECT_EQ(Find(main(), "Image1")->geometry(), QRect(QPoint(56, 8), kChartImageSize));

  // The bitmap is the one a normal screen shows; the display copy has twice the pixels.
  TextDesignParams params;
  Chart reference(params, kChartImageSize);
  reference.SetMargins(kChartMargin, kChartMargin);
  reference.UpdateDeratedPc();
  reference.DrawChart();
  auto* image = Find<ChartImage>(main(), "Image1");
  EXPECT_EQ(image->Image(), reference.Image());
  EXPECT_EQ(image->DeviceImage().size(), QSize(610, 530));
  // The 10 V grid line: logical column 73 is device columns 146 and 147.
  EXPECT_EQ(image->DeviceImage().pixelColor(146, 240), colors::kGray);
  EXPECT_EQ(image->DeviceImage().pixelColor(147, 240), colors::kGray);
  EXPECT_EQ(image->DeviceImage().pixelColor(148, 240), colors::kWhite);
  // What the window paints is that copy, device pixel for device pixel, smooth curves and all.
  const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.size(), QSize(610, 530));
  EXPECT_EQ(shown, image->DeviceImage().convertToFormat(QImage::Format_RGB32));

  // The read-out works in the same logical pixels.
  QTest::mouseMove(image, QPoint(74, 201));
  QTest::mouseMove(image, QPoint(73, 200));
  EXPECT_EQ(Text("Edit7"), QStringLiteral("10"));
  EXPECT_EQ(Text("Edit8"), QStringLiteral("10"));
  EXPECT_EQ(Text("Edit16"), QStringLiteral("100"));

  // The clipboard gets the bitmap, not the display copy.
  Click("Button2");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0], reference.Image());
}

}  // namespace
}  // namespace korvane
