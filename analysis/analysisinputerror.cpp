// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/analysisinputerror.h"

// Every message the analysis gives about its inputs is here.
namespace korvane {

namespace {

QString Wording(AnalysisInputProblem problem) {
  switch (problem) {
    case AnalysisInputProblem::PhaseOutOfRange:
      return QStringLiteral("位相角 |φ| は 0 から 89.9 までの度数で入力してください");
    case AnalysisInputProblem::DevicesNotWhole:
      return QStringLiteral("並列数 N は 1 以上の整数で入力してください");
    case AnalysisInputProblem::SecondBreakdownPartlyFilled:
      return QStringLiteral(
          "二次降伏の V1, I1, V2, I2 は 4 つとも入力するか、4 つとも空欄にしてください");
    case AnalysisInputProblem::SecondBreakdownNotPositive:
      return QStringLiteral("二次降伏の電圧と電流は 0 より大きい値で入力してください");
    case AnalysisInputProblem::SecondBreakdownNotFalling:
      return QStringLiteral(
          "二次降伏の 2 点は、電圧の高い点ほど電流が小さくなるように入力してください");
    case AnalysisInputProblem::SecondBreakdownDeratingNegative:
      return QStringLiteral("二次降伏の温度軽減率 k は 0 以上で入力してください");
    case AnalysisInputProblem::VsatNegative:
      return QStringLiteral("SOA解析には 0 以上の Vsat が必要です");
    case AnalysisInputProblem::VccNotAboveVsat:
      return QStringLiteral("SOA解析には Vsat より大きい Vcc が必要です");
    case AnalysisInputProblem::SupplyRoNegative:
      return QStringLiteral("SOA解析には 0 以上の電源出力インピーダンスが必要です");
    case AnalysisInputProblem::LoadNegative:
      return QStringLiteral("SOA解析には 0 以上の負荷が必要です (0 は負荷なし)");
  }
  return QString();
}

}  // namespace

QString AnalysisInputError::Message() const {
  if (const auto* conversion = std::get_if<CalcError>(&cause_)) return conversion->Message();
  return Wording(std::get<AnalysisInputProblem>(cause_));
}

}  // namespace korvane
