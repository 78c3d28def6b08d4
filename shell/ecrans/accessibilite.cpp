/*
 * Adds to Qt accessibility what hand-painted widgets and passing texts do not say by themselves. A
 * role is kept in a dynamic property and served by a factory installed on first use, so a widget
 * can read as a picture or a group. annoncer puts a text in a control's accessible description and
 * raises DescriptionChanged and Alert events. A static pointer to the last control makes sure only
 * one description is left at a time. garderTab installs one shared filter on a frame's children
 * that cycles Tab among them.
 */
#include "shell/ecrans/accessibilite.h"

#include "core/contraste.h"
#include "core/espacement.h"
#include "shell/ecrans/echelonner.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

namespace {

const char *const proprieteRole = "quendralRole";

// The interface of a widget given a role of its own: a picture or a group.
QAccessibleInterface *fabriqueRole(const QString &, QObject *objet)
{
    // Returning null for widgets without the property leaves them to Qt's own interfaces.
    auto *w = qobject_cast<QWidget *>(objet);
    if (!w)
        return nullptr;
    const QVariant role = w->property(proprieteRole);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(w, static_cast<QAccessible::Role>(role.toInt()));
}

void donnerRole(QWidget *w, QAccessible::Role role);

void installerFabrique()
{
    // The factory is installed once only, since each installFactory call adds another factory to
    // Qt's list.
    static bool installee = false;
    if (!installee) {
        QAccessible::installFactory(fabriqueRole);
        installee = true;
    }
}

void signaler(QWidget *w, QAccessible::Event type)
{
    QAccessibleEvent e(w, type);
    QAccessible::updateAccessibility(&e);
}

void donnerRole(QWidget *w, QAccessible::Role role)
{
    installerFabrique();
    // A widget without the property reads 0 from toInt, so validity is tested too; otherwise a
    // role of value 0 would never be stored.
    if (w->property(proprieteRole).toInt() != role || !w->property(proprieteRole).isValid()) {
        w->setProperty(proprieteRole, static_cast<int>(role));
        // An interface made before has the plain role: drop it, the next one asked
        // for is made with the role.
        if (QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(w)))
            QAccessible::deleteAccessibleInterface(id);
    }
}

// Keeps Tab inside a frame shown over a screen.
class GardeTab final : public QObject {
public:
    explicit GardeTab(QWidget *cadre)
        : QObject(cadre), m_cadre(cadre)
    {
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() != QEvent::KeyPress || !m_cadre->isVisible())
            return false;
        const auto *k = static_cast<QKeyEvent *>(evenement);
        // Shift+Tab can arrive as Backtab or as Tab with Shift. Combinations with Ctrl or Alt are
        // left to Qt.
        const bool arriere = k->key() == Qt::Key_Backtab
                             || (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier));
        if ((k->key() != Qt::Key_Tab && !arriere) || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        // The frame's controls that Tab may reach, in the focus chain's order.
        QList<QWidget *> controles;
        // The contains test stops the walk if the chain loops back without passing through the
        // frame itself.
        for (QWidget *w = m_cadre->nextInFocusChain(); w && w != m_cadre; w = w->nextInFocusChain()) {
            if (controles.contains(w))
                break;
            if (m_cadre->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                controles << w;
        }
        if (controles.isEmpty())
            return false;
        // Focus outside the list goes to the first control. For example, with 3 controls and focus
        // on index 0, Shift+Tab gives (0+3-1)%3 = 2, the last control.
        const auto ici = controles.indexOf(qobject_cast<QWidget *>(objet));
        const auto n = controles.size();
        const auto suivant = ici < 0 ? 0 : (arriere ? (ici + n - 1) % n : (ici + 1) % n);
        controles[suivant]->setFocus(arriere ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }

private:
    QWidget *m_cadre;
};

} // namespace

void garderTab(QWidget *cadre)
{
    // Only the children existing now get the filter. The guard is a child of the frame and is
    // deleted with it.
    auto *garde = new GardeTab(cadre);
    for (QWidget *w : cadre->findChildren<QWidget *>())
        w->installEventFilter(garde);
}

void annoncer(QWidget *controle, const QString &texte)
{
    // QPointer reads as null once the last control is deleted, so a destroyed widget is never
    // touched.
    static QPointer<QWidget> precedent;
    if (!controle)
        return;
    if (precedent && precedent != controle) {
        precedent->setAccessibleDescription(QString());
        signaler(precedent, QAccessible::DescriptionChanged);
    }
    precedent = controle;
    QString mots = sansEspacement(texte);
    mots.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    mots.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // simplified collapses the runs of blanks left by the line breaks.
    controle->setAccessibleDescription(mots.simplified());
    signaler(controle, QAccessible::DescriptionChanged);
    signaler(controle, QAccessible::Alert);
}

void retirerAnnonce(QWidget *controle)
{
    if (!controle || controle->accessibleDescription().isEmpty())
        return;
    controle->setAccessibleDescription(QString());
    signaler(controle, QAccessible::DescriptionChanged);
}

void nommerPourOreille(QWidget *etiquette, const QString &texte)
{
    const QString mots = sansEspacement(texte);
    // An empty name lets the reader use the label's visible text; a name is set only when removing
    // the spacing changes the text.
    etiquette->setAccessibleName(mots == texte ? QString() : mots);
}

void decrireImage(QWidget *image, const QString &nom, const QString &description)
{
    donnerRole(image, QAccessible::Graphic);
    // Set only when the value differs, so repeated calls raise no new change events.
    if (image->accessibleName() != nom)
        image->setAccessibleName(nom);
    if (image->accessibleDescription() != description)
        image->setAccessibleDescription(description);
}

void nommerGroupe(QWidget *groupe, const QString &nom)
{
    donnerRole(groupe, QAccessible::Grouping);
    groupe->setAccessibleName(nom);
}

void encreLisible(QWidget *texte, qint32 couleur, qint32 fond)
{
    const qint32 lisible = contraste::accorderBGR(couleur, fond, contraste::texte);
    // A negative result means no readable colour was found, and the text keeps its own colour.
    encre(texte, lisible < 0 ? couleur : lisible);
}
