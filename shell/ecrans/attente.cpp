#include "shell/ecrans/attente.h"

#include "core/horloge.h"
#include "core/menus.h"

#include <QPointer>

bool attendreecran(QObject *ecran, double secondes)
{
    QPointer<QObject> garde(ecran);
    const bool bilan = menuactif(Menu::bilan);
    declarermenus({{Menu::couleur, EtatMenu::inactif}, {Menu::bilan, EtatMenu::inactif}, {Menu::info, EtatMenu::inactif}});
    horloge().attendre(secondes);
    if (!garde)
        return false;
    declarermenus({{Menu::couleur, EtatMenu::actif},
                   {Menu::info, EtatMenu::actif},
                   {Menu::bilan, bilan ? EtatMenu::actif : EtatMenu::inactif}});
    return true;
}
