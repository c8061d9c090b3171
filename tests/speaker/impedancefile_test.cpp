// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <complex>
#include <variant>
#include <vector>

#include "speaker/impedancefile.h"
#include "tests/support/scopedlanguage.h"

namespace korvane {
namespace {

// Checks how the bytes of an impedance file become a curve of frequency, |Z| and phase, or an
// error that names the fault and its line. The parsing tests hand bytes straight to
// ImpedanceCurveFromText under this name, which the messages then quote; OpenImpedanceFile is
// tried on real files in a temporary directory. Both return a variant holding either the curve or
// the error. Messages are compared word for word, in Japanese unless a ScopedEnglish is alive, so
// a test that switches the language must switch it back.
const QString kFile = QStringLiteral("woofer.zma");

// ASCII text as UTF-16, little-endian, with its byte order mark.
QByteArray Utf16Le(const QByteArray& ascii) {
  // The zero bytes are appended one by one as characters, since a QByteArray made from a C string
  // would end at the first of them.
  QByteArray bytes("\xFF\xFE");
  // The low byte goes first and the high byte is zero, which holds for ASCII alone: '2' becomes 32
  // 00.
  for (const char c : ascii) bytes.append(c).append('\0');
  return bytes;
}

struct Dialect {
  const char* name;
  QByteArray bytes;
};

// The same three points, 20 Hz 6.5 Ω +12.5°, 1 kHz 8.25 Ω −3°, 10 kHz 20 Ω 45°, as measurement
// programs write them.
TEST(ImpedanceFile, ReadsEveryDialect) {
  // 6.5, 12.5 and 8.25 are exact in binary, so the points can be compared with == and no
  // tolerance.
  const std::vector<ImpedancePoint> expected{{20, 6.5, 12.5}, {1000, 8.25, -3}, {10000, 20, 45}};
  // Some rows pin down finer rules. A semicolon that ends a row adds no empty column, a semicolon
  // that opens a line starts a comment, and the last row needs no line end.
  const std::vector<Dialect> dialects{
      {"blanks, star comments",
       "* Impedance\n* Freq(Hz) Z(ohm) Phase(deg)\n20 6.5 12.5\n"
       "1000 8.25 -3\n1e4 20 45\n"},
      {"tabs and a header word", "Freq\tZ\tPhase\n20\t6.5\t12.5\n1000\t8.25\t-3\n10000\t20\t45"},
      {"tabs with decimal commas", "20\t6,5\t12,5\n1000\t8,25\t-3\n10000\t20\t45\n"},
      {"semicolons with decimal commas",
       "# REW\nf;Z;phase\n20;6,5;12,5\n1000;8,25;-3\n"
       "10000;20;45;\n"},
      {"commas with blanks", "; export\n20, 6.5, 12.5\n1000, 8.25, -3\n10000 , 20 , +45\n"},
      {"extra columns", "20 6.5 12.5 99 text\n1000 8.25 -3 1\n10000 20 45 0.5\n"},
      {"CR LF, blank lines, indents", "\r\n  20 6.5 12.5\r\n\r\n1000 8.25 -3\r\n\t10000 20 45\r\n"},
      {"lone CR", "20 6.5 12.5\r1000 8.25 -3\r10000 20 45\r"},
      {"UTF-8 byte order mark",
       "\xEF\xBB\xBF"
       "20 6.5 12.5\n1000 8.25 -3\n10000 20 45\n"},
      {"comments and headers between points, a rule of dashes",
       "Data\n----\n20 6.5 12.5\n// mid\n1000 8.25 -3\nEnd of block\n10000 20 45\n"},
      {"UTF-16 with its byte order mark", Utf16Le("20 6.5 12.5\n1000 8.25 -3\n10000 20 45\n")},
  };
  for (const Dialect& dialect : dialects) {
    const CurveOrError read = ImpedanceCurveFromText(dialect.bytes, kFile);
    const auto* curve = std::get_if<ImpedanceCurve>(&read);
    // The error is fetched only when the assertion fails, so std::get cannot throw for a dialect
    // that was read.
    ASSERT_NE(curve, nullptr) << dialect.name << ": "
                              << std::get<ImpedanceFileError>(read).Message().toStdString();
    EXPECT_EQ(curve->Points(), expected) << dialect.name;
  }
}

struct Fault {
  const char* name;
  QByteArray bytes;
  ImpedanceFileProblem problem;
  int line;
  QString message;
};

TEST(ImpedanceFile, RefusesFaultsNamingFileAndLine) {
  // Blanks alone hold no point, so the expected TooLarge, rather than NoPoints, also shows that
  // the size is checked first.
  const QByteArray tooLarge(kMaxImpedanceFileBytes + 1, ' ');
  const QByteArray tooMany = QByteArray("1 1 0\n").repeated(kMaxImpedancePoints + 1);
  // With no tab or semicolon in the line a comma separates columns, so "20,5 8 0" splits into "20"
  // and "5 8 0", and the second piece is the one quoted.
  const std::vector<Fault> faults{
      {"falling frequency", "* a\n20 8 0\n10 8 0\n", ImpedanceFileProblem::FrequencyNotRising, 3,
       "'woofer.zma' の 3 行目: 周波数が前の点より高くありません"},
      {"the same frequency twice", "20 8 0\n20 8 0\n", ImpedanceFileProblem::FrequencyNotRising, 2,
       "'woofer.zma' の 2 行目: 周波数が前の点より高くありません"},
      {"zero frequency", "0 8 0\n", ImpedanceFileProblem::FrequencyNotPositive, 1,
       "'woofer.zma' の 1 行目: 周波数が 0 以下です"},
      {"|Z| of zero", "20 8 0\n30 0 0\n", ImpedanceFileProblem::MagnitudeNotPositive, 2,
       "'woofer.zma' の 2 行目: |Z| が 0 以下です"},
      {"negative |Z|", "20 -8 0\n", ImpedanceFileProblem::MagnitudeNotPositive, 1,
       "'woofer.zma' の 1 行目: |Z| が 0 以下です"},
      {"phase past 90°", "20 8 0\r\n30 8 -90.5\r\n", ImpedanceFileProblem::PhaseOutOfRange, 2,
       "'woofer.zma' の 2 行目: 位相 -90.5° が ±90° を超えています (測定ノイズ)"},
      {"two columns", "20 8\n", ImpedanceFileProblem::NoPhase, 1,
       "'woofer.zma' の 1 行目: 位相の列がありません。解析には周波数, |Z| と位相が必要です"},
      {"one column", "Hz\n20\n", ImpedanceFileProblem::TooFewColumns, 2,
       "'woofer.zma' の 2 行目: 周波数, |Z|, 位相の 3 列が必要です"},
      {"text in a number", "20 8 0\n30 8ohm 0\n", ImpedanceFileProblem::NotANumber, 2,
       "'woofer.zma' の 2 行目: '8ohm' は数値ではありません"},
      {"infinity", "20 inf 0\n", ImpedanceFileProblem::NotANumber, 1,
       "'woofer.zma' の 1 行目: 'inf' は数値ではありません"},
      {"a decimal comma where commas separate", "20,5 8 0\n", ImpedanceFileProblem::NotANumber, 1,
       "'woofer.zma' の 1 行目: '5 8 0' は数値ではありません"},
      {"an empty column", "20;;8;0\n", ImpedanceFileProblem::NotANumber, 1,
       "'woofer.zma' の 1 行目: 空の列があります"},
      {"empty", "", ImpedanceFileProblem::NoPoints, 0,
       "'woofer.zma' にインピーダンスの点がありません"},
      {"comments alone", "* nothing\n# here\n", ImpedanceFileProblem::NoPoints, 0,
       "'woofer.zma' にインピーダンスの点がありません"},
      {"over 1 MiB", tooLarge, ImpedanceFileProblem::TooLarge, 0,
       "'woofer.zma' は大きすぎます (インピーダンスファイルは 1 MiB まで)"},
      {"over 100 000 points", tooMany, ImpedanceFileProblem::TooManyPoints, 0,
       "'woofer.zma' は点が多すぎます (100000 点まで)"},
  };
  for (const Fault& fault : faults) {
    const CurveOrError read = ImpedanceCurveFromText(fault.bytes, kFile);
    const auto* error = std::get_if<ImpedanceFileError>(&read);
    ASSERT_NE(error, nullptr) << fault.name;
    EXPECT_EQ(error->problem, fault.problem) << fault.name;
    EXPECT_EQ(error->line, fault.line) << fault.name;
    EXPECT_EQ(error->Message(), fault.message) << fault.name;
  }
}

// In English the file and its line open the message, the plain words begun as a sentence; a
// Thiele-Small parameter keeps its case.
TEST(CurveErrors, WordedInEnglishWhenChosen) {
  // Must come before the table, because Message() translates at the moment it is called. Its
  // destructor brings Japanese back for the tests that follow.
  const ScopedEnglish english;
  const struct {
    QString message;
    const char* english;
  } cases[] = {
      {ImpedanceFileError{ImpedanceFileProblem::NotANumber, "woofer.zma", 3, "8x"}.Message(),
       "'woofer.zma', line 3: '8x' is not a number"},
      {ImpedanceFileError{ImpedanceFileProblem::FrequencyNotRising, {}, 12, {}}.Message(),
       "The impedance file, line 12: the frequency is not above the previous point's"},
      {ImpedanceFileError{ImpedanceFileProblem::NoPoints, {}, 0, {}}.Message(),
       "The impedance file has no impedance points"},
      {ThieleSmallError{ThieleSmallProblem::Missing, "fs", {}}.Message(), "fs is missing"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.message, QString::fromUtf8(c.english));
}

// The limits hold at their edge: exactly 100 000 points are read.
TEST(ImpedanceFile, ReadsUpToTheLimits) {
  QByteArray bytes;
  // Counting k up keeps the frequencies rising, as the reader demands.
  for (int k = 1; k <= kMaxImpedancePoints; ++k) bytes += QByteArray::number(k) + " 8 0\n";
  // The text comes to 988 895 bytes, not far below 1 MiB. Should the point limit be raised, this
  // stops the test before the size limit is mistaken for a failure to read the points.
  ASSERT_LE(bytes.size(), kMaxImpedanceFileBytes);
  const CurveOrError read = ImpedanceCurveFromText(bytes, kFile);
  ASSERT_TRUE(std::holds_alternative<ImpedanceCurve>(read));
  EXPECT_EQ(std::get<ImpedanceCurve>(read).Points().size(),
            static_cast<std::size_t>(kMaxImpedancePoints));
}

TEST(ImpedanceFile, OpensFilesAndRefusesWhatIsNone) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("driver.frd"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("10 5 1\n100 6 2\n");
  // Closing flushes the text to disk, so that the reader finds both points.
  file.close();
  const CurveOrError read = OpenImpedanceFile(path, QStringLiteral("driver.frd"));
  ASSERT_TRUE(std::holds_alternative<ImpedanceCurve>(read));
  EXPECT_EQ(std::get<ImpedanceCurve>(read).Points().size(), 2U);

  // If a curve was read after all, std::get throws and the test fails.
  const auto problemOf = [](const CurveOrError& r) {
    return std::get<ImpedanceFileError>(r).problem;
  };
  EXPECT_EQ(problemOf(OpenImpedanceFile(dir.path())), ImpedanceFileProblem::NotAFile);
  const CurveOrError missing = OpenImpedanceFile(dir.filePath(QStringLiteral("none.zma")));
  EXPECT_EQ(problemOf(missing), ImpedanceFileProblem::CannotRead);
  // Opened without a name to show, the file is quoted by its whole path, in the platform's own
  // separators.
  EXPECT_TRUE(std::get<ImpedanceFileError>(missing).Message().startsWith(
      QStringLiteral("'") + QDir::toNativeSeparators(dir.filePath(QStringLiteral("none.zma")))));
}

// Between points |Z| and φ follow straight lines in log f; outside, the end values.
TEST(ImpedanceCurve, InterpolatesInLogFrequencyAndHoldsItsEnds) {
  const ImpedanceCurve curve({{10, 4, -10}, {1000, 8, 30}});
  // log10 f runs 1, 2, 3, so 100 Hz takes half of each step: 4 + 4/2 = 6 Ω and −10 + 40/2 = 10°. A
  // line in f itself would give about 4.4 Ω.
  const ImpedancePoint mid = curve.At(100);  // halfway in log f
  EXPECT_DOUBLE_EQ(mid.ohms, 6);
  EXPECT_DOUBLE_EQ(mid.phaseDeg, 10);
  EXPECT_DOUBLE_EQ(curve.At(1).ohms, 4);
  EXPECT_DOUBLE_EQ(curve.At(1).phaseDeg, -10);
  EXPECT_DOUBLE_EQ(curve.At(1e6).ohms, 8);
  EXPECT_DOUBLE_EQ(curve.At(1e6).phaseDeg, 30);
  EXPECT_DOUBLE_EQ(curve.At(1000).ohms, 8);
  const std::complex<double> z = curve.ComplexAt(1000);
  EXPECT_NEAR(z.real(), 8 * std::cos(30 * 3.14159265358979323846 / 180), 1e-12);
  EXPECT_GT(z.imag(), 0);  // positive phase: inductive
}

}  // namespace
}  // namespace korvane
