// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designfile/design.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QStringList>

#include "core/calcerror.h"
#include "core/numbertext.h"
#include "designfile/designfile.h"

#include <utility>

namespace korvane {
namespace {

std::size_t IndexOf(DesignInput input) {
  return static_cast<std::size_t>(input);
}
std::size_t IndexOf(AnalysisInput input) {
  return static_cast<std::size_t>(input);
}
std::size_t IndexOf(DesignSection section) {
  return static_cast<std::size_t>(section);
}

// The value as it reads back from the file: Qt may hold a text from its reader as UTF-8 that
// compares unequal to the same text as written (one starting with U+FEFF), so every text is
// taken over as the QString it converts to.
QJsonValue AsWritten(const QJsonValue& value) {
  if (value.isString()) return value.toString();
  if (value.isArray()) {
    QJsonArray out;
    for (const auto& item : value.toArray()) out.append(AsWritten(item));
    return out;
  }
  if (value.isObject()) {
    QJsonObject out;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) out.insert(it.key(), AsWritten(*it));
    return out;
  }
  return value;
}

bool Parses(const QString& text) {
  try {
    (void)ParseNumber(text);
    return true;
  } catch (const CalcError&) {
    return false;
  }
}

// Whether a list reads as "a:b" pairs of numbers here: written where the other decimal separator
// is used, its commas split it into pieces that are not pairs, or its numbers do not read.
bool ListParses(const QString& text) {
  for (const QString& item : PairListItems(text)) {
    if (item.trimmed().isEmpty()) continue;
    const QStringList halves = item.split(u':');
    if (halves.size() != 2 || !Parses(halves[0]) || !Parses(halves[1])) return false;
  }
  return true;
}

}  // namespace

Design Design::FromParams(const TDesignParams& params) {
  Design design;
  for (const DesignInputInfo& info : kDesignInputs) {
    design.SetField(info.input, params.Text(info.input));
  }
  return design;
}

std::optional<QString> Design::Field(DesignInput input) const {
  return fields_[IndexOf(input)];
}

QString Design::FieldOrDefault(DesignInput input) const {
  return fields_[IndexOf(input)].value_or(LocalDefaultText(input));
}

void Design::SetField(DesignInput input, const QString& text) {
  fields_[IndexOf(input)] = text;
}

std::optional<QString> Design::Analysis(AnalysisInput input) const {
  return analysis_[IndexOf(input)];
}

void Design::SetAnalysis(AnalysisInput input, const QString& text) {
  hasAnalysis_ = true;
  analysis_[IndexOf(input)] = text;
}

void Design::SetLoadCurve(std::size_t load, std::optional<LoadCurveSource> source) {
  if (source) hasAnalysis_ = true;
  curves_[load] = std::move(source);
}

void Design::SetHasAnalysis(bool has) {
  hasAnalysis_ = has;
  if (!has) {
    analysis_ = {};
    curves_ = {};
    unknown_[IndexOf(DesignSection::Analysis)] = QJsonObject();
  }
}

const QJsonObject& Design::UnknownKeys(DesignSection section) const {
  return unknown_[IndexOf(section)];
}

void Design::SetUnknownKeys(DesignSection section, const QJsonObject& keys) {
  QJsonObject unknown = AsWritten(keys).toObject();
  for (const QString& key : unknown.keys()) {
    if (IsKnownKey(section, key)) unknown.remove(key);
  }
  if (section == DesignSection::Analysis && !unknown.isEmpty()) hasAnalysis_ = true;
  unknown_[IndexOf(section)] = unknown;
}

void Design::CopyFieldsTo(TextDesignParams& params) const {
  for (const DesignInputInfo& info : kDesignInputs) {
    params.Set(info.input, FieldOrDefault(info.input));
  }
}

UnparsedTexts TextsThatDoNotParse(const Design& design) {
  UnparsedTexts out;
  for (const DesignInputInfo& info : kDesignInputs) {
    const std::optional<QString> text = design.Field(info.input);
    if (text && !Parses(*text)) out.fields.append(info.input);
  }
  for (const AnalysisInputInfo& info : kAnalysisInputs) {
    const std::optional<QString> text = design.Analysis(info.input);
    if (!text || (info.mayBeEmpty && text->isEmpty())) continue;
    // The regulated supply is a flag, not a number: no decimal separator can make it misread.
    if (info.input == AnalysisInput::Regulated) continue;
    if (!(IsPairList(info.input) ? ListParses(*text) : Parses(*text))) {
      out.analysis.append(info.input);
    }
  }
  return out;
}

}  // namespace korvane
