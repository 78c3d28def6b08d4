#pragma once
// Paper copies of written problems: for every lesson of a range, its problems 6, 7
// and 8 (the three of medium difficulty), two lessons to a page, printed through
// the printer seam. All positions are twips on the printer page.
//
// A page holds one lesson whose heading stands at 600 and one whose heading stands
// at 8200. A lesson without its problem file takes no place on the page and is
// not counted among the two of a page.

#include "core/imprimante.h"
#include "problems/reponses.h"

#include <QString>
#include <QStringList>

namespace problemesimprimes {

inline constexpr double gauche = 2500;        // left edge of every printed line
inline constexpr double hautpage = 600;       // the first lesson of a page
inline constexpr double hautsecond = 8200;    // the second lesson of a page
inline constexpr double pagedejaprise = 1000; // below this, nothing is on the page yet
inline constexpr double apresentete = 480;    // below the lesson's heading
inline constexpr double interligne = 240;     // below each line of a problem
inline constexpr double apresprobleme = 480;  // more below a problem's last line
inline constexpr double largeurmax = 6100;    // a line stays narrower than this

// The problems of a lesson that are printed (1 to 10).
inline constexpr int premierprobleme = 6;
inline constexpr int dernierprobleme = 8;

} // namespace problemesimprimes

// A problem's text made ready for cutting: a blank added at its end, every blank
// before "$" or "%" turned into a no-break space, and the parentheses around the
// keywords taken out.
QString preparertexte(const QString &texte);

// Cuts a prepared text into printed lines. Words are read up to their blank and
// kept on a line while the line, without its trailing blanks, stays narrower
// than largeurmax in the measure given; a word that would reach it starts the
// next line, without its leading blanks. A CR LF in the text ends the line there.
// The last line is given even when it is empty, so an empty text is one empty
// line.
QStringList couperlignes(const QString &texte, const MesureLargeur &largeur,
                         double largeurmax = problemesimprimes::largeurmax);

struct ImpressionLecons {
    int lecons = 0;            // lessons printed
    ResultatImpression impression;
};

// Prints the problems of the lessons premiere to derniere, each read with
// lirelecon; a lesson outside 1 to 150 or without a readable file is passed over.
// The whole job runs here, from commencer() to terminer(): the caller tells the
// teacher what became of it (annoncerimpression). The lesson in session and the
// problems in tableenonces are the same after as before.
ImpressionLecons imprimerlecons(int premiere, int derniere);
