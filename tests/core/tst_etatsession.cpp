/*
 * Checks the global state returned by session(). initialiserdossier takes the current folder as
 * the data folder, with a trailing slash, and sets the line break and the message title.
 * effacersession resets a pupil's progress to the values of a new record but keeps the settings,
 * the background colour and the access level. hasard::imposer fixes the random draws, so the
 * reset's drawn values are known.
 */
#include "core/etatsession.h"
#include "core/hasard.h"

#include "support/dossiertemporaire.h"

#include <QDir>
#include <QtTest/QtTest>

class TestEtatSession : public QObject {
    Q_OBJECT
private slots:
    void dossierAvecBlancs();
    void effacersessionGardeReglagesEtCouleur();
};

void TestEtatSession::dossierAvecBlancs()
{
    DossierTemporaire d;
    QDir(d.chemin()).mkdir(QStringLiteral("mes donnees"));
    // The folder name holds a blank, to check that the path is kept whole. d.chemin() ends with a
    // separator, so the name is appended directly.
    QDir::setCurrent(d.chemin() + QStringLiteral("mes donnees"));
    initialiserdossier();
    QVERIFY(session().dossierdonnees.endsWith(QStringLiteral("mes donnees/")));
    QCOMPARE(session().sautligne, QStringLiteral("\r\n"));
    QCOMPARE(session().titremessage, QStringLiteral("Message"));
}

void TestEtatSession::effacersessionGardeReglagesEtCouleur()
{
    DossierTemporaire d;
    etatsession &s = session();
    s.reglages.activitesdefaut = QStringLiteral("012");
    s.eleve.couleurfond = 0x808080;
    s.niveauacces = 2;
    s.eleve.prenom = QStringLiteral("LUC");
    s.eleve.listelecons = QStringLiteral("007008");
    s.eleve.indexlecon = 1;
    s.eleve.indexactivite = 2;
    s.eleve.numerodessin = 40;
    s.eleve.pointsecrits = 12;
    s.nombresjour = {1, 2, 3};
    s.sommesjour = {80, 0, 0};
    s.aenregistrer = true;
    s.bilaneleve = false;
    // These imposed draws are the ones that lead to rangphrases 9, 2 and 10 below.
    hasard::imposer({0.5, 0.25, 0.999});
    effacersession();
    QVERIFY(s.eleve.prenom.isEmpty());
    QVERIFY(s.eleve.listelecons.isEmpty());
    QCOMPARE(s.eleve.indexlecon, 0);
    QCOMPARE(s.eleve.indexactivite, 0);
    QCOMPARE(s.eleve.numerodessin, 1);
    // The reset does not zero everything: pointsecrits goes back to 130, itemcourant to 7 and
    // numerodessin to 1. activiteseleve is copied from reglages.activitesdefaut.
    QCOMPARE(s.eleve.pointsecrits, 130);
    QCOMPARE(s.eleve.itemcourant, 7);
    QCOMPARE(s.eleve.activiteseleve, QStringLiteral("012"));
    QCOMPARE(s.eleve.rangphrases, (std::array<int, 3>{9, 2, 10}));
    QCOMPARE(s.nombresjour, (std::array<int, 3>{0, 0, 0}));
    QCOMPARE(s.sommesjour, (std::array<int, 3>{0, 0, 0}));
    QVERIFY(!s.aenregistrer);
    QVERIFY(s.bilaneleve);
    QCOMPARE(s.eleve.couleurfond, 0x808080);
    QCOMPARE(s.niveauacces, 2);
}

QTEST_GUILESS_MAIN(TestEtatSession)
#include "tst_etatsession.moc"
