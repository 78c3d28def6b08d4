#include "shell/ecrans/attente.h"

#include "core/horloge.h"
#include "shell/ecrans/mdi1.h"

#include <QPointer>

bool attendreecran(QObject *ecran, double secondes)
{
    QPointer<QObject> garde(ecran);
    QPointer<MDI1> m = MDI1::instance();
    const bool bilan = m && m->menuActif(MDI1::Menu::bilan);
    if (m) {
        m->activerMenu(MDI1::Menu::couleur, false);
        m->activerMenu(MDI1::Menu::bilan, false);
        m->activerMenu(MDI1::Menu::info, false);
    }
    horloge().attendre(secondes);
    if (!garde)
        return false;
    if (m) {
        m->activerMenu(MDI1::Menu::couleur, true);
        m->activerMenu(MDI1::Menu::info, true);
        m->activerMenu(MDI1::Menu::bilan, bilan);
    }
    return true;
}
