// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"

int main(int argc, char* argv[]) {
  return korvane::RunKorvane(argc, argv);
}
