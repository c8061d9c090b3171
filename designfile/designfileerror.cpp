#include "designfile/designfileerror.h"

// Every message about a design file is here, in the voice of the program's other messages.
namespace korvane {

QString DesignFileError::Message() const {
  QString name =
      file.isEmpty() ? QStringLiteral("設計ファイル") : QStringLiteral("'") + file + u'\'';
  switch (problem) {
    case DesignFileProblem::CannotRead:
      return QStringLiteral("%1 を読めません: %2").arg(name, detail);
    case DesignFileProblem::NotAFile:
      return QStringLiteral("%1 はファイルではありません").arg(name);
    case DesignFileProblem::TooLarge:
      return QStringLiteral("%1 は大きすぎます (設計ファイルは 1 MiB まで)").arg(name);
    case DesignFileProblem::NotUtf8:
      return QStringLiteral("%1 は UTF-8 のテキストではありません").arg(name);
    case DesignFileProblem::Empty:
      return QStringLiteral("%1 は空です").arg(name);
    case DesignFileProblem::Truncated:
      return QStringLiteral("%1 は途中で切れています").arg(name);
    case DesignFileProblem::NotJson:
      return QStringLiteral("%1 は JSON として読めません (%2 バイト目付近)").arg(name, detail);
    case DesignFileProblem::NotADesign:
      return QStringLiteral("%1 は Korvane の設計ファイルではありません").arg(name);
    case DesignFileProblem::NoVersion:
      return QStringLiteral("%1 に version がありません").arg(name);
    case DesignFileProblem::BadVersion:
      return QStringLiteral("%1 の version が 1 以上の整数ではありません").arg(name);
    case DesignFileProblem::NewerVersion:
      return QStringLiteral(
                 "%1 は新しい版 (version %2) の設計ファイルです。"
                 "この Korvane が読めるのは version 1 までです")
          .arg(name, detail);
    case DesignFileProblem::NotAnObject:
      return QStringLiteral("%1 の %2 が { } で囲まれたオブジェクトではありません")
          .arg(name, detail);
    case DesignFileProblem::NotAText:
      return QStringLiteral("%1 の %2 が文字列ではありません").arg(name, detail);
    case DesignFileProblem::CannotSave:
      return QStringLiteral("%1 を保存できません: %2").arg(name, detail);
    case DesignFileProblem::TooLargeToSave:
      return QStringLiteral("%1 を保存できません: 設計ファイルは 1 MiB までです").arg(name);
  }
  return name;
}

}  // namespace korvane
