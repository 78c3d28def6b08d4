/*
 * Checks evaluer, which reads a line typed by the pupil and returns whether it is accepted, its
 * value and the text to show, in two modes. In calcul mode the rows pin operator priority,
 * refusals, the upper and lower limits, the whole-number remainder of the lower lessons and the
 * way results are written. In reponse mode they pin how the number and the unit of an answer are
 * split. sdiv holds the division sign as one character so that rows can build lines with it.
 */
#include "problems/evaluateur.h"

#include <QtTest/QtTest>

namespace {
// Built once from signeDivision so that the rows can join it into their lines.
const QString sdiv = QString(QChar(signeDivision));
}

class TestEvaluateur : public QObject {
    Q_OBJECT
private slots:
    void calcul_data();
    void calcul();
    void reponse_data();
    void reponse();
};

void TestEvaluateur::calcul_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<int>("lecon");
    QTest::addColumn<bool>("accepte");
    QTest::addColumn<QString>("affiche"); // what the result label shows
    QTest::addColumn<double>("valeur");

    // The lines of the calculator as the pupil types them (lesson above 60 unless said).
    QTest::newRow("x avant +") << "12 + 3 x 2" << 100 << true << "= 18" << 18.0;
    // − is worked before +, so 10 − 2 + 3 is (10 − 2) + 3 = 11, not 10 − 5.
    QTest::newRow("- avant +") << "10 - 2 + 3" << 100 << true << "= 11" << 11.0;
    QTest::newRow("÷ avant x") << QString("8 x 2 " + sdiv + " 4") << 100 << true << "= 4" << 4.0;
    QTest::newRow("÷ de gauche a droite") << QString("12 " + sdiv + " 2 " + sdiv + " 3") << 100 << true
                                         << "= 2" << 2.0;
    // A leading operator acts on an implied 0 (0 − 5 + 2 = −3); a trailing one is dropped.
    QTest::newRow("operateur en tete") << "- 5 + 2" << 100 << true << "= -3" << -3.0;
    QTest::newRow("operateur en fin") << "5 +" << 100 << true << "= 5" << 5.0;
    // A doubled sign with no gap counts as one, but the same sign split by a blank is refused.
    QTest::newRow("++ compte une fois") << "5 ++ 3" << 100 << true << "= 8" << 8.0;
    QTest::newRow("+ + refuse") << "5 + + 3" << 100 << false << "" << 0.0;
    QTest::newRow("division par 0") << QString("7 " + sdiv + " 0") << 100 << false << "" << 0.0;
    // Up to lesson 60 a division shows its whole quotient and remainder, while the value stays
    // exact (3.5); from 61 it shows decimals.
    QTest::newRow("reste lecon 60") << QString("7 " + sdiv + " 2") << 60 << true << "= 3 reste 1" << 3.5;
    QTest::newRow("decimales lecon 61") << QString("7 " + sdiv + " 2") << 61 << true << "= 3,5" << 3.5;
    // The value of 10 ÷ 3 is kept rounded to thousandths, 3.333, in either display.
    QTest::newRow("reste lecon 10") << QString("10 " + sdiv + " 3") << 10 << true << "= 3 reste 1" << 3.333;
    QTest::newRow("milliemes lecon 100") << QString("10 " + sdiv + " 3") << 100 << true << "= 3,333"
                                         << 3.333;
    QTest::newRow("virgule") << "2,5 x 2" << 100 << true << "= 5" << 5.0;
    QTest::newRow("huitieme") << QString("1 " + sdiv + " 8") << 100 << true << "= 0,125" << 0.125;
    QTest::newRow("negatif decimal") << "3 - 5,5" << 100 << true << "= -2,5" << -2.5;
    QTest::newRow("million") << "1000 x 1000" << 100 << true << "= 1 000 000" << 1e6;
    // 10^12 is the highest result accepted; one more million above it is refused.
    QTest::newRow("limite haute atteinte") << "1000000 x 1000000" << 100 << true
                                           << "= 1 000 000 000 000" << 1e12;
    QTest::newRow("limite haute depassee") << "1000000 x 1000001" << 100 << false << "" << 0.0;

    // The remainder is only for a last division of whole numbers above 1.
    QTest::newRow("quart sans reste") << QString("1 " + sdiv + " 4") << 10 << true << "= 0,25" << 0.25;
    // A division followed by another operation shows decimals.
    QTest::newRow("division puis +") << QString("9 " + sdiv + " 2 + 1") << 10 << true << "= 5,5" << 5.5;
    QTest::newRow("division exacte") << QString("8 " + sdiv + " 2") << 10 << true << "= 4" << 4.0;
    QTest::newRow("reste en groupes") << QString("100001 " + sdiv + " 2") << 10 << true
                                     << "= 50 000 reste 1" << 50000.5;

    // Rounding and writing.
    QTest::newRow("2,3 s'ecrit 2,3") << "2,3" << 100 << true << "= 2,3" << 2.3;
    QTest::newRow("arrondi aux milliemes") << "1,23456" << 100 << true << "= 1,235" << 1.235;
    QTest::newRow("negatif arrondi") << "0 - 2,4996" << 100 << true << "= -2,5" << -2.5;
    QTest::newRow("12 345") << "12345" << 100 << true << "= 12 345" << 12345.0;
    QTest::newRow("9999 sans groupe") << "9999" << 100 << true << "= 9999" << 9999.0;
    QTest::newRow("negatif sans groupe") << "0 - 12345" << 100 << true << "= -12345" << -12345.0;
    // "1,2,3 + 1" gives 2,2, the same as 1,2 + 1.
    QTest::newRow("deuxieme virgule") << "1,2,3 + 1" << 100 << true << "= 2,2" << 2.2;
    // Blanks are ignored, even inside a number: "1 2" reads as 12.
    QTest::newRow("blancs partout") << "  1 2+3  " << 100 << true << "= 15" << 15.0;

    // Refusals.
    QTest::newRow("operateur apres virgule") << "5, + 3" << 100 << false << "" << 0.0;
    QTest::newRow("operateurs colles") << "5 +- 3" << 100 << false << "" << 0.0;
    // Ten 1s joined by nine + are accepted; eleven, needing a tenth operator, are refused.
    QTest::newRow("neuf operateurs") << "1+1+1+1+1+1+1+1+1+1" << 100 << true << "= 10" << 10.0;
    QTest::newRow("dixieme operateur") << "1+1+1+1+1+1+1+1+1+1+1" << 100 << false << "" << 0.0;
    // The lowest result accepted is −10^14, and it is shown with no groups.
    QTest::newRow("limite basse") << "0 - 100000000000000" << 100 << true
                                  << "= -100000000000000" << -1e14;
    QTest::newRow("sous la limite basse") << "0 - 100000000000001" << 100 << false << "" << 0.0;
}

void TestEvaluateur::calcul()
{
    QFETCH(QString, ligne);
    QFETCH(int, lecon);
    QFETCH(bool, accepte);
    QFETCH(QString, affiche);
    QFETCH(double, valeur);
    const Evaluation e = evaluer(ligne, ModeEvaluation::calcul, lecon);
    QCOMPARE(e.accepte, accepte);
    if (accepte) {
        // evaluer returns the text without "= ", so it is added to compare with what the label
        // shows.
        QCOMPARE(QStringLiteral("= ") + e.texte, affiche);
        QCOMPARE(e.valeur, valeur);
    }
}

void TestEvaluateur::reponse_data()
{
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<double>("valeur");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("unite");

    // An answer splits into the number and the unit; the text keeps the number in its shortest
    // form.
    QTest::newRow("enfants") << "14 ENFANTS" << 14.0 << "14" << "ENFANTS";
    QTest::newRow("mille dollars") << "1 000 $" << 1000.0 << "1000" << "$";
    QTest::newRow("12,50 $") << "12,50 $" << 12.5 << "12,5" << "$";
    // The words of a unit are joined with no blank between them.
    QTest::newRow("unite en deux mots") << "14 PETITS ENFANTS" << 14.0 << "14" << "PETITSENFANTS";
    QTest::newRow("chiffres dans l'unite") << "3 M2" << 3.0 << "3" << "M2";
    // With no number the value is 0 and the text "0".
    QTest::newRow("sans nombre") << "ENFANTS" << 0.0 << "0" << "ENFANTS";
    QTest::newRow("trait d'union") << "12 KILO-METRES" << 12.0 << "12" << "KILO-METRES";
    // In reponse mode the calcul limit of 10^12 does not apply, and 2 × 10^12 is accepted.
    QTest::newRow("pas de limite") << "2000000000000" << 2e12 << "2 000 000 000 000" << "";
    // Lesson 10 is passed here, yet the division gives decimals: reponse mode never writes a
    // remainder.
    QTest::newRow("pas de reste") << QString("7 " + sdiv + " 2") << 3.5 << "3,5" << "";
    QTest::newRow("milliemes") << "3,3333" << 3.333 << "3,333" << "";
}

void TestEvaluateur::reponse()
{
    QFETCH(QString, saisie);
    QFETCH(double, valeur);
    QFETCH(QString, texte);
    QFETCH(QString, unite);
    const Evaluation e = evaluer(saisie, ModeEvaluation::reponse, 10);
    QVERIFY(e.accepte);
    QCOMPARE(e.valeur, valeur);
    QCOMPARE(e.texte, texte);
    QCOMPARE(e.unite, unite);
}

QTEST_GUILESS_MAIN(TestEvaluateur)
#include "tst_evaluateur.moc"
