/*
 * Offers the lessons that hold ten problems, turns a chosen set of lessons into a programme string
 * of three-digit codes, and starts the nameless run in the session's pupil record. commencer
 * resets that record when the chooser opens. choisir then stores the programme, the first lesson
 * and its first drawing, and the ticked activities, and returns an Issue that tells the screen
 * where to put the focus.
 */
#include "session/choixlecons.h"

#include "constructions/dessins.h"
#include "core/consignes.h"
#include "core/etatsession.h"
#include "core/messages.h"
#include "problems/lecons.h"

#include <algorithm>

namespace choixlecons {

QList<Element> elements()
{
    QList<Element> liste;
    // Only lessons 1 to 150 are scanned, and a lesson whose nbenonces is not exactly 10 is left
    // out.
    for (int n = 1; n <= 150; ++n)
        if (nbenonces(n) == 10)
            liste.append({n, QStringLiteral("Leçon %1 : ").arg(n) + niveaulecon(n)});
    return liste;
}

QString programme(QList<int> lecons)
{
    // The list is taken by value, so sorting it leaves the caller's list alone; unique only drops
    // repeats that sit next to each other, so the sort must come first. Example: {12, 3, 12, 200}
    // becomes {3, 12, 200} and yields "003012".
    std::sort(lecons.begin(), lecons.end());
    lecons.erase(std::unique(lecons.begin(), lecons.end()), lecons.end());
    QString codes;
    for (int n : std::as_const(lecons))
        if (n >= 1 && n <= 150)
            codes += QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
    return codes;
}

void commencer()
{
    etatsession &s = session();
    fichiereleve &e = s.eleve;
    etatfrais(e);
    e.prenom.clear();
    e.nom.clear();
    e.numerodessin = 1;
    // Both fields copy resultatsecrits as etatfrais left it, so the three result fields start out
    // alike.
    e.resultatsenquetes = e.resultatsecrits;
    e.resultatsconstructions = e.resultatsecrits;
    e.activiteseleve = s.reglages.activitesdefaut;
    s.nombresjour.fill(0);
    s.sommesjour.fill(0);
    s.aenregistrer = false;
}

Issue choisir(const QList<int> &lecons, const activites::Coches &coches)
{
    etatsession &s = session();
    fichiereleve &e = s.eleve;
    e.listelecons = programme(lecons);
    e.indexlecon = 0;
    s.coderetour = 0;
    // The programme is stored before this check, so an empty choice leaves listelecons empty and
    // indexlecon at 0.
    if (e.listelecons.isEmpty()) {
        aide();
        return Issue::aucunelecon;
    }
    // The first three characters are the first lesson: "003012" gives 3.
    s.leconcourante = e.listelecons.left(3).toInt();
    e.numerodessin = premierdessin(s.leconcourante);
    e.activiteseleve = activites::chiffres(coches);
    if (e.activiteseleve.isEmpty()) {
        messagerie().afficher({s.titremessage,
                               QStringLiteral("Aucune activité n'a été choisie.") + s.sautligne + s.sautligne
                                   + QStringLiteral("Choisir au moins une activité."),
                               Icone::Information, BoutonOk, 0});
        return Issue::aucuneactivite;
    }
    return Issue::lancee;
}

void aide()
{
    const QString &n = session().sautligne;
    consignechoix(QStringLiteral("e leçon"), QStringLiteral("la"), QStringLiteral("e"),
                                QStringLiteral("On peut effectuer plusieurs choix.") + n + n
                                    + QStringLiteral("Pour choisir une activité, il suffit de cliquer dans le "
                                                     "carré avec la souris."));
}

} // namespace choixlecons
