#pragma once
// fairetazmir: the investigations of the 150 lessons and the eight review records,
// drawn from a readable plan with a fixed seed and kept only when the solver meets
// them; among the codes that pass, the one whose clues most often lead to a single
// answer is kept.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace fairetazmir {

struct Niveau {
    int premier = 0;
    int dernier = 0;
    std::vector<int> enfants;
    int indicesmin = 1;
    int indicesmax = 1;
    int basmin = 1;
    int basmax = 1;
    int largeurmin = 5;
    int largeurmax = 5;
    QStringList sortes; // kinds of clue; "ecart+somme" joins two kinds of the plan
};

struct Plan {
    // sortes[n][nom]: the catalogue numbers of a kind of clue for n children.
    std::map<int, std::map<QString, std::vector<int>>> sortes;
    std::vector<Niveau> niveaux;
};

// Reads the plan (the text of plan.txt). False with a message naming the line.
bool lireplan(const QString &texte, Plan &plan, QString &erreur);
// The plan built into the program (plan.txt).
bool planinterne(Plan &plan, QString &erreur);

// What searches with different seeds give for one code.
struct Mesure {
    int recherches = 0;
    int reussites = 0;
    long long tentatives = 0;   // attempts of the successful searches
    int tirages = 0;            // successful searches whose answers were counted
    int uniques = 0;            // of them, those with exactly one answer
    double taux() const { return recherches ? double(reussites) / recherches : 0; }
    double moyennetentatives() const { return reussites ? double(tentatives) / reussites : 0; }
    double partunique() const { return tirages ? double(uniques) / tirages : 0; }
};

// Runs the solver on a code recherches times, from seeds graine, graine + 1, ...,
// and counts the answers of the first tiragesunicite successful searches.
Mesure mesurer(const QByteArray &code, int recherches, int tiragesunicite, quint32 graine);

// The 316 codes: record -7 first and second, record -6 ..., lesson 150 second.
bool generer(const Plan &plan, std::vector<QByteArray> &codes, QString &erreur);

// The bytes of the file "tazmir": 158 records of 30 bytes.
QByteArray fichiertazmir(const std::vector<QByteArray> &codes);

// Records in the lesson catalogue "lecon.lst" of the folder that each lesson has
// its two investigations (the other bytes stay as they are). False with a message
// when the catalogue cannot be read or written.
bool ecrirecatalogue(const QString &dossier, QString &erreur);

// The record number (-7 to 150) of code i.
inline int enregistrementdu(size_t i)
{
    return static_cast<int>(i / 2) - 7;
}

// Kept codes: the solver must meet them in at least this share of searches.
constexpr double tauxminimal = 0.98;

} // namespace fairetazmir
