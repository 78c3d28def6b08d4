/*
 * Tests the fifth constructions screen, where a pupil types two-letter commands to move a turtle
 * and copy a model drawing, then asks for the copy to be checked. The tests reach the screen
 * through the feuille5test helpers: ouvrir opens it on a drawing number, taper, arriver and
 * commande deliver text, and verifier runs the check. Each test starts from the session that init
 * builds: lesson 5, activity index 2, a fresh pupil record and a temporary folder holding the
 * drawings file. The test doubles for message boxes, navigation, the sequencer and the clock live
 * for exactly one test.
 */
#include "constructions/controle.h"
#include "constructions/dessins.h"
#include "constructions/ecrans/feuille5.h"
#include "constructions/ecrans/tableau.h"
#include "core/contraste.h"
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/horloge.h"
#include "shell/ecrans/champfiltre.h"
#include "shell/ecrans/echelonner.h"

#include "support/arrivees.h"
#include "support/dossiertemporaire.h"
#include "support/horlogeespion.h"
#include "support/feuille5test.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"
#include "support/sequenceessai.h"

#include <QFile>
#include <QLabel>
#include <QtTest/QtTest>

#include <functional>

using namespace feuille5test;

namespace {

// Single line break that sansCrlf puts in place of each CRLF.
const QString nl = QStringLiteral("\n");

QLabel *etiquette(QWidget *e, const QString &nom)
{
    return controle<QLabel>(e, nom);
}

// Etiquette4 is the message line, where refusals, advice and the score appear.
QString ligneMessage(QWidget *e)
{
    return etiquette(e, QStringLiteral("Etiquette4"))->text();
}

// Etiquette3 is the prompt that lists the commands, lengths or angles the pupil may type next.
QString texteInvite(QWidget *e)
{
    return etiquette(e, QStringLiteral("Etiquette3"))->text();
}

// Lets an expected prompt match the label's single "\n" breaks, whichever break the prompt
// functions use; text without CRLF comes back unchanged.
QString sansCrlf(QString t)
{
    return t.replace(QStringLiteral("\r\n"), nl);
}

// Image1_1 is the pupil's board and Image1_2 the model's: the tests compare the first with the
// pupil's lines and the second with the model.
Tableau *tableau(QWidget *e, int i)
{
    return controle<Tableau>(e, QStringLiteral("Image1_%1").arg(i));
}

} // namespace

class TestFeuille5 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ouverture();
    void saisie_data();
    void saisie();
    void autresArrivees_data();
    void autresArrivees();
    void commandesExecutees();
    void tropDeMouvements();
    void reussiteAvecBonus();
    void echecPuisMemeDessin();
    void verdictAuxFacteurs_data();
    void verdictAuxFacteurs();
    void ligneEnTrop_data();
    void ligneEnTrop();
    void copieEnDeuxMouvements_data();
    void copieEnDeuxMouvements();
    void flechesEntieres_data();
    void flechesEntieres();
    void finActivite();
    void dessinsEpuises();
    void fichierDefectueuxEnCours();
    void reprise();
    void couleurMessage();

private:
    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_boites;
    std::unique_ptr<NavigationTest> m_navigation;
    std::unique_ptr<SequenceurEssai> m_sequenceur;
    // Clock the tests advance by hand; attentes collects the waits the screen asks for, and
    // pendant runs during each wait.
    std::unique_ptr<HorlogeEspion> m_horloge;
};

// Every test opens its screen on lesson 5 at activity index 2, with all 150 result bytes at '0' so
// any byte the activity writes stands out.
void TestFeuille5::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_dossier->copierDonnee(QStringLiteral("dessins"));
    m_boites = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
    m_sequenceur = std::make_unique<SequenceurEssai>();
    m_horloge = std::make_unique<HorlogeEspion>();
    etatsession &s = session();
    etatfrais(s.eleve);
    s.eleve.prenom = QStringLiteral("LÉA");
    s.eleve.nom = QStringLiteral("MARTIN");
    s.leconcourante = 5;
    s.eleve.listelecons = QStringLiteral("005");
    s.eleve.indexlecon = 0;
    s.eleve.indexactivite = 2;
    s.eleve.activiteseleve = QStringLiteral("2");
    s.eleve.resultatsconstructions = QByteArray(150, '0');
}

void TestFeuille5::cleanup()
{
    // Released in the reverse order of their creation in init.
    m_horloge.reset();
    m_sequenceur.reset();
    m_navigation.reset();
    m_boites.reset();
    m_dossier.reset();
}

void TestFeuille5::ouverture()
{
    // Shown on the opening screen as "Total : 57".
    session().eleve.totaldessins = 57;
    // Drawing 24's spread reaches 60 on the vertical scale, as the Etiquette1_2 check shows.
    auto e = ouvrir(24);
    QVERIFY(pret(e.get()));
    dessin d;
    QVERIFY(liredessin(24, d));
    QCOMPARE(etiquette(e.get(), QStringLiteral("Etiquette1_0"))->text(), QStringLiteral(" Dessin 24"));
    QCOMPARE(etiquette(e.get(), QStringLiteral("Etiquette1_1"))->text(), QStringLiteral("0     20    40    60    80   100"));
    QCOMPARE(etiquette(e.get(), QStringLiteral("Etiquette1_2"))->text(), QStringLiteral("60"));
    QCOMPARE(etiquette(e.get(), QStringLiteral("Etiquette1_5"))->text(), QStringLiteral("0"));
    QCOMPARE(etiquette(e.get(), QStringLiteral("Etiquette1_6"))->text(), QStringLiteral("Total : 57"));
    QCOMPARE(etiquette(e.get(), QStringLiteral("Etiquette1_10"))->text(),
             QString::number(d.valeurdessin) + QStringLiteral(" points"));
    QCOMPARE(etiquette(e.get(), QStringLiteral("Etiquette2_3"))->text(), QStringLiteral("GA = Tourner vers la gauche "));
    QCOMPARE(etiquette(e.get(), QStringLiteral("Etiquette2_6"))->text(),
             QStringLiteral("La distance entre chaque point est de 20 unités."));
    QCOMPARE(texteInvite(e.get()), QStringLiteral("Écris une des commandes suivantes :\n        AV     RE     EF     GA     DR"));
    // The command box takes at most 7 characters, which saisie's "GA 180000" row relies on.
    QCOMPARE(limiteChamp(texte1(e.get())), 7);
    QCOMPARE(commande1(e.get())->text(), QStringLiteral("&Dessiner"));
    QCOMPARE(commande2(e.get())->text(), QStringLiteral("&Vérifier le dessin"));
    // The model as the drawing's segments give it, the turtle at its start.
    QCOMPARE(e->modele(), tracermodele(d));
    QCOMPARE(tableau(e.get(), 2)->contenu().bleues, e->modele());
    QCOMPARE(tableau(e.get(), 2)->contenu().cercle, QPoint(d.xdepart, d.ydepart));
    QCOMPARE(tableau(e.get(), 1)->contenu().cercle, QPoint(d.xdepart, d.ydepart));
    // The pupil's board starts with no red line and the turtle drawn at the start with heading 0.
    QCOMPARE(tableau(e.get(), 1)->contenu().bleues, dessinertortue(tortue{d.xdepart, d.ydepart, 0}));
    QVERIFY(tableau(e.get(), 1)->contenu().rouges.isEmpty());
    // A fresh record gets 420 seconds for the activity when the screen opens.
    QCOMPARE(session().eleve.tempsrestant, 420);
    QCOMPARE(session().ecrancourant, 5);
    // The scale's font grew until the text reached the dots' spread.
    const double largeur = twips(QFontMetricsF(etiquette(e.get(), QStringLiteral("Etiquette1_1"))->font())
                                     .horizontalAdvance(QStringLiteral("0     20    40    60    80   100")));
    QVERIFY2(largeur >= 2900 && largeur < 3400, qPrintable(QString::number(largeur)));
}

// Columns: the keys typed, whether Return follows, and the box text, message and prompt expected
// afterwards.
void TestFeuille5::saisie_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("entree");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("invite");
    const QString commandes = sansCrlf(invitecommande());
    const QString longueurs = sansCrlf(invitelongueur());
    const QString angles = sansCrlf(inviteangle());
    // Lower-case é folds to a plain E; the upper-case É in the ÉF row is kept.
    QTest::newRow("e accent plie") << QString::fromUtf8("é") << false << "E" << "" << commandes;
    // Typing AV alone already switches the prompt to the lengths; GA switches it to the angles.
    QTest::newRow("minuscules") << "av" << false << "AV" << "" << longueurs;
    QTest::newRow("angle") << "GA 4" << false << "GA 4" << "" << angles;
    QTest::newRow("inconnue des deux lettres") << "xy" << false << "XY"
                                               << QString::fromUtf8("Je ne comprends pas « XY ».") << commandes;
    QTest::newRow("E majuscule accent") << QString::fromUtf8("ÉF") << true << QString::fromUtf8("ÉF")
                                        << QString::fromUtf8("Je ne comprends pas « ÉF ».") << commandes;
    // Return on a single letter asks for a full command and leaves the letter in the box.
    QTest::newRow("une lettre") << "a" << true << "A" << QString::fromUtf8("Écris une des commandes ci-dessous.")
                                << commandes;
    QTest::newRow("AV seul") << "AV" << true << "AV" << QString::fromUtf8("Écris l'un des nombres ci-dessus.")
                             << longueurs;
    QTest::newRow("AV 20") << "AV 20" << true << "AV 20" << QString::fromUtf8("Écris l'un des nombres ci-dessus.")
                           << longueurs;
    QTest::newRow("RE 84 au bord gauche") << "RE 84" << true << "RE 84"
                                          << QString::fromUtf8("Cette ligne sortirait du tableau.") << longueurs;
    // Nine characters typed, only the first seven kept.
    QTest::newRow("sept caracteres au plus") << "GA 180000" << false << "GA 1800" << "" << angles;
}

void TestFeuille5::saisie()
{
    QFETCH(QString, tape);
    QFETCH(bool, entree);
    QFETCH(QString, texte);
    QFETCH(QString, message);
    QFETCH(QString, invite);
    // Drawing 1 starts at (34, 55): RE 84 would leave the board on the left.
    auto e = ouvrir(1);
    taper(texte1(e.get()), tape);
    if (entree)
        QTest::keyClick(texte1(e.get()), Qt::Key_Return);
    QCOMPARE(texte1(e.get())->text(), texte);
    QCOMPARE(ligneMessage(e.get()), message);
    QCOMPARE(texteInvite(e.get()), invite);
    // Nothing was drawn or recorded.
    QVERIFY(e->eleve().lignes().isEmpty());
    QVERIFY(e->eleve().mouvements().isEmpty());
    QCOMPARE(e->eleve().position().cap, 0);
    QVERIFY(m_boites->boites().isEmpty());
}

void TestFeuille5::autresArrivees_data()
{
    // Each of the four routes is crossed with three inputs, twelve rows in all.
    QTest::addColumn<QString>("voie");
    QTest::addColumn<QString>("arrivee");
    QTest::addColumn<QString>("texte");
    for (const char *voie : {"coller", "deposer", "composer", "altgr"}) {
        QTest::addRow("folded %s", voie) << voie << QString::fromUtf8("gà 90") << QStringLiteral("GA 90");
        // The delete character, the tab and the line break are dropped and the letters
        // upper-cased, so "a\x7Fv\t2\n1" becomes "AV21".
        QTest::addRow("control characters %s", voie) << voie << QStringLiteral("a\x7Fv\t2\n1") << QStringLiteral("AV21");
        QTest::addRow("seven at most %s", voie) << voie << QStringLiteral("ga 180000") << QStringLiteral("GA 1800");
    }
}

// Text that reaches the command box otherwise than by plain keys is folded and
// limited the same way, and no control character enters it.
void TestFeuille5::autresArrivees()
{
    QFETCH(QString, voie);
    QFETCH(QString, arrivee);
    QFETCH(QString, texte);
    auto e = ouvrir(1);
    arriver(texte1(e.get()), voie, arrivee);
    QCOMPARE(texte1(e.get())->text(), texte);
}

void TestFeuille5::commandesExecutees()
{
    auto e = ouvrir(1);
    QLineEdit *t = texte1(e.get());
    // Pasted or dropped text is folded like typed text.
    t->insert(QString::fromUtf8("gà 90"));
    QCOMPARE(t->text(), QStringLiteral("GA 90"));
    QCOMPARE(texteInvite(e.get()), sansCrlf(inviteangle()));
    // Return runs GA 90: the box empties, the prompt goes back to the commands and the heading
    // becomes 90.
    QTest::keyClick(t, Qt::Key_Return);
    QCOMPARE(t->text(), QString());
    QCOMPARE(texteInvite(e.get()), sansCrlf(invitecommande()));
    QCOMPARE(e->eleve().position().cap, 90);
    // The button does what Enter does and gives the focus back to the box.
    taper(t, QStringLiteral("AV 21"));
    // With heading 90, AV 21 from (34, 55) lowers y by 21, so the line ends at (34, 34) and the
    // circle moves there.
    QTest::mouseClick(commande1(e.get()), Qt::LeftButton);
    QCOMPARE(t->text(), QString());
    QCOMPARE(e->eleve().lignes(), QList<QLine>{QLine(34, 55, 34, 34)});
    QCOMPARE(tableau(e.get(), 1)->contenu().rouges, e->eleve().lignes());
    QCOMPARE(tableau(e.get(), 1)->contenu().cercle, QPoint(34, 34));
    QCOMPARE(tableau(e.get(), 1)->contenu().bleues, dessinertortue(tortue{34, 34, 90}));
    // A refused line leaves the message until the pupil types again.
    commande(e.get(), QStringLiteral("AV 42"));
    QCOMPARE(ligneMessage(e.get()), QStringLiteral("Cette ligne sortirait du tableau."));
    QCOMPARE(e->eleve().lignes().size(), 1);
    // Backspace is any new key: it clears the message, and the box is emptied by hand just after.
    taper(t, QStringLiteral("\b"));
    QCOMPARE(ligneMessage(e.get()), QString());
    // EF undoes the move, then the turn.
    t->clear();
    commande(e.get(), QStringLiteral("EF"));
    QVERIFY(e->eleve().lignes().isEmpty());
    QCOMPARE(e->eleve().position().cap, 90);
    // The second EF undoes the GA 90 and puts the heading back to 0 at the start (34, 55).
    commande(e.get(), QStringLiteral("EF"));
    QCOMPARE(e->eleve().position().cap, 0);
    QCOMPARE(tableau(e.get(), 1)->contenu().bleues, dessinertortue(tortue{34, 55, 0}));
}

void TestFeuille5::tropDeMouvements()
{
    auto e = ouvrir(1);
    // Thirty-one alternating AV 10 and RE 10 give 31 lines, all accepted.
    for (int i = 0; i < 31; ++i)
        commande(e.get(), i % 2 ? QStringLiteral("RE 10") : QStringLiteral("AV 10"));
    QCOMPARE(e->eleve().lignes().size(), 31);
    // The 32nd command is refused with one box; the command stays in the box and every line is
    // wiped, the turtle back at its start.
    commande(e.get(), QStringLiteral("GA 90"));
    QCOMPARE(m_boites->boites().size(), 1);
    QCOMPARE(m_boites->boites().first().texte,
             QStringLiteral("Tu as effectué trop de mouvements pour reproduire le dessin.\r\n"
                            "Tu devras refaire le dessin en MOINS d'étapes."));
    QCOMPARE(m_boites->boites().first().icone, Icone::Exclamation);
    QCOMPARE(texte1(e.get())->text(), QStringLiteral("GA 90"));
    QVERIFY(e->eleve().lignes().isEmpty());
    QVERIFY(tableau(e.get(), 1)->contenu().rouges.isEmpty());
    QCOMPARE(tableau(e.get(), 1)->contenu().cercle, QPoint(34, 55));
}

void TestFeuille5::reussiteAvecBonus()
{
    // Drawing 1: one line, AV 50 from (34, 55).
    session().eleve.totaldessins = 1;
    auto e = ouvrir(1);
    const dessin d = e->dessinencours();
    commande(e.get(), QStringLiteral("AV 50"));
    // Five seconds pass before the check; the speed bonus and the time left are worked out from
    // them.
    m_horloge->avancer(5);
    verifier(e.get());
    // Mirrors the screen's scoring: speed gives 4 points per started ten seconds left of the
    // allowed time, and a first try gives 5 points per started ten points of value; a value of 15
    // gives 5 × (1 + 1) = 10.
    const int vitesse = 4 * ((d.tempsalloue - 5) / 10 + 1);
    const int premier = 5 * (d.valeurdessin / 10 + 1);
    const int total = d.valeurdessin + premier + vitesse;
    QCOMPARE(ligneMessage(e.get()),
             QStringLiteral("%1 points pour avoir reproduit le dessin.\n"
                            "%2 points pour l'avoir réussi au premier essai.\n"
                            "%3 points pour l'avoir fait rapidement.\n"
                            "Ce dessin ajoute donc %4 points.")
                 .arg(d.valeurdessin)
                 .arg(premier)
                 .arg(vitesse)
                 .arg(total));
    QCOMPARE(etiquette(e.get(), QStringLiteral("Etiquette1_10"))->text(), QStringLiteral("%1 points").arg(total));
    QCOMPARE(etiquette(e.get(), QStringLiteral("Etiquette1_6"))->text(), QStringLiteral("Total : %1").arg(1 + total));
    // The record gains four times the drawing's value, with no bonus: 60 for a value of 15.
    QCOMPARE(session().eleve.pointsconstructions, 4 * d.valeurdessin);
    // 420 − 5 = 415 seconds remain.
    QCOMPARE(session().eleve.tempsrestant, 415);
    QCOMPARE(session().eleve.numerodessin, 2);
    // After both passes the model board shows the copy thin blue under the model
    // thick red.
    QCOMPARE(tableau(e.get(), 2)->contenu().bleues, e->eleve().lignes());
    QCOMPARE(tableau(e.get(), 2)->contenu().rougesepaisses, e->modele());
    QPushButton *c1 = commande1(e.get());
    QCOMPARE(c1->text(), QStringLiteral("&Continuer"));
    QVERIFY(c1->isVisible() && c1->isDefault());
    // The Continuer button moves to another spot, then comes back to 5640 twips once the next
    // drawing is on.
    QCOMPARE(c1->pos(), QPoint(pixels(7500), pixels(5520)));
    QVERIFY(!commande2(e.get())->isVisible());
    QVERIFY(!texte1(e.get())->isVisible());
    // Enter goes on to the next drawing.
    QTest::keyClick(c1, Qt::Key_Return);
    QTRY_VERIFY(pret(e.get()));
    QCOMPARE(e->dessinencours().numero, 2);
    QCOMPARE(c1->text(), QStringLiteral("&Dessiner"));
    QCOMPARE(c1->pos(), QPoint(pixels(5640), pixels(5520)));
    QCOMPARE(ligneMessage(e.get()), QString());
}

void TestFeuille5::echecPuisMemeDessin()
{
    auto e = ouvrir(1);
    // AV 42 where the model has AV 50 leaves part of the model uncovered.
    commande(e.get(), QStringLiteral("AV 42"));
    QStringList vu;
    // Records, at each wait, the message and whether the box and both buttons are shown.
    m_horloge->pendant = [&](double) {
        vu << ligneMessage(e.get()) << QString::number(texte1(e.get())->isVisible())
           << QString::number(commande1(e.get())->isVisible()) << QString::number(commande2(e.get())->isVisible());
    };
    m_horloge->avancer(10);
    verifier(e.get());
    // A failure makes the screen wait 5 seconds once, with the advice shown and the box and both
    // buttons hidden throughout.
    QCOMPARE(m_horloge->attentes, QList<double>{5.0});
    QCOMPARE(vu, (QStringList{QStringLiteral("Dessine plus lentement."), "0", "0", "0"}));
    // The first pass found the missing part: the copy lies thick red over the model.
    QCOMPARE(tableau(e.get(), 2)->contenu().rougesepaisses, e->eleve().lignes());
    // After the wait the same drawing reopens, blank, and the tries and time are kept.
    QTRY_VERIFY(pret(e.get()));
    // The same drawing again, from the start, the advice still shown.
    QCOMPARE(e->dessinencours().numero, 1);
    QVERIFY(e->eleve().lignes().isEmpty());
    QCOMPARE(tableau(e.get(), 2)->contenu().rougesepaisses, QList<QLine>());
    QCOMPARE(ligneMessage(e.get()), QStringLiteral("Dessine plus lentement."));
    QCOMPARE(session().eleve.essaisdessin, 1);
    // 420 − 10 = 410 seconds remain.
    QCOMPARE(session().eleve.tempsrestant, 410);
    taper(texte1(e.get()), QStringLiteral("A"));
    QCOMPARE(ligneMessage(e.get()), QString());
    // A success at the second try: no bonus.
    texte1(e.get())->clear();
    commande(e.get(), QStringLiteral("AV 50"));
    verifier(e.get());
    // At the second try only the base points are given and the two bonus lines are left out of the
    // message.
    QCOMPARE(ligneMessage(e.get()), QStringLiteral("%1 points pour avoir reproduit le dessin.\nCe dessin ajoute donc %1 points.")
                                   .arg(e->dessinencours().valeurdessin));
}

void TestFeuille5::verdictAuxFacteurs_data()
{
    QTest::addColumn<float>("facteur");
    QTest::newRow("1") << 1.0f;
    QTest::newRow("1,6") << 1.6f;
    QTest::newRow("2,25") << 2.25f;
    QTest::newRow("3,2") << 3.2f;
}

void TestFeuille5::verdictAuxFacteurs()
{
    // Every shipped drawing: its exact copy passes both passes; the copy without its
    // longest line that the other lines do not draw over fails the first pass.
    QFETCH(float, facteur);
    for (int n = 1; n <= nombredessins; ++n) {
        dessin d;
        QVERIFY(liredessin(n, d));
        const QList<QLine> modele = tracermodele(d);
        // A thin line may show a lone sample past the end of the thick line laid
        // exactly over it: one sample is within the check's tolerance.
        const QPair<int, int> exacte = passes(modele, modele, facteur);
        // pair.first counts what the copy leaves of the model uncovered, pair.second what the copy
        // adds; the exact copy must stay below 2 for both.
        QVERIFY2(exacte.first < 2 && exacte.second < 2,
                 qPrintable(QStringLiteral("%1: %2 %3").arg(n).arg(exacte.first).arg(exacte.second)));
        qsizetype retiree = -1;
        for (qsizetype i = 0; i < modele.size(); ++i) {
            const auto longueur = [&](qsizetype k) {
                return QLineF(modele[k]).length();
            };
            // Only a line that couverte says the others do not draw over is removed, so its
            // absence really leaves a gap; of these, the longest is chosen to make the gap plain.
            if (!couverte(modele, i) && (retiree < 0 || longueur(i) > longueur(retiree)))
                retiree = i;
        }
        // Every drawing must have at least one such line, or this case would test nothing.
        QVERIFY(retiree >= 0);
        QList<QLine> incomplete = modele;
        incomplete.removeAt(retiree);
        QVERIFY2(!reussi(passes(modele, incomplete, facteur)), qPrintable(QString::number(n)));
    }
}

void TestFeuille5::ligneEnTrop_data()
{
    QTest::addColumn<float>("facteur");
    QTest::newRow("1") << 1.0f;
    QTest::newRow("1,6") << 1.6f;
    QTest::newRow("3,2") << 3.2f;
}

void TestFeuille5::ligneEnTrop()
{
    // A square, copied with one line more across it: the first pass finds the
    // model covered, the second finds the extra line.
    QFETCH(float, facteur);
    // A 30 by 30 square with corners (30, 40) and (60, 70); the extra line is its diagonal from
    // (30, 70) to (60, 40).
    const QList<QLine> carre{QLine(30, 70, 60, 70), QLine(60, 70, 60, 40), QLine(60, 40, 30, 40),
                             QLine(30, 40, 30, 70)};
    const QPair<int, int> p = passes(carre, carre + QList<QLine>{QLine(30, 70, 60, 40)}, facteur);
    QCOMPARE(p.first, 0);
    // Two or more samples of the diagonal lie off the model, one more than the tolerance of 1 that
    // verdictAuxFacteurs allows.
    QVERIFY(p.second >= 2);
    QVERIFY(!reussi(p));
    // The same square drawn the other way round is the same drawing.
    QList<QLine> inverse;
    // Each side is reversed and the order of the sides reversed too, so both the direction and the
    // order of drawing differ from the model.
    for (const QLine &l : carre)
        inverse.prepend(QLine(l.p2(), l.p1()));
    QVERIFY(reussi(passes(carre, inverse, facteur)));
}

void TestFeuille5::copieEnDeuxMouvements_data()
{
    QTest::addColumn<float>("facteur");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QStringList>("commandes");
    // 30 + 21 = 51, one unit past drawing 1's AV 50 line: one move more and one unit longer.
    const QStringList dessin1{QStringLiteral("AV 30"), QStringLiteral("AV 21")};
    // Drawing 5, the roof: two sides of 42 at 45 and 315 degrees, each typed as 21 + 21.
    const QStringList dessin5{QStringLiteral("GA 45"), QStringLiteral("AV 21"), QStringLiteral("AV 21"),
                              QStringLiteral("DR 90"), QStringLiteral("AV 21"), QStringLiteral("AV 21")};
    // 1.6 and 2.25 are the factors of the two screen sizes named in the rows.
    for (const auto &[f, ecran] : {std::pair{1.6f, "1024 x 768"}, std::pair{2.25f, "1920 x 1080"}}) {
        QTest::addRow("dessin 1 en AV 30 + AV 21, %s", ecran) << f << 1 << dessin1;
        QTest::addRow("dessin 5 en deux mouvements par cote, %s", ecran) << f << 5 << dessin5;
    }
}

// A copy that a pupil types in more moves than the model, or a unit long, is
// judged reproduced on the screen at the scales of the usual screens.
void TestFeuille5::copieEnDeuxMouvements()
{
    QFETCH(float, facteur);
    QFETCH(int, numero);
    QFETCH(QStringList, commandes);
    session().facteurecran = facteur;
    auto e = ouvrir(numero);
    QVERIFY(pret(e.get()));
    // The model board takes the board's size in twips at this factor.
    QCOMPARE(tableau(e.get(), 2)->size(), QSize(pixels(largeurtableau), pixels(hauteurtableau)));
    for (const QString &c : commandes)
        commande(e.get(), c);
    // Each AV stays its own line and is not merged with the one before, so the copy really has
    // more lines than the model.
    QCOMPARE(e->eleve().lignes().size(), commandes.filter(QStringLiteral("AV")).size());
    m_horloge->avancer(20);
    verifier(e.get());
    QVERIFY2(ligneMessage(e.get()).startsWith(QStringLiteral("%1 points pour avoir reproduit le dessin.")
                                                  .arg(e->dessinencours().valeurdessin)),
             qPrintable(ligneMessage(e.get())));
    // The success moves on to the next drawing and resets the tries.
    QCOMPARE(session().eleve.numerodessin, numero + 1);
    QCOMPARE(session().eleve.essaisdessin, 0);
}

void TestFeuille5::flechesEntieres_data()
{
    QTest::addColumn<float>("facteur");
    QTest::newRow("1") << 1.0f;
    QTest::newRow("1,6 (1024 x 768)") << 1.6f;
    QTest::newRow("2,25 (1920 x 1080)") << 2.25f;
    QTest::newRow("3,2") << 3.2f;
}

// The two turn arrows next to the legend of GA and DR are drawn whole: no stroke
// reaches the edge of their picture, and the picture lies right of the legend.
void TestFeuille5::flechesEntieres()
{
    QFETCH(float, facteur);
    session().facteurecran = facteur;
    auto e = ouvrir(1);
    QWidget *image2 = controle<QWidget>(e.get(), QStringLiteral("Image2"));
    // Rendered on black, so any pixel brighter than grey 40 is ink from the arrows.
    QImage image(image2->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    image2->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    const auto encre = [&image](int x, int y) {
        return qGray(image.pixel(x, y)) > 40;
    };
    int traits = 0;
    QStringList bords;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!encre(x, y))
                continue;
            ++traits;
            // Ink on the outer pixel ring means a stroke was cut by the widget's edge; the first
            // ten positions go into the failure message.
            if (x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1)
                bords << QStringLiteral("(%1, %2)").arg(x).arg(y);
        }
    QVERIFY(traits > 0);
    QVERIFY2(bords.isEmpty(), qPrintable(bords.mid(0, 10).join(QLatin1Char(' '))));
    for (const char *nom : {"Etiquette2_3", "Etiquette2_4"}) {
        QLabel *l = etiquette(e.get(), QString::fromLatin1(nom));
        // The legend's right end, using its trimmed text, which ignores the trailing space of "GA
        // = Tourner vers la gauche ".
        const int fin = l->x() + QFontMetrics(l->font()).horizontalAdvance(l->text().trimmed());
        QVERIFY2(image2->x() > fin, nom);
    }
}

void TestFeuille5::finActivite()
{
    etatsession &s = session();
    // Only 80 seconds are left, so a 30-second success leaves 50.
    s.eleve.tempsrestant = 80;
    s.eleve.pointsconstructions = 200;
    auto e = ouvrir(1);
    commande(e.get(), QStringLiteral("AV 50"));
    m_horloge->avancer(30);
    verifier(e.get());
    QCOMPARE(s.eleve.tempsrestant, 50);
    // With the time now too short, Continuer ends the activity instead of opening drawing 2.
    QTest::mouseClick(commande1(e.get()), Qt::LeftButton);
    // 200 + 4 x 15 points in 370 seconds: 70 %.
    const int c = (200 + 4 * e->dessinencours().valeurdessin) * 100 / 370;
    QCOMPARE(ligneMessage(e.get()), QStringLiteral("Le temps consacré à cette activité est terminé.\nTu as reproduit ")
                                   + appreciation(c) + QStringLiteral(" les dessins présentés."));
    // The score is stored as a character offset from 50, so 70 is stored as char(120).
    QCOMPARE(s.eleve.resultatsconstructions[4], char(50 + c));
    // The day's sum and count are kept in slot 2, the activity index set in init.
    QCOMPARE(s.sommesjour[2], c);
    QCOMPARE(s.nombresjour[2], 1);
    QCOMPARE(s.eleve.tempsrestant, 0);
    // Points and time are cleared and the index moves to activity 3.
    QCOMPARE(s.eleve.pointsconstructions, 0);
    QCOMPARE(s.eleve.indexactivite, 3);
    QPushButton *c1 = commande1(e.get());
    QCOMPARE(c1->pos(), QPoint(pixels(4000), pixels(5900)));
    QCOMPARE(c1->text(), QStringLiteral("&Continuer"));
    QVERIFY(!texte1(e.get())->isVisible() && !commande2(e.get())->isVisible());
    QVERIFY(!etiquette(e.get(), QStringLiteral("Etiquette3"))->isVisible());
    // Continuer hands back to the sequencer: the programme (one lesson) is over.
    QTest::mouseClick(c1, Qt::LeftButton);
    QVERIFY(!c1->isVisible());
    QCOMPARE(m_boites->boites().first().texte, QStringLiteral("FIN DE TON PROGRAMME."));
    QVERIFY(m_navigation->journal.contains(QStringLiteral("ouvrir 1")));
}

void TestFeuille5::dessinsEpuises()
{
    // Drawing 201 is past the last drawing, so the activity ends at once, without a drawing to
    // copy.
    auto e = ouvrir(201);
    QTRY_VERIFY(commande1(e.get())->text() == QStringLiteral("&Continuer"));
    QCOMPARE(commande1(e.get())->pos(), QPoint(pixels(4000), pixels(5900)));
    QVERIFY(ligneMessage(e.get()).endsWith(QStringLiteral("TRÈS DIFFICILEMENT les dessins présentés.")));
    // A score of 0 is stored as char(50), and its appreciation is the lowest one.
    QCOMPARE(session().eleve.resultatsconstructions[4], char(50));
    QCOMPARE(session().eleve.indexactivite, 3);
}

void TestFeuille5::fichierDefectueuxEnCours()
{
    auto e = ouvrir(1);
    commande(e.get(), QStringLiteral("AV 50"));
    verifier(e.get());
    // The drawings file is removed after the success, so only loading the next drawing can fail.
    QVERIFY(QFile::remove(m_dossier->fichier(QStringLiteral("dessins"))));
    QTest::mouseClick(commande1(e.get()), Qt::LeftButton);
    QTRY_VERIFY(!m_boites->boites().isEmpty());
    QCOMPARE(m_boites->boites().first().texte, QStringLiteral("Le fichier « DESSINS » est défecteux."));
    // No result for the lesson; the sequencer went on (to the end of this programme).
    QCOMPARE(session().eleve.resultatsconstructions, QByteArray(150, '0'));
    QCOMPARE(session().nombresjour[2], 0);
    QStringList textes;
    // The defect box comes first; the sequencer's end box follows it.
    for (const Boite &b : m_boites->boites())
        textes << b.texte;
    QVERIFY(textes.contains(QStringLiteral("FIN DE TON PROGRAMME.")));
}

void TestFeuille5::reprise()
{
    // The activity's progress lives in the pupil record: a pupil who leaves after a
    // failure and comes back finds the drawing, the time left and the tries.
    etatsession &s = session();
    {
        auto e = ouvrir(3);
        commande(e.get(), QStringLiteral("AV 10"));
        // A failure after 200 seconds leaves 420 − 200 = 220 and counts one try.
        m_horloge->avancer(200);
        verifier(e.get());
        // The scope closes the first screen only after it has reopened the drawing, so the record
        // holds the state after the failure.
        QTRY_VERIFY(pret(e.get()));
    }
    QCOMPARE(s.eleve.essaisdessin, 1);
    QCOMPARE(s.eleve.tempsrestant, 220);
    const QString chemin = m_dossier->fichier(QStringLiteral("eleve"));
    // The record is written, cleared and read back, so what follows comes from the file alone.
    ecrirefiche(chemin);
    QCOMPARE(s.coderetour, 0);
    s.eleve = fichiereleve();
    lirefiche(chemin, false);
    QCOMPARE(s.coderetour, 0);
    QCOMPARE(s.eleve.numerodessin, 3);
    QCOMPARE(s.eleve.tempsrestant, 220);
    QCOMPARE(s.eleve.essaisdessin, 1);
    // Opened without ouvrir, the screen takes drawing 3 and the time left from the record.
    auto e = std::make_unique<Feuille5>();
    e->show();
    QTRY_VERIFY(pret(e.get()));
    QCOMPARE(e->dessinencours().numero, 3);
    QCOMPARE(s.eleve.tempsrestant, 220);
    // The second slow failure gives the second advice.
    commande(e.get(), QStringLiteral("AV 10"));
    // A second slow failure on the same drawing gives the next advice in turn.
    m_horloge->avancer(100);
    verifier(e.get());
    QCOMPARE(ligneMessage(e.get()), QStringLiteral("Mesure bien les lignes."));
}

void TestFeuille5::couleurMessage()
{
    auto e = ouvrir(1);
    // ZZ is an unknown command, which puts a message into Etiquette4.
    taper(texte1(e.get()), QStringLiteral("ZZ"));
    QLabel *m = etiquette(e.get(), QStringLiteral("Etiquette4"));
    // Yellow on the coloured backgrounds, red on white: each keeps its hue and takes
    // the lightness that reads at 4.5 to 1 on the background.
    const auto lisible = [&e](const QColor &encre) {
        // Alpha is masked off both colours so that only RGB enters the ratio.
        return contraste::ratioRGB(encre.rgb() & 0xFFFFFF, e->palette().color(QPalette::Window).rgb() & 0xFFFFFF)
               >= contraste::texte;
    };
    QColor c = m->palette().color(QPalette::WindowText);
    // Hue 60 is yellow on the default coloured background.
    QCOMPARE(c.hslHue(), 60);
    QVERIFY(lisible(c));
    session().eleve.couleurfond = 0xFFFFFF;
    // The record and the screen both switch to white, where the message turns red (hue 0) and must
    // still reach the ratio.
    e->changercouleur(0xFFFFFF, 6);
    c = m->palette().color(QPalette::WindowText);
    QCOMPARE(c.hslHue(), 0);
    QVERIFY(lisible(c));
    QCOMPARE(e->palette().color(QPalette::Window), QColor(255, 255, 255));
}

QTEST_MAIN(TestFeuille5)
#include "tst_feuille5.moc"
