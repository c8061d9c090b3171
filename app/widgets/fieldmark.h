// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace korvane {

// A field whose text does not read: its box tinted (a check box's square, for a flag) and the
// reason given to screen readers as its description.
void MarkInvalid(QWidget& field, const QString& reason);
// Back as it was, where it was marked.
void ClearInvalid(QWidget& field);

}  // namespace korvane
