#pragma once
// The class overview's results for a spreadsheet: one row per pupil and lesson
// done, written in the data folder as "Groupe 05 2026-12-16.csv" (then
// " (2)", " (3)" ... when that name is taken), replaced in one step so that a
// half-written file never stays.

#include "management/vueensemble.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace vueensemble {

// The rows, the column titles first: group, name, first name, lesson, the lesson's
// letter and level, each activity's letter and mark in percent, the day the
// pupil's file was last written (the file holds no date of its own).
QList<QStringList> lignescsv(const Groupe &g);

// The first free name of the export of group `code` on that day in the folder.
QString nomexportation(const QString &dossier, const QString &code, const QDate &jour);

struct Exportation {
    bool reussie = false;
    QString chemin;
    QString erreur;     // why it failed, in French
};

// Writes the export in `dossier` (with its trailing separator).
Exportation exporter(const Groupe &g, const QString &dossier, const QDate &jour);

// Tells the teacher where the file went, or why it could not be written.
void annoncerexportation(const Exportation &e);

} // namespace vueensemble
