#pragma once
// Start-up, apart from its screens. (The end of the program belongs to the pupil
// session: session/fin.h.)

#include <QString>

// The data files start-up requires, in the order they are checked.
// Returns the full path of the first one that cannot be opened, or an empty text.
QString verifierfichiersdonnees();

// Second half of start-up, steps 2 and 3: the settings' defaults, then "defaut", else
// "defaut1" (which then is written back to "defaut"). Returns true when settings
// were read (dossiereleves not empty), after putting the pupils' folder in its
// final form (trailing separator, "\" on Windows and "/" elsewhere; on Windows, a
// diskette drive's root).
bool lireparametresdemarrage();
