#pragma once
// The rules every shipped problem keeps, checked by computation: the lesson
// editor's own field rules, and the consistency that the editor cannot see (the
// estimation's expected reply, answers that the answer check accepts with their
// unit, the keywords, a text that fits on the problem screen, calculator lines that
// give the answer from the numbers of the text). The generator refuses to write a
// problem that breaks one; the tests apply them to the shipped files.

#include "core/etatsession.h"

#include <QString>
#include <QStringList>

namespace fairelecons {

// The faults of a problem as a lesson file holds it (empty: sound). lecon decides
// whether decimals are allowed (from lesson 61).
QStringList controlerEnonce(const enonce &e, int lecon);

// The faults of the calculator lines that work out the answer of a problem text:
// each line is accepted by the calculator of the lesson (below lesson 61 without a
// remainder), every number in it comes from the text, from a known conversion
// (7 days, 60 minutes, 100 cm...) or from an earlier line, and the last line gives
// the answer (rounded to `arrondi` decimals when it is not -1).
QStringList controlerCalculs(const QString &texte, const QStringList &calculs, int arrondi,
                             const QString &reponse, int lecon);

// Text widths in twips: the problem screen's Arial 12 bold, and the information
// box's Arial 10. Taken from the published widths of the font, with a margin so
// that a screen measuring a little wider still holds the text.
double largeurEcran(const QString &texte);
double largeurInformation(const QString &texte);

} // namespace fairelecons
