#pragma once
// Registration management apart from its screen: the group folders "QUEND" + two
// digits under the pupils' folder, the listing of groups and of a group's pupils,
// the deletion of registrations, and the boxes the screen and the registration
// form share.
//
// Deleting only ever removes pupil files (files named as nomfichier names them that
// read whole as pupil records, and the copies of the program's own interrupted
// writes beside them) inside a group folder of the pupils' folder, never through a
// group folder that is a link; a path is never taken as a pattern.

#include "core/etatsession.h"
#include "core/verrou.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace inscriptions {

// At most this many pupils are registered in a group.
inline constexpr int maximumgroupe = 40;
// The listing of a group stops once it holds more than 50 entries.
inline constexpr int maximumliste = 51;

// The group number in two digits: 5 gives "05".
QString codegroupe(int groupe);

// The folder of group g under the pupils' folder of the settings, with a trailing
// separator, in the form the program stores ("\" or "/" as the pupils' folder uses).
QString dossiergroupe(int groupe);

// Creates every missing folder of the pupils' folder, from the root down. Errors
// are ignored: the folder is then missing and every group reads as empty.
void creerdossiers();

// The groups that hold files, in increasing order. On the way, the folder of each
// group is cleaned of the leftovers of interrupted writes (nettoyerrestes, which
// spares a write still in progress) and of the locks that crashed computers left
// (verrou::nettoyer), and removed when it is
// empty, so that a group whose last pupil was deleted disappears.
QList<int> listergroupes();

enum class Lecture {
    Lue,        // the folder was read (a missing folder reads as empty)
    Illisible,  // the folder exists but cannot be read
};

// The registrations of a group folder, in the order the file system gives them:
// every pupil file that reads whole and gives a name (other files are passed
// over), until more than 50 are kept. A rename left half done is ended first.
// Leaves the pupil record alone.
Lecture lireinscriptions(const QString &dossier, QList<EntreeInscription> &entrees);

// Sorts the first n entries by display name, by character codes of the files'
// code page; each path moves with its name.
void trierinscriptions(QList<EntreeInscription> &entrees, int n);

// The pupil's lock, taken for the teacher while a pupil file is changed or deleted,
// so that no computer identifies the pupil meanwhile. Null when the pupil is at
// work on another computer; "… travaille en ce moment sur un autre ordinateur."
// has then been told. A folder where no lock can be made gives a lock not held
// (nothing can be written there either).
std::unique_ptr<Verrou> reserver(const QString &chemin);

// Deletes one pupil file. session().coderetour: 0 deleted; 1 not deleted (the file
// cannot be removed, or the path is not a pupil file inside a group folder of the
// pupils' folder: nothing is touched then); 2 not deleted, the pupil being at work
// on another computer (told).
void supprimerfichier(const QString &chemin);

// Deletes the pupil files of a group folder one after the other, stopping at the
// first that cannot be deleted, then removes the folder if it is left empty (a
// file that is not a pupil file keeps it). The pupils at work on a computer are
// kept, and the teacher is told who. False when a pupil file could not be
// deleted, or when the group folder is a link.
bool supprimergroupe(int groupe);

// Deletes every group, ignoring failures group by group; the pupils at work are
// kept and told in one box.
void supprimertouslesgroupes();

// The boxes of registration management.
void groupeplein(int groupe);
// "Le groupe 5 est vide." and "Choisir un autre groupe.", a warning.
void groupevide(int groupe);
void homonyme();

// The registration screen's answers to the results report of the chosen pupils.
enum class RetourBilan {
    ListerGroupes,  // "Choisir un autre groupe": list the groups again
    ChoisirAutres,  // "Choisir d'autres inscriptions": clear the choice, back to the list
};
// The registration screen installs what it does; the report calls apresbilan.
void surretourbilan(std::function<void(RetourBilan)> action);
void apresbilan(RetourBilan retour);

} // namespace inscriptions
