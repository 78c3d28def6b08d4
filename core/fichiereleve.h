#pragma once
// The pupil file: one per registered pupil, in the group folder "QUEND" + two
// digits under the pupils' folder. A text of 40 lines (Windows-1252, CR LF) kept
// on disk behind an 8-byte header (0x16, the text's length in capital hexadecimal
// padded with blanks) followed by zlib's compress stream of the text.

#include "core/etatsession.h"

#include <QByteArray>
#include <QString>

// The file name of a pupil: a prefix and a two-character code of each name and a
// check letter, at most eight characters, a point and three ("ELIC2STP.FKN").
QString nomfichier(const QString &prenom, const QString &nom);

// True when a file name has the form nomfichier gives (two to eight digits or
// capitals, a point, two digits or capitals and a capital). nomfichier writes
// capitals only, so "notes.txt" left in a group folder is not a pupil. Group
// listings and deletions take these names only.
bool nomdefiche(const QString &nom);

// True when a file name is that of a copy an interrupted write left beside a pupil
// file: the pupil file's name followed by a point and six letters or digits.
bool nomdereste(const QString &nom);

// Removes from a group folder the copies that an interrupted write left beside a
// pupil file (the pupil file's name followed by a point and six characters),
// once they are older than a few minutes: a younger one may be another computer's
// write in progress. Links and folders are never removed. Returns how many were
// removed.
int nettoyerrestes(const QString &dossiergroupe);

// Sets session().fichiercourant from the pupil's names and session().dossiergroupe.
void nomfiche();

// The group folder of a group typed as "5" or "05" (0 to 99): the pupils' folder
// + "QUEND05" + a separator, written with the separator the pupils' folder uses
// ("\" or "/"). Empty when the group is not a number from 0 to 99.
QString dossierdugroupe(const QString &dossiereleves, const QString &groupe);

// Reads a pupil file into session().eleve (the names only with `nomsseulement`).
// session().coderetour: 0 read; 1 the file cannot be opened; 2 the file is damaged
// (fields read before the damage keep the values read). Never changes the file.
void lirefiche(const QString &chemin, bool nomsseulement);

// Writes session().eleve to the file, replacing it in one step. On a failure asks
// to retry or cancel; session().coderetour is 0, or 1 when the user cancelled (the
// file is then as it was).
void ecrirefiche(const QString &chemin);

// When the pupil leaves: writes the pupil in session to fichiercourant if a write is
// due (aenregistrer), then clears aenregistrer.
void enregistrerencours();

// The drawings of the constructions activity are numbered 1 to nombredessins; a
// pupil's numerodessin above it means no drawing is left.
inline constexpr int nombredessins = 200;

// The first drawing of a programme that starts at lesson `lecon` (1 to 150). The
// drawings grow harder along the lessons; from lesson 137 on the curve passes the
// last drawing (202 to 236), so that a programme starting there has no
// constructions: the sequencer skips them.
int premierdessin(int lecon);

// Fills the pupil record for a new pupil starting at lesson `s` (1 to 150): the
// programme s..150, the first drawing of lesson s and the values of a fresh start.
// Names, colour and activities are left to the caller.
void nouvellefiche(int s);

// The 40 lines of a pupil record as the file holds them, before compression.
QByteArray textefiche(const fichiereleve &e);

// The stored form of a pupil text: header and compressed stream; the plain text
// itself if zlib fails (the reader accepts it).
QByteArray compresserfiche(const QByteArray &texte);

// The text of a stored pupil file: a file of 7 bytes or fewer, or not beginning
// with 0x16, is its own text. False when the file is damaged (bad or absurd
// length, no data, a stream that does not decompress).
bool decompresserfiche(const QByteArray &fichier, QByteArray &texte);
