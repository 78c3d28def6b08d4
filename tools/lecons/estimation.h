#pragma once
// The estimation question of a base problem: either four round numbers of which
// exactly one is the nearest to the answer, or "is the answer greater than n?" with
// n a round number that the answer is not.

#include "hasardfixe.h"

#include <QString>

namespace fairelecons {

struct Estimation {
    QString question; // "20/40/60/80" or ">50"
    QString lettre;   // "a" to "d", or "o" / "n"
};

// The question for an answer given in thousandths. choix asks for four numbers.
// With entiers (whole-number lessons, whole answers) the numbers asked are whole.
Estimation faireEstimation(qint64 reponse, bool choix, bool entiers, HasardFixe &h);

} // namespace fairelecons
