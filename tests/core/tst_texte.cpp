/*
 * Checks the text helpers used for the program's single-byte files and folders. Every byte value
 * goes through depuisAnsi and versAnsi and back unchanged. Accented letters and the euro sign map
 * to single bytes. Signed integers are written in a fixed shape and read back. CRLF text splits
 * into lines. A file name is matched to the one on disk whatever its case. Data-driven tests take
 * their rows from the matching _data function through QFETCH.
 */
#include "core/dossier.h"
#include "core/texte.h"

#include "support/dossiertemporaire.h"

#include <QtTest/QtTest>

class TestTexte : public QObject {
    Q_OBJECT
private slots:
    void tousLesOctetsFontLeTour();
    void accentsEtEuro();
    void entierSigne_data();
    void entierSigne();
    void lireEntier_data();
    void lireEntier();
    void lignes();
    void fichierFixeSansCasse();
};

void TestTexte::tousLesOctetsFontLeTour()
{
    // Byte i holds value i, so all 256 values must give one character each and convert back to the
    // same bytes.
    QByteArray tous(256, '\0');
    for (int i = 0; i < 256; ++i)
        tous[i] = static_cast<char>(i);
    const QString t = texte::depuisAnsi(tous);
    QCOMPARE(t.size(), 256);
    QCOMPARE(texte::versAnsi(t), tous);
}

void TestTexte::accentsEtEuro()
{
    QCOMPARE(texte::versAnsi(QStringLiteral("ÉLISE à 12,50 € œ")),
             QByteArray("\xC9LISE \xE0 12,50 \x80 \x9C"));
    QCOMPARE(texte::depuisAnsi("\xFD\xFE"), QStringLiteral("ýþ"));
    // A character the single-byte encoding cannot hold becomes '?' rather than being dropped, so
    // three characters give three bytes.
    QCOMPARE(texte::versAnsi(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
    // Only the listed capitals lose their accent; Ë is kept as it is.
    QCOMPARE(texte::replierAccents(QStringLiteral("ÀÂÉÈÊÎÔÙÛÇË")), QStringLiteral("AAEEEIOUUCË"));
}

void TestTexte::entierSigne_data()
{
    QTest::addColumn<qint64>("valeur");
    QTest::addColumn<QByteArray>("attendu");
    // Zero and positive values get a space where a minus sign would go; every value ends with one
    // space.
    QTest::newRow("un") << qint64(1) << QByteArray(" 1 ");
    QTest::newRow("zero") << qint64(0) << QByteArray(" 0 ");
    QTest::newRow("moins un") << qint64(-1) << QByteArray("-1 ");
    QTest::newRow("couleur") << qint64(12632064) << QByteArray(" 12632064 ");
}

void TestTexte::entierSigne()
{
    QFETCH(qint64, valeur);
    QFETCH(QByteArray, attendu);
    QCOMPARE(texte::entierSigne(valeur), attendu);
    // Starting at 99 makes a read that left the value untouched fail, even for the zero row.
    qint64 relu = 99;
    QVERIFY(texte::lireEntier(attendu, relu));
    QCOMPARE(relu, valeur);
}

void TestTexte::lireEntier_data()
{
    QTest::addColumn<QByteArray>("champ");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("valeur");
    // Surrounding blanks are skipped. Blanks only, a bare sign, a letter after digits, or a value
    // beyond qint64 is refused.
    QTest::newRow("blancs") << QByteArray("   42  ") << true << qint64(42);
    QTest::newRow("signe") << QByteArray("-7") << true << qint64(-7);
    QTest::newRow("vide") << QByteArray("  ") << false << qint64(0);
    QTest::newRow("lettres") << QByteArray("4a") << false << qint64(0);
    QTest::newRow("signe seul") << QByteArray("-") << false << qint64(0);
    QTest::newRow("enorme") << QByteArray("99999999999999999999999") << false << qint64(0);
}

void TestTexte::lireEntier()
{
    QFETCH(QByteArray, champ);
    QFETCH(bool, ok);
    QFETCH(qint64, valeur);
    qint64 v = 0;
    QCOMPARE(texte::lireEntier(champ, v), ok);
    if (ok)
        QCOMPARE(v, valeur);
}

void TestTexte::lignes()
{
    QCOMPARE(texte::lignes("a\r\nb\r\n"), (QList<QByteArray>{"a", "b"}));
    // An empty line between two CRLFs gives an empty entry; a trailing CRLF adds none.
    QCOMPARE(texte::lignes("a\r\n\r\nc"), (QList<QByteArray>{"a", "", "c"}));
    QCOMPARE(texte::lignes(""), QList<QByteArray>{});
}

void TestTexte::fichierFixeSansCasse()
{
    DossierTemporaire d;
    d.ecrire(QStringLiteral("DESSINS"), "x");
    // The name comes back with the case it has on disk; a name with no match comes back as asked,
    // joined to the folder.
    QCOMPARE(dossier::fichierFixe(d.chemin(), QStringLiteral("dessins")), d.chemin() + QStringLiteral("DESSINS"));
    QCOMPARE(dossier::fichierFixe(d.chemin(), QStringLiteral("lecon.lst")), d.chemin() + QStringLiteral("lecon.lst"));
    QVERIFY(dossier::surDisquette(QStringLiteral("b:\\QUEND05\\X")));
    QVERIFY(!dossier::surDisquette(QStringLiteral("C:\\ELEVES\\")));
}

QTEST_GUILESS_MAIN(TestTexte)
#include "tst_texte.moc"
