/*
 * Checks the access editor. verifier ranks the refusal for seven strip choices and two passwords.
 * enregistrer either shows that refusal and writes nothing, or writes the file at
 * session().cheminacces and puts the new levels and passwords in force at once. nouveauxniveaux
 * and choixactuels convert between the choices and the level digits. init gives each test a fresh
 * folder and message recorder, so file existence and recorded boxes reflect that test alone.
 */
#include "core/etatsession.h"
#include "core/parametres.h"
#include "shell/accesmenus.h"
#include "shell/editeuracces.h"

#include "support/dossiertemporaire.h"
#include "support/messagerietest.h"

#include <QtTest/QtTest>

using namespace editeuracces;

// Needed so QFETCH and the data rows can carry Refus values.
Q_DECLARE_METATYPE(editeuracces::Refus)

class TestEditeurAcces : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void refus_data();
    void refus();
    void niveaux_data();
    void niveaux();
    void toutOuvertSansMotDePasse();
    void nouveauxNiveauxUtilisesAussitot();
    void ecritureImpossible();

private:
    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
};

void TestEditeurAcces::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    // The access file starts absent in the fresh folder, so its existence afterwards shows whether
    // enregistrer wrote.
    session().cheminacces = m_dossier->fichier(QStringLiteral("motpasse"));
}

void TestEditeurAcces::cleanup()
{
    // Released in the reverse order of their creation in init.
    m_messages.reset();
    m_dossier.reset();
}

void TestEditeurAcces::refus_data()
{
    QTest::addColumn<QList<int>>("choix");
    QTest::addColumn<QString>("enseignant");
    QTest::addColumn<QString>("gestionnaire");
    QTest::addColumn<Refus>("attendu");
    // One value per strip, as the rows show: 0 open to all, 1 needs the teacher password, 2 the
    // manager's.
    const QList<int> tous{0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("tous sans mot de passe") << tous << "" << "" << Refus::Aucun;
    QTest::newRow("enseignant pour imprimer, sans mot de passe")
        << QList<int>{0, 0, 0, 0, 0, 0, 1} << "" << "" << Refus::Enseignant;
    // A strip at 1 needs the teacher password even when the manager's is filled in.
    QTest::newRow("enseignant vide, gestionnaire rempli")
        << QList<int>{1, 0, 0, 0, 0, 0, 0} << "" << "CHEF" << Refus::Enseignant;
    QTest::newRow("gestionnaire manquant")
        << QList<int>{2, 0, 0, 1, 0, 0, 0} << "MAITRE" << "" << Refus::Gestionnaire;
    // With both passwords missing, the teacher refusal is reported, not the manager's.
    QTest::newRow("les deux manquent: l'enseignant d'abord")
        << QList<int>{2, 1, 0, 0, 0, 0, 0} << "" << "" << Refus::Enseignant;
    // Every strip at 2: the empty teacher password is accepted since no strip asks for it.
    QTest::newRow("gestionnaire avec son mot de passe")
        << QList<int>{2, 2, 2, 2, 2, 2, 2} << "" << "CHEF" << Refus::Aucun;
    // -1, no option chosen, is treated as 0 and needs no password.
    QTest::newRow("aucune option choisie compte pour tous")
        << QList<int>{-1, -1, 0, 0, 0, 0, 0} << "" << "" << Refus::Aucun;
    // A password made only of blanks counts as empty.
    QTest::newRow("blancs seulement: vide") << QList<int>{1, 0, 0, 0, 0, 0, 0} << "   " << "" << Refus::Enseignant;
}

void TestEditeurAcces::refus()
{
    QFETCH(QList<int>, choix);
    QFETCH(QString, enseignant);
    QFETCH(QString, gestionnaire);
    QFETCH(Refus, attendu);
    Choix c;
    // Each row holds exactly seven values, one per entry of Choix.
    std::copy(choix.begin(), choix.end(), c.begin());
    QCOMPARE(verifier(c, enseignant, gestionnaire), attendu);

    // A refusal shows its message and writes nothing.
    session().acces.niveauxmenus = "000000012345678";
    QCOMPARE(enregistrer(c, enseignant, gestionnaire), attendu == Refus::Aucun);
    QCOMPARE(QFile::exists(session().cheminacces), attendu == Refus::Aucun);
    if (attendu == Refus::Aucun) {
        QVERIFY(m_messages->boites().isEmpty());
    } else {
        QCOMPARE(m_messages->boites().size(), 1);
        QCOMPARE(m_messages->dernierTexte(), messagerefus(attendu));
        QCOMPARE(m_messages->boites().first().icone, Icone::Exclamation);
        QCOMPARE(m_messages->boites().first().titre, QStringLiteral("Message"));
        QCOMPARE(session().acces.niveauxmenus, QByteArray("000000012345678"));
    }
}

void TestEditeurAcces::niveaux_data()
{
    QTest::addColumn<QByteArray>("avant");
    QTest::addColumn<QList<int>>("choix");
    QTest::addColumn<QByteArray>("apres");
    // Worked example: the choices 1,2,0,1,2,0,1 replace the first seven digits, giving "1201201",
    // and "12345678" in positions 8 to 15 is kept.
    QTest::newRow("8 à 15 gardés") << QByteArray("000000012345678") << QList<int>{1, 2, 0, 1, 2, 0, 1}
                                   << QByteArray("120120112345678");
    // Each -1 is written as 0, so the alternating choices give "0101010".
    QTest::newRow("sans choix: 0") << QByteArray("222222299999999") << QList<int>{-1, 1, -1, 1, -1, 1, -1}
                                   << QByteArray("010101099999999");
}

void TestEditeurAcces::niveaux()
{
    QFETCH(QByteArray, avant);
    QFETCH(QList<int>, choix);
    QFETCH(QByteArray, apres);
    Choix c;
    std::copy(choix.begin(), choix.end(), c.begin());
    QCOMPARE(nouveauxniveaux(avant, c), apres);
    // What the screen shows from the levels: a digit that is no level selects
    // nothing.
    const Choix lus = choixactuels("1209x21");
    QCOMPARE(QList<int>(lus.begin(), lus.end()), (QList<int>{1, 2, 0, -1, -1, 2, 1}));
}

// Every strip on "Tous" with empty passwords: seven "0", the eight digits read
// before, and two empty lines.
void TestEditeurAcces::toutOuvertSansMotDePasse()
{
    session().acces.niveauxmenus = "121212187654321";
    session().acces.motpasseenseignant = QStringLiteral("ANCIEN");
    // The former teacher password "ANCIEN" is overwritten by the empty one.
    QVERIFY(enregistrer(Choix{0, 0, 0, 0, 0, 0, 0}, QString(), QString()));
    QCOMPARE(m_dossier->lire(QStringLiteral("motpasse")), QByteArray("000000087654321\r\n\r\n\r\n"));
    QVERIFY(session().acces.motpasseenseignant.isEmpty());
}

// The access check reads the new levels and passwords at once, and so does the
// next start.
void TestEditeurAcces::nouveauxNiveauxUtilisesAussitot()
{
    etatsession &s = session();
    QCOMPARE(accesmenus::niveaurequis(accesmenus::imprimer), 0);
    // Strip 4 (resultats) gets level 1, strip 7 (imprimer) level 2. The blanks around " MAITRE7 "
    // are trimmed, as the comparison with "MAITRE7" below shows.
    QVERIFY(enregistrer(Choix{0, 0, 0, 1, 0, 0, 2}, QStringLiteral(" MAITRE7 "), QStringLiteral("CHEF:\\")));
    QCOMPARE(accesmenus::niveaurequis(accesmenus::resultats), 1);
    QCOMPARE(accesmenus::niveaurequis(accesmenus::imprimer), 2);
    QCOMPARE(accesmenus::niveaurequis(accesmenus::motdepasse), 2);
    s.modeecran = accesmenus::resultats;
    s.niveauexige = accesmenus::niveaurequis(accesmenus::resultats);
    s.niveauacces = 0;
    // Access level 0 is below the required 1, so the password must be asked for.
    QVERIFY(accesmenus::fautdemander());
    accesmenus::verifiermotdepasse(QStringLiteral("MAITRE7"), true);
    QVERIFY(accesmenus::autorise());
    QCOMPARE(s.acces.motpasseenseignant, QStringLiteral("MAITRE7"));

    const Acces ecrit = s.acces;
    // Clearing the session first shows that lireacces restores the values from the file alone.
    s.acces = Acces();
    lireacces();
    QCOMPARE(s.acces.niveauxmenus, ecrit.niveauxmenus);
    QCOMPARE(s.acces.motpasseenseignant, QStringLiteral("MAITRE7"));
    QCOMPARE(s.acces.motpassegestionnaire, QStringLiteral("CHEF:\\"));
    // The passwords are scrambled in the file.
    QVERIFY(!m_dossier->lire(QStringLiteral("motpasse")).contains("MAITRE7"));
}

// A file that cannot be written: the message names it, the old values stay in
// force.
void TestEditeurAcces::ecritureImpossible()
{
    etatsession &s = session();
    // The folder "absent" is never created, so opening the file for writing fails.
    s.cheminacces = m_dossier->chemin() + QStringLiteral("absent/motpasse");
    s.acces.niveauxmenus = "000000000000000";
    QVERIFY(!enregistrer(Choix{1, 1, 1, 1, 1, 1, 1}, QStringLiteral("MAITRE"), QString()));
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Impossible d'enregistrer\r\n") + s.cheminacces);
    QCOMPARE(s.acces.niveauxmenus, QByteArray("000000000000000"));
    QVERIFY(s.acces.motpasseenseignant.isEmpty());
    // inscrire still requires 0, so the all-zero levels in force before the save remain.
    QCOMPARE(accesmenus::niveaurequis(accesmenus::inscrire), 0);
}

QTEST_GUILESS_MAIN(TestEditeurAcces)
#include "tst_editeuracces.moc"
