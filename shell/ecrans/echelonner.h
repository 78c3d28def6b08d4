#pragma once
// The scaling rule every screen applies: positions, sizes and fonts are given in
// design units (twips of a 640 x 480 screen at 96 dots per inch) and multiplied by
// facteurecran.

#include "core/echelle.h"

#include <QColor>
#include <QFont>
#include <QRect>

class QWidget;

// The scale factors of the primary screen, and its size in pixels when asked for
// (640 x 480 at 96 dots per inch when there is no screen).
Facteurs facteursecran(QSize *taille = nullptr);

// A design rectangle in pixels at the session's scale.
QRect rectEcran(double gauche, double haut, double largeur, double hauteur);
// A design length in pixels at the session's scale.
int pixels(double twips);
// A pixel length back in design units.
double twips(double pixels);
// A pixel length measured in an unscaled font, in design units.
double twipsDesign(double pixels);

// Places a control at its design geometry.
void placer(QWidget *controle, double gauche, double haut, double largeur, double hauteur);
// Places a control at its design position, keeping its size.
void placer(QWidget *controle, double gauche, double haut);

// A font of the design's size in points, scaled. Sizes are set in pixels (points at
// 96 dots per inch) so that text measures the same on every screen.
QFont policeEcran(const QString &famille, double points, bool gras = false);
// The same font at its design size, unscaled (the identification screen's notices
// are measured in it).
QFont policeDesign(const QString &famille, double points, bool gras = false);

// The font of the message boxes: the system's message font of a 640 x 480 screen
// (9 points), scaled like the screens.
QFont policeMessage();

// A colour written 0x00BBGGRR.
QColor couleurBGR(qint32 bgr);

// Sets a widget's background colour (its palette, filled automatically).
void fond(QWidget *w, qint32 bgr);
// Sets a widget's text colour.
void encre(QWidget *w, qint32 bgr);

// A main child screen's load: its design size scaled, put at the top left of the
// main window's inner area.
void echelonner(QWidget *ecran, double largeurDesign = 9600, double hauteurDesign = 6645);
// The boxes of a screen's check and option buttons grow with the screen like their
// captions. Only the screens that hold such buttons call it: it takes a style sheet,
// and a style sheet makes every control of the screen slower to show.
void cochesAEchelle(QWidget *ecran);

// The design page of a screen: a transparent child of the screen's design size, in
// which the controls take their scaled places. The screen itself fills the main
// window's inner area with its background, and the page stays centred across it,
// so that a wide screen shows the lesson in its middle rather than at its left.
QWidget *pagecentree(QWidget *ecran, double largeurDesign = 9600, double hauteurDesign = 6645);
