#pragma once
// The class overview on paper, through the printer seam: a heading with today's
// date and the group, the chart of the pupils (the lesson reached as a bar on the
// scale 0 to 150, the average letter and level), the damaged files, then the chart
// of the lessons (for each activity a bar cut by bands of letters, each part named
// and its share written beside the bar). Paper has no colours here: every mark
// carries its letters or its number. The caller opens the job and ends it.

#include "management/vueensemble.h"

namespace vueensemble {

void imprimervue(const Groupe &g);

} // namespace vueensemble
