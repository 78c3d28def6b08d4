#include "shell/ecrans/ecouter.h"

#include "core/lecturevoix.h"
#include "core/parole.h"
#include "shell/ecrans/echelonner.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

Ecouter::Ecouter(QWidget *ecran, Texte texteDuMoment)
    : QObject(ecran), m_ecran(ecran), m_texteDuMoment(std::move(texteDuMoment)), m_possible(lecturevoix::possible())
{
    ecran->installEventFilter(this);
    if (!m_possible)
        return;
    auto *f2 = new QShortcut(QKeySequence(Qt::Key_F2), ecran);
    f2->setObjectName(QStringLiteral("ToucheEcouter"));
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

QIcon Ecouter::icone()
{
    return QIcon::fromTheme(QStringLiteral("audio-volume-high"),
                            QApplication::style()->standardIcon(QStyle::SP_MediaVolume));
}

QToolButton *Ecouter::bouton(QWidget *parent, const QString &nom, Texte texte, QWidget *suivi, Place place)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(nom);
    b->setIcon(icone());
    b->setIconSize(QSize(pixels(taille * 0.6), pixels(taille * 0.6)));
    b->resize(pixels(taille), pixels(taille));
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
        QPoint p(b.place == Place::droite ? r.right() + 1 + ecart : r.left() - ecart - b.bouton->width(), r.top());
        if (b.suivi->parentWidget() != b.bouton->parentWidget())
            p = b.bouton->parentWidget()->mapFrom(b.suivi->parentWidget(), p);
        // Never out of its screen.
        p.setX(std::clamp(p.x(), 0, std::max(0, b.bouton->parentWidget()->width() - b.bouton->width())));
        b.bouton->move(p);
    }
    const bool voulu = b.suivi ? !b.suivi->isHidden() : b.voulu;
    const bool visible = m_possible && voulu && !b.texte().trimmed().isEmpty();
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
    if (parole().parle() && m_source)
        arreter();
    else
        lire(m_texteDuMoment(), m_ecran);
}

void Ecouter::lire(const QString &texte, const QObject *source)
{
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
    if (type == QEvent::ShowToParent || type == QEvent::HideToParent || type == QEvent::Move
        || type == QEvent::Resize) {
        for (const Bouton &b : std::as_const(m_boutons))
            if (b.suivi == objet)
                suivre(b);
    }
    return false;
}
