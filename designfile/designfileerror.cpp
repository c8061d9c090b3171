// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designfile/designfileerror.h"

#include <QCoreApplication>

#include "core/messages.h"

// Every message about a design file is here, in the voice of the program's other messages.
namespace korvane {

namespace {

// Looks the text up at run time in the "DesignFileError" context. Qt's extraction tool can't see
// literals through this helper, so each caller wraps its own in QT_TRANSLATE_NOOP with that same
// context; with a different one the lookup would miss and the Japanese source text would show.
QString DesignFileWords(const char* text) {
  return QCoreApplication::translate("DesignFileError", text);
}

QString DesignFileWording(const DesignFileError& error) {
  // The quoted name is set off by a blank, as in the program's other messages; the plain word
  // is not.
  QString name =
      error.file.isEmpty()
          ? DesignFileWords(QT_TRANSLATE_NOOP("DesignFileError", "設計ファイル"))
          : DesignFileWords(QT_TRANSLATE_NOOP("DesignFileError", "'%1' ")).arg(error.file);
  // What the detail holds depends on the problem: the system's reason, a byte position, a version
  // or a key's path. Cases whose pattern has no %2 ignore it.
  const QString& detail = error.detail;
  switch (error.problem) {
    case DesignFileProblem::CannotRead:
      // Both values go in through one arg() call, which replaces the markers in a single pass.
      // Chained calls would put the detail into a file name such as "a%2.kvd".
      return DesignFileWords(QT_TRANSLATE_NOOP("DesignFileError", "%1を読めません: %2"))
          .arg(name, detail);
    case DesignFileProblem::NotAFile:
      return DesignFileWords(QT_TRANSLATE_NOOP("DesignFileError", "%1はファイルではありません"))
          .arg(name);
    case DesignFileProblem::TooLarge:
      // The limit is spelled out in the text, here and for TooLargeToSave, so both must change
      // along with kMaxDesignFileBytes.
      return DesignFileWords(QT_TRANSLATE_NOOP("DesignFileError",
                                               "%1は大きすぎます (設計ファイルは 1 MiB まで)"))
          .arg(name);
    case DesignFileProblem::NotUtf8:
      return DesignFileWords(
                 QT_TRANSLATE_NOOP("DesignFileError", "%1は UTF-8 のテキストではありません"))
          .arg(name);
    case DesignFileProblem::Empty:
      return DesignFileWords(QT_TRANSLATE_NOOP("DesignFileError", "%1は空です")).arg(name);
    case DesignFileProblem::Truncated:
      return DesignFileWords(QT_TRANSLATE_NOOP("DesignFileError", "%1は途中で切れています"))
          .arg(name);
    case DesignFileProblem::NotJson:
      return DesignFileWords(QT_TRANSLATE_NOOP("DesignFileError",
                                               "%1は JSON として読めません (%2 バイト目付近)"))
          .arg(name, detail);
    case DesignFileProblem::NotADesign:
      return DesignFileWords(
                 QT_TRANSLATE_NOOP("DesignFileError", "%1は Korvane の設計ファイルではありません"))
          .arg(name);
    case DesignFileProblem::NoVersion:
      return DesignFileWords(QT_TRANSLATE_NOOP("DesignFileError", "%1に version がありません"))
          .arg(name);
    case DesignFileProblem::BadVersion:
      return DesignFileWords(
                 QT_TRANSLATE_NOOP("DesignFileError", "%1の version が 1 以上の整数ではありません"))
          .arg(name);
    case DesignFileProblem::NewerVersion:
      // The readable version is literal text too: raising kDesignFileVersion means editing this
      // message and its translations.
      return DesignFileWords(QT_TRANSLATE_NOOP("DesignFileError",
                                               "%1は新しい版 (version %2) の設計ファイルです。"
                                               "この Korvane が読めるのは version 1 までです"))
          .arg(name, detail);
    case DesignFileProblem::NotAnObject:
      return DesignFileWords(
                 QT_TRANSLATE_NOOP("DesignFileError",
                                   "%1の %2 が { } で囲まれたオブジェクトではありません"))
          .arg(name, detail);
    case DesignFileProblem::NotAText:
      // The detail is section and key, joined by a dot as ReadTexts builds it.
      return DesignFileWords(QT_TRANSLATE_NOOP("DesignFileError", "%1の %2 が文字列ではありません"))
          .arg(name, detail);
    case DesignFileProblem::BadLoadCurve:
      // The detail is a path with indices from 0: a bad third point of the first load gives
      // "analysis.load_curves[0].points[2]".
      return DesignFileWords(
                 QT_TRANSLATE_NOOP("DesignFileError",
                                   "%1の %2 が負荷のインピーダンス曲線として読めません"))
          .arg(name, detail);
    case DesignFileProblem::CannotSave:
      return DesignFileWords(QT_TRANSLATE_NOOP("DesignFileError", "%1を保存できません: %2"))
          .arg(name, detail);
    case DesignFileProblem::TooLargeToSave:
      return DesignFileWords(QT_TRANSLATE_NOOP("DesignFileError",
                                               "%1を保存できません: 設計ファイルは 1 MiB までです"))
          .arg(name);
  }
  // Reached only for a value outside the enumerators above, since every case returns.
  return name;
}

}  // namespace

// The patterns end without a full stop; the finished wording goes through AsSentence as a whole.
QString DesignFileError::Message() const {
  return AsSentence(DesignFileWording(*this));
}

}  // namespace korvane
