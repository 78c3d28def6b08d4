#pragma once
// The rules of the identification card that do not depend on the screen.

#include <QChar>
#include <QString>

namespace identification {

// The key filter of the card's fields: the character to insert, or a null
// character when the key is refused. champ: 0 group, 1 first name, 2 surname.
QChar filtrer(int champ, QChar c, bool champvide);

// True when the field's text is long enough (more than 0 characters for the group,
// more than 1 for the names).
bool champvalide(int champ, const QString &texte);

// The notice of a field that is not valid: "Écris le numéro de ton groupe.", ...
QString avischamp(int champ);

// True when two names (first name and surname joined) come close: the same once
// accents are folded and hyphens and blanks set aside, or one letter apart then
// (one letter changed, added or left out). A typo, not another pupil.
bool nomsproches(const QString &a, const QString &b);

// The name ("ZOÉ MARTIN-ROY") of a pupil of the group folder whose names come
// close to the typed ones, as nomsproches says; empty when none does.
QString nomproche(const QString &dossiergroupe, const QString &prenom, const QString &nom);

// Makes the group folder (a path as stored), asking to retry or cancel while it
// cannot be made. False when the user cancelled.
bool creerdossiergroupe(const QString &chemin);

// What the search of the pupil of the card found.
enum class Trouve {
    Connu,   // the pupil file was read into session().eleve; the pupil's lock is held
    Inconnu, // no such pupil; the lock is held while registration is asked
    Abime,   // the file is damaged ("Le fichier de cet utilisateur est abîmé." told)
    Occupe,  // the pupil is at work on another computer (told); nothing written
    Annule,  // the group folder could not be made and the user cancelled
};

// Looks for the pupil named in session().eleve in the group folder `dossiergroupe`
// (as dossierdugroupe gives it): makes the folder unless registration is refused,
// sets dossiergroupe and fichiercourant, takes the pupil's lock, cleans the folder
// of what interrupted writes and crashed computers left, and reads the pupil file.
Trouve chercher(const QString &dossiergroupe);

// Registers the pupil of the session as a new pupil starting at lesson `lecon`
// and writes the pupil file (the lock is held since chercher).
void inscrire(int lecon);

} // namespace identification
