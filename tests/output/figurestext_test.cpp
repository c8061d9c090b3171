// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/figurestext.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include "tests/support/scopedlanguage.h"

namespace korvane {
namespace {

// The figures arrive as finished texts and are passed on unchanged, which is why the JSON values
// are strings: "6,5" and "--" could not be JSON numbers. The text groups by figure, with the three
// loads under each heading, while the JSON groups by load and puts the one output voltage after
// them.
TEST(FiguresText, TextAndJsonAreTheWindowsTexts) {
  // Each load is filled by position: load, peak, largest mean, Non-Clip power, Non-Clip voltage;
  // the string after the three loads is the output voltage of section 2. Units are added even to a
  // figure that is missing, so "--" becomes "--W" and "--(--Vrms)" style pairs keep both units.
  const struct {
    const char* name;
    InfoFigureTexts figures;
    const char* text;
    const char* json;
  } cases[] = {
      {"a load of 0 between two",
       {{{{"8", "100", "45.5", "166.25", "36.5"},
          {"0", "--", "--", "--", "--"},
          {"3", "225", "121.5", "315.25", "30.75"}}},
        "27"},
       "１．コレクタ損失の最大瞬時値。\n"
       "  8Ω時 -> 100W\n"
       "  0Ω時 -> --W\n"
       "  3Ω時 -> 225W\n"
       "２．正弦波を想定した場合に平均発熱量が最大になる出力と損失。\n"
       "  出力電圧＝27Vrms\n"
       "  8Ω時 -> 45.5W\n"
       "  0Ω時 -> --W\n"
       "  3Ω時 -> 121.5W\n"
       "３．正弦波をNon-Clipで出しうる最大出力。\n"
       "  8Ω時 -> 166.25W(36.5Vrms)\n"
       "  0Ω時 -> --W(--Vrms)\n"
       "  3Ω時 -> 315.25W(30.75Vrms)\n",
       R"({"loads": [)"
       R"({"load": "8", "peak": "100", "mean_max": "45.5", "nonclip_power": "166.25", )"
       R"("nonclip_vrms": "36.5"}, )"
       R"({"load": "0", "peak": "--", "mean_max": "--", "nonclip_power": "--", )"
       R"("nonclip_vrms": "--"}, )"
       R"({"load": "3", "peak": "225", "mean_max": "121.5", "nonclip_power": "315.25", )"
       R"("nonclip_vrms": "30.75"}], "mean_max_vrms": "27"})"},
      // No load 1, no output voltage; the texts as the window shows them, the comma included.
      {"load 1 of 0, comma separator",
       {{{{"0", "--", "--", "--", "--"},
          {"6,5", "34,6", "14,03", "47,4", "17,55"},
          {"0", "--", "--", "--", "--"}}},
        "--"},
       "１．コレクタ損失の最大瞬時値。\n"
       "  0Ω時 -> --W\n"
       "  6,5Ω時 -> 34,6W\n"
       "  0Ω時 -> --W\n"
       "２．正弦波を想定した場合に平均発熱量が最大になる出力と損失。\n"
       "  出力電圧＝--Vrms\n"
       "  0Ω時 -> --W\n"
       "  6,5Ω時 -> 14,03W\n"
       "  0Ω時 -> --W\n"
       "３．正弦波をNon-Clipで出しうる最大出力。\n"
       "  0Ω時 -> --W(--Vrms)\n"
       "  6,5Ω時 -> 47,4W(17,55Vrms)\n"
       "  0Ω時 -> --W(--Vrms)\n",
       R"({"loads": [)"
       R"({"load": "0", "peak": "--", "mean_max": "--", "nonclip_power": "--", )"
       R"("nonclip_vrms": "--"}, )"
       R"({"load": "6,5", "peak": "34,6", "mean_max": "14,03", "nonclip_power": "47,4", )"
       R"("nonclip_vrms": "17,55"}, )"
       R"({"load": "0", "peak": "--", "mean_max": "--", "nonclip_power": "--", )"
       R"("nonclip_vrms": "--"}], "mean_max_vrms": "--"})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FiguresText(c.figures), QString::fromUtf8(c.text)) << c.name;
    // Written once and used for both checks: the exact bytes, then the syntax, which the
    // comparison alone would not prove for a mistyped expected string.
    const QByteArray json = FiguresJson(c.figures);
    EXPECT_EQ(json, QByteArray(c.json)) << c.name;
    QJsonParseError error{};
    QJsonDocument::fromJson(json, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << c.name;
  }
}

// In English the same figures, every text as the window has it; JSON is the same in any language.
TEST(FiguresText, InEnglishWhenChosen) {
  // The same figures as the first case above, so the two languages can be compared line by line;
  // the load of 0 shows that "--" stays as it is in English.
  const InfoFigureTexts figures{{{{"8", "100", "45.5", "166.25", "36.5"},
                                  {"0", "--", "--", "--", "--"},
                                  {"3", "225", "121.5", "315.25", "30.75"}}},
                                "27"};
  // Has to come before the switch to English, or the last check would compare two outputs of the
  // same language.
  const QByteArray json = FiguresJson(figures);
  const ScopedEnglish english;
  // Compares the whole text, so a line left in Japanese or out of order fails, as does a changed
  // unit.
  EXPECT_EQ(FiguresText(figures),
            QStringLiteral("1. Largest instantaneous collector dissipation.\n"
                           "  8Ω -> 100W\n"
                           "  0Ω -> --W\n"
                           "  3Ω -> 225W\n"
                           "2. Largest mean dissipation with a sine wave, and its output.\n"
                           "  Vout = 27Vrms\n"
                           "  8Ω -> 45.5W\n"
                           "  0Ω -> --W\n"
                           "  3Ω -> 121.5W\n"
                           "3. Largest sine output without clipping (Non-Clip).\n"
                           "  8Ω -> 166.25W(36.5Vrms)\n"
                           "  0Ω -> --W(--Vrms)\n"
                           "  3Ω -> 315.25W(30.75Vrms)\n"));
  EXPECT_EQ(FiguresJson(figures), json);
}

}  // namespace
}  // namespace korvane
