/*
 * Every declaration goes to the installed Menus. Until the main window installs itself, a plain
 * array keeps one state per Menu, all starting enabled. activermenu and declarermenusenseignant
 * are ordinary declarations, so they change only the menus they name.
 */
#include "core/menus.h"

#include <array>
#include <cstddef>

namespace {

class MenusNotes final : public Menus {
public:
    MenusNotes() { m_etats.fill(EtatMenu::actif); }
    void appliquer(const DeclarationMenus &declaration) override
    {
        for (const auto &[m, e] : declaration)
            m_etats[static_cast<std::size_t>(m)] = e;
    }
    EtatMenu etat(Menu m) const override { return m_etats[static_cast<std::size_t>(m)]; }

private:
    // Indexed by the enumerator's value; the 11 slots match the Menu enumerators, from quitte to
    // aide.
    std::array<EtatMenu, 11> m_etats{};
};

MenusNotes notes;
Menus *actifs = &notes;

} // namespace

void declarermenus(const DeclarationMenus &declaration)
{
    actifs->appliquer(declaration);
}

void declarermenusenseignant()
{
    declarermenus({{Menu::couleur, EtatMenu::inactif},
                   {Menu::bilan, EtatMenu::inactif},
                   {Menu::quitte, EtatMenu::inactif},
                   {Menu::lecons, EtatMenu::inactif},
                   {Menu::gestionnaire, EtatMenu::inactif},
                   {Menu::guide, EtatMenu::inactif},
                   {Menu::aide, EtatMenu::inactif}});
}

void activermenu(Menu m, bool actif)
{
    actifs->appliquer({{m, actif ? EtatMenu::actif : EtatMenu::inactif}});
}

bool menuactif(Menu m)
{
    // A hidden menu counts as not active, just as an inactif one does.
    return actifs->etat(m) == EtatMenu::actif;
}

Menus &menus()
{
    return *actifs;
}

void installerMenus(Menus *m)
{
    actifs = m ? m : &notes;
}
