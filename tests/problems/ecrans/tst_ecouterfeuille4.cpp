// Reading aloud on the written problems screen, with a voice that records the
// words it is given: the "Écouter" buttons, F2, the slow display, the end of the
// screen, and the class's setting.

#include "core/diction.h"
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/hasard.h"
#include "core/horloge.h"
#include "core/lecturevoix.h"
#include "problems/ecrans/feuille4.h"
#include "problems/lecons.h"

#include "support/clavier.h"
#include "support/dossiertemporaire.h"
#include "support/feuille4test.h"
#include "support/messagerietest.h"
#include "support/navigationtest.h"
#include "support/paroletest.h"

#include <QLabel>
#include <QToolButton>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

using namespace feuille4test;

namespace {

// The exact words the voice should receive for problem 7 under the lesson set in init. Numbers
// reach it as words ("sept", "trois"), and the amount "12,50 $" reaches it as "douze dollars
// cinquante", so the comparisons below also check that conversion.
const QString probleme7 = QStringLiteral("Léa a sept billes. Son sac coûte douze dollars cinquante. Paul lui en donne "
                                         "trois de plus. Combien de billes a-t-elle maintenant ?");

} // namespace

// Each slot gets fresh fixtures from init and loses them in cleanup, so no reading, stop count or
// setting carries from one test to the next.
class TestEcouterFeuille4 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void boutonDuProbleme();
    void toucheF2();
    void question();
    void information();
    void verdict();
    void pendantLEcritureLente();
    void changementDEcran();
    void sansLecture_data();
    void sansLecture();
    void placeATouteTaille_data();
    void placeATouteTaille();

private:
    void ouvrir();
    // Looks a tool button up by object name through the shared controle helper.
    QToolButton *bouton(const QString &nom) const { return controle<QToolButton>(m_ecran.get(), nom); }
    // Sends F2 to the screen's window, where the screen handles it as the reading key.
    void f2() { toucheFenetre(m_ecran.get(), Qt::Key_F2); }

    // Declared in the order init builds them; cleanup destroys them in reverse.
    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<NavigationTest> m_navigation;
    std::unique_ptr<HorlogeEspion> m_horloge;
    // The recording voice: lus() lists the texts it was given, arrets() counts stops, parle()
    // tells whether it is speaking, and finir() ends the current reading as if it had run out.
    std::unique_ptr<ParoleTest> m_voix;
    std::unique_ptr<Feuille4> m_ecran;
};

void TestEcouterFeuille4::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_navigation = std::make_unique<NavigationTest>();
    m_horloge = std::make_unique<HorlogeEspion>();
    m_voix = std::make_unique<ParoleTest>();
    // A fixed seed keeps every random choice the screen makes the same on each run, so the
    // expected words can be written out literally.
    hasard::semer(11);
    // The lesson's text carries a %1 count and a money amount, so the reading has both a number
    // and a sum in dollars to turn into words.
    eleveALaLecon3(leconDeTest(QStringLiteral("Léa a %1 billes. Son sac coûte 12,50 $.")));
}

void TestEcouterFeuille4::cleanup()
{
    // The screen goes first: destroying it stops the voice (see changementDEcran), so the voice
    // must still exist at that moment.
    m_ecran.reset();
    m_voix.reset();
    m_horloge.reset();
    m_navigation.reset();
    m_messages.reset();
    m_dossier.reset();
}

void TestEcouterFeuille4::ouvrir()
{
    m_ecran = std::make_unique<Feuille4>();
    // A fixed size gives the same layout, and so the same button positions, on every run.
    m_ecran->resize(1024, 768);
    m_ecran->show();
    // Activating only after the window is exposed lets the focus checks below hold.
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran.get()));
    m_ecran->activateWindow();
    // Waits until the problem is presented, so the buttons and the reply box are in their final
    // state.
    attendrePresentation(m_ecran.get());
}

void TestEcouterFeuille4::boutonDuProbleme()
{
    ouvrir();
    QToolButton *b = bouton(QStringLiteral("EcouterTexte"));
    QVERIFY(!b->isHidden());
    QCOMPARE(b->accessibleName(), QStringLiteral("Écouter"));
    QVERIFY(!b->icon().isNull());
    QTest::mouseClick(b, Qt::LeftButton);
    // One click sends exactly the problem's text, once, at the normal speed of the reading
    // settings.
    QCOMPARE(m_voix->lus(), QList<QString>{probleme7});
    QCOMPARE(m_voix->vitesse(), reglageslecture::vitessenormale);
    // The reply box of the question keeps the focus.
    QVERIFY(reponse(m_ecran.get())->hasFocus());
    // Pressed again while it speaks: the reading stops.
    QTest::mouseClick(b, Qt::LeftButton);
    // The second click, made while the voice speaks, only stops it: one stop and no new text.
    QVERIFY(!m_voix->parle());
    QCOMPARE(m_voix->arrets(), 1);
    QCOMPARE(m_voix->lus().size(), 1);
    // Once the reading is over, it reads again.
    QTest::mouseClick(b, Qt::LeftButton);
    m_voix->finir();
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(m_voix->lus().size(), 3);
}

void TestEcouterFeuille4::toucheF2()
{
    // Index 6 is problem 7, as tableenonces[6] and numero() 7 show elsewhere. State 4 opens the
    // calculator with no estimation question.
    session().eleve.etatsitems[6] = 4; // straight to the calculator
    ouvrir();
    QVERIFY(controle<QWidget>(m_ecran.get(), QStringLiteral("Texte1_0"))->hasFocus());
    // F2 acts like the button: it reads the first time and stops on the second press.
    f2();
    QCOMPARE(m_voix->lus(), QList<QString>{probleme7});
    f2();
    QVERIFY(!m_voix->parle());
    QCOMPARE(m_voix->arrets(), 1);
    // Typing on the tape goes on while the voice speaks.
    f2();
    taper(controle<QLineEdit>(m_ecran.get(), QStringLiteral("Texte1_0")), QStringLiteral("7+3"));
    QCOMPARE(controle<QLineEdit>(m_ecran.get(), QStringLiteral("Texte1_0"))->text(), QStringLiteral("7+3"));
    QVERIFY(m_voix->parle());
}

void TestEcouterFeuille4::question()
{
    ouvrir();
    QToolButton *b = bouton(QStringLiteral("EcouterQuestion"));
    QVERIFY(!b->isHidden());
    // Beside the reply box, on its line.
    QVERIFY(b->x() > reponse(m_ecran.get())->geometry().right());
    QVERIFY(b->geometry().intersects(QRect(0, reponse(m_ecran.get())->y(), 10000, reponse(m_ecran.get())->height())));
    // The question as spoken: "2 BILLES" becomes "deux BILLES", each "A)" becomes "A :", the
    // parentheses around the letter list are gone, and the lines run on as one text.
    const QString mots = QStringLiteral("La réponse sera environ ... A : deux BILLES, B : neuf BILLES, C : quarante BILLES, "
                                        "D : quatre-vingts BILLES. Écris une des lettres A,B,C ou D.");
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(m_voix->dernier(), mots);
    // F2 reads the question once it is asked.
    m_voix->finir();
    f2();
    QCOMPARE(m_voix->dernier(), mots);
    // The answer given, the question's button goes.
    taper(reponse(m_ecran.get()), QStringLiteral("B"));
    QVERIFY(b->isHidden());
    m_voix->finir();
    f2();
    QCOMPARE(m_voix->dernier(), probleme7);
}

void TestEcouterFeuille4::information()
{
    // A guided problem with an information note.
    session().tableenonces[6].information = QStringLiteral("Paul en donne (de plus) :\r\nil y en a 3 de plus.");
    // State 5 presents problem 7 guided, with the information box Forme3_0 shown at once.
    session().eleve.etatsitems[6] = 5;
    ouvrir();
    QVERIFY(visible(m_ecran.get(), QStringLiteral("Forme3_0")));
    QToolButton *b = bouton(QStringLiteral("EcouterBoite"));
    QVERIFY(!b->isHidden());
    // The box's button sits left of the box and does not overlap it.
    QVERIFY(b->geometry().right() < controle<QWidget>(m_ecran.get(), QStringLiteral("Forme3_0"))->x());
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(m_voix->dernier(), QStringLiteral("Paul en donne de plus : il y en a trois de plus."));
    // The final answer's box: its title, then the unit message of the red box.
    finDesCalculs(m_ecran.get());
    // The button comes back only once the final answer's box has replaced the information, hence
    // the wait.
    QTRY_VERIFY(!b->isHidden());
    m_voix->finir();
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(m_voix->dernier(), QStringLiteral("Écris la réponse finale."));
    // "10" lacks the unit, so the red box Forme3_1 appears. From then on both F2 and the box's
    // button read its unit message, not the title.
    repondre(m_ecran.get(), QStringLiteral("10"));
    QVERIFY(visible(m_ecran.get(), QStringLiteral("Forme3_1")));
    m_voix->finir();
    f2();
    QCOMPARE(m_voix->dernier(), QStringLiteral("Termine la réponse par « BILLES »."));
    m_voix->finir();
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(m_voix->dernier(), QStringLiteral("Termine la réponse par « BILLES »."));
}

void TestEcouterFeuille4::verdict()
{
    ouvrir();
    taper(reponse(m_ecran.get()), QStringLiteral("B"));
    finDesCalculs(m_ecran.get());
    // The expected answer is 10 BILLES, so "12 BILLES" gives the wrong-number verdict with its
    // easier-next-problem line.
    repondre(m_ecran.get(), QStringLiteral("12 BILLES"));
    QToolButton *b = bouton(QStringLiteral("EcouterMessage"));
    QTRY_VERIFY(!b->isHidden());
    const QWidget *continuer = controle<QWidget>(m_ecran.get(), QStringLiteral("Commande3"));
    // The message's button stands right of "&Continuer" and never covers it.
    QVERIFY(b->x() > continuer->geometry().right());
    QVERIFY(!b->geometry().intersects(continuer->geometry()));
    // "12" is spoken as "douze" inside the quotes.
    const QString mots = QStringLiteral("La réponse n'est pas « douze ». Le prochain problème sera semblable, mais plus simple.");
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(m_voix->dernier(), mots);
    m_voix->finir();
    f2();
    QCOMPARE(m_voix->dernier(), mots);
    // "&Continuer" keeps the focus and goes on.
    QVERIFY(continuer->hasFocus());
    // Continuing leaves the verdict, and the message's button hides with it.
    feuille4test::continuer(m_ecran.get());
    QVERIFY(b->isHidden());
}

void TestEcouterFeuille4::pendantLEcritureLente()
{
    // The help problem written slowly: F2 and the button read it while it is
    // written, and the writing goes on to its end as without them.
    session().eleve.etatsitems[6] = 3;
    // Counts the clock's waits; only the first one reads, stops and reads again.
    int pendant = 0;
    // The hook runs inside each wait of the slow writing. F2 reads once, the first click stops,
    // and the second click reads again: two texts and one stop.
    m_horloge->pendant = [&](double) {
        if (pendant++ == 0) {
            f2();
            QTest::mouseClick(bouton(QStringLiteral("EcouterTexte")), Qt::LeftButton);
            QTest::mouseClick(bouton(QStringLiteral("EcouterTexte")), Qt::LeftButton);
        }
    };
    m_ecran = std::make_unique<Feuille4>();
    m_ecran->resize(1024, 768);
    m_ecran->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran.get()));
    attendrePresentation(m_ecran.get());
    // More than one wait proves the writing went on after the reading began.
    QVERIFY(pendant > 1);
    const QString aide = QStringLiteral("Léa a deux billes. Paul lui en donne un de plus. Combien de billes a-t-elle ?");
    QCOMPARE(m_voix->lus(), (QList<QString>{aide, aide}));
    QCOMPARE(m_voix->arrets(), 1);
    // The text is whole and the calculator open, as after any slow writing.
    QString texte;
    // Joins the visible lines of the seven-line text area. simplified() then folds the added
    // spaces, so the result reads as one sentence.
    for (int k = 0; k < 7; ++k) {
        const auto *e = controle<QLabel>(m_ecran.get(), QStringLiteral("Etiquette1_%1").arg(k));
        if (!e->isHidden())
            texte += e->text() + QLatin1Char(' ');
    }
    QCOMPARE(texte.simplified(), QStringLiteral("Léa a 2 billes. Paul lui en donne 1 de plus. Combien de billes a-t-elle ?"));
    // As after any slow writing, the calculator (Image1) is open and its first tape line holds the
    // focus.
    QVERIFY(visible(m_ecran.get(), QStringLiteral("Image1")));
    QVERIFY(controle<QWidget>(m_ecran.get(), QStringLiteral("Texte1_0"))->hasFocus());
}

void TestEcouterFeuille4::changementDEcran()
{
    ouvrir();
    f2();
    QVERIFY(m_voix->parle());
    // Hiding the screen stops the reading. Destroying it stops the second one, so two stops are
    // counted in all.
    m_ecran->hide();
    QVERIFY(!m_voix->parle());
    m_ecran->show();
    f2();
    QVERIFY(m_voix->parle());
    m_ecran.reset();
    QVERIFY(!m_voix->parle());
    QCOMPARE(m_voix->arrets(), 2);
}

void TestEcouterFeuille4::sansLecture_data()
{
    // voix is whether the system voice exists; active is the class's reading setting.
    QTest::addColumn<bool>("voix");
    QTest::addColumn<bool>("active");
    // Each row leaves exactly one of the two missing, and either one alone must be enough to turn
    // the reading off.
    QTest::newRow("lecture eteinte") << true << false;
    QTest::newRow("pas de voix") << false << true;
}

void TestEcouterFeuille4::sansLecture()
{
    QFETCH(bool, voix);
    QFETCH(bool, active);
    // Replaces the fixture's voice with one built with or without a voice for this row.
    m_voix = std::make_unique<ParoleTest>(voix);
    // Writes the class's reading settings with the row's on/off flag before the screen opens, so
    // the screen reads them when it is built.
    QVERIFY(lecturevoix::ecrirereglages({active, 150}));
    ouvrir();
    // All four reading buttons stay hidden, whatever part of the problem is showing.
    for (const QString &nom : {QStringLiteral("EcouterTexte"), QStringLiteral("EcouterQuestion"),
                               QStringLiteral("EcouterBoite"), QStringLiteral("EcouterMessage")})
        QVERIFY(bouton(nom)->isHidden());
    f2();
    QVERIFY(m_voix->lus().isEmpty());
    // F2 neither reads nor opens a message box to say reading is unavailable.
    QCOMPARE(m_messages->boites().size(), 0);
    // The lesson goes on as usual.
    taper(reponse(m_ecran.get()), QStringLiteral("B"));
    QVERIFY(visible(m_ecran.get(), QStringLiteral("Image1")));
    // The calculator opening does not bring the text's button back.
    QVERIFY(bouton(QStringLiteral("EcouterTexte"))->isHidden());
}

void TestEcouterFeuille4::placeATouteTaille_data()
{
    QTest::addColumn<float>("facteur");
    QTest::addColumn<QSize>("taille");
    // The screen factor is paired with the window size it is meant for.
    QTest::newRow("640 x 480") << 1.0f << QSize(640, 480);
    QTest::newRow("1024 x 768") << 1.6f << QSize(1024, 768);
    QTest::newRow("1920 x 1080") << 2.25f << QSize(1920, 1080);
}

// The problem's button covers neither a line of the text nor a circle, and stays
// on the screen; the longest text the screen takes (seven lines) is placed as
// without the button.
void TestEcouterFeuille4::placeATouteTaille()
{
    QFETCH(float, facteur);
    QFETCH(QSize, taille);
    session().facteurecran = facteur;
    // Twelve sentences, more than seven lines can hold, so all seven text lines are used
    // (Etiquette1_6 is checked as shown).
    QString long7;
    for (int i = 0; i < 12; ++i)
        long7 += QStringLiteral("Le fermier range (%1 paniers) de pommes rouges dans sa grange. ").arg(i + 1);
    // State 4 skips the estimation question, leaving the text and the calculator.
    session().tableenonces[6].textebase = long7.trimmed();
    session().eleve.etatsitems[6] = 4;
    m_ecran = std::make_unique<Feuille4>();
    m_ecran->resize(taille);
    m_ecran->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran.get()));
    attendrePresentation(m_ecran.get());
    QToolButton *b = bouton(QStringLiteral("EcouterTexte"));
    QVERIFY(!b->isHidden());
    const QWidget *page = b->parentWidget();
    // The button lies inside its page. Mapped into the screen's coordinates, it also lies inside
    // the screen itself.
    QVERIFY(page->rect().contains(b->geometry()));
    QVERIFY(m_ecran->rect().contains(QRect(page->mapTo(m_ecran.get(), b->pos()), b->size())));
    QVERIFY(!controle<QLabel>(m_ecran.get(), QStringLiteral("Etiquette1_6"))->isHidden());
    for (int k = 0; k < 7; ++k) {
        const auto *e = controle<QLabel>(m_ecran.get(), QStringLiteral("Etiquette1_%1").arg(k));
        // Each line is measured by its text's real width, not its label's width, so the button may
        // sit in a label's empty right part.
        const QRect texte(e->pos(), QSize(e->fontMetrics().horizontalAdvance(e->text()), e->height()));
        QVERIFY2(!b->geometry().intersects(texte), qPrintable(e->text()));
    }
    // None of the 20 circles Forme4_0 to Forme4_19, nor the worth label Etiquette3_1, may be
    // covered by the button.
    for (int j = 0; j < 20; ++j)
        QVERIFY(!b->geometry().intersects(controle<QWidget>(m_ecran.get(), QStringLiteral("Forme4_%1").arg(j))->geometry()));
    QVERIFY(!b->geometry().intersects(controle<QWidget>(m_ecran.get(), QStringLiteral("Etiquette3_1"))->geometry()));
}

QTEST_MAIN(TestEcouterFeuille4)
#include "tst_ecouterfeuille4.moc"
