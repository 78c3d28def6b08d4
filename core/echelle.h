#pragma once
// The screen scale rule. Every screen is designed in twips of a 640 x 480 screen at
// 96 dots per inch (15 twips a pixel) and multiplied by facteurecran at load.

#include <QRect>

struct Facteurs {
    float facteurecran = 1.0f;
    float rapportpixels = 1.0f;
};

// Works out facteurecran (1 to 3.2) and rapportpixels from the screen's size in
// pixels and its twips per pixel (15 at 96 dpi, 12 at 120).
Facteurs calculerfacteur(int largeurPixels, int hauteurPixels, int twipsParPixel);

// Twips per pixel of a screen of the given logical dots per inch, rounded.
int twipsParPixel(double pointsParPouce);

// A design-unit (twips) length in pixels at the scale factor f.
int enPixels(double twips, float f);
// A design rectangle (left, top, width, height in twips) in pixels.
QRect enPixels(double gauche, double haut, double largeur, double hauteur, float f);
// A pixel length back in design units at the scale factor f.
double enTwips(double pixels, float f);
// A font size in points at the scale factor f.
double policeEchelle(double points, float f);
