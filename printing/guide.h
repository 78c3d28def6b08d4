#pragma once
// The teacher's guide: the plain text file quendral.txt of the data folder, read
// for the guide viewer and printed with its own page layout.
//
// On paper, a line whose first character other than blanks is "_" ends the page
// and is not printed; a tab moves the text to the next tab stop (2700, 3900, 5100
// twips... from the left edge); lines are broken between words where they would
// reach the width limit; pages after the first carry their number at the bottom.
//
// Inside the program a line break is "\n", as a text box holds it; the routines
// here also take the file's CR LF.

#include "core/imprimante.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace guide {

// The page layout, in twips.
inline constexpr double margegauche = 1500;     // left edge of every line
inline constexpr double premiereligne = 900;    // top of the first line of a page
inline constexpr double interligne = 240;
inline constexpr double margebas = 1300;        // the bottom line B is this far above the page's end
inline constexpr double margeslaterales = 3000; // the width limit C is the page's width less this
inline constexpr double resteligne = 400;       // a line starting lower than B - 400 goes to the next page
inline constexpr double resteparagraphe = 1120; // an empty line lower than B - 1120 too, with what follows
inline constexpr double premierarret = 2700;    // the tab stops: 2700, 3900, 5100...
inline constexpr double pasarret = 1200;

// The largest guide file the viewer takes, in bytes. A larger file is not a guide.
inline constexpr qint64 taillemax = 8 * 1024 * 1024;

struct Lecture {
    QString texte;   // the whole file, line breaks as "\n"
    QString chemin;  // the file's full path, as found or as expected
    bool lu = false; // false: the file is absent, unreadable or too large
};

// Reads quendral.txt of the data folder (its name without regard to case),
// decoded from Windows-1252.
Lecture lireguide(const QString &dossierdonnees);
// The message shown when the guide cannot be read.
QString messageabsent(const QString &chemin);

// The font of the guide's box: Arial 11, else Times New Roman 12 (sizes before
// scaling); none when neither is installed (the box keeps its own font).
struct PoliceBoite {
    QString famille;
    double points = 0;
};
std::optional<PoliceBoite> policeboite(const std::function<bool(const QString &)> &installee);

// A text's width in twips, in the printer's font.
using Mesure = std::function<double(const QString &)>;

// The tab stop a tab moves the print position x to: the first stop of the series
// 2700, 3900, 5100... lying right of x, counted from the margin.
double arrettabulation(double x);
// The width of a line as printed from the margin, each tab moved to its stop.
double largeurligne(const QString &ligne, const Mesure &mesure);

// Where the printed line that starts at debut ends. The scan goes from word to
// word (a word ends with a blank): a line break ends the line, unless the words
// before it reach the limit, in which case the line holds the words that fit (a
// width break) and the rest starts the next line; the text after its last blank
// and last line break is printed whole. A word that alone reaches the limit
// stands whole on its own line.
struct Coupe {
    int fin = 0;          // the line is texte.mid(debut, fin - debut), without its line break
    int suite = 0;        // where the next line starts (after the line break, or the blanks after a width break)
    bool largeur = false; // a width break
    bool derniere = false; // no blank and no line break left: the last line of the text
};
Coupe couperligne(const QString &texte, int debut, double limite, const Mesure &mesure);

// A line of the text (between two line breaks) as wide as the limit or wider.
struct LigneLarge {
    int numero = 0;       // from 1
    QString texte;
    double largeur = 0;   // as printed, in twips from the margin
    bool coupee = false;  // printing breaks it into several lines; false: it is printed
                          // whole past the limit (one long word, or the text's last line)
};
// Every line of the text at least as wide as the limit.
QList<LigneLarge> lignestroplarges(const QString &texte, double limite, const Mesure &mesure);
// The same, measured in the printer's font of the guide (the font the box shows,
// Arial by default) with the width limit of the installed printer's page.
QList<LigneLarge> lignestroplarges(const QString &texte,
                                   const QString &famille = QStringLiteral("Arial"));

// The printer's font of the guide for the box's font: that family, not bold, 11
// points for Arial, else 12.
void policeguide(const QString &famille);
// The width limit C of the installed printer's page.
double largeurutile();

// Prints the text on the installed printer in the box's font family and ends
// the job; the caller tells the teacher what became of it (annoncerimpression).
ResultatImpression imprimerguide(const QString &texte, const QString &famille);

} // namespace guide
