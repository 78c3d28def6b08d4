#pragma once
// What the made lessons hold, grade by grade, for the people who choose them: how
// many kinds of problems and stories, how large the numbers grow, how many
// problems take several steps, how the estimations are asked; and every fault
// that the rules of the generator find in the whole content (none when sound).

#include "generation.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace fairelecons {

struct BilanNiveau {
    QString niveau;
    int problemes = 0;
    int sortes = 0;            // distinct kinds of problems
    int histoires = 0;         // distinct stories
    qint64 medianePlusGrand = 0; // median of each base problem's largest number (text or answer), in thousandths
    int plusieursEtapes = 0;   // problems of two calculator steps or more
    int troisEtapes = 0;       // of three steps or more
    int quatreChoix = 0;       // estimations asked with four choices
    int fautes = 0;            // faults found by the rules
};

// The faults of the whole content: every problem checked by the rules of a
// lesson file (controlerEnonce), its calculator lines (controlerCalculs), its
// help problem (controlerAide), the numbers of both within the bounds of the
// story and of its things' prices (controlerBornes), and no text, base or help,
// written twice.
// Each fault names its lesson and problem.
QStringList fautesDuContenu(const std::vector<LeconFaite> &lecons);

// The figures of each grade, in the order of the lessons.
std::vector<BilanNiveau> faireBilan(const std::vector<LeconFaite> &lecons);

// The table of the figures, in Markdown, as the tool's README quotes it.
QString ecrireBilan(const std::vector<BilanNiveau> &bilan);

// Ten problems of each grade, chosen by a fixed seed, written out in full (text,
// answer, estimation, help problem and its answer, information) for a reader.
QString ecrireExemples(const std::vector<LeconFaite> &lecons);

} // namespace fairelecons
