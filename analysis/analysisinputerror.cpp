// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/analysisinputerror.h"

#include <QCoreApplication>

// Every message the analysis gives about its inputs is here.
namespace korvane {

namespace {

// Turns an analysis input problem, or a failed conversion, into the sentence the user reads.
// Message() looks at which alternative cause_ holds: a CalcError supplies its own text, and an
// AnalysisInputProblem goes through the switch in InputWording. Nothing is checked here; the
// ranges and units are repeated in prose, so a limit changed where inputs are validated must be
// changed in its sentence too. The texts are looked up at each call, so they follow the
// translators installed at that moment.
QString InputWording(AnalysisInputProblem problem) {
  switch (problem) {
    case AnalysisInputProblem::PhaseOutOfRange:
      // Context and text stay literals inside the call so that Qt's lupdate can extract them. Both
      // are part of the lookup key: rewording the Japanese detaches its existing translations. The
      // range stops short of ±90 degrees, where cos φ, and with it the load's resistive part
      // |Z|·cos φ, would be zero.
      return QCoreApplication::translate(
          "AnalysisInputError",
          "位相角 φ は -89.9 から 89.9 までの度数で入力してください (負の値は容量性の負荷)");
    case AnalysisInputProblem::DevicesNotWhole:
      return QCoreApplication::translate("AnalysisInputError",
                                         "並列数 N は 1 以上の整数で入力してください");
    case AnalysisInputProblem::SecondBreakdownPartlyFilled:
      return QCoreApplication::translate(
          "AnalysisInputError",
          "二次降伏の V1, I1, V2, I2 は 4 つとも入力するか、4 つとも空欄にしてください");
    case AnalysisInputProblem::SecondBreakdownNotPositive:
      return QCoreApplication::translate("AnalysisInputError",
                                         "二次降伏の電圧と電流は 0 より大きい値で入力してください");
    case AnalysisInputProblem::SecondBreakdownNotFalling:
      return QCoreApplication::translate(
          "AnalysisInputError",
          "二次降伏の 2 点は、電圧の高い点ほど電流が小さくなるように入力してください");
    case AnalysisInputProblem::SecondBreakdownNotSteep:
      // Stricter than merely falling. The points 50 V, 2 A and 100 V, 1.5 A do fall, but Vce·Ic
      // rises from 100 W to 150 W, so the line is flatter than the dissipation hyperbola and n
      // stays below 1. With 0.5 A at 100 V the product drops to 50 W and n is 2.
      return QCoreApplication::translate(
          "AnalysisInputError",
          "二次降伏の線は許容損失の双曲線 (Vce·Ic が一定) より急に下がる線です。"
          "電圧の低い点の Vce·Ic が、電圧の高い点の Vce·Ic より大きくなるように入力してください "
          "(n > 1)");
    case AnalysisInputProblem::SecondBreakdownDeratingNegative:
      // Blank and 0 are different inputs: blank stands for 100/235, about 0.426, while 0 is
      // accepted as a value of its own.
      return QCoreApplication::translate(
          "AnalysisInputError",
          "二次降伏の温度軽減率 k は 0 以上で入力してください (空欄は 100/235)");
    case AnalysisInputProblem::MainsTolOutOfRange:
      return QCoreApplication::translate(
          "AnalysisInputError", "電源電圧の上振れ t は 0 から 100 までの % で入力してください");
    case AnalysisInputProblem::RegulatedNotAFlag:
      return QCoreApplication::translate("AnalysisInputError",
                                         "安定化電源は 0 (なし) か 1 (あり) で指定してください");
    case AnalysisInputProblem::EmitterReNegative:
      return QCoreApplication::translate("AnalysisInputError",
                                         "エミッタ抵抗 Re は 0 以上で入力してください");
    case AnalysisInputProblem::IqNegative:
      return QCoreApplication::translate("AnalysisInputError",
                                         "アイドリング電流 Iq は 0 以上で入力してください");
    case AnalysisInputProblem::DvbeNegative:
      return QCoreApplication::translate("AnalysisInputError",
                                         "Vbe のばらつき ΔVbe は 0 以上の mV で入力してください");
    case AnalysisInputProblem::OverdriveOutOfRange:
      return QCoreApplication::translate(
          "AnalysisInputError", "オーバードライブは 0 から 40 までの dB で入力してください");
    case AnalysisInputProblem::RthCsNegative:
      return QCoreApplication::translate("AnalysisInputError",
                                         "Rth(c-s) は 0 以上で入力するか、空欄にしてください");
    case AnalysisInputProblem::RthSaNegative:
      return QCoreApplication::translate("AnalysisInputError",
                                         "Rth(s-a) は 0 以上で入力するか、空欄にしてください");
    case AnalysisInputProblem::ChannelsNotWhole:
      return QCoreApplication::translate("AnalysisInputError",
                                         "チャンネル数は 1 以上の整数で入力してください");
    case AnalysisInputProblem::TjDesignNotAboveAmbient:
      return QCoreApplication::translate(
          "AnalysisInputError",
          "設計 Tj は想定動作上限温度より高くしてください "
          "(接合部は周囲の温度より下がらないので、放熱器を決められません)");
    case AnalysisInputProblem::TjDesignAboveTjMax:
      // For example, Pc = 100 W and Rth(j-c) = 1.25 ℃/W give Tj,max = 100 × 1.25 + 25 = 150 ℃, the
      // highest design Tj this wording admits.
      return QCoreApplication::translate(
          "AnalysisInputError",
          "設計 Tj は Tj,max = Pc(at 25℃) × Rth(j-c) + 25 以下にしてください "
          "(Tj,max を超える接合部温度は定格の外です)");
    case AnalysisInputProblem::VsatNegative:
      return QCoreApplication::translate("AnalysisInputError",
                                         "SOA解析には 0 以上の Vsat が必要です");
    case AnalysisInputProblem::VccNotAboveVsat:
      return QCoreApplication::translate("AnalysisInputError",
                                         "SOA解析には Vsat より大きい Vcc が必要です");
    case AnalysisInputProblem::SupplyRoNegative:
      return QCoreApplication::translate("AnalysisInputError",
                                         "SOA解析には 0 以上の電源出力インピーダンスが必要です");
    case AnalysisInputProblem::LoadNegative:
      return QCoreApplication::translate("AnalysisInputError",
                                         "SOA解析には 0 以上の負荷が必要です (0 は負荷なし)");
    case AnalysisInputProblem::ZthNotPairs:
      // Shared by both notations, t:r and R:τ, hence the neutral a:b. The hint about ";" matters
      // where "," is the decimal sign, since "0,001:0,1" could otherwise be read as several
      // entries.
      return QCoreApplication::translate(
          "AnalysisInputError",
          "過渡熱抵抗は「a:b」の組を「,」か「;」で区切って入力してください "
          "(小数点が「,」の環境では「;」で区切ります)");
    case AnalysisInputProblem::ZthPointsCount:
      return QCoreApplication::translate(
          "AnalysisInputError", "過渡熱抵抗の点 t:r は 3 点から 12 点まで入力してください");
    case AnalysisInputProblem::ZthPointsTimes:
      return QCoreApplication::translate(
          "AnalysisInputError",
          "過渡熱抵抗の点の時間 t は 0 より大きい秒数で、短い順に入力してください");
    case AnalysisInputProblem::ZthPointsFraction:
      // r is a ratio, not ℃/W: with Rth(j-c) = 1.25 ℃/W, r = 0.4 means 0.5 ℃/W. Equal neighbours
      // are allowed, a drop is not.
      return QCoreApplication::translate(
          "AnalysisInputError",
          "過渡熱抵抗の点の r は Rth(j-c) に対する比で、0 より大きく 1 以下、"
          "時間とともに減らない値で入力してください");
    case AnalysisInputProblem::ZthFosterCount:
      return QCoreApplication::translate("AnalysisInputError",
                                         "Foster 回路の R:τ は 1 組から 6 組まで入力してください");
    case AnalysisInputProblem::ZthFosterNotPositive:
      return QCoreApplication::translate(
          "AnalysisInputError",
          "Foster 回路の R は 0 以上の ℃/W、τ は 0 より大きい秒数で入力してください");
    case AnalysisInputProblem::ZthFosterSum:
      // Unlike r above, R is in ℃/W, so the parts have to add up to Rth(j-c) itself. For 1.25 ℃/W,
      // a sum of 1.26 is within 1 %, and 1.30 is not.
      return QCoreApplication::translate(
          "AnalysisInputError",
          "Foster 回路の R の合計は Rth(j-c) に合わせてください (1 % 以内の違いまで許します)");
    case AnalysisInputProblem::ZthBothGiven:
      return QCoreApplication::translate(
          "AnalysisInputError",
          "過渡熱抵抗は点 t:r か Foster 回路 R:τ のどちらか一方だけを入力してください");
    case AnalysisInputProblem::FreqOutOfRange:
      return QCoreApplication::translate(
          "AnalysisInputError", "信号周波数 f は 0.1 Hz から 100 kHz までで入力してください");
    case AnalysisInputProblem::IlimNotPositive:
      return QCoreApplication::translate(
          "AnalysisInputError", "電流制限 Ilim は 0 より大きい値で入力するか、空欄にしてください");
    case AnalysisInputProblem::TLimitNotPositive:
      return QCoreApplication::translate(
          "AnalysisInputError",
          "保護の応答時間は 0 より大きい ms で入力するか、空欄にしてください");
    // Ilim and the response time go together or not at all. Two separate problems let the message
    // name the field that is still empty.
    case AnalysisInputProblem::IlimWithoutTime:
      return QCoreApplication::translate(
          "AnalysisInputError", "電流制限 Ilim を入力したときは、保護の応答時間も入力してください");
    case AnalysisInputProblem::TimeWithoutIlim:
      return QCoreApplication::translate(
          "AnalysisInputError", "保護の応答時間を入力したときは、電流制限 Ilim も入力してください");
  }
  // Reached only by a value without a case, as each case returns. With no default label, compilers
  // that check enum switches can point out a newly added problem; without its case the user would
  // get an empty message.
  return QString();
}

}  // namespace

QString AnalysisInputError::Message() const {
  // The pointer form of get_if gives null when the other alternative is held, so this test does
  // not throw.
  if (const auto* conversion = std::get_if<CalcError>(&cause_)) return conversion->Message();
  // std::get throws std::bad_variant_access if cause_ holds something else, so a third alternative
  // would need its own branch before this line.
  return InputWording(std::get<AnalysisInputProblem>(cause_));
}

}  // namespace korvane
