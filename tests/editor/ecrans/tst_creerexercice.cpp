// The lesson editor driven as a teacher drives it: the recount at opening, the
// choice of a lesson, the problem boxes with their rules, saving, deleting and
// leaving; then the investigations with their boxes, clues and verification.
#include "core/etatsession.h"
#include "core/hasard.h"
#include "core/navigation.h"
#include "core/texte.h"
#include "editor/ecrans/creerexercice.h"
#include "editor/editionlecon.h"
#include "editor/verificationenonce.h"
#include "investigations/enquetes.h"
#include "editor/editionenquete.h"
#include "problems/lecons.h"
#include "problems/reponses.h"
#include "app/ecrans/assemblage.h"
#include "shell/ecrans/mdi1.h"

#include "support/arrivees.h"
#include "support/clavier.h"
#include "support/dossiertemporaire.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QtTest>

namespace {

// Both texts put their keywords in parentheses, as the box rules ask. Their numbers give the
// answers typed later: 12 + 5 = 17 VACHES for the base, 10 + 2 = 12 VACHES for the help.
const QString baseneuve = QStringLiteral("Un fermier a (12 vaches) et achète (5 vaches) de plus. Combien en a-t-il ?");
const QString aideneuve = QStringLiteral("Un fermier a (10 vaches) et achète (2 vaches) de plus. Combien en a-t-il ?");

// An edited lesson must stay one the written problems activity reads: seventy
// lines, and every problem passing the editor's rules with answers the answer
// check takes.
void verifierlecon(const QByteArray &octets)
{
    // decoderlecon fills the ten problems and returns the number of lines read. The CRLF count
    // must equal it, so every line ends in CRLF, the last one included.
    std::array<enonce, 10> e;
    QCOMPARE(decoderlecon(octets, e), 70);
    QCOMPARE(octets.count("\r\n"), 70);
    for (const enonce &p : e) {
        // A boite of -1 is what a problem that passes every editor rule is expected to give.
        QCOMPARE(verificationenonce::verifierenonce(p).boite, -1);
        QVERIFY(!p.textebase.isEmpty());
        // Each stored answer, read back as an expected answer, must be judged right against
        // itself. This proves the saved form is one the pupils' answer check can parse.
        QCOMPARE(jugerReponse(p.reponsebase, lireReponseAttendue(p.reponsebase)).verdict, Verdict::juste);
        QCOMPARE(jugerReponse(p.reponseaide, lireReponseAttendue(p.reponseaide)).verdict, Verdict::juste);
        // The estimation's answer is kept in lower case whatever was typed; the B typed in
        // modifierProbleme is read back as b.
        QVERIFY(p.reponseestimation == p.reponseestimation.toLower());
    }
}

} // namespace

// Each test builds a fresh creerexercice over a temporary copy of the shipped data. init and
// cleanup rebuild the folder and the recorders of messages and navigation around every test. The
// helpers reach the screen's widgets by their object names, and taper sends text as key presses.
class TestCreerexercice : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ouverture();
    void menusDuGestionnaire_data();
    void menusDuGestionnaire();
    void numeroHorsBornes();
    void leconSuivanteProposee_data();
    void leconSuivanteProposee();
    void suppressionPermise_data();
    void suppressionPermise();
    void modifierProbleme();
    void reglesDesBoites_data();
    void reglesDesBoites();
    void reponseEnCapitales();
    void autresArrivees_data();
    void autresArrivees();
    void noteAnnoncee();
    void touchesDesBoites();
    void itemVide();
    void itemVideAvantItemCache();
    void refusGardeLesModifications();
    void limiteEnCaracteresEnregistres();
    void reponseSansNombre();
    void entreeSurLesBoutons();
    void supprimerPuisReecrire();
    void enregistrementImpossible();
    void enqueteComposee();
    void enqueteBoitesRefusees_data();
    void enqueteBoitesRefusees();
    void enqueteChangementEnfants();
    void enqueteSeptIndices();
    void enqueteNouvelIntervalle();
    void enqueteDeuxieme();

private:
    // Sets the session's screen mode before construction, then waits until the lesson list is
    // filled and focused. Every test but menusDuGestionnaire starts here.
    void ouvrir(int mode);
    void choisir(int lecon);
    void entree(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }
    // The bottom buttons as these tests use them: 1 goes to the next item, 2 to the previous one,
    // and 3 chooses another lesson. 4 deletes the lesson, 5 saves and leaves, and 6 leaves.
    void clic(int k) { QTest::mouseClick(controle<QPushButton>(QStringLiteral("Commande3_%1").arg(k)), Qt::LeftButton); }
    // The problem boxes are numbered 0 to 6. Boxes 0, 4 and 6 (base text, help text and
    // information) are QPlainTextEdit; the answer and estimation boxes are QLineEdit.
    QWidget *boite(int b) { return controle<QWidget>(QStringLiteral("Texte2_%1").arg(b)); }
    QString texte(int b);
    void remplir(int b, const QString &t);
    QString ligne7() { return controle<QLabel>(QStringLiteral("Etiquette7"))->text(); }
    // A missing name is reported in the test log by its object name and gives a null pointer.
    template <typename T> T *controle(const QString &nom)
    {
        T *c = m_ecran->findChild<T *>(nom);
        if (!c)
            qWarning("pas de contrôle %s", qPrintable(nom));
        return c;
    }

    // cleanup resets these in reverse order of creation, so the screen goes before the recorders
    // and the folder.
    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<NavigationTest> m_navigation;
    std::unique_ptr<creerexercice> m_ecran;
};

void TestCreerexercice::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
    // The folder gets lecon.lst, tazmir and six lesson files. Lessons 1 and 20 have no file here,
    // which ouverture and itemVide depend on.
    m_dossier->copierDonnee(QStringLiteral("lecon.lst"));
    m_dossier->copierDonnee(QStringLiteral("tazmir"));
    for (int n : {5, 11, 12, 13, 15, 150})
        m_dossier->copierDonnee(QStringLiteral("LECON%1.QLV").arg(n));
    // Each copied file is made readable and writable by its owner, so saves and deletions can
    // replace it whatever permissions the copy kept.
    for (const QString &nom : QDir(m_dossier->chemin()).entryList(QDir::Files))
        QFile(m_dossier->fichier(nom)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // hasard gets the same value, 7, before every test, so the investigation solver starts alike
    // in each run.
    hasard::semer(7);
}

void TestCreerexercice::cleanup()
{
    m_ecran.reset();
    m_navigation.reset();
    m_messages.reset();
    m_dossier.reset();
}

void TestCreerexercice::ouvrir(int mode)
{
    // The mode must be set before construction. 0 opens the written problems editor and 1 the
    // investigations editor, as the window titles checked below show.
    session().modeecran = mode;
    m_ecran = std::make_unique<creerexercice>(nullptr);
    // Construction alone makes screen 9 current and shows the recount message in Etiquette5;
    // ouverture checks that the message is cleared once the list is filled.
    QCOMPARE(session().ecrancourant, 9);
    QCOMPARE(controle<QLabel>(QStringLiteral("Etiquette5"))->text(), QStringLiteral("Lecture des leçons déjà créées"));
    m_ecran->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran.get()));
    m_ecran->activateWindow();
    // The list may be filled after show returns, hence QTRY; 150 entries, one per lesson. Focus
    // can land on the combo box itself or on its line edit.
    QTRY_VERIFY(controle<QComboBox>(QStringLiteral("Liste1"))->count() == 150);
    QTRY_VERIFY(controle<QComboBox>(QStringLiteral("Liste1"))->hasFocus()
                || controle<QComboBox>(QStringLiteral("Liste1"))->lineEdit()->hasFocus());
}

void TestCreerexercice::choisir(int lecon)
{
    auto *liste = controle<QComboBox>(QStringLiteral("Liste1"));
    // Everything in the line edit is selected, so the typed number replaces the current one;
    // Commande1 then confirms the choice.
    liste->lineEdit()->selectAll();
    QTest::keyClicks(liste->lineEdit(), QString::number(lecon));
    QTest::mouseClick(controle<QPushButton>(QStringLiteral("Commande1")), Qt::LeftButton);
}

QString TestCreerexercice::texte(int b)
{
    QWidget *w = boite(b);
    // Any box that is neither type would make the second cast null.
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return m->toPlainText();
    return qobject_cast<QLineEdit *>(w)->text();
}

void TestCreerexercice::remplir(int b, const QString &t)
{
    QWidget *w = boite(b);
    // Focus comes first because taper sends key presses to the box. Its own typing rules then
    // apply, and reponseEnCapitales relies on them.
    w->setFocus();
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        m->clear();
    else
        qobject_cast<QLineEdit *>(w)->clear();
    taper(w, t);
}

void TestCreerexercice::ouverture()
{
    ouvrir(0);
    QCOMPARE(m_navigation->m_titre, QStringLiteral("Créer ou modifier des problèmes écrits"));
    QVERIFY(controle<QLabel>(QStringLiteral("Etiquette5"))->text().isEmpty());
    auto *liste = controle<QComboBox>(QStringLiteral("Liste1"));
    QCOMPARE(liste->count(), 150);
    QCOMPARE(liste->currentText(), QStringLiteral("1"));
    QCOMPARE(controle<QLabel>(QStringLiteral("Etiquette2_0"))->text(), QStringLiteral("Niveau scolaire de la leçon 1"));
    // The recount found lesson 1 without its file in this folder.
    QCOMPARE(controle<QLabel>(QStringLiteral("Etiquette2_1"))->text(),
             QStringLiteral(" 0 des 10 problèmes que doit contenir la leçon sont rédigés."));
    // lecon.lst keeps 20 bytes per lesson, lesson n starting at (n - 1) * 20. Byte 15 is blank for
    // lesson 1, which has no file. It is '*' for lesson 12, at 11 * 20 + 15 = 235, whose ten
    // problems are all written.
    QCOMPARE(m_dossier->lire(QStringLiteral("lecon.lst")).at(15), ' ');
    QCOMPARE(m_dossier->lire(QStringLiteral("lecon.lst")).at(11 * 20 + 15), '*');
    // The arrows show another lesson's level and count.
    QTest::keyClick(liste, Qt::Key_Down);
    QCOMPARE(session().leconcourante, 2);
    QTest::keyClicks(liste->lineEdit(), QString());
    liste->lineEdit()->selectAll();
    // Typing 12 over the selection sets lesson 12 directly and refreshes its count and level.
    QTest::keyClicks(liste->lineEdit(), QStringLiteral("12"));
    QCOMPARE(session().leconcourante, 12);
    QCOMPARE(controle<QLabel>(QStringLiteral("Etiquette2_1"))->text(),
             QStringLiteral(" 10 des 10 problèmes que doit contenir la leçon sont rédigés."));
    QCOMPARE(controle<QLineEdit>(QStringLiteral("Texte1_0"))->text(), niveaulecon(12));
}

void TestCreerexercice::menusDuGestionnaire_data()
{
    QTest::addColumn<int>("entree");
    QTest::addColumn<QString>("titre");
    QTest::newRow("problèmes écrits") << 0 << "Créer ou modifier des problèmes écrits";
    QTest::newRow("enquêtes") << 1 << "Créer ou modifier des enquêtes pour l'agent Tazmir";
}

// Both entries of "Modifier ou créer une leçon" open the editor in their mode once
// the access check lets them, with the menus that would leave it disabled; leaving
// it brings the identification screen back.
void TestCreerexercice::menusDuGestionnaire()
{
    QFETCH(int, entree);
    QFETCH(QString, titre);
    m_navigation.reset();
    // niveauxmenus is set to fifteen '0' characters before MDI1 is built; with it the action for
    // this entry is enabled.
    session().acces.niveauxmenus = QByteArray(15, '0');
    MDI1 fenetre(assemblage());
    QVERIFY(fenetre.findChild<QAction *>(QStringLiteral("exercice_%1").arg(entree))->isEnabled());
    fenetre.exercice(entree);
    auto *e = qobject_cast<creerexercice *>(fenetre.ecran(ecran::editeur));
    QVERIFY(e);
    QCOMPARE(e->mode(), entree);
    QCOMPARE(fenetre.windowTitle(), titre);
    // While the editor is open, the six listed menus stay inactive.
    for (MDI1::Menu m : {MDI1::Menu::couleur, MDI1::Menu::bilan, MDI1::Menu::quitte, MDI1::Menu::lecons,
                         MDI1::Menu::gestionnaire, MDI1::Menu::guide})
        QVERIFY(!fenetre.menuActif(m));
    QTRY_VERIFY(e->findChild<QComboBox *>(QStringLiteral("Liste1"))->count() == 150);
    // Commande3_6 leaves without saving: identification is open again and the editor is closed.
    QTest::mouseClick(e->findChild<QPushButton *>(QStringLiteral("Commande3_6")), Qt::LeftButton);
    QVERIFY(fenetre.estOuvert(ecran::identification));
    QVERIFY(!fenetre.estOuvert(ecran::editeur));
}

void TestCreerexercice::numeroHorsBornes()
{
    ouvrir(0);
    // 0 lies below 1 to 150. An exclamation box names the range, and the list stays shown for
    // another try.
    choisir(0);
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Choisir un numéro\r\nentre 1 et 150."));
    QCOMPARE(m_messages->boites().last().icone, Icone::Exclamation);
    QVERIFY(controle<QComboBox>(QStringLiteral("Liste1"))->isVisible());
}

void TestCreerexercice::leconSuivanteProposee_data()
{
    QTest::addColumn<int>("lecon");
    QTest::addColumn<QString>("proposee");
    QTest::newRow("12") << 12 << "13";
    // The proposal wraps around: after lesson 150 comes lesson 1.
    QTest::newRow("150") << 150 << "1";
}

void TestCreerexercice::leconSuivanteProposee()
{
    QFETCH(int, lecon);
    QFETCH(QString, proposee);
    ouvrir(0);
    choisir(lecon);
    QTRY_VERIFY(controle<QLineEdit>(QStringLiteral("Texte1_0"))->hasFocus());
    // A valid choice moves focus to the level box, and the hint asks for Enter to go on to the
    // items.
    QCOMPARE(controle<QLabel>(QStringLiteral("Etiquette2_1"))->text(),
             QStringLiteral("Pour continuer, appuyez sur la touche «ENTRÉE» («ENTER»)."));
    entree(controle<QLineEdit>(QStringLiteral("Texte1_0")));
    QTRY_VERIFY(boite(0)->hasFocus());
    // Commande3_3 returns to the lesson list with the next lesson already proposed and the problem
    // boxes hidden.
    clic(3);
    QCOMPARE(controle<QComboBox>(QStringLiteral("Liste1"))->currentText(), proposee);
    QVERIFY(!boite(0)->isVisible());
}

void TestCreerexercice::suppressionPermise_data()
{
    QTest::addColumn<int>("lecon");
    QTest::addColumn<bool>("permise");
    QTest::newRow("15") << 15 << true;
    QTest::newRow("5") << 5 << false;
}

void TestCreerexercice::suppressionPermise()
{
    QFETCH(int, lecon);
    QFETCH(bool, permise);
    ouvrir(0);
    choisir(lecon);
    // Only the enabled state of the delete button is checked: on for lesson 15, off for lesson 5.
    QCOMPARE(controle<QPushButton>(QStringLiteral("Commande3_4"))->isEnabled(), permise);
}

// Problem 3 of lesson 12: an invalid answer first, then a valid one; save and
// leave. Only lesson 12 changes, and it stays a lesson the activity reads.
void TestCreerexercice::modifierProbleme()
{
    // Lesson 13 and the catalogue are read before opening, so the later comparisons prove the save
    // touched nothing else.
    const QByteArray autre = m_dossier->lire(QStringLiteral("LECON13.QLV"));
    const QByteArray catalogue = m_dossier->lire(QStringLiteral("lecon.lst"));
    ouvrir(0);
    choisir(12);
    entree(controle<QLineEdit>(QStringLiteral("Texte1_0")));
    QTRY_VERIFY(boite(0)->hasFocus());
    QCOMPARE(controle<QGroupBox>(QStringLiteral("Cadre1_0"))->title(), QStringLiteral("Problème de base #1"));
    // On item 1 the previous button is disabled.
    QVERIFY(!controle<QPushButton>(QStringLiteral("Commande3_2"))->isEnabled());
    // Two clicks on Next reach item 3; the frame titles number the boxes by item.
    clic(1);
    clic(1);
    QCOMPARE(m_ecran->itemedite(), 3);
    QCOMPARE(controle<QGroupBox>(QStringLiteral("Cadre1_4"))->title(), QStringLiteral("Problème d'aide #3"));
    QVERIFY(ligne7().contains(QStringLiteral("Ce problème est assez facile.  Il sera réussi sans aide par plus de 85 % du groupe.")));

    remplir(0, baseneuve);
    // The base answer is emptied on purpose. Save and leave refuses it, focuses box 1 and leaves,
    // writing nothing, so the navigation log stays empty.
    remplir(1, QString());
    clic(5);
    QCOMPARE(ligne7(), QStringLiteral("Vérifier la réponse au problème de base.\n\nÉcrire la réponse du problème."));
    QVERIFY(boite(1)->hasFocus());
    QVERIFY(m_navigation->journal.isEmpty());
    remplir(1, QStringLiteral("17 vaches"));
    // Box 2 takes four numbers separated by '/', so box 3 must hold one of the letters a to d.
    remplir(2, QStringLiteral("10/15/20/25"));
    remplir(3, QStringLiteral("B"));
    remplir(4, aideneuve);
    remplir(5, QStringLiteral("12 vaches"));
    remplir(6, QStringLiteral("2"));
    clic(5);
    // A successful save and leave opens screen 1 and then closes screen 9.
    QCOMPARE(m_navigation->journal, QStringList({"ouvrir 1", "fermer 9"}));

    const QByteArray octets = m_dossier->lire(QStringLiteral("LECON12.QLV"));
    verifierlecon(octets);
    std::array<enonce, 10> e;
    decoderlecon(octets, e);
    QCOMPARE(e[2].textebase, baseneuve);
    // The answer is stored in capitals and the estimation letter in lower case.
    QCOMPARE(e[2].reponsebase, QStringLiteral("17 VACHES"));
    QCOMPARE(e[2].reponseestimation, QStringLiteral("b"));
    QCOMPARE(e[2].information, QStringLiteral("2"));
    QCOMPARE(m_dossier->lire(QStringLiteral("LECON13.QLV")), autre);
    // lecon.lst: lesson 12 complete with its level, every other byte as the
    // recount left it.
    const QByteArray apres = m_dossier->lire(QStringLiteral("lecon.lst"));
    // Lesson 12's own 20 bytes match too: the recount had already marked it complete with its
    // level, so saving the same state changes none of them.
    QCOMPARE(apres.mid(11 * 20, 20), catalogue.mid(11 * 20, 20));
    for (int n : {11, 13, 15, 150})
        QCOMPARE(apres.mid((n - 1) * 20, 20), catalogue.mid((n - 1) * 20, 20));
    // What the sequencer reads for a pupil at lesson 12: offered whole, with the
    // changed problem.
    lirecatalogue();
    // The pupil side reads the result: the catalogue offers all ten problems, lirelecon ends with
    // coderetour 0, and problem 3 (index 2) carries the new text.
    QCOMPARE(nbenonces(12), 10);
    session().leconcourante = 12;
    lirelecon();
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(session().tableenonces[2].textebase, baseneuve);
}

void TestCreerexercice::reglesDesBoites_data()
{
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("estimation");
    QTest::addColumn<QString>("message"); // empty: accepted
    const QString court = QStringLiteral("Luc a (12) billes et en perd 3");
    // court.left(29) gives 29 characters, refused as too short for the base text.
    QTest::newRow("29 caractères") << 0 << court.left(29) << "" << "Vérifier le texte du problème de base.\n\nCe problème est trop court.";
    QTest::newRow("sans parenthèses") << 4 << QString(40, QLatin1Char('a')) << ""
                                      << "Vérifier le texte du problème d'aide.\n\nPlacer des mots-clés entre parenthèses.";
    QTest::newRow("20/40/60/80") << 2 << "20/40/60/80" << "" << "";
    // Decimals written with a comma are accepted in the estimation.
    QTest::newRow("12,5/13/13,5/14") << 2 << "12,5/13/13,5/14" << "" << "";
    // Three numbers and five numbers get different messages: the first asks for four numbers, the
    // second counts too many slashes.
    QTest::newRow("20/40/60") << 2 << "20/40/60" << ""
                              << "Vérifier l'estimation de la réponse.\n\nIl faut écrire quatre nombres séparés par «/». (Exemple : 12/14/16/18)";
    QTest::newRow("cinq nombres") << 2 << "20/40/60/80/100" << ""
                                  << "Vérifier l'estimation de la réponse.\n\nIl ne doit y avoir que trois traits obliques ( / ).";
    QTest::newRow("identiques") << 2 << "20/40/40/80" << ""
                                << "Vérifier l'estimation de la réponse.\n\nIl ne doit pas y avoir deux nombres identiques.";
    // A lone '>' is refused. After an estimation like >25, box 3 takes o or n in either case;
    // after four numbers, a to d.
    QTest::newRow(">") << 2 << ">" << "" << "Vérifier l'estimation de la réponse.\n\nLe symbole « > » doit être suivi d'un nombre.";
    QTest::newRow("a après >25") << 3 << "a" << ">25" << "Vérifier la réponse de l'estimation.\n\nÉcrire « o » ou « n ».";
    QTest::newRow("O après >25") << 3 << "O" << ">25" << "";
    QTest::newRow("e après a/b/c/d") << 3 << "e" << "1/2/3/4" << "Vérifier la réponse de l'estimation.\n\nÉcrire « a », « b », « c » ou « d ».";
    // Box 6 takes a clue number from 0 to 18 written without a leading zero, or a message; 10
    // characters pass and 9 are refused.
    QTest::newRow("05") << 6 << "05" << "" << "Vérifier l'indice ou l'information.\n\nNe pas écrire de « 0 » devant « 05 ».";
    QTest::newRow("19") << 6 << "19" << "" << "Vérifier l'indice ou l'information.\n\nÉcrire un nombre plus petit que 19.";
    QTest::newRow("0") << 6 << "0" << "" << "";
    QTest::newRow("18") << 6 << "18" << "" << "";
    QTest::newRow("10 caractères") << 6 << "Compte-les" << "" << "";
    QTest::newRow("9 caractères") << 6 << "Compte-le" << "" << "Vérifier l'indice ou l'information.\n\nLe message est trop court.";
}

// Each box validated as the teacher leaves it with Enter (or Down for the
// multi-line boxes, from the end of their text).
void TestCreerexercice::reglesDesBoites()
{
    QFETCH(int, b);
    QFETCH(QString, saisie);
    QFETCH(QString, estimation);
    QFETCH(QString, message);
    ouvrir(0);
    choisir(12);
    entree(controle<QLineEdit>(QStringLiteral("Texte1_0")));
    QTRY_VERIFY(boite(0)->hasFocus());
    // The estimation is filled first when the row needs one, because box 3's rule depends on box
    // 2.
    if (!estimation.isEmpty())
        remplir(2, estimation);
    remplir(b, saisie);
    // A click in the box validates it.
    QWidget *cible = qobject_cast<QPlainTextEdit *>(boite(b)) ? qobject_cast<QPlainTextEdit *>(boite(b))->viewport() : boite(b);
    QTest::mouseClick(cible, Qt::LeftButton, {}, QPoint(5, 5));
    if (message.isEmpty()) {
        // Etiquette7's "refus" property marks a refusal message; a refused box also keeps the
        // focus.
        QVERIFY(!controle<QLabel>(QStringLiteral("Etiquette7"))->property("refus").toBool());
    } else {
        QCOMPARE(ligne7(), message);
        QVERIFY(controle<QLabel>(QStringLiteral("Etiquette7"))->property("refus").toBool());
        QVERIFY(boite(b)->hasFocus());
    }
    // Refused fields are never saved: the item stays.
    const QByteArray avant = m_dossier->lire(QStringLiteral("LECON12.QLV"));
    // Next is clicked anyway. After a refusal the item stays 1 and the lesson file is byte for
    // byte as before.
    clic(1);
    if (!message.isEmpty()) {
        QCOMPARE(m_ecran->itemedite(), 1);
        QCOMPARE(m_dossier->lire(QStringLiteral("LECON12.QLV")), avant);
    }
}

void TestCreerexercice::autresArrivees_data()
{
    QTest::addColumn<QString>("voie");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("boite");
    QTest::addColumn<QString>("arrivee");
    QTest::addColumn<QString>("attendu");
    // Each box is tried with the four ways of bringing text. The lesson number keeps digits up to
    // three, "123". The answer drops the line break, turns to capitals and stops at 17 characters.
    // The children box keeps one digit and the low count two.
    for (const char *voie : {"coller", "deposer", "composer", "altgr"}) {
        QTest::addRow("lesson number %s", voie) << voie << 0 << "Liste1" << "1a2\n3 4" << "123";
        QTest::addRow("answer in capitals %s", voie)
            << voie << 0 << "Texte2_1" << QString::fromUtf8("14 enfants\nà l'école") << QString::fromUtf8("14 ENFANTSÀ L'ÉCO");
        QTest::addRow("children %s", voie) << voie << 1 << "Texte10_0" << "x3" << "3";
        QTest::addRow("low number %s", voie) << voie << 1 << "Texte10_1" << "4\t5 6" << "45";
    }
}

// The editor's filtered boxes (the lesson number, the answers, the investigation's
// numbers) apply their rule to pasted, dropped and composed text as to keys.
void TestCreerexercice::autresArrivees()
{
    QFETCH(QString, voie);
    QFETCH(int, mode);
    QFETCH(QString, boite);
    QFETCH(QString, arrivee);
    QFETCH(QString, attendu);
    ouvrir(mode);
    QLineEdit *champ = nullptr;
    // Liste1's line edit can be reached at once. The other boxes need a lesson chosen and its
    // level passed with Enter: 12 for problems, 15 for investigations.
    if (boite == QLatin1String("Liste1")) {
        champ = controle<QComboBox>(boite)->lineEdit();
        champ->clear();
    } else {
        choisir(mode == 0 ? 12 : 15);
        entree(controle<QLineEdit>(QStringLiteral("Texte1_0")));
        champ = controle<QLineEdit>(boite);
        QTRY_VERIFY(champ->isVisible());
        champ->clear();
    }
    arriver(champ, voie, arrivee);
    QCOMPARE(champ->text(), attendu);
}

void TestCreerexercice::reponseEnCapitales()
{
    ouvrir(0);
    choisir(12);
    entree(controle<QLineEdit>(QStringLiteral("Texte1_0")));
    QTRY_VERIFY(boite(0)->hasFocus());
    remplir(1, QStringLiteral("14 enfants à l'école"));
    // Typing is put in capitals and stops at 17 characters: 2 + 1 + 7 + 1 + 1 + 1 + 4 counts "14
    // ENFANTS À L'ÉC", so L'ÉCOLE is cut.
    QCOMPARE(texte(1), QStringLiteral("14 ENFANTS À L'ÉC"));
    remplir(5, QStringLiteral("3 pommes"));
    QCOMPARE(texte(5), QStringLiteral("3 POMMES"));
    entree(boite(5));
    QVERIFY(boite(6)->hasFocus());
    // Entering box 6 shows Image1.
    QVERIFY(controle<QWidget>(QStringLiteral("Image1"))->isVisible());
    QTest::keyClick(boite(6), Qt::Key_Up);
    QVERIFY(boite(6)->hasFocus()); // an empty information is refused first
    taper(boite(6), QStringLiteral("3"));
    // Once box 6 holds 3, Up leaves it for box 5.
    QTest::keyClick(boite(6), Qt::Key_Up);
    QVERIFY(boite(5)->hasFocus());
}

void TestCreerexercice::noteAnnoncee()
{
    ouvrir(0);
    choisir(12);
    entree(controle<QLineEdit>(QStringLiteral("Texte1_0")));
    QTRY_VERIFY(boite(0)->hasFocus());
    remplir(6, QStringLiteral("4"));
    // A clue number in box 6 shows that clue's text from the data in Cadre1_7; a message there
    // hides the frame again.
    QVERIFY(controle<QGroupBox>(QStringLiteral("Cadre1_7"))->isVisible());
    QCOMPARE(controle<QGroupBox>(QStringLiteral("Cadre1_7"))->title(), QStringLiteral("L'indice numéro 4 est :"));
    QCOMPARE(controle<QLabel>(QStringLiteral("Etiquette1"))->text(), QStringLiteral("1 heure = 60 minutes\n1 minute = 60 secondes"));
    remplir(6, QStringLiteral("Compte bien."));
    QVERIFY(!controle<QGroupBox>(QStringLiteral("Cadre1_7"))->isVisible());
}

// Enter in a multi-line box adds a line until the box is full, then moves on;
// Up leaves a multi-line box only from its first line; the one-line boxes move
// with Enter, Down and Up once their text is accepted.
void TestCreerexercice::touchesDesBoites()
{
    ouvrir(0);
    choisir(12);
    entree(controle<QLineEdit>(QStringLiteral("Texte1_0")));
    QTRY_VERIFY(boite(0)->hasFocus());
    remplir(4, aideneuve);
    auto *aide = qobject_cast<QPlainTextEdit *>(boite(4));
    aide->moveCursor(QTextCursor::End);
    entree(aide); // line 3 (the text takes two)
    QVERIFY(aide->hasFocus());
    entree(aide); // line 4
    QVERIFY(aide->hasFocus());
    QCOMPARE(texte(4), aideneuve + QStringLiteral("\n\n"));
    entree(aide); // a fifth line does not fit: on to the answer, the blank lines dropped
    QVERIFY(boite(5)->hasFocus());
    QCOMPARE(texte(4), aideneuve);
    // The answer box is entered with its caret at the start.
    QCOMPARE(qobject_cast<QLineEdit *>(boite(5))->cursorPosition(), 0);

    QTest::keyClick(boite(5), Qt::Key_Up);
    QVERIFY(aide->hasFocus());
    aide->moveCursor(QTextCursor::End);
    QTest::keyClick(aide, Qt::Key_Up); // the caret goes up a line inside the box
    QVERIFY(aide->hasFocus());
    aide->moveCursor(QTextCursor::Start);
    QTest::keyClick(aide, Qt::Key_Up);
    QVERIFY(boite(3)->hasFocus());
    QTest::keyClick(boite(3), Qt::Key_Down);
    QVERIFY(aide->hasFocus());

    // Up never leaves the base text; Tab types nothing in it.
    boite(0)->setFocus();
    qobject_cast<QPlainTextEdit *>(boite(0))->moveCursor(QTextCursor::Start);
    const QString base = texte(0);
    QTest::keyClick(boite(0), Qt::Key_Up);
    QVERIFY(boite(0)->hasFocus());
    // Tab moves focus to box 1 without inserting a tab character.
    QTest::keyClick(boite(0), Qt::Key_Tab);
    QCOMPARE(texte(0), base);
    QVERIFY(boite(1)->hasFocus());
}

// An empty item cannot be passed with "suivant"; leaving from it writes nothing
// and shows no message.
void TestCreerexercice::itemVide()
{
    // The catalogue is read after ouvrir, once the recount has written it, so later comparisons
    // are against the recounted bytes.
    const QByteArray catalogue = [this] {
        ouvrir(0);
        return m_dossier->lire(QStringLiteral("lecon.lst"));
    }();
    choisir(20);
    entree(controle<QLineEdit>(QStringLiteral("Texte1_0")));
    QTRY_VERIFY(boite(0)->hasFocus());
    // Lesson 20 has no file, so item 1 is empty; Next is refused and focus stays in box 0.
    clic(1);
    QCOMPARE(m_ecran->itemedite(), 1);
    QVERIFY(boite(0)->hasFocus());
    // Save and leave from the empty item still leaves. It creates no lesson file and no message
    // box, and lecon.lst stays as recounted.
    clic(5);
    QCOMPARE(m_navigation->journal, QStringList({"ouvrir 1", "fermer 9"}));
    QVERIFY(!QFile::exists(m_dossier->fichier(QStringLiteral("LECON20.QLV"))));
    QCOMPARE(m_dossier->lire(QStringLiteral("lecon.lst")), catalogue);
    QVERIFY(m_messages->boites().isEmpty());
    QVERIFY(!controle<QLabel>(QStringLiteral("Etiquette7"))->property("refus").toBool());
}

// The save's first check is the empty item, then the item off the screen: a new
// lesson whose first item is empty, left from its level box with "&Enregistrer et
// quitter", writes nothing at all, not even its level; a lesson with problems has
// its level recorded with its count.
void TestCreerexercice::itemVideAvantItemCache()
{
    const QByteArray catalogue = [this] {
        ouvrir(0);
        return m_dossier->lire(QStringLiteral("lecon.lst"));
    }();
    choisir(20);
    auto *niveau = controle<QLineEdit>(QStringLiteral("Texte1_0"));
    QTRY_VERIFY(niveau->hasFocus());
    // The problem boxes are still hidden while the level box has focus: the item is off screen.
    QVERIFY(!boite(0)->isVisible());
    niveau->selectAll();
    QTest::keyClicks(niveau, QStringLiteral("CE2"));
    clic(5);
    QCOMPARE(m_navigation->journal, QStringList({"ouvrir 1", "fermer 9"}));
    QCOMPARE(m_dossier->lire(QStringLiteral("lecon.lst")), catalogue);
    QVERIFY(!QFile::exists(m_dossier->fichier(QStringLiteral("LECON20.QLV"))));

    // cleanup and init are run by hand so the second case starts from fresh data.
    cleanup();
    init();
    ouvrir(0);
    choisir(12);
    niveau = controle<QLineEdit>(QStringLiteral("Texte1_0"));
    QTRY_VERIFY(niveau->hasFocus());
    niveau->selectAll();
    QTest::keyClicks(niveau, QStringLiteral("CE2"));
    const QByteArray fichier = m_dossier->lire(QStringLiteral("LECON12.QLV"));
    clic(5);
    // The level fills the first 15 bytes of lesson 12's record, padded with spaces, and '*'
    // follows at byte 15; the lesson file itself is unchanged.
    QCOMPARE(m_dossier->lire(QStringLiteral("lecon.lst")).mid(11 * 20, 16), QByteArray("CE2            *"));
    QCOMPARE(m_dossier->lire(QStringLiteral("LECON12.QLV")), fichier);
}

// A refused save leaves the teacher's writing in the lesson being edited: back in
// the level box and on to the item again, the boxes show what was typed, not the
// problem as it was read. Nothing reaches the disk.
void TestCreerexercice::refusGardeLesModifications()
{
    ouvrir(0);
    choisir(12);
    auto *niveau = controle<QLineEdit>(QStringLiteral("Texte1_0"));
    entree(niveau);
    QTRY_VERIFY(boite(0)->hasFocus());
    const QByteArray fichier = m_dossier->lire(QStringLiteral("LECON12.QLV"));
    remplir(0, baseneuve);
    remplir(2, QStringLiteral("20/40"));
    // Next with "20/40" is refused: the item stays 1 and focus goes to the estimation.
    clic(1);
    QCOMPARE(m_ecran->itemedite(), 1);
    QVERIFY(boite(2)->hasFocus());
    QVERIFY(ligne7().contains(QStringLiteral("Il faut écrire quatre nombres")));
    // Back in the level box the problem boxes hide. Enter shows them again with the typed text,
    // not the text read from disk.
    niveau->setFocus();
    QTRY_VERIFY(!boite(0)->isVisible());
    entree(niveau);
    QTRY_VERIFY(boite(0)->hasFocus());
    QCOMPARE(texte(0), baseneuve);
    QCOMPARE(texte(2), QStringLiteral("20/40"));
    QCOMPARE(m_dossier->lire(QStringLiteral("LECON12.QLV")), fichier);
    // Put right, the item is saved with the teacher's text.
    remplir(2, QStringLiteral("10/15/17/20"));
    remplir(3, QStringLiteral("c"));
    // Once the estimation and its letter are valid, Next saves item 1 with the new base text and
    // moves to item 2.
    clic(1);
    QCOMPARE(m_ecran->itemedite(), 2);
    std::array<enonce, 10> lus;
    decoderlecon(m_dossier->lire(QStringLiteral("LECON12.QLV")), lus);
    QCOMPARE(lus[0].textebase, baseneuve);
    QCOMPARE(lus[0].estimation, QStringLiteral("10/15/17/20"));
}

// The information box holds 100 characters as the lesson file stores them, where a
// line break takes two: the saved line never grows beyond 100.
void TestCreerexercice::limiteEnCaracteresEnregistres()
{
    ouvrir(0);
    choisir(12);
    entree(controle<QLineEdit>(QStringLiteral("Texte1_0")));
    QTRY_VERIFY(boite(0)->hasFocus());
    auto *info = qobject_cast<QPlainTextEdit *>(boite(6));
    info->setFocus();
    info->clear();
    // A line break counts two stored characters: 60 + 2 + 45 = 107, so the second line is cut to
    // 38 and the total is 100.
    info->insertPlainText(QString(60, QLatin1Char('a')) + QLatin1Char('\n') + QString(45, QLatin1Char('b')));
    QCOMPARE(texte(6), QString(60, QLatin1Char('a')) + QLatin1Char('\n') + QString(38, QLatin1Char('b')));
    info->clear();
    // 98 + 2 = 100: the second break and the 'd' no longer fit.
    info->insertPlainText(QString(98, QLatin1Char('c')) + QStringLiteral("\n\nd"));
    QCOMPARE(texte(6), QString(98, QLatin1Char('c')) + QLatin1Char('\n'));
    info->clear();
    // "Pense" (5) + break (2) + 99 e's = 106; only 93 e's are kept, for 5 + 2 + 93 = 100.
    info->insertPlainText(QStringLiteral("Pense\n") + QString(99, QLatin1Char('e')));
    clic(1);
    QCOMPARE(m_ecran->itemedite(), 2);
    const QList<QByteArray> lignes = m_dossier->lire(QStringLiteral("LECON12.QLV")).split('\n');
    QCOMPARE(lignes.at(4), QByteArray("Pense\xFD\xFE") + QByteArray(93, 'e') + '\r');
}

// An answer that does not begin with its number is refused: the activity reads the
// number at its start, and no pupil could ever match "six poires".
void TestCreerexercice::reponseSansNombre()
{
    ouvrir(0);
    choisir(12);
    entree(controle<QLineEdit>(QStringLiteral("Texte1_0")));
    QTRY_VERIFY(boite(0)->hasFocus());
    const QByteArray fichier = m_dossier->lire(QStringLiteral("LECON12.QLV"));
    // "six poires" has no leading digits: Enter keeps focus in box 5 and shows the refusal.
    remplir(5, QStringLiteral("six poires"));
    entree(boite(5));
    QVERIFY(boite(5)->hasFocus());
    // The label shows the message with its CRLFs as plain line breaks.
    QCOMPARE(ligne7(), QStringLiteral("Vérifier la réponse au problème d'aide.\r\n\r\n"
                                      "La réponse doit commencer par un nombre écrit en chiffres. (Exemple: 14 ENFANTS)")
                           .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Next is refused as well and the file is unchanged; "6 POIRES" then passes.
    clic(1);
    QCOMPARE(m_ecran->itemedite(), 1);
    QCOMPARE(m_dossier->lire(QStringLiteral("LECON12.QLV")), fichier);
    remplir(5, QStringLiteral("6 POIRES"));
    clic(1);
    QCOMPARE(m_ecran->itemedite(), 2);
}

// Enter presses the focused button of the editor, as in every window of the program.
void TestCreerexercice::entreeSurLesBoutons()
{
    ouvrir(0);
    choisir(12);
    entree(controle<QLineEdit>(QStringLiteral("Texte1_0")));
    QTRY_VERIFY(boite(0)->hasFocus());
    auto *suivant = controle<QPushButton>(QStringLiteral("Commande3_1"));
    suivant->setFocus();
    // Enter on the focused Next button moves to item 2.
    entree(suivant);
    QCOMPARE(m_ecran->itemedite(), 2);
    auto *autre = controle<QPushButton>(QStringLiteral("Commande3_3"));
    autre->setFocus();
    // Enter on Commande3_3 brings the lesson list back.
    entree(autre);
    QTRY_VERIFY(!controle<QComboBox>(QStringLiteral("Liste1"))->isHidden());
    auto *quitter = controle<QPushButton>(QStringLiteral("Commande3_6"));
    quitter->setFocus();
    // Keypad Enter counts as Enter. Leaving logs the same open and close as a save.
    QTest::keyClick(quitter, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(m_navigation->journal, QStringList({"ouvrir 1", "fermer 9"}));
}

// Deleting lesson 15: the file goes and its count is a blank; moving to another
// item without choosing another lesson writes the old problems back.
void TestCreerexercice::supprimerPuisReecrire()
{
    const QByteArray ancien = m_dossier->lire(QStringLiteral("LECON15.QLV"));
    ouvrir(0);
    choisir(15);
    entree(controle<QLineEdit>(QStringLiteral("Texte1_0")));
    QTRY_VERIFY(boite(0)->hasFocus());
    // The recorder answers the next box with No. The question defaults to No, and the file stays.
    m_messages->repondre({BoutonNon});
    clic(4);
    QCOMPARE(m_messages->boites().last().texte, QStringLiteral("Désirez-vous effacer tous les problèmes de cette leçon?"));
    QCOMPARE(m_messages->boites().last().icone, Icone::Question);
    QCOMPARE(m_messages->boites().last().defaut, int(BoutonNon));
    QVERIFY(QFile::exists(m_dossier->fichier(QStringLiteral("LECON15.QLV"))));
    // With Yes the file is removed and lesson 15's byte at 14 * 20 + 15 = 295 turns blank.
    m_messages->repondre({BoutonOui});
    clic(4);
    QVERIFY(!QFile::exists(m_dossier->fichier(QStringLiteral("LECON15.QLV"))));
    QCOMPARE(m_dossier->lire(QStringLiteral("lecon.lst")).at(14 * 20 + 15), ' ');
    QVERIFY(controle<QLineEdit>(QStringLiteral("Texte1_0"))->hasFocus());
    // The problems read before the deletion are still in the editor: Next writes them back byte
    // for byte and the '*' returns.
    entree(controle<QLineEdit>(QStringLiteral("Texte1_0")));
    clic(1);
    QCOMPARE(m_dossier->lire(QStringLiteral("LECON15.QLV")), ancien);
    QCOMPARE(m_dossier->lire(QStringLiteral("lecon.lst")).at(14 * 20 + 15), '*');
}

// A lesson file that cannot be replaced (a folder took its name after the lesson
// was read): the teacher is told with its path, nothing is put in its place, the
// count recorded is what stays readable on disk (none), and the editor goes on as
// after a save.
void TestCreerexercice::enregistrementImpossible()
{
    ouvrir(0);
    choisir(12);
    entree(controle<QLineEdit>(QStringLiteral("Texte1_0")));
    QTRY_VERIFY(boite(0)->hasFocus());
    remplir(0, baseneuve);
    const QString chemin = m_dossier->fichier(QStringLiteral("LECON12.QLV"));
    // A folder takes the lesson file's path after the lesson was read, so the save cannot write
    // there.
    QVERIFY(QFile::remove(chemin));
    QVERIFY(QDir().mkdir(chemin));
    clic(1);
    // The message names the path in native form between « and ».
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Impossible d'enregistrer le fichier\r\n« ")
                                             + QDir::toNativeSeparators(chemin) + QStringLiteral(" »."));
    QVERIFY(QFileInfo(chemin).isDir());
    // With no readable file, lesson 12's byte 15 turns blank; the editor still moves on to item 2.
    QCOMPARE(m_dossier->lire(QStringLiteral("lecon.lst")).at(11 * 20 + 15), ' ');
    QCOMPARE(m_ecran->itemedite(), 2);
}

// Lesson 12, first investigation: three children, 10 to 40 games, three clues;
// a choice the solver cannot meet is refused, a possible one is saved as its code,
// and only the lesson's 30 bytes of tazmir change.
void TestCreerexercice::enqueteComposee()
{
    const QByteArray tazmir = m_dossier->lire(QStringLiteral("tazmir"));
    ouvrir(1);
    QCOMPARE(m_navigation->m_titre, QStringLiteral("Créer ou modifier des enquêtes pour l'agent Tazmir"));
    choisir(12);
    entree(controle<QLineEdit>(QStringLiteral("Texte1_0")));
    // Texte10_0 takes the number of children, Texte10_1 and Texte10_2 the low and high numbers of
    // games.
    auto *b0 = controle<QLineEdit>(QStringLiteral("Texte10_0"));
    QTRY_VERIFY(b0->hasFocus());
    QCOMPARE(controle<QLabel>(QStringLiteral("Etiquette5"))->text(), QStringLiteral("Item #1"));
    b0->clear();
    QTest::keyClicks(b0, QStringLiteral("3"));
    entree(b0);
    auto *liste = controle<QListWidget>(QStringLiteral("Liste2"));
    // With three children the clue list has 33 entries.
    QCOMPARE(liste->count(), 33);
    QVERIFY(controle<QLineEdit>(QStringLiteral("Texte10_1"))->hasFocus());
    controle<QLineEdit>(QStringLiteral("Texte10_1"))->clear();
    QTest::keyClicks(controle<QLineEdit>(QStringLiteral("Texte10_1")), QStringLiteral("10"));
    entree(controle<QLineEdit>(QStringLiteral("Texte10_1")));
    controle<QLineEdit>(QStringLiteral("Texte10_2"))->clear();
    QTest::keyClicks(controle<QLineEdit>(QStringLiteral("Texte10_2")), QStringLiteral("40"));
    entree(controle<QLineEdit>(QStringLiteral("Texte10_2")));
    QVERIFY(liste->hasFocus());
    QVERIFY(controle<QLabel>(QStringLiteral("Etiquette3"))->isVisible());
    // Guy has as many games as Anne, and more: no numbers can do.
    for (int r : {12, 0, 5}) {
        liste->setCurrentRow(r, QItemSelectionModel::NoUpdate);
        entree(liste);
    }
    QVERIFY(controle<QGroupBox>(QStringLiteral("Cadre1_7"))->isVisible());
    // Cadre1_7 lists the chosen clues, starting with row 0's text.
    QVERIFY(controle<QLabel>(QStringLiteral("Etiquette1"))->text().startsWith(liste->item(0)->text() + QLatin1Char('\n')));
    // Commande2 runs the verification; with no solution it shows the message box, leaves
    // Etiquette7 empty and puts focus back in the children box.
    QTest::mouseClick(controle<QPushButton>(QStringLiteral("Commande2")), Qt::LeftButton);
    QCOMPARE(m_messages->dernierTexte(),
             QStringLiteral("Le logiciel ne trouve pas de valeurs qui répondent à tous les indices choisis.\r\n"
                            "Modifier le choix des indices ou changer l'intervalle du nombre de jeux."));
    QVERIFY(ligne7().isEmpty());
    QVERIFY(b0->hasFocus());
    // Such a choice is never saved.
    clic(5);
    QVERIFY(m_navigation->journal.isEmpty());
    QCOMPARE(m_dossier->lire(QStringLiteral("tazmir")), tazmir);

    m_messages->vider();
    // Row 0 swapped for row 1 gives a choice the solver accepts.
    liste->item(0)->setSelected(false);
    liste->item(1)->setSelected(true);
    QTest::mouseClick(controle<QPushButton>(QStringLiteral("Commande2")), Qt::LeftButton);
    QVERIFY2(m_messages->boites().isEmpty(), qPrintable(m_messages->dernierTexte()));
    QCOMPARE(ligne7(), QStringLiteral("Ce choix d'indices est possible."));
    QVERIFY(b0->hasFocus());
    clic(5);
    QCOMPARE(m_navigation->journal, QStringList({"ouvrir 1", "fermer 9"}));

    // The expected record is built byte by byte, unset bytes staying spaces. Lesson 12's first
    // code starts at 30 * (12 + 7) = 570 and runs 15 bytes.
    QByteArray attendu = tazmir;
    QByteArray code(15, ' ');
    code[0] = 'g';
    code[1] = char(110);
    code[2] = char(140);
    code[5] = char(101);
    code[6] = char(105);
    code[7] = char(112);
    attendu.replace(30 * (12 + 7), 15, code);
    QCOMPARE(m_dossier->lire(QStringLiteral("tazmir")), attendu);
    QVERIFY(enqueteutilisable(code));
    const QByteArray lst = m_dossier->lire(QStringLiteral("lecon.lst"));
    // Byte 16 of lesson 12's record holds 32 plus the count compterenquetes gives from the
    // lesson's two codes.
    QCOMPARE(int(lst.at(11 * 20 + 16)) - 32, editionlecon::compterenquetes(code, attendu.mid(30 * 19 + 15, 15)));
}

void TestCreerexercice::enqueteBoitesRefusees_data()
{
    QTest::addColumn<QStringList>("boites");
    QTest::addColumn<QString>("message");
    // Children must number 2 to 4, and both game counts must be numbers from 0 to 99 with the high
    // one above the low. An empty or lettered low count gets the same message.
    QTest::newRow("5 enfants") << QStringList{"5", "10", "40"}
                               << "L'élève doit compléter la fiche de 2 à 4 individus.\r\nÉcrire 2, 3 ou 4.";
    QTest::newRow("30 à 30") << QStringList{"2", "30", "30"} << "Le second nombre doit être plus grand que le premier.";
    QTest::newRow("basse vide") << QStringList{"2", "", "30"} << "Écrire un nombre entre 0 et 99.";
    QTest::newRow("lettres") << QStringList{"2", "ab", "30"} << "Écrire un nombre entre 0 et 99.";
    QTest::newRow("aucun enfant") << QStringList{"x", "10", "30"}
                                  << "L'élève doit compléter la fiche de 2 à 4 individus.\r\nÉcrire 2, 3 ou 4.";
}

// A refused box on "&Choisir une autre leçon" shows its message and stays.
void TestCreerexercice::enqueteBoitesRefusees()
{
    QFETCH(QStringList, boites);
    QFETCH(QString, message);
    const QByteArray tazmir = m_dossier->lire(QStringLiteral("tazmir"));
    ouvrir(1);
    choisir(15);
    entree(controle<QLineEdit>(QStringLiteral("Texte1_0")));
    QTRY_VERIFY(controle<QLineEdit>(QStringLiteral("Texte10_0"))->hasFocus());
    for (int b = 0; b < 3; ++b) {
        auto *t = controle<QLineEdit>(QStringLiteral("Texte10_%1").arg(b));
        t->clear();
        QTest::keyClicks(t, boites[b]);
    }
    // Commande3_3 checks the boxes first. A refusal keeps them shown, the list hidden and tazmir
    // unchanged.
    clic(3);
    QCOMPARE(m_messages->dernierTexte(), message);
    QVERIFY(controle<QLineEdit>(QStringLiteral("Texte10_0"))->isVisible());
    QVERIFY(!controle<QComboBox>(QStringLiteral("Liste1"))->isVisible());
    QCOMPARE(m_dossier->lire(QStringLiteral("tazmir")), tazmir);
}

void TestCreerexercice::enqueteChangementEnfants()
{
    ouvrir(1);
    choisir(15);
    entree(controle<QLineEdit>(QStringLiteral("Texte1_0")));
    auto *b0 = controle<QLineEdit>(QStringLiteral("Texte10_0"));
    QTRY_VERIFY(b0->hasFocus());
    b0->clear();
    QTest::keyClicks(b0, QStringLiteral("2"));
    entree(b0);
    auto *liste = controle<QListWidget>(QStringLiteral("Liste2"));
    // Two children give 33 clues, like three; four give 40.
    QCOMPARE(liste->count(), 33);
    liste->item(3)->setSelected(true);
    QVERIFY(controle<QGroupBox>(QStringLiteral("Cadre1_7"))->isVisible());
    b0->setFocus();
    b0->clear();
    QTest::keyClicks(b0, QStringLiteral("4"));
    // Changing the number of children rebuilds the list and drops the chosen clues, their frame
    // and the verify button.
    entree(b0);
    QCOMPARE(liste->count(), 40);
    QVERIFY(liste->selectedItems().isEmpty());
    QVERIFY(!controle<QGroupBox>(QStringLiteral("Cadre1_7"))->isVisible());
    QVERIFY(!controle<QPushButton>(QStringLiteral("Commande2"))->isVisible());
}

// New numbers after a verification clear the verdict, and the save tries them
// again with the solver before writing.
void TestCreerexercice::enqueteNouvelIntervalle()
{
    ouvrir(1);
    choisir(15);
    entree(controle<QLineEdit>(QStringLiteral("Texte1_0")));
    auto *b0 = controle<QLineEdit>(QStringLiteral("Texte10_0"));
    QTRY_VERIFY(b0->hasFocus());
    b0->clear();
    QTest::keyClicks(b0, QStringLiteral("2"));
    entree(b0);
    auto *basse = controle<QLineEdit>(QStringLiteral("Texte10_1"));
    auto *haute = controle<QLineEdit>(QStringLiteral("Texte10_2"));
    basse->clear();
    QTest::keyClicks(basse, QStringLiteral("10"));
    haute->clear();
    QTest::keyClicks(haute, QStringLiteral("40"));
    // Luc has 2 times as many games as Anne (and no clue of the shipped lesson).
    controle<QListWidget>(QStringLiteral("Liste2"))->clearSelection();
    controle<QListWidget>(QStringLiteral("Liste2"))->item(9)->setSelected(true);
    QTest::mouseClick(controle<QPushButton>(QStringLiteral("Commande2")), Qt::LeftButton);
    QCOMPARE(ligne7(), QStringLiteral("Ce choix d'indices est possible."));
    haute->setFocus();
    haute->selectAll();
    // Editing a number after a verification clears the verdict at once.
    QTest::keyClicks(haute, QStringLiteral("11"));
    QVERIFY(ligne7().isEmpty());
    // The save tries the new numbers again before writing.
    m_messages->vider();
    // hasard gets 7 again, as in init, before the save runs the solver.
    hasard::semer(7);
    clic(5);
    QCOMPARE(ligne7(), QStringLiteral("Ce choix d'indices est possible."));
    QCOMPARE(m_navigation->journal, QStringList({"ouvrir 1", "fermer 9"}));
    // Lesson 15's first code, at 30 * 22 = 660, is what codeenquete gives for 2 children, 10 to 11
    // games and clue 9.
    QCOMPARE(m_dossier->lire(QStringLiteral("tazmir")).mid(30 * (15 + 7), 15), editionenquete::codeenquete(2, 10, 11, {9}));
}

// The second investigation of a lesson whose first is empty: its code starts with
// "f" to "h", so the count recorded is 2; the pupil's activity then finds the
// lesson's own pair in its last two slots.
void TestCreerexercice::enqueteDeuxieme()
{
    QByteArray tazmir = m_dossier->lire(QStringLiteral("tazmir"));
    // Both 15-byte codes of lesson 15 are blanked, so item 1 starts empty.
    tazmir.replace(30 * (15 + 7), 30, QByteArray(30, ' '));
    m_dossier->ecrire(QStringLiteral("tazmir"), tazmir);
    ouvrir(1);
    choisir(15);
    entree(controle<QLineEdit>(QStringLiteral("Texte1_0")));
    auto *b0 = controle<QLineEdit>(QStringLiteral("Texte10_0"));
    QTRY_VERIFY(b0->hasFocus());
    // Item 1 must be written before item 2 can be reached.
    clic(1);
    QCOMPARE(m_ecran->itemedite(), 1);
    b0->clear();
    QTest::keyClicks(b0, QStringLiteral("4"));
    entree(b0);
    QCOMPARE(controle<QListWidget>(QStringLiteral("Liste2"))->count(), 40);
    // setText sets the counts without typing them.
    controle<QLineEdit>(QStringLiteral("Texte10_1"))->setText(QStringLiteral("5"));
    controle<QLineEdit>(QStringLiteral("Texte10_2"))->setText(QStringLiteral("30"));
    controle<QListWidget>(QStringLiteral("Liste2"))->item(1)->setSelected(true);
    // Next saves item 1, and byte 16 of lesson 15 becomes 32 + 1.
    clic(1);
    QCOMPARE(m_ecran->itemedite(), 2);
    QCOMPARE(m_dossier->lire(QStringLiteral("lecon.lst")).at(14 * 20 + 16), char(32 + 1));
    QCOMPARE(controle<QLabel>(QStringLiteral("Etiquette5"))->text(), QStringLiteral("Item #2"));
    // The record has room for two 15-byte codes, so on item 2 Next is disabled.
    QVERIFY(!controle<QPushButton>(QStringLiteral("Commande3_1"))->isEnabled());
    QTRY_VERIFY(b0->hasFocus());
    b0->clear();
    QTest::keyClicks(b0, QStringLiteral("2"));
    entree(b0);
    controle<QLineEdit>(QStringLiteral("Texte10_1"))->setText(QStringLiteral("0"));
    controle<QLineEdit>(QStringLiteral("Texte10_2"))->setText(QStringLiteral("20"));
    controle<QListWidget>(QStringLiteral("Liste2"))->item(1)->setSelected(true);
    // Previous saves item 2 and returns to item 1; the count becomes 32 + 2.
    clic(2);
    QCOMPARE(m_ecran->itemedite(), 1);
    QCOMPARE(m_dossier->lire(QStringLiteral("lecon.lst")).at(14 * 20 + 16), char(32 + 2));
    // Back on item 1, its clue is selected again from its code.
    QCOMPARE(controle<QLineEdit>(QStringLiteral("Texte10_0"))->text(), QStringLiteral("4"));
    QCOMPARE(controle<QListWidget>(QStringLiteral("Liste2"))->selectedItems().size(), 1);
    QVERIFY(controle<QGroupBox>(QStringLiteral("Cadre1_7"))->isVisible());

    const QByteArray enregistrement = m_dossier->lire(QStringLiteral("tazmir")).mid(30 * (15 + 7), 30);
    QCOMPARE(enregistrement.left(15), editionenquete::codeenquete(4, 5, 30, {1}));
    QCOMPARE(enregistrement.mid(15), editionenquete::codeenquete(2, 0, 20, {1}));
    session().leconcourante = 15;
    // preparerenquetes fills the pupil's lot, and lesson 15's two codes land in slots 8 and 9.
    preparerenquetes();
    QCOMPARE(session().lotenquetes[8], enregistrement.left(15));
    QCOMPARE(session().lotenquetes[9], enregistrement.mid(15));
    QVERIFY(enqueteutilisable(session().lotenquetes[8]) && enqueteutilisable(session().lotenquetes[9]));
}

void TestCreerexercice::enqueteSeptIndices()
{
    ouvrir(1);
    choisir(15);
    entree(controle<QLineEdit>(QStringLiteral("Texte1_0")));
    auto *b0 = controle<QLineEdit>(QStringLiteral("Texte10_0"));
    QTRY_VERIFY(b0->hasFocus());
    b0->clear();
    QTest::keyClicks(b0, QStringLiteral("2"));
    entree(b0);
    auto *liste = controle<QListWidget>(QStringLiteral("Liste2"));
    // The shipped lesson already has its clues: start from none.
    liste->clearSelection();
    // Six clues are taken without a message. The seventh raises a single box saying only the first
    // six are kept.
    for (int r : {9, 1, 2, 3, 4, 5})
        liste->item(r)->setSelected(true);
    QVERIFY(m_messages->boites().isEmpty());
    liste->item(0)->setSelected(true);
    QCOMPARE(m_messages->boites().size(), 1);
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Vous avez choisi 7 indices.\r\nSeulement, les 6 premiers seront conservés."));
    // Six lines are kept, running from row 0 to row 5. They are the first six in list order: row
    // 9, chosen first, is the one dropped.
    const QStringList lignes = controle<QLabel>(QStringLiteral("Etiquette1"))->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lignes.size(), 6);
    QCOMPARE(lignes.first(), liste->item(0)->text());
    QCOMPARE(lignes.last(), liste->item(5)->text());
}

// The screens are widgets, so QTEST_MAIN builds a full application here, unlike the GUI-less core
// tests.
QTEST_MAIN(TestCreerexercice)
#include "tst_creerexercice.moc"
