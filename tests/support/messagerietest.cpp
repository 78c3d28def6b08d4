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
    for (int b : {BoutonOk, BoutonOui, BoutonNon, BoutonReessayer, BoutonAnnuler})
        if (boite.boutons & b)
            return b;
    return BoutonOk;
}
