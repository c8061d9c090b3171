// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QLineEdit;

namespace korvane {

// Makes an edit field refuse typed characters other than 0 to 9. Pasted and dropped text still
// goes in, and the field can still be emptied.
void MakeDigitsOnly(QLineEdit* field);

}  // namespace korvane
