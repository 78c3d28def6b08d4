#pragma once
// The program put together: every numbered screen and the class that builds it, and
// what the pupil session does when the program restarts or ends. The main window
// (shell/ecrans/mdi1.h) receives it; a new screen is registered here.

#include "shell/ecrans/mdi1.h"

const Assemblage &assemblage();
