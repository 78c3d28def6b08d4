#include "shell/ecrans/attente.h"

#include "core/horloge.h"
#include "core/menus.h"

#include <QPointer>
#include <QWidget>

bool attendreecran(QWidget *ecran, double secondes)
{
    QPointer<QWidget> garde(ecran);
    // A screen that was never shown (built for a test) has nothing to leave.
    const bool visible = ecran->isVisible();
    const auto parti = [&garde, visible] { return !garde || (visible && !garde->isVisible()); };
    const bool bilan = menuactif(Menu::bilan);
    declarermenus({{Menu::couleur, EtatMenu::inactif}, {Menu::bilan, EtatMenu::inactif}, {Menu::info, EtatMenu::inactif}});
    horloge().attendrejusqua(secondes, parti);
    // Gone: the menus belong to whatever is in front now.
    if (parti())
        return false;
    declarermenus({{Menu::couleur, EtatMenu::actif},
                   {Menu::info, EtatMenu::actif},
                   {Menu::bilan, bilan ? EtatMenu::actif : EtatMenu::inactif}});
    return true;
}
