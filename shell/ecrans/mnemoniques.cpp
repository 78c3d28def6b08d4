#include "shell/ecrans/mnemoniques.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>

namespace {

// How many widgets, from the window down, hold both a and b.
int profondeurCommune(const QWidget *a, const QWidget *b)
{
    const QWidget *commun = a;
    while (commun && commun != b && !commun->isAncestorOf(b))
        commun = commun->parentWidget();
    int profondeur = 0;
    for (; commun; commun = commun->parentWidget())
        ++profondeur;
    return profondeur;
}

// The place in the stacking order of the screen that holds the button: the main
// screen and the small windows over it are children of the inner area, the last
// one on top.
int rangEcran(const QWidget *zone, const QWidget *bouton)
{
    const QWidget *ecran = bouton;
    while (ecran->parentWidget() && ecran->parentWidget() != zone)
        ecran = ecran->parentWidget();
    return static_cast<int>(zone->children().indexOf(const_cast<QWidget *>(ecran)));
}

// The button the key presses, if any: among the buttons shown and enabled whose
// underlined letter it is, the one nearest the focus (the same small window, the
// same frame), else the one on the screen on top.
QAbstractButton *boutonPour(QWidget *destinataire, const QKeyEvent *k)
{
    if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return nullptr;
    const auto *fenetre = qobject_cast<QMainWindow *>(destinataire->window());
    if (!fenetre || !fenetre->centralWidget())
        return nullptr;
    const QWidget *zone = fenetre->centralWidget();
    const QKeySequence touche(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(k->key())));
    const QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != fenetre)
        focus = zone;
    QAbstractButton *choisi = nullptr;
    int meilleurProfondeur = -1;
    int meilleurRang = -1;
    for (QAbstractButton *b : zone->findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || !b->isEnabled() || QKeySequence::mnemonic(b->text()) != touche)
            continue;
        const int profondeur = profondeurCommune(b, focus);
        const int rang = rangEcran(zone, b);
        if (profondeur > meilleurProfondeur || (profondeur == meilleurProfondeur && rang > meilleurRang)) {
            choisi = b;
            meilleurProfondeur = profondeur;
            meilleurRang = rang;
        }
    }
    return choisi;
}

class Mnemoniques final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        const QEvent::Type type = evenement->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
            return false;
        auto *w = qobject_cast<QWidget *>(objet);
        if (!w)
            return false;
        auto *k = static_cast<QKeyEvent *>(evenement);
        QAbstractButton *b = boutonPour(w, k);
        if (!b)
            return false;
        // Accepting the override keeps the key from the menu bar's shortcuts; the
        // key press that follows presses the button.
        evenement->accept();
        if (type == QEvent::KeyPress && !k->isAutoRepeat())
            b->click();
        return true;
    }
};

} // namespace

void installerMnemoniques()
{
    static Mnemoniques *filtre = nullptr;
    if (filtre || !qApp)
        return;
    filtre = new Mnemoniques(qApp);
    qApp->installEventFilter(filtre);
}
