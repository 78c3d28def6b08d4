#pragma once
// The kinds of problems: for each kind, how its numbers are drawn for a lesson and
// a place in the lesson, what the answer is and how a pupil works it out on the
// calculator. The stories that dress a kind in words are in sources/histoires.txt.

#include "hasardfixe.h"
#include "nombres.h"

#include <QString>
#include <QStringList>

#include <map>

namespace fairelecons {

struct Tirage;

// The first lesson of the sixth grade, where a decimal is first divided by a
// whole number.
constexpr int premiereLeconDivisionDecimale = 126;

// Where a problem stands: its lesson, its place in the lesson (1 easiest to 10
// hardest), the lesson's scale for counted things, and whether it is the help
// problem, a simpler problem of the same kind with smaller, rounder numbers.
struct Contexte {
    int lecon = 1;
    int rang = 1;
    qint64 grandeur = 10;
    bool aide = false;
    const Tirage *base = nullptr; // for the help problem: the base problem's draw
    // The story's bounds by slot (a bicycle costs 80 $ at least), which the help
    // problem keeps too: its numbers may be smaller, never untrue to the story.
    const std::map<QString, std::pair<qint64, qint64>> *bornes = nullptr;

    bool decimaux() const { return lecon >= 61; }
    // Dividing a decimal (a sum with its cents, a measure) by a whole number, or
    // a division whose quotient has decimals, waits for the sixth grade.
    bool divisionDecimale() const { return lecon >= premiereLeconDivisionDecimale; }
};

// The answer of a division with a remainder: the next whole number (one more car
// for the pupils left) or the previous one (the full boxes only).
constexpr int parExces = -2;
constexpr int parDefaut = -3;

struct Tirage {
    std::map<QString, Nombre> nombres; // the numbers of the story, by slot name
    std::map<QString, QString> mots;   // words that go with them ("la moitié")
    Nombre reponse;
    QStringList calculs;               // the calculator lines, one step each
    int arrondi = -1;                  // decimals the answer is rounded to; -1 exact, or parExces / parDefaut
};

// Draws the numbers of one problem. False when the draw breaks a rule of the kind
// (the caller draws again).
using FonctionTirage = bool (*)(const Contexte &, HasardFixe &, Tirage &);

struct Sorte {
    const char *nom;
    FonctionTirage tirer;
};

// The kind of that name, or nullptr.
const Sorte *trouverSorte(const QString &nom);

// Every kind, for the checks of the sources.
QStringList nomsSortes();

} // namespace fairelecons
