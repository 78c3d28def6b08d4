#pragma once
// The end of the program, as the pupil session sees it.

// Saves the pupil in session, shows the day summary and restores the display.
void terminer();
