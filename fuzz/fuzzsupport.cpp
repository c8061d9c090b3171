// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/fuzzsupport.h"

#include <QGuiApplication>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace korvane::fuzz {

namespace {
constexpr int kSignificantDigits = 15;
// printf("%.800e") writes the exact expansion of any double: it has at most 767 significant
// digits.
constexpr int kExpansionDigits = 800;
constexpr qsizetype kShownCharacters = 160;
}  // namespace

void StartApplication() {
  static int argc = 1;
  static char name[] = "korvane-fuzz";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Held for the whole run and never destroyed: libFuzzer may end the process from anywhere.
  static QGuiApplication* const app = new QGuiApplication(argc, argv);
  (void)app;
  std::setlocale(LC_NUMERIC, "C");
}

QLocale PointLocale() {
  return QLocale::c();
}

QLocale CommaLocale() {
  return QLocale(QLocale::German, QLocale::Germany);
}

std::string Escaped(const QString& text) {
  std::string out;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u >= 0x20 && u < 0x7f && u != u'\\' && u != u'"') {
      out.push_back(static_cast<char>(u));
    } else {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(u));
      out += buffer;
    }
  }
  return out;
}

void Fail(const char* what, const QString& text, const QString& detail) {
  // A long text shows its two ends; the whole input is in the crash file libFuzzer writes.
  const QString shown = text.size() <= kShownCharacters
                            ? text
                            : text.left(kShownCharacters / 2) + QStringLiteral(" ... ") +
                                  text.right(kShownCharacters / 2);
  std::fprintf(stderr, "\n*** %s\n    text:   \"%s\" (%lld characters)\n", what,
               Escaped(shown).c_str(), static_cast<long long>(text.size()));
  if (!detail.isEmpty()) std::fprintf(stderr, "    detail: %s\n", Escaped(detail).c_str());
  std::abort();
}

QString NotANumberMessage(const QString& text) {
  return QStringLiteral("'") + text + QStringLiteral("' は浮動小数点数ではありません");
}
const QString kDivideByZeroMessage = QStringLiteral("0 による浮動小数点数除算");
const QString kInvalidOperationMessage = QStringLiteral("不正な浮動小数点数演算命令");
const QString kOverflowMessage = QStringLiteral("浮動小数点数のオーバーフロー");

Decimal15 RoundTo15(double value) {
  char buffer[kExpansionDigits + 32];
  std::snprintf(buffer, sizeof buffer, "%.*e", kExpansionDigits, std::fabs(value));
  // buffer: d.ddd...e±x, every digit of the exact value present.
  const std::string text = buffer;
  const std::size_t ePos = text.find('e');
  const std::string all = text.substr(0, 1) + text.substr(2, ePos - 2);
  Decimal15 out;
  out.negative = std::signbit(value);
  out.exponent = std::atoi(text.c_str() + ePos + 1) + 1;

  std::string kept = all.substr(0, kSignificantDigits);
  if (all[kSignificantDigits] >= '5') {
    int k = kSignificantDigits - 1;
    for (; k >= 0 && kept[k] == '9'; --k) kept[k] = '0';
    if (k >= 0) {
      ++kept[k];
    } else {
      kept = "1" + kept.substr(0, kSignificantDigits - 1);
      ++out.exponent;
    }
  }
  kept.erase(kept.find_last_not_of('0') + 1);
  out.digits = kept;
  return out;
}

double NearestDouble(const Decimal15& d) {
  const std::string text =
      std::string(d.negative ? "-" : "") + "0." + d.digits + "e" + std::to_string(d.exponent);
  return std::strtod(text.c_str(), nullptr);
}

QString ExpectedText(const Decimal15& d, QChar separator) {
  const QString digits = QString::fromLatin1(d.digits);
  const int n = static_cast<int>(digits.size());
  const int e = d.exponent;
  QString out = d.negative ? QStringLiteral("-") : QString();
  if (e >= -3 && e <= kSignificantDigits) {
    if (e > 0) {
      out += digits.left(e).leftJustified(e, u'0');
      if (n > e) out += separator + digits.mid(e);
    } else {
      out += u'0';
      out += separator;
      out += QString(-e, u'0') + digits;
    }
  } else {
    out += digits.left(1);
    if (n > 1) out += separator + digits.mid(1);
    out += QStringLiteral("E") + QString::number(e - 1);
  }
  return out;
}

}  // namespace korvane::fuzz

// libFuzzer calls this once before the first input, for every target: they all need the
// application (fonts, locale) started.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  korvane::fuzz::StartApplication();
  return 0;
}
