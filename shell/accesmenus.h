#pragma once
// The access check of the protected menus: which level each entry requires, when
// the password prompt must be shown, what a typed password grants, and which
// screen opens in which mode.

#include "core/saisie.h"

#include <QString>

namespace accesmenus {

// Codes of the protected entries, as put in modeecran by their menu handlers.
inline constexpr int inscrire = 0;
inline constexpr int supprimer = 1;
inline constexpr int modifier = 2;
inline constexpr int resultats = 3;
inline constexpr int parametres = 5;
inline constexpr int imprimer = 7;
inline constexpr int motdepasse = 8;
inline constexpr int editeurproblemes = 9;
inline constexpr int editeurenquetes = 10;
// "Vue d'ensemble de la classe": guarded as "&Afficher les résultats " (digit 4).
inline constexpr int vueclasse = 11;
inline constexpr int guide = 99;

// The level (0 everyone, 1 teacher, 2 manager) that the entry of this code requires.
int niveaurequis(int code);

// After the entry is chosen (modeecran and niveauexige set): true when the password
// prompt must open, false when ouvrirmenu can run at once.
bool fautdemander();

// The prompt's "&OK" (with the typed text) or "&Annuler" (ok false): the level granted.
void verifiermotdepasse(const QString &saisi, bool ok);

// The check of ouvrirmenu: true when the level proved opens the chosen entry.
bool autorise();

// The screen (navigation number) that the entry of this code opens, and the mode it
// is handed in modeecran.
int ecranpour(int code);
int modepour(int code);

// The character filter of the password boxes: the character turned to a capital,
// or a null character when it is refused.
QChar filtrermotdepasse(QChar c);

// The rule of every password box (the prompt and the password editor): that
// filter, twelve characters at most.
RegleSaisie reglemotdepasse();

} // namespace accesmenus
