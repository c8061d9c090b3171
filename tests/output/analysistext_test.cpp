// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/analysistext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "tests/analysis/analysisfixture.h"
#include "tests/support/scopedlanguage.h"
#include "tests/support/scopedlocale.h"

namespace korvane {
namespace {

// Outside the SOA, on a shared heat sink that cannot cool it, and beyond Vceo for the device that
// is off.
LoadFigures FailingLoad() {
  // Every figure here has an exact binary form, so the text, rounded to 15 digits, and the JSON,
  // which is exact, show the same digits: 0.03125 is 0.03125 in both. One set of values can then
  // serve both expected outputs.
  LoadFigures f;
  f.loadOhms = 2;
  f.vpMax = 37.5;
  f.outputWatts = 175.5;
  f.vpMaxPeak = 41.25;
  f.peak.watts = 319.5;
  f.worstOverdriveDb = 6;
  f.epdr = 0.25;
  f.idleWatts = 1.5;
  f.worstMean.watts = 68.25;
  f.worstMean.vp = 30;
  f.eighthSineWatts = 44.75;
  f.eighthNoiseWatts = 52.5;
  f.rthCaMax = -0.25;
  // This flag and the one for noise agree with the negative resistances beside them, but the
  // expected outputs have no line and no key for either; a reader of the output sees just the
  // negative value.
  f.heatSinkSuffices = false;
  f.rthCaMaxEighthNoise = -0.125;
  f.heatSinkSufficesEighthNoise = false;
  f.rthSaMax = -0.0625;
  f.rthSaMaxEighthNoise = 0.03125;
  f.tc = 110.5;
  // Chooses the label of the Tc line: the shared heat sink when true, the main window's Rth(c-a)
  // when false. The JSON keeps one "tc" key and writes the flag next to it.
  f.tcOnSharedSink = true;
  f.offDeviceVceMax = 118;
  f.vceoCoversOffDevice = false;
  f.verdict.safe = false;
  return f;
}

// Sets the conditions that the heading lines print and leaves curves, thermal network and short
// circuit at their defaults; a test that needs those sets them afterwards. The loads go by
// position: entry k is Rl-(k+1), and an empty optional is a load without figures, so `{}` stands
// for three of them.
AnalysisResult Result(double phaseDeg, double devices,
                      const std::array<std::optional<LoadFigures>, kLoadCount>& loads) {
  AnalysisResult result;
  result.inputs.phaseDeg = phaseDeg;
  result.inputs.devices = devices;
  // With the mains tolerance of 10 % this gives the expected V_H: 40 (1 + 10 / 100) = 44 V. The
  // writers' V_H is derived from these two inputs, not set here.
  result.inputs.vcc = 40;
  result.inputs.mainsTolPct = 10;
  result.inputs.tjMax = 150;
  result.inputs.tjDesign = 125;
  // Already in percent per degree: 0.5 comes out as 0.5%/℃ and as k_pct_per_degc 0.5, with no
  // factor of 100 in between.
  result.inputs.sbDerating = 0.5;
  result.loads = loads;
  return result;
}

// Compares complete outputs, so the order of lines and keys, the spacing and the closing newline
// are all fixed. A load without figures keeps its place, as "Rl-2: --" in the text and as null in
// the JSON array, where the index therefore still tells which load it is. The two loads with
// figures have opposite SOA, Vceo and heat sink flags, so both wordings of each are covered.
TEST(AnalysisText, TextAndJsonPerLoad) {
  const struct {
    const char* name;
    AnalysisResult result;
    const char* text;
    const char* json;
  } cases[] = {
      {"every load none", Result(45, 1, {}),
       "φ = 45°, N = 1\n"
       "V_H = 44V, Tj,max = 150℃, 設計 Tj = 125℃, k = 0.5%/℃\n"
       "Rl-1: --\n"
       "Rl-2: --\n"
       "Rl-3: --\n",
       R"({"phase_deg": 45, "n": 1, )"
       R"("conditions": {"v_high": 44, "tj_max": 150, "tj_design": 125, "k_pct_per_degc": 0.5}, )"
       R"("loads": [null, null, null]})"},
      {"a safe load on its own heat sink, none, a failing load on a shared one",
       Result(60, 2, {testing_support::FiguresApart(), std::nullopt, FailingLoad()}),
       "φ = 60°, N = 2\n"
       "V_H = 44V, Tj,max = 150℃, 設計 Tj = 125℃, k = 0.5%/℃\n"
       "Rl-1 = 4Ω\n"
       "  Vp,max (Vcc) = 40.5V\n"
       "  Non-Clip最大出力 = 102.5W\n"
       "  Vp,max (V_H) = 44.5V\n"
       "  Ppk = 185.25W (1個あたり)\n"
       "  Ppk のドライブ = 3.5dB\n"
       "  EPDR = 0.875Ω\n"
       "  Pidle = 2.75W (1個あたり)\n"
       "  Pmean,max = 40.125W (1個あたり)\n"
       "  Vp (Pmean,max) = 25.5V\n"
       "  Pmean (1/8 出力, 正弦波) = 20.5W (1個あたり)\n"
       "  Pmean (1/8 出力, ノイズ) = 24.25W (1個あたり)\n"
       "  Rth(c-a),max = 1.5℃/W (1個あたり)\n"
       "  Rth(c-a),max (1/8 出力, ノイズ) = 2.25℃/W (1個あたり)\n"
       "  Rth(s-a),max = --\n"
       "  Rth(s-a),max (1/8 出力, ノイズ) = --\n"
       "  Tc (メイン画面の Rth(c-a)) = 102.0625℃\n"
       "  SOA: 安全\n"
       "  Vceo (オフ側 88V): 足ります\n"
       "Rl-2: --\n"
       "Rl-3 = 2Ω\n"
       "  Vp,max (Vcc) = 37.5V\n"
       "  Non-Clip最大出力 = 175.5W\n"
       "  Vp,max (V_H) = 41.25V\n"
       "  Ppk = 319.5W (1個あたり)\n"
       "  Ppk のドライブ = 6dB\n"
       "  EPDR = 0.25Ω\n"
       "  Pidle = 1.5W (1個あたり)\n"
       "  Pmean,max = 68.25W (1個あたり)\n"
       "  Vp (Pmean,max) = 30V\n"
       "  Pmean (1/8 出力, 正弦波) = 44.75W (1個あたり)\n"
       "  Pmean (1/8 出力, ノイズ) = 52.5W (1個あたり)\n"
       "  Rth(c-a),max = -0.25℃/W (1個あたり)\n"
       "  Rth(c-a),max (1/8 出力, ノイズ) = -0.125℃/W (1個あたり)\n"
       "  Rth(s-a),max = -0.0625℃/W\n"
       "  Rth(s-a),max (1/8 出力, ノイズ) = 0.03125℃/W\n"
       "  Tc (共通放熱器) = 110.5℃\n"
       "  SOA: 外れます\n"
       "  Vceo (オフ側 118V): 足りません\n",
       R"({"phase_deg": 60, "n": 2, )"
       R"("conditions": {"v_high": 44, "tj_max": 150, "tj_design": 125, "k_pct_per_degc": 0.5}, )"
       R"("loads": [)"
       R"({"load": 4, "vp_max": 40.5, "non_clip_watts": 102.5, "vp_max_peak": 44.5, )"
       R"("ppk": 185.25, "worst_overdrive_db": 3.5, "epdr": 0.875, "pidle": 2.75, )"
       R"("pmean_max": 40.125, "vp_at_pmean_max": 25.5, "pmean_eighth_sine": 20.5, )"
       R"("pmean_eighth_noise": 24.25, "rth_ca_max": 1.5, "rth_ca_max_eighth_noise": 2.25, )"
       R"("rth_sa_max": null, "rth_sa_max_eighth_noise": null, "tc": 102.0625, )"
       R"("tc_on_shared_sink": false, "safe": true, "off_device_vce_max": 88, )"
       R"("vceo_covers_off_device": true}, null, )"
       R"({"load": 2, "vp_max": 37.5, "non_clip_watts": 175.5, "vp_max_peak": 41.25, )"
       R"("ppk": 319.5, "worst_overdrive_db": 6, "epdr": 0.25, "pidle": 1.5, )"
       R"("pmean_max": 68.25, "vp_at_pmean_max": 30, "pmean_eighth_sine": 44.75, )"
       R"("pmean_eighth_noise": 52.5, "rth_ca_max": -0.25, "rth_ca_max_eighth_noise": -0.125, )"
       R"("rth_sa_max": -0.0625, "rth_sa_max_eighth_noise": 0.03125, "tc": 110.5, )"
       R"("tc_on_shared_sink": true, "safe": false, "off_device_vce_max": 118, )"
       R"("vceo_covers_off_device": false}]})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnalysisText(c.result), QString::fromUtf8(c.text)) << c.name;
    const QByteArray json = AnalysisJson(c.result);
    EXPECT_EQ(json, QByteArray(c.json)) << c.name;
    // Parsing is a check of its own: the comparison above would also pass if the expected string
    // and the output shared the same syntax error, such as a comma too many.
    QJsonParseError error{};
    QJsonDocument::fromJson(json, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << c.name;
  }
}

// In English each line keeps its numbers and units and the figures' own symbols; the words are
// the field's. JSON keys and values are the same in any language.
TEST(AnalysisText, InEnglishWhenChosen) {
  const AnalysisResult result =
      Result(60, 2, {testing_support::FiguresApart(), std::nullopt, FailingLoad()});
  // Written before the language changes, so that the comparison at the end of the test sets the
  // JSON of one language against that of the other.
  const QByteArray json = AnalysisJson(result);
  const ScopedEnglish english;
  const QString text = AnalysisText(result);
  // The newlines at both ends make an entry match a whole line, indentation included; the first
  // entry has just the closing one. The order of the lines is not checked here.
  for (const char* line : {
           "V_H = 44V, Tj,max = 150℃, design Tj = 125℃, k = 0.5%/℃\n",
           "\n  Max. Non-Clip output = 102.5W\n",
           "\n  Ppk = 185.25W (per device)\n",
           "\n  Drive at Ppk = 3.5dB\n",
           "\n  Pmean (1/8 power, noise) = 24.25W (per device)\n",
           "\n  Tc (main window's Rth(c-a)) = 102.0625℃\n",
           "\n  SOA: safe\n",
           "\n  Vceo (off side 88V): sufficient\n",
           "\nRl-2: --\n",
           "\n  Tc (shared heat sink) = 110.5℃\n",
           "\n  SOA: outside\n",
           "\n  Vceo (off side 118V): insufficient\n",
       }) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << text.toStdString();
  }
  EXPECT_EQ(AnalysisJson(result), json);
}

// The text follows the user's decimal separator, as the windows do; JSON is for programs, always
// with the point, and carries every digit the text rounds to 15, the conditions' too.
TEST(AnalysisText, JsonIsExactAndLocaleFree) {
  // Stays in force to the end of the test, so the text and the JSON are both written while the
  // comma is the default separator.
  const ScopedLocale comma(ScopedLocale::Comma());
  LoadFigures load = testing_support::FiguresApart();
  load.vpMax = 40.26215463546892;  // 16 significant digits
  // Also 16 digits, but here the rounding to 15 carries upwards: ...3456 becomes ...346 in the
  // text, while vpMax above simply loses its final 2.
  load.rthSaMax = 0.1234567890123456;
  AnalysisResult result = Result(62.5, 2, {load, std::nullopt, std::nullopt});
  result.inputs.vcc = 33.3;
  result.inputs.mainsTolPct = 7.5;
  result.inputs.tjDesign = 121.37;
  // A quotient without a finite decimal form: the text stops at 0,425531914893617, and the JSON
  // has to read back as the very same double.
  result.inputs.sbDerating = 100.0 / 235;

  const QString text = AnalysisText(result);
  // V_H is worked out from the inputs above, 33.3 (1 + 7.5 / 100) = 35.7975, and takes the comma
  // like the figures that are stored.
  EXPECT_TRUE(text.startsWith(QStringLiteral("φ = 62,5°, N = 2\nV_H = 35,7975V, ")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("設計 Tj = 121,37℃, k = 0,425531914893617%/℃\n")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\n  Vp,max (Vcc) = 40,2621546354689V\n")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\n  Rth(s-a),max = 0,123456789012346℃/W\n")))
      << text.toStdString();

  const QJsonObject json = QJsonDocument::fromJson(AnalysisJson(result)).object();
  EXPECT_EQ(json.value("phase_deg").toDouble(), 62.5);
  const QJsonObject conditions = json.value("conditions").toObject();
  // Compared for exact equality, so the expression matters: the same formula grouped differently
  // could differ in the last bit and fail.
  EXPECT_EQ(conditions.value("v_high").toDouble(), 33.3 * (1 + 7.5 / 100));
  EXPECT_EQ(conditions.value("tj_design").toDouble(), 121.37);
  EXPECT_EQ(conditions.value("k_pct_per_degc").toDouble(), 100.0 / 235);
  const QJsonObject first = json.value("loads").toArray().at(0).toObject();
  EXPECT_EQ(first.value("vp_max").toDouble(), 40.26215463546892);
  EXPECT_EQ(first.value("epdr").toDouble(), 0.875);
  EXPECT_EQ(first.value("rth_sa_max").toDouble(), 0.1234567890123456);
  // Not worked out: there, but null.
  EXPECT_TRUE(first.value("rth_sa_max_eighth_noise").isNull());
}

// With a transient thermal impedance the load's thermal figures, its sweep and the top-level
// network and short circuit are written; without one none of their keys appear (the outputs of
// every other test here are unchanged by them).
TEST(AnalysisText, ThermalFiguresOnlyWithATransientImpedance) {
  // The result without thermal figures is built and written first, while the load still has none;
  // the same load then gets them for the second result.
  LoadFigures load = testing_support::FiguresApart();
  AnalysisResult plain = Result(45, 1, {load, std::nullopt, std::nullopt});
  const QByteArray without = AnalysisJson(plain);
  // Each key is searched for with both its quotes, so "tj_peak" does not match inside
  // "tj_peak_vs_hz"; that is why the longer key has its own entry.
  for (const char* key : {"tj_peak", "tj_mean", "thermal_safe", "lowest_safe_hz", "tj_peak_vs_hz",
                          "zth", "short_circuit"}) {
    EXPECT_FALSE(without.contains(QByteArray("\"") + key + '"')) << key;
  }
  EXPECT_FALSE(AnalysisText(plain).contains(QStringLiteral("Tj,pk")));

  LoadThermal thermal;
  thermal.tjPeak = 131.5;
  thermal.tjMean = 101.25;
  // The two limits give the margins expected below: 150 - 131.5 = 18.5 and 125 - 131.5 = -6.5. The
  // second is negative although the load counts as safe, since that verdict is about Tj,max.
  thermal.tjMax = 150;
  thermal.tjDesign = 125;
  thermal.safe = true;
  thermal.freqHz = 20;
  // Pairs of frequency and Tj,pk; each becomes a two-element array in the JSON sweep, in this
  // order.
  thermal.reported = {{5, 140.5}, {20, 131.5}, {20000, 100.5}};
  load.thermal = thermal;
  AnalysisResult withZth = Result(45, 1, {load, load, std::nullopt});
  // Changes the second load's copy alone. The first keeps no lowest safe frequency, so one result
  // covers both the null and the number.
  withZth.loads[1]->thermal->lowestSafeHz = 12.5;
  withZth.zth = ThermalNetworkFigures{};
  withZth.zth->network = FosterNetwork({{0.25, 0.001}, {0.75, 0.1}});
  withZth.zth->maxFitError = 0.0025;

  const QJsonObject json = QJsonDocument::fromJson(AnalysisJson(withZth)).object();
  const QJsonArray loads = json.value("loads").toArray();
  const QJsonObject first = loads.at(0).toObject();
  EXPECT_EQ(first.value("tj_peak").toDouble(), 131.5);
  EXPECT_EQ(first.value("tj_mean").toDouble(), 101.25);
  // Neither margin is stored in the figures; both are limit minus peak, positive while the
  // junction stays below the limit.
  EXPECT_EQ(first.value("tj_margin_max").toDouble(), 18.5);
  EXPECT_EQ(first.value("tj_margin_design").toDouble(), -6.5);
  EXPECT_TRUE(first.value("thermal_safe").toBool());
  // None in 5 Hz to 20 kHz: there, but null.
  ASSERT_TRUE(first.contains("lowest_safe_hz"));
  // A missing key would read as undefined, which is not null, so this holds for a key written with
  // the value null.
  EXPECT_TRUE(first.value("lowest_safe_hz").isNull());
  EXPECT_EQ(loads.at(1).toObject().value("lowest_safe_hz").toDouble(), 12.5);
  const QJsonArray sweep = first.value("tj_peak_vs_hz").toArray();
  ASSERT_EQ(sweep.size(), 3);
  EXPECT_EQ(sweep.at(2).toArray().at(0).toDouble(), 20000);
  EXPECT_EQ(sweep.at(2).toArray().at(1).toDouble(), 100.5);
  const QJsonObject zth = json.value("zth").toObject();
  EXPECT_EQ(zth.value("max_fit_error").toDouble(), 0.0025);
  EXPECT_EQ(zth.value("foster").toArray().at(1).toArray().at(1).toDouble(), 0.1);
  // Without a current limit, no short circuit: null.
  ASSERT_TRUE(json.contains("short_circuit"));
  EXPECT_TRUE(json.value("short_circuit").isNull());

  withZth.inputs.icMax = 40;
  withZth.inputs.vceo = 100;
  // Filled by position: Tc, Vce, Ic, Tj, the second-breakdown current and the verdict, as the text
  // below shows. With 44 V under the Vceo of 100, 6 A under the limit of 40 and 120.5℃ under 150,
  // the 3 A of second breakdown is the one limit crossed, and the text has to give it as the
  // reason.
  withZth.shortCircuit = ShortCircuitFigures{40, 44, 6, 120.5, 3, false};
  const QJsonObject sc =
      QJsonDocument::fromJson(AnalysisJson(withZth)).object().value("short_circuit").toObject();
  EXPECT_EQ(sc.value("tj").toDouble(), 120.5);
  // The default of true makes a missing key fail the test; with the usual default of false it
  // would pass unnoticed.
  EXPECT_FALSE(sc.value("safe").toBool(true));

  const QString text = AnalysisText(withZth);
  EXPECT_TRUE(text.contains(QStringLiteral("\n  Tj,pk = 131.5℃ (1個あたり)\n")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\n  Tj,max: 守れます\n"))) << text.toStdString();
  // A lowest safe frequency that was not found is shown as "--" without its unit.
  EXPECT_TRUE(text.contains(QStringLiteral("\n  安全な最低周波数 = --\n"))) << text.toStdString();
  EXPECT_TRUE(
      text.contains(QStringLiteral("短絡: Tc = 40℃, Vce = 44V, Ic = 6A, Tj = 120.5℃: "
                                   "短絡で SOA外: Ic = 6 A が二次降伏の 3 A (DC, Tc で軽減) "
                                   "を超えます")))
      << text.toStdString();
}

// A load with a curve: the curve's junction figures (the largest Tj,pk and its frequency, each
// point's Tj,pk) only where they were worked out, with a transient thermal impedance; its Tj,pk at
// each frequency is then the curve's, not the command line's twelve.
TEST(AnalysisText, CurveJunctionFiguresOnlyWithATransientImpedance) {
  CurveFigures curve;
  curve.points = {{20, 6.5, 12.5, 2.25, 90.5, 30.25, {}}, {200, 3.5, -40, 1.25, 120.5, 35.5, {}}};
  // Counts from 0, so this is the 200 Hz point. The hottest junction is set at 20 Hz further down,
  // which keeps the two maxima apart.
  curve.maxPpkIndex = 1;
  LoadFigures load = testing_support::FiguresApart();
  AnalysisResult plain = Result(45, 1, {load, std::nullopt, std::nullopt});
  // The curves run parallel to the loads: entry 0 belongs to Rl-1.
  plain.curves[0] = curve;
  const QByteArray without = AnalysisJson(plain);
  // The closing quote is left out on purpose, so that any key beginning with tj_peak is caught,
  // tj_peak_max and tj_peak_max_hz included.
  EXPECT_FALSE(without.contains("\"tj_peak")) << without.toStdString();
  EXPECT_FALSE(AnalysisText(plain).contains(QStringLiteral("Tj,pk")));

  // One value per curve point, in the order of the points: 131.5 at 20 Hz and 90.25 at 200 Hz. The
  // maximum and its frequency below have to agree with this list, as they are set by hand.
  curve.tjPeak = {131.5, 90.25};
  curve.tjPeakMax = 131.5;
  curve.tjPeakMaxHz = 20;
  curve.lowestPassingHz = 200;
  LoadThermal thermal;
  thermal.tjPeak = 131.5;
  thermal.tjMax = 150;
  thermal.tjDesign = 125;
  thermal.freqHz = 20;
  thermal.lowestSafeHz = 200;
  load.thermal = thermal;
  AnalysisResult withZth = Result(45, 1, {load, std::nullopt, std::nullopt});
  // The curve is stored again because the plain result took its copy before the junction figures
  // were added.
  withZth.curves[0] = curve;
  withZth.zth = ThermalNetworkFigures{};
  withZth.zth->network = FosterNetwork({{0.25, 0.001}, {0.75, 0.1}});

  const QJsonObject first = QJsonDocument::fromJson(AnalysisJson(withZth))
                                .object()
                                .value("loads")
                                .toArray()
                                .at(0)
                                .toObject();
  const QJsonObject json = first.value("curve").toObject();
  EXPECT_EQ(json.value("tj_peak_max").toDouble(), 131.5);
  EXPECT_EQ(json.value("tj_peak_max_hz").toDouble(), 20);
  // The list of peaks is spread over the points: the second entry, 90.25, appears inside the
  // second point's object.
  EXPECT_EQ(json.value("points").toArray().at(1).toObject().value("tj_peak").toDouble(), 90.25);
  EXPECT_EQ(first.value("lowest_safe_hz").toDouble(), 200);
  // The key is left out altogether, neither null nor an empty array.
  EXPECT_FALSE(first.contains("tj_peak_vs_hz"));

  const QString text = AnalysisText(withZth);
  EXPECT_TRUE(text.contains(QStringLiteral("\n  Tj,pk の最大 = 131.5℃ (20Hz)\n")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\n  安全な最低周波数 = 200Hz\n")))
      << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Tj,pk (周波数ごと)")));
}

}  // namespace
}  // namespace korvane
