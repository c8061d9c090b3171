// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>

#include "core/analysistexts.h"
#include "core/designparams.h"
#include "core/loads.h"
#include "speaker/loadcurve.h"

namespace korvane {

// The three objects of a design file, for the keys this version does not know.
enum class DesignSection { Top, Fields, Analysis };

// A design as a file holds it: texts exactly as typed, never numbers, so a design reopens
// character for character, a field left invalid included. Any input may be missing: a file need
// not name them all, and the analysis inputs exist only when that window was open.
class Design final {
 public:
  // The design inputs' texts as the params hold them now: every input present.
  static Design FromParams(const TDesignParams& params);

  std::optional<QString> Field(DesignInput input) const;
  // The text, or for a missing input its default in the user's notation.
  QString FieldOrDefault(DesignInput input) const;
  void SetField(DesignInput input, const QString& text);

  // Whether the design carries the analysis window's inputs at all (an empty block counts).
  bool HasAnalysis() const { return hasAnalysis_; }
  std::optional<QString> Analysis(AnalysisInput input) const;
  // Setting one gives the design its analysis block.
  void SetAnalysis(AnalysisInput input, const QString& text);
  void SetHasAnalysis(bool has);

  // A load's impedance curve, where it has one (in the analysis block); setting one gives the
  // design its analysis block.
  const std::optional<LoadCurveSource>& LoadCurve(std::size_t load) const { return curves_[load]; }
  void SetLoadCurve(std::size_t load, std::optional<LoadCurveSource> source);

  // Keys a newer Korvane wrote and this one does not know, with their values as they were: kept so
  // that re-saving loses nothing. Setting them drops any key this version knows itself, so that a
  // known key is never written twice; the analysis keys go with the analysis block.
  const QJsonObject& UnknownKeys(DesignSection section) const;
  void SetUnknownKeys(DesignSection section, const QJsonObject& keys);

  // Every missing input takes its default; the params' derated-dissipation label is left alone.
  void CopyFieldsTo(TextDesignParams& params) const;

  friend bool operator==(const Design&, const Design&) = default;

 private:
  std::array<std::optional<QString>, kDesignInputCount> fields_;
  bool hasAnalysis_ = false;
  std::array<std::optional<QString>, kAnalysisInputCount> analysis_;
  std::array<std::optional<LoadCurveSource>, kLoadCount> curves_;
  std::array<QJsonObject, 3> unknown_;
};

// The present texts ParseNumber refuses with the user's current decimal separator, in the tables'
// order: after opening a design written where the other separator is used, these are the fields
// that no longer read. A missing input is not listed (its default is in the user's notation), nor
// an empty text where empty has a meaning, nor the regulated-supply flag, which is no number.
struct UnparsedTexts {
  QList<DesignInput> fields;
  QList<AnalysisInput> analysis;

  bool IsEmpty() const { return fields.isEmpty() && analysis.isEmpty(); }
};
UnparsedTexts TextsThatDoNotParse(const Design& design);

}  // namespace korvane
