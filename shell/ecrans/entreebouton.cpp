/*
 * Makes Return and Enter click the push button that holds the keyboard focus, through one filter
 * installed on the application at the first call; later calls, or calls made before the
 * application exists, install nothing.
 */
#include "shell/ecrans/entreebouton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

class EntreeBouton final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(evenement);
        // Keypad Enter carries KeypadModifier, so that modifier alone is allowed; auto-repeat is
        // ignored, so a held key clicks once.
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || k->isAutoRepeat()
            || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *b = qobject_cast<QPushButton *>(objet);
        if (!b || !b->hasFocus() || !b->isEnabled() || !b->isVisible())
            return false;
        b->click();
        // The key is consumed, so it does not also reach the button or its window.
        return true;
    }
};

} // namespace

void installerEntreeBouton()
{
    static EntreeBouton *filtre = nullptr;
    if (filtre || !qApp)
        return;
    filtre = new EntreeBouton(qApp);
    qApp->installEventFilter(filtre);
}
