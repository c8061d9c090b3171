// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace korvane {

// Starts the program: the application, its look, the three windows, the main one shown; runs
// until the main window closes.
int RunKorvane(int& argc, char** argv);

}  // namespace korvane
