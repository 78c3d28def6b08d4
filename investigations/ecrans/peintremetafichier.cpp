#include "investigations/ecrans/peintremetafichier.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

QColor couleur(quint32 bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

QPen stylo(const wmf::Stylo &s)
{
    if (s.style == 5)
        return Qt::NoPen;
    QPen pen(couleur(s.couleur));
    pen.setWidth(s.largeur);
    pen.setCosmetic(s.largeur == 0);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    switch (s.style) {
    case 1: pen.setStyle(Qt::DashLine); break;
    case 2: pen.setStyle(Qt::DotLine); break;
    case 3: pen.setStyle(Qt::DashDotLine); break;
    case 4: pen.setStyle(Qt::DashDotDotLine); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    return pen;
}

QBrush pinceau(const wmf::Pinceau &b)
{
    switch (b.style) {
    case 1: return Qt::NoBrush;
    case 2: {
        static const Qt::BrushStyle hachures[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                  Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        return QBrush(couleur(b.couleur), hachures[qBound(0, b.hachure, 5)]);
    }
    default: return QBrush(couleur(b.couleur));
    }
}

// The window of the file mapped onto the frame given to the picture.
QTransform projection(const QRect &fenetre, const QRectF &cadre)
{
    if (fenetre.width() == 0 || fenetre.height() == 0)
        return {};
    const double sx = cadre.width() / fenetre.width();
    const double sy = cadre.height() / fenetre.height();
    QTransform t;
    t.translate(cadre.left(), cadre.top());
    t.scale(sx, sy);
    t.translate(-fenetre.left(), -fenetre.top());
    return t;
}

// Angle on the ellipse of the radial through p, in degrees counter-clockwise from
// three o'clock as the screen shows it.
double angle(const QRectF &r, const QPointF &p)
{
    const QPointF c = r.center();
    const double dx = (p.x() - c.x()) / qMax(1e-9, r.width() / 2);
    const double dy = (p.y() - c.y()) / qMax(1e-9, r.height() / 2);
    return qRadiansToDegrees(qAtan2(-dy, dx));
}

void arc(QPainter &p, const wmf::Operation &op)
{
    const QRectF r = QRectF(op.rect).normalized();
    const double debut = angle(r, op.points.at(0));
    double etendue = angle(r, op.points.at(1)) - debut;
    while (etendue <= 0)
        etendue += 360;
    QPainterPath chemin;
    if (op.forme == wmf::Forme::Secteur)
        chemin.moveTo(r.center());
    else
        chemin.arcMoveTo(r, debut);
    chemin.arcTo(r, debut, etendue);
    if (op.forme == wmf::Forme::Arc) {
        p.strokePath(chemin, p.pen());
        return;
    }
    chemin.closeSubpath();
    p.drawPath(chemin);
}

void texte(QPainter &p, const wmf::Operation &op)
{
    QFont police(op.police.nom.isEmpty() ? QStringLiteral("Arial") : op.police.nom);
    police.setPixelSize(qMax(1, qAbs(op.police.hauteur)));
    police.setWeight(op.police.graisse >= 600 ? QFont::Bold : QFont::Normal);
    police.setItalic(op.police.italique);
    police.setUnderline(op.police.souligne);
    p.setFont(police);
    const QFontMetricsF m(police, p.device());
    const double largeur = m.horizontalAdvance(op.texte);
    QPointF o = op.points.at(0);
    switch (op.alignement & 0x06) {
    case 6: o.rx() -= largeur / 2; break;   // centre
    case 2: o.rx() -= largeur; break;       // right
    default: break;
    }
    switch (op.alignement & 0x18) {
    case 24: break;                          // baseline
    case 8: o.ry() -= m.descent(); break;   // bottom
    default: o.ry() += m.ascent(); break;   // top
    }
    if (op.fondopaque)
        p.fillRect(QRectF(o.x(), o.y() - m.ascent(), largeur, m.height()), couleur(op.couleurfondtexte));
    p.setPen(couleur(op.couleurtexte));
    p.drawText(o, op.texte);
}

} // namespace

void peindremetafichier(QPainter &p, const wmf::Image &image, const QRectF &cible)
{
    if (image.operations.isEmpty() || !image.cadre.isValid() || cible.isEmpty())
        return;
    // The frame of the picture, fitted into the target with its proportions.
    const double rapport = static_cast<double>(image.cadre.width()) / image.cadre.height();
    QSizeF taille(cible.width(), cible.width() / rapport);
    if (taille.height() > cible.height())
        taille = QSizeF(cible.height() * rapport, cible.height());
    const QRectF cadre(cible.center() - QPointF(taille.width() / 2, taille.height() / 2), taille);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(cadre, Qt::IntersectClip);
    const QTransform base = p.transform();
    p.setTransform(projection(image.cadre, cadre), true);
    for (const wmf::Operation &op : image.operations) {
        if (op.forme == wmf::Forme::Fenetre) {
            p.setTransform(base);
            p.setTransform(projection(op.rect, cadre), true);
            continue;
        }
        p.setPen(stylo(op.stylo));
        p.setBrush(pinceau(op.pinceau));
        const QRectF r = QRectF(op.rect).normalized();
        switch (op.forme) {
        case wmf::Forme::Ligne:
            p.drawLine(op.points.at(0), op.points.at(1));
            break;
        case wmf::Forme::Polyligne:
            p.drawPolyline(op.points.constData(), static_cast<int>(op.points.size()));
            break;
        case wmf::Forme::Polygone:
            p.drawPolygon(op.points.constData(), static_cast<int>(op.points.size()),
                          op.remplissagealterne ? Qt::OddEvenFill : Qt::WindingFill);
            break;
        case wmf::Forme::PolyPolygone: {
            QPainterPath chemin;
            chemin.setFillRule(op.remplissagealterne ? Qt::OddEvenFill : Qt::WindingFill);
            qsizetype debut = 0;
            for (int n : op.tailles) {
                QPolygonF poly;
                for (qsizetype i = debut; i < debut + n; ++i)
                    poly.append(op.points.at(i));
                chemin.addPolygon(poly);
                chemin.closeSubpath();
                debut += n;
            }
            p.drawPath(chemin);
            break;
        }
        case wmf::Forme::Rectangle:
            p.drawRect(r);
            break;
        case wmf::Forme::RectangleArrondi:
            p.drawRoundedRect(r, qAbs(op.coins.x()) / 2.0, qAbs(op.coins.y()) / 2.0);
            break;
        case wmf::Forme::Ellipse:
            p.drawEllipse(r);
            break;
        case wmf::Forme::Arc:
        case wmf::Forme::Corde:
        case wmf::Forme::Secteur:
            arc(p, op);
            break;
        case wmf::Forme::Texte:
            texte(p, op);
            break;
        case wmf::Forme::Fenetre:
            break;
        }
    }
    p.restore();
}

ImageMetafichier::ImageMetafichier(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

bool ImageMetafichier::charger(const QString &chemin)
{
    wmf::Lecture l = wmf::lirefichier(chemin);
    m_image = l.reussie() ? std::move(l.image) : wmf::Image();
    update();
    return l.reussie();
}

void ImageMetafichier::vider()
{
    m_image = wmf::Image();
    update();
}

void ImageMetafichier::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    peindremetafichier(p, m_image, QRectF(rect()));
}
