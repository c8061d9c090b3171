// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/errorbox.h"

#include <exception>

#include "app/desktop/desktop.h"
#include "core/calcerror.h"
#include "core/messages.h"

namespace korvane {

void ShowErrorBox(const QString& message) {
  Desktop::Instance().showError(ErrorBoxText(message));
}

// Does not tell the caller about an error, and what the handler changed before it stays changed. A
// caller needing the outcome sets a failure value first, as DesignDocument does with mayClose.
void Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const CalcError& error) {
    ShowErrorBox(error.Message());
  } catch (const std::exception& error) {
    ShowErrorBox(QString::fromLocal8Bit(error.what()));
  }
}

}  // namespace korvane
