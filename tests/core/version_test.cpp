// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/version.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <string>

namespace korvane {
namespace {

// The version window, the package's metainfo and the help write the version out by hand; the
// program's own --version takes it from the project. Nothing generates them, so this is what
// notices when one of them is left behind at a new release.

QByteArray ReadSource(const char* path) {
  QFile file(QStringLiteral(KORVANE_SOURCE_DIR "/") + QString::fromUtf8(path));
  if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "cannot read " << path;
  return file.readAll();
}

// The "text" property of the named widget in a Designer form; a null string when it has none.
QString FormText(const QByteArray& ui, const QString& widget) {
  QXmlStreamReader xml(ui);
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement() || xml.name() != u"widget" ||
        xml.attributes().value(QLatin1String("name")) != widget) {
      continue;
    }
    while (xml.readNextStartElement()) {
      if (xml.name() == u"property" &&
          xml.attributes().value(QLatin1String("name")) == QLatin1String("text")) {
        return xml.readNextStartElement() && xml.name() == u"string" ? xml.readElementText()
                                                                     : QString();
      }
      xml.skipCurrentElement();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return QString();
}

// The version of the newest release by date (ISO dates order as text); null without releases.
QString NewestRelease(const QByteArray& metainfo) {
  QXmlStreamReader xml(metainfo);
  QString version;
  QString date;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement() || xml.name() != u"release") continue;
    const QString releaseDate = xml.attributes().value(QLatin1String("date")).toString();
    if (version.isNull() || releaseDate > date) {
      version = xml.attributes().value(QLatin1String("version")).toString();
      date = releaseDate;
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return version;
}

// Every version the text names as "Ver 1.2.3.4".
QStringList VersionMentions(const QString& text) {
  static const QRegularExpression mention(QStringLiteral("Ver (\\d+(?:\\.\\d+)*)"));
  QStringList versions;
  for (const QRegularExpressionMatch& match : mention.globalMatch(text)) {
    versions.append(match.captured(1));
  }
  return versions;
}

// Compared as std::string, so that a failure prints the texts.
TEST(Version, EveryPlaceThatWritesItOutAgreesWithTheProject) {
  const std::string version = kVersion;
  EXPECT_EQ(FormText(ReadSource("app/forms/form2.ui"), QStringLiteral("Label2")).toStdString(),
            "Ver " + version)
      << "the version window";
  EXPECT_EQ(
      NewestRelease(ReadSource("packaging/io.github.korvane.Korvane.metainfo.xml")).toStdString(),
      version)
      << "the newest release in the metainfo";
  const QStringList mentions = VersionMentions(QString::fromUtf8(ReadSource("help/window.html")));
  EXPECT_FALSE(mentions.isEmpty()) << "the help no longer names the version";
  for (const QString& mention : mentions) EXPECT_EQ(mention.toStdString(), version) << "the help";
}

}  // namespace
}  // namespace korvane
