#pragma once
// The lesson editor's work on whole lessons, apart from its screen: the recount of
// the lessons that exist when the editor opens, which lessons may be deleted, the
// sentences the editor shows about a lesson, the help lines of the problem boxes,
// and the deletion of a lesson's problems or investigations.

#include "core/verrou.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace editionlecon {

// The editor's two modes, as modeecran hands them over.
inline constexpr int modeproblemes = 0;
inline constexpr int modeenquetes = 1;

// The problems a lesson file holds, as the recount sees them: 10, or the number of
// the first problem with an empty line, minus 1; 0 for fewer than 70 lines.
int compterproblemes(const QByteArray &octets);

// The investigations of a lesson's record: 2 when the second code is present
// (whatever the first), 1 when only the first is, else 0.
int compterenquetes(const QByteArray &premiere, const QByteArray &seconde);

// The lock of the lessons, held while an editor is open (beside "lecon.lst" in the
// data folder): two editors on two computers of one data folder would each save
// over what the other saved. Null when the lessons are being edited elsewhere;
// "Les leçons sont en cours de modification sur un autre ordinateur." has then
// been told.
std::unique_ptr<Verrou> reserverlecons();

// Reads "tazmir" and every lesson file, counts the problems and investigations of
// lessons 1 to 150, puts the counts into cataloguelecons (read from lecon.lst first,
// so the levels stay) and writes the 3000 bytes of the image back at the start of
// lecon.lst. A missing or short file counts 0. False when lecon.lst could not be
// written (the image in memory holds the counts all the same).
bool recompterlecons();

// True for the lessons whose content may be deleted: every lesson that no review
// draws from (11 to 20, 31 to 40, 51 to 60, 76 to 90, 106 to 120, 136 to 150).
bool leconsupprimable(int lecon);

// The information line for a lesson's count in a mode: " 3 des 10 problèmes que
// doit contenir la leçon sont rédigés." or " 1 des 2 enquêtes de l'agent Tazmir ont
// été créées.".
QString phrasecompte(int mode, int nombre);

// The count of the mode for a lesson, as cataloguelecons holds it.
int comptemode(int mode, int lecon);

// The main window's caption in a mode.
QString titreediteur(int mode);

// The question asked before a deletion, by mode.
QString questionsuppression(int mode);

// Deletes the current lesson's problems (its file) or its two investigations (two
// empty codes written in "tazmir"), then records the count 0 with the level. When
// the deletion fails the teacher is told, the count stays, and false is returned.
bool supprimerlecon(int mode, const QString &niveau);

// The help line shown while box `boite` (0 to 6) of problem `item` (1 to 10) has
// the focus; `estimation` is the text of the estimation box (the reply's help
// depends on it). Lines joined with CR LF.
QString aidechamp(int boite, int item, const QString &estimation);

// The caption of the note frame for the information typed in box 6 ("L'indice
// numéro 4 est :") and the note's text, or empty texts when it names no note.
struct NoteAnnoncee {
    QString titre;
    QString texte;
};
NoteAnnoncee noteaafficher(const QString &information);

} // namespace editionlecon
