/*
 * Drives the main window MDI1 through its menus, its password prompt for the settings screen, its
 * Alt letter shortcuts, and its ways of restarting or leaving. Each test gets a temporary pupil
 * folder, a message recorder and a new window from init; the window is shown and put on the
 * identification screen, and cleanup deletes it. All tests read and change the one shared
 * session(), and eleveEnCours puts a pupil there whose file is marked to be saved. Restarting
 * replaces the window, so cleanup deletes MDI1::instance() as well as the window the test opened.
 */
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/navigation.h"
#include "app/ecrans/assemblage.h"
#include "shell/ecrans/mdi1.h"
#include "shell/ecrans/motpasrep.h"

#include "support/clavier.h"
#include "support/dossiertemporaire.h"
#include "support/messagerietest.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

class TestMDI1 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void arbreDesMenus();
    void menusDeLIdentification();
    void aideEtEditeur();
    void couleurSurLIdentification();
    void parametresProtegesParMotDePasse();
    void parametresSansMotDePasse();
    void inviteOublieePendantQuUnEleveTravaille();
    void inviteFermeeAvecLIdentification_data();
    void inviteFermeeAvecLIdentification();
    void entreePresseLeBoutonQuiALeFocus();
    void lettreSoulignee_data();
    void lettreSoulignee();
    void lettreDUnMenuSeul();
    void redemarrerEcritLaFiche();
    void fermerLaFenetreTermine();
    void terminerUneSeuleFois_data();
    void terminerUneSeuleFois();

private:
    // Looks up an action by its object name; findChild gives null when none matches, so a wrong
    // name crashes the call that follows.
    QAction *action(const QString &nom) { return m_fenetre->findChild<QAction *>(nom); }
    void eleveEnCours();

    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    // A QPointer, so the handle becomes null once the window is deleted, whether by cleanup or by
    // a restart.
    QPointer<MDI1> m_fenetre;
};

void TestMDI1::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    // The pupil folder is pointed at the temporary folder before the window is built, so every
    // pupil file and settings file the tests write lands there.
    session().reglages.dossiereleves = m_dossier->chemin();
    m_fenetre = new MDI1(assemblage());
    m_fenetre->resize(1024, 768);
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre.data()));
    // Every test starts on the identification screen, which menusDeLIdentification sees as screen
    // 1.
    m_fenetre->ouvrir(ecran::identification);
}

void TestMDI1::cleanup()
{
    // After a restart the current instance is a new window; when it is the same as m_fenetre, the
    // first delete nulls the QPointer and the second delete is of a null pointer.
    if (MDI1 *m = MDI1::instance())
        delete m;
    delete m_fenetre.data();
    // The recorder and the folder go only after every window is gone, so nothing shown or saved
    // while closing misses them.
    m_messages.reset();
    m_dossier.reset();
}

void TestMDI1::eleveEnCours()
{
    etatsession &s = session();
    s.eleve.prenom = QStringLiteral("LUC");
    s.eleve.nom = QStringLiteral("ROY");
    nouvellefiche(5);
    // The pupil file sits in the temporary folder and is marked to be saved, so leaving or
    // restarting has something to write.
    s.fichiercourant = m_dossier->fichier(QStringLiteral("LUCROY.FKN"));
    s.aenregistrer = true;
}

void TestMDI1::arbreDesMenus()
{
    QStringList titres;
    for (QAction *a : m_fenetre->menuBar()->actions())
        titres << a->text();
    // The seven top-level menus appear in this order; the & marks each one's Alt letter.
    QCOMPARE(titres, (QStringList{QStringLiteral("&Quitter"), QStringLiteral("&Leçons"), QStringLiteral("&Bilan"),
                                  QStringLiteral("&Couleurs"), QStringLiteral("&Gestionnaire"),
                                  QStringLiteral("&Informations"), QStringLiteral("&Aide")}));
    QCOMPARE(action(QStringLiteral("quitter_0"))->text(), QStringLiteral("&Redémarrer le logiciel"));
    QCOMPARE(action(QStringLiteral("gestion_3"))->text(), QStringLiteral("&Afficher les résultats "));
    // The entry at index 4 of the manager menu is a separator, not a command.
    QVERIFY(action(QStringLiteral("gestion_4"))->isSeparator());
    QCOMPARE(action(QStringLiteral("exercice_1"))->text(), QStringLiteral("de l'activité «l'agent &Tazmir»"));
    QCOMPARE(action(QStringLiteral("scouleur_2"))->text(), QStringLiteral("gris &foncé"));
    QCOMPARE(action(QStringLiteral("infor_0"))->text(), QStringLiteral("É&diteur"));
    QCOMPARE(MDI1::couleurmenu(4), 0x0000FF);
    QCOMPARE(MDI1::couleurmenu(6), 0x808000);
    // Entries whose screen this program does not build yet stay disabled.
    QCOMPARE(action(QStringLiteral("gestion_5"))->isEnabled(), m_fenetre->disponible(ecran::parametres));
    QCOMPARE(action(QStringLiteral("gestion_0"))->isEnabled(), m_fenetre->disponible(ecran::inscription));
}

void TestMDI1::menusDeLIdentification()
{
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("QUENDRAL"));
    QCOMPARE(session().ecrancourant, 1);
    QVERIFY(m_fenetre->menuActif(MDI1::Menu::quitte));
    QVERIFY(m_fenetre->menuActif(MDI1::Menu::gestionnaire));
    QVERIFY(!m_fenetre->menuActif(MDI1::Menu::couleur));
    QVERIFY(m_fenetre->menuActif(MDI1::Menu::aide));
    // The results menu may be active here only when its screen is available.
    QVERIFY(!m_fenetre->menuActif(MDI1::Menu::bilan) || m_fenetre->disponible(ecran::bilan));
}

void TestMDI1::aideEtEditeur()
{
    m_fenetre->aide();
    // The help for the identification screen comes with CRLF line breaks and the exclamation icon.
    QCOMPARE(m_messages->dernierTexte(),
             QStringLiteral("Remplir la fiche en indiquant d'abord\r\nnuméro d'un groupe entre 0 et 99.\r\n\r\n"
                            "Écrire ensuite ton prénom et ton nom.\r\n\r\nAprès chaque information, appuyer sur\r\n"
                            "la touche TAB ou ENTER.\r\n"));
    QCOMPARE(m_messages->boites().last().icone, Icone::Exclamation);
    m_fenetre->editeur();
    // The editor box has its own title and no icon.
    QCOMPARE(m_messages->boites().last().titre, QStringLiteral("Éditeur"));
    QCOMPARE(m_messages->boites().last().icone, Icone::Aucune);
}

void TestMDI1::couleurSurLIdentification()
{
    action(QStringLiteral("scouleur_5"))->trigger();
    // Choosing a colour entry writes that colour as the pupil's background in the session.
    QCOMPARE(session().eleve.couleurfond, 0x800080);
}

void TestMDI1::parametresProtegesParMotDePasse()
{
    // These menu levels and passwords make the settings entry ask for a password.
    session().acces.niveauxmenus = QByteArray("000020000000000");
    session().acces.motpasseenseignant = QStringLiteral("PROF");
    session().acces.motpassegestionnaire = QStringLiteral("CHEF");
    action(QStringLiteral("gestion_5"))->trigger();
    auto *invite = m_fenetre->findChild<motpasrep *>();
    QVERIFY(invite && invite->isVisible());
    auto *texte = invite->findChild<QLineEdit *>(QStringLiteral("Texte1"));
    QTRY_VERIFY(texte->hasFocus());
    // The filter on the prompt field upper-cases the letters and drops the dash, the accented
    // letter and the star, so "pr-é*of" becomes "PROF".
    taper(texte, QStringLiteral("pr-é*of"));
    QCOMPARE(texte->text(), QStringLiteral("PROF"));
    QCOMPARE(texte->echoMode(), QLineEdit::Password);
    // Although PROF is the teacher's password, it is refused here: the message says it is wrong,
    // the identification screen stays, and the access level remains 1.
    QTest::keyClick(texte, Qt::Key_Return);
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Mot de passe inexact"));
    QVERIFY(m_fenetre->ecran(ecran::identification));
    QCOMPARE(session().niveauacces, 1);
    // The prompt removes itself through deferred deletion, so posted deletions are flushed before
    // checking that it is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_fenetre->findChild<motpasrep *>());

    action(QStringLiteral("gestion_5"))->trigger();
    invite = m_fenetre->findChild<motpasrep *>();
    QTRY_VERIFY(invite && invite->isVisible());
    texte = invite->findChild<QLineEdit *>(QStringLiteral("Texte1"));
    // The manager's password, typed in lowercase and upper-cased by the filter, opens the settings
    // through the prompt's OK button at level 2, replacing the identification screen.
    taper(texte, QStringLiteral("chef"));
    invite->findChild<QPushButton *>(QStringLiteral("Commande1_0"))->click();
    QTRY_VERIFY(m_fenetre->ecran(ecran::parametres));
    QTRY_VERIFY(!m_fenetre->ecran(ecran::identification));
    QCOMPARE(session().niveauacces, 2);
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("QUENDRAL -- Modifier les paramètres"));
    QVERIFY(!m_fenetre->menuActif(MDI1::Menu::gestionnaire));
    QVERIFY(m_fenetre->menuActif(MDI1::Menu::quitte));

    // Saving leads back to the identification screen, and the settings are on disk.
    QWidget *reglages = m_fenetre->ecran(ecran::parametres);
    // The settings screen fills its folder field after it opens, so the compare retries until it
    // shows the session's folder.
    QTRY_COMPARE(reglages->findChild<QLineEdit *>(QStringLiteral("Texte1"))->text(), session().reglages.dossiereleves);
    // Picking the third weighting option and saving brings the weighting to 2 and writes "defaut"
    // and "defaut1" with the same content.
    m_fenetre->ecran(ecran::parametres)->findChild<QRadioButton *>(QStringLiteral("option1_2"))->setChecked(true);
    m_fenetre->ecran(ecran::parametres)->findChild<QPushButton *>(QStringLiteral("Commande1_0"))->click();
    QTRY_VERIFY(m_fenetre->ecran(ecran::identification));
    QCOMPARE(session().reglages.ponderation, 2);
    QVERIFY(!m_dossier->lire(QStringLiteral("defaut")).isEmpty());
    QCOMPARE(m_dossier->lire(QStringLiteral("defaut")), m_dossier->lire(QStringLiteral("defaut1")));
    // The manager's level stays: no prompt the second time.
    action(QStringLiteral("gestion_5"))->trigger();
    QTRY_VERIFY(m_fenetre->ecran(ecran::parametres));
}

void TestMDI1::inviteOublieePendantQuUnEleveTravaille()
{
    // The prompt is left open; a pupil identifies beneath it and starts working;
    // then the password is typed.
    session().acces.niveauxmenus = QByteArray("000020000000000");
    session().acces.motpassegestionnaire = QStringLiteral("CHEF");
    action(QStringLiteral("gestion_5"))->trigger();
    auto *invite = m_fenetre->findChild<motpasrep *>();
    QVERIFY(invite && invite->isVisible());
    auto *texte = invite->findChild<QLineEdit *>(QStringLiteral("Texte1"));
    // The pupil arrives while the prompt is still open, with lesson index 3.
    eleveEnCours();
    session().eleve.indexlecon = 3;
    taper(texte, QStringLiteral("chef"));
    // The right password is given, yet with a pupil working, the settings do not open and the
    // lesson index is untouched.
    QTest::keyClick(texte, Qt::Key_Return);
    QCOMPARE(session().eleve.indexlecon, 3);
    QVERIFY(!m_fenetre->ecran(ecran::parametres));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_fenetre->findChild<motpasrep *>());
    // Written when the pupil leaves: still at lesson 3.
    action(QStringLiteral("quitter_0"))->trigger();
    QTRY_VERIFY(!m_dossier->lire(QStringLiteral("LUCROY.FKN")).isEmpty());
    fichiereleve lu;
    // Blanking the pupil before reading proves that lesson 3 comes from the file, not from memory.
    session().eleve = lu;
    lirefiche(m_dossier->fichier(QStringLiteral("LUCROY.FKN")), false);
    QCOMPARE(session().eleve.indexlecon, 3);
}

void TestMDI1::inviteFermeeAvecLIdentification_data()
{
    QTest::addColumn<QString>("parti");
    // The card is left through the lessons menu, with the row named after that menu.
    QTest::newRow("&Leçons") << QStringLiteral("lecons");
    // In the other row the card is closed directly through navigation.
    QTest::newRow("card closed, as when an activity opens") << QStringLiteral("fermee");
}

// The identification card is left while a password prompt stands over it: the
// prompt goes with it, and no password can later open a screen over what is in
// front.
void TestMDI1::inviteFermeeAvecLIdentification()
{
    QFETCH(QString, parti);
    // Lessons in the menu keep the "Leçons" entry enabled while the card is shown.
    session().reglages.leconsaumenu = true;
    session().acces.niveauxmenus = QByteArray("000020000000000");
    session().acces.motpassegestionnaire = QStringLiteral("CHEF");
    action(QStringLiteral("gestion_5"))->trigger();
    // A QPointer, since the prompt is expected to be deleted under the test.
    QPointer<motpasrep> invite = m_fenetre->findChild<motpasrep *>();
    QVERIFY(invite && invite->isVisible());
    if (parti == QLatin1String("lecons")) {
        QVERIFY(action(QStringLiteral("Leçons"))->isEnabled());
        action(QStringLiteral("Leçons"))->trigger();
        QVERIFY(m_fenetre->ecran(ecran::choixlecons));
    } else {
        navigation().fermer(ecran::identification);
    }
    QVERIFY(!m_fenetre->ecran(ecran::identification));
    // Right away, the prompt is at least hidden; after posted deletions run, it must be destroyed.
    QVERIFY(invite.isNull() || !invite->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(invite.isNull());
    // With the prompt gone, no settings screen was opened by it.
    QVERIFY(!m_fenetre->ecran(ecran::parametres));
}

void TestMDI1::entreePresseLeBoutonQuiALeFocus()
{
    QWidget *fiche = m_fenetre->ecran(ecran::identification);
    auto *groupe = fiche->findChild<QLineEdit *>(QStringLiteral("élève_0"));
    auto *ok = fiche->findChild<QPushButton *>(QStringLiteral("Commande1"));
    auto *corriger = fiche->findChild<QPushButton *>(QStringLiteral("Commande2"));
    QTRY_VERIFY(groupe->hasFocus());
    // Enter moves from field to field: group, first name, last name, after which OK becomes
    // enabled.
    taper(groupe, QStringLiteral("3"));
    QTest::keyClick(groupe, Qt::Key_Return);
    taper(QApplication::focusWidget(), QStringLiteral("luc"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    taper(QApplication::focusWidget(), QStringLiteral("roy"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(ok->isEnabled());
    // "&Corriger" is not the default button: Enter on it still presses it.
    corriger->setFocus();
    QVERIFY(!corriger->isDefault());
    // Enter on the focused Corriger presses it: OK is disabled again and focus goes back to the
    // group field.
    QTest::keyClick(corriger, Qt::Key_Return);
    QVERIFY(!ok->isEnabled());
    QVERIFY(groupe->hasFocus());
}

void TestMDI1::lettreSoulignee_data()
{
    QTest::addColumn<int>("numero");     // the screen in front
    QTest::addColumn<bool>("invite");    // the password prompt over the identification card
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<char>("lettre");
    // On the prompt, A belongs to its Annuler button even though the menu bar has &Aide.
    QTest::newRow("prompt: &Annuler, not the menu &Aide") << ecran::identification << true << "Commande1_1" << 'A';
    QTest::newRow("prompt: its own &OK, not the card's") << ecran::identification << true << "Commande1_0" << 'O';
    QTest::newRow("card: &Corriger") << ecran::identification << false << "Commande2" << 'C';
    QTest::newRow("lesson chooser: &Annuler, not &Aide") << ecran::choixlecons << false << "Commande2" << 'A';
    QTest::newRow("printing: &Imprimer, not &Informations") << ecran::impression << false << "Commande1_0" << 'I';
    // On the printing screen, the button's Q wins over the menu bar's &Quitter.
    QTest::newRow("printing: &Quitter, not the menu &Quitter") << ecran::impression << false << "Commande1_1" << 'Q';
}

// Alt and the letter underlined on a button shown press that button, whatever
// menu of the menu bar has the same letter.
void TestMDI1::lettreSoulignee()
{
    QFETCH(int, numero);
    QFETCH(bool, invite);
    QFETCH(QString, bouton);
    QFETCH(char, lettre);
    // Alt shortcuts reach buttons and menus only in the active window, so the test waits for
    // activation first.
    m_fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.data()));
    QWidget *ecran = nullptr;
    if (invite) {
        session().acces.niveauxmenus = QByteArray("000020000000000");
        session().acces.motpassegestionnaire = QStringLiteral("CHEF");
        action(QStringLiteral("gestion_5"))->trigger();
        ecran = m_fenetre->findChild<motpasrep *>();
    } else if (numero == ecran::choixlecons) {
        // The lesson chooser is opened through lecons rather than ouvrir.
        m_fenetre->lecons();
        ecran = m_fenetre->ecran(numero);
    } else {
        if (numero != ecran::identification)
            m_fenetre->ouvrir(numero);
        ecran = m_fenetre->ecran(numero);
    }
    QVERIFY(ecran);
    auto *b = ecran->findChild<QAbstractButton *>(bouton);
    QVERIFY(b);
    QTRY_VERIFY(b->isVisible() && b->isEnabled());
    // The spy counts the target button's clicks, which must be exactly one.
    QSignalSpy presse(b, &QAbstractButton::clicked);
    // The keys go to the focused widget, as a real keyboard would send them, or to the window when
    // nothing has focus.
    QWidget *cible = QApplication::focusWidget() ? QApplication::focusWidget() : m_fenetre.data();
    QTest::keyClick(cible, lettre, Qt::AltModifier);
    // No open popup means the menu bar did not take the letter.
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(presse.count(), 1);
}

// A letter that no button shown carries still opens its menu.
void TestMDI1::lettreDUnMenuSeul()
{
    m_fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.data()));
    QWidget *cible = QApplication::focusWidget() ? QApplication::focusWidget() : m_fenetre.data();
    // On the identification screen the manager menu's G is carried by no button, so the menu
    // opens.
    QTest::keyClick(cible, 'G', Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("gestionnaire"));
    // The popup is closed so that it does not stay in front of the next test.
    QApplication::activePopupWidget()->close();
}

void TestMDI1::parametresSansMotDePasse()
{
    eleveEnCours();
    action(QStringLiteral("gestion_5"))->trigger();
    // Here the entry opens the settings without any prompt.
    QVERIFY(!m_fenetre->findChild<motpasrep *>());
    QTRY_VERIFY(m_fenetre->ecran(ecran::parametres));
    // The pupil in session was saved and the session cleared.
    QVERIFY(!m_dossier->lire(QStringLiteral("LUCROY.FKN")).isEmpty());
    QVERIFY(session().eleve.prenom.isEmpty());
}

void TestMDI1::redemarrerEcritLaFiche()
{
    eleveEnCours();
    // Access level, background colour and day totals are set, so the restart's reset of each can
    // be seen.
    session().niveauacces = 2;
    session().eleve.couleurfond = 0x808080;
    session().nombresjour = {1, 0, 0};
    session().sommesjour = {60, 0, 0};
    // The old window is watched with a QPointer, since the restart replaces and later deletes it.
    QPointer<MDI1> ancienne = m_fenetre;
    // Restarting writes the file, shows the day summary box, puts the level back to 0, resets the
    // colour, and builds a new window on the identification screen.
    action(QStringLiteral("quitter_0"))->trigger();
    QVERIFY(!m_dossier->lire(QStringLiteral("LUCROY.FKN")).isEmpty());
    QCOMPARE(m_messages->boites().last().titre, QStringLiteral("BILAN"));
    QCOMPARE(session().niveauacces, 0);
    QCOMPARE(session().eleve.couleurfond, 0xC0C000);
    QVERIFY(MDI1::instance() && MDI1::instance() != ancienne.data());
    QVERIFY(MDI1::instance()->ecran(ecran::identification));
    QTRY_VERIFY(ancienne.isNull());
}

void TestMDI1::fermerLaFenetreTermine()
{
    eleveEnCours();
    // Closing the window writes the pupil file at once and clears the save flag.
    m_fenetre->close();
    QVERIFY(!m_dossier->lire(QStringLiteral("LUCROY.FKN")).isEmpty());
    QVERIFY(!session().aenregistrer);
}

void TestMDI1::terminerUneSeuleFois_data()
{
    QTest::addColumn<bool>("parlemenu");
    QTest::newRow("Quitter le logiciel") << true;
    QTest::newRow("window closed") << false;
}

// Leaving the program, by "&Quitter le logiciel" or by closing the window: the
// pupil's place is written to the pupil file, and the day summary is shown once.
void TestMDI1::terminerUneSeuleFois()
{
    QFETCH(bool, parlemenu);
    eleveEnCours();
    etatsession &s = session();
    s.eleve.indexlecon = 3;
    s.eleve.indexactivite = 1;
    s.eleve.cerclesremplis = 4;
    // Two activities with a sum of 150 give the summary "2 activités" and 150 / 2 = 75 out of 100.
    s.nombresjour = {2, 0, 0};
    s.sommesjour = {150, 0, 0};
    if (parlemenu)
        action(QStringLiteral("quitter_1"))->trigger();
    else
        m_fenetre->close();
    // Leaving goes through the event loop, so the check retries until the window is hidden.
    QTRY_VERIFY(!m_fenetre->isVisible());
    QVERIFY(!s.aenregistrer);
    // The summary box has to be counted once, whichever of the two ways was used to leave.
    int bilans = 0;
    for (const auto &b : m_messages->boites())
        if (b.titre == QLatin1String("BILAN"))
            ++bilans;
    QCOMPARE(bilans, 1);
    QCOMPARE(m_messages->dernierTexte(),
             QStringLiteral("Aujourd'hui, tu as terminé 2 activités.\r\n\r\nTu as obtenu 75 sur 100."));
    // The file holds the pupil's place as it was.
    s.eleve = fichiereleve{};
    // The file is read back into a blank pupil; coderetour staying 0 and the fields matching show
    // the saved place.
    lirefiche(m_dossier->fichier(QStringLiteral("LUCROY.FKN")), false);
    QCOMPARE(s.coderetour, 0);
    QCOMPARE(s.eleve.prenom, QStringLiteral("LUC"));
    QCOMPARE(s.eleve.indexlecon, 3);
    QCOMPARE(s.eleve.indexactivite, 1);
    QCOMPARE(s.eleve.cerclesremplis, 4);
}

QTEST_MAIN(TestMDI1)
#include "tst_mdi1.moc"
