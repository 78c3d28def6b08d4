/*
 * Paints the twenty bullet objects and the detective with QPainter shapes and paths on a fixed
 * design grid, then scales each drawing into whatever rectangle it is given. Each object has its
 * own painter function that only draws; the table peintres maps an object number to its function.
 * peindreobjet checks the number and the target, saves the painter, turns on antialiasing, lets
 * placer map the 100 x 100 grid onto the target, runs the function and restores. peindredetective
 * does the same on a 100 x 125 grid. ImageDessinee keeps either an object number or the detective
 * flag, and its paintEvent hands the chosen one to these two functions.
 */
#include "investigations/ecrans/dessinsobjets.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Every object is drawn on a 100 x 100 grid.
QPen trait(const QColor &c, double largeur = 3)
{
    // Round joins and caps give thick strokes round ends and corners. The width is in grid units
    // and is scaled with the painter: a stroke 3 units wide drawn into a 50-pixel square is 1.5
    // pixels wide.
    QPen pen(c, largeur);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// The outline colour of every shape, also used as the fill of dark details such as eyes, the pen
// tip and the fish's eye.
const QColor contour(60, 45, 40);

// Sets both pen and brush, and every primitive drawn afterwards uses them. A function that changes
// the pen for a detail must set it back, or call forme again, before its next outlined shape.
void forme(QPainter &p, const QColor &remplissage, double largeur = 3)
{
    p.setPen(trait(contour, largeur));
    p.setBrush(remplissage);
}

void calepin(QPainter &p)
{
    forme(p, QColor(250, 230, 120));
    p.drawRoundedRect(QRectF(22, 14, 56, 76), 5, 5);
    p.setPen(trait(QColor(120, 150, 210), 2.5));
    // The ruled lines fall at y = 34, 45, 56, 67 and 78; the next step, 89, is past the bound of
    // 80.
    for (int y = 34; y <= 80; y += 11)
        p.drawLine(QPointF(30, y), QPointF(70, y));
    // The loop above left the thinner blue pen in place, so the outline pen is set again before
    // the rings are drawn.
    p.setPen(trait(contour, 3));
    p.setBrush(QColor(180, 180, 190));
    // Five rings at x = 30, 40, 50, 60 and 70, centred on the top edge at y = 14 and drawn after
    // the page so that they overlap it.
    for (int x = 30; x <= 70; x += 10)
        p.drawEllipse(QPointF(x, 14), 3, 6);
}

void bague(QPainter &p)
{
    p.setBrush(Qt::NoBrush);
    // The band is a thick stroke with no brush, so its middle stays empty; the stone is drawn
    // after it so that it covers the top of the band.
    p.setPen(trait(QColor(200, 160, 40), 9));
    p.drawEllipse(QRectF(24, 38, 52, 50));
    forme(p, QColor(120, 220, 250));
    const QPolygonF pierre{{38, 30}, {46, 18}, {54, 18}, {62, 30}, {50, 42}};
    p.drawPolygon(pierre);
}

void feuille(QPainter &p)
{
    forme(p, QColor(90, 180, 70));
    QPainterPath f;
    // The two curves meet at the tip (56, 12) and the base (50, 88), which closes the leaf.
    f.moveTo(50, 88);
    f.cubicTo(10, 70, 14, 30, 56, 12);
    f.cubicTo(90, 36, 86, 76, 50, 88);
    p.drawPath(f);
    p.setPen(trait(QColor(40, 110, 40), 3));
    p.drawLine(QPointF(50, 88), QPointF(56, 20));
    // Three pairs of veins, starting at y = 70, 54 and 38, each pair leaving the midrib toward
    // both sides.
    for (int i = 0; i < 3; ++i) {
        const double y = 70 - i * 16;
        p.drawLine(QPointF(52, y), QPointF(36, y - 10));
        p.drawLine(QPointF(53, y - 4), QPointF(70, y - 14));
    }
    p.setPen(trait(contour, 4));
    p.drawLine(QPointF(50, 88), QPointF(44, 96));
}

void cle(QPainter &p)
{
    forme(p, QColor(230, 190, 60));
    QPainterPath c;
    c.addEllipse(QRectF(10, 30, 36, 36));
    c.addEllipse(QRectF(20, 40, 16, 16));
    c.addRect(QRectF(44, 43, 46, 10));
    c.addRect(QRectF(70, 53, 7, 14));
    c.addRect(QRectF(82, 53, 7, 10));
    // The odd-even rule makes the small ellipse a hole in the bow. simplified() then merges the
    // overlapping bow, shaft and teeth into a single outline, so the pen draws no seams where they
    // overlap.
    c.setFillRule(Qt::OddEvenFill);
    p.drawPath(c.simplified());
}

void stylo(QPainter &p)
{
    // The pen is drawn lying flat around the origin, then the whole drawing is turned -40 degrees
    // about the grid centre. save and restore keep this turn away from the shapes drawn later.
    p.save();
    p.translate(50, 50);
    p.rotate(-40);
    forme(p, QColor(50, 90, 200));
    p.drawRoundedRect(QRectF(-36, -7, 58, 14), 4, 4);
    forme(p, QColor(200, 200, 210));
    p.drawPolygon(QPolygonF{{22, -7}, {38, 0}, {22, 7}});
    p.setBrush(contour);
    p.drawEllipse(QPointF(37, 0), 2, 2);
    forme(p, QColor(180, 180, 190));
    p.drawRect(QRectF(-30, -10, 22, 4));
    p.restore();
}

void verre(QPainter &p)
{
    forme(p, QColor(200, 235, 250));
    p.drawPolygon(QPolygonF{{26, 14}, {74, 14}, {66, 90}, {34, 90}});
    // The liquid is drawn without a pen inside the glass, and a white stroke over it gives the
    // glint.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 160, 60));
    p.drawPolygon(QPolygonF{{30, 44}, {70, 44}, {66, 86}, {34, 86}});
    p.setPen(trait(Qt::white, 4));
    p.drawLine(QPointF(36, 22), QPointF(40, 76));
}

void trophee(QPainter &p)
{
    forme(p, QColor(240, 195, 50));
    p.setBrush(Qt::NoBrush);
    // Each handle is drawn twice: first a wide stroke in the outline colour, then a narrower gold
    // one on top, which leaves a gold handle with a dark edge. Qt arc angles are in sixteenths of
    // a degree; a start of 90 and a span of 180 draws the left half of the ellipse, and a start of
    // -90 draws the right half.
    p.setPen(trait(contour, 8));
    p.drawArc(QRectF(12, 20, 24, 28), 90 * 16, 180 * 16);
    p.drawArc(QRectF(64, 20, 24, 28), -90 * 16, 180 * 16);
    p.setPen(trait(QColor(240, 195, 50), 4));
    p.drawArc(QRectF(12, 20, 24, 28), 90 * 16, 180 * 16);
    p.drawArc(QRectF(64, 20, 24, 28), -90 * 16, 180 * 16);
    // The cup is drawn after the handles, so it covers their inner ends.
    forme(p, QColor(240, 195, 50));
    QPainterPath coupe;
    coupe.moveTo(24, 14);
    coupe.lineTo(76, 14);
    coupe.cubicTo(76, 50, 60, 60, 50, 60);
    coupe.cubicTo(40, 60, 24, 50, 24, 14);
    p.drawPath(coupe);
    p.drawRect(QRectF(45, 60, 10, 16));
    forme(p, QColor(150, 90, 50));
    p.drawRect(QRectF(30, 76, 40, 12));
}

void pomme(QPainter &p)
{
    forme(p, QColor(220, 50, 50));
    QPainterPath f;
    // Four curves run from the dent at the top (50, 30) through the dent at the bottom (50, 84)
    // and back.
    f.moveTo(50, 30);
    f.cubicTo(70, 16, 94, 34, 84, 62);
    f.cubicTo(76, 88, 58, 92, 50, 84);
    f.cubicTo(42, 92, 24, 88, 16, 62);
    f.cubicTo(6, 34, 30, 16, 50, 30);
    p.drawPath(f);
    p.setPen(trait(contour, 4));
    p.drawLine(QPointF(50, 30), QPointF(54, 12));
    forme(p, QColor(90, 180, 70));
    QPainterPath feuillage;
    feuillage.moveTo(54, 20);
    feuillage.quadTo(66, 6, 78, 12);
    feuillage.quadTo(68, 26, 54, 20);
    p.drawPath(feuillage);
    p.setPen(trait(QColor(255, 200, 200), 4));
    // The highlight is an arc from 100 to 170 degrees on the upper left of the apple.
    p.drawArc(QRectF(24, 38, 20, 24), 100 * 16, 70 * 16);
}

void poisson(QPainter &p)
{
    forme(p, QColor(250, 140, 40));
    // The tail is drawn first, so the body covers the place where they join. The gill arc below
    // runs from -60 to +60 degrees, on the right side of its rectangle.
    p.drawPolygon(QPolygonF{{70, 50}, {94, 30}, {94, 70}});
    p.drawEllipse(QRectF(8, 28, 70, 44));
    p.setBrush(contour);
    p.drawEllipse(QPointF(26, 44), 3.5, 3.5);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(30, 34, 16, 32), -60 * 16, 120 * 16);
}

void dollar(QPainter &p)
{
    forme(p, QColor(130, 200, 110));
    p.drawRoundedRect(QRectF(8, 26, 84, 48), 4, 4);
    p.setBrush(QColor(170, 225, 150));
    p.drawEllipse(QPointF(50, 50), 17, 17);
    p.setPen(trait(QColor(30, 100, 40), 4));
    QFont police(QStringLiteral("Arial"));
    // The pixel size is in grid units, because the painter's scale applies to text too. The glyph
    // is drawn in the pen's colour.
    police.setPixelSize(26);
    police.setBold(true);
    p.setFont(police);
    p.drawText(QRectF(33, 33, 34, 34), Qt::AlignCenter, QStringLiteral("$"));
}

void cerise(QPainter &p)
{
    // No brush while the stems are drawn, so the open curves are not filled. Both stems end at
    // (62, 12), and the cherries drawn afterwards cover their lower ends.
    p.setBrush(Qt::NoBrush);
    p.setPen(trait(QColor(70, 130, 50), 4));
    QPainterPath queues;
    queues.moveTo(30, 66);
    queues.quadTo(40, 30, 62, 12);
    queues.moveTo(70, 62);
    queues.quadTo(66, 34, 62, 12);
    p.drawPath(queues);
    forme(p, QColor(200, 20, 50));
    p.drawEllipse(QPointF(30, 72), 17, 17);
    p.drawEllipse(QPointF(70, 68), 17, 17);
    p.setPen(trait(QColor(255, 180, 190), 3));
    p.drawArc(QRectF(20, 62, 12, 12), 90 * 16, 90 * 16);
    p.drawArc(QRectF(60, 58, 12, 12), 90 * 16, 90 * 16);
}

void disque(QPainter &p)
{
    forme(p, QColor(40, 40, 45));
    p.drawEllipse(QPointF(50, 50), 42, 42);
    p.setBrush(Qt::NoBrush);
    p.setPen(trait(QColor(90, 90, 100), 2));
    // The grooves have radii 22, 29 and 36.
    for (int r = 22; r <= 36; r += 7)
        p.drawEllipse(QPointF(50, 50), r, r);
    forme(p, QColor(230, 70, 70));
    p.drawEllipse(QPointF(50, 50), 14, 14);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 50), 3, 3);
}

void parapluie(QPainter &p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(trait(contour, 5));
    p.drawLine(QPointF(50, 30), QPointF(50, 80));
    // A half arc from 180 to 360 degrees, the lower half of its ellipse, forms the hook of the
    // handle. The canopy drawn afterwards covers the top of the shaft.
    p.drawArc(QRectF(50, 72, 16, 18), 180 * 16, 180 * 16);
    forme(p, QColor(150, 80, 200));
    QPainterPath toile;
    toile.moveTo(8, 50);
    toile.cubicTo(10, 20, 90, 20, 92, 50);
    // After the top curve ends at (92, 50), four scallops 21 units wide go back from right to
    // left: x moves 92, 71, 50, 29, 8, which ends on the start point. The control points at y = 42
    // pull each scallop upward.
    for (int i = 0; i < 4; ++i) {
        const double x = 92 - i * 21;
        toile.quadTo(x - 10.5, 42, x - 21, 50);
    }
    toile.closeSubpath();
    p.drawPath(toile);
    p.setPen(trait(contour, 4));
    p.drawLine(QPointF(50, 12), QPointF(50, 20));
}

void livre(QPainter &p)
{
    // The pages are drawn first, shifted right and down; the cover drawn over them leaves only
    // their edges in view.
    forme(p, QColor(245, 240, 225));
    p.drawRect(QRectF(22, 18, 60, 70));
    forme(p, QColor(40, 120, 180));
    p.drawRoundedRect(QRectF(16, 12, 60, 72), 3, 3);
    p.setPen(trait(QColor(240, 210, 80), 4));
    p.drawLine(QPointF(30, 34), QPointF(64, 34));
    p.drawLine(QPointF(30, 44), QPointF(56, 44));
    p.setPen(trait(contour, 3));
    p.drawLine(QPointF(24, 12), QPointF(24, 84));
}

void crayon(QPainter &p)
{
    p.save();
    // The same rotation as stylo. The wood cone runs from x = 18 to 38, and the dark lead shares
    // its point at 38.
    p.translate(50, 50);
    p.rotate(-40);
    forme(p, QColor(250, 200, 40));
    p.drawRect(QRectF(-34, -8, 52, 16));
    forme(p, QColor(240, 210, 170));
    p.drawPolygon(QPolygonF{{18, -8}, {38, 0}, {18, 8}});
    p.setBrush(contour);
    p.drawPolygon(QPolygonF{{31, -3}, {38, 0}, {31, 3}});
    forme(p, QColor(240, 130, 150));
    p.drawRoundedRect(QRectF(-44, -8, 12, 16), 3, 3);
    p.restore();
}

void fraise(QPainter &p)
{
    forme(p, QColor(230, 40, 60));
    QPainterPath f;
    f.moveTo(50, 92);
    f.cubicTo(20, 70, 12, 30, 50, 28);
    f.cubicTo(88, 30, 80, 70, 50, 92);
    p.drawPath(f);
    // The seeds have no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 120));
    for (const QPointF &g : {QPointF(36, 42), QPointF(50, 40), QPointF(64, 42), QPointF(42, 56), QPointF(58, 56),
                             QPointF(36, 66), QPointF(50, 70), QPointF(62, 66), QPointF(50, 82)})
        p.drawEllipse(g, 2.2, 3);
    forme(p, QColor(70, 160, 60));
    p.drawPolygon(QPolygonF{{30, 28}, {42, 24}, {50, 12}, {58, 24}, {70, 28}, {58, 34}, {50, 30}, {42, 34}});
}

// A teddy bear.
void jouet(QPainter &p)
{
    const QColor brun(180, 120, 70);
    forme(p, brun);
    // The ears, the body and the arms come before the head, so the head covers the lower half of
    // the ears and the top of the body.
    p.drawEllipse(QPointF(30, 22), 10, 10);
    p.drawEllipse(QPointF(70, 22), 10, 10);
    p.drawEllipse(QRectF(28, 54, 44, 40));
    p.drawEllipse(QPointF(22, 66), 9, 9);
    p.drawEllipse(QPointF(78, 66), 9, 9);
    p.drawEllipse(QPointF(50, 38), 24, 22);
    p.setBrush(QColor(230, 190, 140));
    p.drawEllipse(QPointF(50, 46), 10, 8);
    p.drawEllipse(QPointF(50, 74), 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(contour);
    p.drawEllipse(QPointF(41, 34), 3, 3);
    p.drawEllipse(QPointF(59, 34), 3, 3);
    p.drawEllipse(QPointF(50, 43), 3.5, 2.5);
}

void disquette(QPainter &p)
{
    forme(p, QColor(60, 80, 160));
    p.drawPolygon(QPolygonF{{12, 12}, {80, 12}, {88, 20}, {88, 88}, {12, 88}});
    forme(p, QColor(200, 205, 215));
    p.drawRect(QRectF(30, 12, 38, 24));
    p.setBrush(QColor(60, 80, 160));
    p.drawRect(QRectF(54, 16, 9, 16));
    forme(p, QColor(250, 250, 245));
    p.drawRect(QRectF(22, 50, 56, 38));
    p.setPen(trait(QColor(200, 80, 80), 2.5));
    p.drawLine(QPointF(28, 60), QPointF(72, 60));
    p.drawLine(QPointF(28, 70), QPointF(64, 70));
}

void timbre(QPainter &p)
{
    // The stamp's paper has no pen while its path is built; an outline pen is set only once the
    // holes are cut.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 245));
    QPainterPath bord;
    bord.addRect(QRectF(14, 14, 72, 72));
    // Seven holes on each edge, centred at t = 19 + i x 10.3, from 19 to 80.8. Each hole is
    // subtracted from the square path, which gives the perforated edge.
    for (int i = 0; i < 7; ++i) {
        const double t = 19 + i * 10.3;
        for (const QPointF &c : {QPointF(t, 14), QPointF(t, 86), QPointF(14, t), QPointF(86, t)}) {
            QPainterPath trou;
            trou.addEllipse(c, 3.6, 3.6);
            bord = bord.subtracted(trou);
        }
    }
    p.setPen(trait(contour, 2));
    p.drawPath(bord);
    forme(p, QColor(120, 190, 230), 2);
    p.drawRect(QRectF(24, 24, 52, 52));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 170, 80));
    p.drawPolygon(QPolygonF{{24, 76}, {42, 50}, {56, 66}, {64, 56}, {76, 70}, {76, 76}});
    p.setBrush(QColor(250, 210, 60));
    p.drawEllipse(QPointF(62, 38), 7, 7);
}

void montre(QPainter &p)
{
    // The strap is drawn first, so the case covers it.
    forme(p, QColor(150, 90, 50));
    p.drawRoundedRect(QRectF(38, 6, 24, 88), 6, 6);
    forme(p, QColor(200, 200, 210));
    p.drawEllipse(QPointF(50, 50), 26, 26);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 50), 20, 20);
    p.setPen(trait(contour, 2));
    // Twelve tick marks, one every 30 degrees, each running from radius 16 to radius 19.
    for (int h = 0; h < 12; ++h) {
        const double a = h * M_PI / 6;
        p.drawLine(QPointF(50 + 16 * std::cos(a), 50 + 16 * std::sin(a)),
                   QPointF(50 + 19 * std::cos(a), 50 + 19 * std::sin(a)));
    }
    p.setPen(trait(contour, 3));
    // One hand points straight up, the other to the right and slightly down.
    p.drawLine(QPointF(50, 50), QPointF(50, 36));
    p.drawLine(QPointF(50, 50), QPointF(60, 54));
}

using Peintre = void (*)(QPainter &);
// The index in this table is the object number that peindreobjet and ImageDessinee receive. An
// object added here needs its function at its number and nombreobjets raised to match.
const Peintre peintres[nombreobjets] = {calepin, bague, feuille, cle, stylo, verre, trophee, pomme, poisson, dollar,
                                        cerise, disque, parapluie, livre, crayon, fraise, jouet, disquette,
                                        timbre, montre};

// A square (objects) or a 4 x 5 portrait (the detective) fitted into cible.
void placer(QPainter &p, const QRectF &cible, double largeur, double hauteur)
{
    // The scale is the smaller of the two ratios, so the drawing keeps its proportions, and it is
    // centred in the target. Example: a 200 x 100 target with a 100 x 100 grid gives a scale of
    // min(2, 1) = 1 and a shift of 50 to the right and 0 down, so the drawing fills the middle 100
    // x 100. placer only changes the transform; its callers undo it with restore.
    const double echelle = std::min(cible.width() / largeur, cible.height() / hauteur);
    p.translate(cible.center().x() - largeur * echelle / 2, cible.center().y() - hauteur * echelle / 2);
    p.scale(echelle, echelle);
}

} // namespace

void peindreobjet(QPainter &p, int numero, const QRectF &cible)
{
    // Numbers outside 0 to 19 and empty targets draw nothing. save must come before placer, so
    // that the transform, pens and brushes the painter functions leave behind do not reach the
    // caller's painter.
    if (numero < 0 || numero >= nombreobjets || cible.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    placer(p, cible, 100, 100);
    peintres[numero](p);
    p.restore();
}

// The detective: a trench coat, a hat with its band, a magnifying glass.
void peindredetective(QPainter &p, const QRectF &cible)
{
    if (cible.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A grid 100 wide and 125 high, the 4 x 5 portrait. Drawing order gives the layering: coat,
    // collar, tie, buttons, then neck and head, ears, face, hat brim, crown and band, and last the
    // magnifying glass.
    placer(p, cible, 100, 125);
    const QColor peau(240, 200, 160);
    const QColor imper(196, 160, 100);
    // Coat and collar.
    forme(p, imper);
    p.drawPolygon(QPolygonF{{10, 123}, {14, 96}, {30, 82}, {50, 78}, {70, 82}, {86, 96}, {90, 123}});
    p.setBrush(QColor(170, 135, 80));
    p.drawPolygon(QPolygonF{{34, 80}, {50, 104}, {40, 108}, {28, 88}});
    p.drawPolygon(QPolygonF{{66, 80}, {50, 104}, {60, 108}, {72, 88}});
    p.setBrush(QColor(200, 40, 50));
    p.drawPolygon(QPolygonF{{47, 86}, {53, 86}, {55, 104}, {50, 110}, {45, 104}});
    forme(p, QColor(90, 60, 40));
    // Two buttons, at y = 112 and y = 122.
    for (int y = 112; y <= 122; y += 10)
        p.drawEllipse(QPointF(40, y), 2.4, 2.4);
    // Head.
    forme(p, peau);
    p.drawRect(QRectF(44, 68, 12, 14));
    p.drawEllipse(QRectF(30, 30, 40, 44));
    p.drawEllipse(QPointF(30, 54), 4, 6);
    // The ears are drawn after the head, so they overlap its edge.
    p.drawEllipse(QPointF(70, 54), 4, 6);
    // Face.
    p.setPen(Qt::NoPen);
    p.setBrush(contour);
    p.drawEllipse(QPointF(43, 52), 2.6, 3);
    p.drawEllipse(QPointF(57, 52), 2.6, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(trait(contour, 2.2));
    p.drawLine(QPointF(38, 46), QPointF(46, 45));
    p.drawLine(QPointF(54, 45), QPointF(62, 46));
    // An arc from 200 to 340 degrees, the lower part of its ellipse, forms the smile.
    p.drawArc(QRectF(42, 56, 16, 10), 200 * 16, 140 * 16);
    // Moustache.
    forme(p, QColor(80, 55, 40), 1.5);
    QPainterPath moustache;
    moustache.moveTo(50, 60);
    moustache.cubicTo(44, 56, 36, 60, 38, 64);
    moustache.cubicTo(44, 62, 48, 63, 50, 62);
    moustache.cubicTo(52, 63, 56, 62, 62, 64);
    moustache.cubicTo(64, 60, 56, 56, 50, 60);
    p.drawPath(moustache);
    // Hat.
    forme(p, QColor(110, 85, 60));
    p.drawEllipse(QRectF(14, 32, 72, 12));
    QPainterPath calotte;
    calotte.moveTo(28, 38);
    calotte.cubicTo(26, 18, 34, 10, 50, 12);
    calotte.cubicTo(66, 10, 74, 18, 72, 38);
    calotte.closeSubpath();
    p.drawPath(calotte);
    p.setBrush(QColor(50, 40, 35));
    // The band covers the join between the brim and the crown.
    p.drawRect(QRectF(28, 30, 44, 7));
    // Magnifying glass in the right hand.
    p.setPen(trait(QColor(90, 60, 40), 6));
    p.drawLine(QPointF(80, 120), QPointF(85, 106));
    forme(p, peau);
    // The hand is drawn over the lower end of the handle. The lens fill below has an alpha of 200,
    // so the coat shows faintly through it.
    p.drawEllipse(QPointF(80, 116), 6, 6);
    p.setPen(trait(QColor(70, 70, 80), 4));
    p.setBrush(QColor(210, 235, 250, 200));
    p.drawEllipse(QPointF(88, 96), 9, 9);
    p.setPen(trait(Qt::white, 2));
    p.drawArc(QRectF(82, 90, 9, 9), 100 * 16, 80 * 16);
    p.restore();
}

ImageDessinee::ImageDessinee(QWidget *parent) : QWidget(parent)
{
    // Whatever the drawings leave unpainted shows the widgets underneath, such as the panel or the
    // card.
    setAttribute(Qt::WA_TranslucentBackground);
}

void ImageDessinee::montrerobjet(int numero)
{
    // Any number outside 0 to 19 becomes -1, which peindreobjet ignores, so a bad number clears
    // the picture. Showing an object turns off the detective, and montrerdetective does the
    // reverse, so only one of the two is ever shown. update() asks for a repaint.
    m_objet = numero >= 0 && numero < nombreobjets ? numero : -1;
    m_detective = false;
    update();
}

void ImageDessinee::montrerdetective()
{
    m_objet = -1;
    m_detective = true;
    update();
}

void ImageDessinee::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_detective)
        peindredetective(p, QRectF(rect()));
    else
        peindreobjet(p, m_objet, QRectF(rect()));
}
