/*
 * Turns a pupil's stored result characters into the report's letters. poids and libelle give the
 * weights and labels of the three activities. calculerbilan walks the finished lessons of the
 * programme, weighs the characters coderesultat reads into one level in percent per lesson, and
 * maps it through lettre. grille lays out the last lessons in columns of seven. Each result
 * character is 50 plus a score, so '0' (48) and '1' (49) are below every done result.
 */
#include "management/bilan.h"

#include "core/hasard.h"

#include <algorithm>
#include <cmath>

namespace bilan {

Poids poids(int ponderation, const QString &activiteseleve)
{
    Poids p;
    switch (ponderation) {
    case 0: p = {80, 20, 0}; break;
    case 2: p = {70, 20, 10}; break;
    default: p = {75, 25, 0}; break;
    }
    // Only the exact string "2" triggers this; "02" or "12" keep the constructions weight of the
    // setting.
    if (activiteseleve == QLatin1String("2"))
        p.constructions = 10;
    return p;
}

QString libelle(int activite, const Poids &p)
{
    switch (activite) {
    case 0: return QStringLiteral("-les problèmes écrits (%1 %)").arg(p.ecrits);
    case 1: return QStringLiteral("-les enquêtes de l'agent Tazmir (%1 %)").arg(p.enquetes);
    case 2: return QStringLiteral("-les constructions géométriques (%1 %)").arg(p.constructions);
    default: return {};
    }
}

QString activiteschoisies(const QString &activites, const Poids &p, const QString &saut)
{
    QList<int> liste;
    // Characters outside 0 to 2 are dropped, but a repeated digit is kept, so "00" gives two
    // labels and the plural.
    for (const QChar c : activites)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('2'))
            liste << c.digitValue();
    const QString s = liste.size() > 1 ? QStringLiteral("s") : QString();
    QString texte = QStringLiteral("Activité") + s + QStringLiteral(" choisie") + s + QStringLiteral(" :");
    for (int a : std::as_const(liste))
        texte += saut + libelle(a, p);
    return texte;
}

QChar lettre(int niveau)
{
    // Worked: level 50 gives 26 - 13.66 = 12.34, so 12, the letter M; level 100 gives about -0.82,
    // clamped to 0 (A); level 0 gives 25.5, clamped to at most 25 (Z).
    const long long d = arrondi(26.0 - (niveau / 3.8 + 0.5));
    return QChar('A' + static_cast<int>(std::clamp(d, 0LL, 25LL)));
}

int niveauactivite(int activite, int code)
{
    // Codes below 50 mean the activity has no result.
    if (code < 50)
        return -1;
    const int score = code - 50;
    // Written problems and investigations score out of 130, as the report weighs
    // them (1.3 times their weight); constructions are a percentage already.
    const double niveau = activite == 2 ? score : score / 1.3;
    // Example: code 115 in written problems gives 65 / 1.3 = 50; the same code in constructions
    // gives 65.
    return std::clamp(static_cast<int>(std::floor(niveau + 0.5)), 0, 100);
}

int coderesultat(const fichiereleve &eleve, int activite, int lecon)
{
    const QByteArray &resultats = activite == 0   ? eleve.resultatsecrits
                                  : activite == 1 ? eleve.resultatsenquetes
                                                  : eleve.resultatsconstructions;
    // The cast keeps codes above 127 positive; lesson 0, a negative lesson or one past the stored
    // results reads as '0'.
    return lecon >= 1 && lecon <= resultats.size() ? static_cast<unsigned char>(resultats.at(lecon - 1)) : '0';
}

Resultat calculerbilan(const fichiereleve &eleve, const Poids &p)
{
    Resultat r;
    const QString &activites = eleve.activiteseleve;
    long long somme = 0;
    for (int i = 0; i < eleve.indexlecon; ++i) {
        const QString entree = eleve.listelecons.mid(i * 3, 3);
        bool ok = false;
        const int L = entree.trimmed().toInt(&ok);
        // The programme holds three characters per lesson; the walk stops at the first blank,
        // unreadable or non-positive entry even if indexlecon goes further.
        if (entree.isEmpty() || !ok || L <= 0)
            break;
        const int ec = coderesultat(eleve, 0, L);
        const int en = coderesultat(eleve, 1, L);
        const int co = coderesultat(eleve, 2, L);
        if (ec == '0' && en == '0' && co == '0')
            continue;
        double A = 0;
        double B = 0;
        // An activity counts only when it has a result and the pupil's activities include it; each
        // adds weight x score to A and 1.3 x weight to B, so A / B is a percent. Example, weights
        // 80/20: scores 104 and 65 give A = 8320 + 1300 = 9620, B = 130, level 74, letter G.
        if (ec > '1' && activites.contains(QLatin1Char('0'))) {
            A = p.ecrits * (ec - 50);
            B = arrondi(1.3 * p.ecrits);
        }
        if (en > '1' && activites.contains(QLatin1Char('1'))) {
            A += p.enquetes * (en - 50);
            B = arrondi(B + 1.3 * p.enquetes);
        }
        if (co > '1' && activites.contains(QLatin1Char('2'))) {
            A = arrondi(A + (co - 50) * p.constructions * 1.3);
            B = arrondi(B + 1.3 * p.constructions);
        }
        // B stays 0 when none of the pupil's activities has a result, and the lesson gets no
        // letter.
        if (B > 0) {
            const int c = static_cast<int>(std::floor(A / B + 0.5));
            r.lecons.append({L, lettre(c), c});
            somme += c;
        }
    }
    r.nombre = static_cast<int>(r.lecons.size());
    if (r.nombre > 0) {
        r.niveaumoyen = static_cast<int>(std::floor(static_cast<double>(somme) / r.nombre + 0.5));
        r.moyenne = lettre(r.niveaumoyen);
    }
    return r;
}

QList<Cellule> grille(const Resultat &r)
{
    QList<Cellule> cellules;
    // Example: 75 lessons give debut 5; lesson index 5 takes column 0 row 0 and index 74 column 9
    // row 6.
    const qsizetype debut = std::max<qsizetype>(0, r.lecons.size() - cellulesmax);
    for (qsizetype k = debut; k < r.lecons.size(); ++k) {
        const int i = static_cast<int>(k - debut);
        const Lecon &l = r.lecons.at(k);
        cellules.append({i / 7, i % 7, QString::number(l.numero).rightJustified(3, QLatin1Char(' ')),
                         l.lettre});
    }
    return cellules;
}

} // namespace bilan
