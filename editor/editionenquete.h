#pragma once
// One investigation as the lesson editor composes it, apart from the screen: the
// rules of its three boxes (number of children, lowest and highest number of games)
// with their messages, the 15-byte code built from the boxes and the chosen clues
// and read back into them, and the verification of a choice of clues by the solver.

#include <QByteArray>
#include <QList>
#include <QString>

namespace editionenquete {

// The three boxes of an investigation.
enum Boite : int { boiteenfants = 0, boitebasse = 1, boitehaute = 2 };

// At most six clues are kept, in list order.
inline constexpr int indicesmax = 6;

// The message of the warning box when box `boite` is refused, or an empty text when
// it is accepted. The highest number is judged against the lowest, given in `basse`.
QString refus(int boite, const QString &texte, const QString &basse = {});

// The value a box reads: the number at its start, rounded; 0 when it holds none.
int valeurboite(const QString &texte);

// The boxes and clues that a code holds. An empty position reads as an empty box;
// the clues are the catalogue numbers of positions 6 to 11 that hold one.
struct Champs {
    QString enfants;
    QString basse;
    QString haute;
    QList<int> indices;
};
Champs lirecode(const QByteArray &code);

// The code of an investigation: 15 blanks, then the character of code 100 + value
// at positions 1 to 3 for the boxes, and at positions 6 onward for the first six
// clues, in the order given.
QByteArray codeenquete(int enfants, int basse, int haute, const QList<int> &indices);

// The clue sentences of the catalogue in use, with the catalogue number of each:
// every non-empty template's sentence, in catalogue order.
struct LigneIndice {
    int numero;
    QString phrase;
};
QList<LigneIndice> lignesindices();

// The chosen clues as the list keeps them: the first six numbers, in list order.
QList<int> indicesgardes(const QList<int> &selection);

// The text of the choice frame: each sentence followed by CR LF.
QString textechoix(const QList<int> &indices);

// Tries the choice with the solver for the catalogue loaded for `enfants` children:
// sets indiceschoisis and jeuxenfants.n, calls chercherjeux. True when values
// satisfying every clue were found (coderetour 0).
bool verifierchoix(int enfants, int basse, int haute, const QList<int> &indices);

// The two messages of the verification, as the editor shows them.
QString messagepossible();
QString messageimpossible();

} // namespace editionenquete
