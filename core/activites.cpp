/*
 * Keeps the four activity boxes consistent and converts them to and from the digit string. Boxes 1
 * to 3 stand for the digits "0" to "2"; for example, "02" ticks boxes 1 and 3 and leaves box 0
 * unticked.
 */
#include "core/activites.h"

namespace activites {

Coches apreschangement(Coches coches, int boite)
{
    if (boite == 0) {
        if (coches[0])
            coches[1] = coches[2] = coches[3] = true;
    } else if (boite >= 1 && boite <= 3) {
        if (!coches[static_cast<size_t>(boite)])
            coches[0] = false;
        else if (coches[1] && coches[2] && coches[3])
            coches[0] = true;
    }
    return coches;
}

Coches depuischiffres(const QString &chiffres)
{
    Coches c{};
    for (int k = 0; k < 3; ++k)
        c[static_cast<size_t>(k + 1)] = chiffres.contains(QChar(u'0' + k));
    c[0] = c[1] && c[2] && c[3];
    return c;
}

QString chiffres(const Coches &coches)
{
    QString t;
    for (int k = 0; k < 3; ++k)
        if (coches[static_cast<size_t>(k + 1)])
            t += QChar(u'0' + k);
    return t;
}

} // namespace activites
