#pragma once
// The making of the 150 lessons from the sources: for each lesson of the plan, ten
// problems of growing difficulty, each from a story of its kind with its names,
// things and numbers drawn from a fixed seed, so that the same sources always give
// the same files.

#include "sortes.h"
#include "sources.h"

#include "core/etatsession.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

namespace fairelecons {

struct ProblemeFait {
    enonce e;
    QString sorte;
    QString modele;
    QStringList calculsbase; // the calculator lines that solve the base problem
    QStringList calculsaide; // and the help problem
    int arrondi = -1;        // decimals both answers are rounded to; -1 exact
    // The numbers of both problems, and the bounds of the story and of its things'
    // prices that both keep.
    Tirage tiragebase;
    Tirage tirageaide;
    std::map<QString, std::pair<qint64, qint64>> bornes;
};

struct LeconFaite {
    int numero = 0;
    QString niveau;
    std::array<ProblemeFait, 10> problemes;
};

// What fills the slots of a story: the persons A, B, C, the things by slot ("o")
// and the numbers and words of the draw.
struct Remplissage {
    std::array<const Prenom *, 3> personnes{};
    std::map<QString, const Objet *> objets;
    const Tirage *tirage = nullptr;
};

// The text of a story with its slots filled ("{A} a {a} {o}." gives "Léa a 12
// billes."); "\n" becomes a line break. False with a message on an unknown slot.
bool remplir(const QString &modele, const Remplissage &r, QString &sortie, QString &erreur);

// Makes the 150 lessons. False with a message when the sources cannot give a
// lesson whose problems all keep the rules.
bool genererlecons(const Sources &sources, std::vector<LeconFaite> &lecons, QString &erreur);

// Writes the lesson files "LECON1.QLV" to "LECON150.QLV" into the folder and
// records each lesson's level and its ten problems in the folder's "lecon.lst",
// made of blanks first when it is missing. The other bytes of lecon.lst (the
// investigations' counts) are left as they are.
bool ecriredonnees(const std::vector<LeconFaite> &lecons, const QString &dossier, QString &erreur);

} // namespace fairelecons
