/*
 * Builds the investigation codes. lireplan reads the plan into kinds of clue per child count and
 * levels covering record ranges; candidat draws one code for a level from a HasardFixe; mesurer
 * runs the solver on a code over a run of seeds; generer keeps, for each of two codes per record,
 * the passing candidate with the highest share of single-answer draws. A code is 15 bytes, each
 * number stored as its value plus 100, written by coder and read by decoder. candidat, lireplan
 * and mesurer work through the shared session state, so chargerindices must run for a child count
 * before its catalogue is read.
 */
#include "generation.h"

#include "unicite.h"

#include "core/etatsession.h"
#include "core/hasard.h"
#include "investigations/indices.h"
#include "problems/lecons.h"
#include "investigations/solveur.h"
#include "lecons/hasardfixe.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

#include <algorithm>

namespace fairetazmir {
namespace {

using fairelecons::HasardFixe;

// Fixed base seed: each of the 316 codes derives its own seed from it, so every run draws the same
// candidates.
constexpr quint64 grainegeneration = 0x7A5A1D0E5ULL;
// Per code, drawing stops after this many candidates, after retenusmax candidates pass the rate
// test, or once one reaches a unique share of 1.0.
constexpr int candidatsmax = 80;
constexpr int retenusmax = 12;
// Selection measures each candidate with far fewer searches and uniqueness draws than main's final
// figures.
constexpr int recherchesselection = 100;
constexpr int tiragesselection = 20;

// Splits on spaces and reads each word as an integer, e.g. "3 7" gives {3, 7}; false on any
// non-integer word or when there is no word at all.
bool entiers(const QString &champ, std::vector<int> &valeurs)
{
    valeurs.clear();
    for (const QString &mot : champ.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        valeurs.push_back(mot.toInt(&ok));
        if (!ok)
            return false;
    }
    return !valeurs.empty();
}

// Exactly two integers in non-decreasing order, e.g. "2 4" gives min 2 and max 4; "4 2" or "3"
// fail and leave min and max untouched.
bool paire(const QString &champ, int &min, int &max)
{
    std::vector<int> v;
    if (!entiers(champ, v) || v.size() != 2 || v[0] > v[1])
        return false;
    min = v[0];
    max = v[1];
    return true;
}

// The fields of a 15-byte code: child count, low and high bound, and up to six clue numbers.
struct Decode {
    int n = 0;
    int basse = 0;
    int haute = 0;
    std::vector<int> indices;
};

Decode decoder(const QByteArray &code)
{
    Decode d;
    // Positions are 1-based; each byte is read unsigned and lowered by 100, so byte 105 gives 5.
    const auto octet = [&code](int position) { return static_cast<unsigned char>(code.at(position - 1)) - 100; };
    d.n = octet(1);
    d.basse = octet(2);
    d.haute = octet(3);
    // Clue slots are positions 6 to 11; a space marks an empty slot and is skipped.
    for (int p = 6; p <= 11; ++p)
        if (code.at(p - 1) != ' ')
            d.indices.push_back(octet(p));
    return d;
}

// Sorting the clues makes one set of clues always give the same bytes, which lets generer compare
// codes byte for byte; bytes 4 and 5 and those after the clues stay spaces.
QByteArray coder(int n, int basse, int haute, std::vector<int> indices)
{
    std::sort(indices.begin(), indices.end());
    QByteArray c(15, ' ');
    c[0] = static_cast<char>(n + 100);
    c[1] = static_cast<char>(basse + 100);
    c[2] = static_cast<char>(haute + 100);
    for (size_t i = 0; i < indices.size(); ++i)
        c[static_cast<int>(5 + i)] = static_cast<char>(indices[i] + 100);
    return c;
}

// First level whose inclusive range holds the record, so a later overlapping level is never used;
// null when none holds it.
const Niveau *niveaude(const Plan &plan, int enregistrement)
{
    for (const Niveau &n : plan.niveaux)
        if (enregistrement >= n.premier && enregistrement <= n.dernier)
            return &n;
    return nullptr;
}

// One candidate code drawn from a level; empty when the level cannot give one.
QByteArray candidat(const Plan &plan, const Niveau &niveau, HasardFixe &h)
{
    // The child count is drawn from the level's list; with no kind of clue in the plan for that
    // count, there is no candidate.
    const int n = h.parmi(niveau.enfants);
    const auto sortesn = plan.sortes.find(n);
    if (sortesn == plan.sortes.end())
        return {};
    // A level's kind may join kinds of the plan ("ecart+somme"): its templates are
    // theirs, in increasing number.
    std::vector<std::vector<int>> sortes;
    for (const QString &nom : niveau.sortes) {
        std::vector<int> numeros;
        for (const QString &partie : nom.split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
            const auto s = sortesn->second.find(partie);
            if (s != sortesn->second.end())
                numeros.insert(numeros.end(), s->second.begin(), s->second.end());
        }
        // Sorting and removing duplicates counts once a template named by two joined kinds.
        std::sort(numeros.begin(), numeros.end());
        numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
        if (!numeros.empty())
            sortes.push_back(std::move(numeros));
    }
    if (sortes.empty())
        return {};
    // Clue count, low bound and width are drawn in the level's inclusive ranges; the high bound is
    // capped at 99, e.g. basse 90 and width 15 give 99.
    const int k = static_cast<int>(h.entre(niveau.indicesmin, niveau.indicesmax));
    const int basse = static_cast<int>(h.entre(niveau.basmin, niveau.basmax));
    const int haute = std::min(99, basse + static_cast<int>(h.entre(niveau.largeurmin, niveau.largeurmax)));

    // The catalogue for n must be loaded before its formulas are read below.
    chargerindices(n);
    // The first clue always comes from the level's first kind; each later one from a kind drawn at
    // random.
    std::vector<int> choisis{h.parmi(sortes.front())};
    QStringList formules{formuleindice(session().catalogueindices[static_cast<size_t>(choisis.front())])};
    // At most 60 draws, so when formulas repeat the code may end with fewer than k clues.
    for (int essai = 0; essai < 60 && static_cast<int>(choisis.size()) < k; ++essai) {
        const int numero = h.parmi(sortes[static_cast<size_t>(h.entre(0, static_cast<qint64>(sortes.size()) - 1))]);
        const QString formule = formuleindice(session().catalogueindices[static_cast<size_t>(numero)]);
        // Two clues with one formula would say the same thing twice.
        if (formules.contains(formule))
            continue;
        choisis.push_back(numero);
        formules << formule;
    }
    return coder(n, basse, haute, choisis);
}

} // namespace

// Rebuilds the plan line by line, skipping blank and # lines; any other line must start with
// "sorte " or "niveau ". The first bad line stops the reading with its number and text, leaving
// the plan partly filled.
bool lireplan(const QString &texte, Plan &plan, QString &erreur)
{
    plan = Plan{};
    int numero = 0;
    for (const QString &brute : texte.split(QLatin1Char('\n'))) {
        ++numero;
        const QString ligne = brute.trimmed();
        if (ligne.isEmpty() || ligne.startsWith(QLatin1Char('#')))
            continue;
        const auto mauvaise = [&]() {
            erreur = QStringLiteral("plan.txt, ligne %1 : %2").arg(numero).arg(ligne);
            return false;
        };
        if (ligne.startsWith(QLatin1String("sorte "))) {
            const QStringList mots = ligne.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            std::vector<int> numeros;
            bool ok = false;
            const int n = mots.value(1).toInt(&ok);
            // "sorte n name numbers": n from 2 to 4 and at least one number, e.g. "sorte 3 ecart 4
            // 9" files {4, 9} under sortes[3]["ecart"]; a repeated name for the same n replaces
            // the earlier list.
            if (mots.size() < 4 || !ok || n < 2 || n > 4 || !entiers(mots.mid(3).join(QLatin1Char(' ')), numeros))
                return mauvaise();
            chargerindices(n);
            for (int v : numeros)
                if (v < 0 || v > 50 || session().catalogueindices[static_cast<size_t>(v)].isEmpty())
                    return mauvaise();
            plan.sortes[n][mots[2]] = numeros;
        } else if (ligne.startsWith(QLatin1String("niveau "))) {
            // Six fields split on "|": record range, child counts, clue-count range, low-bound
            // range, width range, kinds.
            const QStringList champs = ligne.mid(7).split(QLatin1Char('|'));
            Niveau niv;
            if (champs.size() != 6 || !paire(champs[0], niv.premier, niv.dernier)
                || !entiers(champs[1], niv.enfants) || !paire(champs[2], niv.indicesmin, niv.indicesmax)
                || !paire(champs[3], niv.basmin, niv.basmax) || !paire(champs[4], niv.largeurmin, niv.largeurmax))
                return mauvaise();
            niv.sortes = champs[5].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // At most six clues fit the six slots of a code.
            if (niv.sortes.isEmpty() || niv.indicesmin < 1 || niv.indicesmax > 6 || niv.basmin < 0
                || niv.largeurmin < 1 || niv.basmax + niv.largeurmax > 99)
                return mauvaise();
            for (int n : niv.enfants)
                if (n < 2 || n > 4)
                    return mauvaise();
            plan.niveaux.push_back(niv);
        } else {
            return mauvaise();
        }
    }
    // Every record from -7 to 150 needs a level, since generer uses niveaude's result without
    // checking it.
    for (int r = -7; r <= 150; ++r) {
        if (!niveaude(plan, r)) {
            erreur = QStringLiteral("plan.txt : aucun niveau pour l'enregistrement %1").arg(r);
            return false;
        }
    }
    return true;
}

bool planinterne(Plan &plan, QString &erreur)
{
    QFile f(QStringLiteral(":/enquetes/plan.txt"));
    if (!f.open(QIODevice::ReadOnly)) {
        erreur = QStringLiteral("plan.txt introuvable");
        return false;
    }
    return lireplan(QString::fromUtf8(f.readAll()), plan, erreur);
}

// Loads the code into the session (child count and chosen clues) and runs chercherjeux once per
// seed graine + r, so the figures repeat from run to run. A search succeeds when coderetour is 0;
// only the first tiragesunicite successes have their answers counted.
Mesure mesurer(const QByteArray &code, int recherches, int tiragesunicite, quint32 graine)
{
    Mesure m;
    // Padding to 15 bytes keeps decoder's reads of positions up to 11 in range.
    const Decode d = decoder(code.leftJustified(15, ' '));
    etatsession &s = session();
    chargerindices(d.n);
    s.jeuxenfants.n = d.n;
    // At most six clues are copied into the session's chosen list.
    const int k = static_cast<int>(std::min<size_t>(d.indices.size(), 6));
    for (int i = 0; i < k; ++i)
        s.indiceschoisis[static_cast<size_t>(i)] = d.indices[static_cast<size_t>(i)];
    const QString formules = formuleschoisies(k);
    for (int r = 0; r < recherches; ++r) {
        hasard::semer(graine + static_cast<quint32>(r));
        chercherjeux(formules, d.basse, d.haute, k);
        ++m.recherches;
        if (s.coderetour != 0)
            continue;
        ++m.reussites;
        m.tentatives += solveur::tentatives();
        if (m.tirages < tiragesunicite) {
            ++m.tirages;
            if (nombredereponses(k) == 1)
                ++m.uniques;
        }
    }
    return m;
}

// Two codes per record from -7 to 150, pushed in that order. Each gets its own HasardFixe seed,
// e.g. record 1, second code: (1 + 7) * 2 + 1 = 17 above the base.
bool generer(const Plan &plan, std::vector<QByteArray> &codes, QString &erreur)
{
    codes.clear();
    for (int r = -7; r <= 150; ++r) {
        const Niveau *niveau = niveaude(plan, r);
        for (int j = 0; j < 2; ++j) {
            HasardFixe h(grainegeneration + static_cast<quint64>((r + 7) * 2 + j));
            QByteArray meilleur;
            double partmeilleure = -1;
            int retenus = 0;
            for (int c = 0; c < candidatsmax && retenus < retenusmax && partmeilleure < 1.0; ++c) {
                const QByteArray code = candidat(plan, *niveau, h);
                // The second code of a record must differ from the first, which is codes.back() at
                // that point.
                if (code.isEmpty() || (j == 1 && code == codes.back()))
                    continue;
                // Each candidate has its own seed base, e.g. record -7, candidate 3: 1000 * 1 + 3
                // = 1003.
                const Mesure m = mesurer(code, recherchesselection, tiragesselection,
                                         static_cast<quint32>(1000 * (r + 8) + c));
                // Candidates under the minimal success rate are dropped; among the others the
                // strict comparison keeps the earliest with the highest unique share.
                if (m.taux() < tauxminimal)
                    continue;
                ++retenus;
                if (m.partunique() > partmeilleure) {
                    partmeilleure = m.partunique();
                    meilleur = code;
                }
            }
            if (meilleur.isEmpty()) {
                erreur = QStringLiteral("enregistrement %1, enquête %2 : aucun code que le solveur satisfait").arg(r).arg(j + 1);
                return false;
            }
            codes.push_back(meilleur);
        }
    }
    return true;
}

// Each code is padded or cut to exactly 15 bytes, so 316 codes give 4740 bytes, two codes per
// 30-byte record.
QByteArray fichiertazmir(const std::vector<QByteArray> &codes)
{
    QByteArray octets;
    for (const QByteArray &c : codes)
        octets += c.leftJustified(15, ' ', true);
    return octets;
}

} // namespace fairetazmir

namespace fairetazmir {

bool ecrirecatalogue(const QString &dossier, QString &erreur)
{
    const QString chemin = QDir(dossier).filePath(QStringLiteral("lecon.lst"));
    // Only a catalogue of exactly 3000 bytes is accepted.
    if (QFileInfo(chemin).size() != 3000) {
        erreur = chemin + QStringLiteral(" : catalogue des leçons absent ou incomplet");
        return false;
    }
    etatsession &s = session();
    const QString ancienDossier = s.dossierdonnees;
    const int ancienneLecon = s.leconcourante;
    // The session is pointed at the folder so lirecatalogue and ecrireentree use its catalogue;
    // the old folder and lesson are put back afterwards.
    s.dossierdonnees = QDir(dossier).absolutePath() + QLatin1Char('/');
    lirecatalogue();
    for (int lecon = 1; lecon <= 150; ++lecon) {
        s.leconcourante = lecon;
        ecrireentree(1, niveaulecon(lecon), 2);
    }
    s.dossierdonnees = ancienDossier;
    s.leconcourante = ancienneLecon;
    return true;
}

} // namespace fairetazmir
