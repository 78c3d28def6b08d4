/*
 * Keeps the "all" box and the three activity boxes consistent. Each toggle reads the four states,
 * lets activites::apreschangement settle them given the index of the box that changed, and writes
 * them back. m_enremplissage is raised around every group of setChecked calls made here, so the
 * toggled signals they emit are not taken as new user changes.
 */
#include "shell/ecrans/cochesactivites.h"

#include "core/activites.h"

#include <QCheckBox>

CochesActivites::CochesActivites(QCheckBox *toutes, std::array<QCheckBox *, 3> activites, QObject *parent)
    : QObject(parent)
    , m_toutes(toutes)
    , m_activites(activites)
{
    connect(m_toutes, &QCheckBox::toggled, this, [this] { cocher(m_toutes); });
    for (QCheckBox *b : m_activites)
        connect(b, &QCheckBox::toggled, this, [this, b] { cocher(b); });
}

void CochesActivites::poser(bool a, bool b, bool c)
{
    m_enremplissage = true;
    m_activites[0]->setChecked(a);
    m_activites[1]->setChecked(b);
    m_activites[2]->setChecked(c);
    m_toutes->setChecked(a && b && c);
    m_enremplissage = false;
}

void CochesActivites::cocher(QCheckBox *boite)
{
    if (m_enremplissage)
        return;
    // Index 0 is the "all" box and 1 to 3 the activities in constructor order, the order
    // apreschangement receives.
    const std::array<QCheckBox *, 4> boites = {m_toutes, m_activites[0], m_activites[1], m_activites[2]};
    activites::Coches etat{};
    int changee = 0;
    for (size_t i = 0; i < boites.size(); ++i) {
        etat[i] = boites[i]->isChecked();
        if (boites[i] == boite)
            changee = static_cast<int>(i);
    }
    etat = activites::apreschangement(etat, changee);
    m_enremplissage = true;
    for (size_t i = 0; i < boites.size(); ++i)
        boites[i]->setChecked(etat[i]);
    m_enremplissage = false;
}
