#pragma once
// The calculator's expression evaluator. The same routine reads the lines of the
// calculator's tape (calculation mode) and the pupil's final answer with its unit
// (answer mode).
//
// A line is numbers and the operators "+", "-", "x" and "÷", blanks anywhere. The
// operators are worked out in the order ÷, x, -, + (each kind from left to right);
// the value is rounded to thousandths and written with the decimal comma.

#include <QString>

enum class ModeEvaluation { calcul, reponse };

struct Evaluation {
    bool accepte = false;
    double valeur = 0.0;   // rounded to thousandths
    QString texte;         // the number as the calculator writes it ("3,5", "12 345", "3 reste 1")
    QString unite;         // answer mode: the pupil's unit, blanks and commas left out
};

// Evaluates a line. lecon is the lesson in progress: below lesson 61 a division of
// two whole numbers that leaves decimals is written with its remainder in
// calculation mode. A refused line (division by 0, an operator right after another
// operator or a comma, a tenth operator, and in calculation mode a value above
// 10^12 or below -10^14) gives accepte false.
Evaluation evaluer(const QString &texte, ModeEvaluation mode, int lecon);

// The division sign of the calculator (character 247 of Windows-1252).
inline constexpr char16_t signeDivision = u'\u00F7';

// A character arriving on the calculator's tape as the tape takes it: "*" gives
// "x", "." gives ",", "/" and "é" (the key of "/" on a French keyboard) give "÷",
// capitals are lowered; digits, "+", "-", "x", "," and the blank pass; anything
// else gives a null character (refused).
QChar toucheCalculatrice(QChar c);
