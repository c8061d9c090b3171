// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QDialog;
class QWidget;

namespace korvane {

// Centres a window on its screen the first time it is shown; later showings find it where it was
// left (Qt keeps the place of a window that has been moved once).
void CentreOnFirstShow(QWidget& window);

// Shows a window modally: its show handler first, inside the error guard, so an error is shown
// before the window appears; then the window opens all the same. The result is ignored.
void ShowModal(QDialog& dialog, const std::function<void()>& showHandler = {});

}  // namespace korvane
