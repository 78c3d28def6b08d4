/*
 * Drives the results screen in two modes chosen through session().bilaneleve: the report of the
 * one pupil held in session().eleve, or a walk through the chosen registrations of a group written
 * as pupil files into a temporary folder. Each test builds its data with eleve() or groupe(),
 * opens the screen with ouvrir(), then clicks numbered commands and reads the Etiquette2_ labels
 * through valeur(). Messages, navigation and printing go to doubles made in init: boxes are
 * counted, opened and closed screens are read from the navigation journal, and printed reports are
 * read back from the PDF files left in the folder.
 */
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/horloge.h"
#include "core/imprimante.h"
#include "core/navigation.h"
#include "management/ecrans/resultat.h"
#include "management/inscriptions.h"

#include "support/dossiertemporaire.h"
#include "support/imprimantepdf.h"
#include "support/lecturepdf.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QtTest>

class TestResultat : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void modeEleve();
    void modeEleveSansLecon();
    void espaceFerme();
    void clicAutourFerme();
    void parcoursDesInscriptionsChoisies();
    void ficheAbimee_data();
    void ficheAbimee();
    void soixanteDixCellules();
    void imprimerCelleCi();
    void imprimerToutes();
    void retours_data();
    void retours();
    void uneSeuleInscription();

private:
    // A pupil record with `terminees` finished lessons at 104 points (letter E).
    static fichiereleve eleve(const QString &prenom, const QString &nom, int terminees);
    // The group: these pupils written to files, the chosen ones marked.
    void groupe(const QList<std::pair<QString, bool>> &eleves);
    void ouvrir(bool modeeleve);
    // Label k of the Etiquette2 row: 0 is the name, 1 the count of finished lessons, 2 the letter.
    QString valeur(int k) { return c<QLabel>(QStringLiteral("Etiquette2_%1").arg(k))->text(); }
    // Commande1_k, as the tests use them: 0 next, 1 previous, 2 another group, 3 other
    // registrations, 4 print this report, 5 print all chosen, 6 quit.
    QPushButton *commande(int k) { return c<QPushButton>(QStringLiteral("Commande1_%1").arg(k)); }
    // Returns null when no child has the name.
    template <typename T> T *c(const QString &nom) { return m_ecran->findChild<T *>(nom); }

    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<NavigationTest> m_navigation;
    std::unique_ptr<ImprimantePdf> m_pdf;
    std::unique_ptr<resultat> m_ecran;
};

void TestResultat::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
    m_pdf = std::make_unique<ImprimantePdf>(m_dossier->chemin());
    // session() lives across tests, so the weighting is set back to 0 here; every activity text
    // and letter checked below is taken with it at 0.
    session().reglages.ponderation = 0;
}

void TestResultat::cleanup()
{
    m_ecran.reset();
    // The return callback set by retours captures that test's local list by reference, so it is
    // cleared before the next test.
    inscriptions::surretourbilan({});
    m_pdf.reset();
    m_navigation.reset();
    m_messages.reset();
    m_dossier.reset();
}

// Builds a fresh record with activities 01 and lessons 001 to 150; with terminees 3, indexlecon is
// 3 and slots 0 to 2 of both result arrays hold 154, so valeur(1) shows 3 and three cells are
// drawn.
fichiereleve TestResultat::eleve(const QString &prenom, const QString &nom, int terminees)
{
    fichiereleve e;
    etatfrais(e);
    e.prenom = prenom;
    e.nom = nom;
    e.activiteseleve = QStringLiteral("01");
    for (int L = 1; L <= 150; ++L)
        e.listelecons += QString::number(L).rightJustified(3, QLatin1Char('0'));
    e.indexlecon = terminees;
    // Lesson L's result is stored at index L - 1.
    for (int L = 1; L <= terminees; ++L) {
        e.resultatsecrits[L - 1] = static_cast<char>(50 + 104);
        e.resultatsenquetes[L - 1] = static_cast<char>(50 + 104);
    }
    return e;
}

// Pupil k, counted from 1, gets k finished lessons, so the count on screen tells which record is
// shown: ALPHA 1, BETA 2, GAMMA 3. ecrirefiche writes from session().eleve, so s.eleve is set
// before each call and emptied at the end, leaving no pupil of the group in the session.
void TestResultat::groupe(const QList<std::pair<QString, bool>> &eleves)
{
    etatsession &s = session();
    s.codegroupe = QStringLiteral("07");
    s.inscriptionsgroupe.clear();
    int k = 0;
    for (const auto &[nom, choisie] : eleves) {
        s.eleve = eleve(QStringLiteral("Prénom"), nom, ++k);
        const QString chemin = m_dossier->fichier(nomfichier(s.eleve.prenom, nom));
        ecrirefiche(chemin);
        // The list entry's name is 'NOM Prénom', while the screen shows 'Prénom  NOM' with two
        // spaces, as the tests expect.
        s.inscriptionsgroupe.append({chemin, nom + QStringLiteral(" Prénom"), choisie});
    }
    s.eleve = fichiereleve();
}

// The mode is stored in the session before the screen is built. QTRY waits until label 1 is no
// longer empty, which the tests take to mean that the report is filled.
void TestResultat::ouvrir(bool modeeleve)
{
    session().bilaneleve = modeeleve;
    m_ecran = std::make_unique<resultat>(nullptr);
    m_ecran->resize(1024, 740);
    m_ecran->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran.get()));
    QTRY_VERIFY(!valeur(1).isEmpty());
}

void TestResultat::modeEleve()
{
    session().eleve = eleve(QStringLiteral("Zoé"), QStringLiteral("LEFÈVRE"), 3);
    ouvrir(true);
    // bilanouvert stays true while the report is open and turns false when it is closed.
    QVERIFY(session().bilanouvert);
    QCOMPARE(valeur(0), QStringLiteral("Zoé  LEFÈVRE"));
    QCOMPARE(valeur(1), QStringLiteral("3"));
    QCOMPARE(valeur(2), QStringLiteral("E"));
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette4"))->text(),
             QStringLiteral("Activités choisies :\n-les problèmes écrits (80 %)\n"
                            "-les enquêtes de l'agent Tazmir (20 %)"));
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette1_4"))->text(),
             QStringLiteral("A-C : très bien             G-I : assez bien              M-Z : échec\n"
                            "D-F : bien                    J-L : insuffisant"));
    // One cell per finished lesson: three here.
    QCOMPARE(m_ecran->cellules().size(), 3);
    auto *continuer = c<QPushButton>(QStringLiteral("Commande2"));
    QVERIFY(continuer->isVisible());
    QVERIFY(continuer->isDefault());
    QTRY_COMPARE(QApplication::focusWidget(), continuer);
    for (int k = 0; k < 7; ++k)
        QVERIFY(!commande(k)->isVisible());
    // The record of the session is shown, never changed.
    QCOMPARE(session().eleve.indexlecon, 3);
    continuer->click();
    QVERIFY(!session().bilanouvert);
    // Continue closes only the report screen: a single journal entry.
    QCOMPARE(m_navigation->journal, QStringList{QStringLiteral("fermer %1").arg(ecran::bilan)});
}

void TestResultat::modeEleveSansLecon()
{
    session().eleve = eleve(QStringLiteral("Léa"), QStringLiteral("NOUVELLE"), 0);
    ouvrir(true);
    QCOMPARE(valeur(1), QStringLiteral("0"));
    QCOMPARE(valeur(2), QStringLiteral("??"));
    QVERIFY(m_ecran->cellules().isEmpty());
}

void TestResultat::espaceFerme()
{
    session().eleve = eleve(QStringLiteral("Zoé"), QStringLiteral("LEFÈVRE"), 3);
    ouvrir(true);
    QTRY_COMPARE(QApplication::focusWidget(), c<QPushButton>(QStringLiteral("Commande2")));
    // Space on the focused Continue closes the report the same way, with one journal entry.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!session().bilanouvert);
    QCOMPARE(m_navigation->journal.size(), 1);
}

// A click beside the report, on the screen beneath, closes it; a click on the
// report does not.
void TestResultat::clicAutourFerme()
{
    session().eleve = eleve(QStringLiteral("Zoé"), QStringLiteral("LEFÈVRE"), 3);
    ouvrir(true);
    QWidget *carte = c<QWidget>(QStringLiteral("carte"));
    // Point (5,5) of the card lies on the report; the point two pixels in from the screen's
    // bottom-left corner lies outside the card.
    QTest::mouseClick(carte, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(session().bilanouvert);
    QTest::mouseClick(m_ecran.get(), Qt::LeftButton, {}, QPoint(2, m_ecran->height() - 2));
    QVERIFY(!session().bilanouvert);
    QCOMPARE(m_navigation->journal, QStringList{QStringLiteral("fermer %1").arg(ecran::bilan)});
}

// Only the chosen registrations are shown, forward and back, by the buttons and
// by Page Down / Page Up.
void TestResultat::parcoursDesInscriptionsChoisies()
{
    // BETA is not chosen, so the walk goes ALPHA, GAMMA, DELTA; the counts 1, 3 and 4 show which
    // record is on screen.
    groupe({{QStringLiteral("ALPHA"), true}, {QStringLiteral("BETA"), false}, {QStringLiteral("GAMMA"), true},
            {QStringLiteral("DELTA"), true}});
    ouvrir(false);
    QCOMPARE(valeur(0), QStringLiteral("Prénom  ALPHA"));
    QCOMPARE(valeur(1), QStringLiteral("1"));
    QVERIFY(commande(0)->isEnabled());
    // On the first registration previous is disabled, and focus goes to next.
    QVERIFY(!commande(1)->isEnabled());
    QTRY_COMPARE(QApplication::focusWidget(), commande(0));
    QVERIFY(!c<QPushButton>(QStringLiteral("Commande2"))->isVisible());

    commande(0)->click();
    QTRY_COMPARE(valeur(0), QStringLiteral("Prénom  GAMMA"));
    QCOMPARE(valeur(1), QStringLiteral("3"));
    QVERIFY(commande(0)->isEnabled() && commande(1)->isEnabled());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QTRY_COMPARE(valeur(0), QStringLiteral("Prénom  DELTA"));
    // On the last one next is disabled, and focus moves to previous.
    QVERIFY(!commande(0)->isEnabled());
    QTRY_COMPARE(QApplication::focusWidget(), commande(1));
    // Nothing after the last one: Page Down does nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    // A short wait gives any wrong move time to show before the name is compared.
    QTest::qWait(20);
    QCOMPARE(valeur(0), QStringLiteral("Prénom  DELTA"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    QTRY_COMPARE(valeur(0), QStringLiteral("Prénom  GAMMA"));
    commande(1)->click();
    QTRY_COMPARE(valeur(0), QStringLiteral("Prénom  ALPHA"));
    // Moving through the list shows no box and leaves the report open.
    QVERIFY(m_messages->boites().isEmpty());
    QVERIFY(session().bilanouvert);
}

void TestResultat::ficheAbimee_data()
{
    QTest::addColumn<QByteArray>("octets");
    // Two damaged contents for the first pupil's file and one missing file; all three rows must
    // give the same result.
    QTest::newRow("flux coupé") << QByteArray("\x16" "FF     " "\x78\x9c\x01\x02", 12);
    QTest::newRow("longueur absurde") << QByteArray("\x16" "FFFFFFF" "xxxx", 12);
    QTest::newRow("absente") << QByteArray();
}

// A pupil file that cannot be read shows an empty report and says so; the next
// one is shown normally.
void TestResultat::ficheAbimee()
{
    QFETCH(QByteArray, octets);
    groupe({{QStringLiteral("ALPHA"), true}, {QStringLiteral("BETA"), true}});
    const QString chemin = session().inscriptionsgroupe.at(0).chemin;
    // The good file is removed and, unless the row is empty, replaced by the row's bytes under the
    // same name; the empty row leaves it absent.
    QFile::remove(chemin);
    if (!octets.isEmpty())
        m_dossier->ecrire(QFileInfo(chemin).fileName(), octets);
    ouvrir(false);
    QTRY_COMPARE(m_messages->boites().size(), 1);
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Le fichier de cet utilisateur est abîmé."));
    QCOMPARE(m_messages->boites().first().icone, Icone::Exclamation);
    QCOMPARE(valeur(1), QStringLiteral("0"));
    QCOMPARE(valeur(2), QStringLiteral("??"));
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette4"))->text(), QStringLiteral("Activité choisie :"));
    QVERIFY(m_ecran->cellules().isEmpty());
    commande(0)->click();
    QTRY_COMPARE(valeur(0), QStringLiteral("Prénom  BETA"));
    QCOMPARE(valeur(1), QStringLiteral("2"));
    // Moving on to BETA shows it normally and adds no second box.
    QCOMPARE(m_messages->boites().size(), 1);
}

void TestResultat::soixanteDixCellules()
{
    // 75 finished lessons give 70 cells, numbered 6 to 75: the first five are not drawn, and the
    // numbers are right-aligned on three characters.
    session().eleve = eleve(QStringLiteral("Paul"), QStringLiteral("MARTIN"), 75);
    ouvrir(true);
    QCOMPARE(valeur(1), QStringLiteral("75"));
    QCOMPARE(m_ecran->cellules().size(), 70);
    QCOMPARE(m_ecran->cellules().first().numero, QStringLiteral("  6"));
    QCOMPARE(m_ecran->cellules().last().numero, QStringLiteral(" 75"));
    // The grid's accessible description starts with the first cell drawn, lesson 6.
    QVERIFY(c<QWidget>(QStringLiteral("Grille"))->accessibleDescription().startsWith(QStringLiteral("leçon 6 : E")));
}

void TestResultat::imprimerCelleCi()
{
    groupe({{QStringLiteral("ALPHA"), true}, {QStringLiteral("BETA"), true}});
    ouvrir(false);
    commande(0)->click();
    QTRY_COMPARE(valeur(0), QStringLiteral("Prénom  BETA"));
    // Printing from BETA prints only BETA, on one page; the file name carries group 07 and the
    // date the test setup supplies, and the single box gives its full path.
    commande(4)->click();
    QCOMPARE(m_messages->boites().size(), 1);
    const QStringList pdf = QDir(m_dossier->chemin()).entryList({QStringLiteral("*.pdf")});
    QCOMPARE(pdf, QStringList{QStringLiteral("bilan groupe 07 2026-09-01.pdf")});
    const QString chemin = m_dossier->fichier(pdf.first());
    QVERIFY(m_messages->dernierTexte().contains(chemin));
    QCOMPARE(pagespdf(chemin), 1);
    const QString texte = textepdf(chemin);
    QVERIFY(texte.contains(QStringLiteral("BETA")));
    QVERIFY(!texte.contains(QStringLiteral("ALPHA")));
    QVERIFY(texte.contains(QStringLiteral("Groupe 07")));
}

// Four chosen registrations: two pages, in list order; the report on the screen
// stays the one shown, and printing it afterwards prints it.
void TestResultat::imprimerToutes()
{
    // GAMMA is not chosen, so four pupils print: ALPHA, BETA and DELTA on page 1, EPSILON on page
    // 2.
    groupe({{QStringLiteral("ALPHA"), true}, {QStringLiteral("BETA"), true}, {QStringLiteral("GAMMA"), false},
            {QStringLiteral("DELTA"), true}, {QStringLiteral("EPSILON"), true}});
    ouvrir(false);
    bool noticevue = false;
    // The callback runs while the box is up and records whether the print notice is still visible
    // at that moment.
    m_messages->pendant([&](const Boite &) {
        // The print notice is gone by the time the teacher is told where the file is.
        noticevue = c<QLabel>(QStringLiteral("Etiquette3"))->isVisible();
    });
    commande(5)->click();
    QVERIFY(!noticevue);
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette3"))->text(),
             QStringLiteral("\nImpression du bilan\ndes 4 inscriptions choisies"));
    // After printing, all six commands are visible again.
    for (int k = 0; k < 6; ++k)
        QVERIFY(commande(k)->isVisible());
    const QString chemin = m_dossier->fichier(QStringLiteral("bilan groupe 07 2026-09-01.pdf"));
    QCOMPARE(pagespdf(chemin), 2);
    const QString page1 = textepdf(chemin, 1);
    QVERIFY(page1.indexOf(QStringLiteral("ALPHA")) < page1.indexOf(QStringLiteral("BETA")));
    QVERIFY(page1.contains(QStringLiteral("DELTA")));
    QVERIFY(!page1.contains(QStringLiteral("GAMMA")));
    QVERIFY(textepdf(chemin, 2).contains(QStringLiteral("EPSILON")));

    // Printing all leaves session().eleve on the report shown, ALPHA; printing this report then
    // makes a second file with (2) in its name rather than overwriting the first.
    QCOMPARE(session().eleve.nom, QStringLiteral("ALPHA"));
    commande(4)->click();
    const QString seul = m_dossier->fichier(QStringLiteral("bilan groupe 07 2026-09-01 (2).pdf"));
    QVERIFY(textepdf(seul).contains(QStringLiteral("ALPHA")));
    QVERIFY(!textepdf(seul).contains(QStringLiteral("EPSILON")));
}

void TestResultat::retours_data()
{
    QTest::addColumn<int>("bouton");
    // -1 marks a button that asks nothing of the registration screen.
    QTest::addColumn<int>("retour");     // -1: none asked of the registration screen
    QTest::addColumn<QStringList>("journal");
    const QString fermebilan = QStringLiteral("fermer %1").arg(ecran::bilan);
    QTest::newRow("autre groupe") << 2 << static_cast<int>(inscriptions::RetourBilan::ListerGroupes)
                                  << QStringList{fermebilan};
    QTest::newRow("autres inscriptions") << 3 << static_cast<int>(inscriptions::RetourBilan::ChoisirAutres)
                                         << QStringList{fermebilan};
    // Quit opens identification, closes registration, then closes the report, and asks no return
    // of the registration screen.
    QTest::newRow("quitter") << 6 << -1
                             << QStringList{QStringLiteral("ouvrir %1").arg(ecran::identification),
                                            QStringLiteral("fermer %1").arg(ecran::inscription), fermebilan};
}

void TestResultat::retours()
{
    QFETCH(int, bouton);
    QFETCH(int, retour);
    QFETCH(QStringList, journal);
    groupe({{QStringLiteral("ALPHA"), true}, {QStringLiteral("BETA"), true}});
    QList<int> retours;
    // The callback appends each return the report asks for; cleanup clears it.
    inscriptions::surretourbilan([&retours](inscriptions::RetourBilan r) { retours << static_cast<int>(r); });
    ouvrir(false);
    commande(bouton)->click();
    QCOMPARE(m_navigation->journal, journal);
    QCOMPARE(retours, retour < 0 ? QList<int>{} : QList<int>{retour});
    QVERIFY(!session().bilanouvert);
    // Other registrations also unmarks every registration of the group.
    if (bouton == 3)
        for (const EntreeInscription &e : session().inscriptionsgroupe)
            QVERIFY(!e.choisie);
    // Quit empties the session's pupil: indexlecon is back to 0.
    if (bouton == 6)
        QCOMPARE(session().eleve.indexlecon, 0);
}

void TestResultat::uneSeuleInscription()
{
    groupe({{QStringLiteral("ALPHA"), true}});
    ouvrir(false);
    // With a single registration, other registrations, next and previous are all disabled, so
    // focus lands on another group.
    QVERIFY(!commande(3)->isEnabled());
    QVERIFY(!commande(0)->isEnabled() && !commande(1)->isEnabled());
    QTRY_COMPARE(QApplication::focusWidget(), commande(2));
}

QTEST_MAIN(TestResultat)
#include "tst_resultat.moc"
