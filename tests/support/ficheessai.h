#pragma once
// A registered pupil's file, written as the registration screen writes it: in the
// group's folder (made if missing) of the pupils' folder of the settings, starting at
// lesson `lecon`, with the activities "01". session().eleve, dossiergroupe and
// fichiercourant are left on that pupil. Returns the file's path.

#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "management/inscriptions.h"

#include <QDir>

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
