#pragma once
// The investigations file "tazmir" and the ten investigation slots of a lesson.
//
// An investigation is a 15-byte code: byte 1 the number of children, bytes 2 and 3
// the interval of the numbers of games, bytes 6 to 11 the catalogue numbers of the
// clues, each small number n stored as the byte n + 100, a blank for an unused
// field. "tazmir" is a plain array of 30-byte records (a lesson's two codes), the
// record of lesson L (-7 to 150) at offset 30 * (L + 7): records -7 to 0 are review
// records that no lesson owns.

#include <QByteArray>

#include <array>

// The two codes of one record. An empty investigation is 15 blanks.
struct paireenquetes {
    QByteArray premiere;
    QByteArray seconde;
};

// 15 blanks: the code of an empty investigation.
QByteArray enquetevide();

// The record of number enregistrement (-7 to 150). coderetour 0 when the 30 bytes
// were read; 1 when the file is absent or unreadable, the number is out of range,
// or the file ends before the record does. Missing bytes read as blanks, so a
// failure gives two empty codes.
paireenquetes lireenquetes(int enregistrement);

// What the lesson editor edits: empties tableenonces and puts the two codes of
// session().leconcourante into the textebase of entries 1 and 2 (tableenonces[0]
// and [1]), as Windows-1252 text (texte::versAnsi gives the bytes back); coderetour
// 1 when the record cannot be read (the codes are then 15 blanks each), else 0.
void lirecodesenquetes();

// Writes a lesson's two codes (each cut or blank-padded to 15 bytes) at its record,
// changing only those 30 bytes; creates the file if it does not exist and fills any
// gap before the record with blanks. Only lessons 1 to 150 are written: the review
// records are never. False when the lesson is out of range or the write fails.
bool ecrireenquetes(int lecon, const QByteArray &premiere, const QByteArray &seconde);

// Fills session().lotenquetes for session().leconcourante: slots 1 and 2 (indexes 0
// and 1) an easier review pair, slots 3 to 8 a second review pair three times over,
// slots 9 and 10 the lesson's own pair. One draw of hasard::tirage() picks the
// review records. Outside lessons 1 to 150 every slot is left empty (coderetour 2).
void preparerenquetes();

// The editor counts a code as present when its first byte sorts after "e".
bool enquetepresente(const QByteArray &code);

// The activity can present a code when its number of children is 2 to 4, its
// lowest number 0 or more, its highest below 100 and its lowest below its highest.
bool enqueteutilisable(const QByteArray &code);

// The record numbers from which review investigations are taken, position 1 at
// index 0: -7 to 10, 21 to 30, 41 to 50, 61 to 75, 91 to 105, 121 to 135.
extern const std::array<int, 83> tablerevision;
