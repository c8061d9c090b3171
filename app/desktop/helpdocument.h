// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace korvane {

// The folders the help document is looked for in, first to last, each named once: the current
// folder, where Korvane has always looked; the program's own folder (a build, or a copy kept
// together); and ../share/korvane from the program's folder, where an installation keeps its
// data, wherever it was installed. An empty folder name is left out.
QStringList HelpFolders(const QString& currentFolder, const QString& programFolder);

// The absolute path of the first file called `name` in `folders`, or an empty text when none of
// them holds one. A folder of that name is not the document.
QString FindInFolders(const QString& name, const QStringList& folders);

// Looks for the help document `name` and has the desktop open it. When it is found nowhere, or
// nothing on the desktop opens it, the user is told which file was looked for and where, and
// how to get a viewer.
void OpenHelp(const QString& name);

}  // namespace korvane
