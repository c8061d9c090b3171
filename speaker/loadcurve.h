// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <optional>
#include <variant>

#include "core/loads.h"
#include "speaker/curveerror.h"
#include "speaker/impedancecurve.h"

namespace korvane {

// Where a load's impedance curve comes from, as a design keeps it so that it opens the same on
// any machine: a file's points as numbers with the name of the file they came from, or a
// Thiele-Small model's text exactly as typed.
struct LoadCurveSource {
  std::optional<QString> model;  // the model's text; set: the curve is the model's
  QString file;                  // a file's name (no folder), for the points below
  ImpedanceCurve points;         // a file's points

  bool IsModel() const { return model.has_value(); }

  static LoadCurveSource FromFile(const QString& file, ImpedanceCurve points);
  static LoadCurveSource FromModel(const QString& text);

  friend bool operator==(const LoadCurveSource&, const LoadCurveSource&) = default;
};

// Each load's impedance curve, where it has one; none: the load is the main window's Rl-n at the
// phase angle φ.
using LoadCurveSources = std::array<std::optional<LoadCurveSource>, kLoadCount>;

// The curve the analysis works from: the file's points, or the model's computed at its
// frequencies; a model whose text does not read gives its error.
std::variant<ImpedanceCurve, ThieleSmallError> CurveOf(const LoadCurveSource& source);

}  // namespace korvane
