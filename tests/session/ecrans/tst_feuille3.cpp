/*
 * Tests the lesson chooser screen Feuille3 with Qt Test by simulating mouse and keyboard input.
 * Before each test, init creates a temporary folder holding a synthetic lesson catalogue, plus a
 * message recorder and a navigation recorder. Most tests then open the screen alone, drive its
 * list, check boxes and buttons, and compare the global session(), the recorded message boxes and
 * the navigation journal. The last two tests build the real main window instead, so menus, screen
 * changes and the problems screen run end to end. Settings are global, so each test sets them
 * before opening a screen, and cleanup destroys everything in reverse order of creation.
 */
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/horloge.h"
#include "core/menus.h"
#include "core/texte.h"
#include "problems/ecrans/feuille4.h"
#include "session/ecrans/feuille3.h"
#include "shell/ecrans/echelonner.h"
#include "app/ecrans/assemblage.h"
#include "shell/ecrans/mdi1.h"

#include "support/clavier.h"
#include "support/dossiertemporaire.h"
#include "support/feuille4test.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QtTest>

#include <memory>

namespace {

// The catalogue "lecon.lst" of the tests: lessons 3, 10 and 40 hold their ten
// problems, lessons 12 and 41 fewer or more.
QByteArray catalogue()
{
    // The buffer is 3000 blanks, room for 150 records of 20 bytes. Lesson n occupies bytes
    // (n-1)*20 to n*20-1, so every lesson not listed below stays blank.
    QByteArray c(3000, ' ');
    const struct {
        int lecon;
        const char *niveau;
        int problemes;
    } entrees[] = {{3, "1re année", 10}, {10, "2e année", 10}, {12, "3e année", 9}, {40, "3e année   ", 10}, {41, "4e année", 11}};
    for (const auto &e : entrees) {
        // Bytes 0 to 14 of a record hold the level, converted by texte::versAnsi and padded to 15
        // with blanks; lesson 3 is written at offset 40. Lesson 40's level already carries
        // trailing blanks, which ouverture expects the list to drop.
        c.replace((e.lecon - 1) * 20, 15, texte::versAnsi(QString::fromUtf8(e.niveau)).leftJustified(15, ' '));
        // Byte 15 holds the problem count plus 32, so ten problems store 42 and lesson 12's nine
        // store 41; ouverture shows only lessons storing 42 are offered.
        c[(e.lecon - 1) * 20 + 15] = static_cast<char>(32 + e.problemes);
    }
    return c;
}

} // namespace

// Each private slot is one test or the data table of the test it precedes; the private helpers
// find the opened screen's controls by object name.
class TestFeuille3 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ouverture();
    void cochesAOuverture_data();
    void cochesAOuverture();
    void choixDesLecons_data();
    void choixDesLecons();
    void clicsDesCoches_data();
    void clicsDesCoches();
    void choisirSansLecon();
    void choisirSansActivite();
    void annuler_data();
    void annuler();
    void menuLecons_data();
    void menuLecons();
    void parcoursSansInscription();

private:
    // Finds a child of the opened screen by type and object name. A missing control aborts the
    // whole run through qFatal rather than returning null. It needs m_ecran, so it may only be
    // called after ouvrir.
    template <typename T> T *c(const QString &nom) const
    {
        T *w = m_ecran->findChild<T *>(nom);
        if (!w)
            qFatal("no control %s", qPrintable(nom));
        return w;
    }
    QListWidget *liste() const { return c<QListWidget>(QStringLiteral("Liste1")); }
    QCheckBox *coche(int i) const { return c<QCheckBox>(QStringLiteral("Coche1_%1").arg(i)); }
    QString etatCoches() const;
    void ouvrir();
    void cliquerLecon(int rang);

    // The test doubles are created in init and released in cleanup in the reverse order.
    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<NavigationTest> m_navigation;
    // Stays null until ouvrir; the main window tests never set it, so c(), liste() and coche()
    // must not be used there.
    std::unique_ptr<Feuille3> m_ecran;
};

// Runs before every test: it writes the synthetic catalogue into the temporary folder and sets the
// default activities to "01", which shows as "-01-" in etatCoches.
void TestFeuille3::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
    m_dossier->ecrire(QStringLiteral("lecon.lst"), catalogue());
    // Tests that need other defaults overwrite this setting before calling ouvrir.
    session().reglages.activitesdefaut = QStringLiteral("01");
}

void TestFeuille3::cleanup()
{
    // Deletes any main window still alive, such as the one a restart creates when
    // parcoursSansInscription stops early; deleting a null pointer does nothing.
    delete MDI1::instance();
    m_ecran.reset();
    m_navigation.reset();
    m_messages.reset();
    m_dossier.reset();
}

void TestFeuille3::ouvrir()
{
    // The window is exposed before any input is sent, so item rectangles, mouse clicks and focus
    // checks act on a painted screen. A failed QVERIFY here returns only from this helper, not
    // from the calling test.
    m_ecran = std::make_unique<Feuille3>();
    m_ecran->resize(1024, 768);
    m_ecran->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran.get()));
}

// "T012": "Toutes les activités" then the three activities; "-" for a blank box.
QString TestFeuille3::etatCoches() const
{
    // Letter i stands for coche(i): with boxes 1 and 2 ticked the result is "-01-", and with every
    // box ticked it is "T012".
    const QString lettres = QStringLiteral("T012");
    QString t;
    for (int i = 0; i < 4; ++i)
        t += coche(i)->isChecked() ? lettres[i] : QLatin1Char('-');
    return t;
}

void TestFeuille3::cliquerLecon(int rang)
{
    // Scrolling first keeps the item's rectangle inside the viewport, so its centre is a point the
    // click can reach. The click goes to the viewport, the widget that receives mouse events for
    // list items.
    QListWidgetItem *item = liste()->item(rang);
    liste()->scrollToItem(item);
    QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {}, liste()->visualItemRect(item).center());
}

void TestFeuille3::ouverture()
{
    // The return code is made non-zero first, so the check after opening shows that the screen
    // resets it to 0.
    session().coderetour = 5;
    ouvrir();
    QCOMPARE(session().ecrancourant, 3);
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette1"))->text(), QStringLiteral("Choisir une ou plusieurs leçons."));
    QCOMPARE(c<QGroupBox>(QStringLiteral("Cadre1"))->title(), QStringLiteral("Activités choisies"));
    const QStringList legendes{QStringLiteral("Toutes les activités"), QStringLiteral("Problèmes écrits"),
                               QStringLiteral("Agent Tazmir"), QStringLiteral("Constructions géom.")};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(coche(i)->text(), legendes[i]);
    QCOMPARE(c<QPushButton>(QStringLiteral("Commande1"))->text(), QStringLiteral("&Choisir"));
    QVERIFY(c<QPushButton>(QStringLiteral("Commande1"))->isDefault());
    QCOMPARE(c<QPushButton>(QStringLiteral("Commande2"))->text(), QStringLiteral("&Annuler"));
    QVERIFY(c<QLabel>(QStringLiteral("Etiquette2"))->isHidden());

    // Only the lessons that hold their ten problems, in order, level without its blanks.
    QStringList items;
    for (int i = 0; i < liste()->count(); ++i)
        items << liste()->item(i)->text();
    QCOMPARE(items, (QStringList{QStringLiteral("Leçon 3 : 1re année"), QStringLiteral("Leçon 10 : 2e année"),
                                 QStringLiteral("Leçon 40 : 3e année")}));
    // lecons() gives the lesson numbers in row order, so row r holds lesson lecons()[r];
    // parcoursSansInscription finds its rows this way.
    QCOMPARE(m_ecran->lecons(), (QList<int>{3, 10, 40}));
    QVERIFY(liste()->selectedItems().isEmpty());
    QVERIFY(liste()->hasFocus());

    // While the chooser is open, of these six menus only the help menu is active.
    QVERIFY(!menuactif(Menu::bilan));
    QVERIFY(!menuactif(Menu::lecons));
    QVERIFY(!menuactif(Menu::gestionnaire));
    QVERIFY(!menuactif(Menu::guide));
    QVERIFY(!menuactif(Menu::couleur));
    QVERIFY(menuactif(Menu::aide));

    // The menu "&Aide" shows the chooser's help.
    m_ecran->aide();
    // Only the start and end of the help text are pinned.
    QVERIFY(m_messages->dernierTexte().startsWith(QStringLiteral("Pour choisir une leçon, la pointer")));
    QVERIFY(m_messages->dernierTexte().endsWith(QStringLiteral("cliquer dans le carré avec la souris.")));
}

void TestFeuille3::cochesAOuverture_data()
{
    QTest::addColumn<QString>("defaut");
    QTest::addColumn<bool>("choix");
    QTest::addColumn<QString>("coches");

    // defaut is the default activities string, choix whether the pupil may change activities, and
    // coches the expected etatCoches. "012" also ticks "Toutes les activités", while "2" ticks
    // only the last box.
    QTest::newRow("01") << "01" << true << "-01-";
    QTest::newRow("012") << "012" << true << "T012";
    QTest::newRow("2") << "2" << true << "---2";
    QTest::newRow("01 sans choix") << "01" << false << "-01-";
    QTest::newRow("012 sans choix") << "012" << false << "T012";
}

// With the choice of activities forbidden, the boxes show the default activities,
// cannot be changed, and "&Choisir" uses them.
void TestFeuille3::cochesAOuverture()
{
    QFETCH(QString, defaut);
    QFETCH(bool, choix);
    QFETCH(QString, coches);
    session().reglages.activitesdefaut = defaut;
    session().reglages.choixactivites = choix;
    // The pupil's activities start different from every default, so the check below shows the
    // screen replaces them with the default on opening.
    session().eleve.activiteseleve = QStringLiteral("1");
    ouvrir();
    QCOMPARE(etatCoches(), coches);
    QCOMPARE(session().eleve.activiteseleve, defaut);
    // Etiquette2 is visible exactly when the choice is forbidden.
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette2"))->isVisible(), !choix);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(coche(i)->isEnabled(), choix);
        // A locked box's caption still reads on the screen's grey.
        const QColor texte = coche(i)->palette().color(QPalette::Disabled, QPalette::WindowText);
        // The disabled caption's lightness must differ from the grey's by more than 80.
        QVERIFY(qAbs(texte.lightness() - couleurBGR(0xC0C0C0).lightness()) > 80);
        // Every box is clicked. Locked boxes keep their state, while allowed ones toggle, so the
        // pattern must then differ from the expected one.
        QTest::mouseClick(coche(i), Qt::LeftButton);
    }
    if (!choix)
        QCOMPARE(etatCoches(), coches);
    else
        QVERIFY(etatCoches() != coches);

    if (!choix) {
        // Row 0 is lesson 3, so the programme saved is "003".
        cliquerLecon(0);
        QTest::mouseClick(c<QPushButton>(QStringLiteral("Commande1")), Qt::LeftButton);
        QCOMPARE(session().eleve.activiteseleve, defaut);
        QCOMPARE(session().eleve.listelecons, QStringLiteral("003"));
    }
}

void TestFeuille3::choixDesLecons_data()
{
    // Any gesture string not listed here, such as "choisir", clicks "&Choisir".
    QTest::addColumn<QStringList>("gestes"); // "clic n", "espace", "bas", "entree", "case" (Enter on a box)
    QTest::addColumn<QString>("programme");

    // The programme lists the chosen lessons as three digits each in ascending order, whatever the
    // click order: 40 then 3 gives "003040".
    QTest::newRow("40 puis 3") << QStringList{"clic 2", "clic 0", "entree"} << "003040";
    QTest::newRow("3 puis 40") << QStringList{"clic 0", "clic 2", "choisir"} << "003040";
    // A second click on row 0 deselects it, leaving only lesson 10.
    QTest::newRow("un second clic annule") << QStringList{"clic 0", "clic 1", "clic 0", "choisir"} << "010";
    // From row 0, Down moves the current row and Space toggles it, so rows 0, 1 and 2 end
    // selected: "003010040".
    QTest::newRow("au clavier") << QStringList{"clic 0", "bas", "espace", "bas", "espace", "choisir"} << "003010040";
    QTest::newRow("espace annule") << QStringList{"clic 1", "espace", "clic 2", "entree"} << "040";
    // Enter on a check box also triggers "&Choisir".
    QTest::newRow("entrée sur une case") << QStringList{"clic 1", "case"} << "010";
}

// Lessons chosen with the mouse or the keyboard; "&Choisir" (or Enter) hands over
// to the sequencer, which opens the written problems of the first lesson.
void TestFeuille3::choixDesLecons()
{
    QFETCH(QStringList, gestes);
    QFETCH(QString, programme);
    // The lesson files let the problems screen open whichever lesson comes first.
    m_dossier->copierDonnee(QStringLiteral("LECON3.QLV"));
    m_dossier->copierDonnee(QStringLiteral("LECON10.QLV"));
    m_dossier->copierDonnee(QStringLiteral("LECON40.QLV"));
    ouvrir();
    for (const QString &g : gestes) {
        if (g.startsWith(QLatin1String("clic ")))
            cliquerLecon(g.mid(5).toInt());
        else if (g == QLatin1String("bas"))
            QTest::keyClick(liste(), Qt::Key_Down);
        else if (g == QLatin1String("espace"))
            QTest::keyClick(liste(), Qt::Key_Space);
        else if (g == QLatin1String("entree"))
            QTest::keyClick(liste(), Qt::Key_Return);
        else if (g == QLatin1String("case"))
            QTest::keyClick(coche(3), Qt::Key_Enter);
        else
            QTest::mouseClick(c<QPushButton>(QStringLiteral("Commande1")), Qt::LeftButton);
    }
    QCOMPARE(session().eleve.listelecons, programme);
    QCOMPARE(session().eleve.activiteseleve, QStringLiteral("01"));
    // The current lesson is the programme's first three digits, for example 3 for "003040".
    QCOMPARE(session().leconcourante, programme.left(3).toInt());
    // The journal order shows screen 4 opening before screen 3 closes.
    QCOMPARE(m_navigation->journal, (QStringList{QStringLiteral("ouvrir 4"), QStringLiteral("fermer 3")}));
    QCOMPARE(m_navigation->m_titre, QStringLiteral("QUENDRAL  -- Leçon %1").arg(programme.left(3).toInt()));
    QVERIFY(liste()->isHidden());
    QVERIFY(c<QPushButton>(QStringLiteral("Commande1"))->isHidden());
    QVERIFY(c<QGroupBox>(QStringLiteral("Cadre1"))->isHidden());
    QVERIFY(m_messages->boites().isEmpty());
    // Choosing lessons alone leaves the session not marked for saving.
    QVERIFY(!session().aenregistrer);
}

void TestFeuille3::clicsDesCoches_data()
{
    QTest::addColumn<QString>("defaut");
    QTest::addColumn<QList<int>>("clics");
    QTest::addColumn<QString>("coches");

    // Clicking "Toutes les activités" (box 0) ticks every box. A second click clears box 0 but
    // leaves the three activities ticked, giving "-012".
    QTest::newRow("toutes") << "01" << QList<int>{0} << "T012";
    QTest::newRow("toutes puis toutes") << "01" << QList<int>{0, 0} << "-012";
    // Ticking the last unticked activity also ticks box 0, and unticking any activity clears it.
    QTest::newRow("la troisième") << "01" << QList<int>{3} << "T012";
    QTest::newRow("une de moins") << "012" << QList<int>{2} << "-0-2";
    QTest::newRow("une de moins puis remise") << "012" << QList<int>{2, 2} << "T012";
    QTest::newRow("tout décocher") << "01" << QList<int>{1, 2} << "----";
    // From "01", unticking boxes 1 and 2 and then ticking box 3 leaves only "---2".
    QTest::newRow("une seule") << "01" << QList<int>{1, 2, 3} << "---2";
}

void TestFeuille3::clicsDesCoches()
{
    QFETCH(QString, defaut);
    QFETCH(QList<int>, clics);
    QFETCH(QString, coches);
    session().reglages.activitesdefaut = defaut;
    ouvrir();
    for (int i : std::as_const(clics))
        QTest::mouseClick(coche(i), Qt::LeftButton);
    QCOMPARE(etatCoches(), coches);
}

void TestFeuille3::choisirSansLecon()
{
    ouvrir();
    // Focus is moved to a box first, so the check below shows the message hands focus back to the
    // list.
    coche(2)->setFocus();
    QTest::mouseClick(c<QPushButton>(QStringLiteral("Commande1")), Qt::LeftButton);
    QCOMPARE(m_messages->boites().size(), 1);
    const Boite &b = m_messages->boites().last();
    QCOMPARE(b.icone, Icone::Information);
    QCOMPARE(b.titre, QStringLiteral("Message"));
    QVERIFY(b.texte.startsWith(QStringLiteral("Pour choisir une leçon, la pointer avec la souris")));
    QVERIFY(liste()->hasFocus());
    QVERIFY(m_navigation->journal.isEmpty());
    QVERIFY(liste()->isVisible());
}

void TestFeuille3::choisirSansActivite()
{
    m_dossier->copierDonnee(QStringLiteral("LECON3.QLV"));
    ouvrir();
    cliquerLecon(0);
    QTest::mouseClick(coche(1), Qt::LeftButton);
    QTest::mouseClick(coche(2), Qt::LeftButton);
    // Unticking both defaults leaves no box ticked, not even box 0.
    QCOMPARE(etatCoches(), QStringLiteral("----"));
    QTest::mouseClick(c<QPushButton>(QStringLiteral("Commande1")), Qt::LeftButton);
    QCOMPARE(m_messages->boites().size(), 1);
    QCOMPARE(m_messages->dernierTexte(),
             QStringLiteral("Aucune activité n'a été choisie.\r\n\r\nChoisir au moins une activité."));
    QCOMPARE(m_messages->boites().last().icone, Icone::Information);
    // After this message, focus goes to box 0 rather than to the list.
    QVERIFY(coche(0)->hasFocus());
    QVERIFY(m_navigation->journal.isEmpty());
    QVERIFY(liste()->isVisible());
    // The pupil ticks one and tries again.
    QTest::mouseClick(coche(3), Qt::LeftButton);
    QTest::mouseClick(c<QPushButton>(QStringLiteral("Commande1")), Qt::LeftButton);
    // With only box 3 ticked, the stored activities are "2" and the chooser navigates on.
    QCOMPARE(session().eleve.activiteseleve, QStringLiteral("2"));
    QVERIFY(!m_navigation->journal.isEmpty());
}

void TestFeuille3::annuler_data()
{
    QTest::addColumn<QString>("geste");
    QTest::newRow("bouton") << "bouton";
    QTest::newRow("échap sur la liste") << "liste";
    QTest::newRow("échap sur une case") << "case";
}

void TestFeuille3::annuler()
{
    QFETCH(QString, geste);
    ouvrir();
    // A lesson is selected first, so cancelling is tested with a selection present.
    cliquerLecon(1);
    if (geste == QLatin1String("bouton")) {
        QTest::mouseClick(c<QPushButton>(QStringLiteral("Commande2")), Qt::LeftButton);
    } else {
        // Escape is sent either to the list or to a box; both must lead to the same navigation as
        // "&Annuler".
        QWidget *cible = geste == QLatin1String("liste") ? static_cast<QWidget *>(liste()) : coche(1);
        cible->setFocus();
        QTest::keyClick(cible, Qt::Key_Escape);
    }
    // Cancelling opens screen 1 before closing screen 3, and shows no message.
    QCOMPARE(m_navigation->journal, (QStringList{QStringLiteral("ouvrir 1"), QStringLiteral("fermer 3")}));
    QVERIFY(liste()->isHidden());
    QVERIFY(c<QPushButton>(QStringLiteral("Commande2"))->isHidden());
    QVERIFY(m_messages->boites().isEmpty());
}

void TestFeuille3::menuLecons_data()
{
    QTest::addColumn<bool>("leconsaumenu");
    QTest::newRow("offert") << true;
    QTest::newRow("retiré") << false;
}

// The menu "&Leçons" of the identification screen, in the real main window.
void TestFeuille3::menuLecons()
{
    QFETCH(bool, leconsaumenu);
    // The navigation recorder is released before the real main window is built; the checks below
    // read that window's screens instead of a journal.
    m_navigation.reset();
    session().reglages.leconsaumenu = leconsaumenu;
    session().reglages.dossiereleves = m_dossier->chemin();
    // The unique_ptr destroys this window when the test returns, before cleanup runs.
    auto fenetre = std::make_unique<MDI1>(assemblage());
    fenetre->resize(1024, 768);
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
    fenetre->ouvrir(ecran::identification);
    QAction *lecons = fenetre->findChild<QAction *>(QStringLiteral("Leçons"));
    // The setting leconsaumenu alone decides whether the action is enabled on the identification
    // screen.
    QCOMPARE(lecons->isEnabled(), leconsaumenu);
    if (leconsaumenu) {
        lecons->trigger();
        QVERIFY(fenetre->ecran(ecran::choixlecons));
        QVERIFY(!fenetre->ecran(ecran::identification));
        // The action stays disabled while the chooser is open, and "&Annuler" enables it again
        // below.
        QVERIFY(!lecons->isEnabled());
        QVERIFY(!fenetre->menuActif(Menu::gestionnaire));
        QVERIFY(fenetre->menuActif(Menu::aide));
        QVERIFY(fenetre->findChild<QAction *>(QStringLiteral("aide"))->isEnabled());
        fenetre->findChild<QAction *>(QStringLiteral("aide"))->trigger();
        QVERIFY(m_messages->dernierTexte().startsWith(QStringLiteral("Pour choisir une leçon")));
        // "&Annuler" gives the identification screen back, with its menus.
        QTest::mouseClick(fenetre->ecran(ecran::choixlecons)->findChild<QPushButton *>(QStringLiteral("Commande2")),
                          Qt::LeftButton);
        QVERIFY(fenetre->ecran(ecran::identification));
        QVERIFY(!fenetre->ecran(ecran::choixlecons));
        // Cancelling returns the session to screen 1, the identification screen.
        QCOMPARE(session().ecrancourant, 1);
        QVERIFY(lecons->isEnabled());
    }
}

// A new user's afternoon: a pupil works and the program is restarted; then, from
// the menu "&Leçons", lessons 3 and 5 with the written problems only, worked
// through on the real problems screen to the day summary. The pupil's file is
// never written again.
void TestFeuille3::parcoursSansInscription()
{
    m_navigation.reset();
    // Waits pass at once.
    struct Horloge final {
        HorlogeManuelle manuelle;
        Horloge() { installerHorloge(&manuelle); }
        ~Horloge() { installerHorloge(nullptr); }
    } horloge;
    // These data files feed the catalogue, the lessons and the activity screens that the real flow
    // reaches.
    for (const char *nom : {"lecon.lst", "LECON1.QLV", "LECON3.QLV", "LECON5.QLV", "tazmir", "dessins"})
        m_dossier->copierDonnee(QString::fromLatin1(nom));
    etatsession &s = session();
    s.reglages.leconsaumenu = true;
    s.reglages.activitesdefaut = QStringLiteral("012");
    s.reglages.choixactivites = true;
    s.reglages.ponderation = 1;
    s.reglages.dossiereleves = m_dossier->chemin();

    // Luc Roy of group 7, registered at lesson 1, written problems only.
    const QString groupe = m_dossier->fichier(QStringLiteral("QUEND07"));
    QVERIFY(QDir().mkpath(groupe));
    const QString fiche = groupe + QLatin1Char('/') + nomfichier(QStringLiteral("LUC"), QStringLiteral("ROY"));
    s.eleve.prenom = QStringLiteral("LUC");
    s.eleve.nom = QStringLiteral("ROY");
    // A pupil record registered at lesson 1 with activity "0" is written to its file, then the
    // session is cleared so the login must read the record back.
    nouvellefiche(1);
    s.eleve.activiteseleve = QStringLiteral("0");
    ecrirefiche(fiche);
    effacersession();

    // A QPointer is used because the restart deletes this window, and isNull detects that.
    QPointer<MDI1> fenetre = new MDI1(assemblage());
    fenetre->resize(1024, 768);
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.data()));
    fenetre->ouvrir(ecran::identification);
    QWidget *carte = fenetre->ecran(ecran::identification);
    const QStringList saisies{QStringLiteral("7"), QStringLiteral("Luc"), QStringLiteral("Roy")};
    for (int i = 0; i < 3; ++i) {
        // Each field receives its text followed by Return, in the order group, first name, last
        // name.
        auto *champ = carte->findChild<QLineEdit *>(QStringLiteral("élève_%1").arg(i));
        champ->setFocus();
        taper(champ, saisies[i]);
        QTest::keyClick(champ, Qt::Key_Return);
    }
    QTest::mouseClick(carte->findChild<QPushButton *>(QStringLiteral("Commande1")), Qt::LeftButton);
    // QTRY_VERIFY keeps processing events until the problems screen appears or a timeout passes.
    QTRY_VERIFY(fenetre->ecran(ecran::problemes));
    // Logging in marks the session for saving, and the current file is the pupil's record.
    QVERIFY(s.aenregistrer);
    QCOMPARE(s.fichiercourant, fiche);

    // "&Redémarrer le logiciel" writes the pupil's file and brings a fresh window.
    fenetre->findChild<QAction *>(QStringLiteral("quitter_0"))->trigger();
    QTRY_VERIFY(fenetre.isNull());
    QPointer<MDI1> neuve = MDI1::instance();
    QVERIFY(neuve);
    QVERIFY(QTest::qWaitForWindowExposed(neuve.data()));
    // After the restart nothing is pending, but the current file is still the pupil's record.
    QVERIFY(!s.aenregistrer);
    QCOMPARE(s.fichiercourant, fiche);
    // The file's modification time is set to a fixed past moment, so the final check would notice
    // a rewrite even with identical content.
    const QDateTime ancienne(QDate(2020, 1, 6), QTime(8, 30));
    {
        QFile f(fiche);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(ancienne, QFileDevice::FileModificationTime));
    }
    // The file's bytes are kept for the final comparison.
    const QByteArray avant = m_dossier->lire(QStringLiteral("QUEND07/") + QFileInfo(fiche).fileName());
    QVERIFY(!avant.isEmpty());
    // Earlier messages are cleared so that only the boxes from the lessons and the summary are
    // counted.
    m_messages->vider();

    // The menu "&Leçons".
    QAction *lecons = neuve->findChild<QAction *>(QStringLiteral("Leçons"));
    QVERIFY(lecons->isEnabled());
    lecons->trigger();
    QWidget *choix = neuve->ecran(ecran::choixlecons);
    QVERIFY(choix);
    QVERIFY(!neuve->ecran(ecran::identification));
    auto *liste = choix->findChild<QListWidget *>(QStringLiteral("Liste1"));
    const QList<int> offertes = static_cast<Feuille3 *>(choix)->lecons();
    // The rows are found through lecons() rather than fixed numbers, and both lessons must be
    // offered.
    const int rang3 = static_cast<int>(offertes.indexOf(3));
    const int rang5 = static_cast<int>(offertes.indexOf(5));
    QVERIFY(rang3 >= 0 && rang5 >= 0);
    QVERIFY(liste->item(rang3)->text().startsWith(QStringLiteral("Leçon 3 : ")));
    // Lesson 5 is clicked before lesson 3; the loop below still expects lesson 3 first.
    for (int rang : {rang5, rang3}) {
        liste->scrollToItem(liste->item(rang));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(rang)).center());
    }
    // All three activities by default; the investigations and constructions are unticked.
    for (int i : {0, 1, 2, 3})
        QVERIFY(choix->findChild<QCheckBox *>(QStringLiteral("Coche1_%1").arg(i))->isChecked());
    // Unticking boxes 2 and 3 also clears box 0, leaving the written problems only.
    for (int i : {2, 3})
        QTest::mouseClick(choix->findChild<QCheckBox *>(QStringLiteral("Coche1_%1").arg(i)), Qt::LeftButton);
    QVERIFY(!choix->findChild<QCheckBox *>(QStringLiteral("Coche1_0"))->isChecked());
    QTest::mouseClick(choix->findChild<QPushButton *>(QStringLiteral("Commande1")), Qt::LeftButton);

    // In each lesson four problems are solved. After each of the first three, continuing adds 5 to
    // cerclesremplis, giving 5, 10 and 15.
    for (int lecon : {3, 5}) {
        QTRY_VERIFY(qobject_cast<Feuille4 *>(neuve->ecran(ecran::problemes)));
        auto *problemes = qobject_cast<Feuille4 *>(neuve->ecran(ecran::problemes));
        QCOMPARE(s.leconcourante, lecon);
        QCOMPARE(neuve->windowTitle(), QStringLiteral("QUENDRAL  -- Leçon %1").arg(lecon));
        QVERIFY(!neuve->ecran(ecran::choixlecons));
        for (int probleme = 0; probleme < 4; ++probleme) {
            feuille4test::resoudre(problemes);
            // A failed solve ends the test here, since later steps would act on a screen that did
            // not advance; the clock guard still uninstalls itself.
            if (QTest::currentTestFailed())
                return;
            if (probleme < 3) {
                feuille4test::continuer(problemes);
                QCOMPARE(session().eleve.cerclesremplis, 5 * (probleme + 1));
            }
        }
        // After the fourth problem, the lesson's written result is stored at index lecon - 1.
        QCOMPARE(s.eleve.resultatsecrits[lecon - 1], static_cast<char>(50 + 130));
        // Continuing after the fourth problem leaves this screen, and the wait lasts until a
        // different screen, or none, takes its place.
        feuille4test::continuer(problemes);
        QTRY_VERIFY(neuve->ecran(ecran::problemes) != problemes);
    }

    // The programme is over: its end and the day summary, back to identification.
    QTRY_VERIFY(neuve->ecran(ecran::identification));
    QVERIFY(!neuve->ecran(ecran::problemes));
    QVERIFY(!neuve->ecran(ecran::enquetes));
    QVERIFY(!neuve->ecran(ecran::constructions));
    const QList<Boite> &b = m_messages->boites();
    // Exactly two boxes appear: the end of the programme, then the day summary counting both
    // lessons.
    QCOMPARE(b.size(), 2);
    QCOMPARE(b[0].texte, QStringLiteral("FIN DE TON PROGRAMME."));
    QCOMPARE(b[1].titre, QStringLiteral("BILAN"));
    QCOMPARE(b[1].texte, QStringLiteral("Aujourd'hui, tu as terminé 2 activités.\r\n\r\nTu as obtenu 100 sur 100."));

    // Leaving the program now writes nothing either.
    neuve->quitter(0);
    QTRY_VERIFY(neuve.isNull());
    // The content, the modification time and the single file in the group folder, hidden files
    // included, are all unchanged.
    QCOMPARE(m_dossier->lire(QStringLiteral("QUEND07/") + QFileInfo(fiche).fileName()), avant);
    QCOMPARE(QFileInfo(fiche).lastModified(), ancienne);
    QCOMPARE(QDir(groupe).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(fiche).fileName()});

}

// QTEST_MAIN supplies main and runs every slot. The moc include is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TestFeuille3)
#include "tst_feuille3.moc"
