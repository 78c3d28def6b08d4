/*
 * Filters edits of one-line boxes: appliquer works out from a before and after pair the replaced
 * span and the arriving text, then inserer rebuilds the text character by character under a
 * RegleSaisie, with interdit dropping control and formatting characters first. chiffres and
 * texteFichier build the shared rules.
 */
#include "core/saisie.h"

#include "core/texte.h"

namespace saisie {

bool interdit(QChar c)
{
    const char16_t u = c.unicode();
    // C0 and C1 control codes and Delete are refused by their code, before the Unicode categories
    // catch format marks and line or paragraph separators.
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
        return true;
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

Saisie inserer(const RegleSaisie &regle, const QString &texte, int debut, int fin, const QString &arrivee)
{
    const int n = static_cast<int>(texte.size());
    debut = qBound(0, debut, n);
    // fin is clamped to at least debut, so a reversed range becomes an empty one at debut.
    fin = qBound(debut, fin, n);
    Saisie r;
    r.texte = texte.left(debut) + texte.mid(fin);
    r.curseur = debut;
    int prises = 0;
    for (const QChar arrive : arrivee) {
        if (interdit(arrive))
            continue;
        QChar c = arrive;
        if (regle.convertir) {
            c = regle.convertir(arrive, r.texte, r.curseur);
            if (c.isNull() || interdit(c))
                continue;
        }
        // The length check comes before the test and stops every later character too. Example:
        // chiffres(3), text "12", arrivee "a34" at 2: "a" is refused, "3" gives "123", "4" finds
        // the box full, so the result is "123" with caret 3.
        if (r.texte.size() >= regle.longueurmax)
            break;
        QString essai = r.texte;
        essai.insert(r.curseur, c);
        if (regle.accepte && !regle.accepte(essai))
            break;
        r.texte = essai;
        ++r.curseur;
        ++prises;
    }
    // Text that arrives over a selection and is refused whole leaves the box as it was.
    if (prises == 0 && !arrivee.isEmpty() && fin > debut)
        return Saisie{texte, fin};
    return r;
}

Saisie appliquer(const RegleSaisie &regle, const QString &avant, const QString &apres, int curseur)
{
    const int la = static_cast<int>(avant.size());
    const int lp = static_cast<int>(apres.size());
    curseur = qBound(0, curseur, lp);
    // What follows the caret was there before, unless the edit did not leave the
    // caret after what it inserted (a text set from outside): then take the longest
    // common end.
    int suite = lp - curseur;
    // Example: avant "aa", apres "aaa", caret 2: suite 1 matches, tete stops at 1, so the "a"
    // counts as inserted at 1, where the caret says; with caret 1 it would count as inserted at 0.
    if (suite > la || avant.right(suite) != apres.right(suite)) {
        suite = 0;
        while (suite < la && suite < lp && avant[la - 1 - suite] == apres[lp - 1 - suite])
            ++suite;
    }
    int tete = 0;
    while (tete < la - suite && tete < lp - suite && avant[tete] == apres[tete])
        ++tete;
    const QString arrivee = apres.mid(tete, lp - suite - tete);
    return inserer(regle, avant, tete, la - suite, arrivee);
}

RegleSaisie chiffres(int longueurmax)
{
    RegleSaisie r;
    r.convertir = [](QChar c, const QString &, int) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c : QChar();
    };
    r.longueurmax = longueurmax;
    return r;
}

RegleSaisie texteFichier(int longueurmax)
{
    RegleSaisie r;
    r.convertir = [](QChar c, const QString &, int) { return texte::representable(QString(c)) ? c : QChar(); };
    r.longueurmax = longueurmax;
    return r;
}

} // namespace saisie
