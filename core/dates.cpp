#include "core/dates.h"

#include <array>

QString datefrancaise(const QDate &date)
{
    if (!date.isValid())
        return {};
    // The names are the program's own: neither the system's locale nor the locale
    // data a build happens to carry can change them.
    static const std::array<const char *, 12> mois = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                                      "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
    const QString jour = date.day() == 1 ? QStringLiteral("1er") : QString::number(date.day());
    return jour + QLatin1Char(' ') + QString::fromUtf8(mois[static_cast<size_t>(date.month() - 1)]) + QLatin1Char(' ')
           + QString::number(date.year());
}
