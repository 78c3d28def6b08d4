#pragma once
// The rules a written problem must pass in the lesson editor before it is saved,
// as pure logic: which rule a box breaks and the editor's own message for it. The
// editor screen shows the message and puts the focus back in the box; the tools and
// tests that check the shipped lessons apply the very same rules.

#include "core/etatsession.h"

#include <QString>

namespace verificationenonce {

// The seven boxes of the editor, numbered as the editor numbers them (not in the
// order of the lesson file's lines).
enum Boite : int {
    boitetextebase = 0,
    boitereponsebase = 1,
    boiteestimation = 2,
    boitereponseestimation = 3,
    boitetexteaide = 4,
    boitereponseaide = 5,
    boiteinformation = 6,
};
inline constexpr int nombreboites = 7;

// The rule a box breaks, or aucune.
enum class Regle {
    aucune,
    tropcourt,           // a problem text of 29 characters or fewer
    parenthese,          // as many "(" as ")" are needed
    motscles,            // a problem text needs at least one "("
    reponsevide,         // an answer box left empty
    reponsesansnombre,   // an answer that does not begin with its number
    symbolesansnombre,   // ">" with nothing after it
    quatrenombres,       // fewer than four numbers separated by "/"
    troistraits,         // four "/" or more
    nombresidentiques,   // two of the four numbers are equal
    uneseulelettre,      // the estimation reply is not one character
    ouinon,              // after a ">" question the reply is "o" or "n"
    lettreabcd,          // after a choice question the reply is "a" to "d"
    messagecourt,        // a hint of 9 characters or fewer
    zerodevant,          // a note number written with a leading "0"
    nombretropgrand,     // a note number of 19 or more
};

// A box's text as the editor keeps it when the box is validated: line breaks at the
// end removed, then trailing blanks.
QString nettoyer(const QString &texte);

// The rule broken by the text of one box. The box of the estimation reply is judged
// against the estimation question, given in `estimation`; other boxes ignore it.
Regle verifierchamp(int boite, const QString &texte, const QString &estimation = {});

// The editor's message for a rule ("Ce problème est trop court."). The "0" rule
// quotes the information as typed, without blanks around it, given in `texte`.
QString messageregle(Regle regle, const QString &texte = {});

// The name of a box's field in messages ("le texte du problème de base").
QString nomchamp(int boite);

// The whole message shown under the boxes for a refusal: "Vérifier ", the field's
// name, ".", an empty line, then the rule's message.
QString messagerefus(int boite, Regle regle, const QString &texte = {});

// The first refusal met when a problem is saved, boxes taken 0 to 6 in order.
struct Refus {
    int boite = -1;              // -1: nothing to report
    Regle regle = Regle::aucune;
    QString message;             // messagerefus of that box
};

// Validates the seven fields of a problem as a save does. A problem whose base text
// and base answer are both empty counts as an empty slot: nothing is reported.
Refus verifierenonce(const enonce &e);

// The number of the note that the information names, as the editor's note frame
// shows it (0 to 18), or -1 when it names none (a hint, or a number above 18).
int noteannoncee(const QString &information);

// An answer typed in the boxes of the answers: the lower-case accented letters
// "àâéèêìîòôùûç" become "ÀÂÉÈÊÎÎÔÔÙÛÇ" and every other character up to "z" is put
// in upper case, so answers are stored in capitals.
QString capitalesreponse(const QString &texte);

// A number as the editor and the activity read it at the start of a text: blanks
// skipped, an optional sign, digits, one decimal point or comma. Stops at the first
// character that cannot continue the number; no digit gives 0.
double valeurdebut(const QString &texte);

// True when valeurdebut reads at least one digit at the start of the text: the
// activity reads the expected answer's number there, so an answer without one
// ("six poires") could never be matched by a pupil.
bool commenceparnombre(const QString &texte);

} // namespace verificationenonce
