#pragma once
// The readable sources of the lessons, kept beside the generator in sources/ and
// built into it: the first names, the things the stories count, the stories of
// each kind of problem and the plan of the 150 lessons.

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace fairelecons {

struct Prenom {
    QString nom;
    bool fille = false;
};

struct Objet {
    QString singulier;
    QString pluriel;
    bool feminin = false;
    QString unite; // how the answer names it, in capitals
    // What one costs in a Québec shop, in whole dollars (0-0: not sold).
    std::pair<qint64, qint64> prix{0, 0};
};

// A story of one kind: the base problem, the help problem, the unit of both answers
// and the information (a note number or a hint).
struct Modele {
    QString sorte;
    QString nom;
    std::map<QString, QString> objets; // object slot ("o", "q") to its category
    QString unite;
    QString base;
    QString aide;
    QString info;
    // The values a number slot may take in this story ("k=12": at most 12,
    // "a=5-20": from 5 to 20); "reponse" bounds the answer.
    std::map<QString, std::pair<qint64, qint64>> bornes;
    // The price slots of things the story sells ("u=o": {u} is the price of one
    // {o1}): they keep the thing's own price range too (a helmet is never 2 $).
    std::map<QString, QString> prix;
    int premiere = 1; // the lessons that may use it
    int derniere = 150;
    int ligne = 0;    // where it starts in histoires.txt
};

// One lesson of the plan: its level text, the scale of its counts and its kinds
// of problems from the easiest to the hardest.
struct PlanLecon {
    int numero = 0;
    QString niveau;
    qint64 grandeur = 10;
    QStringList sortes;
};

struct Sources {
    std::vector<Prenom> prenoms;
    std::map<QString, std::vector<Objet>> objets;
    std::vector<Modele> modeles;
    std::vector<PlanLecon> plan; // lessons 1 to 150, in order
};

// Reads the sources built into the generator. False with a message naming the file
// and the line of the first fault.
bool lireSources(Sources &s, QString &erreur);

// The same from texts given directly (tests of the readers).
bool lirePrenoms(const QString &texte, std::vector<Prenom> &prenoms, QString &erreur);
bool lireObjets(const QString &texte, std::map<QString, std::vector<Objet>> &objets, QString &erreur);
bool lireModeles(const QString &texte, std::vector<Modele> &modeles, QString &erreur);
bool lirePlan(const QString &texte, std::vector<PlanLecon> &plan, QString &erreur);

} // namespace fairelecons
