/*
 * Draws numbers of games for the children until the chosen clues hold, and checks a pupil's
 * numbers against one clue, both driven by a pattern table indexed by row number. lignes turns the
 * formula text into a bitset of applying rows. Each attempt draws a to d and y, nudges them row by
 * row with ajuster, tests them with controler, then derives e, f, r and writes every clue's X, Y
 * and sentence into the session. A check reruns controler on the pupil's numbers, then the lowest
 * applying bound row or a comparison with the stored X. All values live in the shared session
 * state, so a check reads what the last search left there.
 */
#include "investigations/solveur.h"

#include "core/etatsession.h"
#include "core/hasard.h"
#include "investigations/indices.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

// Attempts of one search before it gives up with coderetour 1.
constexpr int tentativesmax = 201;

// Reset at the start of each chercherjeux, so tentatives reports only the latest search.
int tentativesfaites = 0;

// The patterns of each row of the pattern table, and the code its failed
// condition gives (rows 44 and 45, 52 and 53 give one code per child; their
// entry is the code for Luc or Anne, Guy and Lisa adding 1 and 2).
struct ligne {
    std::initializer_list<const char *> motifs;
    int code;
};

// Row r sits at t[r]; row 0 has no pattern and lignes starts at 1, so its bit stays clear. From
// row 21 on, codes differ from row numbers (row 21 gives 24, row 32 gives 21), so a code must be
// read through this table.
const std::array<ligne, 54> &table()
{
    static const std::array<ligne, 54> t = {{
        {{}, 0},
        {{"a=c"}, 1},
        {{"c=y"}, 2},
        {{"c=b"}, 3},
        {{"c=d"}, 4},
        {{"a>b", "b<a", "a-b"}, 5},
        {{"a>c", "c<a", "a-c"}, 6},
        {{"a>d", "d<a", "a-d"}, 7},
        {{"c>b", "b<c", "c-b"}, 8},
        {{"a<c", "c>a", "c-a"}, 9},
        {{"c<b", "b>c", "b-c"}, 10},
        {{"b<d", "d>b", "d-b"}, 11},
        {{"b>d", "d<b", "b-d"}, 12},
        {{"fil>gar"}, 13},
        {{"fil<gar"}, 14},
        {{"a<b>c"}, 15},
        {{"a>b<c"}, 16},
        {{"b<a<c", "c>a>b"}, 17},
        {{"d<a<c"}, 18},
        {{"c+d>a+b"}, 19},
        {{"c+d<a+b"}, 20},
        {{"c>a+b"}, 24},
        {{"b<a+c"}, 25},
        {{"d>a+b"}, 26},
        {{"a=2*b"}, 27},
        {{"a=2*c"}, 28},
        {{"c=3*a"}, 29},
        {{"c=3*b"}, 30},
        {{"d=3*b"}, 31},
        {{"c=3*d"}, 32},
        {{"2*a-y=c"}, 33},
        {{"3*a-y=c"}, 34},
        {{"a=b+c"}, 21},
        {{"a=c+d"}, 22},
        {{"d=a+b"}, 23},
        {{"a+y>c"}, 35},
        {{"c+y>a"}, 36},
        {{"a-y<c"}, 37},
        {{"c-y<a"}, 38},
        {{"a+b+c+d-y-y-y-y"}, 39},
        {{"a+b+c+d-y-y"}, 40},
        {{"a+b+c-y-y-y"}, 41},
        {{"a-y"}, 42},
        {{"b-y"}, 43},
        {{">e-r"}, 44},
        {{"<f+r"}, 47},
        {{"a+b-r"}, 50},
        {{"b+c+r"}, 51},
        {{"c+d-r"}, 52},
        {{"a+c-r"}, 53},
        {{"a+c+r"}, 54},
        {{"b+d+r"}, 64},
        {{"e-r"}, 55},
        {{"f+r"}, 58},
    }};
    return t;
}

// Row bands: ajuster walks 1 to 38, controler 1 to 43, and rows 44 to 53 bound a clue by its X, e,
// f or r and are read only by a one-clue check.
constexpr int dernierajustement = 38;
constexpr int derniercontrole = 43;
constexpr int premiereverification = 44;
constexpr int derniereligne = 53;

// The code of a failed search step that no row owns.
constexpr int codeecartnul = 62;
// Code when a clue's X comes out below 1.
constexpr int codexnul = 63;
// Code when the pupil's numbers give the formula a value other than the stored X.
constexpr int codevaleurx = 61;

// Whole number of a drawn real, through arrondi; every draw of this file goes through it.
int proche(double x)
{
    return static_cast<int>(arrondi(x));
}

double u()
{
    return hasard::tirage();
}

void echanger(int &x, int &z)
{
    std::swap(x, z);
}

// The children in play, in the order their failures are reported: Luc and Anne,
// then Guy, then Lisa.
template <typename F>
int pourchaqueenfant(const JeuxEnfants &j, int codeac, F condition)
{
    // With code 44, a failing Guy gives 45 and a failing Lisa 46. b and d are tested only when n
    // brings them into play, so their drawn values never fail a two-child check.
    if (!condition(j.a) || !condition(j.c))
        return codeac;
    if (j.n >= 3 && !condition(j.b))
        return codeac + 1;
    if (j.n >= 4 && !condition(j.d))
        return codeac + 2;
    return 0;
}

// With n of 2 only a and c count.
int pluspetit(const JeuxEnfants &j)
{
    int m = std::min(j.a, j.c);
    if (j.n >= 3)
        m = std::min(m, j.b);
    if (j.n >= 4)
        m = std::min(m, j.d);
    return m;
}

int plusgrand(const JeuxEnfants &j)
{
    int m = std::max(j.a, j.c);
    if (j.n >= 3)
        m = std::max(m, j.b);
    if (j.n >= 4)
        m = std::max(m, j.d);
    return m;
}

// The condition of rows 1 to 43.
bool condition(int ligne, const JeuxEnfants &j)
{
    // Each case restates its row's pattern as a test on the current values; controler asks only
    // rows 1 to 43.
    const int a = j.a, b = j.b, c = j.c, d = j.d, y = j.y;
    switch (ligne) {
    case 1: return a == c;
    case 2: return c == y;
    case 3: return c == b;
    case 4: return c == d;
    case 5: return a > b;
    case 6: return a > c;
    case 7: return a > d;
    case 8: return c > b;
    case 9: return a < c;
    case 10: return c < b;
    case 11: return b < d;
    case 12: return b > d;
    case 13: return c > a && c > b && d > a && d > b;
    case 14: return a > c && a > d && b > c && b > d;
    case 15: return a < b && c < b;
    case 16: return b < a && b < c;
    case 17: return b < a && a < c;
    case 18: return d < a && a < c;
    case 19: return c + d > a + b;
    case 20: return c + d < a + b;
    case 21: return c > a + b;
    case 22: return b < a + c;
    case 23: return d > a + b;
    case 24: return a == 2 * b;
    case 25: return a == 2 * c;
    case 26: return c == 3 * a;
    case 27: return c == 3 * b;
    case 28: return d == 3 * b;
    case 29: return c == 3 * d;
    case 30: return c == 2 * a - y;
    case 31: return c == 3 * a - y;
    case 32: return a == b + c;
    case 33: return a == c + d;
    case 34: return d == a + b;
    case 35: return a + y > c;
    case 36: return c + y > a;
    // Rows 37 and 38 also ask the difference to stay at 0 or more, which no adjustment ensures, so
    // an attempt can still fail here.
    case 37: return a - y < c && a - y >= 0;
    case 38: return c - y < a && c - y >= 0;
    case 39: return a >= y && b >= y && c >= y && d >= y;
    case 40: return a >= y && b >= y;
    case 41: return a >= y && b >= y && c >= y;
    case 42: return a >= y;
    case 43: return b >= y;
    default: return true;
    }
}

// Rows 5 to 12: a strict order between two children. When they are equal the one
// that must be larger is raised by 1 to (ecart + 1); then a wrong order is swapped.
void ordonner(int &grand, int &petit, int ecart)
{
    // Example: grand 3 and petit 7 differ, so only the exchange runs, giving grand 7 and petit 3.
    if (grand == petit)
        grand = proche(grand + ecart * u() + 1);
    if (grand < petit)
        echanger(grand, petit);
}

// Rows 17 and 18: "p < a < c" with p = b or d.
void encadrer(JeuxEnfants &j, int &p)
{
    // a is first moved off p, and c off a, so that the reordering below works on distinct values.
    if (p == j.a)
        j.a = proche(p + 5 * u() + 1);
    if (j.a == j.c)
        j.c = proche(j.a + 5 * u() + 1);
    const int A = j.a, P = p, C = j.c;
    if (A < p) {
        p = A;
        j.a = P;
    }
    if (C < j.a) {
        j.c = A;
        j.a = C;
    }
    if (j.c < j.a)
        echanger(j.a, j.c);
}

// The adjustment of rows 1 to 38.
void ajusterligne(int ligne, JeuxEnfants &j)
{
    int &a = j.a, &b = j.b, &c = j.c, &d = j.d;
    const int y = j.y;
    switch (ligne) {
    // Equality rows copy one child onto another; a later row of the walk can change the copied
    // value again.
    case 1: a = c; break;
    case 2: c = y; break;
    case 3: c = b; break;
    case 4: c = d; break;
    case 5: ordonner(a, b, 5); break;
    case 6: ordonner(a, c, 4); break;
    case 7: ordonner(a, d, 5); break;
    case 8: ordonner(c, b, 4); break;
    case 9: ordonner(c, a, 4); break;
    case 10: ordonner(b, c, 4); break;
    case 11: ordonner(d, b, 4); break;
    case 12: ordonner(b, d, 4); break;
    // Example: a 4, b 6, c 5, d 9 give m 6; c becomes 9, then d equals c and becomes 11.
    case 13: {
        const int m = std::max(a, b);
        if (c <= m)
            c = m + 3;
        if (d <= m || d == c)
            d = m + 5;
        break;
    }
    case 14: {
        const int m = std::max(c, d);
        if (a <= m)
            a = m + 3;
        if (b <= m || b == a)
            b = m + 5;
        break;
    }
    case 15:
        if (b == a)
            b = proche(a + 5 * u() + 1);
        if (c == b)
            c = proche(b - 3 * u() - 1);
        if (b < a)
            echanger(a, b);
        if (b < c)
            c = proche(b - 3 * u() - 1);
        break;
    case 16:
        if (b == a)
            a = proche(b + 5 * u() + 1);
        if (c == b)
            c = proche(b + 5 * u() + 1);
        if (a < b)
            echanger(a, b);
        if (c < b)
            c = proche(b + 5 * u() + 1);
        break;
    case 17: encadrer(j, b); break;
    case 18: encadrer(j, d); break;
    case 19:
        // Each turn raises c + d by 2: a 5, b 6, c 2, d 3 take four turns and end with c 6 and d
        // 7.
        while (a + b >= c + d) {
            ++c;
            ++d;
        }
        break;
    case 20:
        while (c + d >= a + b) {
            ++a;
            ++b;
        }
        break;
    case 21:
        if (a + b >= c)
            c = proche(a + b + 5 * u() + 1);
        break;
    case 22:
        if (b >= a + c)
            b = proche(a + c - 3 * u() - 1);
        break;
    case 23:
        if (a + b >= d)
            d = proche(a + b + 4 * u() + 1);
        break;
    case 24: a = 2 * b; break;
    case 25: a = 2 * c; break;
    case 26: c = 3 * a; break;
    case 27: c = 3 * b; break;
    case 28: d = 3 * b; break;
    case 29: c = 3 * d; break;
    case 30: c = 2 * a - y; break;
    case 31: c = 3 * a - y; break;
    case 32: a = b + c; break;
    case 33: a = c + d; break;
    case 34: d = a + b; break;
    case 35:
        // c is drawn again from a + 1 upwards by a drawn share of y - 1.
        if (c >= a + y)
            c = proche(a + 1 + u() * (y - 1));
        break;
    case 36:
        if (a >= c + y)
            a = proche(c + 1 + u() * (y - 1));
        break;
    case 37:
        if (a - y >= c)
            c = proche(a + y + 1 + 5 * u());
        break;
    case 38:
        if (c - y >= a)
            a = proche(c + y + 1 + 5 * u());
        break;
    default:
        break;
    }
}

// Rows 44 to 53, tested by the check of one clue only. x is the X of that clue.
int verifierborne(int ligne, const JeuxEnfants &j, int x)
{
    // The failure code is the row's table entry, so row 46 fails with 50.
    const int code = table()[static_cast<size_t>(ligne)].code;
    switch (ligne) {
    case 44: return pourchaqueenfant(j, code, [x](int v) { return v > x; });
    case 45: return pourchaqueenfant(j, code, [x](int v) { return v < x; });
    // Rows 46 to 51 bound a sum of two children by X: with row 46, a 4 and b 5 pass for X 8 and
    // fail for X 9.
    case 46: return j.a + j.b > x ? 0 : code;
    case 47: return j.b + j.c < x ? 0 : code;
    case 48: return j.c + j.d > x ? 0 : code;
    case 49: return j.a + j.c > x ? 0 : code;
    case 50: return j.a + j.c < x ? 0 : code;
    case 51: return j.b + j.d < x ? 0 : code;
    case 52: {
        const int borne = j.e - j.r;
        // Rows 52 and 53 bound every child in play by e, f and r of the last search, not by X.
        return pourchaqueenfant(j, code, [borne](int v) { return v > borne; });
    }
    case 53: {
        const int borne = j.f + j.r;
        return pourchaqueenfant(j, code, [borne](int v) { return v < borne; });
    }
    default:
        return 0;
    }
}

// Wrapping formulas in these marks makes a pattern match only a whole formula: «a-c» is not found
// in «c-a», nor «a+b+c+d-y-y» in «a+b+c+d-y-y-y-y».
const QString guillemetouvrant = QStringLiteral("«");
const QString guillemetfermant = QStringLiteral("»");

QString entreguillemets(const QString &formule)
{
    return guillemetouvrant + formule + guillemetfermant;
}

// The formula between the guillemets of a one-clue text (the text itself when it
// carries none).
QString sansguillemets(const QString &formule)
{
    QString f = formule;
    if (f.startsWith(guillemetouvrant))
        f.remove(0, 1);
    if (f.endsWith(guillemetfermant))
        f.chop(1);
    return f;
}

const QString &modele(int position)
{
    static const QString vide;
    // Positions count from 1; a number outside 0 to 50 yields the empty template.
    const int numero = session().indiceschoisis[static_cast<size_t>(position - 1)];
    if (numero < 0 || numero > 50)
        return vide;
    return session().catalogueindices[static_cast<size_t>(numero)];
}

// Puts the digits of a number in place of the first " X" or " Y" of a sentence.
void remplacer(QString &phrase, QLatin1String marque, int valeur)
{
    // Only the first mark is replaced and its blank is kept: for 12, "a X jeux" becomes "a 12
    // jeux".
    const qsizetype p = phrase.indexOf(marque);
    if (p >= 0)
        phrase.replace(p, marque.size(), QLatin1Char(' ') + QString::number(valeur));
}

// One attempt: 0 when it found values, else the code of the failure.
int tentative(const std::bitset<54> &lignes, bool releve, int basse, int haute, int k)
{
    JeuxEnfants &j = session().jeuxenfants;
    // All four children are drawn whatever n, each redrawn until it is 1 or more; chercherjeux
    // refuses a haute below 1 before any attempt, since no draw could then end.
    for (int *v : {&j.a, &j.b, &j.c, &j.d}) {
        do
            *v = proche(basse + u() * (haute - basse));
        while (*v < 1);
    }
    // y is capped at the smallest games in play as drawn, before the adjustments move them.
    j.y = proche(u() * 8 + 2);
    j.y = std::min(j.y, pluspetit(j));

    solveur::ajuster(lignes);

    // Adjustments can leave a child below y; for a clue beginning "Si chacun perdait", every child
    // is then raised by y, so with y 4 a smallest of 3 becomes 7.
    if (releve && pluspetit(j) < j.y) {
        j.a += j.y;
        j.b += j.y;
        j.c += j.y;
        j.d += j.y;
    }

    // A failed row ends the attempt with its code; e, f, r and the sentences keep the values an
    // earlier attempt left.
    if (const int code = solveur::controler(lignes))
        return code;

    j.e = pluspetit(j);
    j.f = plusgrand(j);
    // Example: e 3 and a drawn r of 4 give e - r of -1, so r falls to 1 and e - r is 2; only an e
    // of 1 or less still fails with codeecartnul.
    j.r = proche(u() * 4 + 1);
    if (j.e - j.r < 1)
        j.r = 1;
    if (j.e - j.r < 1)
        return codeecartnul;

    etatsession &s = session();
    for (int i = 1; i <= k; ++i) {
        const QString &m = modele(i);
        QString phrase = phraseindice(m);
        const QString formule = formuleindice(m);
        // Reset first, so a clue whose sentence has no X leaves 0 here.
        s.valeursx[static_cast<size_t>(i - 1)] = 0;
        // Y goes in before X is sought; X is the formula's value on the adjusted numbers, which a
        // pupil's right numbers must reproduce.
        remplacer(phrase, QLatin1String(" Y"), j.y);
        if (phrase.contains(QLatin1String(" X"))) {
            const int x = evaluerformule(formule);
            if (x < 1)
                return codexnul;
            s.valeursx[static_cast<size_t>(i - 1)] = x;
            remplacer(phrase, QLatin1String(" X"), x);
        }
        s.phrasesindices[static_cast<size_t>(i - 1)] = phrase;
    }
    return 0;
}

// The place of the lowest bit set of a number that is not 0.
int plusbasbit(unsigned long long v)
{
#if defined(__GNUC__) || defined(__clang__)
    // The portable loop shifts until bit 0 is set: 40, binary 101000, gives 3; a 0 would never end
    // it, and controler calls this only while bits remain.
    return __builtin_ctzll(v);
#else
    int n = 0;
    while (!(v & 1ULL)) {
        v >>= 1;
        ++n;
    }
    return n;
#endif
}

} // namespace

namespace solveur {

std::bitset<54> lignes(const QString &formules)
{
    std::bitset<54> resultat;
    for (int l = 1; l <= derniereligne; ++l) {
        // The first matching pattern sets the row; the break skips its other patterns.
        for (const char *motif : table()[static_cast<size_t>(l)].motifs) {
            if (formules.contains(entreguillemets(QString::fromLatin1(motif)))) {
                resultat.set(static_cast<size_t>(l));
                break;
            }
        }
    }
    return resultat;
}

void ajuster(const std::bitset<54> &lignes)
{
    // Rows run in increasing order and one may undo an earlier one, so the result is only a
    // proposal that controler must test.
    for (int l = 1; l <= dernierajustement; ++l)
        if (lignes.test(static_cast<size_t>(l)))
            ajusterligne(l, session().jeuxenfants);
}

int controler(const std::bitset<54> &lignes)
{
    // Only the rows that apply, lowest first: a search checks thousands of values
    // against the same few rows.
    const JeuxEnfants &j = session().jeuxenfants;
    // (1 << 44) - 1 keeps bits 0 to 43 and ~1 clears bit 0. The 54 bits fit in 64, so to_ullong
    // does not throw; reste &= reste - 1 clears the lowest set bit each turn.
    constexpr unsigned long long controles = ((1ULL << (derniercontrole + 1)) - 1) & ~1ULL;
    for (unsigned long long reste = lignes.to_ullong() & controles; reste != 0; reste &= reste - 1) {
        const int l = plusbasbit(reste);
        if (!condition(l, j))
            return table()[static_cast<size_t>(l)].code;
    }
    return 0;
}

int verifier(const std::bitset<54> &applicables, const QString &formule, int i)
{
    // Positions outside 1 to 6 are never compared with an X.
    const bool avecx = i >= 1 && i <= 6 && phraseindice(modele(i)).contains(QLatin1String(" X"));
    return verifier(applicables, formule, i, avecx);
}

int verifier(const std::bitset<54> &applicables, const QString &formule, int i, bool avecx)
{
    etatsession &s = session();
    const JeuxEnfants &j = s.jeuxenfants;
    int code = controler(applicables);
    if (code == 0) {
        // The clamp keeps the index inside the six places of valeursx.
        const size_t position = static_cast<size_t>(std::clamp(i, 1, 6) - 1);
        const int x = s.valeursx[position];
        bool borne = false;
        // Only the lowest applying bound row decides; the X comparison runs only when none
        // applies.
        for (int l = premiereverification; l <= derniereligne; ++l) {
            if (applicables.test(static_cast<size_t>(l))) {
                code = verifierborne(l, j, x);
                borne = true;
                break;
            }
        }
        // Example: with X 3 for a-c, a 8 and c 5 pass, while a 8 and c 4 give 4 and fail with
        // codevaleurx.
        if (!borne && avecx && i >= 1 && i <= 6 && evaluerformule(formule) != x)
            code = codevaleurx;
    }
    s.codeechec = code;
    return code;
}

int tentatives()
{
    return tentativesfaites;
}

} // namespace solveur

QString formuleschoisies(int k)
{
    QString texte;
    const auto &catalogue = session().catalogueindices;
    // At most six clues; a skipped number adds no empty pair of guillemets.
    for (int i = 1; i <= std::min(k, 6); ++i) {
        const int numero = session().indiceschoisis[static_cast<size_t>(i - 1)];
        if (numero < 0 || numero > 50 || catalogue[static_cast<size_t>(numero)].isEmpty())
            continue;
        texte += entreguillemets(formuleindice(catalogue[static_cast<size_t>(numero)]));
    }
    return texte;
}

void chercherjeux(const QString &formules, int basse, int haute, int k)
{
    etatsession &s = session();
    // k stays within the six clue positions that modele and valeursx are read at.
    k = std::clamp(k, 0, 6);
    // With no whole number of 1 or more in the interval the draw of a child could
    // never end: the search fails at once.
    if (haute < 1) {
        tentativesfaites = 0;
        s.codeechec = codeecartnul;
        s.coderetour = 1;
        return;
    }
    const std::bitset<54> applicables = solveur::lignes(formules);
    bool releve = false;
    // tentative uses releve to raise all children by y when one is below it.
    for (int i = 1; i <= k; ++i)
        if (phraseindice(modele(i)).startsWith(QStringLiteral("Si chacun perdait")))
            releve = true;

    tentativesfaites = 0;
    // Each attempt draws anew; success stops at once, and after the last failure codeechec keeps
    // that attempt's code.
    for (int t = 0; t < tentativesmax; ++t) {
        ++tentativesfaites;
        s.codeechec = tentative(applicables, releve, basse, haute, k);
        if (s.codeechec == 0) {
            s.coderetour = 0;
            return;
        }
    }
    s.coderetour = 1;
}

int verifierindice(const QString &formule, int i)
{
    // lignes needs the guillemets to match whole formulas; evaluerformule needs them gone.
    return solveur::verifier(solveur::lignes(formule), sansguillemets(formule), i);
}

int evaluerformule(const QString &formule)
{
    const JeuxEnfants &j = session().jeuxenfants;
    int total = 0;
    int operande = 0;
    // Example: a-c with a 8 and c 5 adds 8, then takes 5 off after the minus, giving 3; >e-r with
    // e 3 and r 1 gives 2.
    for (qsizetype i = 0; i < formule.size(); ++i) {
        const QChar ch = formule.at(i);
        if (ch == QLatin1Char('+') || ch == QLatin1Char('-') || ch == QLatin1Char('<') || ch == QLatin1Char('>'))
            continue;
        switch (ch.unicode()) {
        case 'a': operande = j.a; break;
        case 'b': operande = j.b; break;
        case 'c': operande = j.c; break;
        case 'd': operande = j.d; break;
        case 'e': operande = j.e; break;
        case 'f': operande = j.f; break;
        case 'r': operande = j.r; break;
        case 'y': operande = j.y; break;
        default: break;
        }
        // A letter's sign is the character just before it; the first character counts as preceded
        // by a plus, and a < or > counts as a plus only at index 0.
        const QChar avant = i == 0 ? QLatin1Char('+') : formule.at(i - 1);
        if (avant == QLatin1Char('-'))
            total -= operande;
        else if (avant == QLatin1Char('+')
                 || ((avant == QLatin1Char('<') || avant == QLatin1Char('>')) && i == 1))
            total += operande;
    }
    return total;
}
