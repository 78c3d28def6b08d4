#include "investigations/ecrans/peintremetafichier.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>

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
    // Dashes and dots belong to thin pens: a pen wider than one unit draws solid.
    switch (s.largeur > 1 ? 0 : s.style) {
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

QPainter::CompositionMode melange(wmf::Melange m)
{
    switch (m) {
    case wmf::Melange::Et: return QPainter::RasterOp_SourceAndDestination;
    case wmf::Melange::Ou: return QPainter::RasterOp_SourceOrDestination;
    case wmf::Melange::OuExclusif: return QPainter::RasterOp_SourceXorDestination;
    case wmf::Melange::Copie: break;
    }
    return QPainter::CompositionMode_SourceOver;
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

QFont policede(const wmf::Operation &op)
{
    QFont police(op.police.nom.isEmpty() ? QStringLiteral("Arial") : op.police.nom);
    police.setPixelSize(qMax(1, qAbs(op.police.hauteur)));
    police.setWeight(op.police.graisse >= 600 ? QFont::Bold : QFont::Normal);
    police.setItalic(op.police.italique);
    police.setUnderline(op.police.souligne);
    return police;
}

void texte(QPainter &p, const wmf::Operation &op)
{
    const QFont police = policede(op);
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

// The box an operation can touch, in logical units, before its pen.
QRectF etendue(const wmf::Operation &op)
{
    switch (op.forme) {
    case wmf::Forme::Ligne:
    case wmf::Forme::Polyligne:
    case wmf::Forme::Polygone:
    case wmf::Forme::PolyPolygone: {
        if (op.points.isEmpty())
            return {};
        double gauche = op.points.first().x(), droite = gauche;
        double haut = op.points.first().y(), bas = haut;
        for (const QPoint &pt : op.points) {
            gauche = std::min<double>(gauche, pt.x());
            droite = std::max<double>(droite, pt.x());
            haut = std::min<double>(haut, pt.y());
            bas = std::max<double>(bas, pt.y());
        }
        return QRectF(QPointF(gauche, haut), QPointF(droite, bas));
    }
    case wmf::Forme::Texte: {
        // Generous: a character is never wider than twice the font's height.
        const double h = qMax(1, qAbs(op.police.hauteur));
        const double l = 2 * h * static_cast<double>(op.texte.size());
        const QPointF o = op.points.at(0);
        return QRectF(o.x() - l, o.y() - 2 * h, 2 * l, 4 * h);
    }
    default:
        return QRectF(op.rect).normalized();
    }
}

// One operation that touches the frame, with the window in force.
struct Trace {
    const wmf::Operation *op = nullptr;
    QTransform transformation;
    bool couvre = false;    // the pen covers the whole frame
};

// Logical units per device pixel is at most this along either axis of t.
double echelle(const QTransform &t)
{
    return std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
}

bool courbe(wmf::Forme f)
{
    return f == wmf::Forme::Ellipse || f == wmf::Forme::RectangleArrondi || f == wmf::Forme::Arc
        || f == wmf::Forme::Corde || f == wmf::Forme::Secteur;
}

double surface(const QRectF &r)
{
    return r.isEmpty() ? 0.0 : r.width() * r.height();
}

// The frame of the picture, fitted into the target with its proportions.
QRectF cadreDans(const wmf::Image &image, const QRectF &cible)
{
    const double rapport = static_cast<double>(image.cadre.width()) / image.cadre.height();
    QSizeF taille(cible.width(), cible.width() / rapport);
    if (taille.height() > cible.height())
        taille = QSizeF(cible.height() * rapport, cible.height());
    return QRectF(cible.center() - QPointF(taille.width() / 2, taille.height() / 2), taille);
}

// How far apart two boxes are (0 when they meet).
double distance(const QRectF &a, const QRectF &b)
{
    const double dx = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double dy = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::hypot(dx, dy);
}

// Walks the operations with the window in force at each, keeps those that touch the
// frame and counts their cost: a fixed part for each, then, for those that touch the
// frame, their points and letters, the pixels they cover inside it, and the length
// of their outline where curves and dashes make it count. Everything is measured in
// device pixels, where the painting happens.
//
// The pen's width is bounded by the picture's size: a pen so wide that every point
// of the frame lies within half its width of every point of the shape covers the
// whole frame, and is painted as that.
qint64 preparer(const wmf::Image &image, const QRectF &cadre, const QTransform &appareil, QList<Trace> *traces)
{
    if (image.operations.isEmpty() || !image.cadre.isValid() || cadre.isEmpty())
        return 0;
    const QRectF vu = appareil.mapRect(cadre);
    const double diagonale = std::hypot(vu.width(), vu.height());
    QTransform fenetre = projection(image.cadre, cadre) * appareil;
    double cout = 0;
    for (const wmf::Operation &op : image.operations) {
        if (op.forme == wmf::Forme::Fenetre) {
            fenetre = projection(op.rect, cadre) * appareil;
            continue;
        }
        cout += peinture::coutOperation;
        const double pixel = echelle(fenetre);
        if (pixel <= 0 || !std::isfinite(pixel))
            continue;
        const bool trait = op.stylo.style != 5 && op.forme != wmf::Forme::Texte && op.forme != wmf::Forme::Bitmap;
        const double largeurAppareil = op.stylo.largeur == 0 ? 1.0 : op.stylo.largeur * pixel;
        const QRectF forme = fenetre.mapRect(etendue(op));
        if (trait && largeurAppareil >= 2 * (diagonale + std::hypot(forme.width(), forme.height()) + distance(forme, vu))) {
            cout += surface(vu) / peinture::pixelsParUnite;
            if (traces)
                traces->append(Trace{&op, fenetre, true});
            continue;
        }
        QRectF touche = forme;
        if (trait)
            touche.adjust(-largeurAppareil, -largeurAppareil, largeurAppareil, largeurAppareil);
        const QRectF dedans = touche.intersected(vu);
        if (dedans.isEmpty())
            continue;
        cout += peinture::coutPoint * static_cast<double>(op.points.size() + op.texte.size());
        cout += surface(dedans) / peinture::pixelsParUnite;
        if (op.forme == wmf::Forme::Bitmap)
            cout += surface(op.source) / peinture::pixelsParUnite;
        // The outline's length, at most the box's perimeter for these shapes (a
        // polyline may be longer: its points are counted above). A curve is cut into
        // more segments the larger it is; a wide pen traces the whole of a curve
        // before the frame clips it; a dashed pen cuts what lies in the frame into
        // dashes of a few widths each.
        const double contour = std::min(2 * (touche.width() + touche.height()), 1e12);
        const double contourDedans = 2 * (dedans.width() + dedans.height());
        if (courbe(op.forme)) {
            cout += std::sqrt(contour);
            if (trait)
                cout += op.stylo.largeur == 0 ? contourDedans / 8 : contour / 2;
        }
        if (trait && op.stylo.style != 0 && op.stylo.largeur <= 1)
            cout += contourDedans / (4.0 * std::max(1.0, largeurAppareil));
        if (traces)
            traces->append(Trace{&op, fenetre, false});
        if (cout > 1e15)
            break;
    }
    return static_cast<qint64>(std::min(cout, 1e15));
}

} // namespace

qint64 coutpeinture(const wmf::Image &image, const QRectF &cible, const QTransform &appareil)
{
    if (!image.cadre.isValid() || cible.isEmpty())
        return 0;
    return preparer(image, cadreDans(image, cible), appareil, nullptr);
}

bool peindremetafichier(QPainter &p, const wmf::Image &image, const QRectF &cible)
{
    if (image.operations.isEmpty() || !image.cadre.isValid() || cible.isEmpty())
        return true;
    const QRectF cadre = cadreDans(image, cible);
    const QTransform base = p.transform();
    QList<Trace> traces;
    if (preparer(image, cadre, base, &traces) > peinture::budget)
        return false;

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(cadre, Qt::IntersectClip);
    for (const Trace &t : std::as_const(traces)) {
        const wmf::Operation &op = *t.op;
        if (t.couvre) {
            p.setTransform(base);
            p.fillRect(cadre, couleur(op.stylo.couleur));
            continue;
        }
        p.setTransform(t.transformation);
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
        case wmf::Forme::Bitmap:
            p.setCompositionMode(melange(op.melange));
            p.drawImage(r, QImage(reinterpret_cast<const uchar *>(op.bitmap.pixels.constData()), op.bitmap.largeur,
                                  op.bitmap.hauteur, op.bitmap.largeur * 4, QImage::Format_RGB32),
                        op.source);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            break;
        case wmf::Forme::Fenetre:
            break;
        }
    }
    p.restore();
    return true;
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
