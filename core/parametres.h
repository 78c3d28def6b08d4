#pragma once
// The settings file ("defaut" and its copy "defaut1") and the access file
// ("motpasse"). Every routine leaves session().coderetour at 0 on success and 1 on
// failure. Whole files are replaced in one step: a crash never leaves half a file.
//
// The passwords are only scrambled in the access file, not hashed: the file's
// format and the password editor, which shows the current passwords, need them
// back in clear.

#include <QByteArray>
#include <QString>

// Reads the two lines of a settings file into session().reglages. The caller puts
// the defaults there first; fields read before a failure keep the values read.
void lirereglages(const QString &chemin);

// Writes session().reglages as a settings file; on failure `erreur`, when given,
// says why.
void ecrirereglages(const QString &chemin, QString *erreur = nullptr);

// Reads session().cheminacces into session().acces: the levels of the menus are
// first set to fifteen "0"; a file cut short keeps the levels read and no password.
// A password byte that does not unscramble to a character the boxes accept is kept
// as U+FFFD, so that a damaged password can never be typed nor become empty.
void lireacces();

// Writes the access file with these levels and passwords (leading and trailing
// blanks removed), then, only once the file is written, puts them in
// session().acces. Refused (coderetour 1, nothing written) when the levels are not
// 15 characters or a password is longer than 12 or holds a character other than
// the digits, "A" to "Z", ":" and "\".
void ecrireacces(const QByteArray &niveauxmenus, const QString &enseignant,
                 const QString &gestionnaire);

// The level (0 everyone, 1 teacher, 2 manager) that protected menu k (1 to 15)
// requires; a character that is not a digit, or a position beyond the string,
// counts as 0.
int niveaumenu(int k);
