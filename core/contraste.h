#pragma once
// How far apart two colours look to a reader: the contrast ratio of WCAG 2, from
// the relative luminance of each colour. 1 for the same colour, 21 for black on white.
// Text needs 4.5 against its background, a line or a shape a pupil must see needs 3.

#include <QtGlobal>

namespace contraste {

inline constexpr double texte = 4.5;
inline constexpr double trait = 3.0;

// The relative luminance of a colour given as red, green and blue from 0 to 255.
double luminance(int rouge, int vert, int bleu);
// The same for a colour written 0x00BBGGRR.
double luminanceBGR(qint32 bgr);

// The ratio between two colours written 0x00RRGGBB (the order of QColor::rgb()),
// the lighter one's luminance over the darker one's, each plus 0.05.
double ratioRGB(quint32 a, quint32 b);
// The same between two colours written 0x00BBGGRR.
double ratioBGR(qint32 a, qint32 b);

// The colour of the same hue and saturation as couleur (0x00BBGGRR) whose
// lightness is the nearest to couleur's while its ratio with autre reaches minimum:
// couleur itself when it already does, -1 when no lightness of that hue does.
qint32 accorderBGR(qint32 couleur, qint32 autre, double minimum);

} // namespace contraste
