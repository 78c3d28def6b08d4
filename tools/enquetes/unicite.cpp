/*
 * Counts how many sets of numbers satisfy the chosen clues of the search just made, stopping at
 * two. nombredereponses turns each clue into an Indice, reading linear equalities into
 * coefficients; when those equalities have full rank, the found numbers are the one answer.
 * Otherwise Recherche tries values for the letters in the order a, c, b, d, checking each clue
 * once its last letter is set. The search writes its values into the session's children game, so
 * nombredereponses saves that game first and restores it at the end.
 */
#include "unicite.h"

#include "core/etatsession.h"
#include "investigations/indices.h"
#include "investigations/solveur.h"

#include <QString>

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <vector>

namespace fairetazmir {
namespace {

// Cap on values tried over the whole search; past it the count is reported as -1.
constexpr long long essaismax = 1000000;

// Letters of the cards in the order they are tried: a (Luc), c (Anne), b (Guy),
// d (Lisa); a clue is checked once all of its letters have a number.
constexpr std::array<char, 4> ordre{'a', 'c', 'b', 'd'};

// Position of a letter in ordre, -1 for any other character.
int indexlettre(QChar l)
{
    for (int i = 0; i < 4; ++i)
        if (l == QLatin1Char(ordre[static_cast<size_t>(i)]))
            return i;
    return -1;
}

struct Indice {
    QString formule;
    std::bitset<54> lignes;
    int dernier = 0;                   // index in ordre of its last letter
    bool egalite = false;
    bool avecx = false;                // its sentence holds " X"
    std::array<double, 4> coefficients{}; // a linear equality: sum = constante
    double constante = 0;
};

// Adds the terms of one side of an equality ("2*a-y", "b+c") with the sign given.
void termes(const QString &cote, double signe, Indice &ind, int y)
{
    double facteur = 1;
    double sens = 1;
    for (qsizetype i = 0; i < cote.size(); ++i) {
        const QChar ch = cote.at(i);
        if (ch == QLatin1Char('+')) {
            sens = 1;
        } else if (ch == QLatin1Char('-')) {
            sens = -1;
        } else if (ch.isDigit()) {
            facteur = ch.digitValue();
        } else if (ch == QLatin1Char('*')) {
            continue;
        } else if (ch == QLatin1Char('y')) {
            ind.constante -= signe * sens * facteur * y;
            facteur = 1;
        } else if (indexlettre(ch) >= 0) {
            ind.coefficients[static_cast<size_t>(indexlettre(ch))] += signe * sens * facteur;
            facteur = 1;
        }
    }
}

// Rank by elimination on a copy over the first colonnes columns, entries within 1e-9 of zero
// counting as zero; e.g. rows a+b and a-b over two columns give 2, and no rows give 0.
int rang(std::vector<std::array<double, 4>> m, int colonnes)
{
    int r = 0;
    for (int c = 0; c < colonnes && r < static_cast<int>(m.size()); ++c) {
        int pivot = -1;
        for (int l = r; l < static_cast<int>(m.size()); ++l)
            if (std::abs(m[static_cast<size_t>(l)][static_cast<size_t>(c)]) > 1e-9)
                pivot = l;
        if (pivot < 0)
            continue;
        std::swap(m[static_cast<size_t>(pivot)], m[static_cast<size_t>(r)]);
        for (int l = 0; l < static_cast<int>(m.size()); ++l) {
            if (l == r)
                continue;
            const double q = m[static_cast<size_t>(l)][static_cast<size_t>(c)] / m[static_cast<size_t>(r)][static_cast<size_t>(c)];
            for (int cc = 0; cc < 4; ++cc)
                m[static_cast<size_t>(l)][static_cast<size_t>(cc)] -= q * m[static_cast<size_t>(r)][static_cast<size_t>(cc)];
        }
        ++r;
    }
    return r;
}

struct Recherche {
    std::vector<Indice> indices;
    int enfants = 2;
    int borne = 0;
    int trouvees = 0;
    long long essais = 0;
    bool depasse = false;

    // A reference into the session's game, so assigning it sets the value the solver checks.
    int &lettre(int i)
    {
        JeuxEnfants &j = session().jeuxenfants;
        switch (ordre[static_cast<size_t>(i)]) {
        case 'a': return j.a;
        case 'c': return j.c;
        case 'b': return j.b;
        default: return j.d;
        }
    }

    // The one number an equality ending at this letter leaves for it, when there is
    // such an equality: -1 when it leaves none (not whole or out of bounds), -2
    // when there is no such equality.
    int impose(int niveau)
    {
        // The first equality ending at this letter with a non-zero coefficient decides, from the
        // earlier letters' current values; e.g. a + c = 10 with a = 3 leaves c = 7.
        for (const Indice &ind : indices) {
            const double coef = ind.coefficients[static_cast<size_t>(niveau)];
            if (!ind.egalite || ind.dernier != niveau || coef == 0)
                continue;
            double reste = ind.constante;
            for (int l = 0; l < niveau; ++l)
                reste -= ind.coefficients[static_cast<size_t>(l)] * lettre(l);
            const double v = reste / coef;
            if (v < 0 || v > borne || std::abs(v - std::round(v)) > 1e-9)
                return -1;
            return static_cast<int>(std::lround(v));
        }
        return -2;
    }

    // Depth-first over the letters; a full assignment counts one answer, and two are enough to
    // tell one answer from several.
    void parcourir(int niveau)
    {
        if (trouvees >= 2 || depasse)
            return;
        if (niveau == enfants) {
            ++trouvees;
            return;
        }
        const int seul = impose(niveau);
        if (seul == -1)
            return;
        const int debut = seul >= 0 ? seul : 0;
        const int fin = seul >= 0 ? seul : borne;
        for (int v = debut; v <= fin && trouvees < 2; ++v) {
            // Every value tried counts toward the cap, across all branches.
            if (++essais > essaismax) {
                depasse = true;
                return;
            }
            lettre(niveau) = v;
            bool tient = true;
            // Only clues whose last letter is this one are checked here; verifier returning 0
            // means the clue holds.
            for (size_t i = 0; i < indices.size() && tient; ++i)
                if (indices[i].dernier == niveau)
                    tient = solveur::verifier(indices[i].lignes, indices[i].formule, static_cast<int>(i) + 1,
                                              indices[i].avecx)
                            == 0;
            if (tient)
                parcourir(niveau + 1);
        }
    }
};

} // namespace

int nombredereponses(int k)
{
    etatsession &s = session();
    const JeuxEnfants trouve = s.jeuxenfants;
    const int n = trouve.n;
    Recherche r;
    r.enfants = n;
    int plusgrandx = 0;
    std::vector<std::array<double, 4>> egalites;
    for (int i = 1; i <= k; ++i) {
        const QString &modele = s.catalogueindices[static_cast<size_t>(s.indiceschoisis[static_cast<size_t>(i - 1)])];
        Indice ind;
        ind.formule = formuleindice(modele);
        ind.lignes = solveur::lignes(QStringLiteral("«") + ind.formule + QStringLiteral("»"));
        const int x = s.valeursx[static_cast<size_t>(i - 1)];
        plusgrandx = std::max(plusgrandx, x);
        // Clues on e, f, the girls or the boys speak of every child.
        const bool tous = ind.formule.contains(QLatin1Char('e')) || ind.formule.contains(QLatin1Char('f'));
        for (const QChar ch : ind.formule)
            if (indexlettre(ch) >= 0)
                ind.dernier = std::max(ind.dernier, indexlettre(ch));
        // Such clues are checked only once the last child, n - 1, has a value.
        if (tous)
            ind.dernier = n - 1;
        bool borne = false;
        for (size_t l = 44; l <= 53; ++l)
            borne = borne || ind.lignes.test(l);
        const bool valeur = phraseindice(modele).contains(QLatin1String(" X"));
        ind.avecx = valeur;
        // A sentence with " X" is read as formula = X: the whole formula on the left and X added
        // to the constant.
        if (!borne && valeur) {
            ind.egalite = true;
            termes(ind.formule, 1, ind, trouve.y);
            ind.constante += x;
        } else if (!borne && ind.formule.contains(QLatin1Char('='))) {
            ind.egalite = true;
            const qsizetype egal = ind.formule.indexOf(QLatin1Char('='));
            termes(ind.formule.left(egal), 1, ind, trouve.y);
            termes(ind.formule.mid(egal + 1), -1, ind, trouve.y);
        }
        if (ind.egalite)
            egalites.push_back(ind.coefficients);
        r.indices.push_back(ind);
    }

    int reponses = 0;
    if (rang(egalites, n) == n) {
        // The equalities fix every number: the found numbers are the one answer.
        reponses = 1;
    } else {
        // Values run from 0 to the largest found number or X plus trouve.r plus 10, capped at 999.
        r.borne = std::min(999, std::max({plusgrandx, trouve.a, trouve.b, trouve.c, trouve.d}) + trouve.r + 10);
        r.parcourir(0);
        // -1 when the cap was passed; otherwise 0, 1, or 2 for two or more.
        reponses = r.depasse ? -1 : r.trouvees;
    }
    // The search overwrote the game's numbers, so the found game is put back.
    s.jeuxenfants = trouve;
    return reponses;
}

} // namespace fairetazmir
