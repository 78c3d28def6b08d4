#include "management/parametrage.h"

#include "support/dossiertemporaire.h"

#include <QDir>
#include <QtTest/QtTest>

class TestParametrage : public QObject {
    Q_OBJECT
private slots:
    void preparerdossier_data();
    void preparerdossier();
    void activites();
};

void TestParametrage::preparerdossier_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("attendu"); // relative to the temporary folder, "" for unchanged
    QTest::newRow("disquette a:") << QStringLiteral("a:") << true << QStringLiteral("=A:\\");
    QTest::newRow("disquette B") << QStringLiteral("B") << true << QStringLiteral("=B:\\");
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

void TestParametrage::activites()
{
    QCOMPARE(parametrage::activites(true, true, false), QStringLiteral("01"));
    QCOMPARE(parametrage::activites(false, false, true), QStringLiteral("2"));
    QCOMPARE(parametrage::activites(true, true, true), QStringLiteral("012"));
    QCOMPARE(parametrage::activites(false, false, false), QString());
}

QTEST_GUILESS_MAIN(TestParametrage)
#include "tst_parametrage.moc"
