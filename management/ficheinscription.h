#pragma once
// The registration form of registration management apart from its screen: the
// input rules of its fields, their checks, saving a new pupil and saving the
// changes made to a registered one.
//
// A change never loses a pupil's results: the record is read whole before it is
// changed, a rename leaves one file whatever the moment it is stopped
// (renommerfiche), and a change that is refused (a homonyme, a write that fails)
// leaves the record in memory and the file on disk as they were saved.

#include "core/etatsession.h"

#include <QChar>
#include <QList>
#include <QString>

namespace ficheinscription {

// Fields: 0 the group (élève(0)), 1 the first name, 2 the surname, 3 the starting
// lesson.
inline constexpr int longueurnom = 24;
inline constexpr int longueurlecon = 3;

// The character a typed character gives in the first name or the surname at that
// position, or a null character when it is refused: texte::caractereNom, the
// blank never first.
QChar convertirnom(QChar c, int position);

// True when the field's text passes its check: the group at least one character,
// the names at least two once trimmed, the lesson a number from 1 to 150.
bool champvalide(int champ, const QString &texte);
// Shows the field's notice: "Écrire " and what to write.
void avischamp(int champ);

// The activities string of the three ticks, in the order "0", "1", "2".
QString activites(bool ecrits, bool enquetes, bool constructions);
// Shows "Aucune activité n'a été choisie." with its hint.
void avisactivites();

enum class Resultat {
    Ecrit,      // the file was written
    Inchange,   // nothing had changed: nothing was written
    Homonyme,   // the names give the file of another registration: nothing written
    Echec,      // the file could not be written (the user gave up): the old one is whole
};

// Registers a new pupil in session().dossiergroupe: a fresh record from the lesson,
// written to the file its names give. Homonyme when that file exists already.
// The fields are taken trimmed.
Resultat inscrire(const QString &prenom, const QString &nom, int lecon, const QString &activites);

// Reads the registration to modify into the pupil record and gives the starting
// lesson to show (the lesson in progress, or the last of the programme). False
// when the file cannot be read whole: nothing may be changed in it then.
bool choisir(const EntreeInscription &entree, QString &leconmontree);

// Saves the form for the registration `entree` of `entrees`, chosen with
// `choisir`; what changed is judged against the record as saved. Moving the starting lesson restarts the programme there: the results
// of that lesson and of the following ones are cleared, those before it kept. A
// change of names that changes the file name writes the new file, deletes the old
// one, and gives the entry its new path and name (the list is sorted again).
Resultat modifier(QList<EntreeInscription> &entrees, int entree, const QString &prenom, const QString &nom,
                  const QString &lecon, const QString &leconmontree, const QString &activites);

// The pupil record's programme restarted at `lecon` (1 to 150): at its entry when
// the programme holds it, else a new programme from it; the results of that lesson
// and of the following ones cleared, the others kept.
void changerlecon(int lecon);

} // namespace ficheinscription
