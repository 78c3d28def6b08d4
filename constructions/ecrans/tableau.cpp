#include "constructions/ecrans/tableau.h"

#include "constructions/controle.h"
#include "shell/ecrans/echelonner.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Pixels per board unit (a board position already multiplied by f).
constexpr double pxx = twipsparunitex / 15.0;
constexpr double pxy = twipsparunitey / 15.0;

const QColor bleupur(0, 0, 255);
const QColor rougepur(255, 0, 0);
// The pupil's thin lines: red a little darker than pure red, so that they stand out
// from the light-grey board at 3 to 1.
const QColor rougeeleve(0xD5, 0, 0);
const QColor grisclair(0xC0, 0xC0, 0xC0);
const QColor jaune(255, 255, 0);

// The dots' grid: 6 columns and 4 rows, 20 units apart, each dot 75 twips across
// with its top-left corner at (13 + 20 i, 14 + 20 j).
constexpr int colonnes = 6;
constexpr int rangs = 4;
constexpr double diametrepoint = 75.0;
// The start circle: 6 units across.
constexpr double diametrecercle = 6.0;

// A line's width in pixels at scale f. The check's samples lie 1.9 pixels apart
// down and, in a row, 3.8 pixels apart, each row shifted by half a step: a line at
// 45 degrees only 2 pixels wide can run between all of them, so no line is drawn
// thinner than 3 pixels.
double largeurpixels(double largeur, float f)
{
    return std::max(largeur * f, 3.0);
}

QPointF versPixels(double x, double y, float f)
{
    return QPointF(x * f * pxx, y * f * pxy);
}

// The turn arrows, in twips: next to GA an arc turning counter-clockwise with its
// head at the top, next to DR one turning clockwise with its head at the bottom.
// Angles in radians, counter-clockwise from the right.
struct arcfleche {
    QPointF centre;
    double debut;
    double fin;
};
const arcfleche arcs[2] = {{QPointF(350, 280), 3.14, 1.8}, {QPointF(130, 680), 4.6, 2.9}};
const QPolygonF pointes[2] = {QPolygonF({QPointF(320, 50), QPointF(320, 150), QPointF(220, 100)}),
                              QPolygonF({QPointF(130, 800), QPointF(130, 900), QPointF(30, 850)})};
constexpr double rayonfleche = 180;
constexpr double traitarc = 2 * 15;    // pen 2 wide
constexpr double traitpointe = 3 * 15; // pen 3 wide
// Room left around the strokes, so that no edge of the picture cuts them.
constexpr double margefleches = 45;

// An arc counter-clockwise from debut to fin, as the angles grow.
QPainterPath chemin(const arcfleche &a)
{
    double etendue = a.fin - a.debut;
    while (etendue <= 0)
        etendue += 2 * M_PI;
    const QRectF cercle(a.centre.x() - rayonfleche, a.centre.y() - rayonfleche, 2 * rayonfleche, 2 * rayonfleche);
    QPainterPath c;
    c.arcMoveTo(cercle, a.debut * 180 / M_PI);
    c.arcTo(cercle, a.debut * 180 / M_PI, etendue * 180 / M_PI);
    return c;
}

} // namespace

void peindretableau(QPainter &p, const contenutableau &c, QSize taille, float f)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(QPoint(0, 0), taille), grisclair);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const double d = diametrepoint * f / 15.0;
    for (int i = 0; i < colonnes; ++i)
        for (int j = 0; j < rangs; ++j)
            p.drawEllipse(QRectF(versPixels(13 + 20 * i, 14 + 20 * j, f), QSizeF(d, d)));

    if (c.cercle) {
        const QPointF coin = versPixels(c.cercle->x() - diametrecercle / 2, c.cercle->y() - diametrecercle / 2, f);
        const QPointF bout = versPixels(c.cercle->x() + diametrecercle / 2, c.cercle->y() + diametrecercle / 2, f);
        // The yellow circle is ringed in black: yellow alone hardly stands out from
        // the light-grey board.
        p.setBrush(jaune);
        p.setPen(QPen(Qt::black, std::max(2.0, static_cast<double>(f))));
        p.drawEllipse(QRectF(coin, bout));
        p.setPen(Qt::NoPen);
    }
    p.setBrush(Qt::NoBrush);

    const auto ensemble = [&p, f](const QList<QLine> &lignes, const QColor &couleur, double largeur,
                                  Qt::PenCapStyle bouts) {
        if (lignes.isEmpty())
            return;
        p.setPen(QPen(couleur, largeurpixels(largeur, f), Qt::SolidLine, bouts, Qt::RoundJoin));
        for (const QLine &l : lignes)
            p.drawLine(QLineF(versPixels(l.x1(), l.y1(), f), versPixels(l.x2(), l.y2(), f)));
    };
    // The thin lines end flat at their end points.
    ensemble(c.rouges, rougeeleve, 2, Qt::FlatCap);
    ensemble(c.bleues, bleupur, 2, Qt::FlatCap);
    // The check's thick lines end round, half their width past each end: a copy is
    // right within the width of a thick line at every end, so one whose end lies a
    // unit off the model's (a length read one unit off the grid, a point rounded
    // between two moves) still covers it, at every scale.
    ensemble(c.rougesepaisses, rougepur, 10, Qt::RoundCap);
    p.restore();
}

QImage imagetableau(const contenutableau &c, QSize taille, float f)
{
    QImage image(taille, QImage::Format_RGB32);
    QPainter p(&image);
    peindretableau(p, c, taille, f);
    p.end();
    return image;
}

int compterbleu(const contenutableau &c, QSize taille, float f)
{
    const QImage image = imagetableau(c, taille, f);
    const QRgb bleu = bleupur.rgb();
    const int largeur = image.width();
    const int hauteur = image.height();
    return compterechantillons(f, [&](int x, int y) {
        const int px = static_cast<int>(std::floor(x * pxx));
        const int py = static_cast<int>(std::floor(y * pxy));
        if (px < 0 || py < 0 || px >= largeur || py >= hauteur)
            return false;
        return reinterpret_cast<const QRgb *>(image.constScanLine(py))[px] == bleu;
    });
}

Tableau::Tableau(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Tableau::changer(const contenutableau &c)
{
    m_contenu = c;
    update();
}

int Tableau::compterbleu() const
{
    return ::compterbleu(m_contenu, size(), m_facteur);
}

void Tableau::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    peindretableau(p, m_contenu, size(), m_facteur);
}

FlechesRotation::FlechesRotation(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRectF FlechesRotation::cadre()
{
    QRectF encre;
    for (const arcfleche &a : arcs)
        encre |= chemin(a).boundingRect().adjusted(-traitarc / 2, -traitarc / 2, traitarc / 2, traitarc / 2);
    for (const QPolygonF &pointe : pointes)
        encre |= pointe.boundingRect().adjusted(-traitpointe / 2, -traitpointe / 2, traitpointe / 2, traitpointe / 2);
    return encre.adjusted(-margefleches, -margefleches, margefleches, margefleches);
}

void FlechesRotation::paintEvent(QPaintEvent *)
{
    // Drawn in twips, from the corner of the arrows' frame.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double echelle = pixels(1500) / 1500.0;
    p.scale(echelle, echelle);
    p.translate(-cadre().topLeft());
    p.setPen(QPen(Qt::white, traitarc, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (const arcfleche &a : arcs)
        p.drawPath(chemin(a));
    p.setPen(QPen(Qt::white, traitpointe, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    for (const QPolygonF &pointe : pointes)
        p.drawPolygon(pointe);
}
