#pragma once
// A wait of an activity screen that keeps the window alive (a message held for a
// few seconds, text written at reading speed).

class QObject;

// Waits through the clock seam with the menus that could open other screens or
// change the screen in front disabled meanwhile. False when the screen was closed
// during the wait (the caller must then stop touching it).
bool attendreecran(QObject *ecran, double secondes);
