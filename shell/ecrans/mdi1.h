#pragma once
// The program's one top-level window: the menu bar, and one main screen at a time
// filling its inner area, with the small child windows (password prompt, results
// report) above it. It is also the navigation through which the logic opens and
// closes screens, and the menus that screens declare (core/menus.h). It knows no
// subsystem: the program (app/) hands it the screens it builds, the lesson's
// sequence, and what the pupil session does when the program restarts or ends.

#include "core/menus.h"
#include "core/navigation.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QMenu;
class Sequence;
class motpasrep;

// Builds one main screen inside the main window's inner area.
using FabriqueEcran = QWidget *(*)(QWidget *zone);

// What the program puts into its main window.
struct Assemblage {
    // The screens of this program by number (core/navigation.h). A menu entry whose
    // screen is not among them stays disabled.
    QHash<int, FabriqueEcran> ecrans;
    // The end of the program, once, when the window closes.
    void (*fin)() = nullptr;
    // What comes before the window opens again on "Redémarrer le logiciel".
    void (*redemarrage)() = nullptr;
    // The lesson's sequence, which the activities reach through core/sequence.h.
    Sequence *sequence = nullptr;
};

class MDI1 final : public QMainWindow, public Navigation, public Menus {
    Q_OBJECT
public:
    // The menu entries, as the screens declare them (core/menus.h).
    using Menu = ::Menu;

    explicit MDI1(const Assemblage &assemblage);
    ~MDI1() override;

    static MDI1 *instance();

    void activerMenu(Menu m, bool actif);
    bool menuActif(Menu m) const;

    // Menus.
    void appliquer(const DeclarationMenus &declaration) override;
    EtatMenu etat(Menu m) const override;

    // Navigation.
    void ouvrir(int numero) override;
    void fermer(int numero) override;
    bool estOuvert(int numero) const override;
    void titre(const QString &texte) override;

    // The screen of that number, if open.
    QWidget *ecran(int numero) const;
    // The inner area that holds the screens.
    QWidget *zone() const { return m_zone; }
    // True when a screen of that number can be built by this program.
    bool disponible(int numero) const;

    // Menu handlers, callable by tests as a click on the entry would.
    void quitter(int i);
    void lecons();
    void bilan();
    void couleurs(int i);
    void gestion(int i);
    void exercice(int i);
    void editeur();
    void guide();
    void aide();

    // The colours of the menu Couleurs, 0x00BBGGRR.
    static qint32 couleurmenu(int i);

protected:
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void construireMenus();
    void disposer();
    void ouvrirmenu();
    void ouvrirInvite();
    void fermerInvite();
    // Takes the screen of that number away, if open.
    void oter(int numero);
    void redemarrer();

    const Assemblage m_assemblage;
    QWidget *m_zone = nullptr;
    QLabel *m_rideau = nullptr; // Image1: the curtain while the chooser replaces the identification screen
    QHash<int, QPointer<QWidget>> m_ecrans;
    QPointer<motpasrep> m_invite;
    QHash<Menu, QAction *> m_menus;
    QList<QAction *> m_gestion;   // gestion(0..8)
    QList<QAction *> m_exercice;  // exercice(0..1)
    bool m_fermetureprogramme = false;
};
