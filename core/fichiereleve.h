#pragma once
// The pupil file: one per registered pupil, in the group folder "QUEND" + two
// digits under the pupils' folder. A text of 40 lines (Windows-1252, CR LF) kept
// on disk behind an 8-byte header (0x16, the text's length in capital hexadecimal
// padded with blanks) followed by zlib's compress stream of the text.

#include "core/etatsession.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The file name of a pupil: a prefix and a two-character code of each name and a
// check letter, at most eight characters, a point and three ("ELIC2STP.FKN").
QString nomfichier(const QString &prenom, const QString &nom);

// True when a file name has the form nomfichier gives (two to eight digits or
// capitals, a point, two digits or capitals and a capital). nomfichier writes
// capitals only, so "notes.txt" left in a group folder is not a pupil. Group
// listings and deletions take these names only.
bool nomdefiche(const QString &nom);

// True when a file name is that of the copy an interrupted write of a pupil file
// left beside it: the pupil file's name, fichiers::marqueTemporaire and six letters
// or digits. A teacher's own copy ("ANNCCROY.CQH.ancien") is never one.
bool nomdereste(const QString &nom);

// Removes from a group folder the copies that an interrupted write left beside a
// pupil file, once they are older than a few minutes (a younger one may be another
// computer's write in progress), and ends the renames that an interruption left
// half done (reprendrerenommages). Links and folders are never removed, and
// nothing is removed through a group folder that is a link. Returns how many
// copies were removed.
int nettoyerrestes(const QString &dossiergroupe);

// True when the file is a pupil file: a regular file (not a link) whose name has
// the form nomfichier gives and that reads whole as a pupil record. Only these are
// listed as pupils or deleted with their group.
bool estfiche(const QString &chemin);

// A rename of a pupil file (a change of names) leaves beside the old file, while
// it runs, a marker: the old file's name followed by this, holding the new name.
inline constexpr char suffixerenommage[] = ".renommage";

// Writes session().eleve under a new file name of the same group folder and removes
// the old file. The marker is written first, then the new file, then the old one
// is removed and the marker last, so that whatever the moment the program is
// stopped, reprendrerenommages leaves exactly one of the two files: the new one
// once it is whole, the old one otherwise. session().coderetour as ecrirefiche
// (1: the user gave up, the old file is as it was).
void renommerfiche(const QString &ancien, const QString &nouveau);

// Ends the renames a stop left half done in a group folder: where a marker's new
// file is a whole pupil file, the old file is removed; then the marker goes.
void reprendrerenommages(const QString &dossiergroupe);

// For the tests of an interrupted rename: called after each step of renommerfiche
// (1 the marker written, 2 the new file written, 3 the old file removed); when it
// returns true the rename stops there, as a program killed at that moment would.
void arretrenommage(std::function<bool(int etape)> arret);

// Sets session().fichiercourant from the pupil's names and session().dossiergroupe.
void nomfiche();

// The group folder of a group typed as "5" or "05" (0 to 99): the pupils' folder
// + "QUEND05" + a separator, written with the separator the pupils' folder uses
// ("\" or "/"). Empty when the group is not a number from 0 to 99.
QString dossierdugroupe(const QString &dossiereleves, const QString &groupe);

// Reads a pupil file into session().eleve (the names only with `nomsseulement`).
// session().coderetour: 0 read; 1 the file cannot be opened; 2 the file is damaged
// (fields read before the damage keep the values read), or is neither a regular
// file nor a folder (a pipe, a device: refused before it is opened); 3 the file is a
// symbolic link, never read. Never changes the file.
void lirefiche(const QString &chemin, bool nomsseulement);

// The same into a record of the caller's; returns what lirefiche leaves in
// coderetour, and leaves the session alone.
int lireenregistrement(const QString &chemin, fichiereleve &e, bool nomsseulement);

// Writes session().eleve to the file, replacing it in one step; a group folder
// removed meanwhile is made again. On a failure asks
// to retry or cancel; session().coderetour is 0, or 1 when the user cancelled (the
// file is then as it was).
void ecrirefiche(const QString &chemin);

// When the pupil leaves: writes the pupil in session to fichiercourant if a write is
// due (aenregistrer) and the pupil's lock is still this program's, clears
// aenregistrer and releases the lock.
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
