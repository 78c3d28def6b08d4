#pragma once
// What the written problems screen asks and judges around a calculation: the
// expected answer of the text shown, the estimation question and its reply, the
// information box, the pupil's final answer with its unit, and the keys of the
// reply box.

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The width of a text in design units (twips), as the screen measures it in one of
// its fonts. Tests give a fixed width per character.
using MesureLargeur = std::function<double(const QString &)>;

// The answer of the text shown (reponsebase, or reponseaide for the help problem).
struct ReponseAttendue {
    double valeur = 0.0;  // the number read from the start of the field
    QString texte;        // the field with its decimal points written as commas
    QString unite;        // the field's characters other than digits, blanks, commas and points
};
ReponseAttendue lireReponseAttendue(const QString &champ);

// The pupil's last wrong final answer: its value and its text as the calculator
// writes it.
struct DerniereReponse {
    double valeur = 0.0;
    QString texte;
};

// --- The reply box ---------------------------------------------------------------

enum class GenreReponse { lettre, ouiNon, finale };

// A key typed in the reply box, after its conversion: a lower-case accented letter
// becomes its capital ("ì" gives "Î", "ò" gives "Ô"), any other character up to "z"
// is put in upper case; in a final answer "." becomes ",". None when the key does
// not belong to the reply kind (letters A to D; O or N).
std::optional<QChar> toucheReponse(QChar touche, GenreReponse genre);

// --- The estimation question -----------------------------------------------------

struct QuestionEstimation {
    bool choix = true;     // four numbers to choose from; false: "greater than?"
    QString question;      // the text of Etiquette6
    QString instruction;   // the text of the instruction label
    GenreReponse genre = GenreReponse::lettre;
};

// The four choices of an estimation of the form "20/40/60/80", blanks at the start
// of each removed; missing choices are empty.
QStringList choixEstimation(const QString &estimation);

// The question for the estimation field of a problem and the expected unit.
QuestionEstimation questionEstimation(const QString &estimation, const QString &uniteattendue);

// True when the reply key (already converted: "A" to "D", "O" or "N") is the
// expected reponseestimation, compared as typed and in lower case.
bool estimationJuste(QChar touche, const QString &reponseestimation);

// --- The information box ---------------------------------------------------------

struct ContexteInformation {
    QString information;          // the problem's information field
    bool aide = false;            // the help problem is shown
    std::optional<DerniereReponse> derniere;
    double attendue = 0.0;        // the value of the expected answer
    QString estimation;
    QString reponseestimation;
    QString uniteattendue;
    std::function<QString(int)> note; // the text of note 1 to 18
};

// The text of the information box, or none when no box is shown (the help problem
// before any wrong answer). A number 1 to 18 names a note; note 0 is worked out
// from the pupil's last answer.
std::optional<QString> texteInformation(const ContexteInformation &c);

// --- The final answer ------------------------------------------------------------

enum class Verdict { juste, fauxNombre, uniteRefusee };

struct JugementReponse {
    Verdict verdict = Verdict::fauxNombre;
    double valeur = 0.0;       // the pupil's number, rounded to thousandths
    QString texte;             // the pupil's number as the calculator writes it
    QString uniteEleve;
    QString uniteAttendue;     // folded: the unit named by the unit message
};

// Folds the accented capitals "ÀÂÉÈÊÎÔÙÛÇ" to "AAEEEIOUUC".
QString replier(const QString &texte);

// True when the pupil's unit is accepted for the expected one. saisie is the reply
// box's text as typed; both units are taken as written, and folded here.
bool uniteAcceptee(const QString &saisie, const QString &uniteEleve, const QString &uniteAttendue);

// Judges the reply box's text (not blank) against the expected answer.
JugementReponse jugerReponse(const QString &saisie, const ReponseAttendue &attendue);

// The unit message for a folded expected unit: "Termine la réponse par " then
// "« ", the unit, " »."; the two parts are put on two lines when the whole is wider
// than 3150 twips in the measuring font.
QString messageUnite(const QString &uniteRepliee, const MesureLargeur &largeur);
