// Two lesson editors opened at once on two computers of one data folder.

#include "core/etatsession.h"
#include "core/verrou.h"
#include "editor/ecrans/creerexercice.h"
#include "editor/editionlecon.h"

#include "support/dossiertemporaire.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"
#include "support/posteessai.h"

#include <QComboBox>
#include <QtTest/QtTest>

// Each test slot runs with new helpers: init builds them before every test function and cleanup
// tears them down after it.
class TestDeuxEditeurs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondEditeurRepart_data();
    void secondEditeurRepart();
    void verrouRenduEnPartant();

private:
    void ouvrir(int mode);

    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<NavigationTest> m_navigation;
    std::unique_ptr<PosteEssai> m_poste;
    std::unique_ptr<creerexercice> m_ecran;
};

void TestDeuxEditeurs::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
    m_poste = std::make_unique<PosteEssai>();
    // Copies the catalogue lecon.lst, the tazmir file and lesson 12's file into the temporary
    // folder, so every test starts from the same data.
    m_dossier->copierDonnee(QStringLiteral("lecon.lst"));
    m_dossier->copierDonnee(QStringLiteral("tazmir"));
    m_dossier->copierDonnee(QStringLiteral("LECON12.QLV"));
}

void TestDeuxEditeurs::cleanup()
{
    // Destroys the screen first, while the folder and the helpers created before it still exist;
    // the rest go in reverse order of creation.
    m_ecran.reset();
    m_poste.reset();
    m_navigation.reset();
    m_messages.reset();
    m_dossier.reset();
}

void TestDeuxEditeurs::ouvrir(int mode)
{
    // The mode is stored in the session before the screen is built, so the screen opens in the
    // mode of the current row.
    session().modeecran = mode;
    m_ecran = std::make_unique<creerexercice>(nullptr);
    m_ecran->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran.get()));
}

void TestDeuxEditeurs::secondEditeurRepart_data()
{
    // Each row opens the screen in one of the two modes.
    QTest::addColumn<int>("mode");
    QTest::newRow("written problems") << editionlecon::modeproblemes;
    QTest::newRow("investigations") << editionlecon::modeenquetes;
}

// The second editor is told and leaves before it writes anything: the recount
// it would do on opening would put its own counts over the first editor's.
void TestDeuxEditeurs::secondEditeurRepart()
{
    QFETCH(int, mode);
    // The first computer takes the lock on lecon.lst; Pris means it got it.
    m_poste->devenir(QStringLiteral("BUREAU-MAITRE"));
    Verrou premier(m_dossier->fichier(QStringLiteral("lecon.lst")));
    QCOMPARE(premier.prendre(), Verrou::Prise::Pris);
    // The first editor has changed a lesson's level since.
    QByteArray catalogue = m_dossier->lire(QStringLiteral("lecon.lst"));
    // Writes a new level over the first five bytes, the start of lesson 1's record; the comparison
    // at the end proves that the second editor left the file byte for byte as the first one wrote
    // it.
    catalogue.replace(0, 5, "CM2  ");
    m_dossier->ecrire(QStringLiteral("lecon.lst"), catalogue);

    // Under another computer's name the lock is held elsewhere, so opening must end in the
    // refusal.
    m_poste->devenir(QStringLiteral("SALLE-PC03"));
    ouvrir(mode);
    // Waits until exactly one message box has been shown.
    QTRY_COMPARE(m_messages->boites().size(), 1);
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Les leçons sont en cours de modification sur un autre ordinateur."));
    // The navigation journal must hold exactly these two entries, in this order, and nothing after
    // them.
    QCOMPARE(m_navigation->journal, (QStringList{QStringLiteral("ouvrir 1"), QStringLiteral("fermer 9")}));
    QCOMPARE(m_dossier->lire(QStringLiteral("lecon.lst")), catalogue);
    // The first computer's lock is still held: leaving did not release it.
    QVERIFY(premier.tenu());
}

void TestDeuxEditeurs::verrouRenduEnPartant()
{
    ouvrir(editionlecon::modeproblemes);
    const QString cheminverrou = verrou::chemindeverrou(m_dossier->fichier(QStringLiteral("lecon.lst")));
    QTRY_VERIFY(QFile::exists(cheminverrou));
    // Waits until Liste1 holds 150 entries, so the check that no box appeared runs only after the
    // list is filled.
    QTRY_COMPARE(m_ecran->findChild<QComboBox *>(QStringLiteral("Liste1"))->count(), 150);
    QVERIFY(m_messages->boites().isEmpty());
    m_poste->devenir(QStringLiteral("SALLE-PC03"));
    Verrou second(m_dossier->fichier(QStringLiteral("lecon.lst")));
    // While the screen is open, another computer's attempt finds the lock Occupe.
    QCOMPARE(second.prendre(), Verrou::Prise::Occupe);
    // Switches back to POSTE01 before the screen is destroyed, so the release happens under that
    // name and not the second computer's.
    m_poste->devenir(QStringLiteral("POSTE01"));
    m_ecran.reset();
    // Destroying the screen removed the lock file.
    QVERIFY(!QFile::exists(cheminverrou));
}

QTEST_MAIN(TestDeuxEditeurs)
#include "tst_deuxediteurs.moc"
