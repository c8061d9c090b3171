// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speaker/curveerror.h"

// Every message about an impedance curve's source is here, in the voice of the program's others.
namespace korvane {

QString ImpedanceFileError::Message() const {
  // The quoted name is set off by a blank, as in the program's other messages; the plain word
  // is not.
  QString name = file.isEmpty() ? QStringLiteral("インピーダンスファイル")
                                : QStringLiteral("'") + file + QStringLiteral("' ");
  const QString at = QStringLiteral("%1の %2 行目: ").arg(name).arg(line);
  switch (problem) {
    case ImpedanceFileProblem::CannotRead:
      return QStringLiteral("%1を読めません: %2").arg(name, detail);
    case ImpedanceFileProblem::NotAFile:
      return QStringLiteral("%1はファイルではありません").arg(name);
    case ImpedanceFileProblem::TooLarge:
      return QStringLiteral("%1は大きすぎます (インピーダンスファイルは 1 MiB まで)").arg(name);
    case ImpedanceFileProblem::TooManyPoints:
      return QStringLiteral("%1は点が多すぎます (100000 点まで)").arg(name);
    case ImpedanceFileProblem::NoPoints:
      return QStringLiteral("%1にインピーダンスの点がありません").arg(name);
    case ImpedanceFileProblem::NotANumber:
      if (detail.isEmpty()) return at + QStringLiteral("空の列があります");
      return at + QStringLiteral("'%1' は数値ではありません").arg(detail);
    case ImpedanceFileProblem::TooFewColumns:
      return at + QStringLiteral("周波数, |Z|, 位相の 3 列が必要です");
    case ImpedanceFileProblem::NoPhase:
      return at + QStringLiteral("位相の列がありません。解析には周波数, |Z| と位相が必要です");
    case ImpedanceFileProblem::FrequencyNotPositive:
      return at + QStringLiteral("周波数が 0 以下です");
    case ImpedanceFileProblem::FrequencyNotRising:
      return at + QStringLiteral("周波数が前の点より高くありません");
    case ImpedanceFileProblem::MagnitudeNotPositive:
      return at + QStringLiteral("|Z| が 0 以下です");
    case ImpedanceFileProblem::PhaseOutOfRange:
      return at + QStringLiteral("位相 %1° が ±90° を超えています (測定ノイズ)").arg(detail);
  }
  return name;
}

QString ThieleSmallError::Message() const {
  switch (problem) {
    case ThieleSmallProblem::Empty:
      return QStringLiteral("Thiele-Small パラメータがありません");
    case ThieleSmallProblem::NotAnAssignment:
      return QStringLiteral("'%1' は 名前=値 の形ではありません").arg(detail);
    case ThieleSmallProblem::UnknownName:
      return QStringLiteral(
                 "Thiele-Small パラメータ '%1' はありません "
                 "(Re, Le, fs, Qms, Qes, box, Vas, Vb, fb)")
          .arg(parameter);
    case ThieleSmallProblem::Repeated:
      return QStringLiteral("%1 が 2 度あります").arg(parameter);
    case ThieleSmallProblem::NotANumber:
      return QStringLiteral("%1 の値 '%2' は数値ではありません").arg(parameter, detail);
    case ThieleSmallProblem::NotPositive:
      return parameter == QStringLiteral("Le")
                 ? QStringLiteral("%1 は 0 以上でなければなりません").arg(parameter)
                 : QStringLiteral("%1 は 0 より大きくなければなりません").arg(parameter);
    case ThieleSmallProblem::Missing:
      return QStringLiteral("%1 がありません").arg(parameter);
    case ThieleSmallProblem::UnknownBox:
      return QStringLiteral("box の値 '%1' は free, closed, vented のいずれでもありません")
          .arg(detail);
    case ThieleSmallProblem::NotForThisBox:
      return QStringLiteral("%1 は box=%2 では使いません").arg(parameter, detail);
  }
  return parameter;
}

}  // namespace korvane
