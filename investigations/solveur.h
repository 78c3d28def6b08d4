#pragma once
// The solver of the investigations: it draws numbers of games for the children
// that make every chosen clue true, works out the X and Y that the clue sentences
// show, and checks the numbers a pupil wrote on the cards against one clue.
//
// The solver works on the shared values of the session state: jeuxenfants (a Luc,
// b Guy, c Anne, d Lisa, e, f, r, y, n), indiceschoisis and valeursx (clue
// positions 1 to k at indexes 0 to k - 1), phrasesindices, codeechec and
// coderetour. The caller fills the catalogue (chargerindices) for n children, sets
// jeuxenfants.n and indiceschoisis before a search.
//
// The chosen formulas travel as one text, each formula between "«" and "»" in the
// order of the clues: «a-c»«c+y». A row of the pattern table applies when one of
// its patterns is exactly a chosen formula.
//
// Every draw goes through hasard::tirage(), so a seeded or scripted generator
// makes a search reproducible.

#include <QString>

#include <bitset>

// The formula text of clues 1 to k of indiceschoisis, read from the catalogue in
// use: each template's formula (everything after its first period) between
// guillemets. A number outside the catalogue or on an empty entry adds nothing.
QString formuleschoisies(int k);

// Search. At most 201 attempts; coderetour 0 when values were found: a to f, r and
// y are set, valeursx[i] holds the X of every clue whose sentence shows one and
// phrasesindices[i] the sentence of clue i with its numbers in place of " X" and
// " Y". coderetour 1 when no attempt succeeded (the values are then the last
// attempt's, to be discarded), and at once when the interval allows no draw of 1
// or more (haute below 1).
void chercherjeux(const QString &formules, int basse, int haute, int k);

// Check of the clue at position i (1 to k): formule is its formula between
// guillemets. Reads a to d as the caller set them (the pupil's numbers), e, f, r,
// y and valeursx[i] from the last search. Gives codeechec (also stored): 0 when
// the clue holds, else the number of the failed condition.
int verifierindice(const QString &formule, int i);

// The value of a value or bound formula from the current a, b, c, d, e, f, r and
// y: the signed sum of its letters, a leading "<" or ">" ignored.
int evaluerformule(const QString &formule);

// The two walks of one search attempt over the pattern table, open for the tests
// and for whoever needs to know why a choice of clues fails.
namespace solveur {

// Rows 1 to 53 of the pattern table that apply to the formula text (bit r for
// row r).
std::bitset<54> lignes(const QString &formules);
// The adjusting pass over rows 1 to 38: nudges a to d (and y for no row) towards
// each applying row.
void ajuster(const std::bitset<54> &lignes);
// The checking pass over rows 1 to 43: 0 when every applying condition holds, else
// the code of the first one that fails.
int controler(const std::bitset<54> &lignes);
// The check of the clue at position i whose formula (without guillemets) makes
// the rows lignes apply: what verifierindice does once the rows are known.
int verifier(const std::bitset<54> &lignes, const QString &formule, int i);
// The same when the caller already knows whether the clue's sentence holds " X"
// (a search that checks the same clue for many values).
int verifier(const std::bitset<54> &lignes, const QString &formule, int i, bool avecx);
// The attempts the last search made (1 to 201; 0 when the interval allowed none).
int tentatives();

} // namespace solveur
