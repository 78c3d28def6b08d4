#pragma once
// The lesson sequencer: walks the pupil's programme lesson by lesson and, in each
// lesson, through written problems, investigations and constructions, opening the
// screen of the next activity that can take place; and the day summary.

#include <QString>

#include <array>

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

// What an activity screen does when its activity is over, before suiteactivite:
// its result character (code 50 + resultat, or none when resultat < 0) at the
// lesson's place in its result string, its percentage in the day's tallies, and
// the move to the next activity. genre: 0 written problems, 1 investigations,
// 2 constructions. The screen resets its own in-progress fields.
void rendreactivite(int genre, int resultat, int pourcentage);

// The menus while a pupil works at an activity (written problems, investigations,
// constructions): colours on, the results report once a lesson is done, and no way
// to another lesson, the management menus or the guide.
void declarermenusactivite();
