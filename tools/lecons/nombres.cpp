/*
 * Writes Nombre values, held in thousandths, as French-style text. One internal writer splits off
 * the sign, groups whole digits by three only from 10 000 up, shows money with two cent digits and
 * drops trailing zeros elsewhere; the public writers only choose the separator and grouping.
 */
#include "nombres.h"

namespace fairelecons {
namespace {

QString grouper(qint64 entier, QChar separateur)
{
    QString chiffres = QString::number(entier);
    if (entier < 10000)
        return chiffres;
    // 1234567 (size 7): insert at 4, then at 1, giving "1 234 567".
    for (qsizetype i = chiffres.size() - 3; i > 0; i -= 3)
        chiffres.insert(i, separateur);
    return chiffres;
}

QString ecrire(const Nombre &n, QChar separateur, bool groupe)
{
    const bool negatif = n.milliemes < 0;
    const qint64 m = negatif ? -n.milliemes : n.milliemes;
    const qint64 entier = m / 1000;
    QString r = groupe ? grouper(entier, separateur) : QString::number(entier);
    qint64 reste = m % 1000;
    if (n.forme == Forme::argent) {
        if (reste != 0)
            r += QLatin1Char(',') + QStringLiteral("%1").arg(reste / 10, 2, 10, QLatin1Char('0'));
    } else if (reste != 0) {
        QString decimales = QStringLiteral("%1").arg(reste, 3, 10, QLatin1Char('0'));
        // 2500 thousandths: "500" trims to "5", giving "2,5".
        while (decimales.endsWith(QLatin1Char('0')))
            decimales.chop(1);
        r += QLatin1Char(',') + decimales;
    }
    return negatif ? QLatin1Char('-') + r : r;
}

} // namespace

QString ecrireNombre(const Nombre &n, QChar separateur)
{
    return ecrire(n, separateur, true);
}

QString ecrireDansTexte(const Nombre &n)
{
    const QString t = ecrire(n, QChar(0x00A0), true);
    return n.forme == Forme::argent ? t + QStringLiteral(" $") : t;
}

QString ecrireCalcul(const Nombre &n)
{
    return ecrire(n, QLatin1Char(' '), false);
}

QString ecrireMilliemes(qint64 milliemes)
{
    return ecrire(Nombre::decimal(milliemes), QLatin1Char(' '), false);
}

} // namespace fairelecons
