#pragma once
// The results report of a pupil: the weights of the three activities, the letter
// of each finished lesson on the scale A (best) to Z, the average letter, and the
// grid of the last lessons as the screen and the paper show it.

#include "core/etatsession.h"

#include <QList>
#include <QString>

namespace bilan {

// The weights in percent: written problems, investigations, constructions.
struct Poids {
    int ecrits = 75;
    int enquetes = 25;
    int constructions = 0;
};

// The weights of the setting `ponderation` (0, 1 or 2; any other value reads as
// 1); a pupil who does only constructions ("2") has them weigh 10.
Poids poids(int ponderation, const QString &activiteseleve);

// "-les problèmes écrits (80 %)" and the two others, for activity 0, 1 or 2.
QString libelle(int activite, const Poids &p);

// "Activité choisie :" or "Activités choisies :", then a line break and a label
// for each activity, in the order of `activites`. Only the digits 0, 1 and 2
// count; `saut` joins the lines.
QString activiteschoisies(const QString &activites, const Poids &p, const QString &saut);

// The letter of a level in percent, A for 95 and above down to Z.
QChar lettre(int niveau);

// The level in percent (0 to 100) of one activity's result character (code 50 +
// the score): the points of written problems or investigations out of 130, the
// constructions' percentage; -1 when the activity was not done. The letter of an
// activity alone is lettre() of it.
int niveauactivite(int activite, int code);

// A pupil's result character for lesson L (from 1) in an activity (0 written
// problems, 1 investigations, 2 constructions): code 50 + the score, '0' when not
// done or beyond the file's results.
int coderesultat(const fichiereleve &eleve, int activite, int lecon);

struct Lecon {
    int numero = 0;
    QChar lettre;
    int niveau = 0;                 // the level in percent the letter stands for
};

struct Resultat {
    QList<Lecon> lecons;            // the finished lessons that have a letter, in order
    QString moyenne = QStringLiteral("??");
    int nombre = 0;
    int niveaumoyen = -1;           // the average level in percent, -1 when no lesson has a letter
};

// The letters of the pupil's finished lessons (entries 1 to indexlecon of the
// programme) and their average.
Resultat calculerbilan(const fichiereleve &eleve, const Poids &p);

// The cells of the grid: at most the last 70 lessons, 7 to a column, filling
// downwards.
inline constexpr int cellulesmax = 70;
struct Cellule {
    int colonne = 0;
    int rangee = 0;
    QString numero;     // right-aligned in three characters
    QChar lettre;
};
QList<Cellule> grille(const Resultat &r);

// The grid's measures, in twips.
inline constexpr double ecartcolonnes = 750;
inline constexpr double ecartrangees = 270;
inline constexpr double largeurcellule = 660;
inline constexpr double hauteurcellule = 270;
inline constexpr double separation = 380;   // the upright line inside a cell
inline constexpr double margenumero = 20;
inline constexpr double margelettre = 450;
inline constexpr double margehaute = 40;

} // namespace bilan
