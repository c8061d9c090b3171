// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

namespace korvane {

// Shows the error box with the message's text (through the desktop's services). Modal; returns
// when dismissed.
void ShowErrorBox(const QString& message);

// Runs one event handler. An error ends it where it is raised and goes to the error box, so no
// exception ever crosses into Qt's event loop.
void Guarded(const std::function<void()>& handler);

}  // namespace korvane
