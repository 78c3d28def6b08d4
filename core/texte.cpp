/*
 * Converts between Windows-1252 bytes and text, one byte per character, with haut1252 as the
 * forward map and octetDe as the reverse map of the 0x80 to 0x9F range. It also holds the files'
 * integer and line formats and the upper-casing and accent folding used by the answer and name
 * boxes.
 */
#include "core/texte.h"

#include <array>

namespace texte {
namespace {

// Characters of the bytes 0x80 to 0x9F; the undefined ones keep their own code.
constexpr std::array<char16_t, 32> haut1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int octetDe(char16_t c)
{
    // Below 0x80 and from 0xA0 to 0xFF a byte and its character share the code; only the 32 codes
    // in between need the table, and a character found in neither gives -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (haut1252[static_cast<size_t>(i)] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

QString depuisAnsi(const QByteArray &octets)
{
    // One byte always gives one character, so the result is sized in advance and filled in place.
    QString resultat(octets.size(), Qt::Uninitialized);
    QChar *sortie = resultat.data();
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const auto o = static_cast<unsigned char>(octets[i]);
        sortie[i] = (o >= 0x80 && o < 0xA0) ? QChar(haut1252[o - 0x80u]) : QChar(o);
    }
    return resultat;
}

QByteArray versAnsi(const QString &texte)
{
    QByteArray resultat(texte.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const int o = octetDe(texte[i].unicode());
        resultat[i] = static_cast<char>(o < 0 ? '?' : o);
    }
    return resultat;
}

QString sansControle(const QString &texte)
{
    QString propre;
    propre.reserve(texte.size());
    for (const QChar c : texte)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
            propre += c;
    return propre;
}

QByteArray versAnsiLigne(const QString &texte)
{
    return versAnsi(sansControle(texte));
}

bool representable(const QString &texte)
{
    for (const QChar c : texte)
        if (octetDe(c.unicode()) < 0)
            return false;
    return true;
}

QByteArray entierSigne(qint64 valeur)
{
    QByteArray r = QByteArray::number(valeur < 0 ? -valeur : valeur);
    r.prepend(valeur < 0 ? '-' : ' ');
    r.append(' ');
    return r;
}

QString nombreMessage(qint64 valeur)
{
    return (valeur < 0 ? QStringLiteral("-") : QStringLiteral(" "))
           + QString::number(valeur < 0 ? -valeur : valeur);
}

bool lireEntier(const QByteArray &champ, qint64 &valeur)
{
    const QByteArray t = champ.trimmed();
    qsizetype i = 0;
    bool negatif = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        negatif = t[i] == '-';
        ++i;
    }
    if (i >= t.size())
        return false;
    qint64 v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return false;
        // Checked before multiplying, so v stays far from the qint64 limit. Example: " -12 " trims
        // to "-12" and gives -12; a lone "-" or "+" has no digit and fails.
        if (v > 100000000000LL) // far beyond any field of the files
            return false;
        v = v * 10 + (t[i] - '0');
    }
    valeur = negatif ? -v : v;
    return true;
}

QList<QByteArray> lignes(const QByteArray &octets)
{
    QList<QByteArray> resultat;
    qsizetype debut = 0;
    const qsizetype n = octets.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = octets[i];
        if (c == '\r' || c == '\n') {
            resultat.append(octets.mid(debut, i - debut));
            // CR LF counts as one line end, so its LF is skipped here. Example: "a\r\n\nb" gives
            // "a", "", "b"; "a\r\n" gives only "a", since debut then equals n.
            if (c == '\r' && i + 1 < n && octets[i + 1] == '\n')
                ++i;
            debut = i + 1;
        }
        ++i;
    }
    if (debut < n)
        resultat.append(octets.mid(debut));
    return resultat;
}

QString sansBlancsDebut(const QString &t)
{
    qsizetype i = 0;
    while (i < t.size() && t[i] == QLatin1Char(' '))
        ++i;
    return t.mid(i);
}

QChar capitaleSaisie(QChar c)
{
    static const QString minuscules = QStringLiteral("àâéèêìîòôùûç");
    static const QString capitales = QStringLiteral("ÀÂÉÈÊÎÎÔÔÙÛÇ");
    const qsizetype k = minuscules.indexOf(c);
    if (k >= 0)
        return capitales[k];
    // Characters up to "z" other than the listed accented ones are put in upper case; anything
    // above is returned unchanged.
    return c.unicode() <= 'z' ? c.toUpper() : c;
}

QString replierAccents(const QString &texte)
{
    static const QString accents = QStringLiteral("ÀÂÉÈÊÎÔÙÛÇ");
    static const QString simples = QStringLiteral("AAEEEIOUUC");
    QString r = texte;
    for (QChar &c : r) {
        const qsizetype k = accents.indexOf(c);
        if (k >= 0)
            c = simples[k];
    }
    return r;
}

QChar caractereNom(QChar c)
{
    static const QString petites = QStringLiteral("âàéèêîôûùçëïü");
    static const QString capitales = QStringLiteral("ÂÀÉÈÊÎÔÛÙÇËÏÜ");
    // A listed small letter becomes the capital at the same index; other ASCII is upper-cased, and
    // anything else is left as it is for the test below, so "ñ" comes back null.
    const qsizetype k = petites.indexOf(c);
    if (k >= 0)
        c = capitales[k];
    else if (c.unicode() < 128)
        c = c.toUpper();
    const char16_t u = c.unicode();
    if (u == ' ' || u == '\'' || u == '-' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z')
        || capitales.contains(c))
        return c;
    return QChar();
}

QString replierNom(const QString &nom)
{
    static const QString trema = QStringLiteral("ËÏÜ");
    static const QString simples = QStringLiteral("EIU");
    // Accented capitals are folded first, then the diaereses, which replierAccents leaves alone.
    QString r = replierAccents(nom);
    for (QChar &c : r) {
        const qsizetype k = trema.indexOf(c);
        if (k >= 0)
            c = simples[k];
    }
    return r;
}

} // namespace texte
