#pragma once
// Paths of the data folder. The program names its fixed files as Windows does,
// without regard to case; on a case-sensitive file system the resolver finds the
// file that is there under whatever case it was given.

#include <QString>

namespace dossier {

// The path of a fixed file in a folder: the existing entry whose name matches
// without regard to case, else the name as given (for a file still to be created).
// The folder may end with "/" or "\"; the result uses "/".
QString fichierFixe(const QString &dossierdonnees, const QString &nom);

// A path as typed or stored by the program ("C:\ELEVES\QUEND05\") with "\" turned
// into "/" so that Qt can open it on every system.
QString versChemin(const QString &chemin);

// True when the path names a diskette drive (A: or B:, either case).
bool surDisquette(const QString &chemin);

// The separator that ends a folder of this path: the one the path already uses,
// else "\" on Windows and "/" elsewhere.
QChar separateurPour(const QString &chemin);

} // namespace dossier
