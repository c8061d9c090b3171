// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <vector>

#include "designfile/designfile.h"
#include "tests/designfile/designfixture.h"

namespace korvane {
namespace {

using testing::FileWith;
using testing::Opened;
using testing::Refused;

// A file's points and a model's text come back exactly: every double as it was, whatever its
// digits, and the loads without a curve stay without.
TEST(DesignLoadCurves, RoundTripKeepsPointsAndModelTextsExactly) {
  Design design;
  // The numbers strain the number writer: 1.0 / 3 needs sixteen digits, 19.999999999999996 must
  // not become 20, and 1e300 must stay finite. The -0.0 is written as plain 0, which still
  // compares equal.
  design.SetLoadCurve(0, LoadCurveSource::FromFile(QStringLiteral("ウーファー.zma"),
                                                   ImpedanceCurve({{0.1, 1.0 / 3, -0.0},
                                                                   {19.999999999999996, 6e-7, 89.9},
                                                                   {1e5, 1e300, -90}})));
  // Blanks at both ends and a decimal comma show that the model's text is stored as typed, neither
  // trimmed nor parsed on the way.
  design.SetLoadCurve(2, LoadCurveSource::FromModel(QStringLiteral(" Re=3,2 typed as is ")));
  // Curves live inside the analysis block, so setting one is enough to give the design that block.
  EXPECT_TRUE(design.HasAnalysis());
  const QByteArray written = DesignToJson(design);
  const Design reread = Opened(DesignFromJson(written));
  EXPECT_EQ(reread, design);
  // Load 1 lies between two loads with curves, so a writer that closed the gap would move load 2's
  // curve here.
  EXPECT_FALSE(reread.LoadCurve(1));
  EXPECT_EQ(DesignToJson(reread), written);
  // One point to a line, as a person reads them.
  EXPECT_TRUE(written.contains("[0.1, 0.3333333333333333, 0]")) << written.constData();
}

// Without curves nothing is written, so an older design is written back as it was.
TEST(DesignLoadCurves, OlderFilesOpenAndSaveUnchanged) {
  const QByteArray file = FileWith(R"("analysis": {"phase_deg": "30"})");
  const Design design = Opened(DesignFromJson(file));
  for (std::size_t k = 0; k < kLoadCount; ++k) EXPECT_FALSE(design.LoadCurve(k));
  EXPECT_FALSE(DesignToJson(design).contains("load_curves"));
}

TEST(DesignLoadCurves, RefusesCurvesThatAreNotOneNamingWhere) {
  struct Case {
    const char* curves;
    const char* where;
  };
  // A null entry is a load without a curve, so four nulls fail by their count alone. A bad point
  // is named as a whole, never by which of its numbers is wrong. When the first numbers fall, as
  // from 2 to 1, the later point is blamed. A third number of 91 is refused, while the round trip
  // above keeps -90.
  const std::vector<Case> cases{
      {R"({})", "analysis.load_curves"},
      {R"([null, null, null, null])", "analysis.load_curves"},
      {R"([3])", "analysis.load_curves[0]"},
      {R"([null, {"model": 3}])", "analysis.load_curves[1].model"},
      {R"([{"file": 1, "points": [[1, 2, 3]]}])", "analysis.load_curves[0].file"},
      {R"([{"file": "a"}])", "analysis.load_curves[0].points"},
      {R"([{"points": []}])", "analysis.load_curves[0].points"},
      {R"([{"points": [[1, 2, 3], [2, 2]]}])", "analysis.load_curves[0].points[1]"},
      {R"([{"points": [[1, 2, "3"]]}])", "analysis.load_curves[0].points[0]"},
      {R"([{"points": [[2, 2, 3], [1, 2, 3]]}])", "analysis.load_curves[0].points[1]"},
      {R"([{"points": [[1, 0, 3]]}])", "analysis.load_curves[0].points[0]"},
      {R"([{"points": [[1, 2, 91]]}])", "analysis.load_curves[0].points[0]"},
      {R"([{"points": [[0, 2, 0]]}])", "analysis.load_curves[0].points[0]"},
  };
  for (const Case& c : cases) {
    // The brace added here closes the analysis block; FileWith closes the outer object.
    const QByteArray file =
        FileWith((QByteArray(R"("analysis": {"load_curves": )") + c.curves + "}").constData());
    const DesignFileError error = Refused(DesignFromJson(file, QStringLiteral("d.kvd")));
    EXPECT_EQ(error.problem, DesignFileProblem::BadLoadCurve) << c.curves;
    // Comparing the whole message checks the path and the wording around it together.
    EXPECT_EQ(error.Message(),
              QStringLiteral("'d.kvd' の %1 が負荷のインピーダンス曲線として読めません")
                  .arg(QString::fromUtf8(c.where)))
        << c.curves;
  }
}

}  // namespace
}  // namespace korvane
