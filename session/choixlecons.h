#pragma once
// The lesson chooser apart from its screen: the lessons offered, the nameless run
// that a choice starts, and the chooser's boxes. The run has no pupil file: it never
// sets aenregistrer, so nothing of it is ever written.

#include "core/activites.h"

#include <QList>
#include <QString>

namespace choixlecons {

// One line of the chooser's list.
struct Element {
    int lecon = 0;
    QString texte; // "Leçon 12 : 3e année"
};

// The lessons of cataloguelecons that hold their ten written problems, in
// increasing order.
QList<Element> elements();

// The programme of the chosen lessons: their three-digit codes in increasing order
// (a lesson chosen twice counts once; numbers outside 1 to 150 are left out).
QString programme(QList<int> lecons);

// The fresh start of a nameless run, when the chooser opens: position 0, no names,
// blank results, fresh in-progress fields, zero tallies, the default activities,
// and no write due.
void commencer();

enum class Issue {
    lancee,         // the programme is set: the sequencer can take over
    aucunelecon,    // no lesson chosen (the help was shown)
    aucuneactivite, // no activity ticked (the notice was shown)
};

// "&Choisir": sets the programme of the chosen lessons, the first lesson and its
// first drawing, and the ticked activities. Shows the help when no lesson is
// chosen and "Aucune activité n'a été choisie." when no activity is ticked.
Issue choisir(const QList<int> &lecons, const activites::Coches &coches);

// The chooser's help box.
void aide();

} // namespace choixlecons
