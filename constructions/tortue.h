#pragma once
// The pupil's board of the constructions activity: the turtle, the commands the
// pupil types (AV, RE, GA, DR with a listed number, EF to undo) and the lines they
// draw. The screen shows what each command gives; this unit decides it.

#include <QChar>
#include <QLine>
#include <QList>
#include <QPoint>
#include <QString>

// The turtle on the pupil's board: position in board units, heading in whole
// degrees (0 right, 90 up; 360 is kept as 360).
struct tortue {
    int x = 0;
    int y = 0;
    int cap = 0;
};

// One accepted command: the heading in force after it and its signed length (a turn
// has length 0, a backward move a negative one).
struct mouvement {
    int cap = 0;
    int longueur = 0;
};

// The pupil's limits on the board.
inline constexpr int limitelignes = 31;
inline constexpr int limitemouvements = 60;

// The value lists, with their leading and trailing blanks: a number is accepted
// when the list holds it with one blank before and one after.
extern const QString listelongueurs;
extern const QString listeangles;

// The prompts of the prompt area, lines joined with CR LF.
QString invitecommande();
QString invitelongueur();
QString inviteangle();

// What a typed character becomes in the command box: the accented small letters
// "àâéèêìîòôùûç" lose their accent, then the letter is put in upper case. A capital
// that carries an accent keeps it.
QChar pliercommande(QChar c);
QString pliercommande(const QString &texte);

// What executercommande found, for the screen to show.
enum class issuecommande {
    rien,            // nothing to say: fewer than two characters, or EF without Enter
    unelettre,       // Enter on a single character
    inviteLongueur,  // AV or RE typed: the lengths are prompted
    inviteAngle,     // GA or DR typed: the angles are prompted
    inconnue,        // two characters that are no command
    nombrerefuse,    // Enter with a number that is not listed
    tropdemouvements,// the limit of lines or commands reached: the board was cleared
    sortie,          // the line would leave the board: nothing changed
    executee,        // the move or turn was carried out and recorded
    effacee,         // EF undid the last command
};

// The pupil's board with its turtle.
class tableaueleve {
public:
    // Clears the board and puts the turtle at the start point, heading 0.
    void commencer(QPoint depart);

    // Interprets the command box's text. Without Enter it only says what to prompt;
    // with Enter it carries the command out. The text is taken without its
    // surrounding blanks.
    issuecommande executercommande(const QString &texte, bool entree);

    const tortue &position() const { return m_tortue; }
    QPoint depart() const { return m_depart; }
    const QList<QLine> &lignes() const { return m_lignes; }
    const QList<mouvement> &mouvements() const { return m_mouvements; }
    // The two characters of the last command that was not understood.
    QString inconnue() const { return m_inconnue; }

private:
    void remettre();
    bool executer(int numerocmd, int valeur);
    void effacer();

    QPoint m_depart;
    tortue m_tortue;
    QList<QLine> m_lignes;
    QList<mouvement> m_mouvements;
    QString m_inconnue;
};

// The turtle's arrow at its position and heading: four lines drawn one from the end
// of the other, a triangle whose base crosses the position at right angles to the
// heading and whose tip lies about 11 units ahead.
QList<QLine> dessinertortue(const tortue &t);
