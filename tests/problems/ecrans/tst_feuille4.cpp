/*
 * Checks the written-problems screen Feuille4 from the pupil's side: the estimation question, the
 * calculator tape and its typing rules, final answers and their units, the states a problem goes
 * through after failures, the points and circles kept in the pupil record, and the screen inside
 * the real main window MDI1. init gives each slot a fresh temporary folder with the next lesson's
 * file LECON4.QLV, fakes for messages, navigation, the sequencer and the clock, a fixed random
 * seed, and a pupil at lesson 3. ouvrir then shows the screen and waits until its problem is
 * presented. The clock spy's pendant hook runs at each wait with that wait's length, which lets a
 * test press keys, read labels or close the window in the middle of a slow writing.
 */
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/hasard.h"
#include "core/horloge.h"
#include "problems/activiteecrite.h"
#include "problems/ecrans/feuille4.h"
#include "problems/lecons.h"
#include "shell/ecrans/champfiltre.h"
#include "shell/ecrans/echelonner.h"
#include "app/ecrans/assemblage.h"
#include "shell/ecrans/mdi1.h"

#include "support/arrivees.h"
#include "support/clavier.h"
#include "support/dossiertemporaire.h"
#include "support/feuille4test.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"
#include "support/sequenceessai.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QApplication>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

using feuille4test::eleveALaLecon3;
using feuille4test::leconDeTest;

namespace {

// Labels break lines with a bare line feed, while message box texts use CRLF, so both are kept.
const QString nl = QStringLiteral("\n");
const QString crlf = QStringLiteral("\r\n");

// The right final answer for problem n, whose text gives n billes plus 3. For example, problem 7
// gives "10 BILLES".
QString repondu(int n)
{
    return QStringLiteral("%1 BILLES").arg(n + 3);
}

// Drops line feeds so a wrapped label can be compared with a one-line message.
QString sansSauts(QString t)
{
    return t.remove(QLatin1Char('\n'));
}

} // namespace

class TestFeuille4 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ouvertureNouvelleLecon();
    void reponsesFinales_data();
    void reponsesFinales();
    void uniteCompletee();
    void leconParfaite();
    void echecsSuccessifs();
    void touchesPendantLEcriture();
    void estimationFausse_data();
    void estimationFausse();
    void estimationJuste();
    void ruban_data();
    void ruban();
    void rubanRefus();
    void pave();
    void defilement();
    void flecheHaut();
    void largeurLimitee();
    void ligneEntiereVisible_data();
    void ligneEntiereVisible();
    void rubanAutresArrivees_data();
    void rubanAutresArrivees();
    void effacementsSansInsertion();
    void annulerGardeLeRuban();
    void retourAuRubanApresUnite();
    void reprise();
    void menusEtCouleurs();
    void continuerApresLeBilan_data();
    void continuerApresLeBilan();
    void fermerPendantLEcriture();
    void redemarrerApresEstimationFausse();
    void valeurDegagee_data();
    void valeurDegagee();

private:
    // Looks a child up by object name. A missing name ends the whole run with qFatal, so no test
    // goes on with a null control.
    template <typename T> T *c(const QString &nom) const
    {
        T *w = m_ecran->findChild<T *>(nom);
        if (!w)
            qFatal("no control %s", qPrintable(nom));
        return w;
    }
    QLineEdit *ligne(int i) const { return c<QLineEdit>(QStringLiteral("Texte1_%1").arg(i)); }
    QLabel *resultat(int i) const { return c<QLabel>(QStringLiteral("Etiquette2_%1").arg(i)); }
    QLineEdit *reponse() const { return c<QLineEdit>(QStringLiteral("Texte2")); }
    QString instruction() const { return c<QLabel>(QStringLiteral("Etiquette3_0"))->text(); }
    // Gives an empty string when the worth label is hidden, so tests check isEmpty() for "no worth
    // shown".
    QString valeur() const
    {
        QLabel *v = c<QLabel>(QStringLiteral("Etiquette3_1"));
        return v->isHidden() ? QString() : v->text();
    }
    QString texteAffiche() const;
    int soulignesVisibles() const;
    int cerclesRemplis() const;
    bool visible(const QString &nom) const { return !c<QWidget>(nom)->isHidden(); }

    void ouvrir(QWidget *parent = nullptr);
    void attendrePresentation();
    void calculer(const QString &texte);
    void finDesCalculs() { feuille4test::finDesCalculs(m_ecran.get()); }
    void repondre(const QString &texte);
    void continuer();

    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<NavigationTest> m_navigation;
    std::unique_ptr<SequenceurEssai> m_sequenceur;
    std::unique_ptr<HorlogeEspion> m_horloge;
    std::unique_ptr<Feuille4> m_ecran;
};

void TestFeuille4::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
    m_sequenceur = std::make_unique<SequenceurEssai>();
    m_horloge = std::make_unique<HorlogeEspion>();
    hasard::semer(11);
    eleveALaLecon3(leconDeTest());
    m_dossier->ecrire(QStringLiteral("LECON4.QLV"), coderlecon(leconDeTest()));
}

void TestFeuille4::cleanup()
{
    m_ecran.reset();
    m_horloge.reset();
    m_sequenceur.reset();
    m_navigation.reset();
    m_messages.reset();
    m_dossier.reset();
}

void TestFeuille4::ouvrir(QWidget *parent)
{
    m_ecran = std::make_unique<Feuille4>(parent);
    m_ecran->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran.get()));
    m_ecran->activateWindow();
    attendrePresentation();
}

void TestFeuille4::attendrePresentation()
{
    feuille4test::attendrePresentation(m_ecran.get());
}

// Joins the visible text lines, each trimmed, with one space. No-break spaces become plain spaces,
// so the expected text can use ordinary spaces.
QString TestFeuille4::texteAffiche() const
{
    QStringList lignes;
    for (int k = 0; k < 7; ++k) {
        QLabel *e = c<QLabel>(QStringLiteral("Etiquette1_%1").arg(k));
        if (!e->isHidden())
            lignes << e->text().trimmed();
    }
    return lignes.join(QLatin1Char(' ')).replace(QChar(0x00A0), QLatin1Char(' '));
}

// Counts the underlines among the 20 Ligne1 controls that are shown.
int TestFeuille4::soulignesVisibles() const
{
    int n = 0;
    for (int u = 0; u < 20; ++u)
        if (visible(QStringLiteral("Ligne1_%1").arg(u)))
            ++n;
    return n;
}

// A filled circle is one whose Etiquette4 mark is shown; there are 20 of them.
int TestFeuille4::cerclesRemplis() const
{
    int n = 0;
    for (int j = 0; j < 20; ++j)
        if (visible(QStringLiteral("Etiquette4_%1").arg(j)))
            ++n;
    return n;
}

// Types into whichever tape line is current, then presses Return to work it out.
void TestFeuille4::calculer(const QString &texte)
{
    QLineEdit *l = ligne(m_ecran->lignecourante());
    taper(l, texte);
    QTest::keyClick(l, Qt::Key_Return);
}

void TestFeuille4::repondre(const QString &texte)
{
    feuille4test::repondre(m_ecran.get(), texte);
}

// Continuing may present a new problem, so it waits for that presentation before the test goes on.
void TestFeuille4::continuer()
{
    feuille4test::continuer(m_ecran.get());
    attendrePresentation();
}

void TestFeuille4::ouvertureNouvelleLecon()
{
    ouvrir();
    // Screen 4 is this screen, and a new lesson starts on problem 7.
    QCOMPARE(session().ecrancourant, 4);
    QCOMPARE(m_ecran->activite().numero(), 7);
    // The text is laid out without its parentheses, its underlines hidden.
    QCOMPARE(texteAffiche(), QStringLiteral("Léa a 7 billes dans son sac. Paul lui en donne 3 de plus. "
                                            "Combien de billes a-t-elle maintenant ?"));
    QCOMPARE(soulignesVisibles(), 0);
    // The estimation question comes first.
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette6"))->text(),
             QStringLiteral("La réponse sera environ ...") + nl + nl + "A) 2 BILLES" + nl + "B) 9 BILLES" + nl
                 + "C) 40 BILLES" + nl + "D) 80 BILLES" + nl);
    QCOMPARE(instruction(), QStringLiteral("Écris une des lettres (A,B,C ou D).  "));
    QVERIFY(visible(QStringLiteral("Texte2")));
    // The estimation answer is limited to one character, a single letter.
    QCOMPARE(limiteChamp(reponse()), 1);
    QVERIFY(reponse()->hasFocus());
    QVERIFY(!visible(QStringLiteral("Image1")));
    QVERIFY(!visible(QStringLiteral("Commande1_0")));
    QCOMPARE(valeur(), QStringLiteral(" Ce problème vaut 5 cercles. "));
    QCOMPARE(cerclesRemplis(), 0);
    // The pad's button Commande1_15 is the division sign.
    QCOMPARE(c<QPushButton>(QStringLiteral("Commande1_15"))->text(), QStringLiteral("÷"));
    // Keys that are not a letter A to D are ignored.
    taper(reponse(), QStringLiteral("e1"));
    QVERIFY(visible(QStringLiteral("Texte2")));
    QCOMPARE(reponse()->text(), QString());
}

void TestFeuille4::reponsesFinales_data()
{
    QTest::addColumn<QString>("attendue");
    QTest::addColumn<QString>("tapee");
    // The reply box shows what was typed after conversion: lowercase becomes uppercase and a point
    // becomes a comma.
    QTest::addColumn<QString>("boite");   // the reply box as the pupil sees it
    QTest::addColumn<QString>("issue");   // "juste", "faux" or "unite"
    QTest::addColumn<QString>("message"); // the wrong-number or unit message

    // Abbreviated units, extra words before the unit, symbols written out as words and a missing
    // unit on a plain-number answer are all accepted.
    QTest::newRow("14 ENFANTS") << "14 ENFANTS" << "14 ENFANTS" << "14 ENFANTS" << "juste" << "";
    QTest::newRow("14 ENF") << "14 ENFANTS" << "14 ENF" << "14 ENF" << "juste" << "";
    QTest::newRow("14 enfants") << "14 ENFANTS" << "14 enfants" << "14 ENFANTS" << "juste" << "";
    QTest::newRow("14 PETITS ENFANTS") << "14 ENFANTS" << "14 PETITS ENFANTS" << "14 PETITS ENFANTS" << "juste"
                                       << "";
    QTest::newRow("14 CHATS") << "14 ENFANTS" << "14 CHATS" << "14 CHATS" << "unite"
                              << "Termine la réponse par « ENFANTS ».";
    QTest::newRow("15 ENFANTS") << "14 ENFANTS" << "15 ENFANTS" << "15 ENFANTS" << "faux"
                                << "La réponse n'est pas « 15 ».";
    QTest::newRow("12,5 $") << "12,50 $" << "12,5 $" << "12,5 $" << "juste" << "";
    QTest::newRow("12.5$") << "12,50 $" << "12.5$" << "12,5$" << "juste" << "";
    QTest::newRow("12,5 DOLLARS") << "12,50 $" << "12,5 DOLLARS" << "12,5 DOLLARS" << "juste" << "";
    // An expected unit that is missing gives the unit message and not a wrong verdict.
    QTest::newRow("12,50 sans unite") << "12,50 $" << "12,50" << "12,50" << "unite"
                                      << "Termine la réponse par « $ ».";
    QTest::newRow("3 KG") << "3 KILOGRAMMES" << "3 KG" << "3 KG" << "juste" << "";
    QTest::newRow("250 M") << "250 MÈTRES" << "250 M" << "250 M" << "juste" << "";
    QTest::newRow("250 mètres") << "250 MÈTRES" << "250 mètres" << "250 MÈTRES" << "juste" << "";
    // The unit message writes METRES without the accent the expected answer has.
    QTest::newRow("250 CM") << "250 MÈTRES" << "250 CM" << "250 CM" << "unite"
                            << "Termine la réponse par « METRES ».";
    QTest::newRow("25 POUR CENT") << "25 %" << "25 POUR CENT" << "25 POUR CENT" << "juste" << "";
    QTest::newRow("7 BILLES") << "7" << "7 BILLES" << "7 BILLES" << "juste" << "";
    // Delete at the end of the box deletes nothing and inserts nothing.
    QTest::newRow("1 suppr 4 BILLES") << "14 BILLES" << QStringLiteral("1") + QChar(0x7F) + QStringLiteral("4 BILLES") << "14 BILLES" << "juste"
                                      << "";
    // Four decimals where three are expected still count as the same number.
    QTest::newRow("3,3333") << "3,333" << "3,3333" << "3,3333" << "juste" << "";
    // Spaces between thousands are kept in the box and quoted back in the message.
    QTest::newRow("1 000 000") << "1000000 ARBRES" << "1 000 001 ARBRES" << "1 000 001 ARBRES" << "faux"
                               << "La réponse n'est pas « 1 000 001 ».";
}

void TestFeuille4::reponsesFinales()
{
    QFETCH(QString, attendue);
    QFETCH(QString, tapee);
    QFETCH(QString, boite);
    QFETCH(QString, issue);
    QFETCH(QString, message);

    // Problem 7 of a new lesson, worth 5: its estimation, then the final answer.
    session().tableenonces[6].reponsebase = attendue;
    ouvrir();
    // The lowercase "b" is the right estimation; the calculator then opens.
    taper(reponse(), QStringLiteral("b"));
    QVERIFY(visible(QStringLiteral("Image1")));
    QCOMPARE(instruction(), QStringLiteral("Résous le problème."));
    finDesCalculs();
    QVERIFY(visible(QStringLiteral("Forme3_0")));
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette5"))->text(), QStringLiteral(" Écris la réponse finale. "));
    // The final box takes up to 28 characters, and Commande1_3 on the pad is disabled while the
    // box is open.
    QCOMPARE(limiteChamp(reponse()), 28);
    QVERIFY(reponse()->hasFocus());
    QVERIFY(!c<QPushButton>(QStringLiteral("Commande1_3"))->isEnabled());
    taper(reponse(), tapee);
    QCOMPARE(reponse()->text(), boite);
    // Commande2_1 submits the final box.
    QTest::mouseClick(c<QPushButton>(QStringLiteral("Commande2_1")), Qt::LeftButton);

    const fichiereleve &e = session().eleve;
    if (issue == QLatin1String("juste")) {
        QVERIFY(ActiviteEcrite::eloges().contains(instruction()));
        QCOMPARE(e.cerclesremplis, 5);
        // From the 130 points the pupil starts with, a right answer costs nothing and fills the 5
        // circles of the problem's worth.
        QCOMPARE(e.pointsecrits, 130);
        QCOMPARE(cerclesRemplis(), 5);
    } else if (issue == QLatin1String("faux")) {
        QCOMPARE(instruction(), message + nl + nl
                                    + QStringLiteral("Le prochain problème sera semblable, mais plus simple."));
        // A wrong number costs 4 points (130 → 126) and moves problem 7 to state 2, the help
        // problem.
        QCOMPARE(e.pointsecrits, 126);
        QCOMPARE(e.etatsitems[6], 2);
    } else {
        // The unit message on the red box; nothing else changes.
        QVERIFY(visible(QStringLiteral("Forme3_1")));
        QCOMPARE(sansSauts(c<QLabel>(QStringLiteral("Etiquette6"))->text()), message);
        QVERIFY(!visible(QStringLiteral("Commande2_0")));
        QVERIFY(visible(QStringLiteral("Texte2")));
        // A unit message costs nothing and keeps state 1, so the pupil can finish the unit.
        QCOMPARE(e.pointsecrits, 130);
        QCOMPARE(e.etatsitems[6], 1);
        QCOMPARE(e.cerclesremplis, 0);
    }
}

void TestFeuille4::uniteCompletee()
{
    // State 4 makes problem 7 worth 4, which is why a right answer fills 4 circles.
    session().eleve.etatsitems[6] = 4;
    ouvrir();
    finDesCalculs();
    repondre(QStringLiteral("10"));
    QVERIFY(visible(QStringLiteral("Forme3_1")));
    // While the unit box is shown, the instruction line is empty and the reply box keeps the
    // focus.
    QCOMPARE(instruction(), QString());
    QVERIFY(reponse()->hasFocus());
    // The pupil completes the unit and checks again.
    repondre(QStringLiteral(" BILLES"));
    QCOMPARE(reponse()->text(), QStringLiteral("10 BILLES"));
    QVERIFY(ActiviteEcrite::eloges().contains(instruction()));
    QVERIFY(!visible(QStringLiteral("Forme3_1")));
    QCOMPARE(session().eleve.cerclesremplis, 4);
}

void TestFeuille4::leconParfaite()
{
    ouvrir();
    const fichiereleve &e = session().eleve;
    // Problems 7 to 10 are each worth 5. After problem n, 5 × (n − 6) circles are filled: 5, 10
    // and 15, then 20 after problem 10.
    for (int n = 7; n <= 10; ++n) {
        QCOMPARE(m_ecran->activite().numero(), n);
        QCOMPARE(valeur(), QStringLiteral(" Ce problème vaut 5 cercles. "));
        taper(reponse(), QStringLiteral("b"));
        QCOMPARE(instruction(), QStringLiteral("Résous le problème."));
        QVERIFY(ligne(0)->hasFocus());
        calculer(QStringLiteral("%1+3").arg(n));
        QCOMPARE(resultat(0)->text(), QStringLiteral("= %1").arg(n + 3));
        finDesCalculs();
        repondre(repondu(n));
        // The last problem does not continue, so its closing verdict can be checked below.
        if (n < 10) {
            QVERIFY(ActiviteEcrite::eloges().contains(instruction()));
            QCOMPARE(cerclesRemplis(), 5 * (n - 6));
            QVERIFY(!visible(QStringLiteral("Etiquette1_0")));
            continuer();
        }
    }
    QCOMPARE(instruction(), QStringLiteral("Tu maîtrises  PARFAITEMENT") + nl
                                + QStringLiteral("les problèmes de cette leçon."));
    QCOMPARE(cerclesRemplis(), 20);
    // The byte is read as unsigned, so a value of 180 compares as 180 and not as a negative char.
    QCOMPARE(static_cast<int>(static_cast<uchar>(e.resultatsecrits[2])), 180);
    QCOMPARE(session().sommesjour[0], 100);
    QCOMPARE(session().nombresjour[0], 1);
    QCOMPARE(e.indexactivite, 1);
    // A perfect lesson leaves the points at 130 and empties the circle count for the next
    // activity.
    QCOMPARE(e.pointsecrits, 130);
    QCOMPARE(e.cerclesremplis, 0);
    QCOMPARE(e.itemcourant, 7);
    // A return code of 3 tells the sequencer the activity is over.
    QCOMPARE(session().coderetour, 3);

    // "&Continuer" hands back to the sequencer: the pupil does written problems
    // only, so the next lesson's written problems open.
    m_navigation->journal.clear();
    QTest::mouseClick(c<QPushButton>(QStringLiteral("Commande3")), Qt::LeftButton);
    // The sequencer closes screen 4 and opens it again for lesson 4, which init wrote to the
    // folder.
    QCOMPARE(m_navigation->journal, (QStringList{QStringLiteral("fermer 4"), QStringLiteral("ouvrir 4")}));
    QCOMPARE(session().leconcourante, 4);
    QCOMPARE(e.indexlecon, 1);
    QCOMPARE(e.indexactivite, 0);
}

void TestFeuille4::echecsSuccessifs()
{
    ouvrir();
    const fichiereleve &e = session().eleve;
    taper(reponse(), QStringLiteral("B"));

    // State 1: the base problem of 7.
    finDesCalculs();
    repondre(QStringLiteral("12 BILLES"));
    QCOMPARE(instruction(), QStringLiteral("La réponse n'est pas « 12 ».") + nl + nl
                                + QStringLiteral("Le prochain problème sera semblable, mais plus simple."));
    QCOMPARE(e.etatsitems[6], 2);
    QCOMPARE(e.pointsecrits, 126);
    QVERIFY(!visible(QStringLiteral("Etiquette1_0")));
    QVERIFY(!visible(QStringLiteral("Image1")));
    // The worth label hides while a verdict is shown.
    QVERIFY(valeur().isEmpty());
    continuer();

    // State 2: the help problem, worth 1, straight to the calculator.
    QCOMPARE(texteAffiche(), QStringLiteral("Léa a 2 billes. Paul lui en donne 1 de plus. Combien de billes a-t-elle ?"));
    QCOMPARE(valeur(), QStringLiteral(" Ce problème vaut 1 cercle. "));
    QCOMPARE(soulignesVisibles(), 0);
    QVERIFY(visible(QStringLiteral("Image1")));
    QVERIFY(!visible(QStringLiteral("Forme3_0")));
    finDesCalculs();
    // Records the clock's wait count before the wrong answer. The count rising afterwards proves
    // the problem was then presented animated.
    const int attentes = m_horloge->appels();
    repondre(QStringLiteral("5 BILLES"));
    QCOMPARE(instruction(), QStringLiteral("Je vais t'aider."));
    QCOMPARE(e.etatsitems[6], 3);
    QCOMPARE(e.pointsecrits, 122);
    QVERIFY(!visible(QStringLiteral("Commande3")));
    // Unlike the other verdicts, "Je vais t'aider." keeps the text in place and shows no
    // "&Continuer".
    QVERIFY(visible(QStringLiteral("Etiquette1_0"))); // the text stays under the message

    // State 3: presented again at once, animated, underlined, with the information.
    attendrePresentation();
    QVERIFY(m_horloge->appels() > attentes);
    // State 3 underlines two groups and shows an information box built from the last answer, 5.
    QCOMPARE(soulignesVisibles(), 2);
    QVERIFY(valeur().isEmpty());
    QVERIFY(visible(QStringLiteral("Forme3_0")));
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette5"))->text(), QStringLiteral("  Information  "));
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette6"))->text(),
             QStringLiteral("La réponse est plus") + nl + QStringLiteral("petite que 5."));
    QCOMPARE(instruction(), QStringLiteral("Résous le problème."));
    finDesCalculs();
    repondre(QStringLiteral("4 BILLES"));
    QCOMPARE(instruction(), QStringLiteral("La réponse n'est pas « 4 ».") + nl + nl
                                + QStringLiteral("Le prochain problème sera peut-être plus facile."));
    QCOMPARE(e.etatsitems[6], 4);
    QCOMPARE(e.pointsecrits, 118);
    // After the fourth failure the pupil moves to problem 5 (item 5); state 4 does not continue on
    // problem 7.
    QCOMPARE(e.itemcourant, 5);

    // Problem 5 comes next, from its estimation question, worth 3.
    continuer();
    QCOMPARE(m_ecran->activite().numero(), 5);
    QVERIFY(texteAffiche().startsWith(QStringLiteral("Léa a 5 billes")));
    QCOMPARE(valeur(), QStringLiteral(" Ce problème vaut 3 cercles. "));
    QVERIFY(visible(QStringLiteral("Texte2")));
    QCOMPARE(limiteChamp(reponse()), 1);
}

void TestFeuille4::touchesPendantLEcriture()
{
    // A wrong answer to the help problem: the problem is written again slowly. Enter
    // and letters pressed meanwhile act on nothing hidden or inactive.
    ouvrir();
    const fichiereleve &e = session().eleve;
    taper(reponse(), QStringLiteral("B"));
    finDesCalculs();
    repondre(QStringLiteral("12 BILLES"));
    continuer();
    finDesCalculs();
    // Counts the waits in which keys were sent.
    int frappes = 0;
    // During each wait, Return and "ab" are sent both to whatever has the focus and to the reply
    // box, hidden or not.
    m_horloge->pendant = [&](double) {
        for (QWidget *w : {QApplication::focusWidget(), static_cast<QWidget *>(reponse())}) {
            if (!w)
                continue;
            QTest::keyClick(w, Qt::Key_Return);
            QTest::keyClicks(w, "ab");
        }
        ++frappes;
    };
    repondre(QStringLiteral("5 BILLES"));
    QCOMPARE(instruction(), QStringLiteral("Je vais t'aider."));
    attendrePresentation();
    m_horloge->pendant = nullptr;
    QVERIFY(frappes > 0);
    QCOMPARE(e.pointsecrits, 122);
    QCOMPARE(e.etatsitems[6], 3);
    // No key pressed during the writing submitted anything, cost a point or opened a box.
    QCOMPARE(m_messages->boites().size(), 0);
    QCOMPARE(instruction(), QStringLiteral("Résous le problème."));
    QVERIFY(!visible(QStringLiteral("Commande3")));
    QVERIFY(!visible(QStringLiteral("Texte2")));
    QVERIFY(visible(QStringLiteral("Image1")));
    // Nothing typed during the writing went into the hidden box or the tape.
    QCOMPARE(reponse()->text(), QStringLiteral("5 BILLES"));
    QCOMPARE(ligne(0)->text(), QString());
    QVERIFY(ligne(0)->hasFocus());
}

void TestFeuille4::estimationFausse_data()
{
    QTest::addColumn<QString>("estimation");
    QTest::addColumn<QString>("attendue");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("touche");
    // "2/10/40/80" is a four-choice question and ">8" is a yes/no question. The key pressed is
    // always a wrong answer ("c" or "n").
    QTest::newRow("choix") << "2/10/40/80" << "b" << "Écris une des lettres (A,B,C ou D).  " << "c";
    QTest::newRow("plus grande") << ">8" << "o" << "OUI  ou  NON ?  " << "n";
}

void TestFeuille4::estimationFausse()
{
    QFETCH(QString, estimation);
    QFETCH(QString, attendue);
    QFETCH(QString, question);
    QFETCH(QString, touche);
    session().tableenonces[6].estimation = estimation;
    session().tableenonces[6].reponseestimation = attendue;
    ouvrir();
    QCOMPARE(instruction(), question);
    if (estimation.startsWith(QLatin1Char('>')))
        QCOMPARE(c<QLabel>(QStringLiteral("Etiquette6"))->text(),
                 QStringLiteral("D'après toi, la réponse est-elle") + nl + QStringLiteral("plus grande que 8 ?"));
    // While the text is written again, the pupil reads the instruction.
    QStringList vus;
    // Records the instruction at each wait of the rewriting, while the calculator must stay
    // hidden.
    m_horloge->pendant = [&](double) {
        vus << instruction();
        QVERIFY(!visible(QStringLiteral("Image1")));
    };
    taper(reponse(), touche);
    QVERIFY(!vus.isEmpty());
    // The first thing shown during the rewriting is the spaced-out "read the problem again"
    // instruction.
    QCOMPARE(vus.first(), QStringLiteral("R E L I S    L E    P R O B L È M E."));
    // A wrong estimation costs 1 point and lowers the worth from 5 to 4.
    QCOMPARE(session().eleve.pointsecrits, 129);
    QCOMPARE(valeur(), QStringLiteral(" Ce problème vaut 4 cercles. "));
    QVERIFY(texteAffiche().startsWith(QStringLiteral("Léa a 7 billes")));
    // Then the calculator opens with an empty tape.
    QVERIFY(visible(QStringLiteral("Image1")));
    QCOMPARE(instruction(), QStringLiteral("Résous le problème."));
    QVERIFY(!visible(QStringLiteral("Texte2")));
    QVERIFY(ligne(0)->hasFocus());
}

void TestFeuille4::estimationJuste()
{
    ouvrir();
    QList<double> attentes;
    QStringList vus;
    // Records each wait's length and the instruction shown during it.
    m_horloge->pendant = [&](double s) {
        attentes << s;
        vus << instruction();
    };
    taper(reponse(), QStringLiteral("b"));
    // A right estimation gives exactly one 3-second pause with its praise, and costs nothing.
    QCOMPARE(attentes, QList<double>{3.0});
    QCOMPARE(vus, QStringList{QStringLiteral("Ton estimation est bonne.")});
    QCOMPARE(session().eleve.pointsecrits, 130);
    QCOMPARE(valeur(), QStringLiteral(" Ce problème vaut 5 cercles. "));
    QCOMPARE(instruction(), QStringLiteral("Résous le problème."));
}

void TestFeuille4::ruban_data()
{
    // The lesson number decides how division shows: lesson 10 gives a quotient and a remainder ("3
    // reste 1"), while lesson 100 gives decimals ("3,333").
    QTest::addColumn<int>("lecon");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("resultat");
    // Multiplication comes before addition: 12 + 6 = 18.
    QTest::newRow("priorites") << 100 << "12+3x2" << "12+3x2" << "= 18";
    // A point becomes a comma, and "*", "X" and "x" all become "x". "/" and "é" become "÷".
    QTest::newRow("etoile et point") << 100 << "2.5*2" << "2,5x2" << "= 5";
    QTest::newRow("barre") << 100 << "1/8" << "1÷8" << "= 0,125";
    // Results are cut to three decimals: 10 ÷ 3 gives 3,333.
    QTest::newRow("e accent aigu") << 100 << "10é3" << "10÷3" << "= 3,333";
    QTest::newRow("reste") << 10 << "10/3" << "10÷3" << "= 3 reste 1";
    // Letters are dropped but spaces stay.
    QTest::newRow("lettres ignorees") << 100 << "7 ab+ 2" << "7 + 2" << "= 9";
    QTest::newRow("majuscule X") << 100 << "3X4" << "3x4" << "= 12";
    // Results group their thousands with spaces.
    QTest::newRow("million") << 100 << "1000x1000" << "1000x1000" << "= 1 000 000";
}

void TestFeuille4::ruban()
{
    QFETCH(int, lecon);
    QFETCH(QString, tape);
    QFETCH(QString, ligne);
    QFETCH(QString, resultat);
    session().leconcourante = lecon;
    session().eleve.etatsitems[6] = 4;
    ouvrir();
    calculer(tape);
    QCOMPARE(this->ligne(0)->text(), ligne);
    QCOMPARE(this->resultat(0)->text(), resultat);
    QCOMPARE(m_ecran->lignecourante(), 1);
    QVERIFY(!this->ligne(1)->isHidden());
    QVERIFY(this->ligne(1)->hasFocus());
}

void TestFeuille4::rubanRefus()
{
    session().eleve.etatsitems[6] = 4;
    ouvrir();
    // Division by zero is refused with an exclamation box whose text quotes the converted line
    // after a CRLF.
    calculer(QStringLiteral("7/0"));
    QCOMPARE(m_messages->boites().size(), 1);
    const Boite b = m_messages->boites().first();
    QCOMPARE(b.titre, QStringLiteral("Message"));
    QCOMPARE(b.icone, Icone::Exclamation);
    QCOMPARE(b.texte, QStringLiteral("La calculatrice refuse d'effectuer l'opération") + crlf + "7÷0");
    // A refused line keeps its text, gets no result and stays current with the focus.
    QCOMPARE(ligne(0)->text(), QStringLiteral("7÷0"));
    QCOMPARE(resultat(0)->text(), QString());
    QCOMPARE(m_ecran->lignecourante(), 0);
    QVERIFY(ligne(0)->hasFocus());
    // Two operators in a row: refused too.
    m_messages->vider();
    // The message fake and the line are cleared so the second refusal is counted alone.
    ligne(0)->clear();
    calculer(QStringLiteral("5+ +3"));
    QCOMPARE(m_messages->boites().size(), 1);
    QCOMPARE(m_ecran->lignecourante(), 0);
}

void TestFeuille4::pave()
{
    session().eleve.etatsitems[6] = 4;
    ouvrir();
    // Tracing the expected text: Commande1_7 gives 7, Commande1_14 " x ", Commande1_2 2,
    // Commande1_10 ",", Commande1_5 5 and Commande1_15 " ÷ ". The operator buttons add spaces
    // around their sign.
    for (const char *nom : {"Commande1_7", "Commande1_14", "Commande1_2", "Commande1_10", "Commande1_5",
                            "Commande1_15", "Commande1_5"})
        QTest::mouseClick(c<QPushButton>(QString::fromLatin1(nom)), Qt::LeftButton);
    QCOMPARE(ligne(0)->text(), QStringLiteral("7 x 2,5 ÷ 5"));
    QVERIFY(ligne(0)->hasFocus());
    QTest::mouseClick(c<QPushButton>(QStringLiteral("Commande1_11")), Qt::LeftButton);
    // 7 × 2,5 ÷ 5 = 3,5.
    QCOMPARE(resultat(0)->text(), QStringLiteral("= 3,5"));
    QCOMPARE(m_ecran->lignecourante(), 1);
    // "=" on a blank line only gives the focus back.
    QTest::mouseClick(c<QPushButton>(QStringLiteral("Commande1_11")), Qt::LeftButton);
    QCOMPARE(m_ecran->lignecourante(), 1);
    QVERIFY(m_messages->boites().isEmpty());
}

void TestFeuille4::defilement()
{
    session().eleve.etatsitems[6] = 4;
    ouvrir();
    for (int i = 1; i <= 6; ++i)
        calculer(QStringLiteral("%1+%1").arg(i));
    // The first line went; line 5 is empty and current.
    QCOMPARE(m_ecran->lignecourante(), 5);
    QCOMPARE(ligne(0)->text(), QStringLiteral("2+2"));
    QCOMPARE(resultat(0)->text(), QStringLiteral("= 4"));
    QCOMPARE(ligne(4)->text(), QStringLiteral("6+6"));
    QCOMPARE(resultat(4)->text(), QStringLiteral("= 12"));
    QCOMPARE(ligne(5)->text(), QString());
    QCOMPARE(resultat(5)->text(), QString());
    QVERIFY(ligne(5)->hasFocus());
}

void TestFeuille4::flecheHaut()
{
    session().eleve.etatsitems[6] = 4;
    ouvrir();
    calculer(QStringLiteral("1+1"));
    calculer(QStringLiteral("2+2"));
    QCOMPARE(m_ecran->lignecourante(), 2);
    taper(ligne(2), QStringLiteral("3+3"));
    // Leaving a line with Up works it out (3+3 = 6) and makes the line above current.
    QTest::keyClick(ligne(2), Qt::Key_Up);
    // The line left is worked out; the line above becomes current.
    QCOMPARE(resultat(2)->text(), QStringLiteral("= 6"));
    QCOMPARE(m_ecran->lignecourante(), 1);
    QVERIFY(ligne(1)->hasFocus());
    QTest::keyClick(ligne(1), Qt::Key_Up);
    QCOMPARE(m_ecran->lignecourante(), 0);
    // On the top line Up does nothing.
    QTest::keyClick(ligne(0), Qt::Key_Up);
    QCOMPARE(m_ecran->lignecourante(), 0);
}

void TestFeuille4::ligneEntiereVisible_data()
{
    QTest::addColumn<float>("facteur");
    QTest::newRow("640 x 480") << 1.0f;
    QTest::newRow("1024 x 768") << 1.6f;
    QTest::newRow("1920 x 1080") << 2.25f;
    // Factors range from the smallest layout to the largest one.
    QTest::newRow("largest") << 3.2f;
}

// A line filled to the typing limit shows all of its text: the first digit does
// not scroll out on the left, and the result label beside it is not covered.
void TestFeuille4::ligneEntiereVisible()
{
    QFETCH(float, facteur);
    session().facteurecran = facteur;
    session().eleve.etatsitems[6] = 4;
    ouvrir();
    // Both texts go as far as the typing limit: one long run of digits and one with spaces and
    // operators.
    for (const QString &t : {QString(200, QLatin1Char('8')), QStringLiteral("1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11")}) {
        ligne(0)->clear();
        taper(ligne(0), t);
        ligne(0)->repaint();
        const QString texte = ligne(0)->text();
        // Repaints first so the caret rectangle given by the input method is up to date.
        const auto caret = [this] {
            ligne(0)->repaint();
            return ligne(0)->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
        };
        // The caret after the last character and before the first: when the line
        // does not scroll, they stand the text's width apart.
        const int fin = caret();
        QTest::keyClick(ligne(0), Qt::Key_Home);
        const int debut = caret();
        QTest::keyClick(ligne(0), Qt::Key_End);
        // Back at End, the caret returns to where it was, so Home did not scroll the line.
        QCOMPARE(caret(), fin);
        const double largeur = QFontMetricsF(ligne(0)->font()).horizontalAdvance(texte);
        // Two pixels of slack cover rounding between the caret positions and the text's width.
        QVERIFY2(fin - debut >= largeur - 2, qPrintable(QStringLiteral("%1 %2 %3 w=%4").arg(debut).arg(fin).arg(largeur).arg(ligne(0)->width())));
        QVERIFY(fin < ligne(0)->width());
    }
    const QLabel *resultat = c<QLabel>(QStringLiteral("Etiquette2_0"));
    // The result label stands to the right of the line and inside the tape's frame.
    QVERIFY(ligne(0)->geometry().right() < resultat->geometry().left());
    QVERIFY(resultat->geometry().right() < c<QWidget>(QStringLiteral("Image1"))->width());
}

void TestFeuille4::largeurLimitee()
{
    session().eleve.etatsitems[6] = 4;
    ouvrir();
    // Typing stops at the line's width, not at a character count: some of the 200 eights are
    // accepted, but not all.
    taper(ligne(0), QString(200, QLatin1Char('8')));
    const QString t = ligne(0)->text();
    QVERIFY(t.size() > 20);
    QVERIFY(t.size() < 200);
    // 4150 twips is the limit: the text fits, and one more "8" would pass it.
    const double l = twips(QFontMetricsF(ligne(0)->font()).horizontalAdvance(t));
    QVERIFY(l <= 4150);
    QVERIFY(twips(QFontMetricsF(ligne(0)->font()).horizontalAdvance(t + QLatin1Char('8'))) > 4150);
    // Backspace is always accepted.
    QTest::keyClick(ligne(0), Qt::Key_Backspace);
    QCOMPARE(ligne(0)->text().size(), t.size() - 1);
}

void TestFeuille4::rubanAutresArrivees_data()
{
    QTest::addColumn<QString>("voie");
    QTest::addColumn<QString>("arrivee");
    QTest::addColumn<QString>("ligne");
    // The same text arrives by paste, by drag and drop, by a composed key and by AltGr. Each way
    // must convert and filter it just as typing does.
    for (const char *voie : {"coller", "deposer", "composer", "altgr"}) {
        QTest::addRow("converted %s", voie) << voie << QStringLiteral("2.5*4/2") << QStringLiteral("2,5x4÷2");
        // "=" and the line feed are dropped along with the letters.
        QTest::addRow("refused %s", voie) << voie << QStringLiteral("7 ab=\n+ 2") << QStringLiteral("7 + 2");
    }
}

void TestFeuille4::rubanAutresArrivees()
{
    QFETCH(QString, voie);
    QFETCH(QString, arrivee);
    QFETCH(QString, ligne);
    session().eleve.etatsitems[6] = 4;
    ouvrir();
    arriver(this->ligne(0), voie, arrivee);
    QCOMPARE(this->ligne(0)->text(), ligne);
    // Past the width of the line, whatever the way.
    this->ligne(0)->clear();
    // The width limit holds for text that does not come from typing too.
    arriver(this->ligne(0), voie, QString(200, QLatin1Char('8')));
    const QString t = this->ligne(0)->text();
    QVERIFY(t.size() > 20);
    QVERIFY(twips(QFontMetricsF(this->ligne(0)->font()).horizontalAdvance(t)) <= 4150);
}

void TestFeuille4::effacementsSansInsertion()
{
    session().eleve.etatsitems[6] = 4;
    ouvrir();
    taper(ligne(0), QStringLiteral("125"));
    QTest::keyClick(ligne(0), Qt::Key_Home);
    // Delete at the start removes the first digit and inserts nothing.
    QTest::keyClick(ligne(0), Qt::Key_Delete);
    QCOMPARE(ligne(0)->text(), QStringLiteral("25"));
    QTest::keyClick(ligne(0), Qt::Key_End);
    QTest::keyClick(ligne(0), Qt::Key_Backspace);
    QCOMPARE(ligne(0)->text(), QStringLiteral("2"));
    // The reply box follows the same rule once the final box is open.
    finDesCalculs();
    taper(reponse(), QStringLiteral("14 BILLES"));
    QTest::keyClick(reponse(), Qt::Key_Home);
    QTest::keyClick(reponse(), Qt::Key_Delete);
    QCOMPARE(reponse()->text(), QStringLiteral("4 BILLES"));
}

void TestFeuille4::annulerGardeLeRuban()
{
    session().eleve.etatsitems[6] = 4;
    ouvrir();
    calculer(QStringLiteral("4+6"));
    finDesCalculs();
    // Commande2_0 cancels the final box and returns to the calculation. The tape keeps its line
    // and result, and the pad's Commande1_3 is enabled again.
    QTest::mouseClick(c<QPushButton>(QStringLiteral("Commande2_0")), Qt::LeftButton);
    QVERIFY(!visible(QStringLiteral("Forme3_0")));
    QVERIFY(!visible(QStringLiteral("Texte2")));
    QCOMPARE(instruction(), QStringLiteral("Résous le problème."));
    QCOMPARE(ligne(0)->text(), QStringLiteral("4+6"));
    QCOMPARE(resultat(0)->text(), QStringLiteral("= 10"));
    QVERIFY(c<QPushButton>(QStringLiteral("Commande1_3"))->isEnabled());
    // "&Vérifier" with a blank reply does the same.
    finDesCalculs();
    // A reply of blanks only counts as a cancel and costs no point.
    repondre(QStringLiteral("   "));
    QVERIFY(!visible(QStringLiteral("Texte2")));
    QCOMPARE(ligne(0)->text(), QStringLiteral("4+6"));
    QCOMPARE(session().eleve.pointsecrits, 130);
}

void TestFeuille4::retourAuRubanApresUnite()
{
    session().eleve.etatsitems[6] = 4;
    ouvrir();
    calculer(QStringLiteral("7+3"));
    finDesCalculs();
    repondre(QStringLiteral("10"));
    QVERIFY(visible(QStringLiteral("Forme3_1")));
    // The tape lines are disabled while the unit message is shown.
    QVERIFY(!ligne(0)->isEnabled());
    // A click on the tape goes back to the calculation, the unit message with it.
    QTest::mouseClick(c<QFrame>(QStringLiteral("Image1")), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!visible(QStringLiteral("Forme3_1")));
    QVERIFY(!visible(QStringLiteral("Texte2")));
    QCOMPARE(instruction(), QStringLiteral("Résous le problème."));
    QVERIFY(ligne(0)->isEnabled());
    // The next line, 1, becomes current after the single calculation.
    QCOMPARE(m_ecran->lignecourante(), 1);
    QVERIFY(ligne(1)->isEnabled());
    QVERIFY(!ligne(1)->isHidden());
    calculer(QStringLiteral("10-0"));
    QCOMPARE(resultat(1)->text(), QStringLiteral("= 10"));
    QCOMPARE(session().eleve.pointsecrits, 130);
}

void TestFeuille4::reprise()
{
    // The pupil left on problem 4 in state 5, with 12 circles filled.
    fichiereleve &e = session().eleve;
    e.itemcourant = 4;
    // Ten items, one state each, with item 4 in state 5. The record's 12 circles and 100 points
    // are kept as they stand.
    e.etatsitems = {0, 1, 1, 5, 0, 1, 0, 1, 1, 1};
    e.cerclesremplis = 12;
    e.pointsecrits = 100;
    ouvrir();
    QCOMPARE(m_ecran->activite().numero(), 4);
    QVERIFY(texteAffiche().startsWith(QStringLiteral("Léa a 4 billes")));
    QVERIFY(soulignesVisibles() >= 2); // a group that runs over two lines takes two
    QVERIFY(visible(QStringLiteral("Forme3_0")));
    // Note 0 without a last answer, on a choice question: the expected choice.
    QCOMPARE(c<QLabel>(QStringLiteral("Etiquette6"))->text(),
             QStringLiteral(" La réponse est environ") + nl + QStringLiteral("6 BILLES."));
    // State 5 makes the problem worth 1, which is why one circle is added (12 → 13).
    QCOMPARE(valeur(), QStringLiteral(" Ce problème vaut 1 cercle. "));
    QCOMPARE(cerclesRemplis(), 12);
    QVERIFY(visible(QStringLiteral("Image1")));
    finDesCalculs();
    repondre(repondu(4));
    QCOMPARE(e.cerclesremplis, 13);
    // The next item is 6 and not 5, as the record's states decide.
    QCOMPARE(e.itemcourant, 6);
}

void TestFeuille4::menusEtCouleurs()
{
    // The real main window opens the screen.
    m_navigation.reset();
    session().tableenonces[6].reponsebase = repondu(7);
    session().eleve.etatsitems[6] = 3; // the help problem, animated
    MDI1 fenetre(assemblage());
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QList<bool> couleursPendant;
    // Records, at each wait of the animated text, whether the colour menu is enabled.
    m_horloge->pendant = [&](double) { couleursPendant << fenetre.menuActif(MDI1::Menu::couleur); };
    fenetre.ouvrir(ecran::problemes);
    auto *f = qobject_cast<Feuille4 *>(fenetre.ecran(ecran::problemes));
    QVERIFY(f);
    // Minuterie3 stopping marks the end of the animated writing.
    QTRY_VERIFY(!f->findChild<QTimer *>(QStringLiteral("Minuterie3"))->isActive());
    // The menus were disabled during the pauses of the animated text, and are back.
    QVERIFY(!couleursPendant.isEmpty());
    // The colour menu was disabled at every wait and is enabled again afterwards. Of the other
    // menus, only the info menu is enabled.
    QVERIFY(!couleursPendant.contains(true));
    QVERIFY(fenetre.menuActif(MDI1::Menu::couleur));
    QVERIFY(fenetre.menuActif(MDI1::Menu::info));
    QVERIFY(!fenetre.menuActif(MDI1::Menu::aide));
    QVERIFY(!fenetre.menuActif(MDI1::Menu::gestionnaire));
    QVERIFY(!fenetre.menuActif(MDI1::Menu::bilan));
    // The screen takes the colour chosen at once.
    fenetre.couleurs(3);
    QCOMPARE(f->palette().color(QPalette::Window), QColor(255, 255, 255));
    QCOMPARE(session().eleve.couleurfond, 0xFFFFFF);
    // The design area stays centred in the main window's inner area.
    QWidget *page = f->findChild<QWidget *>(QStringLiteral("page"));
    // A window wider than the design page. The page's x must be half the spare width, never below
    // 0.
    fenetre.resize(pixels(9600) + 200, pixels(6645) + 100);
    QTRY_COMPARE(page->x(), std::max(0, (f->width() - page->width()) / 2));
    QVERIFY(page->x() > 0);
}

void TestFeuille4::continuerApresLeBilan_data()
{
    QTest::addColumn<int>("etat");
    QTest::addColumn<int>("cercles");
    QTest::addColumn<QString>("finale");
    QTest::addColumn<int>("suite");
    // Each row gives the start state, the circles already filled, the final answer and the return
    // code expected. State 1 wrong gives 1 (the help problem next). State 6 wrong gives 2 (back to
    // the calculation). State 1 right with 15 circles reaches 20 and gives 3 (end of the
    // activity).
    QTest::newRow("1 the help problem next") << 1 << 0 << QStringLiteral("12 BILLES") << 1;
    QTest::newRow("2 back to the calculation") << 6 << 0 << QStringLiteral("12 BILLES") << 2;
    QTest::newRow("3 end of the activity") << 1 << 15 << repondu(7) << 3;
}

// "&Bilan" opened over a verdict, in pupil mode, leaves coderetour at 0 for its own
// reading; "&Continuer" still does what the verdict said.
void TestFeuille4::continuerApresLeBilan()
{
    QFETCH(int, etat);
    QFETCH(int, cercles);
    QFETCH(QString, finale);
    QFETCH(int, suite);
    m_navigation.reset();
    etatsession &s = session();
    s.eleve.etatsitems[6] = etat;
    s.eleve.cerclesremplis = cercles;
    s.eleve.indexlecon = 1; // "&Bilan" is enabled past the first lesson
    // The lessons are read as three-digit numbers. Index 1 is the current lesson, and index 2
    // leads to lesson 4, as the default case checks.
    s.eleve.listelecons = QStringLiteral("002003004");
    MDI1 fenetre(assemblage());
    fenetre.resize(1024, 768);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    fenetre.ouvrir(ecran::problemes);
    // A QPointer would turn null if the screen were destroyed behind the test.
    QPointer<Feuille4> f = qobject_cast<Feuille4 *>(fenetre.ecran(ecran::problemes));
    QVERIFY(f);
    feuille4test::attendrePresentation(f);
    // Only state 1 starts with the estimation question, which must be answered before the
    // calculation.
    if (etat == 1)
        taper(feuille4test::reponse(f), QStringLiteral("B"));
    feuille4test::finDesCalculs(f);
    feuille4test::repondre(f, finale);
    QCOMPARE(s.coderetour, suite);
    QVERIFY(fenetre.menuActif(MDI1::Menu::bilan));

    fenetre.bilan();
    QVERIFY(fenetre.ecran(ecran::bilan));
    // Opening "&Bilan" resets the return code to 0, and not at once, hence the wait.
    QTRY_COMPARE(s.coderetour, 0);

    // "&Continuer" must still follow the verdict's outcome, even though the return code now reads
    // 0.
    feuille4test::continuer(f);
    switch (suite) {
    case 1: // the help problem of 7 is presented
        feuille4test::attendrePresentation(f);
        QCOMPARE(f->activite().etat(), 2);
        QVERIFY(feuille4test::visible(f, QStringLiteral("Image1")));
        break;
    case 2: // the calculator again, for the same problem
        QVERIFY(feuille4test::visible(f, QStringLiteral("Image1")));
        QCOMPARE(f->findChild<QLabel *>(QStringLiteral("Etiquette3_0"))->text(), QStringLiteral("Résous le problème."));
        break;
    default: // the sequencer moved on to the next lesson
        QCOMPARE(s.eleve.indexlecon, 2);
        QCOMPARE(s.leconcourante, 4);
        break;
    }
}

// The window is closed while a text is written at reading speed: the writing stops
// at the wait in progress, with no further wait, and the pupil is saved.
void TestFeuille4::fermerPendantLEcriture()
{
    m_navigation.reset();
    etatsession &s = session();
    s.eleve.prenom = QStringLiteral("LUC");
    s.eleve.nom = QStringLiteral("ROY");
    s.eleve.etatsitems[6] = 3; // the help problem, animated
    s.eleve.pointsecrits = 117;
    // The record is written to this file, so it can be read back after the close.
    s.fichiercourant = m_dossier->fichier(QStringLiteral("LUCROY.FKN"));
    s.aenregistrer = true;
    MDI1 fenetre(assemblage());
    fenetre.resize(1024, 768);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    int appelsALaFermeture = -1;
    // At the first wait, records how many waits had happened and closes the main window.
    m_horloge->pendant = [&](double) {
        if (appelsALaFermeture < 0) {
            appelsALaFermeture = m_horloge->appels();
            fenetre.close();
        }
    };
    fenetre.ouvrir(ecran::problemes);
    auto *f = qobject_cast<Feuille4 *>(fenetre.ecran(ecran::problemes));
    QVERIFY(f);
    QTRY_VERIFY(!f->findChild<QTimer *>(QStringLiteral("Minuterie3"))->isActive());
    // The writing stopped inside that first wait and asked for no other.
    QCOMPARE(appelsALaFermeture, 1);
    QCOMPARE(m_horloge->appels(), 1);
    QVERIFY(!fenetre.isVisible());
    // The pupil was written as the lesson stood.
    QVERIFY(!s.aenregistrer);
    // Clears the record before reading the file back, so every value compared comes from the file.
    s.eleve = fichiereleve{};
    lirefiche(s.fichiercourant, false);
    QCOMPARE(s.coderetour, 0);
    QCOMPARE(s.eleve.prenom, QStringLiteral("LUC"));
    QCOMPARE(s.eleve.etatsitems[6], 3);
    QCOMPARE(s.eleve.pointsecrits, 117);
}

// A wrong estimation costs a point, kept in the pupil record, and brings the worth
// of 5 down to 4 for as long as the screen shows the problem. "&Redémarrer le
// logiciel" writes the record: the point stays lost, and the problem, still not
// tried (state 1), comes back with its question and its worth of 5; a second
// wrong estimation costs one more point.
void TestFeuille4::redemarrerApresEstimationFausse()
{
    m_navigation.reset();
    etatsession &s = session();
    s.eleve.prenom = QStringLiteral("LUC");
    s.eleve.nom = QStringLiteral("ROY");
    s.fichiercourant = m_dossier->fichier(QStringLiteral("LUCROY.FKN"));
    s.aenregistrer = true;
    // Built on the heap because quitter destroys this window and makes a new instance.
    auto *fenetre = new MDI1(assemblage());
    fenetre->resize(1024, 768);
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    fenetre->ouvrir(ecran::problemes);
    QPointer<Feuille4> f = qobject_cast<Feuille4 *>(fenetre->ecran(ecran::problemes));
    QVERIFY(f);
    feuille4test::attendrePresentation(f);
    taper(feuille4test::reponse(f), QStringLiteral("C"));
    QCOMPARE(s.eleve.pointsecrits, 129);
    // The lowered worth of 4 belongs to the screen alone and is lost with it.
    QCOMPARE(f->activite().valeur(), 4);

    // Restarting saves the record and destroys the screen, which the QPointer then reads as null.
    fenetre->quitter(0);
    QTRY_VERIFY(f.isNull());
    QVERIFY(MDI1::instance() && MDI1::instance() != fenetre);
    s.eleve = fichiereleve{};
    lirefiche(m_dossier->fichier(QStringLiteral("LUCROY.FKN")), false);
    QCOMPARE(s.coderetour, 0);
    QCOMPARE(s.eleve.pointsecrits, 129);
    // The record keeps the lost point and problem 7 in state 1, so the problem is shown again from
    // its question.
    QCOMPARE(s.eleve.itemcourant, 7);
    QCOMPARE(s.eleve.etatsitems[6], 1);

    MDI1::instance()->ouvrir(ecran::problemes);
    f = qobject_cast<Feuille4 *>(MDI1::instance()->ecran(ecran::problemes));
    QVERIFY(f);
    feuille4test::attendrePresentation(f);
    QCOMPARE(f->activite().numero(), 7);
    QCOMPARE(f->activite().valeur(), 5);
    QCOMPARE(f->findChild<QLabel *>(QStringLiteral("Etiquette3_0"))->text(),
             QStringLiteral("Écris une des lettres (A,B,C ou D).  "));
    taper(feuille4test::reponse(f), QStringLiteral("C"));
    // The second wrong estimation takes one more point (129 → 128).
    QCOMPARE(s.eleve.pointsecrits, 128);
    QCOMPARE(f->activite().valeur(), 4);
    // The instance made by quitter is deleted here, since no one else owns it.
    delete MDI1::instance();
}

void TestFeuille4::valeurDegagee_data()
{
    QTest::addColumn<float>("facteur");
    QTest::newRow("640 x 480") << 1.0f;
    QTest::newRow("1024 x 768") << 1.6f;
    QTest::newRow("1920 x 1080") << 2.25f;
    QTest::newRow("largest") << 3.2f;
}

// "Ce problème vaut 5 cercles." stands apart from the text panel, inside the
// screen, its white box holding the whole text with a blank at each end.
void TestFeuille4::valeurDegagee()
{
    QFETCH(float, facteur);
    session().facteurecran = facteur;
    ouvrir();
    const QLabel *v = c<QLabel>(QStringLiteral("Etiquette3_1"));
    QVERIFY(!v->isHidden());
    const QRect panneau = c<QWidget>(QStringLiteral("Forme1_0"))->geometry();
    const QRect boite = v->geometry();
    // The worth box must lie more than 2 pixels right of the text panel, or more than 2 pixels
    // below it.
    QVERIFY2(boite.left() > panneau.right() + 2 || boite.top() > panneau.bottom() + 2,
             qPrintable(QStringLiteral("%1,%2 / panel to %3,%4")
                            .arg(boite.left()).arg(boite.top()).arg(panneau.right()).arg(panneau.bottom())));
    QVERIFY(boite.right() < c<QWidget>(QStringLiteral("page"))->width());
    const QFontMetricsF m(v->font());
    QVERIFY(boite.width() >= m.horizontalAdvance(v->text()));
    // The box is wider than its trimmed text by at least two blanks, with 1 pixel of slack for
    // rounding.
    QVERIFY(boite.width() - m.horizontalAdvance(v->text().trimmed()) >= 2 * m.horizontalAdvance(QLatin1Char(' ')) - 1);
}

QTEST_MAIN(TestFeuille4)
#include "tst_feuille4.moc"
