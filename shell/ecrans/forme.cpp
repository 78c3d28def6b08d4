#include "shell/ecrans/forme.h"

#include "shell/ecrans/echelonner.h"

#include <QPainter>

Forme::Forme(QWidget *parent, const QString &nom, qint32 fond, int bord, qint32 couleurbord, int rayon)
    : QFrame(parent), m_bord(std::max(0, bord)), m_couleurbord(couleurBGR(couleurbord)), m_rayon(std::max(0, rayon))
{
    setObjectName(nom);
    // What tells the widgets that look for the colour under a control that this one
    // paints a background of its own.
    setAttribute(Qt::WA_StyledBackground);
    QPalette p = palette();
    p.setColor(QPalette::Window, couleurBGR(fond));
    setPalette(p);
}

Forme *Forme::encadree(QWidget *parent, const QString &nom, qint32 fond, qint32 couleurbord, double epaisseur,
                       int rayon)
{
    return new Forme(parent, nom, fond, std::max(1, pixels(epaisseur)), couleurbord, rayon);
}

void Forme::arrondir(int rayon)
{
    m_rayon = std::max(0, rayon);
    update();
}

void Forme::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor fond = palette().color(QPalette::Window);
    if (m_rayon == 0) {
        // Square corners: the border, then the inside, to the pixel.
        if (m_bord > 0)
            p.fillRect(rect(), m_couleurbord);
        p.fillRect(rect().adjusted(m_bord, m_bord, -m_bord, -m_bord), fond);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    const double demi = m_bord / 2.0;
    const QRectF r = QRectF(rect()).adjusted(demi, demi, -demi, -demi);
    p.setPen(m_bord > 0 ? QPen(m_couleurbord, m_bord) : QPen(Qt::NoPen));
    p.setBrush(fond);
    const double rayon = std::max(0.0, m_rayon - demi);
    p.drawRoundedRect(r, rayon, rayon);
}
