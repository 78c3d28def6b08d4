#pragma once
// The estimation question of a base problem: either four round numbers of which
// exactly one is the nearest to the answer, spaced widely enough that the pupil
// estimates instead of computing, or "is the answer greater than n?" with n a round
// number well away from the answer.

#include "hasardfixe.h"

#include <QString>

#include <set>

namespace fairelecons {

struct Estimation {
    QString question; // "20/40/60/80" or ">50"
    QString lettre;   // "a" to "d", or "o" / "n"
};

// The question for an answer given in thousandths. choix asks for four numbers
// (a "greater than" question is made when no four choices fit the rules). With
// entiers (whole-number lessons, whole answers) the numbers asked are whole.
// Neither the answer itself nor a number of aEviter (the numbers of the text, in
// thousandths) is ever a choice or the threshold.
Estimation faireEstimation(qint64 reponse, bool choix, bool entiers, const std::set<qint64> &aEviter,
                           HasardFixe &h);

} // namespace fairelecons
