#include "core/contraste.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace contraste {

namespace {

// One channel of sRGB, from 0 to 255, to linear light. The 256 values are worked
// out once: finding a readable ink tries up to two thousand colours, and each
// screen's colours are chosen again at every change of background.
double lineaire(int canal)
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table[std::clamp(canal, 0, 255)];
}

double ratio(double la, double lb)
{
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Tsl {
    double teinte = 0;     // 0 to 6, by sixths of the colour wheel
    double saturation = 0; // 0 to 1
    double clarte = 0;     // 0 to 1
};

Tsl versTsl(qint32 bgr)
{
    const double r = (bgr & 0xFF) / 255.0;
    const double v = ((bgr >> 8) & 0xFF) / 255.0;
    const double b = ((bgr >> 16) & 0xFF) / 255.0;
    const double haut = std::max({r, v, b});
    const double bas = std::min({r, v, b});
    Tsl t;
    t.clarte = (haut + bas) / 2;
    const double d = haut - bas;
    if (d <= 0)
        return t;
    t.saturation = d / (1 - std::fabs(2 * t.clarte - 1));
    if (haut == r)
        t.teinte = std::fmod((v - b) / d + 6, 6);
    else if (haut == v)
        t.teinte = (b - r) / d + 2;
    else
        t.teinte = (r - v) / d + 4;
    return t;
}

qint32 depuisTsl(const Tsl &t)
{
    const double c = (1 - std::fabs(2 * t.clarte - 1)) * t.saturation;
    const double x = c * (1 - std::fabs(std::fmod(t.teinte, 2) - 1));
    const double m = t.clarte - c / 2;
    double r = 0, v = 0, b = 0;
    switch (static_cast<int>(t.teinte) % 6) {
    case 0: r = c; v = x; break;
    case 1: r = x; v = c; break;
    case 2: v = c; b = x; break;
    case 3: v = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
    }
    const auto octet = [m](double k) { return static_cast<qint32>(std::lround(std::clamp(k + m, 0.0, 1.0) * 255)); };
    return octet(r) | (octet(v) << 8) | (octet(b) << 16);
}

} // namespace

qint32 accorderBGR(qint32 couleur, qint32 autre, double minimum)
{
    if (ratioBGR(couleur, autre) >= minimum)
        return couleur;
    const Tsl depart = versTsl(couleur);
    // Steps of a thousandth of lightness, both ways at once: the first that
    // reaches the ratio is the smallest change.
    for (int pas = 1; pas <= 1000; ++pas) {
        for (int sens : {-1, 1}) {
            Tsl t = depart;
            t.clarte = depart.clarte + sens * pas / 1000.0;
            if (t.clarte < 0 || t.clarte > 1)
                continue;
            const qint32 essai = depuisTsl(t);
            if (ratioBGR(essai, autre) >= minimum)
                return essai;
        }
    }
    return -1;
}

double luminance(int rouge, int vert, int bleu)
{
    return 0.2126 * lineaire(rouge) + 0.7152 * lineaire(vert) + 0.0722 * lineaire(bleu);
}

double luminanceBGR(qint32 bgr)
{
    return luminance(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

double ratioRGB(quint32 a, quint32 b)
{
    const auto lum = [](quint32 c) {
        return luminance(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                         static_cast<int>(c & 0xFF));
    };
    return ratio(lum(a), lum(b));
}

double ratioBGR(qint32 a, qint32 b)
{
    return ratio(luminanceBGR(a), luminanceBGR(b));
}

} // namespace contraste
