#pragma once

namespace korvane {

// Starts the program: the application, its look, the three windows, the main one shown; runs
// until the main window closes.
int RunKorvane(int& argc, char** argv);

}  // namespace korvane
