// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speaker/loadcurve.h"

#include <utility>

#include "speaker/thielesmall.h"

namespace korvane {

// Builds a curve source from a file's points or a model's text, one side only, and resolves it to
// a curve; a model is parsed and computed anew on each CurveOf call.
LoadCurveSource LoadCurveSource::FromFile(const QString& file, ImpedanceCurve points) {
  LoadCurveSource source;
  source.file = file;
  source.points = std::move(points);
  return source;
}

LoadCurveSource LoadCurveSource::FromModel(const QString& text) {
  LoadCurveSource source;
  source.model = text;
  return source;
}

std::variant<ImpedanceCurve, ThieleSmallError> CurveOf(const LoadCurveSource& source) {
  // Whether model is set decides, not whether it has text: an empty model still goes to the
  // parser.
  if (!source.model) return source.points;
  const ThieleSmallOrError model = ParseThieleSmall(*source.model);
  if (const auto* error = std::get_if<ThieleSmallError>(&model)) return *error;
  return ModelCurve(std::get<ThieleSmallModel>(model));
}

}  // namespace korvane
