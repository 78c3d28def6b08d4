/*
 * Keeps an "all activities" box in step with three activity boxes: ticking it ticks the three,
 * unticking any one unticks it, and ticking the last of the three ticks it. m_enremplissage stops
 * the setChecked calls made here from re-entering cocher, and poser sets all four at once without
 * that logic.
 */
#include "management/ecrans/cochesactivites.h"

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
    m_enremplissage = true;
    if (boite == m_toutes) {
        // Unticking "all" leaves the three boxes as they are.
        if (m_toutes->isChecked())
            for (QCheckBox *b : m_activites)
                b->setChecked(true);
    } else if (!boite->isChecked()) {
        m_toutes->setChecked(false);
    } else if (m_activites[0]->isChecked() && m_activites[1]->isChecked() && m_activites[2]->isChecked()) {
        m_toutes->setChecked(true);
    }
    m_enremplissage = false;
}
