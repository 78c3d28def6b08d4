#include "management/parametrage.h"

#include "support/dossiertemporaire.h"

#include <QDir>
#include <QtTest/QtTest>

class TestParametrage : public QObject {
    Q_OBJECT
private slots:
    void preparerdossier_data();
    void preparerdossier();
    void sansLecteurDeDisquette_data();
    void sansLecteurDeDisquette();
    void activites();
};

void TestParametrage::preparerdossier_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("attendu"); // relative to the temporary folder, "" for unchanged
#ifdef Q_OS_WIN
    QTest::newRow("disquette a:") << QStringLiteral("a:") << true << QStringLiteral("=A:\\");
    QTest::newRow("disquette B") << QStringLiteral("B") << true << QStringLiteral("=B:\\");
#endif
    QTest::newRow("deux niveaux") << QStringLiteral("ECOLE/ELEVES") << true << QStringLiteral("ECOLE/ELEVES/");
    QTest::newRow("déjà terminé") << QStringLiteral("ECOLE/") << true << QStringLiteral("ECOLE/");
    QTest::newRow("deux barres") << QStringLiteral("ECOLE//ELEVES") << false << QString();
    QTest::newRow("vide") << QString() << false << QString();
}

void TestParametrage::preparerdossier()
{
    QFETCH(QString, tape);
    QFETCH(bool, ok);
    QFETCH(QString, attendu);
    DossierTemporaire d;
    QString dossier = QStringLiteral("avant");
    const bool absolu = !tape.isEmpty() && !attendu.startsWith(QLatin1Char('=')) && tape.size() > 3;
    const QString chemin = absolu ? d.chemin() + tape : tape;
    QCOMPARE(parametrage::preparerdossier(chemin, dossier), ok);
    if (!ok) {
        QCOMPARE(dossier, QStringLiteral("avant"));
        return;
    }
    if (attendu.startsWith(QLatin1Char('='))) {
        QCOMPARE(dossier, attendu.mid(1));
        return;
    }
    QCOMPARE(dossier, d.chemin() + attendu);
    QVERIFY(QDir(dossier).exists());
}

void TestParametrage::sansLecteurDeDisquette_data()
{
    QTest::addColumn<QString>("tape");
    QTest::newRow("b") << QStringLiteral("b");
    QTest::newRow("ab") << QStringLiteral("ab");
    QTest::newRow("bin") << QStringLiteral("bin");
    QTest::newRow("eleves") << QStringLiteral("eleves");
}

void TestParametrage::sansLecteurDeDisquette()
{
#ifdef Q_OS_WIN
    QSKIP("drive letters A and B are diskettes on Windows");
#endif
    // A short folder name is a folder of the current folder like any other, and it
    // ends with "/" where "\" is no separator.
    QFETCH(QString, tape);
    DossierTemporaire d;
    const QString avant = QDir::currentPath();
    QVERIFY(QDir::setCurrent(d.chemin()));
    QString dossier;
    const bool ok = parametrage::preparerdossier(tape, dossier);
    const bool existe = QDir(d.chemin() + tape).exists();
    QDir::setCurrent(avant);
    QVERIFY(ok);
    QCOMPARE(dossier, tape + QLatin1Char('/'));
    QVERIFY(existe);
    QCOMPARE(parametrage::separateur(QStringLiteral("C:\\ELEVES")), QLatin1Char('\\'));
}

void TestParametrage::activites()
{
    QCOMPARE(parametrage::activites(true, true, false), QStringLiteral("01"));
    QCOMPARE(parametrage::activites(false, false, true), QStringLiteral("2"));
    QCOMPARE(parametrage::activites(true, true, true), QStringLiteral("012"));
    QCOMPARE(parametrage::activites(false, false, false), QString());
}

QTEST_GUILESS_MAIN(TestParametrage)
#include "tst_parametrage.moc"
