#pragma once
// The drawings of the constructions activity: the file "dessins" of fixed 138-byte
// records and the board geometry shared by the model and the pupil's copy. The
// first drawing of a programme belongs to the pupil file (core/fichiereleve.h).

#include "core/fichiereleve.h"

#include <QByteArray>
#include <QLine>
#include <QList>
#include <QPoint>

// One line of a drawing: an absolute heading in degrees (0 right, 90 up) and a
// length in board units.
struct segment {
    int cap = 0;
    int longueur = 0;
};

struct dessin {
    int numero = 0;
    int xdepart = 0;
    int ydepart = 0;
    QList<segment> segments;
    int longueur = 0;     // L: the record's length without its trailing blanks
    int tempsalloue = 0;  // seconds: L x 1.8, rounded
    int valeurdessin = 0; // base points: 5 x floor(L/15 + 1 + n/25)
};

enum class genretrait { modele, eleve, fleche };

// Size of one record of the drawings file; the file holds nombredessins of them
// (core/fichiereleve.h).
inline constexpr int tailleenregistrement = 138;
// The model board keeps at most this many lines.
inline constexpr int lignesmodele = 31;

// The end point of one line drawn from `courant` with heading `cap` (degrees) and
// `longueur` (negative draws backwards). Model and pupil lines that are nearly level
// or upright are straightened, and may only end inside the board (0 < x <= 130,
// 0 < y <= 90); a turtle-arrow line is always drawn. When the line may be drawn,
// returns true, sets *ligne and moves `courant` to its end. A length of 0 draws
// nothing: false, with `courant` and *ligne unchanged (callers that must tell this
// from a line leaving the board look at the length they passed).
bool tracersegment(QPoint &courant, double cap, double longueur, genretrait genre,
                   QLine *ligne = nullptr);

// The model's drawn lines, in file order, skipping those that would leave the
// board; at most 31.
QList<QLine> tracermodele(const dessin &d);

// Decodes one 138-byte record as drawing number `numero`. False when the record
// does not have 138 bytes.
bool decoderdessin(const QByteArray &enregistrement, int numero, dessin &d);

// Codes a drawing as a 138-byte record: start codes x + 13 and y + 53, then heading
// and length of each segment, every field three characters right-aligned, the
// record right-padded with blanks. Empty when more than 22 segments are given or a
// value does not fit in three characters.
QByteArray coderdessin(int xdepart, int ydepart, const QList<segment> &segments);

// Reads drawing `numero` (1 to 200) from the data folder's drawings file. On any
// failure shows "Le fichier « DESSINS » est défecteux." and returns false.
bool liredessin(int numero, dessin &d);
