#include "core/diction.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace diction {

namespace {

const std::array<const char *, 17> unites = {"zéro", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit",
                                             "neuf", "dix", "onze", "douze", "treize", "quatorze", "quinze", "seize"};

QString unite(int n)
{
    return QString::fromUtf8(unites[static_cast<size_t>(n)]);
}

QString moinsdecent(int n)
{
    if (n < 17)
        return unite(n);
    if (n < 20)
        return QStringLiteral("dix-") + unite(n - 10);
    const int d = n / 10;
    const int u = n % 10;
    if (d == 7) // soixante-dix, soixante et onze, soixante-douze …
        return u == 1 ? QStringLiteral("soixante et onze") : QStringLiteral("soixante-") + moinsdecent(10 + u);
    if (d == 9)
        return QStringLiteral("quatre-vingt-") + moinsdecent(10 + u);
    if (d == 8)
        return u == 0 ? QStringLiteral("quatre-vingts") : QStringLiteral("quatre-vingt-") + unite(u);
    static const std::array<const char *, 7> dizaines = {"", "", "vingt", "trente", "quarante", "cinquante", "soixante"};
    const QString base = QString::fromUtf8(dizaines[static_cast<size_t>(d)]);
    if (u == 0)
        return base;
    if (u == 1)
        return base + QStringLiteral(" et un");
    return base + QLatin1Char('-') + unite(u);
}

// Below a thousand. Before "mille" the "s" of "quatre-vingts" and "cents" goes:
// "quatre-vingt mille", "deux cent mille".
QString moinsdemille(int n, bool devantmille)
{
    const int c = n / 100;
    const int r = n % 100;
    QString t;
    if (c == 0)
        t = moinsdecent(r);
    else {
        t = c == 1 ? QStringLiteral("cent") : unite(c) + QStringLiteral(" cent");
        if (r == 0) {
            if (c > 1)
                t += QLatin1Char('s');
        } else {
            t += QLatin1Char(' ') + moinsdecent(r);
        }
    }
    if (devantmille && t.endsWith(QLatin1String("vingts")))
        t.chop(1);
    if (devantmille && t.endsWith(QLatin1String("cents")))
        t.chop(1);
    return t;
}

// A number as written in a text: its digits, perhaps grouped by blanks
// ("46 471"), perhaps with a decimal part after a comma.
struct Nombre {
    qint64 entier = 0;
    QString decimales; // the digits after the comma, as written
    bool lu = false;

    double valeur() const
    {
        return static_cast<double>(entier)
               + (decimales.isEmpty() ? 0.0 : QStringLiteral("0.%1").arg(decimales).toDouble());
    }
};

Nombre lirenombre(const QString &entier, const QString &decimales)
{
    Nombre n;
    QString chiffres = entier;
    chiffres.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).remove(QChar(0x202F));
    n.entier = chiffres.toLongLong(&n.lu);
    n.decimales = decimales;
    return n;
}

// "3,05" is "trois virgule zéro cinq", "4,50" "quatre virgule cinquante".
QString decimalenlettres(const Nombre &n)
{
    QString t = enlettres(n.entier);
    if (n.decimales.isEmpty())
        return t;
    t += QStringLiteral(" virgule");
    int i = 0;
    while (i < n.decimales.size() - 1 && n.decimales.at(i) == QLatin1Char('0')) {
        t += QStringLiteral(" zéro");
        ++i;
    }
    return t + QLatin1Char(' ') + enlettres(n.decimales.mid(i).toLongLong());
}

struct Unite {
    const char *ecrite;
    const char *dite; // singular; the plural adds "s"
};

const std::array<Unite, 20> unitesmesure = {{
    {"kg", "kilogramme"},  {"KG", "kilogramme"}, {"g", "gramme"},      {"km", "kilomètre"},
    {"KM", "kilomètre"},   {"cm", "centimètre"}, {"CM", "centimètre"}, {"mm", "millimètre"},
    {"MM", "millimètre"},  {"m", "mètre"},       {"M", "mètre"},       {"mL", "millilitre"},
    {"ml", "millilitre"},  {"ML", "millilitre"}, {"L", "litre"},       {"h", "heure"},
    {"min", "minute"},     {"MIN", "minute"},    {"$", "dollar"},      {"%", "pour cent"},
}};

QString quantite(const Nombre &n, const QString &ecrite)
{
    if (ecrite == QLatin1String("%"))
        return decimalenlettres(n) + QStringLiteral(" pour cent");
    if (ecrite == QLatin1String("$")) {
        // Dollars and cents, as said at the shop: "douze dollars cinquante".
        if (n.decimales.size() > 2)
            return decimalenlettres(n) + QStringLiteral(" dollars");
        const int cents = n.decimales.isEmpty() ? 0 : QString(n.decimales + QStringLiteral("00")).left(2).toInt();
        const QString dollars =
            enlettres(n.entier) + (n.entier >= 2 ? QStringLiteral(" dollars") : QStringLiteral(" dollar"));
        if (cents == 0)
            return dollars;
        if (n.entier == 0)
            return enlettres(cents) + (cents >= 2 ? QStringLiteral(" cents") : QStringLiteral(" cent"));
        return dollars + QLatin1Char(' ') + enlettres(cents);
    }
    for (const Unite &u : unitesmesure) {
        if (ecrite == QLatin1String(u.ecrite)) {
            // From 2 on, a French quantity is plural: "1,5 litre", "2 litres".
            const QString mot = QString::fromUtf8(u.dite) + (n.valeur() >= 2 ? QStringLiteral("s") : QString());
            return decimalenlettres(n) + QLatin1Char(' ') + mot;
        }
    }
    return decimalenlettres(n) + QLatin1Char(' ') + ecrite;
}

QString ordinalecrit(const Nombre &n, const QString &suffixe)
{
    const bool pluriel = suffixe.endsWith(QLatin1Char('s'));
    const bool feminin = suffixe.startsWith(QLatin1String("r")) || suffixe.startsWith(QLatin1String("èr"));
    return ordinal(n.entier, feminin) + (pluriel ? QStringLiteral("s") : QString());
}

// A word written letter by letter, the words apart by two blanks or more, is read
// as the words it spells.
QString motsepeles(const QString &t)
{
    static const QRegularExpression epele(
        QStringLiteral("(?<![\\p{L}\\p{N}])\\p{Lu}(?: +\\p{Lu}(?![\\p{L}\\p{N}])){3,}"));
    static const QRegularExpression separation(QStringLiteral(" {2,}"));
    QString resultat;
    qsizetype fin = 0;
    for (auto it = epele.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QStringList mots = m.captured().split(separation);
        for (QString &mot : mots)
            mot.remove(QLatin1Char(' '));
        QString dit = mots.join(QLatin1Char(' ')).toLower();
        dit[0] = dit.at(0).toUpper();
        resultat += t.mid(fin, m.capturedStart() - fin) + dit;
        fin = m.capturedEnd();
    }
    return resultat + t.mid(fin);
}

// The lines of a text joined into one: a line break inside a sentence is only the
// layout's, but the choices of a question are read apart, with the pause of a
// comma, and the sentence after them with a full stop: "A) 5 LIVRES" then
// "B) 10 LIVRES" is "A : 5 LIVRES, B : 10 LIVRES".
QString lignesjointes(const QString &t)
{
    static const QRegularExpression coupure(QStringLiteral("\\r\\n|\\r|\\n"));
    static const QRegularExpression choix(QStringLiteral("^([A-D])\\) "));
    QString resultat;
    bool choixavant = false;
    for (QString ligne : t.split(coupure)) {
        ligne = ligne.trimmed();
        if (ligne.isEmpty())
            continue;
        const bool estchoix = ligne.contains(choix);
        ligne.replace(choix, QStringLiteral("\\1 : "));
        if (!resultat.isEmpty()) {
            // After the last choice, what follows is a sentence of its own.
            const bool pause = choixavant && resultat.back().isLetterOrNumber();
            resultat += !pause ? QStringLiteral(" ") : estchoix ? QStringLiteral(", ") : QStringLiteral(". ");
        }
        resultat += ligne;
        choixavant = estchoix;
    }
    return resultat;
}

QString nombresenlettres(const QString &t)
{
    static const QRegularExpression nombre(QStringLiteral(
        "(?<![\\p{L}\\p{N},])(\\d{1,3}(?:[ \\x{00A0}\\x{202F}]\\d{3})+(?![\\p{N}])|\\d+)(?:,(\\d+))?"
        "(?:(res|ères|ers|èmes|es|re|ère|er|ème|e)(?![\\p{L}\\p{N}])"
        "|[ \\x{00A0}\\x{202F}]?(kg|KG|km|KM|cm|CM|mm|MM|mL|ml|ML|min|MIN|g|m|M|L|h|\\$|%)(?![\\p{L}\\p{N}'’]))?"));
    QString resultat;
    qsizetype fin = 0;
    for (auto it = nombre.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const Nombre n = lirenombre(m.captured(1), m.captured(2));
        if (!n.lu)
            continue; // too long to be a quantity: left to the voice
        QString dit;
        if (!m.captured(3).isEmpty() && n.decimales.isEmpty())
            dit = ordinalecrit(n, m.captured(3));
        else if (!m.captured(3).isEmpty())
            dit = decimalenlettres(n) + m.captured(3);
        else if (!m.captured(4).isEmpty())
            dit = quantite(n, m.captured(4));
        else
            dit = decimalenlettres(n);
        resultat += t.mid(fin, m.capturedStart() - fin) + dit;
        fin = m.capturedEnd();
    }
    return resultat + t.mid(fin);
}

} // namespace

QString enlettres(qint64 nombre)
{
    if (nombre < 0)
        return QStringLiteral("moins ") + enlettres(-nombre);
    if (nombre == 0)
        return unite(0);
    struct Rang {
        qint64 valeur;
        const char *nom;
    };
    static const std::array<Rang, 2> rangs = {{{1000000000, "milliard"}, {1000000, "million"}}};
    QStringList mots;
    qint64 reste = nombre;
    for (const Rang &r : rangs) {
        const qint64 q = reste / r.valeur;
        if (q == 0)
            continue;
        // "deux cents millions": before a noun the "s" stays.
        mots << enlettres(q) + QLatin1Char(' ') + QString::fromUtf8(r.nom) + (q > 1 ? QStringLiteral("s") : QString());
        reste %= r.valeur;
    }
    const int milliers = static_cast<int>(reste / 1000);
    if (milliers == 1)
        mots << QStringLiteral("mille");
    else if (milliers > 1)
        mots << moinsdemille(milliers, true) + QStringLiteral(" mille");
    if (reste % 1000 != 0)
        mots << moinsdemille(static_cast<int>(reste % 1000), false);
    return mots.join(QLatin1Char(' '));
}

QString ordinal(qint64 nombre, bool feminin)
{
    if (nombre == 1)
        return feminin ? QStringLiteral("première") : QStringLiteral("premier");
    QString t = enlettres(nombre);
    if (t.endsWith(QLatin1String("vingts")) || t.endsWith(QLatin1String("cents")))
        t.chop(1);
    if (t.endsWith(QLatin1String("cinq")))
        t += QLatin1Char('u');
    else if (t.endsWith(QLatin1String("neuf")))
        t.back() = QLatin1Char('v');
    else if (t.endsWith(QLatin1Char('e')))
        t.chop(1);
    return t + QStringLiteral("ième");
}

QString pourloreille(const QString &texte)
{
    QString t = texte;
    t.replace(QChar(0x2019), QLatin1Char('\'')); // the typographic apostrophe
    t = lignesjointes(t);
    t = motsepeles(t);
    // The keywords' parentheses only mark the words to underline.
    t.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    t = nombresenlettres(t);
    // A unit named alone, as in "Termine la réponse par « $ ».".
    t.replace(QLatin1Char('$'), QStringLiteral(" dollars ")).replace(QLatin1Char('%'), QStringLiteral(" pour cent "));
    return t.simplified();
}

} // namespace diction
