#pragma once
// The rules every shipped problem keeps, checked by computation: the lesson
// editor's own field rules, and the consistency that the editor cannot see (the
// estimation's expected reply, answers that the answer check accepts with their
// unit, the keywords, a text that fits on the problem screen, calculator lines that
// give the answer from the numbers of the text). The generator refuses to write a
// problem that breaks one; the tests apply them to the shipped files.

#include "sortes.h"

#include "core/etatsession.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <map>
#include <set>

namespace fairelecons {

// The faults of a problem as a lesson file holds it (empty: sound). lecon decides
// whether decimals are allowed (from lesson 61).
QStringList controlerEnonce(const enonce &e, int lecon);

// The faults of the calculator lines that work out the answer of a problem text:
// each line is accepted by the calculator of the lesson (below lesson 61 without a
// remainder), every number in it comes from the text, from a known conversion
// (7 days, 60 minutes, 100 cm...) or from an earlier line, and the last line gives
// the answer (rounded to `arrondi` decimals when it is not -1; with parExces or
// parDefaut, the quotient of the last line taken to the next or the previous whole
// number, as when a remainder needs one more car or leaves a box unfilled; the
// division may then leave a remainder).
QStringList controlerCalculs(const QString &texte, const QStringList &calculs, int arrondi,
                             const QString &reponse, int lecon);

// The help problem is a simpler problem of the same kind: its answer smaller,
// its numbers no larger than the base problem's, no decimals, no regrouping (a
// carry or a borrow) and no more calculator steps than the base problem has,
// and only operations the base problem uses.
QStringList controlerAide(const enonce &e, const QStringList &calculsbase, const QStringList &calculsaide);

// The French of a finished text: "de", "que", "le", "la"... elided before a vowel
// or a mute h, "de le" and "à les" contracted, a past participle of a measure
// ("couru", "coûté") left invariable, "combien de" followed by a plural, and none
// of the clumsy turns that templates can give ("le tout (en tout)").
QStringList controlerFrancais(const QString &texte);

// Whether a word ending in s or x is the same in the singular ("fois", "prix").
bool invariableAuPluriel(const QString &mot);

// A decimal number below 2 followed by a word in the plural: "1,4 litres"
// (captures: the number, the word).
const QRegularExpression &decimalSingulier();

// A help problem is made of whole sentences: each has a conjugated verb
// ("12 jeunes, 4 par tente." is a fragment).
QStringList controlerPhrasesAide(const QString &texte);

// Stories that could happen: banknotes of 5, 10, 20, 50 or 100 $; tips of 10 to
// 20 %; the sales tax of Québec as its two taxes or about 15 %; 20 to 72 pupils
// in a school bus; and the other bounds a story writes in its own words.
QStringList controlerVraisemblance(const QString &texte);

// The numbers of a problem, base or help, within the bounds of its story (by slot,
// "reponse" for the answer): a help problem may be smaller, never untrue to the
// story. Bounds and numbers in whole units.
QStringList controlerBornes(const std::map<QString, std::pair<qint64, qint64>> &bornes,
                            const std::map<QString, Nombre> &nombres, const Nombre &reponse);

// A unit the text writes in short ("3 L", "250 g") is one that the answer check
// accepts when the pupil types it after the answer's number.
QStringList controlerUnitesDuTexte(const QString &texte, const QString &reponse);

// The numbers written in a text, in thousandths (thousands grouped with a
// no-break space, decimals with a comma).
std::set<qint64> nombresDuTexte(const QString &texte);

// Text widths in twips: the problem screen's Arial 12 bold, and the information
// box's Arial 10. Taken from the published widths of the font, with a margin so
// that a screen measuring a little wider still holds the text.
double largeurEcran(const QString &texte);
double largeurInformation(const QString &texte);

} // namespace fairelecons
