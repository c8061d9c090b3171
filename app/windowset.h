// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/forms/form1.h"
#include "app/forms/form2.h"
#include "app/forms/form3.h"

namespace korvane {

// The program's three windows, created in order: the main window, then the version and the
// information windows, hidden until the menus show them. They live until the program ends.
struct WindowSet {
  WindowSet();

  TForm1 form1;
  TForm2 form2;
  TForm3 form3;
};

}  // namespace korvane
