/*
 * Logs each open and close in journal and keeps the set of open screens. Only numbers under 20
 * become the session's current screen.
 */
#include "navigationtest.h"

#include "core/etatsession.h"

void NavigationTest::ouvrir(int numero)
{
    journal.append(QStringLiteral("ouvrir %1").arg(numero));
    m_ouverts.insert(numero);
    if (numero < 20)
        session().ecrancourant = numero;
}

void NavigationTest::fermer(int numero)
{
    journal.append(QStringLiteral("fermer %1").arg(numero));
    m_ouverts.remove(numero);
}
