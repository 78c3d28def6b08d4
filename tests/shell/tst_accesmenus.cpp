#include "core/etatsession.h"
#include "core/navigation.h"
#include "core/parametres.h"
#include "shell/accesmenus.h"

#include "support/dossiertemporaire.h"

#include <QtTest/QtTest>

using namespace accesmenus;

namespace {

// Chooses an entry as its menu handler does; true when the prompt would open.
bool choisir(int code)
{
    session().modeecran = code;
    session().niveauexige = niveaurequis(code);
    return fautdemander();
}

void acces(const char *niveaux, const QString &enseignant, const QString &gestionnaire)
{
    reinitialisersession();
    Acces &a = session().acces;
    a.niveauxmenus = QByteArray(niveaux);
    a.motpasseenseignant = enseignant;
    a.motpassegestionnaire = gestionnaire;
}

} // namespace

class TestAccesMenus : public QObject {
    Q_OBJECT
private slots:
    void toutOuvertSansMotDePasse();
    void enseignantPuisSansDemander();
    void gestionnaireExige();
    void guideAvecEitherPassword();
    void annulerOublieLeNiveau();
    void filtre_data();
    void filtre();
    void ecransEtModes();
    void motDePasseAbimeGardeLesMenus();
};

void TestAccesMenus::toutOuvertSansMotDePasse()
{
    acces("000000000000000", QString(), QString());
    for (int code : {inscrire, supprimer, modifier, resultats, parametres, imprimer, motdepasse, editeurproblemes,
                     editeurenquetes, guide}) {
        QVERIFY2(!choisir(code), qPrintable(QString::number(code)));
        QVERIFY(autorise());
    }
}

void TestAccesMenus::enseignantPuisSansDemander()
{
    acces("000100000000000", QStringLiteral("PROF"), QString());
    QVERIFY(choisir(resultats));
    verifiermotdepasse(QStringLiteral("PROF"), true);
    QCOMPARE(session().niveauacces, 1);
    QVERIFY(autorise());
    QCOMPARE(modepour(resultats), 3);
    QCOMPARE(ecranpour(resultats), ecran::inscription);
    QVERIFY(!choisir(resultats));
    // A wrong password refuses, and the level granted falls back to none.
    QVERIFY(!choisir(resultats));
    verifiermotdepasse(QStringLiteral("PROFS"), true);
    QVERIFY(!autorise());
    QCOMPARE(session().niveauacces, 0);
}

void TestAccesMenus::gestionnaireExige()
{
    acces("000020000000000", QStringLiteral("PROF"), QStringLiteral("CHEF"));
    QVERIFY(choisir(parametres));
    verifiermotdepasse(QStringLiteral("PROF"), true);
    QVERIFY(!autorise());
    QVERIFY(choisir(parametres));
    verifiermotdepasse(QStringLiteral("CHEF"), true);
    QVERIFY(autorise());
    for (int code : {inscrire, resultats, parametres, motdepasse, guide})
        QVERIFY(!choisir(code));
    // The password editor needs the highest password that exists.
    QCOMPARE(niveaurequis(motdepasse), 2);
}

void TestAccesMenus::guideAvecEitherPassword()
{
    acces("000000000000000", QStringLiteral("PROF"), QString());
    QVERIFY(choisir(guide));
    verifiermotdepasse(QStringLiteral("PROF"), true);
    QVERIFY(autorise());

    acces("000000000000000", QStringLiteral("PROF"), QStringLiteral("CHEF"));
    QCOMPARE(niveaurequis(guide), 2);
    QVERIFY(choisir(guide));
    verifiermotdepasse(QStringLiteral("PROF"), true);
    QVERIFY(autorise());
    // The same password for both: the manager's level wins.
    acces("000000000000000", QStringLiteral("PAREIL"), QStringLiteral("PAREIL"));
    verifiermotdepasse(QStringLiteral("PAREIL"), true);
    QCOMPARE(session().niveauacces, 2);
}

void TestAccesMenus::annulerOublieLeNiveau()
{
    acces("100020000000000", QStringLiteral("PROF"), QStringLiteral("CHEF"));
    QVERIFY(choisir(inscrire));
    verifiermotdepasse(QStringLiteral("PROF"), true);
    QVERIFY(autorise());
    QVERIFY(choisir(parametres));
    verifiermotdepasse(QString(), false);
    QVERIFY(!autorise());
    QVERIFY(choisir(inscrire));
    // An empty password is refused like a wrong one.
    verifiermotdepasse(QString(), true);
    QVERIFY(!autorise());
}

void TestAccesMenus::filtre_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("garde");
    QTest::newRow("minuscule") << QStringLiteral("a") << QStringLiteral("A");
    QTest::newRow("chiffre") << QStringLiteral("7") << QStringLiteral("7");
    QTest::newRow("deux-points") << QStringLiteral(":") << QStringLiteral(":");
    QTest::newRow("barre") << QStringLiteral("\\") << QStringLiteral("\\");
    QTest::newRow("accent") << QStringLiteral("é") << QString();
    QTest::newRow("tiret") << QStringLiteral("-") << QString();
    QTest::newRow("blanc") << QStringLiteral(" ") << QString();
}

void TestAccesMenus::filtre()
{
    QFETCH(QString, tape);
    QFETCH(QString, garde);
    const QChar c = filtrermotdepasse(tape[0]);
    QCOMPARE(c.isNull() ? QString() : QString(c), garde);
}

void TestAccesMenus::ecransEtModes()
{
    QCOMPARE(modepour(inscrire), 0);
    QCOMPARE(modepour(supprimer), 2);
    QCOMPARE(modepour(modifier), 1);
    QCOMPARE(modepour(editeurenquetes), 1);
    QCOMPARE(modepour(guide), 99);
    QCOMPARE(ecranpour(editeurproblemes), ecran::editeur);
    QCOMPARE(ecranpour(imprimer), ecran::impression);
    acces("0000001", QString(), QString());
    QCOMPARE(niveaurequis(editeurenquetes), 0);
    acces("00000x200000000", QStringLiteral("P"), QStringLiteral("G"));
    QCOMPARE(niveaurequis(editeurproblemes), 0);
    QCOMPARE(niveaurequis(imprimer), 2);
    // The class overview follows the results' digit, whatever the others say.
    QCOMPARE(ecranpour(vueclasse), ecran::vueensemble);
    QCOMPARE(modepour(vueclasse), 0);
    acces("222022222222222", QStringLiteral("P"), QStringLiteral("G"));
    QCOMPARE(niveaurequis(vueclasse), 0);
    acces("000100000000000", QStringLiteral("P"), QString());
    QCOMPARE(niveaurequis(vueclasse), 1);
    acces("000200000000000", QStringLiteral("P"), QStringLiteral("G"));
    QCOMPARE(niveaurequis(vueclasse), 2);
}

// An access file whose manager line holds a byte that unscrambles to no accepted
// character: the password editor and the guide still ask for a password, and
// nothing a password box lets through opens them.
void TestAccesMenus::motDePasseAbimeGardeLesMenus()
{
    DossierTemporaire d;
    // "A" at position 1 is stored as "g"; "!" unscrambles to nothing a box can type.
    d.ecrire(QStringLiteral("motpasse"), "222222200000000\r\ng\r\n!\r\n");
    session().cheminacces = d.fichier(QStringLiteral("motpasse"));
    lireacces();
    QCOMPARE(session().acces.motpasseenseignant, QStringLiteral("A"));
    for (int code : {motdepasse, guide, inscrire, imprimer}) {
        QVERIFY2(choisir(code), qPrintable(QString::number(code)));
        for (const QString &saisi : {QString(), QStringLiteral("A"), QStringLiteral("!")}) {
            QString filtre;
            for (const QChar c : saisi)
                if (const QChar f = filtrermotdepasse(c); !f.isNull())
                    filtre += f;
            verifiermotdepasse(filtre, true);
            if (code != guide)
                QVERIFY2(!autorise(), qPrintable(saisi));
        }
    }
    // The teacher's password still opens the guide, as it does when both exist.
    choisir(guide);
    verifiermotdepasse(QStringLiteral("A"), true);
    QVERIFY(autorise());
}

QTEST_GUILESS_MAIN(TestAccesMenus)
#include "tst_accesmenus.moc"
