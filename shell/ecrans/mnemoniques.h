#pragma once
// Alt and the underlined letter of a button press that button, on every screen of
// the main window, before a menu of the menu bar with the same letter: the pupil or
// the teacher reads the letter on the button in front of them ("&Imprimer" wins
// over "&Informations", "&Continuer" over "&Couleurs"). A letter that no button
// shown and enabled carries still opens its menu.

// Installs the rule on the application, once.
void installerMnemoniques();
