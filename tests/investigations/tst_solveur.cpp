/*
 * Checks the solver for investigation clues. solveur::lignes turns a string of «»-wrapped formulas
 * into a set of numbered rows, and solveur::ajuster moves the children's numbers until those rows
 * hold. solveur::controler and verifierindice return 0 or a failure code, and chercherjeux draws a
 * whole investigation for the chosen catalogue entries. All of them read and write the shared
 * session(): the numbers in jeuxenfants, the chosen clue numbers, the X shown for each clue, the
 * sentences, and the return and failure codes. init resets that state before each test, and the
 * helpers in the anonymous namespace set numbers, read them back and choose clues the way the
 * activity does.
 */
#include "investigations/solveur.h"

#include "core/etatsession.h"
#include "core/hasard.h"
#include "investigations/indices.h"

#include <QtTest/QtTest>

using Valeurs = QList<int>; // a, b, c, d, y

namespace {

// Formulas are found only between « and », as motifsEntiers shows, so every formula handed to
// lignes or verifierindice is wrapped here.
QString entre(const QString &formule)
{
    return QStringLiteral("«") + formule + QStringLiteral("»");
}

// n defaults to four children. QList::value gives 0 for a missing position, so a list of four
// numbers leaves y at 0.
void poser(const Valeurs &v, int n = 4)
{
    JeuxEnfants &j = session().jeuxenfants;
    j.a = v.value(0);
    j.b = v.value(1);
    j.c = v.value(2);
    j.d = v.value(3);
    j.y = v.value(4);
    j.n = n;
}

// Returns the numbers in the order poser takes them, so a result compares as one list.
Valeurs lire()
{
    const JeuxEnfants &j = session().jeuxenfants;
    return {j.a, j.b, j.c, j.d, j.y};
}

// Chooses clues by their catalogue numbers for n children, as the activity does.
QString choisir(int n, const QList<int> &numeros)
{
    chargerindices(n);
    session().jeuxenfants.n = n;
    // Position i of the choice receives catalogue entry numeros[i]. The result joins the chosen
    // formulas, each inside « ».
    for (int i = 0; i < numeros.size(); ++i)
        session().indiceschoisis[static_cast<size_t>(i)] = numeros[i];
    return formuleschoisies(static_cast<int>(numeros.size()));
}

// True when every chosen clue holds for the numbers the search left.
bool toutverifie(int k)
{
    // Clue numbers passed to verifierindice start at 1, while indiceschoisis starts at 0.
    for (int i = 1; i <= k; ++i) {
        const int numero = session().indiceschoisis[static_cast<size_t>(i - 1)];
        // Rebuilds each clue's formula from the catalogue and stops at the first clue that gives a
        // non-zero code.
        if (verifierindice(entre(formuleindice(session().catalogueindices[static_cast<size_t>(numero)])), i) != 0)
            return false;
    }
    return true;
}

} // namespace

class TestSolveur : public QObject {
    Q_OBJECT
private slots:
    // Resets the session, clears imposed draws and seeds 7, so no test depends on the state left
    // by the one before.
    void init()
    {
        reinitialisersession();
        hasard::imposer({});
        hasard::semer(7);
    }

    void ajustement_data();
    void ajustement();
    void controle_data();
    void controle();
    void bornes_data();
    void bornes();
    void valeurDesIndices_data();
    void valeurDesIndices();
    void evaluation_data();
    void evaluation();
    void motifsEntiers();
    void formulesChoisies();

    void chaqueModeleSeul_data();
    void chaqueModeleSeul();
    void combinaisons_data();
    void combinaisons();
    void phraseAvecSesNombres();
    void chacunPlusDeAvecDeuxJeux();
    void releveSiChacunPerdait();
    void intervalleSansTirage_data();
    void intervalleSansTirage();
    void yNeDepassePasLePlusPetit();
    void reproductible();
};

// Rows 1 to 38: the adjusting pass brings the numbers to the row's condition with
// exactly the row's arithmetic (draws of 0.5 tell 4u from 5u and + from -).
void TestSolveur::ajustement_data()
{
    QTest::addColumn<QString>("formule");
    QTest::addColumn<Valeurs>("avant");
    QTest::addColumn<QList<double>>("tirages");
    QTest::addColumn<Valeurs>("apres");

    // Every row gets the same three draws of 0.5, so each adjustment takes the same branch every
    // run.
    const QList<double> demi{0.5, 0.5, 0.5};
    //                                                a  b  c  d  y
    QTest::newRow("1 a=c") << "a=c" << Valeurs{3, 1, 7, 1, 2} << demi << Valeurs{7, 1, 7, 1, 2};
    QTest::newRow("2 c=y") << "c=y" << Valeurs{3, 1, 7, 1, 3} << demi << Valeurs{3, 1, 3, 1, 3};
    QTest::newRow("3 c=b") << "c=b" << Valeurs{3, 4, 9, 1, 2} << demi << Valeurs{3, 4, 4, 1, 2};
    QTest::newRow("4 c=d") << "c=d" << Valeurs{3, 1, 2, 6, 2} << demi << Valeurs{3, 1, 6, 6, 2};
    // With a equal to b, a rises from 4 to 8. With the same draws, row 6 raises a by only 3, from
    // 4 to 7.
    QTest::newRow("5 égaux") << "a-b" << Valeurs{4, 4, 1, 1, 2} << demi << Valeurs{8, 4, 1, 1, 2};
    // A wrong order is fixed by exchanging the two numbers: a 2, b 6 become a 6, b 2.
    QTest::newRow("5 échange") << "b<a" << Valeurs{2, 6, 1, 1, 2} << demi << Valeurs{6, 2, 1, 1, 2};
    QTest::newRow("5 a>b") << "a>b" << Valeurs{2, 6, 1, 1, 2} << demi << Valeurs{6, 2, 1, 1, 2};
    QTest::newRow("6 égaux") << "a-c" << Valeurs{4, 1, 4, 1, 2} << demi << Valeurs{7, 1, 4, 1, 2};
    QTest::newRow("6 échange") << "c<a" << Valeurs{2, 1, 6, 1, 2} << demi << Valeurs{6, 1, 2, 1, 2};
    QTest::newRow("6 a>c") << "a>c" << Valeurs{2, 1, 6, 1, 2} << demi << Valeurs{6, 1, 2, 1, 2};
    QTest::newRow("7 égaux") << "a-d" << Valeurs{4, 1, 1, 4, 2} << demi << Valeurs{8, 1, 1, 4, 2};
    QTest::newRow("7 échange") << "d<a" << Valeurs{1, 1, 1, 5, 2} << demi << Valeurs{5, 1, 1, 1, 2};
    QTest::newRow("8 égaux") << "c-b" << Valeurs{1, 4, 4, 1, 2} << demi << Valeurs{1, 4, 7, 1, 2};
    QTest::newRow("8 échange") << "b<c" << Valeurs{1, 5, 1, 1, 2} << demi << Valeurs{1, 1, 5, 1, 2};
    QTest::newRow("9 égaux") << "c-a" << Valeurs{4, 1, 4, 1, 2} << demi << Valeurs{4, 1, 7, 1, 2};
    QTest::newRow("9 échange") << "c>a" << Valeurs{8, 1, 3, 1, 2} << demi << Valeurs{3, 1, 8, 1, 2};
    QTest::newRow("9 a<c") << "a<c" << Valeurs{8, 1, 3, 1, 2} << demi << Valeurs{3, 1, 8, 1, 2};
    QTest::newRow("10 égaux") << "c<b" << Valeurs{1, 4, 4, 1, 2} << demi << Valeurs{1, 7, 4, 1, 2};
    QTest::newRow("10 échange") << "b>c" << Valeurs{1, 3, 8, 1, 2} << demi << Valeurs{1, 8, 3, 1, 2};
    QTest::newRow("11 égaux") << "d-b" << Valeurs{1, 4, 1, 4, 2} << demi << Valeurs{1, 4, 1, 7, 2};
    QTest::newRow("11 échange") << "b<d" << Valeurs{1, 9, 1, 2, 2} << demi << Valeurs{1, 2, 1, 9, 2};
    QTest::newRow("12 égaux") << "b-d" << Valeurs{1, 4, 1, 4, 2} << demi << Valeurs{1, 7, 1, 4, 2};
    QTest::newRow("12 échange") << "d<b" << Valeurs{1, 2, 1, 9, 2} << demi << Valeurs{1, 9, 1, 2, 2};
    // c + d = 8 below a + b = 12 raises c and d to 10 and 12. When c and d are equal, at 9, only d
    // drops, to 7.
    QTest::newRow("13 relevées") << "fil>gar" << Valeurs{5, 7, 6, 2, 2} << demi << Valeurs{5, 7, 10, 12, 2};
    QTest::newRow("13 égales") << "fil>gar" << Valeurs{1, 2, 9, 9, 2} << demi << Valeurs{1, 2, 9, 7, 2};
    QTest::newRow("14 relevés") << "fil<gar" << Valeurs{6, 2, 5, 7, 2} << demi << Valeurs{10, 12, 5, 7, 2};
    QTest::newRow("14 égaux") << "fil<gar" << Valeurs{9, 9, 1, 2, 2} << demi << Valeurs{9, 7, 1, 2, 2};
    QTest::newRow("15 b=a") << "a<b>c" << Valeurs{4, 4, 2, 1, 2} << demi << Valeurs{4, 8, 2, 1, 2};
    QTest::newRow("15 c=b") << "a<b>c" << Valeurs{2, 6, 6, 1, 2} << demi << Valeurs{2, 6, 4, 1, 2};
    // First a and b are exchanged, giving 3 and 7. Then c = 9 is not below b = 7, so c drops to 4.
    QTest::newRow("15 échange puis c") << "a<b>c" << Valeurs{7, 3, 9, 1, 2} << demi << Valeurs{3, 7, 4, 1, 2};
    QTest::newRow("16 b=a") << "a>b<c" << Valeurs{4, 4, 9, 1, 2} << demi << Valeurs{8, 4, 9, 1, 2};
    QTest::newRow("16 c=b") << "a>b<c" << Valeurs{9, 4, 4, 1, 2} << demi << Valeurs{9, 4, 8, 1, 2};
    QTest::newRow("16 échange puis c") << "a>b<c" << Valeurs{2, 6, 1, 1, 2} << demi << Valeurs{6, 2, 6, 1, 2};
    QTest::newRow("17 b=a") << "c>a>b" << Valeurs{5, 5, 9, 1, 2} << demi << Valeurs{8, 5, 9, 1, 2};
    QTest::newRow("17 a=c") << "b<a<c" << Valeurs{5, 2, 5, 1, 2} << demi << Valeurs{5, 2, 8, 1, 2};
    QTest::newRow("17 a<b") << "c>a>b" << Valeurs{3, 7, 9, 1, 2} << demi << Valeurs{7, 3, 9, 1, 2};
    QTest::newRow("17 c<a") << "c>a>b" << Valeurs{8, 2, 5, 1, 2} << demi << Valeurs{5, 2, 8, 1, 2};
    QTest::newRow("17 les deux") << "c>a>b" << Valeurs{3, 7, 5, 1, 2} << demi << Valeurs{3, 3, 5, 1, 2};
    QTest::newRow("18 d=a") << "d<a<c" << Valeurs{5, 1, 9, 5, 2} << demi << Valeurs{8, 1, 9, 5, 2};
    QTest::newRow("18 a<d") << "d<a<c" << Valeurs{3, 1, 9, 7, 2} << demi << Valeurs{7, 1, 9, 3, 2};
    QTest::newRow("18 c<a") << "d<a<c" << Valeurs{8, 1, 5, 2, 2} << demi << Valeurs{5, 1, 8, 2, 2};
    // Here c + d = 5 is below a + b = 10, so c and d end at 5 and 6, a total of 11.
    QTest::newRow("19") << "c+d>a+b" << Valeurs{5, 5, 2, 3, 2} << demi << Valeurs{5, 5, 5, 6, 2};
    QTest::newRow("20") << "c+d<a+b" << Valeurs{2, 3, 5, 5, 2} << demi << Valeurs{5, 6, 5, 5, 2};
    // A sum equal to its bound moves past it: c goes from 7 to 10 for c > a + b. A number already
    // past the bound is left alone.
    QTest::newRow("21 égal") << "c>a+b" << Valeurs{3, 4, 7, 1, 2} << demi << Valeurs{3, 4, 10, 1, 2};
    QTest::newRow("21 déjà") << "c>a+b" << Valeurs{3, 4, 8, 1, 2} << demi << Valeurs{3, 4, 8, 1, 2};
    QTest::newRow("22 égal") << "b<a+c" << Valeurs{2, 5, 3, 1, 2} << demi << Valeurs{2, 2, 3, 1, 2};
    QTest::newRow("22 déjà") << "b<a+c" << Valeurs{2, 4, 3, 1, 2} << demi << Valeurs{2, 4, 3, 1, 2};
    QTest::newRow("23 égal") << "d>a+b" << Valeurs{3, 4, 1, 7, 2} << demi << Valeurs{3, 4, 1, 10, 2};
    // Products and sums set the left-hand child: 2 × 4 gives a = 8, and for rows 30 and 31, 2 × 5
    // - 3 gives c = 7 and 3 × 5 - 3 gives c = 12.
    QTest::newRow("24") << "a=2*b" << Valeurs{1, 4, 1, 1, 2} << demi << Valeurs{8, 4, 1, 1, 2};
    QTest::newRow("25") << "a=2*c" << Valeurs{1, 1, 5, 1, 2} << demi << Valeurs{10, 1, 5, 1, 2};
    QTest::newRow("26") << "c=3*a" << Valeurs{3, 1, 1, 1, 2} << demi << Valeurs{3, 1, 9, 1, 2};
    QTest::newRow("27") << "c=3*b" << Valeurs{1, 2, 1, 1, 2} << demi << Valeurs{1, 2, 6, 1, 2};
    QTest::newRow("28") << "d=3*b" << Valeurs{1, 4, 1, 1, 2} << demi << Valeurs{1, 4, 1, 12, 2};
    QTest::newRow("29") << "c=3*d" << Valeurs{1, 1, 1, 3, 2} << demi << Valeurs{1, 1, 9, 3, 2};
    QTest::newRow("30") << "2*a-y=c" << Valeurs{5, 1, 1, 1, 3} << demi << Valeurs{5, 1, 7, 1, 3};
    QTest::newRow("31") << "3*a-y=c" << Valeurs{5, 1, 1, 1, 3} << demi << Valeurs{5, 1, 12, 1, 3};
    QTest::newRow("32") << "a=b+c" << Valeurs{1, 2, 3, 1, 2} << demi << Valeurs{5, 2, 3, 1, 2};
    QTest::newRow("33") << "a=c+d" << Valeurs{1, 1, 3, 4, 2} << demi << Valeurs{7, 1, 3, 4, 2};
    QTest::newRow("34") << "d=a+b" << Valeurs{2, 6, 1, 1, 2} << demi << Valeurs{2, 6, 1, 8, 2};
    // With equality, a + y = 7 = c lowers c to 6, while a - y = 7 = c raises c to 14.
    QTest::newRow("35 égal") << "a+y>c" << Valeurs{3, 1, 7, 1, 4} << demi << Valeurs{3, 1, 6, 1, 4};
    QTest::newRow("35 déjà") << "a+y>c" << Valeurs{3, 1, 6, 1, 4} << demi << Valeurs{3, 1, 6, 1, 4};
    QTest::newRow("36 égal") << "c+y>a" << Valeurs{7, 1, 3, 1, 4} << demi << Valeurs{6, 1, 3, 1, 4};
    QTest::newRow("37 égal") << "a-y<c" << Valeurs{9, 1, 7, 1, 2} << demi << Valeurs{9, 1, 14, 1, 2};
    QTest::newRow("37 déjà") << "a-y<c" << Valeurs{9, 1, 8, 1, 2} << demi << Valeurs{9, 1, 8, 1, 2};
    QTest::newRow("38 égal") << "c-y<a" << Valeurs{5, 1, 9, 1, 2} << demi << Valeurs{14, 1, 9, 1, 2};
    // Rows 39 to 43 only test: they leave the numbers alone.
    QTest::newRow("39") << "a+b+c+d-y-y-y-y" << Valeurs{1, 1, 1, 1, 5} << demi << Valeurs{1, 1, 1, 1, 5};
    QTest::newRow("42") << "a-y" << Valeurs{1, 1, 1, 1, 5} << demi << Valeurs{1, 1, 1, 1, 5};
}

void TestSolveur::ajustement()
{
    QFETCH(QString, formule);
    QFETCH(Valeurs, avant);
    QFETCH(QList<double>, tirages);
    QFETCH(Valeurs, apres);
    poser(avant);
    hasard::imposer(tirages);
    // lignes gives the rows the formula names, and ajuster applies them to jeuxenfants, taking the
    // imposed draws.
    solveur::ajuster(solveur::lignes(entre(formule)));
    QCOMPARE(lire(), apres);
}

// Rows 1 to 43: each condition holds at its limit and fails just past it, with
// the row's code.
void TestSolveur::controle_data()
{
    QTest::addColumn<QString>("formule");
    QTest::addColumn<int>("enfants");
    QTest::addColumn<Valeurs>("valeurs");
    QTest::addColumn<int>("code");

    // Numbers that meet the formula at its limit, numbers one step past it, and the code expected
    // for the second set.
    struct cas {
        const char *formule;
        Valeurs tient;
        Valeurs echoue;
        int code;
    };
    //                        a  b  c  d  y       a  b  c  d  y
    const QList<cas> table = {
        {"a=c", {4, 1, 4, 1, 2}, {4, 1, 5, 1, 2}, 1},
        {"c=y", {1, 1, 3, 1, 3}, {1, 1, 4, 1, 3}, 2},
        {"c=b", {1, 4, 4, 1, 2}, {1, 4, 3, 1, 2}, 3},
        {"c=d", {1, 1, 4, 4, 2}, {1, 1, 4, 5, 2}, 4},
        {"a>b", {5, 4, 1, 1, 2}, {4, 4, 1, 1, 2}, 5},
        {"b<a", {5, 4, 1, 1, 2}, {4, 5, 1, 1, 2}, 5},
        {"a-b", {5, 4, 1, 1, 2}, {4, 4, 1, 1, 2}, 5},
        {"a>c", {5, 1, 4, 1, 2}, {4, 1, 4, 1, 2}, 6},
        {"a-c", {5, 1, 4, 1, 2}, {4, 1, 5, 1, 2}, 6},
        {"a>d", {5, 1, 1, 4, 2}, {4, 1, 1, 4, 2}, 7},
        {"c>b", {1, 4, 5, 1, 2}, {1, 4, 4, 1, 2}, 8},
        {"a<c", {4, 1, 5, 1, 2}, {4, 1, 4, 1, 2}, 9},
        {"c-a", {4, 1, 5, 1, 2}, {5, 1, 4, 1, 2}, 9},
        {"c<b", {1, 5, 4, 1, 2}, {1, 4, 4, 1, 2}, 10},
        {"b<d", {1, 4, 1, 5, 2}, {1, 4, 1, 4, 2}, 11},
        {"b>d", {1, 5, 1, 4, 2}, {1, 4, 1, 4, 2}, 12},
        {"fil>gar", {4, 4, 5, 6, 2}, {4, 4, 5, 4, 2}, 13},
        {"fil>gar", {4, 4, 5, 6, 2}, {4, 5, 5, 6, 2}, 13},
        {"fil<gar", {5, 6, 4, 4, 2}, {5, 4, 4, 4, 2}, 14},
        {"fil<gar", {5, 6, 4, 4, 2}, {5, 6, 4, 5, 2}, 14},
        {"a<b>c", {3, 4, 3, 1, 2}, {3, 4, 4, 1, 2}, 15},
        {"a<b>c", {3, 4, 3, 1, 2}, {4, 4, 3, 1, 2}, 15},
        {"a>b<c", {4, 3, 4, 1, 2}, {3, 3, 4, 1, 2}, 16},
        {"a>b<c", {4, 3, 4, 1, 2}, {4, 3, 3, 1, 2}, 16},
        {"c>a>b", {3, 2, 4, 1, 2}, {3, 2, 3, 1, 2}, 17},
        {"b<a<c", {3, 2, 4, 1, 2}, {3, 3, 4, 1, 2}, 17},
        {"d<a<c", {3, 1, 4, 2, 2}, {3, 1, 4, 3, 2}, 18},
        {"d<a<c", {3, 1, 4, 2, 2}, {4, 1, 4, 2, 2}, 18},
        {"c+d>a+b", {3, 3, 3, 4, 2}, {3, 3, 3, 3, 2}, 19},
        {"c+d<a+b", {3, 4, 3, 3, 2}, {3, 3, 3, 3, 2}, 20},
        {"c>a+b", {3, 4, 8, 1, 2}, {3, 4, 7, 1, 2}, 24},
        {"b<a+c", {3, 6, 4, 1, 2}, {3, 7, 4, 1, 2}, 25},
        {"d>a+b", {3, 4, 1, 8, 2}, {3, 4, 1, 7, 2}, 26},
        {"a=2*b", {8, 4, 1, 1, 2}, {9, 4, 1, 1, 2}, 27},
        {"a=2*c", {8, 1, 4, 1, 2}, {8, 1, 5, 1, 2}, 28},
        {"c=3*a", {3, 1, 9, 1, 2}, {3, 1, 8, 1, 2}, 29},
        {"c=3*b", {1, 3, 9, 1, 2}, {1, 3, 6, 1, 2}, 30},
        {"d=3*b", {1, 3, 1, 9, 2}, {1, 3, 1, 10, 2}, 31},
        {"c=3*d", {1, 1, 9, 3, 2}, {1, 1, 9, 4, 2}, 32},
        {"2*a-y=c", {5, 1, 7, 1, 3}, {5, 1, 10, 1, 3}, 33},
        {"3*a-y=c", {5, 1, 12, 1, 3}, {5, 1, 15, 1, 3}, 34},
        {"a=b+c", {5, 2, 3, 1, 2}, {6, 2, 3, 1, 2}, 21},
        {"a=c+d", {7, 1, 3, 4, 2}, {6, 1, 3, 4, 2}, 22},
        {"d=a+b", {2, 6, 1, 8, 2}, {2, 6, 1, 9, 2}, 23},
        {"a+y>c", {3, 1, 4, 1, 2}, {3, 1, 5, 1, 2}, 35},
        {"c+y>a", {4, 1, 3, 1, 2}, {5, 1, 3, 1, 2}, 36},
        {"a-y<c", {5, 1, 4, 1, 2}, {5, 1, 3, 1, 2}, 37},
        {"a-y<c", {2, 1, 4, 1, 2}, {1, 1, 4, 1, 2}, 37},
        {"c-y<a", {4, 1, 5, 1, 2}, {3, 1, 5, 1, 2}, 38},
        {"c-y<a", {4, 1, 2, 1, 2}, {4, 1, 1, 1, 2}, 38},
        {"a+b+c+d-y-y-y-y", {3, 3, 3, 3, 3}, {3, 3, 3, 2, 3}, 39},
        {"a+b+c+d-y-y", {3, 3, 1, 1, 3}, {3, 2, 1, 1, 3}, 40},
        {"a+b+c-y-y-y", {3, 3, 3, 1, 3}, {3, 3, 2, 1, 3}, 41},
        {"a-y", {3, 1, 1, 1, 3}, {2, 1, 1, 1, 3}, 42},
        {"b-y", {1, 3, 1, 1, 3}, {1, 2, 1, 1, 3}, 43},
    };
    // Every case becomes two rows, all with four children. tient expects 0 and échoue expects the
    // case's code.
    for (const cas &c : table) {
        QTest::addRow("%d %s tient", c.code, c.formule) << QString::fromLatin1(c.formule) << 4 << c.tient << 0;
        QTest::addRow("%d %s échoue", c.code, c.formule) << QString::fromLatin1(c.formule) << 4 << c.echoue << c.code;
    }
    // A row that no chosen formula names is not tested.
    QTest::newRow("«a-c» n'est pas «a+c-r»") << "a+c-r" << 4 << Valeurs{1, 1, 9, 1, 2} << 0;
}

void TestSolveur::controle()
{
    QFETCH(QString, formule);
    QFETCH(int, enfants);
    QFETCH(Valeurs, valeurs);
    QFETCH(int, code);
    poser(valeurs, enfants);
    // Returns 0 when all named rows hold, else the failing row's code, such as 1 for a=c with a 4
    // and c 5.
    QCOMPARE(solveur::controler(solveur::lignes(entre(formule))), code);
    // The check of one clue walks the same rows first.
    session().valeursx[0] = evaluerformule(formule);
    // Storing the formula's own value as the X of clue 1 means a difference from X is not what
    // fails. A failing row must then give the same code through verifierindice.
    if (code != 0)
        QCOMPARE(verifierindice(entre(formule), 1), code);
}

// Rows 44 to 53, tested by the check of one clue: strict bounds against the X
// shown (or against e - r and f + r), child by child in play.
void TestSolveur::bornes_data()
{
    QTest::addColumn<QString>("formule");
    QTest::addColumn<int>("enfants");
    QTest::addColumn<Valeurs>("valeurs"); // a, b, c, d
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("code");

    // With two children only a and c count, so b and d at 0 or 9 change nothing. b joins with
    // three children and d with four. For >e-r with X = 3, 4 holds and 3 fails, coded 44 for a or
    // c, 45 for b and 46 for d.
    QTest::newRow("44 tient") << ">e-r" << 2 << Valeurs{4, 0, 4, 0} << 3 << 0;
    QTest::newRow("44 Luc") << ">e-r" << 2 << Valeurs{3, 9, 4, 9} << 3 << 44;
    QTest::newRow("44 Anne") << ">e-r" << 2 << Valeurs{4, 9, 3, 9} << 3 << 44;
    QTest::newRow("45 Guy") << ">e-r" << 3 << Valeurs{4, 3, 4, 0} << 3 << 45;
    QTest::newRow("46 Lisa") << ">e-r" << 4 << Valeurs{4, 4, 4, 3} << 3 << 46;
    // For <f+r with X = 9, 8 holds and 9 fails, coded 47 for c, 48 for b and 49 for d.
    QTest::newRow("47 tient") << "<f+r" << 4 << Valeurs{8, 8, 8, 8} << 9 << 0;
    QTest::newRow("47 Anne") << "<f+r" << 2 << Valeurs{8, 20, 9, 20} << 9 << 47;
    QTest::newRow("48 Guy") << "<f+r" << 3 << Valeurs{8, 9, 8, 20} << 9 << 48;
    QTest::newRow("49 Lisa") << "<f+r" << 4 << Valeurs{8, 8, 8, 9} << 9 << 49;
    // With X = 7, a + b = 8 holds and 7 fails. For the +r forms, b + c = 6 holds and 7 fails.
    QTest::newRow("50 tient") << "a+b-r" << 3 << Valeurs{4, 4, 1, 1} << 7 << 0;
    QTest::newRow("50") << "a+b-r" << 3 << Valeurs{4, 3, 1, 1} << 7 << 50;
    QTest::newRow("51 tient") << "b+c+r" << 3 << Valeurs{1, 3, 3, 1} << 7 << 0;
    QTest::newRow("51") << "b+c+r" << 3 << Valeurs{1, 3, 4, 1} << 7 << 51;
    QTest::newRow("52 tient") << "c+d-r" << 4 << Valeurs{1, 1, 4, 4} << 7 << 0;
    QTest::newRow("52") << "c+d-r" << 4 << Valeurs{1, 1, 4, 3} << 7 << 52;
    QTest::newRow("53 tient") << "a+c-r" << 2 << Valeurs{4, 1, 4, 1} << 7 << 0;
    QTest::newRow("53") << "a+c-r" << 2 << Valeurs{3, 1, 4, 1} << 7 << 53;
    QTest::newRow("54 tient") << "a+c+r" << 2 << Valeurs{3, 1, 3, 1} << 7 << 0;
    QTest::newRow("54") << "a+c+r" << 2 << Valeurs{3, 1, 4, 1} << 7 << 54;
    QTest::newRow("64 tient") << "b+d+r" << 4 << Valeurs{1, 3, 1, 3} << 7 << 0;
    QTest::newRow("64") << "b+d+r" << 4 << Valeurs{1, 3, 1, 4} << 7 << 64;
    // e - r = 3 and f + r = 10 from the search; the X given here is not what counts.
    QTest::newRow("55 tient") << "e-r" << 4 << Valeurs{4, 4, 4, 4} << 0 << 0;
    // These rows ignore X. Every child in play must exceed e - r = 3 (codes 55 to 57) and stay
    // under f + r = 10 (codes 58 to 60).
    QTest::newRow("55 Luc") << "e-r" << 4 << Valeurs{3, 4, 4, 4} << 0 << 55;
    QTest::newRow("56 Guy") << "e-r" << 3 << Valeurs{4, 3, 4, 0} << 0 << 56;
    QTest::newRow("57 Lisa") << "e-r" << 4 << Valeurs{4, 4, 4, 3} << 0 << 57;
    QTest::newRow("58 tient") << "f+r" << 4 << Valeurs{9, 9, 9, 9} << 99 << 0;
    QTest::newRow("58 Anne") << "f+r" << 4 << Valeurs{9, 9, 10, 9} << 99 << 58;
    QTest::newRow("59 Guy") << "f+r" << 4 << Valeurs{9, 10, 9, 9} << 99 << 59;
    QTest::newRow("60 Lisa") << "f+r" << 4 << Valeurs{9, 9, 9, 10} << 99 << 60;
}

void TestSolveur::bornes()
{
    QFETCH(QString, formule);
    QFETCH(int, enfants);
    QFETCH(Valeurs, valeurs);
    QFETCH(int, x);
    QFETCH(int, code);
    // The fifth number, y, is 2 in every row. e 5, f 8 and r 2 give e - r = 3 and f + r = 10.
    poser(valeurs + Valeurs{2}, enfants);
    JeuxEnfants &j = session().jeuxenfants;
    j.e = 5;
    j.f = 8;
    j.r = 2;
    // Clue 3 reads its X from valeursx[2].
    session().valeursx[2] = x;
    QCOMPARE(verifierindice(entre(formule), 3), code);
    // verifierindice also leaves its result in codeechec.
    QCOMPARE(session().codeechec, code);
}

// A value clue holds when the pupil's numbers give the X shown, and a difference
// only in its order.
void TestSolveur::valeurDesIndices_data()
{
    QTest::addColumn<int>("enfants");
    QTest::addColumn<int>("numero");
    QTest::addColumn<Valeurs>("valeurs");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("code");

    // For two children, entry 3 is a-c (see formulesChoisies). 9 - 4 = 5 matches X. 4 - 9 gives 6,
    // the code of the order row. 10 - 4 = 6 gives 61, the code for a value other than X, which the
    // wrong sum also gives.
    QTest::newRow("bon écart") << 2 << 3 << Valeurs{9, 0, 4, 0, 2} << 5 << 0;
    QTest::newRow("écart à l'envers") << 2 << 3 << Valeurs{4, 0, 9, 0, 2} << 5 << 6;
    QTest::newRow("autre écart") << 2 << 3 << Valeurs{10, 0, 4, 0, 2} << 5 << 61;
    QTest::newRow("somme juste") << 2 << 13 << Valeurs{6, 0, 7, 0, 2} << 13 << 0;
    QTest::newRow("somme fausse") << 2 << 13 << Valeurs{6, 0, 8, 0, 2} << 13 << 61;
    QTest::newRow("avec y") << 4 << 20 << Valeurs{9, 1, 1, 1, 3} << 6 << 0;
    // With a below y, the clue fails with code 42 rather than 61.
    QTest::newRow("avec y, a sous y") << 4 << 20 << Valeurs{2, 1, 1, 1, 3} << -1 << 42;
    QTest::newRow("condition seule") << 2 << 0 << Valeurs{5, 0, 5, 0, 2} << 0 << 0;
    QTest::newRow("condition fausse") << 2 << 0 << Valeurs{5, 0, 6, 0, 2} << 0 << 1;
    QTest::newRow("groupe") << 3 << 31 << Valeurs{5, 6, 7, 0, 2} << 12 << 0;
}

void TestSolveur::valeurDesIndices()
{
    QFETCH(int, enfants);
    QFETCH(int, numero);
    QFETCH(Valeurs, valeurs);
    QFETCH(int, x);
    QFETCH(int, code);
    // Entry 1 takes the first place, so the tested entry is clue 2, and its X goes in valeursx[1].
    choisir(enfants, {1, numero});
    poser(valeurs, enfants);
    session().valeursx[1] = x;
    const QString formule = formuleindice(session().catalogueindices[static_cast<size_t>(numero)]);
    QCOMPARE(verifierindice(entre(formule), 2), code);
}

void TestSolveur::evaluation_data()
{
    QTest::addColumn<QString>("formule");
    QTest::addColumn<int>("valeur");
    // a 9, b 6, c 4, d 7, e 4, f 9, r 2, y 3
    QTest::newRow("a-c") << "a-c" << 5;
    QTest::newRow("c-a") << "c-a" << -5;
    QTest::newRow("a+c-y-y") << "a+c-y-y" << 7;
    QTest::newRow(">e-r") << ">e-r" << 2;
    QTest::newRow("<f+r") << "<f+r" << 11;
    QTest::newRow("e-r") << "e-r" << 2;
    QTest::newRow("f+r") << "f+r" << 11;
    QTest::newRow("groupe plus y") << "y+y+y+y+a+b+c+d" << 38;
    QTest::newRow("garçons perdent") << "a+b+c+d-y-y" << 20;
    QTest::newRow("filles doublées") << "c+c+d+d" << 22;
    QTest::newRow("condition: moins y") << "2*a-y=c" << -3;
    QTest::newRow("vide") << "" << 0;
}

void TestSolveur::evaluation()
{
    QFETCH(QString, formule);
    QFETCH(int, valeur);
    session().jeuxenfants = JeuxEnfants{9, 6, 4, 7, 4, 9, 2, 3, 4};
    QCOMPARE(evaluerformule(formule), valeur);
}

// A pattern matches only a whole formula: "a-c" is not found inside "a+c-r".
void TestSolveur::motifsEntiers()
{
    // Only rows 49 and 40 are set. a-c (row 6) is not found inside a+c-r, and a+b+c+d-y-y does not
    // set row 39, whose formula begins with it.
    const auto l = solveur::lignes(QStringLiteral("«a+c-r»«a+b+c+d-y-y»"));
    QVERIFY(!l.test(6));
    QVERIFY(l.test(49));
    QVERIFY(l.test(40));
    QVERIFY(!l.test(39));
    QCOMPARE(l.count(), size_t(2));
    // Without « » no formula is recognised at all.
    QVERIFY(solveur::lignes(QStringLiteral("a-c")).none());
}

void TestSolveur::formulesChoisies()
{
    // For two children, entries 3, 16 and 24 give a-c, c+y and >e-r, joined in the order chosen.
    QCOMPARE(choisir(2, {3, 16, 24}), QStringLiteral("«a-c»«c+y»«>e-r»"));
    // An empty entry of the catalogue adds nothing.
    QCOMPARE(choisir(3, {35, 0}), QStringLiteral("«c=b»"));
}

// Every template of the three catalogues alone: the search finds numbers, every
// sentence has its numbers, and the numbers meet the clue.
void TestSolveur::chaqueModeleSeul_data()
{
    QTest::addColumn<int>("enfants");
    QTest::addColumn<int>("numero");
    // Two and three children have entries 0 to 32; four children have 0 to 39.
    for (int n = 2; n <= 4; ++n)
        for (int numero = 0; numero < (n == 4 ? 40 : 33); ++numero)
            QTest::addRow("%d enfants, %d", n, numero) << n << numero;
}

void TestSolveur::chaqueModeleSeul()
{
    QFETCH(int, enfants);
    QFETCH(int, numero);
    // Each entry is searched on a small interval, 0 to 12, and on a wider one, 10 to 40.
    for (const auto &intervalle : {qMakePair(0, 12), qMakePair(10, 40)}) {
        const QString formules = choisir(enfants, {numero});
        // One clue is searched. coderetour 0 means numbers were found, and codeechec 0 that no
        // check failed.
        chercherjeux(formules, intervalle.first, intervalle.second, 1);
        QCOMPARE(session().coderetour, 0);
        QCOMPARE(session().codeechec, 0);
        const JeuxEnfants &j = session().jeuxenfants;
        // e is at least 2, r lies between 1 and 5, and e - r is at least 1.
        QVERIFY(j.e >= 2);
        QVERIFY(j.r >= 1 && j.r <= 5);
        QVERIFY(j.e - j.r >= 1);
        const QString phrase = session().phrasesindices[0];
        // Neither an X nor a Y placeholder may remain once the search writes its numbers into the
        // sentence.
        QVERIFY2(!phrase.contains(QLatin1String(" X")) && !phrase.contains(QLatin1String(" Y")), qPrintable(phrase));
        // A template that shows an X must receive an X of at least 1.
        if (phraseindice(session().catalogueindices[static_cast<size_t>(numero)]).contains(QLatin1String(" X")))
            QVERIFY(session().valeursx[0] >= 1);
        QVERIFY(toutverifie(1));
    }
}

void TestSolveur::combinaisons_data()
{
    QTest::addColumn<int>("enfants");
    QTest::addColumn<QList<int>>("numeros");
    // Several clues are chosen at once for two, three and four children. Each search runs on 3 to
    // 30 with all of them.
    QTest::newRow("deux, bornes et y") << 2 << QList<int>{3, 14, 16, 24};
    QTest::newRow("trois, ordre et groupe") << 3 << QList<int>{3, 9, 21, 28, 31};
    QTest::newRow("quatre, six indices") << 4 << QList<int>{3, 11, 12, 21, 25, 33};
    QTest::newRow("quatre, filles") << 4 << QList<int>{4, 24, 26, 34, 36, 39};
}

void TestSolveur::combinaisons()
{
    QFETCH(int, enfants);
    QFETCH(QList<int>, numeros);
    const QString formules = choisir(enfants, numeros);
    const int k = static_cast<int>(numeros.size());
    chercherjeux(formules, 3, 30, k);
    QCOMPARE(session().coderetour, 0);
    QVERIFY(toutverifie(k));
    // A pupil's numbers other than the found ones can fail a clue: one more for Luc
    // breaks the first clue of each choice here.
    session().jeuxenfants.a += 100;
    QVERIFY(!toutverifie(k));
}

// "Anne a X jeux de moins que Luc." with a 9 and c 4 reads "5" in place of "X".
void TestSolveur::phraseAvecSesNombres()
{
    const QString formules = choisir(2, {8});
    hasard::imposer({0.9, 0.5, 0.4, 0.5, 0.0, 0.0});
    chercherjeux(formules, 0, 10, 1);
    QCOMPARE(session().coderetour, 0);
    // b and d are drawn too, though only a and c are in play with two children. X = a - c = 9 - 4
    // = 5.
    QCOMPARE(lire(), (Valeurs{9, 5, 4, 5, 2}));
    QCOMPARE(session().phrasesindices[0], QStringLiteral("Anne a 5 jeux de moins que Luc."));
    QCOMPARE(session().valeursx[0], 5);
}

// Every child at 2 games: r goes to 1 and "Chacun a plus de 1 jeux." is shown.
void TestSolveur::chacunPlusDeAvecDeuxJeux()
{
    for (int n : {2, 3, 4}) {
        // Entries 24, 28 and 33 hold this template for two, three and four children.
        const QString formules = choisir(n, {n == 2 ? 24 : n == 3 ? 28 : 33});
        // The interval 2 to 2 gives every child 2. r comes out at 1, and the sentence shows X = 1.
        chercherjeux(formules, 2, 2, 1);
        QCOMPARE(session().coderetour, 0);
        QCOMPARE(session().jeuxenfants.r, 1);
        QCOMPARE(session().valeursx[0], 1);
        QCOMPARE(session().phrasesindices[0], QStringLiteral("Chacun a plus de 1 jeux."));
    }
}

// "Si chacun perdait": a child brought below y by an adjustment makes every child
// receive y once, so that the sentence stays possible.
void TestSolveur::releveSiChacunPerdait()
{
    const QString formules = choisir(3, {3, 31});
    //               a    b    c    d    y      row 15 lowers c to 0; r
    hasard::imposer({0.3, 0.4, 0.6, 0.5, 0.125, 0.9, 0.5});
    chercherjeux(formules, 0, 10, 2);
    QCOMPARE(session().coderetour, 0);
    // Three children hold 6 + 7 + 3 = 16 games. Losing 3 each leaves 16 - 9 = 7, the number in the
    // sentence.
    QCOMPARE(lire(), (Valeurs{6, 7, 3, 8, 3}));
    QCOMPARE(session().phrasesindices[1], QStringLiteral("Si chacun perdait 3 jeux, le groupe aurait 7 jeux."));
    QCOMPARE(session().jeuxenfants.r, 1);
}

// An interval without two distinct numbers of 1 or more gives nothing: every child
// gets 1 game, or no draw of 1 or more is possible at all (which must not hang).
void TestSolveur::intervalleSansTirage_data()
{
    QTest::addColumn<int>("basse");
    QTest::addColumn<int>("haute");
    QTest::newRow("0 à 1") << 0 << 1;
    QTest::newRow("1 à 1") << 1 << 1;
    QTest::newRow("0 à 0") << 0 << 0;
    QTest::newRow("-5 à 0") << -5 << 0;
}

void TestSolveur::intervalleSansTirage()
{
    QFETCH(int, basse);
    QFETCH(int, haute);
    const QString formules = choisir(2, {0});
    chercherjeux(formules, basse, haute, 1);
    // coderetour 1 reports that no investigation was found, and codeechec 62 gives the reason, for
    // each of the four intervals.
    QCOMPARE(session().coderetour, 1);
    QCOMPARE(session().codeechec, 62);
}

void TestSolveur::yNeDepassePasLePlusPetit()
{
    // Entry 25 for four children, searched on 0 to 12 from 200 seeds.
    const QString formules = choisir(4, {25});
    for (int graine = 0; graine < 200; ++graine) {
        hasard::semer(static_cast<quint32>(graine));
        chercherjeux(formules, 0, 12, 1);
        QCOMPARE(session().coderetour, 0);
        const JeuxEnfants &j = session().jeuxenfants;
        // y stays between 1 and 10 and never above the smallest child's number, so taking y from
        // any child leaves 0 or more.
        QVERIFY(j.y >= 1 && j.y <= 10);
        QVERIFY(j.y <= j.b);
        QVERIFY(j.y <= std::min({j.a, j.b, j.c, j.d}));
    }
}

// The same seed gives the same investigation.
void TestSolveur::reproductible()
{
    const QString formules = choisir(4, {3, 11, 12, 21, 25, 33});
    // Reseeding with 99 overrides the 7 set by init, so both searches start from the same state.
    hasard::semer(99);
    chercherjeux(formules, 3, 30, 6);
    const Valeurs premier = lire();
    const auto phrases = session().phrasesindices;
    hasard::semer(99);
    chercherjeux(formules, 3, 30, 6);
    QCOMPARE(lire(), premier);
    // Both the numbers and the sentences of the two searches must match.
    QCOMPARE(session().phrasesindices, phrases);
}

QTEST_GUILESS_MAIN(TestSolveur)
#include "tst_solveur.moc"
