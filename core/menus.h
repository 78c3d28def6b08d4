#pragma once
// The menus of the main window as the screens see them. A screen states the menus
// it wants, in one declaration, and the main window applies it; no screen reaches
// the main window's class. Until the main window installs itself (tests of a lone
// screen), a plain record of the states stands in for it.
//
//     declarermenus({{Menu::couleur, EtatMenu::actif},
//                    {Menu::bilan, session().eleve.indexlecon != 0 ? EtatMenu::actif : EtatMenu::inactif},
//                    {Menu::gestionnaire, EtatMenu::inactif}});
//     if (menuactif(Menu::bilan)) ...
//
// Menus a declaration does not name keep their state. An entry whose screen is not
// part of the program stays disabled whatever is declared.

#include <initializer_list>
#include <utility>
#include <vector>

enum class Menu {
    quitte,          // "&Quitter" (the whole menu)
    redemarrer,      // "&Redémarrer le logiciel"
    quitterlogiciel, // "&Quitter le logiciel"
    lecons,          // "&Leçons"
    bilan,           // "&Bilan"
    couleur,         // "&Couleur"
    gestionnaire,    // "&Gestionnaire"
    info,            // "&Info"
    editeur,         // "&Éditeur"
    guide,           // "&Guide"
    aide             // "&Aide"
};

enum class EtatMenu { actif, inactif, cache };

using DeclarationMenus = std::vector<std::pair<Menu, EtatMenu>>;

class Menus {
public:
    virtual ~Menus() = default;
    virtual void appliquer(const DeclarationMenus &declaration) = 0;
    virtual EtatMenu etat(Menu m) const = 0;
};

// States the menus a screen wants.
void declarermenus(const DeclarationMenus &declaration);
// The menus while a teacher's screen is in front (the guide, printing problems, the
// lesson editor…): the colours, the results report, Quitter, the lessons, the
// management menus, the guide and Aide disabled.
void declarermenusenseignant();
// Shorthand for one menu: enabled or disabled.
void activermenu(Menu m, bool actif);
// True when the menu is shown and enabled.
bool menuactif(Menu m);

// The menus in use; until the main window installs itself, a plain record.
Menus &menus();
void installerMenus(Menus *m);
