// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/analysistext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "tests/analysis/analysisfixture.h"
#include "tests/support/scopedlocale.h"

namespace korvane {
namespace {

// Outside the SOA, on a heat sink that cannot cool it, and beyond Vceo for the device that is off.
LoadFigures FailingLoad() {
  LoadFigures f;
  f.loadOhms = 2;
  f.vpMax = 37.5;
  f.peak.watts = 319.5;
  f.epdr = 0.25;
  f.worstMean.watts = 68.25;
  f.worstMean.vp = 30;
  f.rthCaMax = -0.25;
  f.heatSinkSuffices = false;
  f.tc = 110.5;
  f.offDeviceVceMax = 118;
  f.vceoCoversOffDevice = false;
  f.verdict.safe = false;
  return f;
}

AnalysisResult Result(double phaseDeg, double devices,
                      const std::array<std::optional<LoadFigures>, kLoadCount>& loads) {
  AnalysisResult result;
  result.inputs.phaseDeg = phaseDeg;
  result.inputs.devices = devices;
  result.loads = loads;
  return result;
}

TEST(AnalysisText, TextAndJsonPerLoad) {
  const struct {
    const char* name;
    AnalysisResult result;
    const char* text;
    const char* json;
  } cases[] = {
      {"every load none", Result(45, 1, {}),
       "|φ| = 45°, N = 1\n"
       "Rl-1: --\n"
       "Rl-2: --\n"
       "Rl-3: --\n",
       R"({"phase_deg": 45, "n": 1, "loads": [null, null, null]})"},
      {"a safe load, none, a failing load",
       Result(60, 2, {testing_support::FiguresApart(), std::nullopt, FailingLoad()}),
       "|φ| = 60°, N = 2\n"
       "Rl-1 = 4Ω\n"
       "  Vp,max = 40.5V\n"
       "  Ppk = 185.25W\n"
       "  EPDR = 0.875Ω\n"
       "  Pmean,max = 40.125W\n"
       "  Vp (Pmean,max) = 25.5V\n"
       "  Rth(c-a),max = 1.5℃/W\n"
       "  Tc = 102.0625℃\n"
       "  SOA: 安全\n"
       "  Vceo (オフ側 88V): 足ります\n"
       "Rl-2: --\n"
       "Rl-3 = 2Ω\n"
       "  Vp,max = 37.5V\n"
       "  Ppk = 319.5W\n"
       "  EPDR = 0.25Ω\n"
       "  Pmean,max = 68.25W\n"
       "  Vp (Pmean,max) = 30V\n"
       "  Rth(c-a),max = -0.25℃/W\n"
       "  Tc = 110.5℃\n"
       "  SOA: 外れます\n"
       "  Vceo (オフ側 118V): 足りません\n",
       R"({"phase_deg": 60, "n": 2, "loads": [)"
       R"({"load": 4, "vp_max": 40.5, "ppk": 185.25, "epdr": 0.875, "pmean_max": 40.125, )"
       R"("vp_at_pmean_max": 25.5, "rth_ca_max": 1.5, "tc": 102.0625, "safe": true, )"
       R"("vceo_covers_off_device": true}, null, )"
       R"({"load": 2, "vp_max": 37.5, "ppk": 319.5, "epdr": 0.25, "pmean_max": 68.25, )"
       R"("vp_at_pmean_max": 30, "rth_ca_max": -0.25, "tc": 110.5, "safe": false, )"
       R"("vceo_covers_off_device": false}]})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnalysisText(c.result), QString::fromUtf8(c.text)) << c.name;
    const QByteArray json = AnalysisJson(c.result);
    EXPECT_EQ(json, QByteArray(c.json)) << c.name;
    QJsonParseError error{};
    QJsonDocument::fromJson(json, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << c.name;
  }
}

// The text follows the user's decimal separator, as the windows do; JSON is for programs, always
// with the point, and carries every digit the text rounds to 15.
TEST(AnalysisText, JsonIsExactAndLocaleFree) {
  const ScopedLocale comma(ScopedLocale::Comma());
  LoadFigures load = testing_support::FiguresApart();
  load.vpMax = 40.26215463546892;  // 16 significant digits
  const AnalysisResult result = Result(62.5, 2, {load, std::nullopt, std::nullopt});

  const QString text = AnalysisText(result);
  EXPECT_TRUE(text.startsWith(QStringLiteral("|φ| = 62,5°, N = 2\n"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\n  Vp,max = 40,2621546354689V\n")))
      << text.toStdString();

  const QJsonObject json = QJsonDocument::fromJson(AnalysisJson(result)).object();
  EXPECT_EQ(json.value("phase_deg").toDouble(), 62.5);
  const QJsonObject first = json.value("loads").toArray().at(0).toObject();
  EXPECT_EQ(first.value("vp_max").toDouble(), 40.26215463546892);
  EXPECT_EQ(first.value("epdr").toDouble(), 0.875);
}

}  // namespace
}  // namespace korvane
