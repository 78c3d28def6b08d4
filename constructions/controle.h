#pragma once
// The check of a pupil's drawing and the scoring of the constructions activity.
// The check reads the picture of the model board: the pupil's lines are laid over
// the model in thick red and the samples still showing the model's pure blue are
// counted; then the roles are swapped. This unit holds the sample grid, the two
// passes, the verdict's arithmetic, the points, the advice after a failure and the
// end of the activity; the screen paints the board and reads its colours.

#include "constructions/dessins.h"

#include <QString>
#include <QStringList>

#include <cmath>

// The board's user scale: twips per board unit across and down. A board position
// (already multiplied by facteurecran) lies at position x twips-per-unit / 15
// pixels from the board's corner.
inline constexpr double twipsparunitex = 28.5;
inline constexpr double twipsparunitey = 29.16667;
// Time given to the activity, seconds.
inline constexpr int tempsactivite = 420;

// The sample grid at scale f, over the board's whole drawable area: rows ymin to
// ymax, and in row y the columns j + (y mod 2) for j from xmin to xmax in steps of
// 2 (board units times f, the bounds rounded).
struct grillescan {
    int ymin = 0;
    int ymax = 0;
    int xmin = 0;
    int xmax = 0;
};
grillescan grilleechantillons(float f);

// Counts the samples for which estbleu(x, y) is true, x and y in board units times f.
template <typename Test>
int compterechantillons(float f, Test estbleu)
{
    const grillescan g = grilleechantillons(f);
    int n = 0;
    for (int y = g.ymin; y <= g.ymax; ++y)
        for (int j = g.xmin; j <= g.xmax; j += 2)
            if (estbleu(j + y % 2, y))
                ++n;
    return n;
}

// The two passes of a check. The first pass counts the model's samples left
// uncovered by the pupil's thick lines; only when it finds none does a second pass
// count the pupil's samples left uncovered by the model's thick lines.
class passescontrole {
public:
    enum class suite { secondepasse, verdict };

    void commencer() { m_compteur = 0; }
    // The count of one pass; says whether the second pass is due or the verdict.
    suite ajouter(int compte);
    bool secondepasseattendue() const { return m_compteur < 0; }
    // The drawing is reproduced when fewer than two samples were found.
    bool reussi() const { return m_compteur < 2; }
    int compteur() const { return m_compteur; }

private:
    int m_compteur = 0;
};

// Seconds from `debut` to `maintenant` (times of day): a clock that crossed
// midnight counts on into the next day, and at most 1000 seconds are counted.
double tempsecoule(double debut, double maintenant);

// Takes the time of one drawing, from its showing to the verdict, off tempsrestant.
void decompter(double debut, double maintenant);

// The success of the drawing in front. Moves numerodessin on, adds its points to
// pointsconstructions and totaldessins, resets essaisdessin; `pointsdessin` grows
// by the bonuses. Returns the message's lines (joined with CR LF by the screen).
QStringList reussirdessin(const dessin &d, int &pointsdessin, double tempscontrole);

// The failure of the drawing in front: counts the try and gives the advice to show,
// empty when the activity ends instead (time or drawings run out).
QString echouerdessin(const dessin &d, double tempscontrole);

// After the "&Continuer" of a success: true when there is a next drawing to show.
bool dessinsuivantpossible();

// The activity's percentage: floor(points x 100 / time used) kept within 0..100.
// When no time at all was used, every point makes it 100, none 0.
int pourcentageconstructions(int points, int tempsrestant);

// The appraisal of a percentage: "TRÈS FACILEMENT" ... "TRÈS DIFFICILEMENT".
QString appreciation(int pourcentage);

// Ends the activity: its percentage in the day's sums and as the lesson's result
// character, the in-progress fields back to 0, the activity finished. Returns the
// closing message (lines joined with CR LF).
QString finconstructions();
