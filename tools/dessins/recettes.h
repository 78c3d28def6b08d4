#pragma once
// The recipes of the shipped drawings. Each drawing is written as a pupil would draw
// it on the constructions board: a start point and the turtle commands AV, RE, GA and
// DR with the numbers the pupil may type. Replaying the commands with the pupil's
// rules gives the drawing's segments, which the drawings file then holds, so every
// shipped drawing is one the pupil can reproduce.

#include "constructions/dessins.h"

#include <QByteArray>
#include <QLine>
#include <QList>
#include <QString>
#include <QStringList>

// One drawing of the recipe file.
struct recette {
    int numero = 0;
    QString nom;
    int xdepart = 0;
    int ydepart = 0;
    QStringList commandes; // as the pupil types them: "AV 30", "GA 90"
    int ligne = 0;         // line of the recipe file where the drawing begins
};

// What the pupil's commands of a recipe give on the pupil's board.
struct tracerecette {
    QList<segment> segments; // every move: heading in force and signed length
    QList<QLine> lignes;     // the lines drawn
    int commandes = 0;       // commands recorded, turns included
};

// Pupil's limits on the constructions board.
inline constexpr int lignesmaxeleve = 31;
inline constexpr int commandesmaxeleve = 60;
// A record of the drawings file holds at most this many segments.
inline constexpr int segmentsmaxdessin = 22;

// Reads the recipe file's text (UTF-8). Its form:
//   # a comment, up to the end of the line
//   dessin 12 : lettre Z
//   départ 45 25
//   AV 30 / DR 135 / AV 42
// Commands are separated by "/" or line ends and may run over several lines.
// False with a message naming the line when the text does not follow that form.
bool lirerecettes(const QByteArray &source, QList<recette> &recettes, QString &erreur);

// Replays a recipe as the pupil's commands, from the start point with heading 0.
// False with a message when a command is not one the pupil may type, a line would
// leave the board or be straightened into another line, the pupil's limits of lines
// and commands are passed, or the drawing would not fit in one record.
bool rejouerrecette(const recette &r, tracerecette &trace, QString &erreur);

// The whole drawings file made from the recipe file's text: one record per drawing,
// drawings numbered 1 to 200 in order, no two with the same segments, each drawn by
// the model rule exactly as the pupil's commands draw it.
bool fichierdessins(const QByteArray &source, QByteArray &fichier, QString &erreur);

// Reads the recipe file at `recettes` and writes the drawings file at `sortie`.
bool fairedessins(const QString &recettes, const QString &sortie, QString &erreur);

// The recipe file kept beside the program's sources.
QString cheminrecettes();
