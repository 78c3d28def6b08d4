#pragma once
// The lesson sequencer: walks the pupil's programme lesson by lesson and, in each
// lesson, through written problems, investigations and constructions, opening the
// screen of the next activity that can take place; and the day summary.

#include <QString>

#include <array>

class Sequence;

// Opens the next activity's screen, or ends the programme ("FIN DE TON
// PROGRAMME." and the day summary). Leaves coderetour -97 when it ended the
// programme while the identification screen was in front.
void suiteactivite();

// The day's mark out of 100 from the day's tallies, or -1 when there is none to show.
int notejour(const std::array<int, 3> &nombres, const std::array<int, 3> &sommes, int ponderation,
             const QString &activiteseleve);

// Shows the day summary when there is one, and clears nombresjour.
void bilanjour();

// The main window's caption for the lesson in progress.
QString textetitre(const QString &texte, int lecon);
void titrelecon(const QString &texte);

// The sequencer the activities reach through core/sequence.h.
Sequence &sequenceurlecons();
