/*
 * Turns the three boxes of an investigation and its chosen clues into a 15-byte code and back,
 * judges each box, and asks the solver whether a choice of clues can be met. Each value is stored
 * as the single character of code 100 plus the value, so lirecode and codeenquete must agree on
 * the positions and on that offset. verifierchoix writes the choice into the shared session state
 * before it calls the solver, then reads the verdict back from coderetour.
 */
#include "editor/editionenquete.h"

#include "core/etatsession.h"
#include "core/hasard.h"
#include "editor/verificationenonce.h"
#include "investigations/indices.h"
#include "investigations/solveur.h"

#include <algorithm>

namespace editionenquete {
namespace {

constexpr int taillecode = 15;
// Offset added to every stored value. A value of 3 is written as byte 103. Any byte of 'c' or
// below, such as the blank filling, reads as no value.
constexpr int decalage = 100;
constexpr int premiereposition = 5; // position 6 of the code, counted from 0

bool vide(const QString &t)
{
    return t.trimmed().isEmpty();
}

// The value at a position of a code, or -1 for an unused one (a character that
// does not sort after "c").
int valeurposition(const QByteArray &code, int index)
{
    if (index >= code.size())
        return -1;
    // The byte is read unsigned so that values above 27 (bytes above 127) still read as positive.
    const int octet = static_cast<unsigned char>(code.at(index));
    return octet > 'c' ? octet - decalage : -1;
}

QString enboite(int valeur)
{
    return valeur < 0 ? QString() : QString::number(valeur);
}

} // namespace

int valeurboite(const QString &texte)
{
    return static_cast<int>(arrondi(verificationenonce::valeurdebut(texte)));
}

QString refus(int boite, const QString &texte, const QString &basse)
{
    const QString entre = QStringLiteral("Écrire un nombre entre 0 et 99.");
    switch (boite) {
    case boiteenfants: {
        const int n = valeurboite(texte);
        // Only 2, 3 or 4 pass. A box with no number reads 0 and is refused.
        if (n >= 2 && n <= 4)
            return {};
        return QStringLiteral("L'élève doit compléter la fiche de 2 à 4 individus.") + session().sautligne
               + QStringLiteral("Écrire 2, 3 ou 4.");
    }
    case boitebasse:
        // An empty box is refused before its value is read, because it would otherwise read as 0
        // and pass.
        return (vide(texte) || valeurboite(texte) < 0) ? entre : QString();
    case boitehaute:
        if (vide(texte) || valeurboite(texte) < 0)
            return entre;
        // Equal numbers are refused too: a lowest of 10 with a highest of 10 gets this message.
        if (valeurboite(basse) >= valeurboite(texte))
            return QStringLiteral("Le second nombre doit être plus grand que le premier.");
        return {};
    default:
        return {};
    }
}

Champs lirecode(const QByteArray &code)
{
    Champs c;
    c.enfants = enboite(valeurposition(code, 0));
    c.basse = enboite(valeurposition(code, 1));
    c.haute = enboite(valeurposition(code, 2));
    for (int i = premiereposition; i < premiereposition + indicesmax; ++i) {
        const int v = valeurposition(code, i);
        // Only clue numbers 0 to 50 are taken, the same range codeenquete clamps to. Blank or
        // out-of-range positions are skipped, so the list can hold fewer than six.
        if (v >= 0 && v <= 50)
            c.indices.append(v);
    }
    return c;
}

QByteArray codeenquete(int enfants, int basse, int haute, const QList<int> &indices)
{
    QByteArray code(taillecode, ' ');
    const int valeurs[3] = {enfants, basse, haute};
    for (int i = 0; i < 3; ++i)
        code[i] = static_cast<char>(decalage + std::clamp(valeurs[i], 0, 155));
    // Only the first six clues fill positions 5 to 10. Later clues are dropped, and positions 3, 4
    // and 11 to 14 stay blank.
    const QList<int> gardes = indicesgardes(indices);
    for (int i = 0; i < gardes.size(); ++i)
        code[premiereposition + i] = static_cast<char>(decalage + std::clamp(gardes[i], 0, 50));
    return code;
}

QList<LigneIndice> lignesindices()
{
    QList<LigneIndice> lignes;
    const auto &catalogue = session().catalogueindices;
    // Each sentence keeps its catalogue number, so an empty template leaves a gap instead of
    // shifting the numbers that codes store.
    for (int i = 0; i < static_cast<int>(catalogue.size()); ++i)
        if (!catalogue[static_cast<size_t>(i)].isEmpty())
            lignes.append({i, phraseindice(catalogue[static_cast<size_t>(i)])});
    return lignes;
}

QList<int> indicesgardes(const QList<int> &selection)
{
    return selection.mid(0, indicesmax);
}

QString textechoix(const QList<int> &indices)
{
    QString t;
    const auto &catalogue = session().catalogueindices;
    for (int n : indicesgardes(indices))
        if (n >= 0 && n < static_cast<int>(catalogue.size()))
            t += phraseindice(catalogue[static_cast<size_t>(n)]) + session().sautligne;
    return t;
}

bool verifierchoix(int enfants, int basse, int haute, const QList<int> &indices)
{
    etatsession &s = session();
    const QList<int> gardes = indicesgardes(indices);
    s.jeuxenfants.n = enfants;
    // Slots past the kept clues go back to 0, so a longer earlier choice does not linger for the
    // solver.
    s.indiceschoisis.fill(0);
    for (int i = 0; i < gardes.size(); ++i)
        s.indiceschoisis[static_cast<size_t>(i)] = gardes[i];
    const int k = static_cast<int>(gardes.size());
    // The solver takes the choice from the session, so the choice must be written first. Its
    // outcome comes back through coderetour.
    chercherjeux(formuleschoisies(k), basse, haute, k);
    return s.coderetour == 0;
}

QString messagepossible()
{
    return QStringLiteral("Ce choix d'indices est possible.");
}

QString messageimpossible()
{
    return QStringLiteral("Le logiciel ne trouve pas de valeurs qui répondent à tous les indices choisis.")
           + session().sautligne
           + QStringLiteral("Modifier le choix des indices ou changer l'intervalle du nombre de jeux.");
}

} // namespace editionenquete
