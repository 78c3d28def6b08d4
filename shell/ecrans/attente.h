#pragma once
// A wait of an activity screen that keeps the window alive (a message held for a
// few seconds, text written at reading speed).

class QWidget;

// Waits through the clock seam with the menus that could open other screens or
// change the screen in front disabled meanwhile. False when the screen was closed
// or taken off the screen during the wait (its window closed at the end of the
// program, or by a restart): the wait then ends at once, and the caller must stop
// touching the screen.
bool attendreecran(QWidget *ecran, double secondes);
