#pragma once
// The rules of the settings screen that do not depend on the screen.

#include <QString>

namespace parametrage {

// The folder step of a save: t is the pupils' folder as typed, without surrounding
// blanks. On Windows, a short "A"/"B" text names a diskette drive's root ("A:\"). Otherwise each
// folder of the path is created in turn (an existing one is fine) and the path gets a
// trailing separator. False when a folder name is empty (two separators in a row)
// or a folder cannot be created; dossier is then left alone.
bool preparerdossier(const QString &t, QString &dossier);

// The separator added at the end of a folder shown to the user: the one the path
// uses, else "\" on Windows and "/" elsewhere.
QChar separateur(const QString &chemin);

// The default activities from the ticked boxes, in the order "0", "1", "2".
QString activites(bool ecrits, bool enquetes, bool constructions);

} // namespace parametrage
