// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/jsonwriting.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

namespace korvane {
namespace {

// Only what JSON requires is escaped; every other character goes out as UTF-8.
TEST(JsonWriting, Strings) {
  const struct {
    const char* text;
    const char* json;
  } cases[] = {
      {"", R"("")"},
      {"--", R"("--")"},
      {"Ω ℃", "\"Ω ℃\""},
      {R"(say "Hi")", R"("say \"Hi\"")"},
      {R"(C:\amp)", R"("C:\\amp")"},
      {"tab\tline\n", R"("tab\tline\n")"},
      {"\x01", R"("\u0001")"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JsonString(QString::fromUtf8(c.text)), QByteArray(c.json)) << c.json;
  }
}

// The shortest form that reads back exactly; JSON has no infinity nor NaN.
TEST(JsonWriting, Numbers) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    const char* json;
  } cases[] = {
      {0, "0"},
      {2, "2"},
      {-0.25, "-0.25"},
      {0.1, "0.1"},
      {40.26215463546892, "40.26215463546892"},
      {1e300, "1e+300"},
      {kInfinity, "null"},
      {-kInfinity, "null"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonNumber(c.value), QByteArray(c.json)) << c.value;

  for (double value : {1.0 / 3, std::numbers::pi * 1e-7, std::numeric_limits<double>::max(),
                       std::numeric_limits<double>::denorm_min(), -123456.789}) {
    bool ok = false;
    EXPECT_EQ(JsonNumber(value).toDouble(&ok), value) << value;
    EXPECT_TRUE(ok) << value;
  }
  EXPECT_EQ(JsonBool(true), QByteArray("true"));
  EXPECT_EQ(JsonBool(false), QByteArray("false"));
}

}  // namespace
}  // namespace korvane
