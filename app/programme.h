#pragma once
// The whole program once QApplication exists: the data folder chosen and filled, the
// seams installed, the start screen shown, the event loop run. main() calls it with
// the designed behaviour; the start-up measurement of bench/ calls it with its own
// options so that it times the very same path.

#include <functional>

struct OptionsProgramme {
    // The splash's wait in milliseconds; negative keeps the designed wait.
    int attente = -1;
    // Called once the first screen after the splash is shown on the display.
    std::function<void()> premierEcranAffiche;
};

int programme(const OptionsProgramme &options = {});
