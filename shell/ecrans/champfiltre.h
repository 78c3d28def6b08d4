#pragma once
// One filter for every filtered text box: the box's rule (core/saisie.h) applies to
// whatever way text arrives in it (typed keys, AltGr, paste from the menu, Ctrl+V
// or the middle button, drag and drop, input-method commits, a text set by the
// program). Delete and Backspace edit as usual and never insert anything.
//
//     filtrer(m_texte1, saisie::chiffres(3));           // digits, three at most
//     RegleSaisie r;                                      // or a rule of its own
//     r.convertir = [](QChar c, const QString &, int) { return c.toUpper(); };
//     r.longueurmax = 24;
//     filtrer(champ, r);
//
// The box's own maxLength is not used: the rule holds the limit (a maxLength would
// cut pasted text before refused characters are taken out of it).

#include "core/saisie.h"

class QLineEdit;

// Puts the rule on the box, in place of any it had.
void filtrer(QLineEdit *champ, RegleSaisie regle);

// Changes the most characters a filtered box holds; the text already in it is kept.
void limiterChamp(QLineEdit *champ, int longueurmax);

// The most characters a filtered box holds (its maxLength when it has no filter).
int limiteChamp(const QLineEdit *champ);
