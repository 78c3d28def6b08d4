#include "shell/ecrans/cadrefocus.h"

#include "core/contraste.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

namespace {

quint32 rgb(const QColor &c)
{
    return c.rgb() & 0xFFFFFF;
}

// Black or white, whichever stands out more from the colour.
QColor oppose(const QColor &fond)
{
    return contraste::ratioRGB(0x000000, rgb(fond)) >= contraste::ratioRGB(0xFFFFFF, rgb(fond)) ? QColor(Qt::black)
                                                                                                  : QColor(Qt::white);
}

// What the control shows as its own background.
QColor fondControle(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractItemView *>(w)
        || qobject_cast<const QPlainTextEdit *>(w))
        return w->palette().color(QPalette::Base);
    if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w))
        return w->palette().color(QPalette::Button);
    return w->palette().color(w->backgroundRole());
}

// The background around the control: the nearest parent that paints one.
QColor fondAutour(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (p->autoFillBackground() || p->testAttribute(Qt::WA_StyledBackground) || p->isWindow())
            return p->palette().color(p->backgroundRole());
    return Qt::white;
}

// Controls of the screens: not the windows, menus and the ring itself.
bool aEntourer(const QWidget *w)
{
    return w && !w->isWindow() && w->parentWidget() && !dynamic_cast<const CadreFocus *>(w)
           && w->focusPolicy() != Qt::NoFocus;
}

} // namespace

CadreFocus::CadreFocus()
{
    setObjectName(QStringLiteral("CadreFocus"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

CadreFocus *CadreFocus::installer()
{
    // The ring lives among the controls of a screen and goes with that screen; a
    // new one is made for the next focus.
    static QPointer<CadreFocus> cadre;
    static bool branche = false;
    const auto suivreFocus = [](QWidget *maintenant) {
        if (!cadre)
            cadre = new CadreFocus;
        cadre->suivre(maintenant);
    };
    if (!branche && qApp) {
        branche = true;
        QObject::connect(qApp, &QApplication::focusChanged, qApp,
                         [suivreFocus](QWidget *, QWidget *maintenant) { suivreFocus(maintenant); });
    }
    suivreFocus(QApplication::focusWidget());
    return cadre;
}

void CadreFocus::suivre(QWidget *nouvelle)
{
    if (m_cible)
        m_cible->removeEventFilter(this);
    m_cible = aEntourer(nouvelle) ? nouvelle : nullptr;
    if (!m_cible) {
        hide();
        return;
    }
    m_cible->installEventFilter(this);
    if (parentWidget() != m_cible->parentWidget())
        setParent(m_cible->parentWidget());
    m_exterieure = oppose(fondAutour(m_cible));
    m_interieure = oppose(fondControle(m_cible));
    placer();
}

void CadreFocus::placer()
{
    if (!m_cible || !m_cible->isVisible()) {
        hide();
        return;
    }
    const int marge = exterieur + interieur;
    setGeometry(m_cible->geometry().adjusted(-marge, -marge, marge, marge));
    show();
    raise();
    update();
}

bool CadreFocus::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == m_cible) {
        switch (evenement->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
            placer();
            break;
        case QEvent::ParentChange:
            suivre(m_cible);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void CadreFocus::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF tout(rect());
    // Pens are centred on their path: each line is laid half a width inside.
    p.setPen(QPen(m_exterieure, exterieur, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(tout.adjusted(exterieur / 2.0, exterieur / 2.0, -exterieur / 2.0, -exterieur / 2.0));
    p.setPen(QPen(m_interieure, interieur, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const double d = exterieur + interieur / 2.0;
    p.drawRect(tout.adjusted(d, d, -d, -d));
}
