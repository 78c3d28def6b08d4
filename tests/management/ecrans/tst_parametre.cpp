/*
 * Exercises the settings screen `parametre` through its widgets, found by object name. `init`
 * gives each test a fresh temporary folder, a message-box recorder and a navigation recorder, and
 * points the session's student folder into that temporary folder. `ouvrir` sets the session's
 * screen mode, builds and shows the screen, and waits until it has filled its fields. Each test
 * then clicks buttons and checks the saved session settings, the `defaut` and `defaut1` files
 * written in the temporary folder, the recorded message boxes and the navigation journal.
 */
#include "core/etatsession.h"
#include "core/parametres.h"
#include "management/ecrans/parametre.h"

#include "support/arrivees.h"
#include "support/dossiertemporaire.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

class TestParametre : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void enregistrerSansChangerLeDossier();
    void changerLeDossierEtRepondreNon();
    void dossierImpossible();
    void dossierSansSautDeLigne_data();
    void dossierSansSautDeLigne();
    void aucuneActivite();
    void cocheToutes();
    void premiereFoisAnnulerRemetLesDefauts();
    void enregistrementImpossible_data();
    void enregistrementImpossible();

private:
    void ouvrir(int mode);
    // Looks a widget up among the open screen's children by object name, so `ouvrir` must have run
    // first; `findChild` returns null when no child matches.
    template <typename T> T *c(const QString &nom) { return m_ecran->findChild<T *>(nom); }

    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<NavigationTest> m_navigation;
    std::unique_ptr<parametre> m_ecran;
};

void TestParametre::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
    // Every test starts from this exact path with its trailing slash, and later tests compare
    // saved paths against it.
    session().reglages.dossiereleves = m_dossier->chemin() + QStringLiteral("ELEVES/");
}

void TestParametre::cleanup()
{
    // Tears down in reverse order of creation: the screen first, then the recorders, then the
    // temporary folder.
    m_ecran.reset();
    m_navigation.reset();
    m_messages.reset();
    m_dossier.reset();
}

void TestParametre::ouvrir(int mode)
{
    // The mode is set before the screen is built. The data rows below name -99 the first run and 0
    // a later opening.
    session().modeecran = mode;
    m_ecran = std::make_unique<parametre>(nullptr);
    m_ecran->show();
    // Polls the event loop until the folder field shows the session's folder, so the controls are
    // filled before the test touches them.
    QTRY_COMPARE(c<QLineEdit>(QStringLiteral("Texte1"))->text(), session().reglages.dossiereleves);
}

void TestParametre::enregistrerSansChangerLeDossier()
{
    ouvrir(0);
    QVERIFY(c<QRadioButton>(QStringLiteral("option1_1"))->isChecked());
    // Default choices when the screen is opened in mode 0.
    QVERIFY(c<QRadioButton>(QStringLiteral("option1_8"))->isChecked());
    c<QRadioButton>(QStringLiteral("option1_9"))->setChecked(true);
    c<QCheckBox>(QStringLiteral("Coche1_2"))->setChecked(true);
    // Boxes 1 and 3 start checked, since `aucuneActivite` unchecks just those to reach none.
    // Checking box 2 completes the set, which ticks `Coche1_0`.
    QVERIFY(c<QCheckBox>(QStringLiteral("Coche1_0"))->isChecked());
    c<QPushButton>(QStringLiteral("Commande1_0"))->click();
    QVERIFY(m_messages->boites().isEmpty());
    // The three checked activities are saved as "012", and `option1_9` sets `inscriptionrefusee`.
    QCOMPARE(session().reglages.activitesdefaut, QStringLiteral("012"));
    QVERIFY(session().reglages.inscriptionrefusee);
    const QByteArray defaut = m_dossier->lire(QStringLiteral("defaut"));
    // The activities are written between carriage returns, and `defaut1` must be a byte-for-byte
    // copy of `defaut`.
    QVERIFY(defaut.contains("\r012\r"));
    QCOMPARE(m_dossier->lire(QStringLiteral("defaut1")), defaut);
    // Saving records opening screen 1 and then closing 20, in that order.
    QCOMPARE(m_navigation->journal, (QStringList{QStringLiteral("ouvrir 1"), QStringLiteral("fermer 20")}));
}

void TestParametre::changerLeDossierEtRepondreNon()
{
    ouvrir(0);
    auto *texte = c<QLineEdit>(QStringLiteral("Texte1"));
    texte->setText(m_dossier->chemin() + QStringLiteral("AUTRE"));
    c<QRadioButton>(QStringLiteral("option1_0"))->setChecked(true);
    // The answer is queued before the click so the confirmation box picks it up.
    m_messages->repondre({BoutonNon});
    c<QPushButton>(QStringLiteral("Commande1_0"))->click();
    QCOMPARE(m_messages->boites().size(), 1);
    QCOMPARE(m_messages->boites()[0].boutons, BoutonOui | BoutonNon);
    // The confirmation offers Yes and No, with No as the default button.
    QCOMPARE(m_messages->boites()[0].defaut, int(BoutonNon));
    QVERIFY(m_messages->boites()[0].texte.startsWith(QStringLiteral("Le nom du dossier où les fichiers des élèves\r\n")));
    // Answering No keeps the old folder and leaves `ponderation` at 0, even though `option1_0` was
    // chosen, and creates no folder.
    QCOMPARE(session().reglages.dossiereleves, m_dossier->chemin() + QStringLiteral("ELEVES/"));
    QCOMPARE(session().reglages.ponderation, 0);
    QVERIFY(!QDir(m_dossier->chemin() + QStringLiteral("AUTRE")).exists());

    // Yes: the folder is created and kept.
    ouvrir(0);
    // A nested path: answering Yes creates both levels, and the saved path gets a trailing slash.
    c<QLineEdit>(QStringLiteral("Texte1"))->setText(m_dossier->chemin() + QStringLiteral("AUTRE/CLASSE"));
    m_messages->repondre({BoutonOui});
    c<QPushButton>(QStringLiteral("Commande1_0"))->click();
    QCOMPARE(session().reglages.dossiereleves, m_dossier->chemin() + QStringLiteral("AUTRE/CLASSE/"));
    QVERIFY(QDir(m_dossier->chemin() + QStringLiteral("AUTRE/CLASSE")).exists());
}

void TestParametre::dossierSansSautDeLigne_data()
{
    QTest::addColumn<QString>("voie");
    // Each row feeds the same text into the field by a different input route.
    for (const char *voie : {"coller", "deposer", "composer", "altgr"})
        QTest::newRow(voie) << voie;
}

void TestParametre::dossierSansSautDeLigne()
{
    QFETCH(QString, voie);
    ouvrir(0);
    auto *texte = c<QLineEdit>(QStringLiteral("Texte1"));
    texte->clear();
    texte->setFocus();
    // The text holds CR LF, a tab and a non-Latin character; by every route only "AUTREX" reaches
    // the field.
    arriver(texte, voie, m_dossier->chemin() + QStringLiteral("AU\r\nTRE\tX\u4E2D"));
    QCOMPARE(texte->text(), m_dossier->chemin() + QStringLiteral("AUTREX"));
    m_messages->repondre({BoutonOui});
    c<QPushButton>(QStringLiteral("Commande1_0"))->click();
    QCOMPARE(session().reglages.dossiereleves, m_dossier->chemin() + QStringLiteral("AUTREX/"));
}

void TestParametre::dossierImpossible()
{
    // A path with an empty segment cannot be created on the first run. The error is shown, no
    // settings file is written and nothing is navigated.
    ouvrir(-99);
    c<QLineEdit>(QStringLiteral("Texte1"))->setText(m_dossier->chemin() + QStringLiteral("A//B"));
    c<QPushButton>(QStringLiteral("Commande1_0"))->click();
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Impossible de créer le dossier indiqué."));
    QVERIFY(m_dossier->lire(QStringLiteral("defaut")).isEmpty());
    QVERIFY(m_navigation->journal.isEmpty());
}

void TestParametre::aucuneActivite()
{
    ouvrir(0);
    c<QCheckBox>(QStringLiteral("Coche1_1"))->setChecked(false);
    c<QCheckBox>(QStringLiteral("Coche1_3"))->setChecked(false);
    // With no activity checked, saving stops with an information box and writes nothing.
    c<QPushButton>(QStringLiteral("Commande1_0"))->click();
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Aucune activité n'a été choisie.\r\n"
                                                        "Placer un  X  dans le carré d'au moins une activité."));
    QCOMPARE(m_messages->boites().last().icone, Icone::Information);
    QVERIFY(m_dossier->lire(QStringLiteral("defaut")).isEmpty());
}

void TestParametre::cocheToutes()
{
    ouvrir(0);
    auto *toutes = c<QCheckBox>(QStringLiteral("Coche1_0"));
    QVERIFY(!toutes->isChecked());
    toutes->setChecked(true);
    // Checking `Coche1_0` checks boxes 1 to 3. Unchecking one clears `Coche1_0` but keeps the
    // others, and rechecking it ticks `Coche1_0` again.
    for (int i = 1; i < 4; ++i)
        QVERIFY(c<QCheckBox>(QStringLiteral("Coche1_%1").arg(i))->isChecked());
    c<QCheckBox>(QStringLiteral("Coche1_3"))->setChecked(false);
    QVERIFY(!toutes->isChecked());
    QVERIFY(c<QCheckBox>(QStringLiteral("Coche1_1"))->isChecked());
    c<QCheckBox>(QStringLiteral("Coche1_3"))->setChecked(true);
    QVERIFY(toutes->isChecked());
    toutes->setChecked(false);
    // Unchecking `Coche1_0` by hand leaves the individual boxes as they were.
    QVERIFY(c<QCheckBox>(QStringLiteral("Coche1_2"))->isChecked());
}

void TestParametre::premiereFoisAnnulerRemetLesDefauts()
{
    ouvrir(-99);
    // Only the first run shows this advice above the options.
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette2"))->text(),
             QStringLiteral("Les options ci-dessous conviennent à la plupart des utilisateurs du logiciel."));
    c<QRadioButton>(QStringLiteral("option1_2"))->setChecked(true);
    c<QRadioButton>(QStringLiteral("option1_7"))->setChecked(true);
    // `Commande1_1` restores the default radio choices; `QTRY` waits in case the reset is applied
    // through the event loop.
    c<QPushButton>(QStringLiteral("Commande1_1"))->click();
    QTRY_VERIFY(c<QRadioButton>(QStringLiteral("option1_1"))->isChecked());
    QVERIFY(c<QRadioButton>(QStringLiteral("option1_6"))->isChecked());
    // The first run creates the folder as typed, without asking.
    c<QPushButton>(QStringLiteral("Commande1_0"))->click();
    QVERIFY(m_messages->boites().isEmpty());
    QVERIFY(QDir(m_dossier->chemin() + QStringLiteral("ELEVES")).exists());
    // The first save writes both files with identical content.
    QCOMPARE(m_dossier->lire(QStringLiteral("defaut")), m_dossier->lire(QStringLiteral("defaut1")));
}

void TestParametre::enregistrementImpossible_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("bloque");
    // Each row blocks one of the two files; in the later mode only `defaut` is blocked.
    QTest::newRow("first run, defaut") << -99 << "defaut";
    QTest::newRow("first run, defaut1") << -99 << "defaut1";
    QTest::newRow("later, defaut") << 0 << "defaut";
}

void TestParametre::enregistrementImpossible()
{
    // A settings file that cannot be replaced (here a folder of that name; a
    // read-only data folder does the same): the teacher is told, the screen stays.
    QFETCH(int, mode);
    QFETCH(QString, bloque);
    // A folder named like the settings file makes writing that file fail.
    QVERIFY(QDir(m_dossier->chemin()).mkdir(bloque));
    ouvrir(mode);
    c<QPushButton>(QStringLiteral("Commande1_0"))->click();
    QCOMPARE(m_messages->boites().size(), 1);
    // The message names the blocked file with native separators, followed by a blank line.
    QVERIFY(m_messages->dernierTexte().startsWith(
        QStringLiteral("Les paramètres n'ont pas pu être enregistrés dans le fichier\r\n")
        + QDir::toNativeSeparators(m_dossier->fichier(bloque)) + QStringLiteral("\r\n\r\n")));
    QVERIFY(!m_messages->dernierTexte().endsWith(QStringLiteral("\r\n"))); // the reason follows
    QCOMPARE(m_messages->boites()[0].icone, Icone::Exclamation);
    // After the failure nothing is navigated and the screen stays open.
    QVERIFY(m_navigation->journal.isEmpty());
    QVERIFY(m_ecran->isVisible());
}

QTEST_MAIN(TestParametre)
#include "tst_parametre.moc"
