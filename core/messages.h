// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace korvane {

// The text of the error box: the message, with a full stop added unless it already ends in a
// character at or below the full stop in code order.
QString ErrorBoxText(const QString& message);

// A message that may open with a name worded for mid-sentence ("the design file is empty"),
// begun as a sentence begins. Japanese has no capitals: its messages are unchanged.
QString AsSentence(QString message);

}  // namespace korvane
