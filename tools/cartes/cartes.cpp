/*
 * Turns a text description of the 24 card children (fil0 to fil11, gar0 to gar11) into one WMF
 * picture each. lireenfants parses and checks the text line by line into enfantcarte records,
 * resolving colours through a palette built from earlier "couleur" lines. Dessin then paints one
 * record back to front into an EcritureWmf. Before each group of shapes it sets the fill and the
 * pen those shapes are drawn with, so the order of calls inside a method matters. fairecartes
 * chains the two steps and writes each picture into a folder.
 */
#include "cartes.h"

#include "ecriturewmf.h"

#include <QDir>
#include <QFile>
#include <QPolygon>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include <cmath>

namespace {

// The picture's frame in logical units: a portrait, head and shoulders.
constexpr int largeur = 1000;
constexpr int hauteur = 1200;
// Handed to the writer together with the frame size in Dessin's constructor.
constexpr int unitesparpouce = 1440;

// Colours are packed as 0xRRGGBB ints; the shift picks a channel (16 red, 8 green, 0 blue), e.g.
// 0xF4D35E at 8 gives 0xD3.
int composante(int c, int decalage) { return (c >> decalage) & 0xFF; }

// Each channel is clamped before packing, so an overflowing product cannot spill into the
// neighbouring channel.
int rgb(int r, int g, int b)
{
    return (qBound(0, r, 255) << 16) | (qBound(0, g, 255) << 8) | qBound(0, b, 255);
}

// c darkened (facteur below 1) or mixed with another colour.
int assombrir(int c, double facteur)
{
    // Each channel is scaled and truncated toward zero: 0x808080 at 0.62 gives 128 × 0.62 = 79.36,
    // so 0x4F4F4F.
    return rgb(static_cast<int>(composante(c, 16) * facteur), static_cast<int>(composante(c, 8) * facteur),
               static_cast<int>(composante(c, 0) * facteur));
}

// Rounded linear blend per channel: part2 = 0 gives c1, 1 gives c2. The cheeks use 0.35 toward
// pink.
int melanger(int c1, int c2, double part2)
{
    auto m = [&](int d) {
        return static_cast<int>(std::lround(composante(c1, d) * (1 - part2) + composante(c2, d) * part2));
    };
    return rgb(m(16), m(8), m(0));
}

// The point of the ellipse inscribed in r at the angle given in degrees,
// counter-clockwise from three o'clock as the picture shows.
QPoint surEllipse(const QRect &r, double degres)
{
    // The y term is subtracted because picture y grows downward, so 90° lands at the top: for
    // QRect(0,0,100,100) it gives (50,0).
    const double a = degres * M_PI / 180.0;
    const double cx = r.left() + r.width() / 2.0;
    const double cy = r.top() + r.height() / 2.0;
    return QPoint(static_cast<int>(std::lround(cx + r.width() / 2.0 * std::cos(a))),
                  static_cast<int>(std::lround(cy - r.height() / 2.0 * std::sin(a))));
}

// Square bounding box of a circle centred on (x,y), 2 × rayon wide.
QRect cercle(int x, int y, int rayon)
{
    return QRect(x - rayon, y - rayon, 2 * rayon, 2 * rayon);
}

// The shoulders, the same for every child.
const QPolygon buste{QList<QPoint>{{100, 1200}, {118, 1040}, {165, 950}, {280, 895}, {420, 872},
                                   {580, 872}, {720, 895}, {835, 950}, {882, 1040}, {900, 1200}}};

// Face ellipse box, x 285 to 715, y 250 to 770. The neck, ears and hair are placed against it.
const QRect tete(285, 250, 430, 520);

// Keeps a reference to the enfantcarte, not a copy, so the record must outlive the Dessin.
class Dessin {
public:
    explicit Dessin(const enfantcarte &e) : m_e(e), m_w(largeur, hauteur, unitesparpouce) {}

    // Painter's order: later shapes cover earlier ones. So the back hair comes before the clothes,
    // the face covers the neck top and the ear edges, and the front hair and head accessories come
    // last. "carre" enters meches, but only "longs" draws strands there.
    QByteArray faire()
    {
        fond();
        cheveuxArriere();
        vetement();
        cou();
        if (m_e.cheveux == QLatin1String("longs") || m_e.cheveux == QLatin1String("carre"))
            meches();
        oreilles();
        visage();
        cheveuxAvant();
        accessoiresTete();
        return m_w.fichier();
    }

private:
    // Every outline is the fill colour darkened to 62 %.
    int contour(int c) const { return assombrir(c, 0.62); }

    // Sets fill and outline together. Several callers pass 0 and then override the pen with
    // trait(-1, 0) anyway.
    void forme(int couleur, int epaisseur = 8)
    {
        m_w.remplissage(couleur);
        m_w.trait(contour(couleur), epaisseur);
    }

    // The pen is set before the fill so the background covering the whole frame has the rounded
    // shape but no outline.
    void fond()
    {
        m_w.trait(-1, 0);
        m_w.remplissage(m_e.fond);
        m_w.rectangleArrondi(QRect(0, 0, largeur, hauteur), 160, 160);
    }

    // Looks up the accessory name in the map filled by lireenfants.
    bool avec(const char *nom) const { return m_e.avec.contains(QLatin1String(nom)); }
    // QMap::value yields 0 for an absent name; "taches" is always stored with 0 since it takes no
    // colour.
    int couleurAvec(const char *nom) const { return m_e.avec.value(QLatin1String(nom)); }

    // Only the parts of a hairstyle that lie behind the head. court, herisse, frange, raie and
    // rase draw nothing here. For boucles, 16 circles sit every 22.5° on an ellipse centred at y
    // 465 with a 270 vertical half-axis. Those at 247.5°, 270° and 292.5° reach y 714 to 735 and
    // fail the y < 700 test, so 13 are drawn.
    void cheveuxArriere()
    {
        const QString &s = m_e.cheveux;
        const int c = m_e.chevelure;
        if (s == QLatin1String("longs")) {
            forme(c);
            m_w.rectangleArrondi(QRect(225, 230, 550, 800), 260, 300);
        } else if (s == QLatin1String("carre")) {
            forme(c);
            m_w.rectangleArrondi(QRect(240, 220, 520, 560), 240, 260);
        } else if (s == QLatin1String("queues")) {
            forme(c);
            m_w.ellipse(QRect(130, 420, 170, 320));
            m_w.ellipse(QRect(700, 420, 170, 320));
        } else if (s == QLatin1String("tresses")) {
            forme(c);
            for (int i = 0; i < 5; ++i) {
                m_w.ellipse(QRect(228 - 6 * i, 600 + 92 * i, 96, 112));
                m_w.ellipse(QRect(676 + 6 * i, 600 + 92 * i, 96, 112));
            }
        } else if (s == QLatin1String("cheval")) {
            forme(c);
            m_w.polygone({{640, 300}, {800, 360}, {860, 520}, {830, 720}, {760, 820}, {770, 640},
                          {730, 480}, {660, 420}});
        } else if (s == QLatin1String("chignon")) {
            forme(c);
            m_w.ellipse(QRect(395, 130, 210, 190));
        } else if (s == QLatin1String("boucles")) {
            forme(c, 0);
            m_w.trait(-1, 0);
            m_w.ellipse(QRect(215, 185, 570, 560));
            for (int i = 0; i < 16; ++i) {
                const QPoint p = surEllipse(QRect(225, 195, 550, 540), 22.5 * i);
                if (p.y() < 700)
                    m_w.ellipse(cercle(p.x(), p.y(), 78));
            }
        }
    }

    // The hood ellipse is drawn before the torso so the torso covers its lower part. Overalls
    // paint the torso in tissu2 as a shirt, skip the pattern and add bib, straps, buckles and
    // pocket in tissu.
    void vetement()
    {
        const QString &h = m_e.haut;
        if (h == QLatin1String("capuche")) {
            forme(assombrir(m_e.tissu, 0.85));
            m_w.ellipse(QRect(290, 800, 420, 170));
        }
        const bool salopette = h == QLatin1String("salopette");
        // The overalls are worn over a shirt of the second colour.
        const int corps = salopette ? m_e.tissu2 : m_e.tissu;
        forme(corps);
        m_w.polygone(buste);
        if (!salopette)
            motif(buste, m_e.tissu2);
        if (h == QLatin1String("tshirt") || h == QLatin1String("pull") || h == QLatin1String("capuche")) {
            // Its chords run along y 880 = 820 + 120 / 2, the box's middle line.
            const QRect encolure(420, 820, 160, 120);
            forme(m_e.peau);
            m_w.corde(encolure, {420, 880}, {580, 880});
            if (h == QLatin1String("pull")) {
                m_w.remplissage(-1);
                m_w.trait(assombrir(m_e.tissu, 0.75), 26);
                // The box is grown by 12 on each side, so the endpoints move to 408 and 592 to
                // stay on its middle line.
                m_w.arc(encolure.adjusted(-12, -12, 12, 12), {408, 880}, {592, 880});
            }
            if (h == QLatin1String("capuche")) {
                m_w.trait(0xF2F2F2, 12);
                m_w.polyligne({{455, 930}, {445, 1050}});
                m_w.polyligne({{545, 930}, {555, 1050}});
            }
        } else if (h == QLatin1String("col") || h == QLatin1String("chemise")) {
            forme(m_e.peau);
            m_w.polygone({{445, 872}, {555, 872}, {500, 960}});
            // A "col" collar takes the second colour, a "chemise" collar is white.
            const int col = h == QLatin1String("col") ? m_e.tissu2 : 0xFFFFFF;
            forme(col);
            m_w.polygone({{440, 866}, {500, 960}, {400, 955}, {380, 895}});
            m_w.polygone({{560, 866}, {500, 960}, {600, 955}, {620, 895}});
            if (h == QLatin1String("chemise")) {
                forme(0xFFFFFF, 5);
                // Buttons at y 1000, 1070 and 1140; 1210 is past the frame.
                for (int y = 1000; y < 1200; y += 70)
                    m_w.ellipse(cercle(500, y, 14));
            }
        } else if (salopette) {
            forme(m_e.peau);
            m_w.corde(QRect(420, 820, 160, 120), {420, 880}, {580, 880});
            forme(m_e.tissu);
            m_w.polygone({{330, 1200}, {345, 1010}, {655, 1010}, {670, 1200}});
            m_w.polygone({{300, 890}, {360, 880}, {380, 1015}, {345, 1015}});
            m_w.polygone({{700, 890}, {640, 880}, {620, 1015}, {655, 1015}});
            forme(0xF4D35E, 5);
            m_w.ellipse(cercle(375, 1040, 18));
            m_w.ellipse(cercle(625, 1040, 18));
            // With -1 as fill, the pocket at 440..560 × 1080..1160 is drawn as an outline only.
            m_w.remplissage(-1);
            m_w.trait(contour(m_e.tissu), 6);
            m_w.rectangle(QRect(440, 1080, 120, 80));
        }
    }

    // Stripes or dots of the second colour, kept inside the garment.
    void motif(const QPolygon &zone, int couleur)
    {
        // Stripes 38 high start every 80 units at 960, 1040 and 1120. Each band is clipped to the
        // garment polygon, and a piece with fewer than three points is skipped because it cannot
        // form a polygon.
        if (m_e.motif == QLatin1String("rayures")) {
            m_w.trait(-1, 0);
            m_w.remplissage(couleur);
            for (int y = 960; y < 1200; y += 80) {
                const QPolygon bande(QRect(0, y, largeur, 38));
                const QPolygon morceau = zone.intersected(bande);
                if (morceau.size() >= 3)
                    m_w.polygone(QList<QPoint>(morceau.begin(), morceau.end()));
            }
        } else if (m_e.motif == QLatin1String("points")) {
            m_w.trait(-1, 0);
            m_w.remplissage(couleur);
            // Rows at y 960, 1030, 1100 and 1170. y / 70 % 2 shifts alternate rows: 960 / 70 = 13
            // is odd, so that row starts at 185, while 1030 starts at 150. A dot of radius 12 is
            // kept only if both points 16 units up-left and up-right of its centre lie inside the
            // garment.
            for (int y = 960; y < 1200; y += 70) {
                for (int x = 150 + (y / 70 % 2) * 35; x < 900; x += 70) {
                    const bool dedans = zone.containsPoint(QPoint(x - 16, y - 16), Qt::OddEvenFill)
                                        && zone.containsPoint(QPoint(x + 16, y - 16), Qt::OddEvenFill);
                    if (dedans)
                        m_w.ellipse(cercle(x, y, 12));
                }
            }
        }
    }

    void cou()
    {
        forme(m_e.peau);
        // The neck runs from y 700, under the face that is drawn later, down to 890, past the
        // shoulder line at 872.
        m_w.rectangle(QRect(440, 700, 120, 190));
        // The shadow of the chin.
        m_w.trait(-1, 0);
        m_w.remplissage(assombrir(m_e.peau, 0.88));
        // The face ellipse drawn later covers the top of this band, so only a strip just under the
        // chin stays visible.
        m_w.rectangle(QRect(446, 740, 108, 40));
    }

    // Long hair falling in front of the shoulders, on both sides of the neck.
    void meches()
    {
        // Sets the writer's state even for "carre", where nothing is drawn. oreilles resets it
        // with its own forme call.
        forme(m_e.chevelure);
        if (m_e.cheveux == QLatin1String("longs")) {
            m_w.polygone({{260, 600}, {300, 600}, {330, 900}, {300, 1000}, {240, 990}});
            m_w.polygone({{740, 600}, {700, 600}, {670, 900}, {700, 1000}, {760, 990}});
        }
    }

    // Ears come before the face so the face ellipse overlaps their inner edge. Earrings hang at y
    // 620, just under the ears' bottom at 600.
    void oreilles()
    {
        forme(m_e.peau);
        m_w.ellipse(QRect(250, 470, 80, 130));
        m_w.ellipse(QRect(670, 470, 80, 130));
        if (avec("pendants")) {
            forme(couleurAvec("pendants"), 4);
            m_w.ellipse(cercle(282, 620, 18));
            m_w.ellipse(cercle(718, 620, 18));
        }
    }

    void visage()
    {
        forme(m_e.peau);
        m_w.ellipse(tete);
        // Cheeks.
        m_w.trait(-1, 0);
        // Cheeks and freckles are drawn with no outline, following the trait(-1, 0) above.
        m_w.remplissage(melanger(m_e.peau, 0xFF7F8F, 0.35));
        m_w.ellipse(QRect(335, 600, 70, 48));
        m_w.ellipse(QRect(595, 600, 70, 48));
        if (avec("taches")) {
            m_w.remplissage(assombrir(m_e.peau, 0.7));
            for (const QPoint &p : {QPoint(352, 592), QPoint(372, 612), QPoint(390, 590), QPoint(610, 590),
                                    QPoint(628, 612), QPoint(648, 592)})
                m_w.ellipse(cercle(p.x(), p.y(), 7));
        }
        // Eyes.
        for (int x : {420, 580}) {
            // The pen is set again on each pass because the iris steps below clear it, which would
            // otherwise leave the second eye white without its outline.
            m_w.trait(assombrir(m_e.peau, 0.45), 5);
            m_w.remplissage(0xFFFFFF);
            m_w.ellipse(QRect(x - 40, 505, 80, 66));
            m_w.trait(-1, 0);
            m_w.remplissage(m_e.yeux);
            m_w.ellipse(cercle(x, 540, 24));
            m_w.remplissage(0x1E1E1E);
            m_w.ellipse(cercle(x, 540, 11));
            m_w.remplissage(0xFFFFFF);
            // The highlight sits 8 units right of and above the pupil centre.
            m_w.ellipse(cercle(x + 8, 532, 6));
        }
        // Eyebrows.
        m_w.remplissage(-1);
        m_w.trait(assombrir(m_e.chevelure, 0.9), 14);
        m_w.polyligne({{382, 478}, {420, 462}, {458, 472}});
        m_w.polyligne({{542, 472}, {580, 462}, {618, 478}});
        // Nose.
        m_w.trait(assombrir(m_e.peau, 0.6), 8);
        m_w.arc(QRect(478, 585, 44, 44), {478, 607}, {522, 607});
        // Mouth.
        const QRect bouche(425, 620, 150, 100);
        if (m_e.sourireouvert) {
            m_w.trait(0x8A2A2A, 6);
            m_w.remplissage(0xB23A48);
            m_w.corde(bouche, {425, 660}, {575, 660});
            m_w.trait(-1, 0);
            m_w.remplissage(0xFFFFFF);
            m_w.corde(QRect(440, 630, 120, 60), {440, 660}, {560, 660});
        } else {
            m_w.remplissage(-1);
            m_w.trait(0xA23A3A, 11);
            m_w.arc(bouche.adjusted(10, -10, -10, -20), {435, 640}, {565, 640});
        }
    }

    // Front hair drawn over the face. rase and boucles return early with their own cap; every
    // other style first gets the calotte chord and then a fringe. A style with no branch of its
    // own falls into the final else and gets the middle parting.
    void cheveuxAvant()
    {
        const QString &s = m_e.cheveux;
        const int c = m_e.chevelure;
        const QRect calotte(272, 232, 456, 420);
        if (s == QLatin1String("rase")) {
            // The shaved cap is the hair colour mixed 25 % toward the skin, so it reads as
            // stubble.
            forme(melanger(c, m_e.peau, 0.25), 6);
            m_w.corde(QRect(282, 245, 436, 330), surEllipse(QRect(282, 245, 436, 330), 5),
                      surEllipse(QRect(282, 245, 436, 330), 175));
            return;
        }
        if (s == QLatin1String("boucles")) {
            forme(c, 0);
            m_w.trait(-1, 0);
            m_w.corde(calotte, surEllipse(calotte, 10), surEllipse(calotte, 170));
            // Seven curls at x 310, 373 … 688. The integer division lifts the sides: at x 310,
            // 190² / 900 = 40 gives y 385, while at x 499, 1 / 900 = 0 gives 425.
            for (int x = 310; x <= 690; x += 63)
                m_w.ellipse(cercle(x, 425 - (x - 500) * (x - 500) / 900, 46));
            return;
        }
        forme(c);
        m_w.corde(calotte, surEllipse(calotte, 2), surEllipse(calotte, 178));
        m_w.trait(-1, 0);
        if (s == QLatin1String("herisse")) {
            // forme is called again after trait(-1, 0) so the spikes get an outline, unlike the
            // fringes below.
            forme(c);
            m_w.polygone({{290, 400}, {300, 250}, {350, 300}, {380, 180}, {430, 260}, {480, 160}, {520, 250},
                          {580, 170}, {610, 265}, {670, 200}, {680, 300}, {712, 270}, {710, 400}});
        } else if (s == QLatin1String("frange") || s == QLatin1String("carre")) {
            forme(c, 0);
            m_w.trait(-1, 0);
            m_w.polygone({{286, 470}, {300, 330}, {700, 330}, {714, 470}, {660, 420}, {620, 445}, {580, 415},
                          {540, 440}, {500, 412}, {460, 440}, {420, 415}, {380, 445}, {340, 420}});
        } else if (s == QLatin1String("raie") || s == QLatin1String("court")) {
            forme(c, 0);
            m_w.trait(-1, 0);
            if (s == QLatin1String("raie"))
                m_w.polygone({{287, 480}, {300, 330}, {420, 270}, {600, 280}, {712, 360}, {714, 460},
                              {640, 380}, {520, 360}, {410, 380}, {330, 420}});
            else
                m_w.polygone({{287, 470}, {300, 360}, {712, 360}, {714, 470}, {690, 400}, {310, 400}});
        } else {
            // Long hair, plaits and tails: a middle parting over the forehead.
            forme(c, 0);
            m_w.trait(-1, 0);
            m_w.polygone({{287, 520}, {300, 360}, {500, 300}, {400, 380}, {320, 470}});
            m_w.polygone({{713, 520}, {700, 360}, {500, 300}, {600, 380}, {680, 470}});
            if (s == QLatin1String("queues")) {
                forme(m_e.tissu2, 5);
                m_w.ellipse(cercle(290, 450, 26));
                m_w.ellipse(cercle(710, 450, 26));
            } else if (s == QLatin1String("tresses")) {
                forme(m_e.tissu2, 5);
                // Placed on the last plait segment from cheveuxArriere (i = 4, box from x 204, 96
                // wide, so centre x 252; mirrored 748).
                m_w.ellipse(cercle(252, 1035, 22));
                m_w.ellipse(cercle(748, 1035, 22));
            }
        }
    }

    // Accessories are drawn in this order, so a cap covers a headband, bow or clip drawn before
    // it.
    void accessoiresTete()
    {
        if (avec("lunettes")) {
            m_w.remplissage(-1);
            m_w.trait(couleurAvec("lunettes"), 14);
            // Lens boxes centred on x 420 and 580, the eye centres.
            m_w.ellipse(QRect(365, 490, 110, 96));
            m_w.ellipse(QRect(525, 490, 110, 96));
            m_w.polyligne({{475, 530}, {500, 520}, {525, 530}});
            m_w.polyligne({{365, 525}, {300, 515}});
            m_w.polyligne({{635, 525}, {700, 515}});
        }
        if (avec("bandeau")) {
            m_w.remplissage(-1);
            m_w.trait(couleurAvec("bandeau"), 34);
            const QRect r(292, 262, 416, 330);
            m_w.arc(r, surEllipse(r, 15), surEllipse(r, 165));
        }
        if (avec("noeud")) {
            forme(couleurAvec("noeud"), 6);
            m_w.polygone({{650, 290}, {590, 220}, {580, 330}});
            m_w.polygone({{650, 290}, {720, 230}, {725, 345}});
            m_w.ellipse(cercle(650, 288, 26));
        }
        if (avec("barrette")) {
            forme(couleurAvec("barrette"), 5);
            m_w.rectangleArrondi(QRect(320, 355, 100, 34), 20, 20);
        }
        if (avec("casquette")) {
            const int c = couleurAvec("casquette");
            forme(c);
            // A taller, wider crown than the hair calotte, so the cap hides the hair top.
            const QRect calotte(262, 180, 476, 420);
            m_w.corde(calotte, surEllipse(calotte, 0), surEllipse(calotte, 180));
            forme(assombrir(c, 0.8));
            m_w.polygone({{470, 390}, {760, 372}, {800, 400}, {760, 420}, {470, 420}});
            forme(0xFFFFFF, 4);
            m_w.ellipse(cercle(500, 185, 16));
        }
    }

    const enfantcarte &m_e;
    EcritureWmf m_w;
};

// A palette name is tried first and wins over a value that also looks like six hex digits.
// Otherwise exactly six hex digits are parsed, e.g. "F4D35E" gives 0xF4D35E. On failure couleur is
// left untouched.
bool lirecouleur(const QString &valeur, const QMap<QString, int> &palette, int &couleur)
{
    if (palette.contains(valeur)) {
        couleur = palette.value(valeur);
        return true;
    }
    static const QRegularExpression hexa(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    if (!hexa.match(valeur).hasMatch())
        return false;
    couleur = valeur.toInt(nullptr, 16);
    return true;
}

} // namespace

// "parmi" in lireenfants accepts only these values, and Dessin compares against the same strings.
QStringList stylescheveux()
{
    return {QStringLiteral("court"), QStringLiteral("herisse"), QStringLiteral("frange"), QStringLiteral("raie"),
            QStringLiteral("rase"), QStringLiteral("boucles"), QStringLiteral("longs"), QStringLiteral("carre"),
            QStringLiteral("queues"), QStringLiteral("tresses"), QStringLiteral("cheval"),
            QStringLiteral("chignon")};
}

QStringList styleshauts()
{
    return {QStringLiteral("tshirt"), QStringLiteral("pull"), QStringLiteral("capuche"), QStringLiteral("col"),
            QStringLiteral("chemise"), QStringLiteral("salopette")};
}

// "uni" draws nothing, since motif only acts on rayures and points.
QStringList motifs()
{
    return {QStringLiteral("uni"), QStringLiteral("rayures"), QStringLiteral("points")};
}

// The order only shows in the error message listing the accepted names.
QStringList accessoires()
{
    return {QStringLiteral("lunettes"), QStringLiteral("noeud"), QStringLiteral("casquette"),
            QStringLiteral("taches"), QStringLiteral("bandeau"), QStringLiteral("pendants"),
            QStringLiteral("barrette")};
}

// Returns false on the first error, with erreur as "ligne N : …"; enfants may then hold the
// children read so far. A palette colour is only known to lines after its "couleur" line, because
// lookups happen while parsing.
bool lireenfants(const QByteArray &texte, QList<enfantcarte> &enfants, QString &erreur)
{
    enfants.clear();
    QMap<QString, int> palette;
    QSet<QString> vus;
    const QStringList lignes = QString::fromUtf8(texte).split(QLatin1Char('\n'));
    // Rejects leading zeros and numbers past 11: "fil01" and "gar12" both fail.
    static const QRegularExpression nomfichier(QStringLiteral("^(fil|gar)([0-9]|1[01])$"));
    static const QRegularExpression blancs(QStringLiteral("\\s+"));
    for (int i = 0; i < lignes.size(); ++i) {
        QString ligne = lignes.at(i);
        // A '#' cuts the rest of the line, so no value can contain one.
        const int diese = static_cast<int>(ligne.indexOf(QLatin1Char('#')));
        if (diese >= 0)
            ligne.truncate(diese);
        const QStringList mots = ligne.split(blancs, Qt::SkipEmptyParts);
        if (mots.isEmpty())
            continue;
        auto faute = [&](const QString &quoi) {
            erreur = QStringLiteral("ligne %1 : %2").arg(i + 1).arg(quoi);
            return false;
        };
        if (mots.first() == QLatin1String("couleur")) {
            int c = 0;
            // An empty palette is passed, so a palette entry must be literal hex, not another
            // name. A repeated name is overwritten for the lines after it.
            if (mots.size() != 3 || !lirecouleur(mots.at(2), {}, c))
                return faute(QStringLiteral("« couleur NOM RRVVBB » attendu"));
            palette.insert(mots.at(1), c);
            continue;
        }
        if (!nomfichier.match(mots.first()).hasMatch())
            return faute(QStringLiteral("nom de fichier « %1 » inconnu (fil0 à fil11, gar0 à gar11)").arg(mots.first()));
        if (vus.contains(mots.first()))
            return faute(QStringLiteral("« %1 » décrit deux fois").arg(mots.first()));
        vus.insert(mots.first());
        enfantcarte e;
        e.fichier = mots.first();
        e.ligne = i + 1;
        e.motif = QStringLiteral("uni");
        QSet<QString> cles;
        bool tissu2 = false;
        for (int m = 1; m < mots.size(); ++m) {
            const int egal = static_cast<int>(mots.at(m).indexOf(QLatin1Char('=')));
            // Rejects a word with no '=' (-1) as well as one starting with '=' (0). An empty value
            // passes here and is caught by couleur or parmi.
            if (egal <= 0)
                return faute(QStringLiteral("« %1 » n'est pas de la forme nom=valeur").arg(mots.at(m)));
            const QString cle = mots.at(m).left(egal);
            const QString valeur = mots.at(m).mid(egal + 1);
            cles.insert(cle);
            auto couleur = [&](int &c) {
                return lirecouleur(valeur, palette, c)
                           ? true
                           : faute(QStringLiteral("couleur « %1 » inconnue").arg(valeur));
            };
            auto parmi = [&](const QStringList &permis, QString &v) {
                if (!permis.contains(valeur))
                    return faute(QStringLiteral("%1 « %2 » inconnu (%3)").arg(cle, valeur, permis.join(QStringLiteral(", "))));
                v = valeur;
                return true;
            };
            // A key given twice is not rejected; the later value overwrites the earlier one.
            bool bon = true;
            if (cle == QLatin1String("peau"))
                bon = couleur(e.peau);
            else if (cle == QLatin1String("chevelure"))
                bon = couleur(e.chevelure);
            else if (cle == QLatin1String("yeux"))
                bon = couleur(e.yeux);
            else if (cle == QLatin1String("tissu"))
                bon = couleur(e.tissu);
            else if (cle == QLatin1String("tissu2")) {
                bon = couleur(e.tissu2);
                tissu2 = true;
            } else if (cle == QLatin1String("fond"))
                bon = couleur(e.fond);
            else if (cle == QLatin1String("cheveux"))
                bon = parmi(stylescheveux(), e.cheveux);
            else if (cle == QLatin1String("haut"))
                bon = parmi(styleshauts(), e.haut);
            else if (cle == QLatin1String("motif"))
                bon = parmi(motifs(), e.motif);
            else if (cle == QLatin1String("sourire")) {
                QString s;
                bon = parmi({QStringLiteral("ferme"), QStringLiteral("ouvert")}, s);
                e.sourireouvert = s == QLatin1String("ouvert");
            } else if (cle == QLatin1String("avec")) {
                // Each item is "nom:couleur", with everything after the first colon as the colour.
                // taches must have no colour and every other accessory needs one: "lunettes" alone
                // or "taches:noir" both fail. Repeating an accessory keeps its last colour.
                for (const QString &a : valeur.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                    const QString nom = a.section(QLatin1Char(':'), 0, 0);
                    const QString c = a.section(QLatin1Char(':'), 1);
                    if (!accessoires().contains(nom))
                        return faute(QStringLiteral("accessoire « %1 » inconnu (%2)").arg(nom, accessoires().join(QStringLiteral(", "))));
                    int v = 0;
                    if ((nom == QLatin1String("taches")) != c.isEmpty() || (!c.isEmpty() && !lirecouleur(c, palette, v)))
                        return faute(QStringLiteral("accessoire « %1 » : couleur absente ou inconnue").arg(a));
                    e.avec.insert(nom, v);
                }
            } else
                return faute(QStringLiteral("réglage « %1 » inconnu").arg(cle));
            // A false bon already carries its message, set by faute inside couleur or parmi.
            if (!bon)
                return false;
        }
        // tissu2, motif, sourire and avec are optional. motif defaults to "uni", and tissu2 to
        // tissu darkened to 70 % just below.
        for (const char *requis : {"peau", "cheveux", "chevelure", "yeux", "haut", "tissu", "fond"}) {
            if (!cles.contains(QLatin1String(requis)))
                return faute(QStringLiteral("« %1= » manque").arg(QLatin1String(requis)));
        }
        if (!tissu2)
            e.tissu2 = assombrir(e.tissu, 0.7);
        enfants.append(e);
    }
    // With the name pattern and the duplicate check, this makes the description hold exactly the
    // 24 children.
    for (const char *prefixe : {"fil", "gar"}) {
        for (int n = 0; n < 12; ++n) {
            const QString nom = QLatin1String(prefixe) + QString::number(n);
            if (!vus.contains(nom)) {
                erreur = QStringLiteral("« %1 » n'est pas décrit").arg(nom);
                return false;
            }
        }
    }
    return true;
}

QByteArray dessinerenfant(const enfantcarte &e)
{
    // The temporary Dessin only lives through the call, so e need only outlive it.
    return Dessin(e).faire();
}

bool fairecartes(const QString &sources, const QString &dossier, QString &erreur)
{
    QFile f(sources);
    if (!f.open(QIODevice::ReadOnly)) {
        erreur = QStringLiteral("%1 : illisible").arg(sources);
        return false;
    }
    QList<enfantcarte> enfants;
    // The source path is put in front of the line message so the user knows which file failed.
    if (!lireenfants(f.readAll(), enfants, erreur)) {
        erreur = sources + QStringLiteral(", ") + erreur;
        return false;
    }
    for (const enfantcarte &e : enfants) {
        QSaveFile sortie(QDir(dossier).filePath(e.fichier + QStringLiteral(".wmf")));
        // QSaveFile only replaces a card on commit. The loop stops at the first failure, and cards
        // already written by then stay in the folder.
        if (!sortie.open(QIODevice::WriteOnly) || sortie.write(dessinerenfant(e)) < 0 || !sortie.commit()) {
            erreur = QStringLiteral("%1 : écriture impossible").arg(sortie.fileName());
            return false;
        }
    }
    return true;
}

QString cheminenfants()
{
    // QStringLiteral needs the build-time macro QUENDRAL_ENFANTSCARTES to expand to a string
    // literal.
    return QStringLiteral(QUENDRAL_ENFANTSCARTES);
}
