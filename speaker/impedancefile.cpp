// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speaker/impedancefile.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringDecoder>

#include <cmath>
#include <optional>
#include <vector>

#include "speaker/plainnumber.h"

namespace korvane {

namespace {

// The largest phase a passive load can have, degrees.
constexpr double kRightAngle = 90;
// A text quoted in a message is cut to this many characters: a line can be a megabyte long.
constexpr qsizetype kMostQuoted = 40;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

// The bytes as UTF-8: a UTF-16 export (some Windows programs write one, always with its byte
// order mark) is converted, a UTF-8 byte order mark dropped; anything else is taken as it is, its
// numbers being ASCII whatever the comments are written in.
QByteArray AsUtf8(const QByteArray& bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return bytes.mid(3);
  const bool little = bytes.startsWith("\xFF\xFE");
  if (little || bytes.startsWith("\xFE\xFF")) {
    QStringDecoder decode(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    return QString(decode(QByteArrayView(bytes).sliced(2))).toUtf8();
  }
  return bytes;
}

// The file's lines, split at LF, CR LF or a lone CR, each without its blanks at either end.
QList<QByteArrayView> LinesOf(const QByteArray& text) {
  QList<QByteArrayView> lines;
  qsizetype start = 0;
  for (qsizetype k = 0; k <= text.size(); ++k) {
    if (k < text.size() && text[k] != '\n' && text[k] != '\r') continue;
    lines.append(QByteArrayView(text).sliced(start, k - start).trimmed());
    if (k + 1 < text.size() && text[k] == '\r' && text[k + 1] == '\n') ++k;
    start = k + 1;
  }
  return lines;
}

// A data line starts with a number; anything else is a blank line, a comment or a header.
// A sign or a point counts only before a digit, so that a rule of dashes is no data.
bool IsDataLine(QByteArrayView line) {
  const auto digit = [&](qsizetype k) {
    return k < line.size() && line[k] >= '0' && line[k] <= '9';
  };
  qsizetype k = 0;
  if (k < line.size() && (line[k] == '+' || line[k] == '-')) ++k;
  if (k < line.size() && line[k] == '.') ++k;
  return digit(k);
}

// The line's columns: separated by semicolons, else tabs, else commas, else blanks, each column
// without the blanks around it; decimalComma says whether a comma inside one is its decimal
// separator. Empty columns at the end (a separator ending the line) are dropped.
QList<QByteArrayView> ColumnsOf(QByteArrayView line, bool& decimalComma) {
  char separator = ' ';
  if (line.contains(';')) {
    separator = ';';
  } else if (line.contains('\t')) {
    separator = '\t';
  } else if (line.contains(',')) {
    separator = ',';
  }
  decimalComma = separator == ';' || separator == '\t';
  QList<QByteArrayView> columns;
  qsizetype start = 0;
  const auto splits = [&](qsizetype k) {
    return k == line.size() || (separator == ' ' ? IsBlank(line[k]) : line[k] == separator);
  };
  for (qsizetype k = 0; k <= line.size(); ++k) {
    if (!splits(k)) continue;
    const QByteArrayView column = line.sliced(start, k - start).trimmed();
    start = k + 1;
    // Blanks between columns are one separator however many there are.
    if (separator == ' ' && column.isEmpty()) continue;
    columns.append(column);
  }
  while (!columns.isEmpty() && columns.back().isEmpty()) columns.removeLast();
  return columns;
}

// A column as a finite number: an optional sign, digits with a decimal separator, an exponent.
std::optional<double> NumberOf(QByteArrayView column, bool decimalComma) {
  QByteArray text = column.toByteArray();
  if (decimalComma) text.replace(',', '.');
  return PlainNumber(text);
}

QString Quoted(QByteArrayView text) {
  QString shown = QString::fromUtf8(text);
  if (shown.size() > kMostQuoted) shown = shown.left(kMostQuoted) + QStringLiteral("…");
  return shown;
}

}  // namespace

CurveOrError ImpedanceCurveFromText(const QByteArray& bytes, const QString& file) {
  const auto fail = [&](ImpedanceFileProblem problem, int line = 0, const QString& detail = {}) {
    return ImpedanceFileError{problem, file, line, detail};
  };
  // The limits before any number is read, as a design file's are.
  if (bytes.size() > kMaxImpedanceFileBytes) return fail(ImpedanceFileProblem::TooLarge);
  const QByteArray text = AsUtf8(bytes);
  const QList<QByteArrayView> lines = LinesOf(text);
  qsizetype dataLines = 0;
  for (const QByteArrayView line : lines) dataLines += IsDataLine(line) ? 1 : 0;
  if (dataLines > kMaxImpedancePoints) return fail(ImpedanceFileProblem::TooManyPoints);

  std::vector<ImpedancePoint> points;
  points.reserve(static_cast<std::size_t>(dataLines));
  for (qsizetype k = 0; k < lines.size(); ++k) {
    if (!IsDataLine(lines[k])) continue;
    const int lineNumber = static_cast<int>(k + 1);
    bool decimalComma = false;
    const QList<QByteArrayView> columns = ColumnsOf(lines[k], decimalComma);
    // The first three columns are read; any further ones (a second curve, coherence) are not.
    double values[3] = {};
    const qsizetype read = std::min<qsizetype>(columns.size(), 3);
    for (qsizetype c = 0; c < read; ++c) {
      const std::optional<double> value = NumberOf(columns[c], decimalComma);
      if (!value) return fail(ImpedanceFileProblem::NotANumber, lineNumber, Quoted(columns[c]));
      values[c] = *value;
    }
    if (read == 2) return fail(ImpedanceFileProblem::NoPhase, lineNumber);
    if (read < 2) return fail(ImpedanceFileProblem::TooFewColumns, lineNumber);
    const ImpedancePoint point{values[0], values[1], values[2]};
    if (!(point.hz > 0)) return fail(ImpedanceFileProblem::FrequencyNotPositive, lineNumber);
    if (!points.empty() && !(point.hz > points.back().hz)) {
      return fail(ImpedanceFileProblem::FrequencyNotRising, lineNumber);
    }
    if (!(point.ohms > 0)) return fail(ImpedanceFileProblem::MagnitudeNotPositive, lineNumber);
    if (!(std::fabs(point.phaseDeg) <= kRightAngle)) {
      return fail(ImpedanceFileProblem::PhaseOutOfRange, lineNumber, Quoted(columns[2]));
    }
    points.push_back(point);
  }
  if (points.empty()) return fail(ImpedanceFileProblem::NoPoints);
  return ImpedanceCurve(std::move(points));
}

CurveOrError OpenImpedanceFile(const QString& path, const QString& file) {
  const QString shown = file.isEmpty() ? QDir::toNativeSeparators(path) : file;
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) {
    return ImpedanceFileError{ImpedanceFileProblem::NotAFile, shown, 0, QString()};
  }
  QFile source(path);
  if (!source.open(QIODevice::ReadOnly)) {
    return ImpedanceFileError{ImpedanceFileProblem::CannotRead, shown, 0, source.errorString()};
  }
  // One byte more than allowed tells a file that is too large without reading it all.
  const QByteArray bytes = source.read(kMaxImpedanceFileBytes + 1);
  if (source.error() != QFileDevice::NoError) {
    return ImpedanceFileError{ImpedanceFileProblem::CannotRead, shown, 0, source.errorString()};
  }
  return ImpedanceCurveFromText(bytes, shown);
}

}  // namespace korvane
