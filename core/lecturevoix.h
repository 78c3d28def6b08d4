#pragma once
// Reading aloud as the class's setting allows it. The setting is a small file of
// its own in the data folder, "lecture", so that the settings and access files keep
// their format: two lines, whether reading aloud is on (-1) or off (0), and the
// speed in words a minute, written as the data files write integers. A missing or
// unreadable file means the defaults: on, at the normal speed.

#include <QString>

struct reglageslecture {
    static constexpr int vitesselente = 80;
    static constexpr int vitessenormale = 150;
    static constexpr int vitesserapide = 250;
    bool active = true;
    int vitesse = vitessenormale;
};

namespace lecturevoix {

inline constexpr char nomfichier[] = "lecture";

// The setting of the data folder given (the session's own when empty).
reglageslecture reglages(const QString &dossierdonnees = QString());
// False when the file could not be replaced; `erreur` then says why, in French.
bool ecrirereglages(const reglageslecture &r, const QString &dossierdonnees = QString(),
                    QString *erreur = nullptr);

// Reading is offered: the setting is on and a voice works.
bool possible();
// Reads the text shown on screen, made ready for the ear, at the class's speed;
// false when reading is not possible or the text says nothing.
bool lire(const QString &texte);
void arreter();

} // namespace lecturevoix
