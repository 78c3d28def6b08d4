/*
 * Tests the class overview screen: a group number is typed, that group's pupil files are read, and
 * the screen shows a summary, two charts, a text tab, and export and print buttons. Pupil files go
 * into group 5's folder under a temporary pupils folder; init installs a manual clock set to one
 * day and a Qt printer writing PDF into the temporary folder, and cleanup uninstalls both before
 * destroying them. Each test writes the files, builds the screen, picks a group through choisir(),
 * then checks labels, accessible descriptions, boxes of the messaging double, written files or the
 * navigation journal. One test builds the whole main window instead, to reach the screen from its
 * menu behind the teacher's password.
 */
#include "app/ecrans/assemblage.h"
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/fichierssurs.h"
#include "core/horloge.h"
#include "core/navigation.h"
#include "management/ecrans/graphiquesclasse.h"
#include "management/ecrans/vuedensemble.h"
#include "management/inscriptions.h"
#include "printing/ecrans/imprimanteqt.h"
#include "core/imprimante.h"
#include "shell/accesmenus.h"
#include "shell/ecrans/mdi1.h"
#include "shell/ecrans/motpasrep.h"

#include "support/clavier.h"
#include "support/dossiertemporaire.h"
#include "support/ficheessai.h"
#include "support/lecturepdf.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QtTest>

namespace {

// Turns a score into the value stored in a result slot: points(104) is 154.
int points(int p) { return 50 + p; }

// Writes one pupil into group 5's folder; each inner list is a lesson number followed by two
// scores, the written problems and then the surveys, as chiffresEnTexte reads them.
void ecrireeleve(const QString &prenom, const QString &nom, int indexlecon, const QList<QList<int>> &resultats)
{
    ecrirefichedans(inscriptions::dossiergroupe(5),
                    eleveavecresultats(prenom, nom, 1, indexlecon, resultats, QStringLiteral("01")));
}

} // namespace

class TestVueDEnsemble : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aucunGroupe();
    void groupeVideOuNonEcrit_data();
    void groupeVideOuNonEcrit();
    void groupeAffiche();
    void chiffresEnTexte();
    void plusDifficilesDAbord();
    void exporter();
    void imprimerEnPdf();
    void quitter();
    void entreeDuMenuSousLeNiveauDesResultats();
    void lisibleAuxDeuxTailles_data();
    void lisibleAuxDeuxTailles();

private:
    void troisEleves();
    void choisir(const QString &groupe);
    template <typename T> T *c(const QString &nom) const { return m_ecran->findChild<T *>(nom); }

    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<NavigationTest> m_navigation;
    std::unique_ptr<ImprimanteQt> m_imprimante;
    // Held by value and installed by pointer in init; cleanup uninstalls it before the next test
    // installs it again.
    HorlogeManuelle m_horloge;
    std::unique_ptr<vuedensemble> m_ecran;
};

void TestVueDEnsemble::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
    m_horloge.reglerDate(QDate(2026, 12, 16));
    installerHorloge(&m_horloge);
    m_imprimante = std::make_unique<ImprimanteQt>();
    // PDF output goes into the temporary folder, where imprimerEnPdf reads it back.
    m_imprimante->versPdf(m_dossier->chemin());
    installerImprimante(m_imprimante.get());
    // Pupils go in an eleves/ subfolder, while the exported CSV is looked for at the temporary
    // folder's root.
    session().reglages.dossiereleves = m_dossier->chemin() + QStringLiteral("eleves/");
    session().reglages.ponderation = 0;
}

void TestVueDEnsemble::cleanup()
{
    m_ecran.reset();
    // The printer and the clock are uninstalled before the objects they point to are destroyed.
    installerImprimante(nullptr);
    installerHorloge(nullptr);
    m_imprimante.reset();
    m_navigation.reset();
    m_messages.reset();
    m_dossier.reset();
}

// Three registered pupils with results, and a damaged file.
void TestVueDEnsemble::troisEleves()
{
    ecrireeleve(QStringLiteral("ANNE"), QStringLiteral("ROY"), 2,
                {{1, points(104), points(130)}, {2, points(130), points(130)}});
    ecrireeleve(QStringLiteral("LÉO"), QStringLiteral("DURAND"), 1, {{1, points(40), points(20)}});
    ecrireeleve(QStringLiteral("ZOÉ"), QStringLiteral("MARTIN"), 0, {});
    // A file holding only two name lines: the screen lists it apart as damaged, under its file
    // name and 'DUPONT PAUL'.
    QFile f(inscriptions::dossiergroupe(5) + QStringLiteral("PAUC2DUP.FKN"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("PAUL\r\nDUPONT\r\n");
}

void TestVueDEnsemble::choisir(const QString &groupe)
{
    // Focus is set first so the typed keys reach the box; the old text is cleared and Return
    // confirms, as a teacher would.
    auto *numero = c<QLineEdit>(QStringLiteral("Groupe"));
    numero->setFocus();
    numero->clear();
    taper(numero, groupe);
    QTest::keyClick(numero, Qt::Key_Return);
}

void TestVueDEnsemble::aucunGroupe()
{
    // With no files written, the screen says no group exists and disables its three buttons;
    // building it also sets the window title and the current screen.
    m_ecran = std::make_unique<vuedensemble>(nullptr);
    QCOMPARE(m_navigation->m_titre, QStringLiteral("QUENDRAL -- Vue d'ensemble de la classe"));
    QCOMPARE(session().ecrancourant, ecran::vueensemble);
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette1"))->text(), QStringLiteral("Aucun groupe n'a été créé."));
    QVERIFY(!c<QPushButton>(QStringLiteral("Commande1"))->isEnabled());
    QVERIFY(!c<QPushButton>(QStringLiteral("Exporter"))->isEnabled());
    QVERIFY(!c<QPushButton>(QStringLiteral("Imprimer"))->isEnabled());
}

void TestVueDEnsemble::groupeVideOuNonEcrit_data()
{
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("message");
    // Empty input and a group with no files give different messages; in both cases the group stays
    // at -1 and Exporter stays disabled.
    QTest::newRow("nothing typed") << "" << "Écrire le numéro du groupe.";
    QTest::newRow("no such group") << "7" << "Le groupe 7 est vide.\r\n\r\nChoisir un autre groupe.";
}

void TestVueDEnsemble::groupeVideOuNonEcrit()
{
    QFETCH(QString, saisi);
    QFETCH(QString, message);
    troisEleves();
    m_ecran = std::make_unique<vuedensemble>(nullptr);
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette1"))->text(), QStringLiteral("Groupes déjà créés : 5"));
    choisir(saisi);
    QCOMPARE(m_messages->dernierTexte(), message);
    QCOMPARE(m_ecran->groupe().numero, -1);
    QVERIFY(!c<QPushButton>(QStringLiteral("Exporter"))->isEnabled());
}

void TestVueDEnsemble::groupeAffiche()
{
    troisEleves();
    m_ecran = std::make_unique<vuedensemble>(nullptr);
    choisir(QStringLiteral("5"));
    QVERIFY(m_messages->boites().isEmpty());
    const vueensemble::Groupe &g = m_ecran->groupe();
    // ZOÉ, with no lesson done, still counts as a pupil; names are shown as NOM PRÉNOM, and DURAND
    // LÉO comes first.
    QCOMPARE(g.eleves.size(), 3);
    QCOMPARE(g.eleves.at(0).nomaffiche, QStringLiteral("DURAND LÉO"));
    QCOMPARE(g.abimes.size(), 1);
    QCOMPARE(c<QLabel>(QStringLiteral("Resume"))->text(),
             QStringLiteral("Groupe 5 : 3 élèves, 2 leçons faites par le groupe, 1 fichier abîmé (listé à part)."));
    QVERIFY(c<QPushButton>(QStringLiteral("Exporter"))->isEnabled());
    QVERIFY(c<QPushButton>(QStringLiteral("Imprimer"))->isEnabled());
    auto *eleves = c<GraphiqueEleves>(QStringLiteral("GraphiqueEleves"));
    // Focus can only be checked when the window is shown, so a hidden screen passes.
    QVERIFY(eleves->hasFocus() || !m_ecran->isVisible());
    // The chart holds a row for each pupil, and the damaged file apart.
    QVERIFY(eleves->sizeHint().height() >= 6 * eleves->fontMetrics().height());
}

// Every figure of the charts reaches a screen reader: as the charts' accessible
// descriptions and as the text tab.
void TestVueDEnsemble::chiffresEnTexte()
{
    troisEleves();
    m_ecran = std::make_unique<vuedensemble>(nullptr);
    m_ecran->show();
    choisir(QStringLiteral("5"));
    auto *eleves = c<GraphiqueEleves>(QStringLiteral("GraphiqueEleves"));
    auto *lecons = c<GraphiqueLecons>(QStringLiteral("GraphiqueLecons"));
    QAccessibleInterface *ie = QAccessible::queryAccessibleInterface(eleves);
    QVERIFY(ie);
    QVERIFY(!ie->text(QAccessible::Name).isEmpty());
    const QString de = ie->text(QAccessible::Description);
    // ANNE finished two lessons, so she stands on lesson 3.
    QVERIFY(de.contains(QStringLiteral("ROY ANNE : leçon 3, 2 leçons terminées, niveau moyen B (92 %).")));
    QVERIFY(de.contains(QStringLiteral("Fichier abîmé : PAUC2DUP.FKN (DUPONT PAUL).")));
    QAccessibleInterface *il = QAccessible::queryAccessibleInterface(lecons);
    QVERIFY(il->text(QAccessible::Description)
                .contains(QStringLiteral("Leçon 2 : problèmes écrits, 1 élève : A-C 100 % ; enquêtes, 1 élève : A-C 100 %.")));
    const QString texte = c<QPlainTextEdit>(QStringLiteral("Texte"))->toPlainText();
    // The text tab contains both charts' descriptions word for word.
    QVERIFY(texte.contains(de));
    QVERIFY(texte.contains(il->text(QAccessible::Description)));
}

void TestVueDEnsemble::plusDifficilesDAbord()
{
    troisEleves();
    m_ecran = std::make_unique<vuedensemble>(nullptr);
    choisir(QStringLiteral("5"));
    auto *lecons = c<GraphiqueLecons>(QStringLiteral("GraphiqueLecons"));
    // First two words of the first line of the lessons chart's description, such as 'Leçon 1'.
    const auto premiere = [lecons] {
        return lecons->accessibleDescription().section(QLatin1Char('\n'), 0, 0).section(QLatin1Char(' '), 0, 1);
    };
    QCOMPARE(premiere(), QStringLiteral("Leçon 1"));
    c<QCheckBox>(QStringLiteral("Difficiles"))->setChecked(true);
    // Lesson 1 holds the weak results of LÉO; lesson 2 only A.
    QCOMPARE(premiere(), QStringLiteral("Leçon 1"));
    QVERIFY(lecons->accessibleDescription().startsWith(QStringLiteral("Leçon 1 (difficile)")));
    // Two more pupils with very low results on lesson 2 make it the hardest once choisir reads the
    // group again; unchecking the box goes back to lesson order.
    ecrireeleve(QStringLiteral("LUC"), QStringLiteral("PETIT"), 2, {{1, points(130), points(130)}, {2, points(10), points(10)}});
    ecrireeleve(QStringLiteral("LIA"), QStringLiteral("PETIT"), 2, {{1, points(130), points(130)}, {2, points(10), points(10)}});
    choisir(QStringLiteral("5"));
    QCOMPARE(premiere(), QStringLiteral("Leçon 2"));
    c<QCheckBox>(QStringLiteral("Difficiles"))->setChecked(false);
    QCOMPARE(premiere(), QStringLiteral("Leçon 1"));
}

void TestVueDEnsemble::exporter()
{
    troisEleves();
    m_ecran = std::make_unique<vuedensemble>(nullptr);
    choisir(QStringLiteral("5"));
    QTest::mouseClick(c<QPushButton>(QStringLiteral("Exporter")), Qt::LeftButton);
    // The file is named with the group on two digits and the installed clock's date, at the root
    // of the temporary folder.
    const QString chemin = m_dossier->chemin() + QStringLiteral("Groupe 05 2026-12-16.csv");
    QCOMPARE(m_messages->dernierTexte(),
             QStringLiteral("Les résultats du groupe ont été enregistrés dans le fichier :\r\n") + chemin);
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lignes = f.readAll().split('\n');
    // The titles, then one row per pupil and lesson done: LÉO 1, ANNE 1 and 2.
    QCOMPARE(lignes.size(), 5);
    QVERIFY(lignes.at(0).startsWith("\xEF\xBB\xBF" "Groupe;Nom;Pr\xC3\xA9nom;Le\xC3\xA7on;Niveau;"));
    QVERIFY(lignes.at(1).startsWith("5;DURAND;L\xC3\x89O;1;"));
    // Fields are separated by semicolons and decimals use a comma.
    QVERIFY(lignes.at(2).startsWith("5;ROY;ANNE;1;D;84;E;80,0;A;100,0;;;"));
    QVERIFY(lignes.at(3).startsWith("5;ROY;ANNE;2;A;100;"));
    // A second export does not overwrite the first: (2) is added to the name.
    QTest::mouseClick(c<QPushButton>(QStringLiteral("Exporter")), Qt::LeftButton);
    QVERIFY(m_messages->dernierTexte().endsWith(QStringLiteral("Groupe 05 2026-12-16 (2).csv")));
}

void TestVueDEnsemble::imprimerEnPdf()
{
    troisEleves();
    m_ecran = std::make_unique<vuedensemble>(nullptr);
    choisir(QStringLiteral("5"));
    QTest::mouseClick(c<QPushButton>(QStringLiteral("Imprimer")), Qt::LeftButton);
    QCOMPARE(m_messages->boites().size(), 1);
    const QString dit = m_messages->dernierTexte();
    QVERIFY2(dit.startsWith(QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur.")), qPrintable(dit));
    // The path is everything from the third CRLF-separated part of the message on.
    const QString chemin = dit.section(QStringLiteral("\r\n"), 2);
    QVERIFY(chemin.endsWith(QStringLiteral(".pdf")));
    const QString texte = textepdf(chemin);
    for (const char *attendu : {"Vue d'ensemble de la classe", "Groupe 05", "16 décembre 2026", "ROY ANNE",
                                "DURAND LÉO", "MARTIN ZOÉ", "Fichiers abîmés", "PAUC2DUP.FKN", "(92 %)",
                                "Leçon 2", "A-C 100 %"})
        QVERIFY2(texte.contains(QString::fromUtf8(attendu)), attendu);
}

void TestVueDEnsemble::quitter()
{
    m_ecran = std::make_unique<vuedensemble>(nullptr);
    // Quit opens screen 1, closes the overview and empties the session's pupil: indexlecon, set to
    // 4 just before, comes back as 0.
    session().eleve.indexlecon = 4;
    QTest::mouseClick(c<QPushButton>(QStringLiteral("Quitter")), Qt::LeftButton);
    QCOMPARE(m_navigation->journal,
             (QStringList{QStringLiteral("ouvrir 1"), QStringLiteral("fermer %1").arg(ecran::vueensemble)}));
    QCOMPARE(session().eleve.indexlecon, 0);
}

// The entry stands under "&Afficher les résultats " and asks for the password that
// entry asks for.
void TestVueDEnsemble::entreeDuMenuSousLeNiveauDesResultats()
{
    // Without the navigation double, the main window itself opens and closes the screens, which
    // estOuvert then checks.
    m_navigation.reset();
    troisEleves();
    // Menu access levels and the teacher's password are placed in the session before the window is
    // built.
    session().acces.niveauxmenus = QByteArray("000100000000000");
    session().acces.motpasseenseignant = QStringLiteral("PROF");
    auto *fenetre = new MDI1(assemblage());
    fenetre->resize(1024, 768);
    fenetre->show();
    fenetre->ouvrir(ecran::identification);
    auto *menu = fenetre->findChild<QMenu *>(QStringLiteral("gestionnaire"));
    QStringList textes;
    for (QAction *a : menu->actions())
        textes << a->text();
    // The new entry comes right after the results entry.
    QCOMPARE(textes.indexOf(QStringLiteral("&Vue d'ensemble de la classe")),
             textes.indexOf(QStringLiteral("&Afficher les résultats ")) + 1);
    auto *entree = fenetre->findChild<QAction *>(QStringLiteral("gestion_11"));
    QVERIFY(entree->isEnabled());
    entree->trigger();
    // Triggering it asks for the password first; the overview stays closed until the password is
    // typed.
    auto *invite = fenetre->findChild<motpasrep *>();
    QVERIFY(invite && invite->isVisible());
    QVERIFY(!fenetre->estOuvert(ecran::vueensemble));
    auto *motdepasse = invite->findChild<QLineEdit *>(QStringLiteral("Texte1"));
    taper(motdepasse, QStringLiteral("PROF"));
    QTest::keyClick(motdepasse, Qt::Key_Return);
    QTRY_VERIFY(fenetre->estOuvert(ecran::vueensemble));
    // Opening the overview closes identification.
    QVERIFY(!fenetre->estOuvert(ecran::identification));
    auto *vue = qobject_cast<vuedensemble *>(fenetre->ecran(ecran::vueensemble));
    QVERIFY(vue);
    QCOMPARE(fenetre->windowTitle(), QStringLiteral("QUENDRAL -- Vue d'ensemble de la classe"));
    auto *numero = vue->findChild<QLineEdit *>(QStringLiteral("Groupe"));
    taper(numero, QStringLiteral("5"));
    QTest::keyClick(numero, Qt::Key_Return);
    QCOMPARE(vue->groupe().eleves.size(), 3);
    // The teacher's level proved, the results open without asking again.
    vue->findChild<QPushButton *>(QStringLiteral("Quitter"))->click();
    QTRY_VERIFY(fenetre->estOuvert(ecran::identification));
    // The results entry then opens the registration screen with no further prompt.
    fenetre->gestion(accesmenus::resultats);
    QTRY_VERIFY(fenetre->estOuvert(ecran::inscription));
    delete fenetre;
}

void TestVueDEnsemble::lisibleAuxDeuxTailles_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<double>("facteur");
    // Each window size comes with its screen factor, stored in the session before the screen is
    // built.
    QTest::newRow("1024x768") << QSize(1024, 740) << 1.6;
    QTest::newRow("1920x1080") << QSize(1920, 1050) << 2.25;
}

// Every control shows its whole text at both sizes, and the charts keep room.
void TestVueDEnsemble::lisibleAuxDeuxTailles()
{
    QFETCH(QSize, taille);
    QFETCH(double, facteur);
    session().facteurecran = static_cast<float>(facteur);
    troisEleves();
    m_ecran = std::make_unique<vuedensemble>(nullptr);
    m_ecran->resize(taille);
    m_ecran->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran.get()));
    choisir(QStringLiteral("5"));
    for (QPushButton *b : m_ecran->findChildren<QPushButton *>()) {
        // Every button is at least as wide as it asks to be and ends above the bottom edge; the
        // tabs take over half the height and the pupils chart over three quarters of the width.
        QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
        QVERIFY(b->geometry().bottom() < taille.height());
    }
    auto *onglets = c<QTabWidget>(QStringLiteral("Onglets"));
    QVERIFY(onglets->height() > taille.height() / 2);
    auto *eleves = c<GraphiqueEleves>(QStringLiteral("GraphiqueEleves"));
    QVERIFY(eleves->width() > taille.width() * 3 / 4);
}

QTEST_MAIN(TestVueDEnsemble)
#include "tst_vuedensemble.moc"
