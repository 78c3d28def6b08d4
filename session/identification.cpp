#include "session/identification.h"

namespace identification {

QChar filtrer(int champ, QChar c, bool champvide)
{
    if (champ == 0)
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c : QChar();
    if (c == QLatin1Char(' '))
        return champvide ? QChar() : c;
    static const QString petites = QStringLiteral("âàéèêîôûùç");
    static const QString grandes = QStringLiteral("ÂÀÉÈÊÎÔÛÙÇ");
    QChar m = c;
    const qsizetype k = petites.indexOf(c);
    if (k >= 0)
        m = grandes[k];
    else if (c.unicode() < 128)
        m = c.toUpper();
    const char16_t u = m.unicode();
    if (u == '\'' || u == '-' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || grandes.contains(m))
        return m;
    return QChar();
}

bool champvalide(int champ, const QString &texte)
{
    return texte.size() > (champ == 0 ? 0 : 1);
}

QString avischamp(int champ)
{
    static const char *fins[3] = {"le numéro de ton groupe.", "ton prénom.", "ton nom."};
    return QStringLiteral("Écris ") + QString::fromUtf8(fins[champ < 0 || champ > 2 ? 0 : champ]);
}

} // namespace identification
