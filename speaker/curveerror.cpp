// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speaker/curveerror.h"

#include <QCoreApplication>

#include "core/messages.h"

// Every message about an impedance curve's source is here, in the voice of the program's others.
namespace korvane {

namespace {

// Words the messages for a faulty impedance file or Thiele-Small text. Each Message() chooses a
// pattern by the error's problem and fills in its fields; a file error passes through CurveWording
// and then AsSentence, while a model error is returned as worded. CurveWords looks the text up at
// the time of the call, so the message follows the translator then installed. Because it receives
// a variable, each literal is also marked with QT_TRANSLATE_NOOP for the translation tools, and
// both must name the same context, "CurveError".
QString CurveWords(const char* text) {
  return QCoreApplication::translate("CurveError", text);
}

QString CurveWording(const ImpedanceFileError& error) {
  // The quoted name is set off by a blank, as in the program's other messages; the plain word
  // is not.
  QString name = error.file.isEmpty()
                     ? CurveWords(QT_TRANSLATE_NOOP("CurveError", "インピーダンスファイル"))
                     : CurveWords(QT_TRANSLATE_NOOP("CurveError", "'%1' ")).arg(error.file);
  const QString at = CurveWords(QT_TRANSLATE_NOOP("CurveError", "%1の %2 行目: "))
                         .arg(name, QString::number(error.line));
  const QString& detail = error.detail;
  switch (error.problem) {
    case ImpedanceFileProblem::CannotRead:
      return CurveWords(QT_TRANSLATE_NOOP("CurveError", "%1を読めません: %2")).arg(name, detail);
    case ImpedanceFileProblem::NotAFile:
      return CurveWords(QT_TRANSLATE_NOOP("CurveError", "%1はファイルではありません")).arg(name);
    case ImpedanceFileProblem::TooLarge:
      // The limit is written out in the text and does not follow kMaxImpedanceFileBytes: change
      // both together, and likewise the point count below with kMaxImpedancePoints.
      return CurveWords(QT_TRANSLATE_NOOP("CurveError",
                                          "%1は大きすぎます (インピーダンスファイルは 1 MiB まで)"))
          .arg(name);
    case ImpedanceFileProblem::TooManyPoints:
      return CurveWords(QT_TRANSLATE_NOOP("CurveError", "%1は点が多すぎます (100000 点まで)"))
          .arg(name);
    case ImpedanceFileProblem::NoPoints:
      return CurveWords(QT_TRANSLATE_NOOP("CurveError", "%1にインピーダンスの点がありません"))
          .arg(name);
    case ImpedanceFileProblem::NotANumber:
      // An empty detail means a column with nothing in it, as the middle one of "100;;30"; the
      // general wording would quote an empty text.
      if (detail.isEmpty())
        return at + CurveWords(QT_TRANSLATE_NOOP("CurveError", "空の列があります"));
      // arg() binds before +, so it fills only the pattern on the right and leaves any "%" from
      // the file's name in the prefix alone.
      return at +
             CurveWords(QT_TRANSLATE_NOOP("CurveError", "'%1' は数値ではありません")).arg(detail);
    case ImpedanceFileProblem::TooFewColumns:
      return at + CurveWords(QT_TRANSLATE_NOOP("CurveError", "周波数, |Z|, 位相の 3 列が必要です"));
    case ImpedanceFileProblem::NoPhase:
      return at + CurveWords(QT_TRANSLATE_NOOP(
                      "CurveError", "位相の列がありません。解析には周波数, |Z| と位相が必要です"));
    case ImpedanceFileProblem::FrequencyNotPositive:
      return at + CurveWords(QT_TRANSLATE_NOOP("CurveError", "周波数が 0 以下です"));
    case ImpedanceFileProblem::FrequencyNotRising:
      return at + CurveWords(QT_TRANSLATE_NOOP("CurveError", "周波数が前の点より高くありません"));
    case ImpedanceFileProblem::MagnitudeNotPositive:
      return at + CurveWords(QT_TRANSLATE_NOOP("CurveError", "|Z| が 0 以下です"));
    case ImpedanceFileProblem::PhaseOutOfRange:
      // detail is the column's text as the file has it, not the parsed number, so a decimal comma
      // shows as written.
      return at + CurveWords(QT_TRANSLATE_NOOP("CurveError",
                                               "位相 %1° が ±90° を超えています (測定ノイズ)"))
                      .arg(detail);
  }
  // Each enumerator returns above; this serves only a value outside the enum. With no default
  // case, a compiler that warns about switches can point out a new enumerator left unhandled.
  return name;
}

}  // namespace

QString ImpedanceFileError::Message() const {
  return AsSentence(CurveWording(*this));
}

QString ThieleSmallError::Message() const {
  // Parameters are named as the model's text writes them ("fs"): a message that opens with one
  // keeps its case.
  switch (problem) {
    case ThieleSmallProblem::Empty:
      return CurveWords(QT_TRANSLATE_NOOP("CurveError", "Thiele-Small パラメータがありません"));
    case ThieleSmallProblem::NotAnAssignment:
      return CurveWords(QT_TRANSLATE_NOOP("CurveError", "'%1' は 名前=値 の形ではありません"))
          .arg(detail);
    case ThieleSmallProblem::UnknownName:
      return CurveWords(QT_TRANSLATE_NOOP("CurveError",
                                          "Thiele-Small パラメータ '%1' はありません "
                                          "(Re, Le, fs, Qms, Qes, box, Vas, Vb, fb)"))
          .arg(parameter);
    case ThieleSmallProblem::Repeated:
      return CurveWords(QT_TRANSLATE_NOOP("CurveError", "%1 が 2 度あります")).arg(parameter);
    case ThieleSmallProblem::NotANumber:
      // One arg() call for both, so a "%" sequence in the typed value is not replaced in turn.
      return CurveWords(QT_TRANSLATE_NOOP("CurveError", "%1 の値 '%2' は数値ではありません"))
          .arg(parameter, detail);
    case ThieleSmallProblem::NotPositive:
      // Le alone may be 0, so its message says "0 or more" where the others say "above 0". The
      // comparison is case-sensitive: parameter must hold exactly "Le".
      return parameter == QStringLiteral("Le")
                 ? CurveWords(QT_TRANSLATE_NOOP("CurveError", "%1 は 0 以上でなければなりません"))
                       .arg(parameter)
                 : CurveWords(
                       QT_TRANSLATE_NOOP("CurveError", "%1 は 0 より大きくなければなりません"))
                       .arg(parameter);
    case ThieleSmallProblem::Missing:
      return CurveWords(QT_TRANSLATE_NOOP("CurveError", "%1 がありません")).arg(parameter);
    case ThieleSmallProblem::UnknownBox:
      return CurveWords(
                 QT_TRANSLATE_NOOP("CurveError",
                                   "box の値 '%1' は free, closed, vented のいずれでもありません"))
          .arg(detail);
    case ThieleSmallProblem::NotForThisBox:
      // Here detail is the kind of box, not a value: parameter "Vb" with detail "free" reads "Vb は
      // box=free では使いません".
      return CurveWords(QT_TRANSLATE_NOOP("CurveError", "%1 は box=%2 では使いません"))
          .arg(parameter, detail);
  }
  // As in CurveWording, reached only for a value outside the enum.
  return parameter;
}

}  // namespace korvane
