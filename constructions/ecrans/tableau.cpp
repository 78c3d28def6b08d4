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
        p.setBrush(jaune);
        p.drawEllipse(QRectF(coin, bout));
    }
    p.setBrush(Qt::NoBrush);

    const auto ensemble = [&p, f](const QList<QLine> &lignes, const QColor &couleur, double largeur,
                                  double prolongement) {
        if (lignes.isEmpty())
            return;
        // Flat ends: a thick line then covers the thin line it lies on, and of the
        // lines that meet it no more than its own width.
        p.setPen(QPen(couleur, largeurpixels(largeur, f), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        for (const QLine &l : lignes) {
            QLineF trait(versPixels(l.x1(), l.y1(), f), versPixels(l.x2(), l.y2(), f));
            if (prolongement > 0 && trait.length() > 0) {
                const QPointF d = (trait.p2() - trait.p1()) / trait.length() * prolongement;
                trait = QLineF(trait.p1() - d, trait.p2() + d);
            }
            p.drawLine(trait);
        }
    };
    ensemble(c.rouges, rougepur, 2, 0);
    ensemble(c.bleues, bleupur, 2, 0);
    // The thick lines reach a quarter of a pixel past their ends: the raster works
    // on a grid of 1/64 pixel, so the end of a thin line, rounded on its own, can
    // otherwise keep a pixel outside the thick line laid exactly over it.
    ensemble(c.rougesepaisses, rougepur, 10, 0.25);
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

void FlechesRotation::paintEvent(QPaintEvent *)
{
    // Drawn in twips: the arcs of radius 180 and their arrowheads.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double echelle = pixels(1500) / 1500.0;
    p.scale(echelle, echelle);
    const auto arc = [&p](QPointF centre, double debut, double fin) {
        // Counter-clockwise from debut to fin (radians), as the angles grow.
        double etendue = fin - debut;
        while (etendue <= 0)
            etendue += 2 * M_PI;
        const double r = 180;
        QPainterPath chemin;
        chemin.arcMoveTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), debut * 180 / M_PI);
        chemin.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), debut * 180 / M_PI,
                     etendue * 180 / M_PI);
        p.drawPath(chemin);
    };
    p.setPen(QPen(Qt::white, 2 * 15, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    arc(QPointF(350, 280), 3.14, 1.8);
    arc(QPointF(130, 680), 4.6, 2.9);
    p.setPen(QPen(Qt::white, 3 * 15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(320, 50), QPointF(320, 150), QPointF(220, 100)}));
    p.drawPolygon(QPolygonF({QPointF(130, 800), QPointF(130, 900), QPointF(30, 850)}));
}
