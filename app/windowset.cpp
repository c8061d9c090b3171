// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windowset.h"

namespace korvane {

WindowSet::WindowSet() : form2(&form1), form3(form1.Params(), &form1) {
  form1.SetDialogs(&form2, &form3);
}

}  // namespace korvane
