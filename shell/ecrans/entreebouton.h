#pragma once
// Enter presses the focused button, default or not, in every window of the
// program: the pupils and teachers expect it of every button, while Qt gives it to
// the default button only outside dialogs.

// Installs the rule on the application, once.
void installerEntreeBouton();
