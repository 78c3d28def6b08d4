#include "sortes.h"

#include <algorithm>
#include <array>
#include <vector>

namespace fairelecons {
namespace {

using H = HasardFixe;

// --- Sizes ---------------------------------------------------------------------

// The largest count of a problem: about half the lesson's scale for problem 1, the
// whole scale for problem 10. Help problems keep small numbers.
qint64 plafond(const Contexte &c)
{
    const qint64 base = std::max<qint64>(6, c.grandeur * (40 + 6 * c.rang) / 100);
    if (c.aide)
        return std::min(base, std::clamp<qint64>(c.grandeur / 4, 4, 100));
    return base;
}

// A count from bas to haut. Help problems take round tens once the numbers pass 60,
// so that they are simpler to work out than the base problem.
qint64 compte(const Contexte &c, H &h, qint64 bas, qint64 haut)
{
    if (c.aide && haut >= 60) {
        const qint64 b = (bas + 9) / 10;
        const qint64 e = haut / 10;
        if (b <= e)
            return 10 * h.entre(b, e);
    }
    return h.entre(bas, haut);
}

// The two factors of a product for the lesson: the multiplication tables in the
// first two grades, then a number of two digits by one digit, then of three digits
// by one digit or two by two, then larger. The help problem stays in the small
// tables.
void facteurs(const Contexte &c, H &h, qint64 &n, qint64 &k)
{
    if (c.aide) {
        // Small tables, or round tens no larger than the problem's groups when
        // they are large (a bus of 40 pupils, not of 3).
        const qint64 kb = c.base && c.base->nombres.count(QStringLiteral("k"))
                              ? c.base->nombres.at(QStringLiteral("k")).partieEntiere() : 0;
        n = h.entre(2, 5);
        k = kb >= 20 ? 10 * h.entre(2, kb / 10) : h.entre(2, 6);
        return;
    }
    if (c.lecon < 51) {
        n = h.entre(2, std::min(9, 3 + c.rang));
        k = h.entre(2, 10);
    } else if (c.lecon < 76) {
        n = h.entre(2, std::min(9, 2 + c.rang));
        k = h.entre(11, std::min(99, 20 + 8 * c.rang));
    } else if (c.lecon < 101) {
        if (c.rang <= 5) {
            n = h.entre(3, 9);
            k = h.entre(25, 60 + 40 * c.rang);
        } else {
            n = h.entre(11, 25);
            k = h.entre(11, 40 + 4 * c.rang);
        }
    } else {
        n = h.entre(11, 12 + 2 * c.rang);
        k = h.entre(12, 30 + 6 * c.rang);
    }
}

// The dearest price of a story, in dollars, for the lesson and the place in it.
qint64 dollarsMax(const Contexte &c)
{
    qint64 d = 300;
    if (c.lecon < 41)
        d = 20;
    else if (c.lecon < 61)
        d = 50;
    else if (c.lecon < 76)
        d = 20;
    else if (c.lecon < 101)
        d = 40;
    else if (c.lecon < 126)
        d = 80;
    if (c.aide)
        return std::min<qint64>(10, d);
    return std::max<qint64>(5, d * (40 + 6 * c.rang) / 100);
}

// A price in cents. Whole dollars before the decimals and in help problems; then
// quarters, then multiples of five cents, and in the last grades prices such as
// 3,99 $.
qint64 prixTire(const Contexte &c, H &h, qint64 bas, qint64 haut)
{
    const qint64 dollars = h.entre(bas, haut);
    if (!c.decimaux() || c.aide)
        return dollars * 100;
    if (c.lecon < 76)
        return dollars * 100 + 25 * h.entre(0, 3);
    if (c.lecon >= 101 && h.uneFoisSur(4))
        return dollars * 100 + 99;
    return dollars * 100 + 5 * h.entre(0, 19);
}

// A measure in thousandths from bas to haut units: whole before the decimals, then
// with one decimal, then with two from lesson 91. Help problems use halves.
qint64 mesure(const Contexte &c, H &h, qint64 bas, qint64 haut)
{
    if (!c.decimaux())
        return 1000 * h.entre(bas, haut);
    if (c.aide)
        return 500 * h.entre(2 * bas, 2 * haut);
    if (c.lecon < 91 || h.uneFoisSur(2))
        return 100 * h.entre(10 * bas + 1, 10 * haut);
    return 10 * h.entre(100 * bas + 1, 100 * haut);
}

// A number of the help problem: from bas to haut, or up to one less than the
// base problem's own number of that slot when it is larger, so that help problems
// vary as much as their problems do and never take a larger number.
qint64 pourAide(const Contexte &c, H &h, const char *nom, qint64 bas, qint64 haut)
{
    const QString cle = QLatin1String(nom);
    if (!c.base || !c.base->nombres.count(cle))
        return h.entre(bas, haut);
    const qint64 deBase = c.base->nombres.at(cle).partieEntiere();
    return h.entre(bas, std::max(bas, std::min(std::max(haut, deBase - 1), deBase)));
}

// A round number from bas to haut: the largest of the steps 100, 50, 10 and 5
// that has a multiple there, or any number below 20 or when none has; -1 when the
// range is empty.
qint64 rondEntre(H &h, qint64 bas, qint64 haut)
{
    if (bas > haut)
        return -1;
    if (haut < 20)
        return h.entre(bas, haut);
    for (const qint64 pas : {100, 50, 10, 5}) {
        const qint64 b = (bas + pas - 1) / pas;
        const qint64 e = haut / pas;
        if (b <= e)
            return pas * h.entre(b, e);
    }
    return h.entre(bas, haut);
}

// The story's lower bound of a slot for the help problem, 0 when it has none.
qint64 plancherAide(const Contexte &c, const char *nom)
{
    if (!c.aide || !c.bornes)
        return 0;
    const auto it = c.bornes->find(QLatin1String(nom));
    return it == c.bornes->end() ? 0 : it->second.first;
}

// A number of the help problem kept true to the story: below the story's lower
// bound for that slot (shoes of 1 $, a school of 6 pupils), a round number from
// that bound up to the base problem's own number takes its place. The value and
// the result are in units of `unite` (100 for prices in cents); the base problem's
// numbers pass unchanged.
qint64 vraisemblable(const Contexte &c, H &h, const char *nom, qint64 valeur, qint64 unite = 1)
{
    const qint64 bas = plancherAide(c, nom);
    if (valeur >= bas * unite)
        return valeur;
    // Easier numbers: no more than twice the bound (a bicycle of 80 to 160 $).
    qint64 haut = std::min(c.bornes->at(QLatin1String(nom)).second, std::max<qint64>(2 * bas, bas + 4));
    const QString cle = QLatin1String(nom);
    if (c.base && c.base->nombres.count(cle))
        haut = std::min(haut, c.base->nombres.at(cle).partieEntiere());
    const qint64 v = rondEntre(h, bas, haut);
    return v < 0 ? valeur : v * unite; // an empty range: the bounds refuse the draw
}

// A price in cents for the slot of that name, true to the story in the help
// problem too.
qint64 prix(const Contexte &c, H &h, const char *nom, qint64 bas, qint64 haut)
{
    return vraisemblable(c, h, nom, prixTire(c, h, bas, haut), 100);
}

Nombre entier(qint64 n) { return Nombre::entier(n); }
Nombre argent(qint64 cents) { return Nombre::dollars(cents); }
Nombre mesureNombre(qint64 milliemes) { return Nombre::decimal(milliemes); }

QString calc(const Nombre &n) { return ecrireCalcul(n); }

// One calculator line: the numbers joined by the operators ("12 + 5").
QString ligne(std::initializer_list<QString> morceaux)
{
    QStringList l(morceaux);
    return l.join(QLatin1Char(' '));
}

const QString plus = QStringLiteral("+");
const QString moins = QStringLiteral("-");
const QString fois = QStringLiteral("x");
const QString divise = QString(QChar(0x00F7));

// A number of the answer, as the previous calculator line gives it.
QString resultat(qint64 milliemes) { return ecrireMilliemes(milliemes); }

// --- Adding and taking away ------------------------------------------------------

bool ajout(const Contexte &c, H &h, Tirage &t)
{
    const qint64 p = plafond(c);
    const qint64 a = compte(c, h, 2, p - 2);
    const qint64 b = compte(c, h, 2, p - a);
    if (a + b > p)
        return false;
    t.nombres = {{QStringLiteral("a"), entier(a)}, {QStringLiteral("b"), entier(b)}};
    t.reponse = entier(a + b);
    t.calculs = {ligne({calc(entier(a)), plus, calc(entier(b))})};
    return true;
}

bool retrait(const Contexte &c, H &h, Tirage &t)
{
    const qint64 p = plafond(c);
    const qint64 a = compte(c, h, std::max<qint64>(5, p / 2), p);
    const qint64 b = compte(c, h, 2, a - 2);
    if (a - b < 2)
        return false;
    t.nombres = {{QStringLiteral("a"), entier(a)}, {QStringLiteral("b"), entier(b)}};
    t.reponse = entier(a - b);
    t.calculs = {ligne({calc(entier(a)), moins, calc(entier(b))})};
    return true;
}

// What is missing: a is owned, b is wanted.
bool complement(const Contexte &c, H &h, Tirage &t)
{
    const qint64 p = plafond(c);
    const qint64 b = compte(c, h, std::max<qint64>(5, p / 2), p);
    const qint64 a = compte(c, h, 2, b - 2);
    if (b - a < 2)
        return false;
    t.nombres = {{QStringLiteral("a"), entier(a)}, {QStringLiteral("b"), entier(b)}};
    t.reponse = entier(b - a);
    t.calculs = {ligne({calc(entier(b)), moins, calc(entier(a))})};
    return true;
}

bool ajout3(const Contexte &c, H &h, Tirage &t)
{
    const qint64 p = std::max<qint64>(9, plafond(c));
    const qint64 a = compte(c, h, 2, p / 3);
    const qint64 b = compte(c, h, 2, p / 3);
    const qint64 d = compte(c, h, 2, p / 3);
    t.nombres = {{QStringLiteral("a"), entier(a)}, {QStringLiteral("b"), entier(b)},
                 {QStringLiteral("c"), entier(d)}};
    t.reponse = entier(a + b + d);
    t.calculs = {ligne({calc(entier(a)), plus, calc(entier(b)), plus, calc(entier(d))})};
    return true;
}

// a, then b more, then c fewer.
bool ajoutretrait(const Contexte &c, H &h, Tirage &t)
{
    const qint64 p = std::max<qint64>(10, plafond(c));
    const qint64 a = compte(c, h, 3, p / 2);
    const qint64 b = compte(c, h, 2, p / 2);
    const qint64 d = compte(c, h, 2, a + b - 2);
    if (a + b - d < 2 || d == a || d == b)
        return false;
    t.nombres = {{QStringLiteral("a"), entier(a)}, {QStringLiteral("b"), entier(b)},
                 {QStringLiteral("c"), entier(d)}};
    t.reponse = entier(a + b - d);
    t.calculs = {ligne({calc(entier(a)), plus, calc(entier(b)), moins, calc(entier(d))})};
    return true;
}

// a, then b fewer, then c fewer again.
bool retrait2(const Contexte &c, H &h, Tirage &t)
{
    const qint64 p = std::max<qint64>(12, plafond(c));
    const qint64 a = compte(c, h, std::max<qint64>(8, p / 2), p);
    const qint64 b = compte(c, h, 2, a / 2);
    const qint64 d = compte(c, h, 2, a - b - 2);
    if (a - b - d < 2 || b == d)
        return false;
    t.nombres = {{QStringLiteral("a"), entier(a)}, {QStringLiteral("b"), entier(b)},
                 {QStringLiteral("c"), entier(d)}};
    t.reponse = entier(a - b - d);
    t.calculs = {ligne({calc(entier(a)), moins, calc(entier(b)), moins, calc(entier(d))})};
    return true;
}

// a, then b fewer, then c more.
bool retraitajout(const Contexte &c, H &h, Tirage &t)
{
    const qint64 p = std::max<qint64>(10, plafond(c));
    const qint64 a = compte(c, h, std::max<qint64>(5, p / 2), p);
    const qint64 b = compte(c, h, 2, a - 2);
    const qint64 d = compte(c, h, 2, std::max<qint64>(2, p / 2));
    if (b == d || a - b < 1)
        return false;
    t.nombres = {{QStringLiteral("a"), entier(a)}, {QStringLiteral("b"), entier(b)},
                 {QStringLiteral("c"), entier(d)}};
    t.reponse = entier(a - b + d);
    t.calculs = {ligne({calc(entier(a)), moins, calc(entier(b)), plus, calc(entier(d))})};
    return true;
}

// A has a, B has b more than A: how many together?
bool comparaison2(const Contexte &c, H &h, Tirage &t)
{
    const qint64 p = std::max<qint64>(12, plafond(c));
    const qint64 a = compte(c, h, std::max<qint64>(3, p / 6), p / 2);
    const qint64 b = compte(c, h, 2, std::max<qint64>(2, p / 4));
    t.nombres = {{QStringLiteral("a"), entier(a)}, {QStringLiteral("b"), entier(b)}};
    t.reponse = entier(2 * a + b);
    t.calculs = {ligne({calc(entier(a)), plus, calc(entier(b))}),
                 ligne({calc(entier(a)), plus, resultat(1000 * (a + b))})};
    return true;
}

// --- Multiplying and dividing ----------------------------------------------------

// n groups of k.
bool groupes(const Contexte &c, H &h, Tirage &t)
{
    qint64 n = 0;
    qint64 k = 0;
    facteurs(c, h, n, k);
    t.nombres = {{QStringLiteral("n"), entier(n)}, {QStringLiteral("k"), entier(k)}};
    t.reponse = entier(n * k);
    t.calculs = {ligne({calc(entier(n)), fois, calc(entier(k))})};
    return true;
}

// t shared equally among n: k each.
bool partage(const Contexte &c, H &h, Tirage &t)
{
    qint64 n = 0;
    qint64 k = 0;
    facteurs(c, h, n, k);
    t.nombres = {{QStringLiteral("n"), entier(n)}, {QStringLiteral("t"), entier(n * k)}};
    t.reponse = entier(k);
    t.calculs = {ligne({calc(entier(n * k)), divise, calc(entier(n))})};
    return true;
}

// t put in packs of k: n packs.
bool paquets(const Contexte &c, H &h, Tirage &t)
{
    qint64 n = 0;
    qint64 k = 0;
    facteurs(c, h, n, k);
    std::swap(n, k);
    if (k < 2 || k > 50)
        return false;
    t.nombres = {{QStringLiteral("k"), entier(k)}, {QStringLiteral("t"), entier(n * k)}};
    t.reponse = entier(n);
    t.calculs = {ligne({calc(entier(n * k)), divise, calc(entier(k))})};
    return true;
}

// a, and k times as many.
bool foisplus(const Contexte &c, H &h, Tirage &t)
{
    const qint64 k = c.aide ? 2 : h.entre(2, c.rang < 6 ? 4 : 6);
    const qint64 a = compte(c, h, 3, std::max<qint64>(4, plafond(c) / k));
    t.nombres = {{QStringLiteral("a"), entier(a)}, {QStringLiteral("k"), entier(k)}};
    t.reponse = entier(a * k);
    t.calculs = {ligne({calc(entier(a)), fois, calc(entier(k))})};
    return true;
}

// A fixed number of things in one unit: 12 in a dozen, 7 days in a week...
bool conversion(const Contexte &c, H &h, Tirage &t, qint64 facteur, qint64 plus)
{
    const qint64 d = c.aide ? pourAide(c, h, "d", 2, 3) : h.entre(3, plus + c.rang);
    t.nombres = {{QStringLiteral("d"), entier(d)}};
    t.reponse = entier(d * facteur);
    t.calculs = {ligne({calc(entier(d)), fois, QString::number(facteur)})};
    return true;
}

bool douzaines(const Contexte &c, H &h, Tirage &t) { return conversion(c, h, t, 12, 3); }
bool semaines(const Contexte &c, H &h, Tirage &t) { return conversion(c, h, t, 7, 4); }
bool anneesmois(const Contexte &c, H &h, Tirage &t) { return conversion(c, h, t, 12, 4); }
bool anneessemaines(const Contexte &c, H &h, Tirage &t) { return conversion(c, h, t, 52, 4); }
bool joursheures(const Contexte &c, H &h, Tirage &t) { return conversion(c, h, t, 24, 3); }
bool anneesjours(const Contexte &c, H &h, Tirage &t) { return conversion(c, h, t, 365, 1); }

// The other way: so many days make how many weeks?
bool jourssemaines(const Contexte &c, H &h, Tirage &t)
{
    const qint64 w = c.aide ? pourAide(c, h, "w", 2, 3) : h.entre(3, 4 + c.rang);
    t.nombres = {{QStringLiteral("t"), entier(7 * w)}};
    t.reponse = entier(w);
    t.calculs = {ligne({calc(entier(7 * w)), divise, QStringLiteral("7")})};
    return true;
}

bool moisannees(const Contexte &c, H &h, Tirage &t)
{
    const qint64 y = c.aide ? pourAide(c, h, "y", 2, 3) : h.entre(3, 4 + c.rang);
    t.nombres = {{QStringLiteral("t"), entier(12 * y)}};
    t.reponse = entier(y);
    t.calculs = {ligne({calc(entier(12 * y)), divise, QStringLiteral("12")})};
    return true;
}

// n groups of k, then c more (or fewer).
bool groupesplusmoins(const Contexte &c, H &h, Tirage &t, bool ajoute)
{
    qint64 n = 0;
    qint64 k = 0;
    facteurs(c, h, n, k);
    k = vraisemblable(c, h, "k", k);
    const qint64 d = compte(c, h, 2, std::max<qint64>(3, ajoute ? n * k / 2 : n * k - 2));
    if (n * k - d < 2 && !ajoute)
        return false;
    t.nombres = {{QStringLiteral("n"), entier(n)}, {QStringLiteral("k"), entier(k)},
                 {QStringLiteral("c"), entier(d)}};
    t.reponse = entier(ajoute ? n * k + d : n * k - d);
    t.calculs = {ligne({calc(entier(n)), fois, calc(entier(k))}),
                 ligne({resultat(1000 * n * k), ajoute ? plus : moins, calc(entier(d))})};
    return true;
}

bool groupesplus(const Contexte &c, H &h, Tirage &t) { return groupesplusmoins(c, h, t, true); }
bool groupesmoins(const Contexte &c, H &h, Tirage &t) { return groupesplusmoins(c, h, t, false); }

// a and b put together, then shared equally among n.
bool partagedeux(const Contexte &c, H &h, Tirage &t)
{
    qint64 n = 0;
    qint64 k = 0;
    facteurs(c, h, n, k);
    const qint64 total = n * k;
    if (total < 6)
        return false;
    const qint64 a = compte(c, h, std::max<qint64>(2, total * 3 / 10), total * 7 / 10);
    const qint64 b = total - a;
    if (b < 2 || a == b)
        return false;
    t.nombres = {{QStringLiteral("a"), entier(a)}, {QStringLiteral("b"), entier(b)},
                 {QStringLiteral("n"), entier(n)}};
    t.reponse = entier(k);
    t.calculs = {ligne({calc(entier(a)), plus, calc(entier(b))}),
                 ligne({resultat(1000 * total), divise, calc(entier(n))})};
    return true;
}

// Saving s each week from a to reach b: how many weeks?
bool epargneobjectif(const Contexte &c, H &h, Tirage &t)
{
    qint64 n = 0;
    qint64 k = 0;
    facteurs(c, h, n, k);
    const qint64 s = std::min(n, k);
    const qint64 semainesNombre = std::max(n, k);
    if (s < 2 || semainesNombre > 30)
        return false;
    qint64 a = compte(c, h, 2, std::max<qint64>(3, s * semainesNombre / 2));
    // The help problem saves towards the same kind of goal (a bicycle of 80 $
    // at least): what is already saved makes up the difference, in round tens.
    const qint64 but = plancherAide(c, "b");
    if (a + s * semainesNombre < but)
        a = 10 * ((but - s * semainesNombre + 9) / 10 + h.entre(0, 2));
    const qint64 b = a + s * semainesNombre;
    t.nombres = {{QStringLiteral("a"), Nombre::dollars(a * 100)},
                 {QStringLiteral("b"), Nombre::dollars(b * 100)},
                 {QStringLiteral("s"), Nombre::dollars(s * 100)}};
    t.reponse = entier(semainesNombre);
    t.calculs = {ligne({calc(argent(b * 100)), moins, calc(argent(a * 100))}),
                 ligne({resultat(1000 * (b - a)), divise, calc(argent(s * 100))})};
    return true;
}

// --- Money -------------------------------------------------------------------------

bool achat(const Contexte &c, H &h, Tirage &t)
{
    const qint64 m = dollarsMax(c);
    const qint64 a = prix(c, h, "a", 1, m);
    const qint64 b = prix(c, h, "b", 1, m);
    if (a == b)
        return false;
    t.nombres = {{QStringLiteral("a"), argent(a)}, {QStringLiteral("b"), argent(b)}};
    t.reponse = argent(a + b);
    t.calculs = {ligne({calc(argent(a)), plus, calc(argent(b))})};
    return true;
}

bool achat3(const Contexte &c, H &h, Tirage &t)
{
    const qint64 m = dollarsMax(c);
    const qint64 a = prix(c, h, "a", 1, m);
    const qint64 b = prix(c, h, "b", 1, m);
    const qint64 d = prix(c, h, "c", 1, m);
    if (a == b || b == d || a == d)
        return false;
    t.nombres = {{QStringLiteral("a"), argent(a)}, {QStringLiteral("b"), argent(b)},
                 {QStringLiteral("c"), argent(d)}};
    t.reponse = argent(a + b + d);
    t.calculs = {ligne({calc(argent(a)), plus, calc(argent(b)), plus, calc(argent(d))})};
    return true;
}

// The smallest banknote that pays a sum, sometimes the next one up (the notes of
// 5, 10, 20, 50 and 100 $).
qint64 billet(H &h, qint64 cents)
{
    static const std::array<qint64, 5> billets = {5, 10, 20, 50, 100};
    for (size_t i = 0; i < billets.size(); ++i) {
        if (billets[i] * 100 > cents) {
            const bool suivant = i + 1 < billets.size() && h.uneFoisSur(3);
            return (suivant ? billets[i + 1] : billets[i]) * 100;
        }
    }
    return 0;
}

// Paying p for a price a: the change.
bool monnaie(const Contexte &c, H &h, Tirage &t)
{
    const qint64 a = prix(c, h, "a", 2, dollarsMax(c));
    const qint64 p = billet(h, a);
    if (p == 0 || p - a < 200)
        return false;
    t.nombres = {{QStringLiteral("a"), argent(a)}, {QStringLiteral("p"), argent(p)}};
    t.reponse = argent(p - a);
    t.calculs = {ligne({calc(argent(p)), moins, calc(argent(a))})};
    return true;
}

// Paying p for two prices a and b.
bool monnaie2(const Contexte &c, H &h, Tirage &t)
{
    const qint64 m = std::max<qint64>(4, dollarsMax(c) / 2);
    const qint64 a = prix(c, h, "a", 1, m);
    const qint64 b = prix(c, h, "b", 1, m);
    const qint64 p = billet(h, a + b);
    if (a == b || p == 0 || p - a - b < 100)
        return false;
    t.nombres = {{QStringLiteral("a"), argent(a)}, {QStringLiteral("b"), argent(b)},
                 {QStringLiteral("p"), argent(p)}};
    t.reponse = argent(p - a - b);
    t.calculs = {ligne({calc(argent(a)), plus, calc(argent(b))}),
                 ligne({calc(argent(p)), moins, resultat(10 * (a + b))})};
    return true;
}

// n things at u each.
bool prixunitaire(const Contexte &c, H &h, Tirage &t)
{
    const qint64 n = c.aide ? pourAide(c, h, "n", 2, 4) : h.entre(2, std::min<qint64>(12, 3 + c.rang));
    const qint64 u = prix(c, h, "u", 1, std::max<qint64>(3, dollarsMax(c) / 3));
    t.nombres = {{QStringLiteral("n"), entier(n)}, {QStringLiteral("u"), argent(u)}};
    t.reponse = argent(n * u);
    t.calculs = {ligne({calc(entier(n)), fois, calc(argent(u))})};
    return true;
}

// A sum t shared equally among n: each one's share, to the cent.
bool prixpartage(const Contexte &c, H &h, Tirage &t)
{
    const qint64 n = c.aide ? pourAide(c, h, "n", 2, 4) : h.entre(2, std::min<qint64>(10, 3 + c.rang / 2));
    qint64 part = prixTire(c, h, 2, std::max<qint64>(c.aide ? 4 : 8, dollarsMax(c) / 2));
    if (!c.divisionDecimale())
        part = part / 100 * 100; // whole dollars: a whole number divided
    // A help problem keeps the story's total (a bus hired for 100 $ at least) and
    // its share (a thing of 2 $ at least): a round share that reaches both.
    const qint64 plancherPart = std::max((plancherAide(c, "t") + n - 1) / n, plancherAide(c, "reponse"));
    if (part < 100 * plancherPart) {
        const qint64 baseT = c.base ? c.base->nombres.at(QStringLiteral("t")).partieEntiere() : 0;
        part = 100 * rondEntre(h, plancherPart, baseT / n);
        if (part < 0)
            return false;
    }
    if (c.divisionDecimale() && !c.aide && h.uneFoisSur(2))
        part = 100 * (part / 100) + h.entre(1, 99);
    t.nombres = {{QStringLiteral("n"), entier(n)}, {QStringLiteral("t"), argent(n * part)}};
    t.reponse = argent(part);
    t.calculs = {ligne({calc(argent(n * part)), divise, calc(entier(n))})};
    return true;
}

// Having p, buying n things at u each: what is left.
bool budget(const Contexte &c, H &h, Tirage &t)
{
    const qint64 n = c.aide ? pourAide(c, h, "n", 2, 3) : h.entre(2, std::min<qint64>(8, 2 + c.rang / 2));
    const qint64 u = prix(c, h, "u", 1, std::max<qint64>(3, dollarsMax(c) / 4));
    const qint64 p = billet(h, n * u);
    if (p == 0 || p - n * u < 100)
        return false;
    t.nombres = {{QStringLiteral("n"), entier(n)}, {QStringLiteral("u"), argent(u)},
                 {QStringLiteral("p"), argent(p)}};
    t.reponse = argent(p - n * u);
    t.calculs = {ligne({calc(entier(n)), fois, calc(argent(u))}),
                 ligne({calc(argent(p)), moins, resultat(10 * n * u)})};
    return true;
}

// So much each week, or each month, for d weeks or months.
bool parperiode(const Contexte &c, H &h, Tirage &t)
{
    const qint64 d = c.aide ? pourAide(c, h, "d", 2, 4) : h.entre(3, 4 + c.rang);
    const qint64 s = prix(c, h, "s", 2, std::max<qint64>(4, dollarsMax(c) / 4));
    t.nombres = {{QStringLiteral("d"), entier(d)}, {QStringLiteral("s"), argent(s)}};
    t.reponse = argent(d * s);
    t.calculs = {ligne({calc(argent(s)), fois, calc(entier(d))})};
    return true;
}

// --- Measures ------------------------------------------------------------------------

// a units of the larger measure, turned into the smaller one (facteur of them each).
bool versPlusPetit(const Contexte &c, H &h, Tirage &t, qint64 facteur, qint64 haut)
{
    const qint64 a = vraisemblable(c, h, "a", mesure(c, h, 1, c.aide ? 3 : std::max<qint64>(2, haut * (40 + 6 * c.rang) / 100)), 1000);
    if (a * facteur % 1000 != 0)
        return false;
    t.nombres = {{QStringLiteral("a"), mesureNombre(a)}};
    t.reponse = entier(a * facteur / 1000);
    t.calculs = {ligne({calc(mesureNombre(a)), fois, QString::number(facteur)})};
    return true;
}

bool metrescm(const Contexte &c, H &h, Tirage &t) { return versPlusPetit(c, h, t, 100, 9); }
bool cmmm(const Contexte &c, H &h, Tirage &t) { return versPlusPetit(c, h, t, 10, 40); }
bool kmmetres(const Contexte &c, H &h, Tirage &t) { return versPlusPetit(c, h, t, 1000, 9); }
bool kggrammes(const Contexte &c, H &h, Tirage &t) { return versPlusPetit(c, h, t, 1000, 9); }
bool litresml(const Contexte &c, H &h, Tirage &t) { return versPlusPetit(c, h, t, 1000, 5); }

// t units of the smaller measure, in the larger one (diviseur of them each).
bool versPlusGrand(const Contexte &c, H &h, Tirage &t, qint64 diviseur, qint64 haut)
{
    qint64 grand = 0;
    if (c.decimaux() && !c.aide)
        grand = 100 * h.entre(11, 10 * std::max<qint64>(2, haut * (40 + 6 * c.rang) / 100));
    else
        grand = 1000 * h.entre(2, c.aide ? 4 : std::max<qint64>(3, haut * (40 + 6 * c.rang) / 100));
    const qint64 petit = grand * diviseur;
    if (petit % 1000 != 0)
        return false;
    t.nombres = {{QStringLiteral("t"), entier(petit / 1000)}};
    t.reponse = mesureNombre(grand);
    t.calculs = {ligne({calc(entier(petit / 1000)), divise, QString::number(diviseur)})};
    return true;
}

bool cmmetres(const Contexte &c, H &h, Tirage &t) { return versPlusGrand(c, h, t, 100, 9); }
bool grammeskg(const Contexte &c, H &h, Tirage &t) { return versPlusGrand(c, h, t, 1000, 9); }
bool metreskm(const Contexte &c, H &h, Tirage &t) { return versPlusGrand(c, h, t, 1000, 9); }

// a m and b cm, then c cm more: the whole length in cm.
bool longueurs(const Contexte &c, H &h, Tirage &t)
{
    const qint64 a = c.aide ? 1 : h.entre(1, 2 + c.rang / 3);
    const qint64 b = c.aide ? 10 * h.entre(1, 5) : h.entre(5, 95);
    const qint64 d = c.aide ? 10 * h.entre(1, 5) : h.entre(5, 95);
    t.nombres = {{QStringLiteral("a"), entier(a)}, {QStringLiteral("b"), entier(b)},
                 {QStringLiteral("c"), entier(d)}};
    t.reponse = entier(100 * a + b + d);
    t.calculs = {ligne({calc(entier(a)), fois, QStringLiteral("100"), plus, calc(entier(b)), plus,
                        calc(entier(d))})};
    return true;
}

// The side of a square, its perimeter.
bool perimetrecarre(const Contexte &c, H &h, Tirage &t)
{
    const qint64 a = mesure(c, h, 2, c.aide ? 5 : std::max<qint64>(4, 3 * c.rang + 5));
    t.nombres = {{QStringLiteral("a"), mesureNombre(a)}};
    t.reponse = mesureNombre(4 * a);
    t.calculs = {ligne({QStringLiteral("4"), fois, calc(mesureNombre(a))})};
    return true;
}

bool perimetrerectangle(const Contexte &c, H &h, Tirage &t)
{
    const qint64 haut = c.aide ? 6 : std::max<qint64>(5, 4 * c.rang + 6);
    const qint64 l = vraisemblable(c, h, "l", mesure(c, h, 2, haut), 1000);
    const qint64 w = vraisemblable(c, h, "w", mesure(c, h, 1, haut), 1000);
    if (w >= l)
        return false;
    t.nombres = {{QStringLiteral("l"), mesureNombre(l)}, {QStringLiteral("w"), mesureNombre(w)}};
    t.reponse = mesureNombre(2 * l + 2 * w);
    t.calculs = {ligne({QStringLiteral("2"), fois, calc(mesureNombre(l)), plus, QStringLiteral("2"), fois,
                        calc(mesureNombre(w))})};
    return true;
}

bool perimetretriangle(const Contexte &c, H &h, Tirage &t)
{
    const qint64 haut = c.aide ? 6 : std::max<qint64>(5, 3 * c.rang + 6);
    const qint64 a = vraisemblable(c, h, "a", mesure(c, h, 2, haut), 1000);
    const qint64 b = vraisemblable(c, h, "b", mesure(c, h, 2, haut), 1000);
    const qint64 d = vraisemblable(c, h, "c", mesure(c, h, 2, haut), 1000);
    // A triangle exists only when each side is shorter than the two others together.
    if (a >= b + d || b >= a + d || d >= a + b || a == b || b == d || a == d)
        return false;
    t.nombres = {{QStringLiteral("a"), mesureNombre(a)}, {QStringLiteral("b"), mesureNombre(b)},
                 {QStringLiteral("c"), mesureNombre(d)}};
    t.reponse = mesureNombre(a + b + d);
    t.calculs = {ligne({calc(mesureNombre(a)), plus, calc(mesureNombre(b)), plus, calc(mesureNombre(d))})};
    return true;
}

// The perimeter p of a square: its side.
bool cotecarre(const Contexte &c, H &h, Tirage &t)
{
    const qint64 a = mesure(c, h, 2, c.aide ? 5 : std::max<qint64>(4, 3 * c.rang + 5));
    t.nombres = {{QStringLiteral("p"), mesureNombre(4 * a)}};
    t.reponse = mesureNombre(a);
    t.calculs = {ligne({calc(mesureNombre(4 * a)), divise, QStringLiteral("4")})};
    return true;
}

// Fencing a rectangle at u dollars the metre.
bool cloture(const Contexte &c, H &h, Tirage &t)
{
    const qint64 l = 1000 * (c.aide ? vraisemblable(c, h, "l", h.entre(3, 5)) : h.entre(6, 10 + 2 * c.rang));
    const qint64 w = 1000 * (c.aide ? vraisemblable(c, h, "w", h.entre(1, 2)) : h.entre(3, 5 + c.rang));
    const qint64 u = prix(c, h, "u", 2, c.aide ? 5 : 12);
    if (w >= l)
        return false;
    const qint64 p = 2 * l + 2 * w;
    t.nombres = {{QStringLiteral("l"), mesureNombre(l)}, {QStringLiteral("w"), mesureNombre(w)},
                 {QStringLiteral("u"), argent(u)}};
    t.reponse = argent(p / 1000 * u);
    t.calculs = {ligne({QStringLiteral("2"), fois, calc(mesureNombre(l)), plus, QStringLiteral("2"), fois,
                        calc(mesureNombre(w))}),
                 ligne({resultat(p), fois, calc(argent(u))})};
    return true;
}

// --- Time ---------------------------------------------------------------------------

// h hours and m minutes, in minutes (or minutes and seconds, in seconds).
bool heuresminutes(const Contexte &c, H &h, Tirage &t)
{
    const qint64 heures = c.aide ? pourAide(c, h, "h", 1, 2) : h.entre(1, 2 + c.rang / 2);
    const qint64 minutes = (c.aide || c.rang <= 3) ? 0 : 5 * h.entre(1, 11);
    t.nombres = {{QStringLiteral("h"), entier(heures)}, {QStringLiteral("m"), entier(minutes)}};
    t.reponse = entier(60 * heures + minutes);
    if (minutes == 0)
        t.calculs = {ligne({calc(entier(heures)), fois, QStringLiteral("60")})};
    else
        t.calculs = {ligne({calc(entier(heures)), fois, QStringLiteral("60"), plus, calc(entier(minutes))})};
    // The story says "h heures" alone or "h h m min"; the words follow the numbers.
    t.mots[QStringLiteral("duree")] = minutes == 0
        ? QString::number(heures) + (heures > 1 ? QStringLiteral(" heures") : QStringLiteral(" heure"))
        : QString::number(heures) + QStringLiteral(" h ") + QString::number(minutes) + QStringLiteral(" min");
    return true;
}

// From h1 h m1 to a later time, how many minutes?
bool duree(const Contexte &c, H &h, Tirage &t)
{
    const qint64 h1 = h.entre(8, 15);
    const qint64 m1 = 5 * h.entre(1, 10);
    const qint64 d = c.aide ? 5 * h.entre(2, 8) : 5 * h.entre(4, std::min<qint64>(22, 8 + 2 * c.rang));
    const qint64 fin = 60 * h1 + m1 + d;
    const qint64 h2 = fin / 60;
    const qint64 m2 = fin % 60;
    if (h2 > h1 + 1 || (h2 == h1 + 1 && m2 == 0))
        return false;
    auto heure = [](qint64 hh, qint64 mm) {
        return QString::number(hh) + QStringLiteral(" h ")
               + QStringLiteral("%1").arg(mm, 2, 10, QLatin1Char('0'));
    };
    t.mots[QStringLiteral("debut")] = heure(h1, m1);
    t.mots[QStringLiteral("fin")] = heure(h2, m2);
    t.reponse = entier(d);
    if (h2 == h1)
        t.calculs = {ligne({QString::number(m2), moins, QString::number(m1)})};
    else
        t.calculs = {ligne({QStringLiteral("60"), moins, QString::number(m1), plus, QString::number(m2)})};
    return true;
}

// --- Fractions of quantities -----------------------------------------------------

// The half, the third or the quarter of N. The help problem takes the same part.
bool fractionsimple(const Contexte &c, H &h, Tirage &t)
{
    static const std::array<const char *, 3> noms = {"la moitié", "le tiers", "le quart"};
    qint64 d = h.entre(2, c.lecon < 76 ? 2 : 4);
    if (c.base)
        d = c.base->nombres.at(QStringLiteral("d")).partieEntiere();
    const qint64 part = c.aide ? h.entre(2, 8)
                               : compte(c, h, 3, std::min<qint64>(12 + 6 * c.rang, std::max<qint64>(4, plafond(c) / d)));
    t.nombres = {{QStringLiteral("t"), entier(d * part)}, {QStringLiteral("d"), entier(d)}};
    const QString nom = QString::fromUtf8(noms[static_cast<size_t>(d - 2)]);
    t.mots[QStringLiteral("part")] = nom;
    t.mots[QStringLiteral("Part")] = nom.left(1).toUpper() + nom.mid(1);
    t.reponse = entier(part);
    t.calculs = {ligne({calc(entier(d * part)), divise, QString::number(d)})};
    return true;
}

// n/d of a quantity; with reste, what is left after taking them.
bool fractionde(const Contexte &c, H &h, Tirage &t, bool reste)
{
    static const std::vector<qint64> denominateurs = {3, 4, 5, 6, 8, 10};
    const qint64 d = c.aide ? h.entre(3, 4) : h.parmi(denominateurs);
    const qint64 n = c.aide ? d - 1 : h.entre(2, d - 1);
    if (std::gcd(n, d) != 1)
        return false;
    // The stories count things a pupil can picture: a few hundred at most.
    const qint64 part = c.aide ? h.entre(2, 6) : compte(c, h, 2, std::min<qint64>(12 + 6 * c.rang, std::max<qint64>(3, plafond(c) / d)));
    const qint64 total = d * part;
    t.nombres = {{QStringLiteral("t"), entier(total)}, {QStringLiteral("n"), entier(n)},
                 {QStringLiteral("d"), entier(d)}};
    t.mots[QStringLiteral("fraction")] = QString::number(n) + QLatin1Char('/') + QString::number(d);
    const QString premiere = ligne({calc(entier(total)), divise, QString::number(d), fois, QString::number(n)});
    if (reste) {
        t.reponse = entier(total - n * part);
        t.calculs = {premiere, ligne({calc(entier(total)), moins, resultat(1000 * n * part)})};
    } else {
        t.reponse = entier(n * part);
        t.calculs = {premiere};
    }
    return true;
}

bool fraction(const Contexte &c, H &h, Tirage &t) { return fractionde(c, h, t, false); }
bool fractionreste(const Contexte &c, H &h, Tirage &t) { return fractionde(c, h, t, true); }

// --- Decimals ---------------------------------------------------------------------

bool decaddition(const Contexte &c, H &h, Tirage &t)
{
    const qint64 haut = c.aide ? 4 : std::max<qint64>(3, c.rang + 3);
    const qint64 a = mesure(c, h, 1, haut);
    const qint64 b = mesure(c, h, 1, haut);
    // A lesson of decimals shows decimals.
    if (a == b || (!c.aide && a % 1000 == 0 && b % 1000 == 0))
        return false;
    t.nombres = {{QStringLiteral("a"), mesureNombre(a)}, {QStringLiteral("b"), mesureNombre(b)}};
    t.reponse = mesureNombre(a + b);
    t.calculs = {ligne({calc(mesureNombre(a)), plus, calc(mesureNombre(b))})};
    return true;
}

bool decsoustraction(const Contexte &c, H &h, Tirage &t)
{
    const qint64 haut = c.aide ? 5 : std::max<qint64>(4, c.rang + 4);
    const qint64 a = mesure(c, h, 2, haut);
    const qint64 b = mesure(c, h, 1, haut);
    if (b >= a || a - b < 500 || (!c.aide && a % 1000 == 0 && b % 1000 == 0))
        return false;
    t.nombres = {{QStringLiteral("a"), mesureNombre(a)}, {QStringLiteral("b"), mesureNombre(b)}};
    t.reponse = mesureNombre(a - b);
    t.calculs = {ligne({calc(mesureNombre(a)), moins, calc(mesureNombre(b))})};
    return true;
}

// n pieces of a each.
bool decmultiplication(const Contexte &c, H &h, Tirage &t)
{
    const qint64 n = c.aide ? pourAide(c, h, "n", 2, 3) : h.entre(2, 3 + c.rang);
    const qint64 a = mesure(c, h, 1, c.aide ? 3 : 2 + c.rang / 2);
    if (!c.aide && a % 1000 == 0)
        return false;
    t.nombres = {{QStringLiteral("a"), mesureNombre(a)}, {QStringLiteral("n"), entier(n)}};
    t.reponse = mesureNombre(n * a);
    t.calculs = {ligne({calc(mesureNombre(a)), fois, calc(entier(n))})};
    return true;
}

// A measure cut into n equal pieces, the piece exact to the thousandth.
bool decdivision(const Contexte &c, H &h, Tirage &t)
{
    const qint64 n = c.aide ? 2 : h.entre(2, std::min<qint64>(8, 2 + c.rang));
    const qint64 piece = c.aide ? 500 * h.entre(4, 6) : mesure(c, h, 2, 3 + c.rang);
    const qint64 total = n * piece;
    if (total % 10 != 0 || (!c.aide && total % 1000 == 0))
        return false;
    t.nombres = {{QStringLiteral("a"), mesureNombre(total)}, {QStringLiteral("n"), entier(n)}};
    t.reponse = mesureNombre(piece);
    t.calculs = {ligne({calc(mesureNombre(total)), divise, calc(entier(n))})};
    return true;
}

// The average of four results.
bool moyenne(const Contexte &c, H &h, Tirage &t)
{
    const qint64 haut = c.aide ? 10 : (c.divisionDecimale() ? 40 + 10 * c.rang : 20 + 5 * c.rang);
    std::array<qint64, 4> v{};
    for (auto &x : v)
        x = h.entre(haut / 2, haut);
    const qint64 somme = v[0] + v[1] + v[2] + v[3];
    if ((c.aide || !c.divisionDecimale()) && somme % 4 != 0)
        return false;
    if (v[0] == v[1] || v[1] == v[2] || v[2] == v[3])
        return false;
    t.nombres = {{QStringLiteral("a"), entier(v[0])}, {QStringLiteral("b"), entier(v[1])},
                 {QStringLiteral("c"), entier(v[2])}, {QStringLiteral("d"), entier(v[3])}};
    t.reponse = mesureNombre(somme * 1000 / 4);
    t.calculs = {ligne({calc(entier(v[0])), plus, calc(entier(v[1])), plus, calc(entier(v[2])), plus,
                        calc(entier(v[3]))}),
                 ligne({resultat(1000 * somme), divise, QStringLiteral("4")})};
    return true;
}

// --- Kinds of reasoning: the unknown start, the unknown referent, fewer times ------

// Had some, won b, now has c: how many at the start? c - b.
bool debutinconnu(const Contexte &c, H &h, Tirage &t)
{
    const qint64 p = plafond(c);
    const qint64 a = compte(c, h, 2, p - 2);
    const qint64 b = compte(c, h, 2, p - a);
    if (a + b > p || a < 2)
        return false;
    t.nombres = {{QStringLiteral("b"), entier(b)}, {QStringLiteral("c"), entier(a + b)}};
    t.reponse = entier(a);
    t.calculs = {ligne({calc(entier(a + b)), moins, calc(entier(b))})};
    return true;
}

// Had some, lost b, has c left: how many at the start? c + b.
bool debutinconnuretrait(const Contexte &c, H &h, Tirage &t)
{
    const qint64 p = plafond(c);
    const qint64 a = compte(c, h, std::max<qint64>(5, p / 2), p);
    const qint64 b = compte(c, h, 2, a - 2);
    if (a - b < 2)
        return false;
    t.nombres = {{QStringLiteral("b"), entier(b)}, {QStringLiteral("c"), entier(a - b)}};
    t.reponse = entier(a);
    t.calculs = {ligne({calc(entier(a - b)), plus, calc(entier(b))})};
    return true;
}

// B has c, that is b more than A: how many has A? c - b.
bool referentinconnu(const Contexte &c, H &h, Tirage &t)
{
    const qint64 p = plafond(c);
    const qint64 total = vraisemblable(c, h, "c", compte(c, h, std::max<qint64>(5, p / 2), p));
    const qint64 b = compte(c, h, 2, total - 2);
    if (total - b < 2)
        return false;
    t.nombres = {{QStringLiteral("b"), entier(b)}, {QStringLiteral("c"), entier(total)}};
    t.reponse = entier(total - b);
    t.calculs = {ligne({calc(entier(total)), moins, calc(entier(b))})};
    return true;
}

// A has a, B has k times fewer (or A has a, k times as many as B): a ÷ k.
bool foismoins(const Contexte &c, H &h, Tirage &t)
{
    const qint64 k = c.aide ? 2 : h.entre(2, c.rang < 6 ? 4 : 8);
    const qint64 r = compte(c, h, 2, std::max<qint64>(3, plafond(c) / k));
    t.nombres = {{QStringLiteral("a"), entier(r * k)}, {QStringLiteral("k"), entier(k)}};
    t.reponse = entier(r);
    t.calculs = {ligne({calc(entier(r * k)), divise, calc(entier(k))})};
    return true;
}

// n put k at a time: how many cars for all (one more for the rest), or how many
// full boxes (the rest left aside).
bool divisionreste(const Contexte &c, H &h, Tirage &t, bool exces)
{
    const qint64 k = c.aide ? vraisemblable(c, h, "k", h.entre(3, 5)) : h.entre(4, std::min<qint64>(12, 4 + c.rang));
    const qint64 q = c.aide ? h.entre(2, 4)
                            : h.entre(3, std::clamp<qint64>(plafond(c) / k, 4, 12 + 2 * c.rang));
    const qint64 r = h.entre(1, k - 1);
    t.nombres = {{QStringLiteral("n"), entier(q * k + r)}, {QStringLiteral("k"), entier(k)}};
    t.reponse = entier(exces ? q + 1 : q);
    t.arrondi = exces ? parExces : parDefaut;
    t.calculs = {ligne({calc(entier(q * k + r)), divise, calc(entier(k))})};
    return true;
}

bool restesup(const Contexte &c, H &h, Tirage &t) { return divisionreste(c, h, t, true); }
bool resteinf(const Contexte &c, H &h, Tirage &t) { return divisionreste(c, h, t, false); }

// A small table of four values, one for each day; the question takes two of them
// (the others are there to be read past): b - d, or a + c.
bool tableau(const Contexte &c, H &h, Tirage &t, bool somme)
{
    const qint64 p = std::max<qint64>(12, plafond(c));
    std::array<qint64, 4> v{};
    for (auto &x : v)
        x = compte(c, h, std::max<qint64>(2, p / 5), p / 2);
    if (v[1] - v[3] < 2 || v[0] == v[1] || v[0] == v[2] || v[1] == v[2] || v[2] == v[3] || v[0] == v[3])
        return false;
    t.nombres = {{QStringLiteral("a"), entier(v[0])}, {QStringLiteral("b"), entier(v[1])},
                 {QStringLiteral("c"), entier(v[2])}, {QStringLiteral("d"), entier(v[3])}};
    if (somme) {
        t.reponse = entier(v[0] + v[2]);
        t.calculs = {ligne({calc(entier(v[0])), plus, calc(entier(v[2]))})};
    } else {
        t.reponse = entier(v[1] - v[3]);
        t.calculs = {ligne({calc(entier(v[1])), moins, calc(entier(v[3]))})};
    }
    return true;
}

bool tableauecart(const Contexte &c, H &h, Tirage &t) { return tableau(c, h, t, false); }
bool tableausomme(const Contexte &c, H &h, Tirage &t) { return tableau(c, h, t, true); }

// --- Area, proportion, best buy --------------------------------------------------

// The side of a rectangle for the lesson: small rooms and gardens, larger later.
qint64 cote(H &h, qint64 bas, qint64 haut)
{
    return h.entre(bas, std::max(bas + 1, haut));
}

// The area of a rectangle, counted in squares of one unit: l x w.
bool aire(const Contexte &c, H &h, Tirage &t)
{
    const qint64 haut = c.aide ? 5 : (c.lecon < 101 ? 4 + c.rang : 8 + 3 * c.rang);
    const qint64 l = cote(h, 3, haut);
    const qint64 w = cote(h, 2, l - 1);
    if (w >= l)
        return false;
    t.nombres = {{QStringLiteral("l"), entier(l)}, {QStringLiteral("w"), entier(w)}};
    t.reponse = entier(l * w);
    t.calculs = {ligne({calc(entier(l)), fois, calc(entier(w))})};
    return true;
}

// A figure made of two rectangles side by side (a room shaped like an L): its
// area in squares of one unit. l x w, m x n, then the sum.
bool airecomposee(const Contexte &c, H &h, Tirage &t)
{
    const qint64 l = c.aide ? vraisemblable(c, h, "l", h.entre(3, 5)) : h.entre(5, 8 + c.rang);
    const qint64 w = c.aide ? vraisemblable(c, h, "w", h.entre(2, 3)) : h.entre(3, l - 1);
    const qint64 m = c.aide ? vraisemblable(c, h, "m", h.entre(2, 4)) : h.entre(2, 3 + c.rang / 2);
    const qint64 n = c.aide ? vraisemblable(c, h, "n", 2) : h.entre(2, 3 + c.rang / 2);
    if (w >= l || n > w || (m == l && n == w))
        return false;
    t.nombres = {{QStringLiteral("l"), entier(l)}, {QStringLiteral("w"), entier(w)},
                 {QStringLiteral("m"), entier(m)}, {QStringLiteral("n"), entier(n)}};
    t.reponse = entier(l * w + m * n);
    t.calculs = {ligne({calc(entier(l)), fois, calc(entier(w))}), ligne({calc(entier(m)), fois, calc(entier(n))}),
                 ligne({resultat(1000 * l * w), plus, resultat(1000 * m * n)})};
    return true;
}

// A box filled with cubes of one unit, l long, w wide and p high: how many
// cubes? l x w, then x p.
bool volume(const Contexte &c, H &h, Tirage &t)
{
    const qint64 l = c.aide ? vraisemblable(c, h, "l", h.entre(3, 5)) : h.entre(5, 8 + c.rang);
    const qint64 w = c.aide ? vraisemblable(c, h, "w", 2) : h.entre(3, l - 1);
    const qint64 p = c.aide ? vraisemblable(c, h, "p", h.entre(2, 3)) : h.entre(2, 3 + c.rang / 2);
    if (w >= l)
        return false;
    t.nombres = {{QStringLiteral("l"), entier(l)}, {QStringLiteral("w"), entier(w)}, {QStringLiteral("p"), entier(p)}};
    t.reponse = entier(l * w * p);
    t.calculs = {ligne({calc(entier(l)), fois, calc(entier(w))}), ligne({resultat(1000 * l * w), fois, calc(entier(p))})};
    return true;
}

// Covering a rectangle at u dollars the square metre: l x w, then x u.
bool airecout(const Contexte &c, H &h, Tirage &t)
{
    const qint64 l = c.aide ? vraisemblable(c, h, "l", h.entre(3, 4)) : cote(h, 4, 6 + c.rang);
    const qint64 w = c.aide ? vraisemblable(c, h, "w", 2) : cote(h, 3, l - 1);
    const qint64 u = prix(c, h, "u", 2, c.aide ? 5 : 15);
    if (w >= l)
        return false;
    t.nombres = {{QStringLiteral("l"), entier(l)}, {QStringLiteral("w"), entier(w)}, {QStringLiteral("u"), argent(u)}};
    t.reponse = argent(l * w * u);
    t.calculs = {ligne({calc(entier(l)), fois, calc(entier(w))}),
                 ligne({resultat(1000 * l * w), fois, calc(argent(u))})};
    return true;
}

// n cost p: how much do m cost? p ÷ n, then x m.
bool proportion(const Contexte &c, H &h, Tirage &t)
{
    const qint64 n = c.aide ? 2 : h.entre(2, 6);
    qint64 u = prix(c, h, "u", 1, std::max<qint64>(4, dollarsMax(c) / 4));
    if (!c.divisionDecimale())
        u = std::max<qint64>(100, u / 100 * 100);
    const qint64 m = c.aide ? h.entre(3, 4) : h.entre(n + 1, n + 3 + c.rang / 2);
    t.nombres = {{QStringLiteral("n"), entier(n)}, {QStringLiteral("m"), entier(m)},
                 {QStringLiteral("p"), argent(n * u)}};
    t.reponse = argent(m * u);
    t.calculs = {ligne({calc(argent(n * u)), divise, calc(entier(n))}),
                 ligne({resultat(10 * u), fois, calc(entier(m))})};
    return true;
}

// Two packs of one thing, n1 for p1 and n2 for p2: the price of one in the
// cheaper pack. The dearer one is worked out first, the cheaper last.
bool meilleurachat(const Contexte &c, H &h, Tirage &t)
{
    const qint64 n1 = c.aide ? 2 : h.entre(2, 4);
    const qint64 n2 = c.aide ? 4 : h.entre(n1 + 2, 10); // a divisor smaller than 11
    qint64 u1 = c.aide ? 100 * h.entre(3, 5) : prix(c, h, "u", 2, std::max<qint64>(4, dollarsMax(c) / 8));
    if (!c.divisionDecimale())
        u1 = u1 / 100 * 100;
    const qint64 baisse = c.aide ? 100 : (c.divisionDecimale() ? 5 * h.entre(1, std::max<qint64>(1, u1 / 25)) : 100 * h.entre(1, std::max<qint64>(1, u1 / 300)));
    const qint64 u2 = u1 - baisse;
    if (u2 < 50)
        return false;
    // Now and then the small pack is the better buy.
    const bool petitMoinsCher = !c.aide && h.uneFoisSur(3);
    const qint64 prixPetit = petitMoinsCher ? u2 : u1;
    const qint64 prixGrand = petitMoinsCher ? u1 : u2;
    t.nombres = {{QStringLiteral("n"), entier(n1)}, {QStringLiteral("m"), entier(n2)},
                 {QStringLiteral("p"), argent(n1 * prixPetit)}, {QStringLiteral("q"), argent(n2 * prixGrand)}};
    t.reponse = argent(u2);
    const QString petit = ligne({calc(argent(n1 * prixPetit)), divise, calc(entier(n1))});
    const QString grand = ligne({calc(argent(n2 * prixGrand)), divise, calc(entier(n2))});
    t.calculs = petitMoinsCher ? QStringList{grand, petit} : QStringList{petit, grand};
    return true;
}

// a is p % of a whole: the whole. a ÷ p x 100.
bool pourcentpartie(const Contexte &c, H &h, Tirage &t)
{
    static const std::vector<qint64> taux = {10, 20, 25, 50, 5, 40, 75, 30, 60};
    const qint64 p = c.aide ? h.parmi(std::vector<qint64>{10, 50}) : h.parmi(taux);
    const qint64 total = c.aide ? 10 * h.entre(2, 10) : h.entre(30, std::max<qint64>(60, 40 * c.rang));
    if (total * p % 100 != 0)
        return false;
    t.nombres = {{QStringLiteral("a"), entier(total * p / 100)}, {QStringLiteral("p"), entier(p)}};
    t.reponse = entier(total);
    t.calculs = {ligne({calc(entier(total * p / 100)), divise, calc(entier(p)), fois, QStringLiteral("100")})};
    return true;
}

// --- Large numbers ---------------------------------------------------------------

// The scale of the large numbers: thousands in the third grade, tens of thousands
// in the fourth, hundreds of thousands after (below a million, so that an answer
// and its unit fit in their box).
qint64 grandeurGrands(const Contexte &c)
{
    const qint64 g = c.lecon < 76 ? 1000 : c.lecon < 101 ? 10000 : c.lecon < 126 ? 100000 : 600000;
    return g * (40 + 6 * c.rang) / 100;
}

// A round number no larger than the base problem's number of that slot: its
// first digit's power of ten, a few times.
qint64 rondSous(const Contexte &c, H &h, const char *nom, qint64 defaut)
{
    const QString cle = QLatin1String(nom);
    const qint64 v = c.base && c.base->nombres.count(cle) ? c.base->nombres.at(cle).partieEntiere() : defaut;
    qint64 p = 1;
    while (p * 10 <= v)
        p *= 10;
    if (v / p < 4 && p >= 10)
        p /= 10;
    return p * h.entre(1, std::max<qint64>(1, std::min<qint64>(9, v / p)));
}

bool grandeaddition(const Contexte &c, H &h, Tirage &t)
{
    const qint64 g = grandeurGrands(c);
    const qint64 a = c.aide ? vraisemblable(c, h, "a", rondSous(c, h, "a", 5000)) : h.entre(g / 5, g / 2);
    const qint64 b = c.aide ? vraisemblable(c, h, "b", rondSous(c, h, "b", 3000)) : h.entre(g / 10, g / 2);
    t.nombres = {{QStringLiteral("a"), entier(a)}, {QStringLiteral("b"), entier(b)}};
    t.reponse = entier(a + b);
    t.calculs = {ligne({calc(entier(a)), plus, calc(entier(b))})};
    return true;
}

bool grandesoustraction(const Contexte &c, H &h, Tirage &t)
{
    const qint64 g = grandeurGrands(c);
    const qint64 a = c.aide ? rondSous(c, h, "a", 5000) : h.entre(g / 2, g);
    const qint64 b = c.aide ? rondSous(c, h, "b", 3000) : h.entre(g / 10, a - g / 10);
    if (a - b < 2)
        return false;
    t.nombres = {{QStringLiteral("a"), entier(a)}, {QStringLiteral("b"), entier(b)}};
    t.reponse = entier(a - b);
    t.calculs = {ligne({calc(entier(a)), moins, calc(entier(b))})};
    return true;
}

bool grandproduit(const Contexte &c, H &h, Tirage &t)
{
    const qint64 g = grandeurGrands(c);
    const qint64 k = c.aide ? h.entre(2, 3) : (c.lecon < 126 ? h.entre(3, 9) : h.entre(12, 30));
    const qint64 a = c.aide ? vraisemblable(c, h, "a", rondSous(c, h, "a", 500)) : h.entre(std::max<qint64>(100, g / (4 * k)), std::max<qint64>(200, g / k));
    t.nombres = {{QStringLiteral("a"), entier(a)}, {QStringLiteral("k"), entier(k)}};
    t.reponse = entier(a * k);
    t.calculs = {ligne({calc(entier(a)), fois, calc(entier(k))})};
    return true;
}

// Three months of visitors against a goal: what is missing? a + b, + c, then
// d - the sum.
bool grandtotal3(const Contexte &c, H &h, Tirage &t)
{
    const qint64 g = grandeurGrands(c) / 3;
    const qint64 a = c.aide ? rondSous(c, h, "a", 3000) : h.entre(g / 4, g);
    const qint64 b = c.aide ? rondSous(c, h, "b", 3000) : h.entre(g / 4, g);
    const qint64 d = c.aide ? rondSous(c, h, "c", 3000) : h.entre(g / 4, g);
    const qint64 manque = c.aide ? rondSous(c, h, "a", 2000) : h.entre(g / 10, g);
    const qint64 but = a + b + d + manque;
    if (a == b || b == d || a == d)
        return false;
    t.nombres = {{QStringLiteral("a"), entier(a)}, {QStringLiteral("b"), entier(b)},
                 {QStringLiteral("c"), entier(d)}, {QStringLiteral("d"), entier(but)}};
    t.reponse = entier(manque);
    t.calculs = {ligne({calc(entier(a)), plus, calc(entier(b))}), ligne({resultat(1000 * (a + b)), plus, calc(entier(d))}),
                 ligne({calc(entier(but)), moins, resultat(1000 * (a + b + d))})};
    return true;
}

// --- Measures in two steps -------------------------------------------------------

// m minutes a day for d days: how many hours? m x d, then ÷ 60.
bool dureetotale(const Contexte &c, H &h, Tirage &t)
{
    const qint64 m = c.aide ? 10 * h.entre(2, 3) : 5 * h.entre(3, 12);
    const qint64 d = c.aide ? (m == 20 ? 3 : 2) * h.entre(2, 3) : h.entre(4, 10 + c.rang);
    if (m * d % 60 != 0 || m * d / 60 < 2 || (!c.aide && m == 60))
        return false;
    t.nombres = {{QStringLiteral("m"), entier(m)}, {QStringLiteral("d"), entier(d)}};
    t.reponse = entier(m * d / 60);
    t.calculs = {ligne({calc(entier(m)), fois, calc(entier(d))}),
                 ligne({resultat(1000 * m * d), divise, QStringLiteral("60")})};
    return true;
}

// a litres poured into glasses of v mL: how many glasses? a x 1000, then ÷ v.
bool verres(const Contexte &c, H &h, Tirage &t)
{
    static const std::vector<qint64> tailles = {125, 200, 250, 500};
    const qint64 v = c.base ? c.base->nombres.at(QStringLiteral("v")).partieEntiere() : h.parmi(tailles);
    const qint64 a = c.aide ? 2000 : (c.decimaux() ? 500 * h.entre(5, 5 + c.rang) : 1000 * h.entre(2, 3 + c.rang / 2));
    if (a * 1000 % (v * 1000) != 0)
        return false;
    t.nombres = {{QStringLiteral("a"), mesureNombre(a)}, {QStringLiteral("v"), entier(v)}};
    t.reponse = entier(a / v);
    t.calculs = {ligne({calc(mesureNombre(a)), fois, QStringLiteral("1000")}), ligne({resultat(a * 1000), divise, calc(entier(v))})};
    return true;
}

// n bags of g grams: how many kilograms? n x g, then ÷ 1000.
bool massetotale(const Contexte &c, H &h, Tirage &t)
{
    const qint64 g = c.aide ? h.parmi(std::vector<qint64>{250, 500}) : 50 * h.entre(3, 20);
    const qint64 n = c.aide ? h.entre(4, 8) : h.entre(4, 8 + c.rang);
    if ((!c.aide && n * g < 2000) || (c.aide && n * g % 1000 != 0) || (!c.aide && n * g % 1000 == 0))
        return false;
    t.nombres = {{QStringLiteral("g"), entier(g)}, {QStringLiteral("n"), entier(n)}};
    t.reponse = mesureNombre(n * g);
    t.calculs = {ligne({calc(entier(n)), fois, calc(entier(g))}), ligne({resultat(1000 * n * g), divise, QStringLiteral("1000")})};
    return true;
}

// --- Three steps -------------------------------------------------------------------

// Having a banknote, buying n at u and m at v: the change. n x u, m x v, the sum,
// the note less the sum.
bool budget3(const Contexte &c, H &h, Tirage &t)
{
    const qint64 n = c.aide ? 2 : h.entre(2, 5);
    const qint64 m = c.aide ? 3 : h.entre(2, 5);
    // Paid with one banknote: small prices, whatever the grade.
    const qint64 plafondPrix = std::max<qint64>(3, std::min<qint64>(dollarsMax(c), 80) / 6);
    const qint64 u = prix(c, h, "u", 1, plafondPrix);
    const qint64 v = prix(c, h, "v", 1, plafondPrix);
    const qint64 total = n * u + m * v;
    const qint64 p = billet(h, total);
    if (u == v || n == m || p == 0 || p - total < 100)
        return false;
    t.nombres = {{QStringLiteral("n"), entier(n)}, {QStringLiteral("m"), entier(m)}, {QStringLiteral("u"), argent(u)},
                 {QStringLiteral("v"), argent(v)}, {QStringLiteral("p"), argent(p)}};
    t.reponse = argent(p - total);
    t.calculs = {ligne({calc(entier(n)), fois, calc(argent(u))}), ligne({calc(entier(m)), fois, calc(argent(v))}),
                 ligne({resultat(10 * n * u), plus, resultat(10 * m * v)}),
                 ligne({calc(argent(p)), moins, resultat(10 * total)})};
    return true;
}

// Earning u an hour, for hr hours a week, for d weeks, then spending s: what is
// left? u x hr, x d, less s.
bool gains3(const Contexte &c, H &h, Tirage &t)
{
    const qint64 u = c.aide ? 1000 : 100 * h.entre(10, 16) + (c.decimaux() ? 25 * h.entre(0, 3) : 0);
    const qint64 hr = c.aide ? 2 : h.entre(2, 6);
    const qint64 d = c.aide ? h.entre(2, 3) : h.entre(4, 8 + c.rang / 2);
    const qint64 gain = u * hr * d;
    const qint64 s = c.aide ? 1000 * h.entre(1, 2) : 100 * h.entre(std::max<qint64>(5, gain / 500), gain / 150);
    if (s >= gain || gain - s < 200)
        return false;
    t.nombres = {{QStringLiteral("u"), argent(u)}, {QStringLiteral("h"), entier(hr)}, {QStringLiteral("d"), entier(d)},
                 {QStringLiteral("s"), argent(s)}};
    t.reponse = argent(gain - s);
    t.calculs = {ligne({calc(argent(u)), fois, calc(entier(hr))}), ligne({resultat(10 * u * hr), fois, calc(entier(d))}),
                 ligne({resultat(10 * gain), moins, calc(argent(s))})};
    return true;
}

// --- Percentages, rounding, circles, speed -------------------------------------------

qint64 pourcentage(const Contexte &c, H &h)
{
    static const std::vector<qint64> simples = {10, 50, 25, 20};
    static const std::vector<qint64> autres = {5, 15, 30, 40, 60, 75, 12, 35, 45, 80};
    return (c.aide || c.rang <= 4) ? h.parmi(simples) : h.parmi(autres);
}

// p % of a group of t: a whole number of people or things.
bool pourcentgroupe(const Contexte &c, H &h, Tirage &t)
{
    const qint64 p = pourcentage(c, h);
    const qint64 total = c.aide ? 20 * h.entre(2, 10) : h.entre(20, std::max<qint64>(40, c.grandeur / 4));
    if (total * p % 100 != 0)
        return false;
    t.nombres = {{QStringLiteral("p"), entier(p)}, {QStringLiteral("t"), entier(total)}};
    t.reponse = entier(total * p / 100);
    t.calculs = {ligne({calc(entier(total)), fois, ecrireMilliemes(10 * p)})};
    return true;
}

// p % of a price, and with rabais the price once p % is taken off.
bool pourcentprix(const Contexte &c, H &h, Tirage &t, int sens)
{
    const qint64 p = vraisemblable(c, h, "p", pourcentage(c, h));
    const qint64 u = c.aide ? vraisemblable(c, h, "u", 1000 * h.entre(2, 8), 100) : prix(c, h, "u", 10, dollarsMax(c));
    if (u * p % 100 != 0)
        return false;
    const qint64 part = u * p / 100;
    t.nombres = {{QStringLiteral("p"), entier(p)}, {QStringLiteral("u"), argent(u)}};
    const QString premiere = ligne({calc(argent(u)), fois, ecrireMilliemes(10 * p)});
    if (sens == 0) {
        t.reponse = argent(part);
        t.calculs = {premiere};
    } else {
        t.reponse = argent(u + sens * part);
        t.calculs = {premiere, ligne({calc(argent(u)), sens < 0 ? moins : plus, resultat(10 * part)})};
    }
    return true;
}

bool pourcent(const Contexte &c, H &h, Tirage &t) { return pourcentprix(c, h, t, 0); }
bool rabais(const Contexte &c, H &h, Tirage &t) { return pourcentprix(c, h, t, -1); }
bool augmentation(const Contexte &c, H &h, Tirage &t) { return pourcentprix(c, h, t, 1); }

// Rounds numerateur / denominateur to `decimales` decimals (1 or 2), the result in
// thousandths. False when the quotient needs no rounding, when it is exactly
// halfway, or when the calculator's thousandths would round to another answer than
// the exact quotient does (the pupil rounds what the calculator shows).
bool arrondir(qint64 numerateur, qint64 denominateur, int decimales, qint64 &milliemes)
{
    const qint64 pas = decimales == 2 ? 10 : 100; // thousandths per last digit
    if (numerateur * 1000 % (pas * denominateur) == 0)
        return false; // exact: nothing to round
    const qint64 q = numerateur * 1000 / (pas * denominateur);
    const qint64 r = numerateur * 1000 - q * pas * denominateur;
    if (2 * r == pas * denominateur)
        return false;
    const qint64 exact = (2 * r > pas * denominateur ? q + 1 : q) * pas;
    // What the calculator shows: the quotient to the thousandth, halves up.
    const qint64 affiche = (2 * numerateur * 1000 + denominateur) / (2 * denominateur);
    const qint64 qa = affiche / pas;
    const qint64 ra = affiche % pas;
    if (2 * ra == pas)
        return false;
    const qint64 depuisAffiche = (2 * ra > pas ? qa + 1 : qa) * pas;
    // A rounded answer that falls on a whole number ("16 $") would hide the
    // rounding the story asks for.
    if (depuisAffiche != exact || exact % 1000 == 0)
        return false;
    milliemes = exact;
    return true;
}

// A sum of money shared by n, to the cent.
bool arrondicentieme(const Contexte &c, H &h, Tirage &t)
{
    const qint64 n = c.aide ? vraisemblable(c, h, "n", 3) : h.parmi(std::vector<qint64>{3, 6, 7, 9});
    const qint64 total = c.aide ? vraisemblable(c, h, "t", 100 * h.entre(1, 5) * 3 + 100, 100) : prix(c, h, "t", 5, dollarsMax(c));
    qint64 part = 0;
    // numerator in thousandths of a dollar: total cents * 10.
    if (!arrondir(total * 10, n * 1000, 2, part))
        return false;
    t.nombres = {{QStringLiteral("n"), entier(n)}, {QStringLiteral("t"), argent(total)}};
    t.reponse = Nombre::dollars(part / 10);
    t.arrondi = 2;
    t.calculs = {ligne({calc(argent(total)), divise, calc(entier(n))})};
    return true;
}

// A length cut into n equal pieces, to the tenth.
bool arrondidixieme(const Contexte &c, H &h, Tirage &t)
{
    const qint64 n = c.aide ? 3 : h.parmi(std::vector<qint64>{3, 6, 7, 9});
    const qint64 total = c.aide ? h.entre(2, 9) * 3 + 1 : h.entre(10, 30 + 8 * c.rang);
    qint64 part = 0;
    if (!arrondir(total, n, 1, part))
        return false;
    t.nombres = {{QStringLiteral("n"), entier(n)}, {QStringLiteral("t"), entier(total)}};
    t.reponse = mesureNombre(part);
    t.arrondi = 1;
    t.calculs = {ligne({calc(entier(total)), divise, calc(entier(n))})};
    return true;
}

// So many km each hour, for d hours.
bool vitesse(const Contexte &c, H &h, Tirage &t)
{
    const qint64 vb = c.base ? c.base->nombres.at(QStringLiteral("v")).partieEntiere() : 60;
    const qint64 v = c.aide ? vraisemblable(c, h, "v", 10 * h.entre(2, std::clamp<qint64>(vb / 10, 2, 6))) : (c.lecon < 101 ? h.entre(40, 50 + 10 * c.rang) : h.entre(45, 60 + 15 * c.rang));
    const qint64 d = c.aide ? pourAide(c, h, "d", 2, 2) : h.entre(2, 3 + c.rang / 2);
    t.nombres = {{QStringLiteral("v"), entier(v)}, {QStringLiteral("d"), entier(d)}};
    t.reponse = entier(v * d);
    t.calculs = {ligne({calc(entier(v)), fois, calc(entier(d))})};
    return true;
}

const std::vector<Sorte> &sortes()
{
    static const std::vector<Sorte> liste = {
        {"ajout", ajout},
        {"reunion", ajout},
        {"somme", ajout3},
        {"retrait", retrait},
        {"ecart", retrait},
        {"difference", retrait},
        {"complement", complement},
        {"ajout3", ajout3},
        {"ajoutretrait", ajoutretrait},
        {"retrait2", retrait2},
        {"retraitajout", retraitajout},
        {"comparaison2", comparaison2},
        {"groupes", groupes},
        {"rangees", groupes},
        {"foisplus", foisplus},
        {"partage", partage},
        {"paquets", paquets},
        {"douzaines", douzaines},
        {"semaines", semaines},
        {"jourssemaines", jourssemaines},
        {"groupesplus", groupesplus},
        {"groupesmoins", groupesmoins},
        {"partagedeux", partagedeux},
        {"epargneobjectif", epargneobjectif},
        {"achat", achat},
        {"achat3", achat3},
        {"monnaie", monnaie},
        {"monnaie2", monnaie2},
        {"prixunitaire", prixunitaire},
        {"prixpartage", prixpartage},
        {"budget", budget},
        {"parperiode", parperiode},
        {"metrescm", metrescm},
        {"cmmm", cmmm},
        {"kmmetres", kmmetres},
        {"kggrammes", kggrammes},
        {"litresml", litresml},
        {"cmmetres", cmmetres},
        {"grammeskg", grammeskg},
        {"metreskm", metreskm},
        {"longueurs", longueurs},
        {"perimetrecarre", perimetrecarre},
        {"perimetrerectangle", perimetrerectangle},
        {"perimetretriangle", perimetretriangle},
        {"cotecarre", cotecarre},
        {"cloture", cloture},
        {"heuresminutes", heuresminutes},
        {"duree", duree},
        {"anneesmois", anneesmois},
        {"moisannees", moisannees},
        {"anneessemaines", anneessemaines},
        {"joursheures", joursheures},
        {"anneesjours", anneesjours},
        {"fractionsimple", fractionsimple},
        {"fraction", fraction},
        {"fractionreste", fractionreste},
        {"decaddition", decaddition},
        {"decsoustraction", decsoustraction},
        {"decmultiplication", decmultiplication},
        {"decdivision", decdivision},
        {"moyenne", moyenne},
        {"pourcentgroupe", pourcentgroupe},
        {"pourcent", pourcent},
        {"rabais", rabais},
        {"augmentation", augmentation},
        {"arrondicentieme", arrondicentieme},
        {"arrondidixieme", arrondidixieme},
        {"vitesse", vitesse},
        {"airecomposee", airecomposee},
        {"volume", volume},
        {"debutinconnu", debutinconnu},
        {"debutinconnuretrait", debutinconnuretrait},
        {"referentinconnu", referentinconnu},
        {"foismoins", foismoins},
        {"foisreferent", foismoins},
        {"restesup", restesup},
        {"resteinf", resteinf},
        {"tableauecart", tableauecart},
        {"tableausomme", tableausomme},
        {"aire", aire},
        {"airecout", airecout},
        {"proportion", proportion},
        {"meilleurachat", meilleurachat},
        {"pourcentpartie", pourcentpartie},
        {"grandeaddition", grandeaddition},
        {"grandesoustraction", grandesoustraction},
        {"grandproduit", grandproduit},
        {"grandtotal3", grandtotal3},
        {"dureetotale", dureetotale},
        {"verres", verres},
        {"massetotale", massetotale},
        {"budget3", budget3},
        {"gains3", gains3},
    };
    return liste;
}

} // namespace

const Sorte *trouverSorte(const QString &nom)
{
    for (const Sorte &s : sortes())
        if (nom == QLatin1String(s.nom))
            return &s;
    return nullptr;
}

QStringList nomsSortes()
{
    QStringList noms;
    for (const Sorte &s : sortes())
        noms << QLatin1String(s.nom);
    return noms;
}

} // namespace fairelecons
