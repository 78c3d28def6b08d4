/*
 * Turns design units into pixels through the session's facteurecran and applies them to widgets:
 * geometries, positions, fonts, colours and indicator sizes. Each conversion reads the factor at
 * the moment of the call, and a widget placed earlier is not moved again by anything here.
 * pagecentree pairs a design page with a Centreur, which recentres the page each time its screen
 * is resized.
 */
#include "shell/ecrans/echelonner.h"

#include "core/echelle.h"
#include "core/etatsession.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {
float facteur()
{
    return session().facteurecran;
}

// Keeps a page centred across its screen whenever the screen is resized.
class Centreur final : public QObject {
public:
    explicit Centreur(QWidget *page)
        : QObject(page), m_page(page)
    {
        // The filter watches the screen rather than the page, since it is the screen's size that
        // decides the centring; the Centreur is a child of the page and is destroyed with it.
        page->parentWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject *objet, QEvent *e) override
    {
        if (e->type() == QEvent::Resize && objet == m_page->parentWidget())
            centrer();
        // Returning false lets the screen go on handling its own resize.
        return false;
    }

    void centrer()
    {
        const QWidget *ecran = m_page->parentWidget();
        // Centred across only, top kept at 0; a page wider than its screen is held at 0, so a
        // 1000-pixel page on an 800-pixel screen sits at 0, not at -100.
        m_page->move(std::max(0, (ecran->width() - m_page->width()) / 2), 0);
    }

private:
    QWidget *m_page;
};
} // namespace

Facteurs facteursecran(QSize *taille)
{
    // Used when there is no primary screen: 640 x 480 and 15 twips per pixel, the 1440 twips of an
    // inch at 96 dots per inch.
    QSize ecranpx(640, 480);
    int t = 15;
    if (const QScreen *e = QGuiApplication::primaryScreen()) {
        ecranpx = e->geometry().size();
        t = twipsParPixel(e->logicalDotsPerInch());
    }
    if (taille)
        *taille = ecranpx;
    return calculerfacteur(ecranpx.width(), ecranpx.height(), t);
}

QRect rectEcran(double gauche, double haut, double largeur, double hauteur)
{
    return enPixels(gauche, haut, largeur, hauteur, facteur());
}

int pixels(double t)
{
    return enPixels(t, facteur());
}

double twips(double p)
{
    return enTwips(p, facteur());
}

double twipsDesign(double p)
{
    // A factor of 1 converts measurements taken in the unscaled fonts of policeDesign.
    return enTwips(p, 1.0f);
}

void placer(QWidget *controle, double gauche, double haut, double largeur, double hauteur)
{
    controle->setGeometry(rectEcran(gauche, haut, largeur, hauteur));
}

void placer(QWidget *controle, double gauche, double haut)
{
    controle->move(pixels(gauche), pixels(haut));
}

QFont policeDesign(const QString &famille, double points, bool gras)
{
    QFont f(famille);
    // Points become pixels at 96 dots per inch, so 9 points gives lround(12.0) = 12 pixels; no
    // size goes below 1 pixel.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    f.setBold(gras);
    return f;
}

QFont policeEcran(const QString &famille, double points, bool gras)
{
    return policeDesign(famille, policeEchelle(points, facteur()), gras);
}

QFont policeMessage()
{
    return policeEcran(QStringLiteral("Arial"), 9, false);
}

QColor couleurBGR(qint32 bgr)
{
    // The low byte is red: 0x0000FF gives pure red and 0xFF0000 pure blue.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void fond(QWidget *w, qint32 bgr)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, couleurBGR(bgr));
    w->setPalette(p);
    // Without autoFillBackground a plain widget does not paint its Window colour.
    w->setAutoFillBackground(true);
}

void encre(QWidget *w, qint32 bgr)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, couleurBGR(bgr));
    p.setColor(QPalette::Text, couleurBGR(bgr));
    // Text and ButtonText as well, so line edits, lists and buttons take the ink like labels.
    p.setColor(QPalette::ButtonText, couleurBGR(bgr));
    w->setPalette(p);
}

void echelonner(QWidget *ecran, double largeurDesign, double hauteurDesign)
{
    ecran->setGeometry(rectEcran(0, 0, largeurDesign, hauteurDesign));
}

void cochesAEchelle(QWidget *ecran)
{
    const int cote = pixels(195);
    ecran->setStyleSheet(QStringLiteral("QCheckBox::indicator, QRadioButton::indicator { width: %1px; height: %1px; }")
                             .arg(cote));
}

QWidget *pagecentree(QWidget *ecran, double largeurDesign, double hauteurDesign)
{
    auto *page = new QWidget(ecran);
    page->setObjectName(QStringLiteral("page"));
    page->setGeometry(rectEcran(0, 0, largeurDesign, hauteurDesign));
    (new Centreur(page))->centrer();
    return page;
}
