// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Design files on disk: opening checks the path before reading it, saving replaces the old file
// only when the new one is whole, and every failure names the file with the system's reason.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include "designfile/designfile.h"
#include "tests/designfile/designfixture.h"

namespace korvane {
namespace {

using testing::Opened;
using testing::Refused;

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

Design SomeDesign(const QString& pc25) {
  Design design = Design::FromParams(TextDesignParams());
  design.SetField(DesignInput::Pc25, pc25);
  design.SetAnalysis(AnalysisInput::PhaseDeg, QStringLiteral("60"));
  return design;
}

class DesignFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString Path(const QString& name) const { return dir_.filePath(name); }
  // What the folder holds: a failed save must leave no temporary file behind.
  QStringList Entries() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir dir_;
};

TEST_F(DesignFileTest, SavedDesignsReopenExactly) {
  const QString texts[] = {
      QString(),
      QStringLiteral("  "),
      QStringLiteral("0,3"),
      QStringLiteral("二百 W"),
      QString(QChar(0xD800)),
      QString(30000, QChar(0x6E2C)),
  };
  const QString path = Path(QStringLiteral("設計 1.kvd"));
  for (const QString& text : texts) {
    const Design design = SomeDesign(text);
    ASSERT_EQ(SaveDesignFile(path, design), std::nullopt);
    const Design read = Opened(OpenDesignFile(path));
    EXPECT_EQ(read.Field(DesignInput::Pc25), text);
    EXPECT_EQ(read, design);
    EXPECT_EQ(ReadAll(path), DesignToJson(design));  // UTF-8 as written, nothing added
  }
  // Saving again over a longer file leaves nothing of it behind.
  ASSERT_EQ(SaveDesignFile(path, SomeDesign(QStringLiteral("1"))), std::nullopt);
  EXPECT_EQ(ReadAll(path), DesignToJson(SomeDesign(QStringLiteral("1"))));
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("設計 1.kvd")});
}

TEST_F(DesignFileTest, OpeningChecksThePathFirst) {
  const QByteArray valid = DesignToJson(SomeDesign(QStringLiteral("150")));
  WriteAll(Path("exact.kvd"), valid + QByteArray(kMaxDesignFileBytes - valid.size(), '\n'));
  WriteAll(Path("large.kvd"), valid + QByteArray(kMaxDesignFileBytes - valid.size() + 1, '\n'));
  WriteAll(Path("huge.kvd"), QByteArray(3 * kMaxDesignFileBytes, 'x'));
  WriteAll(Path("cut.kvd"), valid.left(valid.size() / 2));
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.kvd"));

  EXPECT_EQ(Opened(OpenDesignFile(Path("exact.kvd"))), SomeDesign(QStringLiteral("150")));
  struct Case {
    QString path;
    DesignFileProblem problem;
  };
  const Case cases[] = {
      {Path("large.kvd"), DesignFileProblem::TooLarge},
      {Path("huge.kvd"), DesignFileProblem::TooLarge},
      {Path("cut.kvd"), DesignFileProblem::Truncated},
      {Path("folder.kvd"), DesignFileProblem::NotAFile},
      {Path("missing.kvd"), DesignFileProblem::CannotRead},
      {Path("no folder/a.kvd"), DesignFileProblem::CannotRead},
      {QString(), DesignFileProblem::CannotRead},
  };
  for (const Case& c : cases) {
    const DesignFileError error = Refused(OpenDesignFile(c.path));
    EXPECT_EQ(error.problem, c.problem) << c.path.toStdString();
    EXPECT_EQ(error.file, QDir::toNativeSeparators(c.path));
    EXPECT_TRUE(error.Message().contains(error.file)) << error.Message().toStdString();
    if (c.problem == DesignFileProblem::CannotRead) {
      EXPECT_FALSE(error.detail.isEmpty()) << c.path.toStdString();
    }
  }
}

TEST(DesignFileDevices, NeitherEndlessNorBlockingFilesAreRead) {
  // A device that never ends, where the system has one.
  for (const char* device : {"/dev/zero", "/dev/urandom"}) {
    if (!QFileInfo::exists(device)) continue;
    EXPECT_EQ(Refused(OpenDesignFile(device)).problem, DesignFileProblem::NotAFile) << device;
  }
}

// Saves that fail on the way: the old file keeps its bytes, no temporary file is left, and the
// message carries the system's reason.
TEST_F(DesignFileTest, FailedSavesLeaveTheFolderAsItWas) {
  const QString existing = Path("old.kvd");
  const QByteArray oldBytes = DesignToJson(SomeDesign(QStringLiteral("old")));
  WriteAll(existing, oldBytes);
  WriteAll(Path("plain.txt"), "not a folder");
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.kvd"));
  const QStringList before = Entries();

  const QString paths[] = {
      Path("no such folder/new.kvd"),
      Path("folder.kvd"),         // a folder where the file should go
      Path("plain.txt/new.kvd"),  // a file where a folder should be
  };
  for (const QString& path : paths) {
    const std::optional<DesignFileError> error = SaveDesignFile(path, SomeDesign("new"));
    ASSERT_TRUE(error.has_value()) << path.toStdString();
    EXPECT_EQ(error->problem, DesignFileProblem::CannotSave);
    EXPECT_EQ(error->file, QDir::toNativeSeparators(path));
    EXPECT_FALSE(error->detail.isEmpty()) << path.toStdString();
    EXPECT_EQ(ReadAll(existing), oldBytes);
    EXPECT_EQ(Entries(), before);
  }

  // A design too large to open again is not written at all.
  Design huge = SomeDesign("new");
  huge.SetField(DesignInput::Vcc, QString(kMaxDesignFileBytes / 6 + 1, QChar(1)));  // \u0001 each
  const std::optional<DesignFileError> error = SaveDesignFile(existing, huge);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->problem, DesignFileProblem::TooLargeToSave);
  EXPECT_EQ(ReadAll(existing), oldBytes);
  EXPECT_EQ(Entries(), before);
}

// A save file that fails as the system would: refusing to open (a read-only file or folder), or
// taking `room` bytes and then finding the disk full. The bytes it takes really go to the
// temporary file, so a save that went on regardless would replace the old file with a short one.
class FaultySaveFile final : public QSaveFile {
 public:
  static constexpr qint64 kOpens = -1;

  FaultySaveFile(const QString& path, qint64 room, QString reason)
      : QSaveFile(path), room_(room), reason_(std::move(reason)) {}

  bool open(OpenMode mode) override {
    if (room_ == kOpens) {
      setErrorString(reason_);
      return false;
    }
    return QSaveFile::open(mode);
  }

 protected:
  qint64 writeData(const char* data, qint64 size) override {
    if (room_ == 0) {
      setErrorString(reason_);
      return -1;
    }
    const qint64 taken = QSaveFile::writeData(data, std::min(size, room_));
    if (taken > 0) room_ -= taken;
    return taken;
  }

 private:
  qint64 room_;
  QString reason_;
};

TEST_F(DesignFileTest, SystemFailuresKeepTheOldFileAndTellWhy) {
  const QString existing = Path("old.kvd");
  const QByteArray oldBytes = DesignToJson(SomeDesign(QStringLiteral("old")));
  struct Case {
    const char* what;
    qint64 room;
    const char* reason;
  };
  const Case cases[] = {
      {"read-only", FaultySaveFile::kOpens, "Permission denied"},
      {"disk full at once", 0, "No space left on device"},
      {"disk full part way", 100, "No space left on device"},
      {"disk full one byte short", oldBytes.size() - 1, "Disk quota exceeded"},
  };
  for (const Case& c : cases) {
    WriteAll(existing, oldBytes);
    const QStringList before = Entries();
    FaultySaveFile file(existing, c.room, QString::fromLatin1(c.reason));
    const std::optional<DesignFileError> error = SaveDesignFile(file, SomeDesign("new"));
    ASSERT_TRUE(error.has_value()) << c.what;
    EXPECT_EQ(error->problem, DesignFileProblem::CannotSave) << c.what;
    EXPECT_EQ(error->detail, QString::fromLatin1(c.reason)) << c.what;
    EXPECT_TRUE(error->Message().contains(QDir::toNativeSeparators(existing))) << c.what;
    EXPECT_EQ(ReadAll(existing), oldBytes) << c.what;
    EXPECT_EQ(Entries(), before) << c.what;
  }
  // With room enough the same save file saves.
  FaultySaveFile file(existing, 1 << 20, QStringLiteral("unused"));
  EXPECT_EQ(SaveDesignFile(file, SomeDesign("new")), std::nullopt);
  EXPECT_EQ(Opened(OpenDesignFile(existing)).Field(DesignInput::Pc25), QStringLiteral("new"));
}

// The disk really full. KORVANE_FULL_DISK_DIR names a folder on a small file system the test may
// fill (for instance a tmpfs of 64 KiB); without it the test is skipped.
TEST(DesignFileFullDisk, SaveOnAFullFileSystemKeepsTheOldFile) {
  const QString folder = qEnvironmentVariable("KORVANE_FULL_DISK_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "KORVANE_FULL_DISK_DIR not set";
  const QString existing = QDir(folder).filePath("old.kvd");
  const QString filler = QDir(folder).filePath("filler");
  const QByteArray oldBytes = DesignToJson(SomeDesign(QStringLiteral("old")));
  WriteAll(existing, oldBytes);
  {
    QFile fill(filler);
    ASSERT_TRUE(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (fill.write(block) == block.size()) {
    }
  }
  const std::optional<DesignFileError> error = SaveDesignFile(existing, SomeDesign("new"));
  QFile::remove(filler);
  ASSERT_TRUE(error.has_value());
  EXPECT_FALSE(error->detail.isEmpty());
  EXPECT_EQ(ReadAll(existing), oldBytes);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"old.kvd"});
  QFile::remove(existing);
}

}  // namespace
}  // namespace korvane
