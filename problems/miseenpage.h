#pragma once
// The layout of a written problem's text on the seven lines of the problem screen.
// The keywords are marked in the text by parentheses, which are never shown: each
// keyword group gets a red underline instead (two segments when it runs over two
// lines). All lengths are design units (twips); the screen measures the widths in
// its font (Arial 12 bold, scaled) and turns them back into design units.

#include "problems/reponses.h"

#include <QString>

#include <array>
#include <functional>

// One underline segment, from (x1, y) to (x2, y).
struct Segment {
    double x1 = 0.0;
    double x2 = 0.0;
    double y = 0.0;
    bool utilise = false;  // taken by a keyword group
    bool visible = false;  // shown (guided presentations only)
};

struct Disposition {
    int L = 0;              // the text uses the lines 0 to L
    double haut = 840.0;    // the top of line 0
    std::array<QString, 7> lignes;
    std::array<Segment, 20> segments;

    double yLigne(int k) const { return haut + 300.0 * k; }
    double ySouligne(int k) const { return haut + 260.0 + 300.0 * k; }
};

// Called at each pause of the animated display with the lines placed so far and the
// time to wait (0.15 second per character written since the last pause).
using PauseLecture = std::function<void(const Disposition &, double secondes)>;

// Lays the text out word by word: the left edge of the lines is at 320, a line
// holds what stays narrower than 6100; a blank before "$" or "%" becomes a
// no-break space so that the sign stays with its number. With animated, pause is
// called after each word ending with ".", "?", ";" or "," and after a line break
// that follows ".", "?" or ";". Underlines are visible only when guided.
Disposition affichertexte(const QString &texte, bool anime, bool guide, const MesureLargeur &largeur,
                          const PauseLecture &pause = {});

// The text as the layout walks it: followed by a blank, every blank before "$" or
// "%" turned into a no-break space, then one more blank at the end.
QString textePrepare(const QString &texte);

// Every blank that stands just before "$" or "%" turned into a no-break space, so
// that an amount is never parted from its sign when a text is cut into lines.
QString liersignes(const QString &texte);
