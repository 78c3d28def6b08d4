/*
 * Tests the screen that sets which group may use each menu and edits the teacher and manager
 * passwords. init() points the session's access file into a fresh temporary folder and sets known
 * levels and passwords. MessagerieTest records every message box, and NavigationTest logs screen
 * changes in its journal. ouvrir() builds and shows the screen; tests call it after adjusting the
 * session, and widgets are found by object name.
 */
#include "core/etatsession.h"
#include "core/navigation.h"
#include "shell/ecrans/motpasse.h"

#include "support/arrivees.h"
#include "support/clavier.h"
#include "support/dossiertemporaire.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

class TestMotpasse : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rempliDepuisLaSession();
    void refusSansMotDePasse_data();
    void refusSansMotDePasse();
    void enregistrerRevientALIdentification();
    void annulerRemetLesValeurs();
    void motsDePasseFiltres();
    void autresArrivees_data();
    void autresArrivees();
    void entreeDeBandeEnBande();
    void aideSelonLeChamp();
    void ecritureImpossibleRevientALIdentification();
    void entreeSurLesBoutons();
    void etoiles();

private:
    void ouvrir();
    // Returns null when no child of type T has that name, so a renamed widget makes the test crash
    // on use rather than fail a comparison.
    template <typename T> T *c(const QString &nom) { return m_ecran->findChild<T *>(nom); }
    // Options are numbered three per strip: strip r, choice k is Option1_(3r+k), so option(6, 2)
    // is Option1_20.
    QRadioButton *option(int r, int k) { return c<QRadioButton>(QStringLiteral("Option1_%1").arg(3 * r + k)); }
    QLineEdit *texte(int k) { return c<QLineEdit>(QStringLiteral("Texte1_%1").arg(k)); }
    QPushButton *commande(int k) { return c<QPushButton>(QStringLiteral("Commande1_%1").arg(k)); }

    // Declared in creation order; cleanup() resets them in reverse, screen first, so the screen
    // never outlives the stubs it uses.
    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<NavigationTest> m_navigation;
    std::unique_ptr<motpasse> m_ecran;
};

void TestMotpasse::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
    etatsession &s = session();
    s.cheminacces = m_dossier->fichier(QStringLiteral("motpasse"));
    // Each character is one strip's level; the first seven map to strips 0 to 6 in the tests
    // below, with 'x' leaving a strip unchecked.
    s.acces.niveauxmenus = "012x21098765432";
    s.acces.motpasseenseignant = QStringLiteral("MAITRE");
    s.acces.motpassegestionnaire = QStringLiteral("CHEF");
}

void TestMotpasse::cleanup()
{
    m_ecran.reset();
    m_navigation.reset();
    m_messages.reset();
    m_dossier.reset();
}

void TestMotpasse::ouvrir()
{
    m_ecran = std::make_unique<motpasse>(nullptr);
    // A fixed size keeps the layout the same from one run to the next.
    m_ecran->resize(1024, 740);
    m_ecran->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran.get()));
    // Polls until the teacher box holds the session's teacher password, so every test starts on a
    // filled screen.
    QTRY_COMPARE(texte(0)->text(), session().acces.motpasseenseignant);
}

void TestMotpasse::rempliDepuisLaSession()
{
    ouvrir();
    QCOMPARE(m_navigation->m_titre, QStringLiteral("QUENDRAL -- Modifier le mot de passe"));
    // Expected choice per strip, read from "012x210…": digit d checks option d, and 'x' gives -1,
    // checking none of the three.
    const int attendus[7] = {0, 1, 2, -1, 2, 1, 0};
    for (int r = 0; r < 7; ++r)
        for (int k = 0; k < 3; ++k)
            QCOMPARE(option(r, k)->isChecked(), attendus[r] == k);
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette1_5"))->text(), QStringLiteral(" Modifier ou créer une leçon"));
    // The class overview shares the results' level: its strip names it.
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette1_3"))->text(),
             QStringLiteral(" Afficher des inscriptions\n Vue d'ensemble de la classe"));
    QCOMPARE(option(6, 2)->text(), QStringLiteral("Gestionnaire"));
    QCOMPARE(texte(1)->text(), QStringLiteral("CHEF"));
    QCOMPARE(texte(0)->echoMode(), QLineEdit::Password);
    // The save button must not be the default one, so Enter in a field moves focus rather than
    // saving (see entreeDeBandeEnBande).
    QVERIFY(!commande(0)->isDefault());
    QTRY_COMPARE(QApplication::focusWidget(), option(0, 0));
}

void TestMotpasse::refusSansMotDePasse_data()
{
    QTest::addColumn<int>("bande");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("champvide");
    QTest::addColumn<QString>("attendu");
    // "Enseignant" for "Imprimer des problèmes" with no teacher password.
    QTest::newRow("enseignant") << 6 << 1 << 0
                                << "Comme certains menus sont réservés à l'enseignant, il faut écrire un mot "
                                   "de passe pour l'enseignant.";
    QTest::newRow("gestionnaire") << 0 << 2 << 1
                                  << "Comme certains menus sont réservés au gestionnaire, il faut écrire un mot "
                                     "de passe pour le gestionnaire.";
}

void TestMotpasse::refusSansMotDePasse()
{
    QFETCH(int, bande);
    QFETCH(int, niveau);
    QFETCH(int, champvide);
    QFETCH(QString, attendu);
    // All strips start at level 0, so only the option set below asks for a password.
    session().acces.niveauxmenus = "000000000000000";
    ouvrir();
    option(bande, niveau)->setChecked(true);
    if (champvide == 1)
        option(1, 1)->setChecked(true);  // the teacher's password is there
    texte(champvide)->clear();
    // Saving must be refused with one message naming the missing password, focus must go to the
    // empty box, and nothing may change.
    commande(0)->click();
    QCOMPARE(m_messages->boites().size(), 1);
    QCOMPARE(m_messages->dernierTexte(), attendu);
    QTRY_COMPARE(QApplication::focusWidget(), texte(champvide));
    // A refused save leaves no access file behind, keeps the session's levels and opens or closes
    // no screen.
    QVERIFY(!QFile::exists(session().cheminacces));
    QCOMPARE(session().acces.niveauxmenus, QByteArray("000000000000000"));
    QVERIFY(m_navigation->journal.isEmpty());
}

void TestMotpasse::enregistrerRevientALIdentification()
{
    ouvrir();
    // Strip 3 moves from 'x' to level 1, so the saved levels become "012121098765432".
    option(3, 1)->setChecked(true);
    texte(0)->selectAll();
    // Typed in lower case, the new password is stored raised as "PROF2".
    taper(texte(0), QStringLiteral("prof2"));
    commande(0)->click();
    QVERIFY(m_messages->boites().isEmpty());
    QCOMPARE(session().acces.niveauxmenus, QByteArray("012121098765432"));
    QCOMPARE(session().acces.motpasseenseignant, QStringLiteral("PROF2"));
    // The access file must start with the levels line ended by CR LF.
    QVERIFY(m_dossier->lire(QStringLiteral("motpasse")).startsWith("012121098765432\r\n"));
    // The journal's order matters: identification is opened before this screen is closed.
    QCOMPARE(m_navigation->journal, (QStringList{QStringLiteral("ouvrir %1").arg(ecran::identification),
                                                 QStringLiteral("fermer %1").arg(ecran::motsdepasse)}));
}

void TestMotpasse::annulerRemetLesValeurs()
{
    ouvrir();
    option(0, 2)->setChecked(true);
    texte(1)->setText(QStringLiteral("AUTRE"));
    // Cancel must restore both the options and the boxes from the session, without leaving the
    // screen or navigating.
    commande(1)->click();
    QTRY_VERIFY(option(0, 0)->isChecked());
    QCOMPARE(texte(1)->text(), QStringLiteral("CHEF"));
    QVERIFY(m_ecran->isVisible());
    QVERIFY(m_navigation->journal.isEmpty());
}

// Capitals, digits, ":" and "\" only, twelve at most, typed or pasted.
void TestMotpasse::motsDePasseFiltres()
{
    ouvrir();
    QLineEdit *t = texte(0);
    t->clear();
    t->setFocus();
    // '-', 'é' and the blank are dropped and letters raised, leaving "AB9:\Z", six characters.
    taper(t, QStringLiteral("ab-é 9:\\z"));
    QCOMPARE(t->text(), QStringLiteral("AB9:\\Z"));
    // Only six of the nine digits fit under the twelve-character cap.
    taper(t, QStringLiteral("123456789"));
    QCOMPARE(t->text().size(), 12);
    // Backspace removes the last kept digit, leaving eleven characters.
    QTest::keyClick(t, Qt::Key_Backspace);
    QCOMPARE(t->text(), QStringLiteral("AB9:\\Z12345"));
    t->clear();
    QApplication::clipboard()->setText(QStringLiteral("x y"));
    // A pasted blank is dropped just like a typed one.
    t->paste();
    QVERIFY(!t->text().contains(QLatin1Char(' ')));
    QApplication::clipboard()->setText(QStringLiteral("colle"));
    t->paste();
    // The paste is appended at the cursor, so only the end of the text is checked.
    QVERIFY(t->text().endsWith(QStringLiteral("COLLE")));
}

void TestMotpasse::autresArrivees_data()
{
    QTest::addColumn<QString>("voie");
    QTest::addColumn<int>("boite");
    QTest::addColumn<QString>("arrivee");
    QTest::addColumn<QString>("attendu");
    // Four routes, two boxes and two rows give sixteen data rows.
    for (const char *voie : {"coller", "deposer", "composer", "altgr"})
        for (int boite : {0, 1}) {
            QTest::addRow("refused characters %s %d", voie, boite)
                << voie << boite << QString::fromUtf8("ab-é 9:\\z\n") << QStringLiteral("AB9:\\Z");
            QTest::addRow("twelve at most %s %d", voie, boite)
                << voie << boite << QStringLiteral("abcdefghijklmnop") << QStringLiteral("ABCDEFGHIJKL");
        }
}

// Both password boxes keep the prompt's rule however the text arrives: a line
// break or a blank never reaches the access file.
void TestMotpasse::autresArrivees()
{
    QFETCH(QString, voie);
    QFETCH(int, boite);
    QFETCH(QString, arrivee);
    QFETCH(QString, attendu);
    ouvrir();
    QLineEdit *t = texte(boite);
    t->clear();
    t->setFocus();
    arriver(t, voie, arrivee);
    QCOMPARE(t->text(), attendu);
}

// Enter goes from strip to strip (to the "Gestionnaire" option of a strip with
// none selected), then to the passwords and the save button.
void TestMotpasse::entreeDeBandeEnBande()
{
    ouvrir();
    QTRY_COMPARE(QApplication::focusWidget(), option(0, 0));
    // Starting at strip 0, each Enter lands on the checked option of the next strip ("012x210…").
    // Strip 3 has none checked, so its "Gestionnaire" option comes next. The sequence then
    // continues to the two boxes and the save button.
    const QList<QWidget *> suite{option(1, 1), option(2, 2), option(3, 2), option(4, 2), option(5, 1),
                                 option(6, 0), texte(0),     texte(1),     commande(0)};
    for (QWidget *w : suite) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w);
    }
    // Passing through the teacher box with Enter must leave its text untouched.
    QCOMPARE(texte(0)->text(), QStringLiteral("MAITRE"));
}

void TestMotpasse::aideSelonLeChamp()
{
    ouvrir();
    // Etiquette4 is the help text; it changes with the focused field.
    auto *aide = c<QLabel>(QStringLiteral("Etiquette4"));
    QTRY_VERIFY(aide->text().startsWith(QStringLiteral("Indiquer le groupe qui pourra utiliser chaque menu.")));
    QVERIFY(aide->text().contains(QStringLiteral("Choisir «Gestionnaire» si vous désirez")));
    texte(1)->setFocus();
    QTRY_VERIFY(aide->text().contains(QStringLiteral("Chaque mot de passe peut compter jusqu'à douze caractères.")));
    QVERIFY(aide->text().endsWith(
        QStringLiteral("Les caractères possibles sont les lettres non accentuées et les chiffres.")));
}

// The file cannot be written (a read-only data folder): the teacher is told, the
// levels and passwords in use stay the former ones, and the screen goes back to the
// identification screen as after a save, never leaving the teacher on a screen
// whose menus are all disabled.
void TestMotpasse::ecritureImpossibleRevientALIdentification()
{
    // The "absent" subfolder does not exist in the temporary folder, so the write fails.
    session().cheminacces = m_dossier->chemin() + QStringLiteral("absent/motpasse");
    ouvrir();
    option(0, 2)->setChecked(true);
    commande(0)->click();
    QCOMPARE(m_messages->boites().size(), 1);
    // The message is "Impossible d'enregistrer", CR LF, then the full path that failed.
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Impossible d'enregistrer\r\n") + session().cheminacces);
    // The session keeps its former levels even though strip 0 was changed on screen.
    QCOMPARE(session().acces.niveauxmenus, QByteArray("012x21098765432"));
    QCOMPARE(session().acces.motpasseenseignant, QStringLiteral("MAITRE"));
    QCOMPARE(m_navigation->journal, (QStringList{QStringLiteral("ouvrir %1").arg(ecran::identification),
                                                 QStringLiteral("fermer %1").arg(ecran::motsdepasse)}));
}

// Enter on a focused button presses it, as in every window of the program: Enter
// from the manager's password reaches "&Enregistrer ces données", Enter again saves.
void TestMotpasse::entreeSurLesBoutons()
{
    ouvrir();
    texte(1)->setFocus();
    // Enter in the manager box moves focus to the save button, the last step of the Enter chain.
    QTest::keyClick(texte(1), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), commande(0));
    QTest::keyClick(commande(0), Qt::Key_Return);
    QCOMPARE(m_navigation->journal, (QStringList{QStringLiteral("ouvrir %1").arg(ecran::identification),
                                                 QStringLiteral("fermer %1").arg(ecran::motsdepasse)}));
    // Strip 3 showed no choice and is saved as '0', giving "012021098765432".
    QVERIFY(m_dossier->lire(QStringLiteral("motpasse")).startsWith("012021098765432\r\n"));

    // "&Annuler les modifications" the same way.
    m_navigation->journal.clear();
    // Rebuilds the temporary folder, the stubs and the session values, so the second half starts
    // as a fresh test.
    cleanup();
    init();
    ouvrir();
    texte(1)->setText(QStringLiteral("AUTRE"));
    commande(1)->setFocus();
    // Keypad Enter must press the focused button just as Return does.
    QTest::keyClick(commande(1), Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_COMPARE(texte(1)->text(), QStringLiteral("CHEF"));
    QVERIFY(m_navigation->journal.isEmpty());
}

// Both password boxes show one "*" for each character they hold.
void TestMotpasse::etoiles()
{
    ouvrir();
    for (int k : {0, 1}) {
        // Before typing, each box shows one '*' per character of the session's password: six for
        // "MAITRE", four for "CHEF".
        QCOMPARE(texte(k)->displayText(), QString(texte(k)->text().size(), QLatin1Char('*')));
        texte(k)->clear();
        texte(k)->setFocus();
        taper(texte(k), QStringLiteral("ab1"));
        QCOMPARE(texte(k)->text(), QStringLiteral("AB1"));
        QCOMPARE(texte(k)->displayText(), QStringLiteral("***"));
    }
}

QTEST_MAIN(TestMotpasse)
#include "tst_motpasse.moc"
