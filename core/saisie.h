#pragma once
// The rules of a filtered text box, apart from any screen: how each arriving
// character is converted or refused, how long the text may grow, and an optional
// test of the whole text (a width measured on screen, for instance). The same rule
// applies to every way text arrives in a box: keys, paste, drag and drop, input
// methods.

#include <QChar>
#include <QString>

#include <functional>

struct RegleSaisie {
    // The character that an arriving character becomes, or a null QChar when it is
    // refused. texte is the box's text as it stands with what has arrived so far,
    // position the place where the character goes. Empty: taken as it comes.
    std::function<QChar(QChar c, const QString &texte, int position)> convertir;
    // The most characters the box holds.
    int longueurmax = 32767;
    // A test of the whole text after each character; a character that makes it
    // fail ends the insertion. Empty: no test.
    std::function<bool(const QString &texte)> accepte;
};

struct Saisie {
    QString texte;
    int curseur = 0; // the caret, after what was inserted
};

namespace saisie {

// True for a character that never enters a one-line box: line breaks, tabs, the
// Delete character and every other control or formatting character.
bool interdit(QChar c);

// The box's text once "arrivee" replaces the characters [debut, fin) of "texte":
// each arriving character in turn is converted or refused by the rule; the first
// one that would pass the length or fail the test ends the insertion, as a full
// box ends typing. Removing characters is always allowed; text refused whole over
// a selection leaves the selection in place.
Saisie inserer(const RegleSaisie &regle, const QString &texte, int debut, int fin, const QString &arrivee);

// The same for a box whose text went from "avant" to "apres" by one edit, the caret
// left at "curseur" after it: works out what was replaced and what arrived, and
// applies the rule to that.
Saisie appliquer(const RegleSaisie &regle, const QString &avant, const QString &apres, int curseur);

// The rules shared by several boxes.
// Digits 0 to 9 only.
RegleSaisie chiffres(int longueurmax);
// Any character a data file can hold (Windows-1252), nothing else.
RegleSaisie texteFichier(int longueurmax);

} // namespace saisie
