/*
 * Scores and times the construction activity for the session's current pupil, reading and changing
 * session().eleve directly. Elapsed times wrap at midnight and are capped before being taken off
 * the remaining time. A reproduced drawing earns its value plus first-try and speed bonuses, while
 * a failed one gets a message and moves to the next drawing after four tries. finconstructions
 * turns the points and the time used into a percentage and a wording, hands the percentage to
 * rendreactivite, then clears the activity's counters.
 */
#include "constructions/controle.h"

#include "core/etatsession.h"
#include "core/hasard.h"
#include "core/sequence.h"

#include <algorithm>

namespace {

constexpr double secondesjour = 86400.0;
// Largest elapsed time, in seconds, that one check may take off the remaining time.
constexpr double ecartmax = 1000.0;

int arrondientier(double v)
{
    return static_cast<int>(arrondi(v));
}

} // namespace

// At scale 2 this gives 2, 180, 2 and 260; each value is rounded after scaling.
grillescan grilleechantillons(float f)
{
    // The whole drawable area (0 < x <= 130, 0 < y <= 90): a model line drawn in a
    // margin left out of the scan could be left out of the copy unseen.
    return grillescan{arrondientier(1.0 * f), arrondientier(90.0 * f), arrondientier(1.0 * f),
                      arrondientier(130.0 * f)};
}

// A negative counter marks a second pass. The first call that leaves the sum at zero asks for one
// and sets -1; the next call restarts from 0. For example, ajouter(0) returns secondepasse, then
// ajouter(3) returns verdict with the counter at 3.
passescontrole::suite passescontrole::ajouter(int compte)
{
    const bool seconde = m_compteur < 0;
    if (seconde)
        m_compteur = 0;
    m_compteur += compte;
    if (!seconde && m_compteur == 0) {
        m_compteur = -1;
        return suite::secondepasse;
    }
    return suite::verdict;
}

double tempsecoule(double debut, double maintenant)
{
    // A check started before midnight and ended after it: 10 - 86390 = -86380, plus 86400 gives 20
    // s.
    double e = maintenant - debut;
    if (e < 0)
        e += secondesjour;
    return std::clamp(e, 0.0, ecartmax);
}

void decompter(double debut, double maintenant)
{
    fichiereleve &e = session().eleve;
    e.tempsrestant = arrondientier(e.tempsrestant - tempsecoule(debut, maintenant));
}

QStringList reussirdessin(const dessin &d, int &pointsdessin, double tempscontrole)
{
    fichiereleve &e = session().eleve;
    e.numerodessin += 1;
    QStringList lignes;
    lignes << QString::number(d.valeurdessin) + QStringLiteral(" points pour avoir reproduit le dessin.");
    // pointsdessin arrives from the caller; only the bonuses below are added to it.
    e.pointsconstructions += 4 * d.valeurdessin;
    if (e.essaisdessin == 0) {
        // floor(valeur x 0.1 + 1), worked in integers.
        const int premier = 5 * (d.valeurdessin / 10 + 1);
        pointsdessin += premier;
        lignes << QString::number(premier) + QStringLiteral(" points pour l'avoir réussi au premier essai.");
        if (d.tempsalloue > tempscontrole) {
            // With 100 s allowed and 65 s taken, floor(3.5) + 1 = 4 gives 16 points.
            const int vitesse = 4 * (static_cast<int>(std::floor((d.tempsalloue - tempscontrole) / 10.0)) + 1);
            pointsdessin += vitesse;
            lignes << QString::number(vitesse) + QStringLiteral(" points pour l'avoir fait rapidement.");
        }
    }
    lignes << QStringLiteral("Ce dessin ajoute donc ") + QString::number(pointsdessin) + QStringLiteral(" points.");
    e.essaisdessin = 0;
    e.totaldessins += pointsdessin;
    return lignes;
}

QString echouerdessin(const dessin &d, double tempscontrole)
{
    fichiereleve &e = session().eleve;
    const int k = e.essaisdessin;
    e.essaisdessin += 1;
    // Under a minute left, the try is still counted but no message is shown.
    if (e.tempsrestant <= 59)
        return {};
    if (d.tempsalloue > tempscontrole)
        return QStringLiteral("Dessine plus lentement.");
    if (k == 0)
        return QStringLiteral("Tu peux faire mieux.");
    if (k <= 2)
        return QStringLiteral("Mesure bien les lignes.");
    // Reached on the fourth failure (k = 3): the tries restart on the next drawing, with no
    // message once every drawing has been shown.
    e.essaisdessin = 0;
    e.numerodessin += 1;
    if (e.numerodessin > nombredessins)
        return {};
    return QStringLiteral("Je vais présenter un autre dessin.");
}

bool dessinsuivantpossible()
{
    const fichiereleve &e = session().eleve;
    return e.numerodessin <= nombredessins && e.tempsrestant >= 60;
}

int pourcentageconstructions(int points, int tempsrestant)
{
    const long long utilise = tempsactivite - tempsrestant;
    // No time used: any positive score counts as full marks.
    if (utilise <= 0)
        return points > 0 ? 100 : 0;
    const long long brut = static_cast<long long>(points) * 100;
    // Floor, also for a negative quotient.
    long long c = brut / utilise;
    // For -150 / 100, C++ truncates to -1; this step makes it -2, which the clamp then lifts to 0.
    if (brut % utilise != 0 && brut < 0)
        c -= 1;
    return static_cast<int>(std::clamp<long long>(c, 0, 100));
}

QString appreciation(int c)
{
    if (c >= 95)
        return QStringLiteral("TRÈS FACILEMENT");
    if (c >= 75)
        return QStringLiteral("FACILEMENT");
    if (c >= 60)
        return QStringLiteral("ASSEZ FACILEMENT");
    if (c >= 45)
        return QStringLiteral("DIFFICILEMENT");
    return QStringLiteral("TRÈS DIFFICILEMENT");
}

QString finconstructions()
{
    etatsession &s = session();
    fichiereleve &e = s.eleve;
    const int c = pourcentageconstructions(e.pointsconstructions, e.tempsrestant);
    // The day's sums, the lesson's character (code c + 50) and the move to the
    // next activity.
    rendreactivite(2, c, c);
    // Cleared only after rendreactivite has used the score.
    e.pointsconstructions = 0;
    e.tempsrestant = 0;
    e.essaisdessin = 0;
    return QStringLiteral("Le temps consacré à cette activité est terminé.") + s.sautligne
        + QStringLiteral("Tu as reproduit ") + appreciation(c) + QStringLiteral(" les dessins présentés.");
}
