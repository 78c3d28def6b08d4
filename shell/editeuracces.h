#pragma once
// The password and access editor's rules: the levels chosen for the seven
// protected entries of the menu Gestionnaire, the refusal of a level whose
// password is empty, and the save through ecrireacces.

#include <QByteArray>
#include <QString>

#include <array>

namespace editeuracces {

inline constexpr int entrees = 7;

// The level chosen on each strip: 0 "Tous", 1 "Enseignant", 2 "Gestionnaire", or
// -1 when none of its options is selected.
using Choix = std::array<int, entrees>;

// The levels read from niveauxmenus for the seven strips (digits 1 to 7); a digit
// that is not 0, 1 or 2 selects nothing.
Choix choixactuels(const QByteArray &niveauxmenus);

// niveauxmenus with digits 1 to 7 from the choice (0 where none is selected);
// digits 8 to 15 kept.
QByteArray nouveauxniveaux(const QByteArray &niveauxmenus, const Choix &choix);

enum class Refus {
    Aucun,
    Enseignant,     // a menu is reserved to the teacher, who has no password
    Gestionnaire,   // a menu is reserved to the manager, who has no password
};
Refus verifier(const Choix &choix, const QString &enseignant, const QString &gestionnaire);
QString messagerefus(Refus r);

// Saves the choice and the two passwords through ecrireacces (the access check
// uses them at once). Shows the message of a refusal or of a failed write, and
// returns true only when the file was written.
bool enregistrer(const Choix &choix, const QString &enseignant, const QString &gestionnaire);

} // namespace editeuracces
