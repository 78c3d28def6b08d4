/*
 * Exercises the rule linking four check boxes, the first for all activities and the other three
 * for activities 0, 1 and 2. It also checks the conversion between those three boxes and a string
 * of digits.
 */
#include "core/activites.h"

#include <QtTest/QtTest>

Q_DECLARE_METATYPE(activites::Coches)

namespace {

// "T012": "Toutes les activités" then the three activities; "-" for a box left blank.
activites::Coches coches(const char *t)
{
    activites::Coches c{};
    // Four characters are read, and any character but '-' checks its box.
    for (size_t i = 0; i < 4; ++i)
        c[i] = t[i] != '-';
    return c;
}

} // namespace

class TestActivites : public QObject {
    Q_OBJECT
private slots:
    void regle_data();
    void regle();
    void chiffres_data();
    void chiffres();
};

void TestActivites::regle_data()
{
    QTest::addColumn<activites::Coches>("avant");
    QTest::addColumn<int>("boite");
    QTest::addColumn<activites::Coches>("apres");

    // Each row: the boxes just after the user changed box `boite`, then the rule.
    QTest::newRow("toutes cochée coche les trois") << coches("T-1-") << 0 << coches("T012");
    QTest::newRow("toutes décochée ne change rien") << coches("-01-") << 0 << coches("-01-");
    QTest::newRow("toutes décochée depuis tout") << coches("-012") << 0 << coches("-012");
    // Unchecking an activity unchecks the first box, and checking the last missing activity checks
    // it; any other change leaves the boxes as given.
    QTest::newRow("une décochée sous toutes") << coches("T0-2") << 2 << coches("-0-2");
    QTest::newRow("la troisième cochée") << coches("-012") << 3 << coches("T012");
    QTest::newRow("une cochée sur deux") << coches("-01-") << 2 << coches("-01-");
    QTest::newRow("une décochée sans toutes") << coches("--1-") << 1 << coches("--1-");
    QTest::newRow("la dernière décochée") << coches("----") << 1 << coches("----");
}

void TestActivites::regle()
{
    QFETCH(activites::Coches, avant);
    QFETCH(int, boite);
    QFETCH(activites::Coches, apres);
    QCOMPARE(activites::apreschangement(avant, boite), apres);
}

void TestActivites::chiffres_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<activites::Coches>("boites");
    QTest::addColumn<QString>("relu");

    QTest::newRow("01") << "01" << coches("-01-") << "01";
    QTest::newRow("012") << "012" << coches("T012") << "012";
    QTest::newRow("2") << "2" << coches("---2") << "2";
    // Digits may come in any order and are written back in ascending order; the first box is
    // checked only when all three digits are present.
    QTest::newRow("désordre") << "20" << coches("-0-2") << "02";
    QTest::newRow("vide") << "" << coches("----") << "";
}

void TestActivites::chiffres()
{
    QFETCH(QString, texte);
    QFETCH(activites::Coches, boites);
    QFETCH(QString, relu);
    QCOMPARE(activites::depuischiffres(texte), boites);
    QCOMPARE(activites::chiffres(boites), relu);
    // The first box is not read.
    activites::Coches autre = boites;
    autre[0] = !autre[0];
    QCOMPARE(activites::chiffres(autre), relu);
}

QTEST_GUILESS_MAIN(TestActivites)
#include "tst_activites.moc"
