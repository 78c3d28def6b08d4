#pragma once
// The class overview: a group's progress at a glance, worked out from its pupils'
// files. For each pupil, the lesson reached and the average of the finished
// lessons on the results report's own scale; for each lesson the group has done,
// how many pupils got each letter in each activity. The group's folder is only
// read: no pupil file, lock or leftover is ever written or removed here.

#include "core/etatsession.h"
#include "management/bilan.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace vueensemble {

// The activities, in the order of the pupil file's digits.
inline constexpr int activites = 3;
// "Problèmes écrits", "Enquêtes", "Constructions".
QString nomactivite(int activite);

// The bands of the report's legend: A-C, D-F, G-I, J-L, M-Z.
inline constexpr int tranches = 5;
int tranche(QChar lettre);
// "A-C", "D-F", ...
QString lettrestranche(int t);
// "très bien", "bien", "assez bien", "insuffisant", "échec".
QString nomtranche(int t);

struct Eleve {
    QString chemin;
    QString nomaffiche;         // nom + " " + prenom, as the registrations show it
    fichiereleve fiche;         // the record as read
    bilan::Resultat bilan;      // letters of the finished lessons and their average
    int leconatteinte = 0;      // the lesson in progress; the last one when the programme is done; 0 none
    bool programmetermine = false;
    QDate enregistre;           // the day the file was last written
};

// A file of the group that has a pupil file's name but does not read whole.
struct Abime {
    QString chemin;
    QString fichier;            // its name in the group folder
    QString nomaffiche;         // the names, when they could be read
};

// One lesson the group has done: the pupils counted by letter, for each activity.
struct Lecon {
    int numero = 0;
    std::array<std::array<int, 26>, activites> lettres{};
    int nombre(int activite) const;
    int partranche(int activite, int t) const;
    // The share (0 to 1) of the lesson's letters, all activities together, that
    // lie in J-Z.
    double partfaible() const;
    // Half or more of them do: the lessons the class finds hard.
    bool difficile() const { return partfaible() >= 0.5; }
};

struct Groupe {
    int numero = -1;
    QString code;                   // "05"
    QList<Eleve> eleves;            // sorted as the registrations are
    QList<Abime> abimes;            // in the order of their file names
    QList<Lecon> lecons;            // in increasing lesson number
};

// Reads a pupil file into the record; returns as lireenregistrement (0 read, 1 cannot
// be opened, 2 damaged, 3 a link). Tests replace it to play a file replaced while
// it is read.
using Lecteur = std::function<int(const QString &chemin, fichiereleve &e)>;

// The overview of the group folder (with its trailing separator) of group `numero`,
// the report weighted by `ponderation`. A file that another computer replaces or
// renames while it is read is read again; one that still does not read whole is
// listed among the damaged files. A rename left half done counts its pupil once.
// At most inscriptions::maximumliste pupils, as the registrations list them.
Groupe lire(const QString &dossiergroupe, int numero, int ponderation, const Lecteur &lecteur = {});

// The groups of the pupils' folder whose folder holds a file named as a pupil file,
// in increasing order. Unlike the registrations' listing, it removes nothing.
QList<int> groupes();

// The lessons in the order of the chart "hardest first": the share of letters J
// to Z, all activities together, decreasing; lesson number for equal shares.
QList<Lecon> parDifficulte(const QList<Lecon> &lecons);

// The figures in sentences, one a line, for a screen reader and the text view:
// one line per pupil (then the damaged files), and one per lesson.
QStringList texteeleves(const Groupe &g);
QStringList textelecons(const Groupe &g);

// A share in percent, rounded, of `partie` among `tout` (0 when tout is 0).
int pourcentage(int partie, int tout);

} // namespace vueensemble
