#include "messagerietest.h"

int MessagerieTest::afficher(const Boite &boite)
{
    m_boites.append(boite);
    if (m_pendant)
        m_pendant(boite);
    if (!m_reponses.isEmpty())
        return m_reponses.takeFirst();
    if (boite.defaut)
        return boite.defaut;
    // Unscripted, a retry box gives up, so that a failure that lasts cannot loop.
    if (boite.boutons & BoutonReessayer)
        return BoutonAnnuler;
    for (int b : {BoutonOk, BoutonOui, BoutonNon, BoutonAnnuler})
        if (boite.boutons & b)
            return b;
    return BoutonOk;
}
