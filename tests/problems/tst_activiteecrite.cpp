/*
 * Drives ActiviteEcrite, the written-problem activity, through lessons built on a fixture table of
 * ten problems, and checks what it presents, how it judges answers and what it leaves in the
 * shared session. Each test starts with nouvelleLecon, which resets the pupil, sets the lesson and
 * refills the table, then opens an activity. The tests then alternate presenter with verifier,
 * repondreEstimation or choisirenonce, always presenting before answering. Per-problem states in
 * etatsitems (0 once solved), points, circles and the current item all live in session().eleve and
 * are read back after each step.
 */
#include "core/etatsession.h"
#include "core/hasard.h"
#include "problems/activiteecrite.h"

#include "support/dossiertemporaire.h"

#include <QtTest/QtTest>

namespace {

// Messages join their lines with CR LF, so the expected texts are built with it.
const QString crlf = QStringLiteral("\r\n");

// Ten problems whose answers say their number: problem n expects "n BILLES", its
// help problem "n00 BILLES" (100 for problem 1...).
void remplirLecon()
{
    // Only the first ten entries are filled, in the order of the problem numbers, so entry n - 1
    // holds problem n.
    for (int n = 1; n <= 10; ++n) {
        enonce &e = session().tableenonces[static_cast<size_t>(n - 1)];
        e.textebase = QStringLiteral("Problème %1 : Léa a des (billes).").arg(n);
        e.reponsebase = QStringLiteral("%1 BILLES").arg(n);
        // Every problem offers the same four estimates with choice b (10 BILLES) right;
        // estimation() and informationGuidee rely on this.
        e.estimation = QStringLiteral("5/10/20/40");
        e.reponseestimation = QStringLiteral("b");
        e.information = QStringLiteral("0");
        e.texteaide = QStringLiteral("Aide %1 : Léa a des (billes).").arg(n);
        // The help answer differs from the base answer (problem 7: 700 against 7), so a test can
        // tell which of the two problems was judged.
        e.reponseaide = QStringLiteral("%1 BILLES").arg(n * 100);
    }
}

QString juste(int n)
{
    return QStringLiteral("%1 BILLES").arg(n);
}

QString justeAide(int n)
{
    return QStringLiteral("%1 BILLES").arg(n * 100);
}

void nouvelleLecon(int lecon)
{
    // The pupil is reset before the table is filled, so every test starts from the same points,
    // circles and states.
    etatfrais(session().eleve);
    session().leconcourante = lecon;
    remplirLecon();
}

// Values fill the array from the front and the rest stay 0, which the tests read as solved
// problems.
std::array<int, 10> etats(std::initializer_list<int> l)
{
    std::array<int, 10> a{};
    size_t i = 0;
    for (int v : l)
        a[i++] = v;
    return a;
}

} // namespace

class TestActiviteEcrite : public QObject {
    Q_OBJECT
private slots:
    void init();
    void nouvelleLeconCommenceParSept();
    void quatreProblemesParfaits();
    void verdicts_data();
    void verdicts();
    void echecsSuccessifs();
    void aideResolue();
    void valeurs_data();
    void valeurs();
    void etatCinqEtSix_data();
    void etatCinqEtSix();
    void estimation();
    void uniteRefuseeNeChangeRien();
    void tousResolusALOuverture();
    void reprise();
    void informationGuidee();
    void choix_data();
    void choix();
    void derniersEnonces();
    void rechercheSansFinSeTermine();

private:
    // Replaced in init before each test, so each test works in its own fresh folder.
    DossierTemporaire *m_dossier = nullptr;
};

void TestActiviteEcrite::init()
{
    delete m_dossier;
    m_dossier = new DossierTemporaire;
    // A fixed seed makes any random choice of the activity the same on every run.
    hasard::semer(7);
}

void TestActiviteEcrite::nouvelleLeconCommenceParSept()
{
    nouvelleLecon(3);
    ActiviteEcrite a;
    a.ouvrir();
    const Presentation p = a.presenter();
    // A fresh lesson opens on problem 7, in state 1 and worth 5 circles.
    QCOMPARE(p.numero, 7);
    QCOMPARE(p.etat, 1);
    QCOMPARE(p.valeur, 5);
    QCOMPARE(p.etape, Etape::question);
    QVERIFY(!p.aide && !p.anime && !p.guide);
    QCOMPARE(p.texte, session().tableenonces[6].textebase);
    QCOMPARE(p.attendue.unite, QStringLiteral("BILLES"));
    QVERIFY(a.premierEssai());
    // texteValeur writes "cercles" in the plural above 1, the singular at 1, and nothing at all
    // for a worth of 0.
    QCOMPARE(ActiviteEcrite::texteValeur(p.valeur), QStringLiteral(" Ce problème vaut 5 cercles. "));
    QCOMPARE(ActiviteEcrite::texteValeur(1), QStringLiteral(" Ce problème vaut 1 cercle. "));
    QCOMPARE(ActiviteEcrite::texteValeur(0), QString());
}

void TestActiviteEcrite::quatreProblemesParfaits()
{
    nouvelleLecon(3);
    // A record of 150 results, all '0', so the single byte written for lesson 3 can be found by
    // counting what changed.
    session().eleve.resultatsecrits = QByteArray(150, '0');
    ActiviteEcrite a;
    a.ouvrir();
    for (int n = 7; n <= 10; ++n) {
        const Presentation p = a.presenter();
        QCOMPARE(p.numero, n);
        QCOMPARE(p.valeur, 5);
        // The estimate is answered correctly before each problem, so the full worth of 5 is kept.
        QVERIFY(a.repondreEstimation(QLatin1Char('B')));
        const Issue issue = a.verifier(juste(n));
        QCOMPARE(issue.verdict, Verdict::juste);
        if (n < 10) {
            QVERIFY(ActiviteEcrite::eloges().contains(issue.message));
            QCOMPARE(issue.coderetour, 1);
            // The circles add up to 5, 10 and 15 after problems 7, 8 and 9; each solved problem
            // goes to state 0.
            QCOMPARE(session().eleve.cerclesremplis, 5 * (n - 6));
            QCOMPARE(session().eleve.etatsitems[static_cast<size_t>(n - 1)], 0);
        } else {
            // Solving problem 10 ends the lesson with return code 3, both in the Issue and in the
            // session.
            QVERIFY(issue.finLecon);
            QCOMPARE(issue.coderetour, 3);
            QCOMPARE(session().coderetour, 3);
            QCOMPARE(issue.message, QStringLiteral("Tu maîtrises  PARFAITEMENT") + crlf
                                        + QStringLiteral("les problèmes de cette leçon."));
        }
    }
    const fichiereleve &e = session().eleve;
    // Lesson 3 is stored at index 2 as 50 plus the points kept, here 50 + 130 = 180 for no loss.
    QCOMPARE(static_cast<int>(static_cast<uchar>(e.resultatsecrits[2])), 50 + 130);
    QCOMPARE(e.resultatsecrits.count('0'), 149);
    // The day's sum takes the percentage, 130 of 130 giving 100, and the day's count goes up by
    // one lesson.
    QCOMPARE(session().sommesjour[0], 100);
    QCOMPARE(session().nombresjour[0], 1);
    QCOMPARE(e.indexactivite, 1);
    QCOMPARE(e.pointsecrits, 130);
    // The end of the lesson empties the circles, sets the current item back to 7 and puts all ten
    // problems back in state 1.
    QCOMPARE(e.cerclesremplis, 0);
    QCOMPARE(e.itemcourant, 7);
    QCOMPARE(e.etatsitems, etats({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    QCOMPARE(a.nombreDerniers(), 0);
}

void TestActiviteEcrite::verdicts_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pourcentage");
    QTest::addColumn<QString>("mot");
    QTest::addColumn<int>("resultat");
    // Percentage = points x 100 / 130, truncated: 117 gives 90 (TRÈS BIEN), 116 gives 89.2, so 89
    // and only BIEN.
    QTest::newRow("130") << 130 << 100 << "PARFAITEMENT" << 130;
    QTest::newRow("117") << 117 << 90 << "TRÈS BIEN" << 117;
    QTest::newRow("116") << 116 << 89 << "BIEN" << 116;
    QTest::newRow("98") << 98 << 75 << "BIEN" << 98;
    // The bands fall at 90, 75, 65 and 50 percent: 97 points give 74 and drop to ASSEZ BIEN, 84
    // give 64 and drop to DIFFICILEMENT.
    QTest::newRow("97") << 97 << 74 << "ASSEZ BIEN" << 97;
    QTest::newRow("85") << 85 << 65 << "ASSEZ BIEN" << 85;
    QTest::newRow("84") << 84 << 64 << "DIFFICILEMENT" << 84;
    QTest::newRow("65") << 65 << 50 << "DIFFICILEMENT" << 65;
    QTest::newRow("64") << 64 << 49 << "TRÈS DIFFICILEMENT" << 64;
    // Negative points are stored as 0, so the result byte is 50, never below it.
    QTest::newRow("sous zero") << -6 << 0 << "TRÈS DIFFICILEMENT" << 0;
}

void TestActiviteEcrite::verdicts()
{
    QFETCH(int, points);
    QFETCH(int, pourcentage);
    QFETCH(QString, mot);
    QFETCH(int, resultat);
    nouvelleLecon(12);
    fichiereleve &e = session().eleve;
    e.pointsecrits = points;
    // Problem 10 as the current item makes the next right answer end the lesson; the circles are
    // set only so the ending has some to empty.
    e.cerclesremplis = 15;
    e.itemcourant = 10;
    ActiviteEcrite a;
    a.ouvrir();
    QCOMPARE(a.presenter().numero, 10);
    const Issue issue = a.verifier(juste(10));
    QVERIFY(issue.finLecon);
    QCOMPARE(issue.message,
             QStringLiteral("Tu maîtrises  ") + mot + crlf + QStringLiteral("les problèmes de cette leçon."));
    // Lesson 12 is stored at index 11.
    QCOMPARE(static_cast<int>(static_cast<uchar>(e.resultatsecrits[11])), 50 + resultat);
    QCOMPARE(session().sommesjour[0], pourcentage);
}

void TestActiviteEcrite::echecsSuccessifs()
{
    nouvelleLecon(3);
    ActiviteEcrite a;
    a.ouvrir();
    fichiereleve &e = session().eleve;

    // State 1: the base problem of 7, answered 12.
    a.presenter();
    // A wrong number costs 4 points (130 to 126) and moves problem 7 to state 2 while staying on
    // it.
    Issue i = a.verifier(QStringLiteral("12 BILLES"));
    QCOMPARE(i.verdict, Verdict::fauxNombre);
    QCOMPARE(i.message, QStringLiteral("La réponse n'est pas « 12 ».") + crlf + crlf
                            + QStringLiteral("Le prochain problème sera semblable, mais plus simple."));
    QCOMPARE(i.coderetour, 1);
    QCOMPARE(e.etatsitems[6], 2);
    QCOMPARE(e.pointsecrits, 126);
    QCOMPARE(e.itemcourant, 7);
    // The wrong number is kept as the last answer, "12" without its unit.
    QCOMPARE(a.dernierereponse()->texte, QStringLiteral("12"));

    // State 2: the help problem of 7, worth 1.
    Presentation p = a.presenter();
    QCOMPARE(p.numero, 7);
    QCOMPARE(p.etat, 2);
    QVERIFY(p.aide && !p.anime && !p.guide);
    QCOMPARE(p.valeur, 1);
    // The help problem starts at the calcul step, not at the question step of a base problem.
    QCOMPARE(p.etape, Etape::calcul);
    QCOMPARE(p.texte, session().tableenonces[6].texteaide);
    // A reply with no unit to the help problem costs 4 more points and leads to state 3 with
    // return code 9.
    i = a.verifier(QStringLiteral("12,5"));
    QCOMPARE(i.message, QStringLiteral("Je vais t'aider."));
    QCOMPARE(i.coderetour, 9);
    QCOMPARE(e.etatsitems[6], 3);
    QCOMPARE(e.pointsecrits, 122);

    // State 3: the help problem again, animated and guided, worth 0.
    p = a.presenter();
    QCOMPARE(p.etat, 3);
    QVERIFY(p.aide && p.anime && p.guide);
    QCOMPARE(p.valeur, 0);
    QVERIFY(p.information.has_value());
    // A third failure sends the pupil two problems back (7 to 5), costs 4 points again and empties
    // the circles.
    i = a.verifier(QStringLiteral("1 000 000 BILLES"));
    QCOMPARE(i.message, QStringLiteral("La réponse n'est pas « 1 000 000 ».") + crlf + crlf
                            + QStringLiteral("Le prochain problème sera peut-être plus facile."));
    QCOMPARE(i.coderetour, 1);
    QCOMPARE(e.etatsitems[6], 4);
    QCOMPARE(e.itemcourant, 5);
    QCOMPARE(e.pointsecrits, 118);
    QCOMPARE(e.cerclesremplis, 0);

    // Problem 5 comes next in state 1, worth 3.
    p = a.presenter();
    QCOMPARE(p.numero, 5);
    // Problem 5 in state 1 is worth 3, against 5 for problem 7.
    QCOMPARE(p.valeur, 3);
}

void TestActiviteEcrite::aideResolue()
{
    nouvelleLecon(3);
    ActiviteEcrite a;
    a.ouvrir();
    fichiereleve &e = session().eleve;
    a.presenter();
    // "3" fails the base problem and moves it to state 2; the next presenter gives its help
    // problem.
    a.verifier(QStringLiteral("3"));
    a.presenter();
    const Issue i = a.verifier(justeAide(7));
    QCOMPARE(i.verdict, Verdict::juste);
    QCOMPARE(i.message, QStringLiteral("Tu as compris.") + crlf + crlf
                            + QStringLiteral("Tu peux réussir le problème suivant."));
    QCOMPARE(i.coderetour, 1);
    // The solved help problem adds its worth of 1 circle and clears the last answer.
    QCOMPARE(e.cerclesremplis, 1);
    QVERIFY(!a.dernierereponse().has_value());
    // The base problem of the same number comes back in state 4, worth 4.
    const Presentation p = a.presenter();
    QCOMPARE(p.numero, 7);
    QCOMPARE(p.etat, 4);
    QVERIFY(!p.aide && !p.guide);
    QCOMPARE(p.valeur, 4);
    QCOMPARE(a.verifier(juste(7)).verdict, Verdict::juste);
    QCOMPARE(e.etatsitems[6], 0);
    // The base problem solved in state 4 adds 4 circles (1 + 4 = 5), goes to state 0 and moves on
    // to problem 8.
    QCOMPARE(e.cerclesremplis, 5);
    QCOMPARE(e.itemcourant, 8);
}

void TestActiviteEcrite::valeurs_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("etat");
    QTest::addColumn<int>("cercles");
    QTest::addColumn<int>("valeur");
    QTest::addColumn<bool>("guide");
    // In state 1 the worth grows with the number: problem 1 is worth 2, 5 is worth 3, 7 and 8 are
    // worth 5.
    QTest::newRow("1 etat 1") << 1 << 1 << 0 << 2 << false;
    QTest::newRow("5 etat 1") << 5 << 1 << 0 << 3 << false;
    QTest::newRow("8 etat 1") << 8 << 1 << 0 << 5 << false;
    // A help problem (state 2) of 3 or 6 is worth 0, one of 7 is worth 1.
    QTest::newRow("3 etat 2") << 3 << 2 << 0 << 0 << false;
    QTest::newRow("6 etat 2") << 6 << 2 << 0 << 0 << false;
    QTest::newRow("7 etat 2") << 7 << 2 << 18 << 1 << false;
    // With 19 circles already filled, the help problem of 7 drops from 1 to 0.
    QTest::newRow("7 etat 2 a 19 cercles") << 7 << 2 << 19 << 0 << false;
    QTest::newRow("9 etat 3") << 9 << 3 << 0 << 0 << true;
    // State 4 is worth less than state 1 for the same range: 2 gives 1, 4 gives 2, 7 and 10 give
    // 4.
    QTest::newRow("2 etat 4") << 2 << 4 << 0 << 1 << false;
    QTest::newRow("4 etat 4") << 4 << 4 << 0 << 2 << false;
    QTest::newRow("10 etat 4") << 10 << 4 << 0 << 4 << false;
    // States 3, 5 and 6 are guided; states 5 and 6 still have a worth (1 for 3 and 6, 3 for 7 and
    // 10).
    QTest::newRow("3 etat 5") << 3 << 5 << 0 << 1 << true;
    QTest::newRow("6 etat 5") << 6 << 5 << 0 << 1 << true;
    QTest::newRow("7 etat 5") << 7 << 5 << 0 << 3 << true;
    QTest::newRow("10 etat 6") << 10 << 6 << 0 << 3 << true;
}

void TestActiviteEcrite::valeurs()
{
    QFETCH(int, numero);
    QFETCH(int, etat);
    QFETCH(int, cercles);
    QFETCH(int, valeur);
    QFETCH(bool, guide);
    nouvelleLecon(3);
    fichiereleve &e = session().eleve;
    e.itemcourant = numero;
    e.etatsitems[static_cast<size_t>(numero - 1)] = etat;
    e.cerclesremplis = cercles;
    ActiviteEcrite a;
    a.ouvrir();
    const Presentation p = a.presenter();
    QCOMPARE(p.numero, numero);
    QCOMPARE(p.valeur, valeur);
    QCOMPARE(p.guide, guide);
    // valeur() must agree with the worth just presented.
    QCOMPARE(a.valeur(), valeur);
}

void TestActiviteEcrite::etatCinqEtSix_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("etat");
    QTest::addColumn<bool>("premierEssai");
    QTest::addColumn<int>("etatApres");
    QTest::addColumn<int>("coderetour");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("valeurApres");
    QTest::addColumn<int>("itemApres");

    const QString faux = QStringLiteral("La réponse n'est pas « 1 ».");
    const QString plusFacile = faux + crlf + crlf + "Le prochain problème sera peut-être plus facile.";
    const QString prof = QStringLiteral("Demande au professeur de t'aider.");
    // A failure in state 4 gives help again (state 5, code 9) without moving on; the worth of
    // problem 7 becomes 4.
    QTest::newRow("4 devient 5") << 7 << 4 << false << 5 << 9 << "Je vais t'aider." << 4 << 7;
    // State 5 reached within the first try behaves like state 3: a failure sends the pupil two
    // problems back (7 to 5).
    QTest::newRow("5 au premier essai") << 7 << 5 << true << 5 << 1 << plusFacile << 3 << 5;
    // On problem 10 outside the first try, a failure goes back to state 3 and moves on to problem
    // 8.
    QTest::newRow("5 probleme 10") << 10 << 5 << false << 3 << 1 << plusFacile << 3 << 8;
    // Outside the first try, problems 7 and 4 go to state 6 with code 2 and the teacher is called;
    // the worth depends on the number (2 for 7, 1 for 4).
    QTest::newRow("5 probleme 7") << 7 << 5 << false << 6 << 2 << prof << 2 << 7;
    QTest::newRow("5 probleme 4") << 4 << 5 << false << 6 << 2 << prof << 1 << 4;
    // State 6 failed goes back to state 3 and keeps problem 8.
    QTest::newRow("6 devient 3") << 8 << 6 << false << 3 << 2 << prof << 2 << 8;
}

void TestActiviteEcrite::etatCinqEtSix()
{
    QFETCH(int, numero);
    QFETCH(int, etat);
    QFETCH(bool, premierEssai);
    QFETCH(int, etatApres);
    QFETCH(int, coderetour);
    QFETCH(QString, message);
    QFETCH(int, valeurApres);
    QFETCH(int, itemApres);

    nouvelleLecon(3);
    fichiereleve &e = session().eleve;
    e.itemcourant = numero;
    ActiviteEcrite a;
    a.ouvrir();
    // Without this sequence, writing state 5 straight into etatsitems makes the next try count as
    // not the first.
    if (premierEssai) {
        // Presented in state 1, then failed as base, help solved, failed again: still
        // the first try of this problem.
        a.presenter();
        a.verifier(QStringLiteral("1"));
        a.presenter();
        a.verifier(justeAide(numero));
        a.presenter();
        a.verifier(QStringLiteral("1"));
        QCOMPARE(e.etatsitems[static_cast<size_t>(numero - 1)], 5);
    } else {
        e.etatsitems[static_cast<size_t>(numero - 1)] = etat;
    }
    const int points = e.pointsecrits;
    const Presentation p = a.presenter();
    QCOMPARE(p.etat, etat);
    QCOMPARE(a.premierEssai(), premierEssai);
    const Issue i = a.verifier(QStringLiteral("1"));
    QCOMPARE(i.message, message);
    QCOMPARE(i.coderetour, coderetour);
    QCOMPARE(e.etatsitems[static_cast<size_t>(numero - 1)], etatApres);
    QCOMPARE(a.valeur(), valeurApres);
    QCOMPARE(e.itemcourant, itemApres);
    // Each of these failures costs exactly 4 points, whatever the state.
    QCOMPARE(e.pointsecrits, points - 4);
    // A problem in state 6 is presented as state 6, but the activity's own state afterwards is 3.
    if (etat == 6)
        QCOMPARE(a.etat(), 3);
}

void TestActiviteEcrite::estimation()
{
    nouvelleLecon(3);
    ActiviteEcrite a;
    a.ouvrir();
    a.presenter();
    const QuestionEstimation q = a.question();
    QVERIFY(q.choix);
    // Choice b of "5/10/20/40" appears as "B) 10 BILLES"; the capital 'B' given below is accepted
    // for the expected 'b'.
    QVERIFY(q.question.contains(QStringLiteral("B) 10 BILLES")));
    // A wrong estimate costs 1 point and lowers the worth from 5 to 4.
    QVERIFY(!a.repondreEstimation(QLatin1Char('C')));
    QCOMPARE(session().eleve.pointsecrits, 129);
    QCOMPARE(a.valeur(), 4);
    // A second wrong reply costs a point again but the worth stays 4.
    QVERIFY(!a.repondreEstimation(QLatin1Char('A')));
    QCOMPARE(session().eleve.pointsecrits, 128);
    QCOMPARE(a.valeur(), 4);
    QVERIFY(a.repondreEstimation(QLatin1Char('B')));
    QCOMPARE(session().eleve.pointsecrits, 128);
    QCOMPARE(a.verifier(juste(7)).verdict, Verdict::juste);
    // Solving after two wrong estimates adds only 4 circles.
    QCOMPARE(session().eleve.cerclesremplis, 4);
}

void TestActiviteEcrite::uniteRefuseeNeChangeRien()
{
    nouvelleLecon(3);
    ActiviteEcrite a;
    a.ouvrir();
    a.presenter();
    // An unexpected unit is refused without any message, points, circles or state change, and the
    // same problem can be answered again.
    const Issue i = a.verifier(QStringLiteral("7 CHATS"));
    QCOMPARE(i.verdict, Verdict::uniteRefusee);
    QCOMPARE(i.jugement.uniteAttendue, QStringLiteral("BILLES"));
    QVERIFY(i.message.isEmpty());
    const fichiereleve &e = session().eleve;
    QCOMPARE(e.pointsecrits, 130);
    QCOMPARE(e.cerclesremplis, 0);
    QCOMPARE(e.etatsitems[6], 1);
    QCOMPARE(a.verifier(juste(7)).verdict, Verdict::juste);
}

void TestActiviteEcrite::tousResolusALOuverture()
{
    nouvelleLecon(3);
    // With every problem already solved, opening puts all ten back in state 1 and starts on
    // problem 7, which becomes the first recent problem.
    session().eleve.etatsitems.fill(0);
    ActiviteEcrite a;
    a.ouvrir();
    QCOMPARE(session().eleve.etatsitems, etats({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    QCOMPARE(a.presenter().numero, 7);
    QCOMPARE(a.derniersenonces()[0], 7);
    QCOMPARE(a.nombreDerniers(), 1);
}

void TestActiviteEcrite::reprise()
{
    // A pupil who left on problem 4 in state 5, with 12 circles and 100 points.
    nouvelleLecon(3);
    fichiereleve &e = session().eleve;
    e.itemcourant = 4;
    // Problem 5 is solved (state 0), so moving forward from 4 lands on 6 after the right answer.
    e.etatsitems = etats({0, 1, 1, 5, 0, 1, 0, 1, 1, 1});
    e.cerclesremplis = 12;
    e.pointsecrits = 100;
    ActiviteEcrite a;
    a.ouvrir();
    const Presentation p = a.presenter();
    QCOMPARE(p.numero, 4);
    QCOMPARE(p.etat, 5);
    QVERIFY(p.guide && !p.aide);
    // Problem 4 in state 5 is guided, not a help problem, and worth 1: 12 circles become 13 and no
    // points are lost.
    QCOMPARE(p.valeur, 1);
    QCOMPARE(a.verifier(juste(4)).coderetour, 1);
    QCOMPARE(e.cerclesremplis, 13);
    QCOMPARE(e.pointsecrits, 100);
    QCOMPARE(e.itemcourant, 6);
}

void TestActiviteEcrite::informationGuidee()
{
    nouvelleLecon(3);
    session().tableenonces[6].information = QStringLiteral("3");
    fichiereleve &e = session().eleve;
    e.etatsitems[6] = 5;
    // The callback turns a note number into its text; the activity uses it for a guided problem's
    // information.
    ActiviteEcrite a([](int n) { return QStringLiteral("texte de la note %1").arg(n); });
    a.ouvrir();
    Presentation p = a.presenter();
    QCOMPARE(p.information.value_or(QString()), QStringLiteral("texte de la note 3"));
    // Note 0 on a choice question names the expected choice.
    session().tableenonces[6].information = QStringLiteral("0");
    p = a.presenter();
    // With note 0 on a choice question, the information names the expected estimate, here choice
    // b, "10 BILLES".
    QCOMPARE(p.information.value_or(QString()), QStringLiteral(" La réponse est environ") + crlf
                                                     + QStringLiteral("10 BILLES."));
}

void TestActiviteEcrite::choix_data()
{
    QTest::addColumn<QList<int>>("etatsInitiaux");
    QTest::addColumn<int>("surEcran");
    QTest::addColumn<bool>("enArriere");
    QTest::addColumn<int>("choisi");
    QTest::addColumn<QList<int>>("etatsApres"); // empty: unchanged

    const QList<int> tous{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // From 7, forward gives 8 and backward goes down by two to 5.
    QTest::newRow("en avant") << tous << 7 << false << 8 << QList<int>{};
    QTest::newRow("en arriere par deux") << tous << 7 << true << 5 << QList<int>{};
    // Backward from 7 skips the solved 5 and 3 and stops on 1.
    QTest::newRow("en arriere saute les resolus") << QList<int>{1, 1, 0, 1, 0, 1, 1, 1, 1, 1} << 7 << true
                                                  << 1 << QList<int>{};
    // Nothing 2 by 2 below: c becomes 0 and the forward look runs from 1.
    QTest::newRow("en arriere puis depuis 1") << QList<int>{0, 1, 0, 1, 0, 1, 1, 1, 1, 1} << 7 << true
                                              << 2 << QList<int>{};
    // Forward from 10 gives 9.
    QTest::newRow("en avant depuis 10") << tous << 10 << false << 9 << QList<int>{};
    // Problems 1 to 9 solved: 6 to 9 are to do again, and the look starts from 9.
    QTest::newRow("1 a 9 resolus") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1} << 10 << true << 7
                                   << QList<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    // A recent problem that is the only one pending is chosen again.
    QTest::newRow("seul le recent reste") << QList<int>{0, 0, 0, 0, 0, 0, 0, 1, 0, 0} << 8 << false << 8
                                          << QList<int>{};
}

void TestActiviteEcrite::choix()
{
    QFETCH(QList<int>, etatsInitiaux);
    QFETCH(int, surEcran);
    QFETCH(bool, enArriere);
    QFETCH(int, choisi);
    QFETCH(QList<int>, etatsApres);
    nouvelleLecon(3);
    fichiereleve &e = session().eleve;
    for (int i = 0; i < 10; ++i)
        e.etatsitems[static_cast<size_t>(i)] = etatsInitiaux[i];
    e.itemcourant = surEcran;
    ActiviteEcrite a;
    a.ouvrir();
    QCOMPARE(a.presenter().numero, surEcran);
    a.choisirenonce(enArriere);
    QCOMPARE(e.itemcourant, choisi);
    // A chosen problem never counts as a first try.
    QVERIFY(!a.premierEssai());
    const QList<int> attendus = etatsApres.isEmpty() ? etatsInitiaux : etatsApres;
    for (int i = 0; i < 10; ++i)
        QCOMPARE(e.etatsitems[static_cast<size_t>(i)], attendus[i]);
}

void TestActiviteEcrite::derniersEnonces()
{
    nouvelleLecon(3);
    ActiviteEcrite a;
    a.ouvrir();
    a.presenter(); // 7
    // Forward from 7 again and again: 8, 9, 10 then, all of 7..10 recent, the
    // fallback takes 6 (not recent).
    for (int attendu : {8, 9, 10}) {
        a.choisirenonce(false);
        QCOMPARE(session().eleve.itemcourant, attendu);
    }
    // Four recent entries, the fifth still 0.
    QCOMPARE(a.nombreDerniers(), 4);
    QCOMPARE(a.derniersenonces(), (std::array<int, 5>{7, 8, 9, 10, 0}));
    a.choisirenonce(false);
    QCOMPARE(session().eleve.itemcourant, 6);
    // The fifth entry was reached: entries move down, the count is 4 again and the
    // fifth entry keeps its value.
    QCOMPARE(a.nombreDerniers(), 4);
    QCOMPARE(a.derniersenonces(), (std::array<int, 5>{8, 9, 10, 6, 6}));
}

void TestActiviteEcrite::rechercheSansFinSeTermine()
{
    // On problem 2 with only problems 1 and 2 pending, no look of the search reaches
    // problem 1: the search ends on the lowest pending problem.
    nouvelleLecon(3);
    fichiereleve &e = session().eleve;
    e.etatsitems = etats({1, 4, 0, 0, 0, 0, 0, 0, 0, 0});
    e.itemcourant = 2;
    ActiviteEcrite a;
    a.ouvrir();
    QCOMPARE(a.presenter().numero, 2);
    // Backward from 2 reaches 1, and forward from 1 stays on 1, so neither direction loops
    // forever.
    a.choisirenonce(true);
    QCOMPARE(e.itemcourant, 1);
    a.choisirenonce(false);
    QCOMPARE(e.itemcourant, 1);
    // Problem 1 solved next: problem 2, the only one left, is chosen whichever way
    // the search goes.
    e.etatsitems[0] = 0;
    a.presenter();
    a.choisirenonce(false);
    QCOMPARE(e.itemcourant, 2);
}

QTEST_GUILESS_MAIN(TestActiviteEcrite)
#include "tst_activiteecrite.moc"
