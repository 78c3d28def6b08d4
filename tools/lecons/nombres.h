#pragma once
// The numbers of the generated problems, held exactly in thousandths so that the
// answers never suffer from binary rounding, and written the way the problems and
// the calculator write them.

#include <QString>
#include <QtGlobal>

namespace fairelecons {

enum class Forme {
    entier,   // a count: "12", "12 345"
    decimal,  // a measure: "2,5", "1,25"
    argent,   // dollars: "12 $", "12,50 $" (cents always shown with two digits)
};

struct Nombre {
    qint64 milliemes = 0;
    Forme forme = Forme::entier;

    static Nombre entier(qint64 n) { return {n * 1000, Forme::entier}; }
    static Nombre decimal(qint64 milliemes) { return {milliemes, Forme::decimal}; }
    static Nombre dollars(qint64 cents) { return {cents * 10, Forme::argent}; }

    bool estEntier() const { return milliemes % 1000 == 0; }
    qint64 partieEntiere() const { return milliemes / 1000; }
};

// The number alone, with the decimal comma: "12", "2,5", "12,50" (money), digits
// of 10 000 and more grouped by three with the separator given.
QString ecrireNombre(const Nombre &n, QChar separateur = QLatin1Char(' '));

// The number as a problem text shows it: thousands grouped with a no-break space
// (so that a number is never cut at the end of a line), " $" after an amount.
QString ecrireDansTexte(const Nombre &n);

// The number as a pupil types it on the calculator: no grouping, decimal comma.
QString ecrireCalcul(const Nombre &n);

// A whole number of thousandths written with the decimal comma and without
// trailing zeros ("2,5"), as in estimations and calculations.
QString ecrireMilliemes(qint64 milliemes);

} // namespace fairelecons
