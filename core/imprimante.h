#pragma once
// The printer seam. Reports are drawn on the installed Imprimante, in twips
// (1440 to the inch) counted from the top left corner of the page's printable
// area, as the old printers did. The program installs one that prints on the
// system's default printer, or, when there is none, writes a PDF file in the data
// folder; tests install the same one forced to write its PDF where they ask.
//
// A print job opens on the first drawing after commencer() and ends with
// terminer(), which says what became of it; terminerimpression() also tells the
// teacher. A failure is kept until terminer() and reported there: a job is never
// dropped in silence.

#include <QSizeF>
#include <QString>

struct ResultatImpression {
    enum Etat {
        Imprime,   // sent to the printer
        Pdf,       // written as a PDF file, at chemin
        Vide,      // nothing was drawn: no job was opened
        Echec,     // erreur says why, in French
    };
    Etat etat = Vide;
    QString chemin;
    QString erreur;
    int pages = 0;
};

class Imprimante {
public:
    virtual ~Imprimante() = default;

    // Names the next document (the PDF file is named after it and today's date).
    // A job still open is ended first.
    virtual void commencer(const QString &nomdocument) = 0;

    // The font of the next texts, always printed in black. Arial is Liberation
    // Sans where Arial is not installed.
    virtual void police(const QString &famille, double points, bool gras) = 0;
    // Measures in the current font, in twips: the width of a text, the height of a
    // line, and the width of one character column (the average character).
    virtual double largeurtexte(const QString &texte) = 0;
    virtual double hauteurligne() = 0;
    virtual double largeurcolonne() = 0;

    // The printing position (the top left of the next text).
    virtual void position(double x, double y) = 0;
    virtual double positionx() const = 0;
    virtual double positiony() const = 0;
    // Prints a text of one line at the printing position; the position then
    // stands just right of the text, on the same line.
    virtual void ecrire(const QString &texte) = 0;

    virtual void ligne(double x1, double y1, double x2, double y2) = 0;
    // An outlined box.
    virtual void boite(double x, double y, double largeur, double hauteur) = 0;

    // The printable area, in twips.
    virtual QSizeF page() = 0;
    virtual void nouvellepage() = 0;
    // Ends the job.
    virtual ResultatImpression terminer() = 0;
};

Imprimante &imprimante();
// nullptr puts back the default, which has no printer and reports every job as a
// failure.
void installerImprimante(Imprimante *i);

// The printer's font: Arial of this size, bold or not, in black. Shared by every
// report.
void policeimprimante(double taille, bool gras);

// Prints the text at (x, y).
void ecrireen(double x, double y, const QString &texte);
// The left edge of character column n (from 1) of the current font.
double colonne(int n);

// Ends the job and tells the teacher where a PDF went, or why the job failed. A
// job sent to the printer needs no message. Returns what terminer() said.
ResultatImpression terminerimpression();
// Tells the teacher what became of a job already ended (a screen that puts its
// controls back first).
void annoncerimpression(const ResultatImpression &r);
