/*
 * Draws each score-bar circle as an antialiased ellipse whose fill, like its palette's window
 * colour, switches between the style's empty and full colours, and names a row of circles for a
 * screen reader. setRempli keeps m_rempli, the "rempli" property and the palette in step before
 * asking for a repaint, and paintEvent reads only the style and m_rempli.
 */
#include "shell/ecrans/cercle.h"

#include "shell/ecrans/accessibilite.h"
#include "shell/ecrans/echelonner.h"

#include <QPainter>

#include <algorithm>

Cercle::Cercle(const StyleCercle &style, QWidget *parent)
    : QWidget(parent)
    , m_style(style)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette p = palette();
    p.setColor(QPalette::Window, couleurBGR(m_style.vide));
    setPalette(p);
}

void Cercle::setRempli(bool r)
{
    // An unchanged value changes nothing, so setting the same state again costs no palette change
    // or repaint.
    if (r != m_rempli) {
        m_rempli = r;
        setProperty("rempli", r);
        QPalette p = palette();
        p.setColor(QPalette::Window, couleurBGR(r ? m_style.plein : m_style.vide));
        setPalette(p);
        update();
    }
}

void Cercle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline follows the width: a 56-pixel circle with finesse 28 gets a 2-pixel pen, and
    // anything narrower than 28 pixels keeps 1 pixel.
    const qreal bord = std::max(1.0, width() / m_style.finesse);
    QPen pen(couleurBGR(m_style.contour), bord);
    if (m_style.pointillevide && !m_rempli)
        pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.setBrush(couleurBGR(m_rempli ? m_style.plein : m_style.vide));
    // Inset by the whole pen width, so the pen, centred on the ellipse's path, stays inside the
    // widget.
    p.drawEllipse(QRectF(rect()).adjusted(bord, bord, -bord, -bord));
}

void decrireCercles(const QList<Cercle *> &cercles, int remplis)
{
    const auto total = cercles.size();
    for (qsizetype j = 0; j < total; ++j) {
        const QString etat = cercles[j]->rempli() ? QStringLiteral("rempli") : QStringLiteral("vide");
        // Only the first circle carries the count: 2 filled out of 5 reads "2 cercles sur 5", then
        // "Cercle 1 : rempli" or "vide".
        if (j == 0)
            decrireImage(cercles[j], QStringLiteral("%1 cercles sur %2").arg(remplis).arg(total),
                         QStringLiteral("Cercle 1 : %1").arg(etat));
        else
            decrireImage(cercles[j], QStringLiteral("Cercle %1").arg(j + 1), etat);
    }
}
