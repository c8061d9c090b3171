// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace korvane {

class TDesignParams;

// Recomputes the derated allowable dissipation at the upper operating temperature and writes it
// as the text of its label.
void UpdateDeratedPc(TDesignParams& params);

}  // namespace korvane
