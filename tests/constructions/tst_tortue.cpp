/*
 * Exercises tableaueleve, the board driven by typed commands: AV and RE move, GA and DR turn, and
 * EF takes back the last movement. executercommande reports through an issuecommande how each text
 * was taken, and its bool says whether Enter was pressed. The tests check headings and positions,
 * each kind of refusal, that a refusal leaves the board as it was, and the limits on movements and
 * lines. They also check pliercommande's folding of typed letters and the arrow that
 * dessinertortue draws.
 */
#include "constructions/tortue.h"

#include <QtTest/QtTest>

namespace {

// Runs the commands with Enter, one after the other; returns the last issue.
issuecommande jouer(tableaueleve &t, const QStringList &commandes)
{
    // With no commands the issue stays rien.
    issuecommande r = issuecommande::rien;
    for (const QString &c : commandes)
        r = t.executercommande(c, true);
    return r;
}

} // namespace

class TestTortue : public QObject {
    Q_OBJECT
private slots:
    void caps_data();
    void caps();
    void issues_data();
    void issues();
    void rienNeBougeSurRefus_data();
    void rienNeBougeSurRefus();
    void effacer_data();
    void effacer();
    void lesToursComptent();
    void trenteDeuxiemeLigne();
    void pliage_data();
    void pliage();
    void fleche();
};

void TestTortue::caps_data()
{
    QTest::addColumn<QStringList>("commandes");
    QTest::addColumn<int>("cap");
    QTest::addColumn<QPoint>("position");
    const QStringList vide;
    // y grows downward: heading 90 moves up, from y 50 to 29.
    QTest::newRow("GA 90 puis AV 21 monte") << QStringList{"GA 90", "AV 21"} << 90 << QPoint(50, 29);
    // Headings count counterclockwise from the right, so a right turn of 90 from 0 gives 270.
    QTest::newRow("DR 90 depuis 0 donne 270") << QStringList{"DR 90"} << 270 << QPoint(50, 50);
    QTest::newRow("DR 90 puis AV 21 descend") << QStringList{"DR 90", "AV 21"} << 270 << QPoint(50, 71);
    // A heading of 360 is kept rather than brought back to 0; a further left turn of 30 then gives
    // 30, and a right turn of 30 gives 330.
    QTest::newRow("GA 180 depuis 180 donne 360") << QStringList{"GA 180", "GA 180"} << 360 << QPoint(50, 50);
    QTest::newRow("puis GA 30 donne 30") << QStringList{"GA 180", "GA 180", "GA 30"} << 30 << QPoint(50, 50);
    QTest::newRow("DR 30 depuis 360 donne 330") << QStringList{"GA 180", "GA 180", "DR 30"} << 330
                                                << QPoint(50, 50);
    QTest::newRow("RE recule") << QStringList{"RE 21"} << 0 << QPoint(29, 50);
    // Spaces between and around the letters and the number are optional.
    QTest::newRow("sans blanc ni casse") << QStringList{"AV10"} << 0 << QPoint(60, 50);
    QTest::newRow("blancs autour") << QStringList{"  AV 10 "} << 0 << QPoint(60, 50);
}

void TestTortue::caps()
{
    QFETCH(QStringList, commandes);
    QFETCH(int, cap);
    QFETCH(QPoint, position);
    tableaueleve t;
    t.commencer(QPoint(50, 50));
    QCOMPARE(jouer(t, commandes), issuecommande::executee);
    QCOMPARE(t.position().cap, cap);
    QCOMPARE(QPoint(t.position().x, t.position().y), position);
    // Every executed command, turns included, adds one movement.
    QCOMPARE(t.mouvements().size(), commandes.size());
}

void TestTortue::issues_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("entree");
    QTest::addColumn<issuecommande>("issue");
    // Without Enter, a partial text gives a hint: AV or RE asks for a length and GA or DR for an
    // angle, even with a number started.
    QTest::newRow("vide") << "" << true << issuecommande::rien;
    QTest::newRow("une lettre sans entree") << "A" << false << issuecommande::rien;
    QTest::newRow("une lettre avec entree") << " A " << true << issuecommande::unelettre;
    QTest::newRow("AV invite la longueur") << "AV" << false << issuecommande::inviteLongueur;
    QTest::newRow("RE invite la longueur") << "RE 4" << false << issuecommande::inviteLongueur;
    QTest::newRow("GA invite l'angle") << "GA" << false << issuecommande::inviteAngle;
    QTest::newRow("DR invite l'angle") << "DR 1" << false << issuecommande::inviteAngle;
    // Two unknown letters are reported at once, even without Enter. É differs from E, and lower
    // case is not folded here.
    QTest::newRow("inconnue sans entree") << "XY" << false << issuecommande::inconnue;
    QTest::newRow("E accent n'est pas EF") << QString::fromUtf8("ÉF") << true << issuecommande::inconnue;
    QTest::newRow("minuscules non pliees") << "av 10" << true << issuecommande::inconnue;
    // EF waits for Enter; after that only its first two letters count, so EFXX erases.
    QTest::newRow("EF sans entree") << "EF" << false << issuecommande::rien;
    QTest::newRow("EF suivi de n'importe quoi") << "EFXX" << true << issuecommande::effacee;
    // These inputs are each refused: a missing number, a leading zero, 11, 20 or 90 as a length,
    // 10 as an angle, and a second number.
    QTest::newRow("AV seul") << "AV" << true << issuecommande::nombrerefuse;
    QTest::newRow("AV 010") << "AV 010" << true << issuecommande::nombrerefuse;
    QTest::newRow("AV 11") << "AV 11" << true << issuecommande::nombrerefuse;
    // 20 is the dots' spacing, not one of the lengths.
    QTest::newRow("AV 20") << "AV 20" << true << issuecommande::nombrerefuse;
    QTest::newRow("angle pour une longueur") << "AV 90" << true << issuecommande::nombrerefuse;
    QTest::newRow("longueur pour un angle") << "GA 10" << true << issuecommande::nombrerefuse;
    QTest::newRow("deux nombres") << "AV 5 5" << true << issuecommande::nombrerefuse;
    // From x 84, RE 84 would end on the left edge at x 0 and AV 84 at x 168, past the right edge,
    // so both are refused as leaving the board.
    QTest::newRow("RE 84 au bord gauche") << "RE 84" << true << issuecommande::sortie;
    QTest::newRow("AV 84 au bord droit") << "AV 84" << true << issuecommande::sortie;
    QTest::newRow("GA 180") << "GA 180" << true << issuecommande::executee;
}

void TestTortue::issues()
{
    QFETCH(QString, texte);
    QFETCH(bool, entree);
    QFETCH(issuecommande, issue);
    tableaueleve t;
    // 84 units from the left edge: RE 84 would end on x = 0.
    t.commencer(QPoint(84, 45));
    QCOMPARE(t.executercommande(texte, entree), issue);
    if (issue == issuecommande::inconnue)
        QCOMPARE(t.inconnue(), texte.trimmed().left(2));
}

void TestTortue::rienNeBougeSurRefus_data()
{
    QTest::addColumn<QString>("texte");
    QTest::newRow("sortie") << "RE 84";
    QTest::newRow("nombre refuse") << "GA 20";
    QTest::newRow("inconnue") << "ZZ 10";
    QTest::newRow("une lettre") << "A";
}

void TestTortue::rienNeBougeSurRefus()
{
    QFETCH(QString, texte);
    tableaueleve t;
    t.commencer(QPoint(84, 45));
    // The setup leaves the turtle at (84, 35), heading 0, with one line and three movements.
    jouer(t, {"GA 90", "AV 10", "DR 90"});
    const QList<QLine> lignes = t.lignes();
    const tortue avant = t.position();
    t.executercommande(texte, true);
    QCOMPARE(t.lignes(), lignes);
    QCOMPARE(t.mouvements().size(), 3);
    QCOMPARE(t.position().x, avant.x);
    QCOMPARE(t.position().y, avant.y);
    QCOMPARE(t.position().cap, avant.cap);
}

void TestTortue::effacer_data()
{
    QTest::addColumn<QStringList>("commandes");
    QTest::addColumn<int>("cap");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("mouvements");
    // EF on an empty list is still reported as effacee and changes nothing.
    QTest::newRow("liste vide") << QStringList{"EF"} << 0 << QPoint(50, 50) << 0 << 0;
    // EF removes the last movement; after a turn only the heading goes back, and the line stays.
    QTest::newRow("apres un tour: le cap seul") << QStringList{"AV 10", "GA 90", "EF"} << 0 << QPoint(60, 50) << 1 << 1;
    // After a move, the turtle goes back to that move's start and its line is removed, while the
    // heading stays at 90.
    QTest::newRow("apres un trait") << QStringList{"AV 10", "GA 90", "AV 10", "EF"} << 90 << QPoint(60, 50) << 1 << 2;
    // Each EF takes off one more movement.
    QTest::newRow("deux fois") << QStringList{"AV 10", "GA 90", "AV 10", "EF", "EF"} << 0 << QPoint(60, 50) << 1
                               << 1;
    // The second EF finds nothing left and is still reported as effacee.
    QTest::newRow("tout") << QStringList{"AV 10", "EF", "EF"} << 0 << QPoint(50, 50) << 0 << 0;
}

void TestTortue::effacer()
{
    QFETCH(QStringList, commandes);
    QFETCH(int, cap);
    QFETCH(QPoint, position);
    QFETCH(int, lignes);
    QFETCH(int, mouvements);
    tableaueleve t;
    t.commencer(QPoint(50, 50));
    QCOMPARE(jouer(t, commandes), issuecommande::effacee);
    QCOMPARE(t.position().cap, cap);
    QCOMPARE(QPoint(t.position().x, t.position().y), position);
    QCOMPARE(t.lignes().size(), lignes);
    QCOMPARE(t.mouvements().size(), mouvements);
}

void TestTortue::lesToursComptent()
{
    // Sixty turns fill the list though nothing is drawn; the 61st command is refused
    // and clears the board.
    tableaueleve t;
    t.commencer(QPoint(50, 50));
    // 59 turns and one move make 60 movements with a single line.
    for (int i = 0; i < 59; ++i)
        QCOMPARE(t.executercommande(QStringLiteral("GA 30"), true), issuecommande::executee);
    QCOMPARE(t.executercommande(QStringLiteral("AV 10"), true), issuecommande::executee);
    QCOMPARE(t.mouvements().size(), 60);
    QCOMPARE(t.lignes().size(), 1);
    // The refusal clears movements and lines and puts the turtle back at its start with heading 0.
    QCOMPARE(t.executercommande(QStringLiteral("GA 30"), true), issuecommande::tropdemouvements);
    QVERIFY(t.mouvements().isEmpty());
    QVERIFY(t.lignes().isEmpty());
    QCOMPARE(t.position().cap, 0);
    QCOMPARE(QPoint(t.position().x, t.position().y), QPoint(50, 50));
}

void TestTortue::trenteDeuxiemeLigne()
{
    tableaueleve t;
    t.commencer(QPoint(40, 45));
    // Alternating AV and RE keeps the turtle between x 40 and 50, so no line leaves the board.
    for (int i = 0; i < 31; ++i)
        QCOMPARE(t.executercommande(i % 2 ? QStringLiteral("RE 10") : QStringLiteral("AV 10"), true),
                 issuecommande::executee);
    QCOMPARE(t.lignes().size(), 31);
    // EF still works at the limit.
    QCOMPARE(t.executercommande(QStringLiteral("EF"), true), issuecommande::effacee);
    // EF removes the last line, so one more line is accepted, bringing the count back to 31.
    QCOMPARE(t.lignes().size(), 30);
    QCOMPARE(t.executercommande(QStringLiteral("RE 10"), true), issuecommande::executee);
    // A turn too is refused once 31 lines are drawn.
    QCOMPARE(t.executercommande(QStringLiteral("GA 90"), true), issuecommande::tropdemouvements);
    // This refusal clears the board just as too many movements do.
    QVERIFY(t.lignes().isEmpty());
    QVERIFY(t.mouvements().isEmpty());
    // A refused number does not reach the limit's check.
    QCOMPARE(t.executercommande(QStringLiteral("AV 11"), true), issuecommande::nombrerefuse);
}

void TestTortue::pliage_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("devient");
    // pliercommande turns lower-case letters, accented ones included, into plain capitals, while
    // an accented capital is kept.
    QTest::newRow("e accent") << QString::fromUtf8("é") << "E";
    QTest::newRow("x") << "x" << "X";
    QTest::newRow("toutes les minuscules accentuees") << QString::fromUtf8("àâéèêìîòôùûç") << "AAEEEIIOOUUC";
    QTest::newRow("E majuscule accent garde") << QString::fromUtf8("É") << QString::fromUtf8("É");
    // Digits and blanks pass through unchanged.
    QTest::newRow("chiffres et blancs") << "av 10" << "AV 10";
}

void TestTortue::pliage()
{
    QFETCH(QString, tape);
    QFETCH(QString, devient);
    QCOMPARE(pliercommande(tape), devient);
}

void TestTortue::fleche()
{
    // Heading 0 at (50, 50): the base crosses the point upright, the tip lies
    // about 11 units to the right; the last line closes the triangle.
    const QList<QLine> f = dessinertortue(tortue{50, 50, 0});
    QCOMPARE(f.size(), 4);
    QCOMPARE(f[0], QLine(50, 50, 50, 45));
    QCOMPARE(f[1], QLine(50, 45, 50, 54));
    QCOMPARE(f[2].p2(), QPoint(61, 50));
    QCOMPARE(f[3].p2(), QPoint(50, 45));
    // The arrow may stick out of the board: it is never refused.
    const QList<QLine> bord = dessinertortue(tortue{130, 1, 90});
    QCOMPARE(bord.size(), 4);
    // At heading 90 from y 1 the tip points up and ends above the board, with y below 0.
    QVERIFY(bord[2].p2().y() < 0);
}

QTEST_GUILESS_MAIN(TestTortue)
#include "tst_tortue.moc"
