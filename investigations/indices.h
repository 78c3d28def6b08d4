#pragma once
// The catalogue of clue templates of the investigations. A template is one text:
// the French sentence the pupil reads, ended by its period, immediately followed by
// the formula that says in terms of the children's numbers of games (a Luc, b Guy,
// c Anne, d Lisa) what the sentence means. A template's number in the catalogue is
// its identity: investigation codes name their clues by it.

#include <QString>

// Empties the 51 entries of session().catalogueindices, then fills entries 0 upward
// with the templates for 2 (33 templates), 3 (33) or 4 (40) children; for any other
// number the catalogue stays empty.
void chargerindices(int nombreenfants);

// The sentence of a template: up to and including its first period (the whole text
// when it has none).
QString phraseindice(const QString &modele);

// The formula of a template: everything after its first period (empty when it has
// none).
QString formuleindice(const QString &modele);
