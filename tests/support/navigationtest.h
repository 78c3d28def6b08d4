#pragma once
// A navigation for tests: records which screens were opened and closed, in order.

#include "core/navigation.h"

#include <QSet>
#include <QStringList>

class NavigationTest final : public Navigation {
public:
    NavigationTest() { installerNavigation(this); }
    ~NavigationTest() override { installerNavigation(nullptr); }

    void ouvrir(int numero) override;
    void fermer(int numero) override;
    bool estOuvert(int numero) const override { return m_ouverts.contains(numero); }
    void titre(const QString &texte) override { m_titre = texte; }

    // "ouvrir 4", "fermer 1", ... in the order asked.
    QStringList journal;
    QString m_titre;
    QSet<int> m_ouverts;
};
