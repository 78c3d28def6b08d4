/*
 * Ties one screen's speaker buttons and its F2 key to lecturevoix. Each button is recorded with
 * the widget it follows, its side and its text; suivre places it and decides whether it shows, and
 * it runs at creation, on montrer, on the followed widget's move, resize, show and hide events,
 * and every 150 ms. m_source holds what started the reading in progress, so the same button or F2
 * pressed again stops it. Hiding the screen or destroying this object stops the reading.
 */
#include "shell/ecrans/ecouter.h"

#include "core/lecturevoix.h"
#include "core/parole.h"
#include "shell/ecrans/echelonner.h"

#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

Ecouter::Ecouter(QWidget *ecran, Texte texteDuMoment)
    : QObject(ecran), m_ecran(ecran), m_texteDuMoment(std::move(texteDuMoment)), m_possible(lecturevoix::possible())
{
    // Installed before the early return, so hiding the screen is always seen; with no voice,
    // neither shortcut nor timer is made and no button ever shows.
    ecran->installEventFilter(this);
    if (!m_possible)
        return;
    auto *f2 = new QShortcut(QKeySequence(Qt::Key_F2), ecran);
    f2->setObjectName(QStringLiteral("ToucheEcouter"));
    // F2 acts while the focus is anywhere inside this screen, not in other windows.
    f2->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f2, &QShortcut::activated, this, &Ecouter::basculer);
    // A label says nothing when its text changes: the buttons look at their texts
    // a few times a second, so that a button never offers an empty text.
    auto *veille = new QTimer(this);
    veille->setInterval(150);
    connect(veille, &QTimer::timeout, this, &Ecouter::actualiser);
    veille->start();
}

Ecouter::~Ecouter()
{
    arreter();
}

QIcon Ecouter::icone(int cote)
{
    // A loudspeaker and its sound waves, drawn at the button's size so that it
    // stays sharp and plain at every scale.
    QPixmap image(cote, cote);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing is laid out on a 16-unit grid scaled to the pixmap's side.
    const double u = cote / 16.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    const QPointF hautparleur[] = {{1.5 * u, 5.5 * u}, {4.5 * u, 5.5 * u}, {8.5 * u, 2 * u},
                                   {8.5 * u, 14 * u},  {4.5 * u, 10.5 * u}, {1.5 * u, 10.5 * u}};
    p.drawPolygon(hautparleur, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), std::max(1.0, 1.3 * u), Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= 3; ++i) {
        const double r = 2.2 * u * i;
        // Angles count in sixteenths of a degree: each arc spans -45 to +45 degrees facing right,
        // centred at the speaker's mouth, with radii of 2.2, 4.4 and 6.6 units.
        p.drawArc(QRectF(8.5 * u - r, 8 * u - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
    p.end();
    return QIcon(image);
}

QToolButton *Ecouter::bouton(QWidget *parent, const QString &nom, Texte texte, QWidget *suivi, Place place,
                             double cote)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(nom);
    // The icon takes 70 percent of the button's side, never under 12 pixels.
    const int image = std::max(12, pixels(cote * 0.7));
    b->setIcon(icone(image));
    b->setIconSize(QSize(image, image));
    b->resize(pixels(cote), pixels(cote));
    b->setAccessibleName(QStringLiteral("Écouter"));
    b->setToolTip(QStringLiteral("Écouter (F2)"));
    // The reply box or the tape keeps the focus while the text is read.
    b->setFocusPolicy(Qt::NoFocus);
    b->hide();
    connect(b, &QToolButton::clicked, this, [this, b, texte] {
        // The same button again stops its reading; another one reads its text.
        if (parole().parle() && m_source == b)
            arreter();
        else
            lire(texte(), b);
    });
    // voulu starts false, so a button that follows nothing stays hidden until montrer shows it.
    m_boutons << Bouton{b, suivi, place, std::move(texte), false};
    if (suivi)
        suivi->installEventFilter(this);
    suivre(m_boutons.last());
    return b;
}

void Ecouter::suivre(const Bouton &b)
{
    if (b.suivi && b.place != Place::ecran) {
        const QRect r = b.suivi->geometry();
        const int ecart = pixels(60);
        // Right: past the followed widget's right edge plus a 60-unit gap; left: the gap and the
        // button's width before its left edge; tops aligned.
        QPoint p(b.place == Place::droite ? r.right() + 1 + ecart : r.left() - ecart - b.bouton->width(), r.top());
        if (b.suivi->parentWidget() != b.bouton->parentWidget())
            p = b.bouton->parentWidget()->mapFrom(b.suivi->parentWidget(), p);
        // Never out of its screen.
        p.setX(std::clamp(p.x(), 0, std::max(0, b.bouton->parentWidget()->width() - b.bouton->width())));
        b.bouton->move(p);
    }
    // isHidden rather than isVisible: a followed widget counts as shown even while its screen is
    // not yet, so the button is ready when the screen appears.
    const bool voulu = b.suivi ? !b.suivi->isHidden() : b.voulu;
    const bool visible = m_possible && voulu && !b.texte().trimmed().isEmpty();
    // setVisible is called only on a change, so the 150 ms poll sends no show or hide events when
    // nothing changed.
    if (visible != !b.bouton->isHidden())
        b.bouton->setVisible(visible);
    if (visible)
        b.bouton->raise();
}

void Ecouter::actualiser()
{
    for (const Bouton &b : std::as_const(m_boutons))
        suivre(b);
}

void Ecouter::montrer(QToolButton *bouton, bool visible)
{
    for (Bouton &b : m_boutons) {
        if (b.bouton == bouton) {
            b.voulu = visible;
            suivre(b);
        }
    }
}

void Ecouter::basculer()
{
    if (!m_possible)
        return;
    // The source is checked so F2 stops only a reading this object started; otherwise it reads the
    // text of the moment.
    if (parole().parle() && m_source)
        arreter();
    else
        lire(m_texteDuMoment(), m_ecran);
}

void Ecouter::lire(const QString &texte, const QObject *source)
{
    // m_source changes only when lecturevoix accepted the text, so a refused reading leaves any
    // earlier source in place.
    if (lecturevoix::lire(texte))
        m_source = source;
}

void Ecouter::arreter()
{
    if (!m_source)
        return;
    m_source = nullptr;
    lecturevoix::arreter();
}

bool Ecouter::eventFilter(QObject *objet, QEvent *evenement)
{
    const QEvent::Type type = evenement->type();
    if (objet == m_ecran) {
        if (type == QEvent::Hide)
            arreter();
        return false;
    }
    // ShowToParent and HideToParent come when the followed widget itself is shown or hidden,
    // whatever its screen's state.
    if (type == QEvent::ShowToParent || type == QEvent::HideToParent || type == QEvent::Move
        || type == QEvent::Resize) {
        for (const Bouton &b : std::as_const(m_boutons))
            if (b.suivi == objet)
                suivre(b);
    }
    // Always false: the events still reach the widgets they were sent to.
    return false;
}
