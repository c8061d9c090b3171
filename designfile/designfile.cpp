// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designfile/designfile.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLatin1String>
#include <QLocale>
#include <QSaveFile>
#include <QVariant>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

#include "core/loads.h"
#include "speaker/impedancefile.h"

namespace korvane {
namespace {

const QLatin1String kFormatKey("format");
const QLatin1String kVersionKey("version");
const QLatin1String kFieldsKey("fields");
const QLatin1String kAnalysisKey("analysis");
const QLatin1String kLoadCurvesKey("load_curves");
const QLatin1String kModelKey("model");
const QLatin1String kFileKey("file");
const QLatin1String kPointsKey("points");
constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");
constexpr int kIndent = 2;

bool IsJsonBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The end of the text without its trailing blanks.
qsizetype TrimmedEnd(QByteArrayView bytes) {
  qsizetype end = bytes.size();
  while (end > 0 && IsJsonBlank(bytes[end - 1])) --end;
  return end;
}

// A file cut short makes the parser stop at its end, or inside the last word or escape it was
// reading (a "tru", a Unicode escape short of its four digits). Qt reports a bad word one past its
// first letter, a bad escape at its first digit.
bool StopsAtTheEnd(QByteArrayView bytes, const QJsonParseError& error) {
  const qsizetype end = TrimmedEnd(bytes);
  const qsizetype at = error.offset;
  if (at >= end) return true;
  if (error.error == QJsonParseError::IllegalValue && at >= 1) {
    const QByteArrayView word = bytes.sliced(at - 1, end - at + 1);
    for (const char* literal : {"true", "false", "null"}) {
      if (QByteArrayView(literal).startsWith(word)) return true;
    }
  }
  if (error.error == QJsonParseError::IllegalEscapeSequence && at >= 0) {
    const QByteArrayView digits = bytes.sliced(at, end - at);
    return digits.size() < 4 && std::all_of(digits.begin(), digits.end(),
                                            [](char c) { return std::isxdigit(uchar(c)); });
  }
  return false;
}

// Where reading stopped, counted in bytes from 1. Qt's offset counts from 0 and points just past
// the byte at fault, which makes it that byte's position from 1; text after the end it reports
// at its first byte.
QString StopPosition(const QJsonParseError& error) {
  const qsizetype position =
      error.error == QJsonParseError::GarbageAtEnd ? error.offset + 1 : error.offset;
  return QString::number(std::max<qsizetype>(position, 1));
}

// How a version that is not ours is shown: as written for a whole number, shortly otherwise.
QString VersionText(const QJsonValue& version) {
  if (version.toVariant().typeId() == QMetaType::LongLong) {
    return QString::number(version.toInteger());
  }
  return QString::number(version.toDouble());
}

// Reads the known keys of one section as texts; the rest are kept as they are.
std::optional<DesignFileError> ReadTexts(const QJsonObject& object, const QString& section,
                                         const QString& file, auto keyOf, auto set) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    const auto known = keyOf(it.key());
    if (!known) continue;
    if (!it->isString()) {
      return DesignFileError{DesignFileProblem::NotAText, section + u'.' + it.key(), file};
    }
    set(*known, it->toString());
  }
  return std::nullopt;
}

// JSON text as a person would write it, with the keys in the order given rather than sorted.

// The two-character escape JSON has for the character, if any.
const char* ShortEscape(char16_t c) {
  switch (c) {
    case u'"':
      return "\\\"";
    case u'\\':
      return "\\\\";
    case u'\b':
      return "\\b";
    case u'\f':
      return "\\f";
    case u'\n':
      return "\\n";
    case u'\r':
      return "\\r";
    case u'\t':
      return "\\t";
    default:
      return nullptr;
  }
}

void WriteString(QByteArray& out, QStringView text) {
  out += '"';
  qsizetype run = 0;  // start of the characters written as they are
  const auto flush = [&](qsizetype end) { out += text.mid(run, end - run).toUtf8(); };
  for (qsizetype k = 0; k < text.size(); ++k) {
    const char16_t c = text[k].unicode();
    if (QChar::isHighSurrogate(c) && k + 1 < text.size() && text[k + 1].isLowSurrogate()) {
      ++k;
      continue;
    }
    const char* escape = ShortEscape(c);
    // Escaped, so that the text reopens exactly as it was held: a control character; half a
    // surrogate pair, which UTF-8 cannot carry; and U+FEFF, which Qt's reader drops from the
    // start of a text when it comes as UTF-8.
    if (escape == nullptr && c >= 0x20 && !QChar::isSurrogate(c) && c != 0xFEFF) continue;
    flush(k);
    if (escape != nullptr) {
      out += escape;
    } else {
      out += "\\u" + QByteArray::number(c, 16).rightJustified(4, '0');
    }
    run = k + 1;
  }
  flush(text.size());
  out += '"';
}

void WriteNewLine(QByteArray& out, int depth) {
  out += '\n';
  out += QByteArray(qsizetype(depth) * kIndent, ' ');
}

void WriteValue(QByteArray& out, const QJsonValue& value, int depth);

// One object, its members written in the order they come.
class ObjectWriter final {
 public:
  ObjectWriter(QByteArray& out, int depth) : out_(out), depth_(depth) { out_ += '{'; }
  ObjectWriter(const ObjectWriter&) = delete;
  ObjectWriter& operator=(const ObjectWriter&) = delete;

  void Key(const QString& key) {
    if (members_++ > 0) out_ += ',';
    WriteNewLine(out_, depth_ + 1);
    WriteString(out_, key);
    out_ += ": ";
  }
  void Member(const QString& key, const QJsonValue& value) {
    Key(key);
    WriteValue(out_, value, depth_ + 1);
  }
  // QJsonObject walks its keys sorted, so the unknown keys come in a stable order.
  void Members(const QJsonObject& object) {
    for (auto it = object.begin(); it != object.end(); ++it) Member(it.key(), it.value());
  }
  void End() {
    if (members_ > 0) WriteNewLine(out_, depth_);
    out_ += '}';
  }

 private:
  QByteArray& out_;
  int depth_;
  int members_ = 0;
};

void WriteValue(QByteArray& out, const QJsonValue& value, int depth) {
  switch (value.type()) {
    case QJsonValue::Bool:
      out += value.toBool() ? "true" : "false";
      return;
    case QJsonValue::Double:
      if (value.toVariant().typeId() == QMetaType::LongLong) {
        out += QByteArray::number(value.toInteger());
      } else if (std::isfinite(value.toDouble())) {
        out += QByteArray::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
      } else {
        out += "null";  // JSON has no infinity; the parser never gives one
      }
      return;
    case QJsonValue::String:
      WriteString(out, value.toString());
      return;
    case QJsonValue::Array: {
      const QJsonArray array = value.toArray();
      out += '[';
      for (qsizetype k = 0; k < array.size(); ++k) {
        if (k > 0) out += ',';
        WriteNewLine(out, depth + 1);
        WriteValue(out, array.at(k), depth + 1);
      }
      if (!array.isEmpty()) WriteNewLine(out, depth);
      out += ']';
      return;
    }
    case QJsonValue::Object: {
      ObjectWriter object(out, depth);
      object.Members(value.toObject());
      object.End();
      return;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
      out += "null";
      return;
  }
}

// The loads' impedance curves: an array of at most one entry a load, each null, a model's text
// {"model": "..."} or a file's points {"file": "...", "points": [[hz, ohms, deg], ...]}, the
// points as an impedance file must have them. Where one is not, the error says which.
std::optional<QString> ReadLoadCurves(const QJsonValue& value, Design& design) {
  const QString where = QString(kAnalysisKey) + u'.' + kLoadCurvesKey;
  if (!value.isArray()) return where;
  const QJsonArray loads = value.toArray();
  if (loads.size() > qsizetype(kLoadCount)) return where;
  for (qsizetype k = 0; k < loads.size(); ++k) {
    const QString at = where + QStringLiteral("[%1]").arg(k);
    const QJsonValue entry = loads.at(k);
    if (entry.isNull()) continue;
    if (!entry.isObject()) return at;
    const QJsonObject object = entry.toObject();
    if (object.contains(kModelKey)) {
      if (!object.value(kModelKey).isString()) return at + u'.' + kModelKey;
      design.SetLoadCurve(std::size_t(k),
                          LoadCurveSource::FromModel(object.value(kModelKey).toString()));
      continue;
    }
    const QJsonValue file = object.value(kFileKey);
    if (!file.isUndefined() && !file.isString()) return at + u'.' + kFileKey;
    const QJsonValue points = object.value(kPointsKey);
    if (!points.isArray() || points.toArray().isEmpty() ||
        points.toArray().size() > kMaxImpedancePoints) {
      return at + u'.' + kPointsKey;
    }
    std::vector<ImpedancePoint> read;
    for (const auto& point : points.toArray()) {
      const QString pointAt = at + u'.' + kPointsKey + QStringLiteral("[%1]").arg(read.size());
      const QJsonArray numbers = point.toArray();
      if (!point.isArray() || numbers.size() != 3 ||
          !std::all_of(numbers.begin(), numbers.end(),
                       [](const QJsonValue& n) { return n.isDouble(); })) {
        return pointAt;
      }
      const ImpedancePoint p{numbers[0].toDouble(), numbers[1].toDouble(), numbers[2].toDouble()};
      // The same rules as for an impedance file.
      if (!(p.hz > 0) || (!read.empty() && !(p.hz > read.back().hz)) || !(p.ohms > 0) ||
          !(std::fabs(p.phaseDeg) <= 90) || !std::isfinite(p.hz) || !std::isfinite(p.ohms)) {
        return pointAt;
      }
      read.push_back(p);
    }
    design.SetLoadCurve(std::size_t(k), LoadCurveSource::FromFile(file.toString(),
                                                                  ImpedanceCurve(std::move(read))));
  }
  return std::nullopt;
}

// The loads' curves, each file point on a line of its own.
void WriteLoadCurves(QByteArray& out, const Design& design, int depth) {
  out += '[';
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    if (k > 0) out += ',';
    WriteNewLine(out, depth + 1);
    const std::optional<LoadCurveSource>& source = design.LoadCurve(k);
    if (!source) {
      out += "null";
      continue;
    }
    ObjectWriter object(out, depth + 1);
    if (source->IsModel()) {
      object.Member(kModelKey, *source->model);
      object.End();
      continue;
    }
    object.Member(kFileKey, source->file);
    object.Key(kPointsKey);
    out += '[';
    const std::vector<ImpedancePoint>& points = source->points.Points();
    for (std::size_t p = 0; p < points.size(); ++p) {
      if (p > 0) out += ',';
      WriteNewLine(out, depth + 3);
      out += '[';
      out += QByteArray::number(points[p].hz, 'g', QLocale::FloatingPointShortest) + ", ";
      out += QByteArray::number(points[p].ohms, 'g', QLocale::FloatingPointShortest) + ", ";
      out += QByteArray::number(points[p].phaseDeg, 'g', QLocale::FloatingPointShortest);
      out += ']';
    }
    if (!points.empty()) WriteNewLine(out, depth + 2);
    out += ']';
    object.End();
  }
  WriteNewLine(out, depth);
  out += ']';
}

}  // namespace

bool IsKnownKey(DesignSection section, const QString& key) {
  switch (section) {
    case DesignSection::Top:
      return key == kFormatKey || key == kVersionKey || key == kFieldsKey || key == kAnalysisKey;
    case DesignSection::Fields:
      for (const DesignInputInfo& info : kDesignInputs) {
        if (key == QLatin1String(info.name)) return true;
      }
      return false;
    case DesignSection::Analysis:
      if (key == kLoadCurvesKey) return true;
      for (const AnalysisInputInfo& info : kAnalysisInputs) {
        if (key == QLatin1String(info.name)) return true;
      }
      return false;
  }
  return false;
}

DesignOrError DesignFromJson(const QByteArray& bytes, const QString& file) {
  const auto fail = [&](DesignFileProblem problem, const QString& detail = QString()) {
    return DesignOrError(DesignFileError{problem, detail, file});
  };
  if (bytes.size() > kMaxDesignFileBytes) return fail(DesignFileProblem::TooLarge);
  // The JSON parser lets some malformed UTF-8 through unnoticed; the file is checked whole first.
  if (!QByteArrayView(bytes).isValidUtf8()) return fail(DesignFileProblem::NotUtf8);
  QByteArrayView body(bytes);
  if (body.startsWith(kByteOrderMark)) body = body.sliced(kByteOrderMark.size());
  if (TrimmedEnd(body) == 0) return fail(DesignFileProblem::Empty);

  QJsonParseError parse;
  const QJsonDocument document = QJsonDocument::fromJson(body.toByteArray(), &parse);
  if (parse.error != QJsonParseError::NoError) {
    if (StopsAtTheEnd(body, parse)) return fail(DesignFileProblem::Truncated);
    return fail(DesignFileProblem::NotJson, StopPosition(parse));
  }
  if (!document.isObject()) return fail(DesignFileProblem::NotADesign);
  const QJsonObject top = document.object();
  if (top.value(kFormatKey) != QJsonValue(QLatin1String(kDesignFileFormat))) {
    return fail(DesignFileProblem::NotADesign);
  }

  if (!top.contains(kVersionKey)) return fail(DesignFileProblem::NoVersion);
  const QJsonValue version = top.value(kVersionKey);
  const double number = version.toDouble();
  if (!version.isDouble() || number < 1 || number != std::floor(number)) {
    return fail(DesignFileProblem::BadVersion);
  }
  // Checked before anything else: a newer version may give any key another meaning.
  if (number > kDesignFileVersion) {
    return fail(DesignFileProblem::NewerVersion, VersionText(version));
  }

  Design design;
  if (top.contains(kFieldsKey)) {
    const QJsonValue fields = top.value(kFieldsKey);
    if (!fields.isObject()) return fail(DesignFileProblem::NotAnObject, kFieldsKey);
    const auto inputOf = [](const QString& key) -> std::optional<DesignInput> {
      for (const DesignInputInfo& info : kDesignInputs) {
        if (key == QLatin1String(info.name)) return info.input;
      }
      return std::nullopt;
    };
    const auto set = [&](DesignInput input, const QString& text) { design.SetField(input, text); };
    if (auto error = ReadTexts(fields.toObject(), kFieldsKey, file, inputOf, set)) return *error;
    design.SetUnknownKeys(DesignSection::Fields, fields.toObject());
  }
  if (top.contains(kAnalysisKey)) {
    const QJsonValue analysis = top.value(kAnalysisKey);
    if (!analysis.isObject()) return fail(DesignFileProblem::NotAnObject, kAnalysisKey);
    design.SetHasAnalysis(true);
    const auto inputOf = [](const QString& key) -> std::optional<AnalysisInput> {
      for (const AnalysisInputInfo& info : kAnalysisInputs) {
        if (key == QLatin1String(info.name)) return info.input;
      }
      return std::nullopt;
    };
    const auto set = [&](AnalysisInput input, const QString& text) {
      design.SetAnalysis(input, text);
    };
    if (auto error = ReadTexts(analysis.toObject(), kAnalysisKey, file, inputOf, set)) {
      return *error;
    }
    if (analysis.toObject().contains(kLoadCurvesKey)) {
      if (auto where = ReadLoadCurves(analysis.toObject().value(kLoadCurvesKey), design)) {
        return fail(DesignFileProblem::BadLoadCurve, *where);
      }
    }
    design.SetUnknownKeys(DesignSection::Analysis, analysis.toObject());
  }
  design.SetUnknownKeys(DesignSection::Top, top);
  return design;
}

QByteArray DesignToJson(const Design& design) {
  QByteArray out;
  ObjectWriter top(out, 0);
  top.Member(kFormatKey, QJsonValue(QLatin1String(kDesignFileFormat)));
  top.Member(kVersionKey, kDesignFileVersion);

  top.Key(kFieldsKey);
  ObjectWriter fields(out, 1);
  for (const DesignInputInfo& info : kDesignInputs) {
    if (const std::optional<QString> text = design.Field(info.input)) {
      fields.Member(QLatin1String(info.name), *text);
    }
  }
  fields.Members(design.UnknownKeys(DesignSection::Fields));
  fields.End();

  if (design.HasAnalysis()) {
    top.Key(kAnalysisKey);
    ObjectWriter analysis(out, 1);
    for (const AnalysisInputInfo& info : kAnalysisInputs) {
      if (const std::optional<QString> text = design.Analysis(info.input)) {
        analysis.Member(QLatin1String(info.name), *text);
      }
    }
    bool anyCurve = false;
    for (std::size_t k = 0; k < kLoadCount; ++k) anyCurve = anyCurve || design.LoadCurve(k);
    if (anyCurve) {
      analysis.Key(kLoadCurvesKey);
      WriteLoadCurves(out, design, 2);
    }
    analysis.Members(design.UnknownKeys(DesignSection::Analysis));
    analysis.End();
  }

  top.Members(design.UnknownKeys(DesignSection::Top));
  top.End();
  out += '\n';
  return out;
}

DesignOrError OpenDesignFile(const QString& path) {
  const QString shown = QDir::toNativeSeparators(path);
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) {
    return DesignFileError{DesignFileProblem::NotAFile, QString(), shown};
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return DesignFileError{DesignFileProblem::CannotRead, file.errorString(), shown};
  }
  // One byte more than allowed tells a file that is too large without reading it all.
  const QByteArray bytes = file.read(kMaxDesignFileBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    return DesignFileError{DesignFileProblem::CannotRead, file.errorString(), shown};
  }
  return DesignFromJson(bytes, shown);
}

std::optional<DesignFileError> SaveDesignFile(const QString& path, const Design& design) {
  QSaveFile file(path);
  return SaveDesignFile(file, design);
}

std::optional<DesignFileError> SaveDesignFile(QSaveFile& file, const Design& design) {
  const QString shown = QDir::toNativeSeparators(file.fileName());
  const auto fail = [&](DesignFileProblem problem, const QString& reason = QString()) {
    return DesignFileError{problem, reason, shown};
  };
  const QByteArray bytes = DesignToJson(design);
  // A file that could not be opened again is not saved at all.
  if (bytes.size() > kMaxDesignFileBytes) return fail(DesignFileProblem::TooLargeToSave);

  // Unbuffered: a full disk then fails the write itself. Buffered, the bytes would only reach the
  // disk when commit() closes the file, and QSaveFile (Qt 6.4) goes on to replace the old file
  // with the short one despite that failure.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return fail(DesignFileProblem::CannotSave, file.errorString());
  }
  // A write may take only part of the bytes (the disk filling up); the next one then fails with
  // the system's reason.
  qsizetype written = 0;
  while (written < bytes.size()) {
    const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
    if (n <= 0) {
      // Read before cancelling: cancelWriting() puts its own words in the error string.
      const QString reason = file.errorString();
      file.cancelWriting();
      file.commit();  // discards the temporary file, leaving the old one in place
      return fail(DesignFileProblem::CannotSave, reason);
    }
    written += n;
  }
  if (!file.commit()) return fail(DesignFileProblem::CannotSave, file.errorString());
  return std::nullopt;
}

}  // namespace korvane
