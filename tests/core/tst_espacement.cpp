// Texts spaced letter by letter read as words.

#include "core/espacement.h"

#include <QtTest/QtTest>

class TestEspacement : public QObject {
    Q_OBJECT
private slots:
    void mots_data();
    void mots();
};

// A text counts as letter-spaced only when its words are single characters, as in the first two
// rows. Single blanks then join the letters, runs of blanks become one word break, and "E ." keeps
// its period glued. Ordinary sentences are returned unchanged, even with double blanks or lone
// letters such as "a b".
void TestEspacement::mots_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("relis") << QStringLiteral("R E L I S    L E    P R O B L È M E.")
                           << QStringLiteral("RELIS LE PROBLÈME.");
    QTest::newRow("deux blancs") << QStringLiteral("J E  C O R R I G E .") << QStringLiteral("JE CORRIGE.");
    QTest::newRow("phrase ordinaire") << QStringLiteral("Ton estimation est bonne.")
                                      << QStringLiteral("Ton estimation est bonne.");
    QTest::newRow("deux blancs dans une phrase") << QStringLiteral("JE  CORRIGE.") << QStringLiteral("JE  CORRIGE.");
    QTest::newRow("a b dans une phrase") << QStringLiteral("Les points a b et c sont  alignés")
                                         << QStringLiteral("Les points a b et c sont  alignés");
    QTest::newRow("vide") << QString() << QString();
}

void TestEspacement::mots()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    // The empty row checks that a null text comes back null or empty without failing.
    QCOMPARE(sansEspacement(texte), attendu);
}

QTEST_GUILESS_MAIN(TestEspacement)
#include "tst_espacement.moc"
