#pragma once
// A registered pupil's file, written as the registration screen writes it: in the
// group's folder (made if missing) of the pupils' folder of the settings, starting at
// lesson `lecon`, with the activities "01". session().eleve, dossiergroupe and
// fichiercourant are left on that pupil. Returns the file's path.

#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/fichierssurs.h"
#include "management/inscriptions.h"

#include <QDir>
#include <QList>

inline QString ecrireficheessai(int groupe, const QString &prenom, const QString &nom, int lecon)
{
    etatsession &s = session();
    s.dossiergroupe = inscriptions::dossiergroupe(groupe);
    QDir().mkpath(s.dossiergroupe);
    s.eleve = fichiereleve{};
    s.eleve.prenom = prenom;
    s.eleve.nom = nom;
    nouvellefiche(lecon);
    s.eleve.activiteseleve = QStringLiteral("01");
    nomfiche();
    ecrirefiche(s.fichiercourant);
    return s.fichiercourant;
}

// A pupil with results, as a teacher's listing or the class overview reads them: the
// programme from lesson `depart` to 150, standing at position `indexlecon`, and for
// each entry {lesson, written, investigations, constructions} the result characters
// of that lesson (an entry may stop early; '0' where there is none).
inline fichiereleve eleveavecresultats(const QString &prenom, const QString &nom, int depart, int indexlecon,
                                       const QList<QList<int>> &resultats,
                                       const QString &activites = QStringLiteral("012"))
{
    fichiereleve e;
    e.prenom = prenom;
    e.nom = nom;
    e.activiteseleve = activites;
    for (int L = depart; L <= 150; ++L)
        e.listelecons += QString::number(L).rightJustified(3, QLatin1Char('0'));
    e.indexlecon = indexlecon;
    e.resultatsecrits = QByteArray(150, '0');
    e.resultatsenquetes = QByteArray(150, '0');
    e.resultatsconstructions = QByteArray(150, '0');
    for (const QList<int> &r : resultats) {
        QByteArray *colonnes[3] = {&e.resultatsecrits, &e.resultatsenquetes, &e.resultatsconstructions};
        for (qsizetype k = 1; k < r.size() && k <= 3; ++k)
            (*colonnes[k - 1])[r.at(0) - 1] = static_cast<char>(r.at(k));
    }
    return e;
}

// Writes the pupil's file into the group folder (made if missing) as the program
// stores it; returns its path.
inline QString ecrirefichedans(const QString &dossiergroupe, const fichiereleve &e)
{
    QDir().mkpath(dossiergroupe);
    const QString chemin = dossiergroupe + nomfichier(e.prenom, e.nom);
    fichiers::ecrireAtomique(chemin, compresserfiche(textefiche(e)));
    return chemin;
}
