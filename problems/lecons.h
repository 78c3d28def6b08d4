#pragma once
// The lesson problem files "LECON<n>.QLV", the lesson catalogue "lecon.lst" and the
// information notes that a problem may name.
//
// A lesson file holds exactly 70 lines ended by CR LF, in Windows-1252: the ten
// problems one after the other, seven lines each (textebase, reponsebase,
// estimation, reponseestimation, information, texteaide, reponseaide). Inside
// textebase, information and texteaide a line break is stored as the two bytes
// 253 254 so that every field keeps to one line.
//
// "lecon.lst" is 150 records of 20 bytes: the level typed by the teacher (15 bytes,
// blank-padded), the count of complete problems and the count of investigations,
// each stored as the byte 32 + count, then 3 reserved blanks.

#include "core/etatsession.h"

#include <QByteArray>
#include <QString>

#include <array>

// The path of the problem file of a lesson, in the data folder, found without
// regard to case ("LECON7.QLV" for lesson 7).
QString fichierlecon(int lecon);

// Reads the problems of session().leconcourante into tableenonces (emptied first).
// coderetour: 0 the ten problems were read; 1 the file is missing, unreadable,
// larger than any lesson file can be, or shorter than 70 lines (the lines read
// before the end are kept); 2 the lesson is not 1 to 150 (nothing read). The
// investigations of a lesson are read by lirecodesenquetes (investigations/enquetes.h).
void lirelecon();

// Writes tableenonces to the current lesson's file, replacing it in one piece, then
// records the level and the number of complete problems (textebase and reponseaide
// both non-empty) in lecon.lst. When the file cannot be written, a warning box
// names it, the file on disk is left as it was, and the count recorded is the one
// of the file that stays on disk. coderetour: 0 written, 1 not written, 2 the
// current lesson is not 1 to 150 (nothing written, nothing recorded).
void ecrirelecon(const QString &niveau);

// Fills session().cataloguelecons from lecon.lst: 3000 bytes, blanks where the file
// is missing or short.
void lirecatalogue();

// Records in the current lesson's entry of lecon.lst, and of cataloguelecons, the
// level (trimmed, blank-padded or cut to 15 characters) and the count of kind genre
// (0 problems, 1 investigations) as the byte 32 + count. Only those bytes of the
// file change; a missing file is first created as 3000 blanks. The image in memory
// is patched all the same; a file error is told ("Impossible d'enregistrer le
// fichier « … ».") and leaves coderetour 1, else coderetour is 0.
void ecrireentree(int genre, const QString &niveau, int nombre);

// What cataloguelecons says of a lesson (1 to 150; 0 or empty outside). A count
// byte below the blank counts 0. The level comes without its padding blanks.
int nbenonces(int lecon);
int nbenquetes(int lecon);
QString niveaulecon(int lecon);

// The information notes 0 to 18: the short title of the editor's list and the text
// shown to the pupil (two-line texts joined with CR LF). Note 0's text is the
// editor's description: the activity works the pupil's text out itself.
struct noteinfo {
    QString titrecourt;
    QString textenote;
};
const std::array<noteinfo, 19> &notesinfo();

// The bytes of a lesson file for these ten problems: 70 lines, each ended by CR LF.
// A line break (CR LF, or a lone CR or LF) in textebase, information or texteaide
// becomes the marker 253 254; in the other fields, which hold one line, a CR or LF
// becomes a blank so that the file keeps its 70 lines.
QByteArray coderlecon(const std::array<enonce, 10> &enonces);

// Reads the bytes of a lesson file into the ten problems (emptied first) and
// returns the number of lines read, at most 70: 70 means the lesson is complete.
// A last line without its CR LF counts, as a line reader takes it; anything after
// the 70th line is ignored.
int decoderlecon(const QByteArray &octets, std::array<enonce, 10> &enonces);
