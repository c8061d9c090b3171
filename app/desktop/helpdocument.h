// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include "translations/language.h"

namespace korvane {

// The folders the help document is looked for in, first to last, each named once: the current
// folder, where Korvane has always looked; the program's own folder (a build, or a copy kept
// together); and ../share/korvane from the program's folder, where an installation keeps its
// data, wherever it was installed. An empty folder name is left out.
QStringList HelpFolders(const QString& currentFolder, const QString& programFolder);

// The absolute path of the first file called `name` in `folders`, or an empty text when none of
// them holds one. A folder of that name is not the document.
QString FindInFolders(const QString& name, const QStringList& folders);

// The file name of the help document `name` in `language`: `name` itself in Japanese, the help's
// own language; in another, `name` with "_" and the language's code before its extension, as the
// build names the translations (korvane_help.chm, korvane_help_en.chm).
QString HelpDocumentName(const QString& name, Language language);

// Looks for the help document `name` in the language in use and has the desktop open it. When it
// is found nowhere, or nothing on the desktop opens it, the user is told which file was looked for
// and where, and how to get a viewer.
void OpenHelp(const QString& name);

}  // namespace korvane
