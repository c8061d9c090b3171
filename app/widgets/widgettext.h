// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace korvane {

// Writes a program-made text into an edit box and shows its beginning, as a box that has not been
// typed into does: a long figure then reads from its first digit, not its last.
void WriteField(QLineEdit& field, const QString& text);

// Writes a label's caption. A fixed-size label cuts a long text, so its tooltip carries the whole
// of it; any other label grows to fit its text, never shrinking below its laid-out width.
void WriteLabel(QLabel& label, const QString& text);

// A label whose width the layout fixes (its minimum and maximum widths agree).
bool IsFixedSize(const QLabel& label);

// Grows every label of a window that is not fixed-size to fit its text, for captions whose width
// in the user's font or language differs from the one the layout was drawn for. Each label starts
// again from the width it was laid out with, so captions in a shorter language take back their
// first widths.
void FitLabels(QWidget& window);

}  // namespace korvane
