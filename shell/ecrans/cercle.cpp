#include "shell/ecrans/cercle.h"

#include "shell/ecrans/echelonner.h"

#include <QPainter>

#include <algorithm>

Cercle::Cercle(const StyleCercle &style, QWidget *parent)
    : QWidget(parent)
    , m_style(style)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Cercle::setRempli(bool r)
{
    if (r != m_rempli) {
        m_rempli = r;
        setProperty("rempli", r);
        update();
    }
}

void Cercle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal bord = std::max(1.0, width() / m_style.finesse);
    QPen pen(couleurBGR(m_style.contour), bord);
    if (m_style.pointillevide && !m_rempli)
        pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.setBrush(couleurBGR(m_rempli ? m_style.plein : m_style.vide));
    p.drawEllipse(QRectF(rect()).adjusted(bord, bord, -bord, -bord));
}
