#pragma once
// The four activity boxes that the settings, the registration form and the lesson
// chooser show: "Toutes les activités", then written problems, investigations and
// constructions (the activity digits "0", "1" and "2" of activiteseleve).

#include <QString>

#include <array>

namespace activites {

// [0] "Toutes les activités"; [1] to [3] the activities of digits "0", "1", "2".
using Coches = std::array<bool, 4>;

// The boxes once box `boite` (0 to 3) has taken its state in `coches`, the others
// being as they were before the change. Ticking the first ticks the three others;
// unticking the first changes nothing else; unticking one of the three unticks the
// first; ticking one of the three ticks the first when all three are then ticked.
Coches apreschangement(Coches coches, int boite);

// The boxes of an activities string: each activity ticked when the string holds
// its digit, the first when all three are.
Coches depuischiffres(const QString &chiffres);

// The digits of the ticked activities, in the order "0", "1", "2"; the first box
// is not read.
QString chiffres(const Coches &coches);

} // namespace activites
