/*
 * Keeps the one Navigation the logic talks to, a do-nothing one until installerNavigation sets
 * another; fermerbilan closes the results screen through it only when the session says it is open.
 */
#include "core/navigation.h"

#include "core/etatsession.h"

namespace {

class NavigationMuette final : public Navigation {
public:
    void ouvrir(int) override {}
    void fermer(int) override {}
    bool estOuvert(int) const override { return false; }
    void titre(const QString &) override {}
};

NavigationMuette muette;
Navigation *active = &muette;

} // namespace

Navigation &navigation()
{
    return *active;
}

void installerNavigation(Navigation *n)
{
    active = n ? n : &muette;
}

void fermerbilan()
{
    etatsession &s = session();
    if (!s.bilanouvert)
        return;
    navigation().fermer(ecran::bilan);
    s.bilanouvert = false;
}
