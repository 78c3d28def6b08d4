#include "app/ecrans/depart.h"

#include "app/ecrans/assemblage.h"
#include "core/affichage.h"
#include "core/demarrage.h"
#include "core/dossier.h"
#include "core/echelle.h"
#include "core/etatsession.h"
#include "core/hasard.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/parametres.h"
#include "problems/lecons.h"
#include "session/fin.h"
#include "shell/ecrans/accessibilite.h"
#include "shell/ecrans/echelonner.h"
#include "shell/ecrans/forme.h"
#include "shell/ecrans/mdi1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace {

const QString arial = QStringLiteral("Arial");

// Places a splash control at its design geometry, shifted right by o pixels.
void placerDecale(QWidget *w, double x, double y, double l, double h, int o)
{
    QRect r = rectEcran(x, y, l, h);
    r.translate(o, 0);
    w->setGeometry(r);
}

// The bars of texte, digits and the signs + - x / =, written from its baseline's left
// end at that height in the seven segments of a calculator's display, with the gaps
// between segments such a display has. Every bar is an upright rectangle: filled as
// such, none of them goes through the shape rasteriser. The two strokes of x are
// added to croix.
QList<QRectF> ecrireChiffres(const char *texte, QPointF depart, double hauteur, QPainterPath &croix)
{
    // The segments a (top) to g (middle) of each digit, a bit per segment.
    static const unsigned char chiffres[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const double l = hauteur * 0.5;
    const double e = std::max(2.0, hauteur / 10.0);
    const double m = hauteur / 2;
    QList<QRectF> barres;
    for (const char *c = texte; *c; ++c) {
        const double x = depart.x();
        const double y = depart.y();
        if (*c >= '0' && *c <= '9') {
            const unsigned char s = chiffres[*c - '0'];
            const double haut = m - 1.5 * e; // an upright segment, between its ends' gaps
            if (s & 0x01) barres << QRectF(x + e, y - hauteur, l - 2 * e, e);
            if (s & 0x02) barres << QRectF(x + l - e, y - hauteur + e, e, haut);
            if (s & 0x04) barres << QRectF(x + l - e, y - m + e / 2, e, haut);
            if (s & 0x08) barres << QRectF(x + e, y - e, l - 2 * e, e);
            if (s & 0x10) barres << QRectF(x, y - m + e / 2, e, haut);
            if (s & 0x20) barres << QRectF(x, y - hauteur + e, e, haut);
            if (s & 0x40) barres << QRectF(x + e, y - m - e / 2, l - 2 * e, e);
        } else {
            const double cx = x + l / 2;
            const double cy = y - m;
            const double r = l / 2;
            if (*c == '+' || *c == '-' || *c == '/')
                barres << QRectF(cx - r, cy - e / 2, 2 * r, e);
            if (*c == '+')
                barres << QRectF(cx - e / 2, cy - r, e, r - e / 2) << QRectF(cx - e / 2, cy + e / 2, e, r - e / 2);
            if (*c == '/')
                barres << QRectF(cx - e / 2, cy - r * 0.8 - e / 2, e, e) << QRectF(cx - e / 2, cy + r * 0.8 - e / 2, e, e);
            if (*c == '=')
                barres << QRectF(cx - r, cy - r / 2 - e / 2, 2 * r, e) << QRectF(cx - r, cy + r / 2 - e / 2, 2 * r, e);
            if (*c == 'x') {
                croix.moveTo(cx - r * 0.8, cy - r * 0.8);
                croix.lineTo(cx + r * 0.8, cy + r * 0.8);
                croix.moveTo(cx - r * 0.8, cy + r * 0.8);
                croix.lineTo(cx + r * 0.8, cy - r * 0.8);
            }
        }
        depart.rx() += l * 1.3;
    }
    return barres;
}

// The splash picture, painted straight onto the screen at whatever size the splash
// has: no copy of it is kept (a picture of the screen's size is some megabytes).
class Affiche final : public QWidget {
public:
    explicit Affiche(QWidget *parent) : QWidget(parent)
    {
        // It covers the splash: the white under it is never painted.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        depart::dessinerAffiche(p, rect());
    }
};

} // namespace

depart::depart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("depart"));
    setWindowTitle(QStringLiteral("QUENDRAL"));
    fond(this, 0xFFFFFF);
    m_dessin1 = new Affiche(this);
    m_dessin1->setObjectName(QStringLiteral("Dessin1"));
    decrireImage(m_dessin1, QStringLiteral("Affiche de Quendral"),
                 QStringLiteral("Des nombres et des signes de calcul, écrits comme sur une calculatrice, flottent dans un ciel bleu, au-dessus d'un "
                                "tableau à points où la tortue a dessiné une maison, un escalier et une étoile."));
    m_etiquette5 = new QLabel(QStringLiteral("Quendral"), this);
    m_etiquette5->setObjectName(QStringLiteral("Etiquette5"));
    m_etiquette5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_etiquette5->setAttribute(Qt::WA_TranslucentBackground);
    m_forme1 = new Forme(this, QStringLiteral("Forme1"), 0xC0C0C0, 1, 0x606060);
    m_forme1->hide();
    m_etiquette1 = new QLabel(this);
    m_etiquette1->setObjectName(QStringLiteral("Etiquette1"));
    m_etiquette1->setWordWrap(true);
    m_etiquette1->setAttribute(Qt::WA_TranslucentBackground);
    m_etiquette1->hide();
    m_commande1 = new QPushButton(QStringLiteral("&Continuer"), this);
    m_commande1->setObjectName(QStringLiteral("Commande1"));
    m_commande1->hide();
    connect(m_commande1, &QPushButton::clicked, this, &depart::continuer);
    m_minuterie1 = new QTimer(this);
    m_minuterie1->setObjectName(QStringLiteral("Minuterie1"));
    connect(m_minuterie1, &QTimer::timeout, this, &depart::tic);
    premiereMoitie();
}

void depart::premiereMoitie()
{
    etatsession &s = session();
    hasard::semerHorloge();
    initialiserdossier();
    QSize ecranpx;
    const Facteurs f = facteursecran(&ecranpx);
    s.facteurecran = f.facteurecran;
    s.rapportpixels = f.rapportpixels;
    s.largeurinitiale = ecranpx.width();
    s.hauteurinitiale = ecranpx.height();
    if (s.largeurinitiale > 640 && s.rapportpixels == 1.0f) {
        changerecran(640, 480);
        if (s.affichagechange) {
            s.facteurecran = 1.0f;
            ecranpx = QSize(640, 480);
        }
    }

    // The splash: its controls keep their places relative to the picture, which is
    // centred on the screen.
    const float fe = s.facteurecran;
    const int o = static_cast<int>(arrondi((ecranpx.width() - enPixels(10200, fe)) / 2.0 - enPixels(-300, fe)));
    // The picture's design box (-300, -24, 10200 x 7000) is wider than a 4:3 screen
    // and shorter than it: scaled, it ran off the sides and left a white band at
    // the bottom. The picture is drawn by the program for any size, so it covers
    // the splash exactly, whatever the screen's shape.
    resize(ecranpx);
    couvrirAffiche();
    placerDecale(m_etiquette5, 0, 1620, 9615, 1995, o);
    m_etiquette5->setFont(policeEcran(arial, 39, true));
    encre(m_etiquette5, 0x00FFFF);
    placerDecale(m_forme1, 2280, 3480, 5052, 2208, o);
    m_forme1->arrondir(pixels(240));
    placerDecale(m_etiquette1, 2400, 3720, 4572, 1332, o);
    m_etiquette1->setFont(policeEcran(arial, 9, true));
    placerDecale(m_commande1, 4200, 5100, 1335, 375, o);
    m_commande1->setFont(policeEcran(arial, 9, true));

    s.cheminacces = dossier::fichierFixe(s.dossierdonnees, QStringLiteral("motpasse"));
    const QString manquant = verifierfichiersdonnees();
    if (!manquant.isEmpty()) {
        m_echec = true;
        message(QStringLiteral("Le fichier «") + QDir::toNativeSeparators(manquant)
                + QStringLiteral("» est absent ou défectueux."));
        terminer();
        return;
    }
    lireacces();
    lirecatalogue();
    m_minuterie1->setInterval(1);
    m_minuterie1->start();
}

void depart::couvrirAffiche()
{
    if (!m_fini)
        m_dessin1->setGeometry(rect());
}

void depart::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (m_dessin1->geometry() != rect())
        couvrirAffiche();
}

void depart::tic()
{
    if (++m_tics == 1) {
        m_minuterie1->setInterval(m_attente);
        return;
    }
    m_minuterie1->stop();
    etatsession &s = session();
    if (lireparametresdemarrage()) {
        ouvrirPrincipale(ecran::identification);
        return;
    }
    // First run: the options must be chosen.
    s.modeecran = -99;
    s.reglages.dossiereleves = QDir::toNativeSeparators(QDir::currentPath() + QLatin1Char('/'));
    m_forme1->show();
    m_etiquette1->setText(QStringLiteral("Comme vous utilisez QUENDRAL pour la première fois, nous allons vous "
                                         "demander de définir certaines options du logiciel.")
                          + s.sautligne + s.sautligne + QStringLiteral("Vous pourrez toujours modifier ces choix."));
    m_etiquette1->show();
    m_etiquette1->raise();
    m_commande1->show();
    m_commande1->raise();
    m_commande1->setDefault(true);
    m_commande1->setFocus();
}

void depart::continuer()
{
    ouvrirPrincipale(ecran::parametres);
}

namespace {

MDI1 *nouvellePrincipale()
{
    auto *principale = new MDI1(assemblage());
    principale->setAttribute(Qt::WA_DeleteOnClose);
    if (const QScreen *e = QGuiApplication::primaryScreen())
        principale->setGeometry(e->availableGeometry());
    return principale;
}

} // namespace

void depart::montrerDansPrincipale()
{
    MDI1 *principale = nouvellePrincipale();
    principale->menuBar()->hide();
    setParent(principale);
    setGeometry(principale->rect());
    // The splash follows the window's size (maximised by the window system).
    principale->installEventFilter(this);
    show();
    raise();
    principale->showMaximized();
}

bool depart::eventFilter(QObject *objet, QEvent *e)
{
    if (objet == parentWidget() && e->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(objet, e);
}

void depart::ouvrirPrincipale(int premierecran)
{
    auto *principale = qobject_cast<MDI1 *>(parentWidget());
    if (principale) {
        principale->removeEventFilter(this);
        principale->menuBar()->show();
        // The inner area takes its place under the menu bar before the screen is
        // sized to it.
        principale->layout()->activate();
    } else {
        principale = nouvellePrincipale();
        principale->showMaximized();
    }
    principale->ouvrir(premierecran);
    // Each control shown above asked to be repainted by an event of its own; taken
    // now, the requests join the window's first paint. Left in the queue, they came
    // after the window system's first expose, and the whole window was painted twice.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    m_fini = true;
    close();
    if (isWindow()) {
        // Shown on its own, the splash's window and its buffer, the size of the
        // screen, go now rather than when the splash is deleted: the main window,
        // painted next, needs a buffer as big.
        destroy();
    } else {
        // Hidden, it leaves the main window now: deleted later inside it, it would
        // have the whole window painted a second time.
        setParent(nullptr);
    }
    emit termine();
}

void depart::closeEvent(QCloseEvent *e)
{
    // Closed by the user before the program went on: the end of the program.
    if (!m_fini && !m_echec) {
        m_fini = true;
        terminer();
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
    e->accept();
}

void depart::dessinerAffiche(QPainter &p, const QRect &zone)
{
    const double l = zone.width();
    const double h = zone.height();
    // The sky, from night blue through blue to green, painted row by row in plain
    // colours: a gradient brush over the whole screen took a tenth of the start's
    // processor time.
    const struct {
        double position;
        QColor couleur;
    } arrets[] = {{0, QColor(20, 40, 110)}, {0.6, QColor(40, 110, 170)}, {1, QColor(90, 170, 120)}};
    for (int y = 0; y < zone.height(); ++y) {
        const double t = zone.height() > 1 ? y / (h - 1) : 0;
        const int k = t <= arrets[1].position ? 0 : 1;
        const double f = (t - arrets[k].position) / (arrets[k + 1].position - arrets[k].position);
        const auto melange = [f](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * f)); };
        const QColor &a = arrets[k].couleur;
        const QColor &b = arrets[k + 1].couleur;
        p.fillRect(QRect(zone.left(), zone.top() + y, zone.width(), 1),
                   QColor(melange(a.red(), b.red()), melange(a.green(), b.green()), melange(a.blue(), b.blue())));
    }

    p.setRenderHint(QPainter::Antialiasing);

    // The dotted board of the constructions.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    const double pas = l / 24.0;
    for (double x = pas / 2; x < l; x += pas)
        for (double y = h * 0.62; y < h; y += pas)
            p.drawEllipse(QPointF(x, y), l / 500.0 + 1, l / 500.0 + 1);

    // Figures drawn with the turtle: a house, a star, a staircase.
    QPen trait(QColor(255, 230, 120), std::max(2.0, l / 300.0));
    trait.setJoinStyle(Qt::RoundJoin);
    p.setPen(trait);
    p.setBrush(Qt::NoBrush);
    const QPointF maison[] = {{l * 0.08, h * 0.92}, {l * 0.08, h * 0.74}, {l * 0.15, h * 0.64},
                              {l * 0.22, h * 0.74}, {l * 0.22, h * 0.92}, {l * 0.08, h * 0.92}};
    p.drawPolyline(maison, 6);
    QPolygonF etoile;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 ? 0.035 : 0.08) * l;
        constexpr double pi = 3.14159265358979323846;
        const double a = -pi / 2 + i * pi / 5;
        etoile << QPointF(l * 0.85 + r * std::cos(a), h * 0.78 + r * std::sin(a));
    }
    p.drawPolygon(etoile);
    QPolygonF escalier;
    for (int i = 0; i < 5; ++i)
        escalier << QPointF(l * (0.40 + 0.04 * i), h * (0.94 - 0.05 * i))
                 << QPointF(l * (0.40 + 0.04 * i), h * (0.89 - 0.05 * i));
    p.drawPolyline(escalier);

    // Numbers and operators floating in the sky, in the bars of a calculator's display:
    // the outlines of a font at these sizes took as long as the rest of the picture.
    const char *signes[] = {"7", "+", "9", "x", "3", "/", "25", "=", "+", "8", "-", "100"};
    for (int i = 0; i < 12; ++i) {
        const double taille = static_cast<int>(h * (0.05 + 0.02 * (i % 3)));
        const QColor blanc(255, 255, 255, 60 + 12 * (i % 5));
        QPainterPath croix;
        for (const QRectF &barre :
             ecrireChiffres(signes[i], QPointF(l * (0.04 + 0.075 * i), h * (0.12 + 0.07 * ((i * 5) % 6))), taille,
                            croix))
            p.fillRect(barre, blanc);
        if (!croix.isEmpty())
            p.strokePath(croix, QPen(blanc, std::max(2.0, taille / 10.0), Qt::SolidLine, Qt::FlatCap));
    }

    // The detective's magnifying glass.
    QPen loupe(QColor(250, 250, 250), std::max(3.0, l / 150.0));
    p.setPen(loupe);
    const QPointF centre(l * 0.80, h * 0.20);
    const double rayon = l * 0.06;
    p.drawEllipse(centre, rayon, rayon);
    p.drawLine(centre + QPointF(rayon * 0.7, rayon * 0.7), centre + QPointF(rayon * 1.8, rayon * 1.8));
}
