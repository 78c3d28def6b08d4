#pragma once
// Random draws: one generator, seeded from the clock at start-up and each time the
// sequencer moves on. Tests seed it, or script the next draws.

#include <QList>

namespace hasard {

// A uniform number in [0, 1).
double tirage();
// Seeds the generator from the clock.
void semerHorloge();
// Seeds it with a fixed value (tests, benchmarks).
void semer(quint32 graine);
// The next draws will be these values, in order, before the generator resumes.
void imposer(const QList<double> &valeurs);

} // namespace hasard

// Rounding as the program does it: to the nearest whole number, halves to the
// even neighbour (2.5 gives 2, 3.5 gives 4).
long long arrondi(double valeur);
