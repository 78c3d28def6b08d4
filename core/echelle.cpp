/*
 * Converts the program's 640 x 480 twip layout to screen pixels by one scale factor.
 */
#include "core/echelle.h"

#include <algorithm>
#include <cmath>

Facteurs calculerfacteur(int largeurPixels, int hauteurPixels, int twipsParPixel)
{
    const float t = static_cast<float>(twipsParPixel > 0 ? twipsParPixel : 15);
    const float w = static_cast<float>(largeurPixels) * t;
    const float h = static_cast<float>(hauteurPixels) * t;
    // t cancels out, leaving min(width/640, height/480) times t/15: 1920 x 1080 at 15 twips gives
    // min(3, 2.25) = 2.25.
    float f = std::min(w / (640.0f * t), h / (480.0f * t)) * (t / 15.0f);
    f = std::clamp(f, 1.0f, 3.2f);
    Facteurs r;
    r.facteurecran = f;
    // Above 1 only on denser screens: 10 twips per pixel gives 1.5.
    r.rapportpixels = std::max(1.0f, 15.0f / t);
    return r;
}

int twipsParPixel(double pointsParPouce)
{
    if (pointsParPouce <= 0)
        return 15;
    // There are 1440 twips per inch, so 96 dpi gives 15.
    return static_cast<int>(std::lround(1440.0 / pointsParPouce));
}

int enPixels(double twips, float f)
{
    return static_cast<int>(std::lround(twips * f / 15.0));
}

QRect enPixels(double gauche, double haut, double largeur, double hauteur, float f)
{
    return QRect(enPixels(gauche, f), enPixels(haut, f), enPixels(largeur, f), enPixels(hauteur, f));
}

double enTwips(double pixels, float f)
{
    return pixels * 15.0 / f;
}

double policeEchelle(double points, float f)
{
    return points * f;
}
