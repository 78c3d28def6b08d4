#pragma once
// The results report on paper, through the printer seam: one report is 5000 twips
// high, three to a page. The caller opens the job (imprimante().commencer and
// policeimprimante) and ends it (terminerimpression).

#include "management/bilan.h"

#include <QStringList>

namespace bilan {

// The report of this pupil with its top at height y: heading with today's date
// and the group, name, count, average letter, legend, activities and grid.
void imprimerbilan(const fichiereleve &eleve, const QString &codegroupe, int ponderation, double y);

// The grid of the lessons on the printer, its reference height y (the first cell
// lies 2260 lower).
void tracergrille(const Resultat &r, double y);

// The reports of these pupil files in order, three to a page; a file that cannot
// be read is passed over. Each file is read into session().eleve. Returns the
// number of reports printed.
int imprimerinscriptions(const QStringList &chemins, const QString &codegroupe, int ponderation);

// Heights of the report on the page, in twips.
inline constexpr double hautpremier = 350;
inline constexpr double hauteurbilan = 5000;
inline constexpr int bilansparpage = 3;

} // namespace bilan
