#pragma once
// The four activity ticks of the settings, registration and lesson chooser screens:
// "Toutes les activités" and the three activities, kept to the rule of
// activites::apreschangement whichever box the user changes.

#include <QObject>

#include <array>

class QCheckBox;

class CochesActivites final : public QObject {
    Q_OBJECT
public:
    // toutes: "Toutes les activités"; activites: the three others, in any order.
    CochesActivites(QCheckBox *toutes, std::array<QCheckBox *, 3> activites, QObject *parent);

    // Ticks the three activity boxes as asked and the first when all three are
    // ticked, without the rule stepping in.
    void poser(bool a, bool b, bool c);

private:
    void cocher(QCheckBox *boite);

    QCheckBox *m_toutes;
    std::array<QCheckBox *, 3> m_activites;
    bool m_enremplissage = false;
};
