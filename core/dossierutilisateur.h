#pragma once
// Where the program keeps its data folder, and how that folder is first filled.
//
// A school may start the program three ways: from its menu entry with no argument
// (each user then works in a folder of their own, ~/.local/share/quendral), with a
// folder on the command line or in QUENDRAL_DOSSIER (a folder the whole school shares),
// or, as on Windows, from a shortcut whose working folder is the data folder. The
// shipped files are copied into the chosen folder when it lacks them; a file already
// there, perhaps changed by a teacher, is never overwritten.

#include <QString>
#include <QStringList>

namespace dossierutilisateur {

// Where the shipped data lies beside the program: livreinstalle, the folder the install
// layout gives it (relative to the program's folder, such as "../share/quendral", or
// absolute), for an installed program; "<source>/data" for one built in build/ of its
// source tree. Empty when neither exists (the program then works in its current folder).
QString dossierlivre(const QString &dossierprogramme, const QString &livreinstalle);

// The data folder to use. argument: the first command-line argument (or empty);
// variable: the value of QUENDRAL_DOSSIER; livre: dossierlivre(); courant: the current
// folder; donneesutilisateur: the user's data location (XDG_DATA_HOME or
// ~/.local/share). An explicit folder wins; else a program with shipped data uses the
// user's folder; else the current folder.
QString choisirdossier(const QString &argument, const QString &variable, const QString &livre,
                       const QString &courant, const QString &donneesutilisateur);

// Creates the folder if needed and copies into it every shipped file it lacks.
// Returns the names copied; on failure returns false and sets erreur to a French
// sentence naming the file or folder that could not be written.
bool ensemencer(const QString &livre, const QString &cible, QStringList *copies, QString *erreur);

} // namespace dossierutilisateur
