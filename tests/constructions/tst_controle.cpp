/*
 * Checks the construction activity's control rules against fixed numbers: the sample grid and its
 * staggered columns at several scales, the one- or two-pass verdict on sample counts, the
 * countdown of the time left, the points and messages after a reproduced or failed drawing, and
 * the final percentage and its wording. Tests that read or write session() first create a
 * DossierTemporaire in the same scope and then set the pupil-record fields they need, so each
 * starts from values it sets itself. Failure tests call echouerdessin repeatedly on one record, so
 * the order of calls fixes the try count and the message expected.
 */
#include "constructions/controle.h"
#include "core/etatsession.h"

#include "support/dossiertemporaire.h"

#include <QtTest/QtTest>

namespace {

// A drawing of five segments (L = 36) numbered 1: worth 15 points, 65 seconds.
dessin dessinDe15()
{
    // Only numero, longueur, valeurdessin and tempsalloue are set; the segment list is left as
    // default-constructed.
    dessin d;
    d.numero = 1;
    d.longueur = 36;
    d.valeurdessin = 15;
    d.tempsalloue = 65;
    return d;
}

} // namespace

// Slots with a _data twin run once per row of that data; the others run once.
class TestControle : public QObject {
    Q_OBJECT
private slots:
    void grille_data();
    void grille();
    void passes_data();
    void passes();
    void temps_data();
    void temps();
    void succes_data();
    void succes();
    void conseils();
    void echecLent();
    void dernierDessinEchoue();
    void tempsEpuiseApresEchec();
    void pourcentage_data();
    void pourcentage();
    void fin();
};

void TestControle::grille_data()
{
    QTest::addColumn<float>("f");
    QTest::addColumn<int>("ymin");
    QTest::addColumn<int>("ymax");
    QTest::addColumn<int>("xmax");
    QTest::addColumn<int>("echantillons");
    QTest::addColumn<int>("xmin");
    // The sample count is rows times every other column: at 1, 90 - 1 + 1 = 90 rows by (130 - 1) /
    // 2 + 1 = 65 columns; at 3.2, 288 - 3 + 1 = 286 rows by (416 - 3) / 2 + 1 = 207 columns.
    QTest::newRow("1") << 1.0f << 1 << 90 << 130 << 90 * 65 << 1;
    // 1.6 rounds to 2; 90 x 1.6 = 144, 130 x 1.6 = 208.
    QTest::newRow("1,6") << 1.6f << 2 << 144 << 208 << 143 * 104 << 2;
    // 3.2 rounds to 3; 90 x 3.2 = 288, 130 x 3.2 = 416.
    QTest::newRow("3,2") << 3.2f << 3 << 288 << 416 << 286 * 207 << 3;
}

void TestControle::grille()
{
    QFETCH(float, f);
    QFETCH(int, ymin);
    QFETCH(int, ymax);
    QFETCH(int, xmax);
    QFETCH(int, echantillons);
    QFETCH(int, xmin);
    const grillescan g = grilleechantillons(f);
    QCOMPARE(g.ymin, ymin);
    QCOMPARE(g.ymax, ymax);
    QCOMPARE(g.xmax, xmax);
    QCOMPARE(g.xmin, xmin);
    int n = 0;
    // At 1 the expected largest x is 1 + 128 + 1 = 130, equal to xmax; at 1.6 it is 2 + 206 + 1 =
    // 209, one past xmax 208.
    int xplusgrand = 0;
    // Starts true and is and-ed over every sample, so a single sample off the staggered pattern
    // makes it false.
    bool decale = true;
    // The callback returns false for every sample and only counts the calls it receives.
    compterechantillons(f, [&](int x, int y) {
        ++n;
        xplusgrand = std::max(xplusgrand, x);
        // Odd rows are shifted by one column.
        decale = decale && ((x - g.xmin) % 2 == y % 2);
        return false;
    });
    QCOMPARE(n, echantillons);
    QVERIFY(decale);
    // On odd rows the last column lies one beyond the last j.
    QCOMPARE(xplusgrand, xmin + (xmax - xmin) / 2 * 2 + 1);
}

void TestControle::passes_data()
{
    QTest::addColumn<QList<int>>("comptes");
    QTest::addColumn<bool>("secondepasse");
    QTest::addColumn<bool>("reussi");
    // From these rows, a first count of 0 asks for a second pass and any other first count gives
    // the verdict at once; a count of 1 still succeeds and a count of 2 fails, in either pass.
    QTest::newRow("rien de plus, tout couvert") << QList<int>{0, 0} << true << true;
    QTest::newRow("un echantillon au second passage") << QList<int>{0, 1} << true << true;
    QTest::newRow("une ligne de trop") << QList<int>{0, 2} << true << false;
    QTest::newRow("un echantillon non couvert") << QList<int>{1} << false << true;
    QTest::newRow("une ligne manquante") << QList<int>{2} << false << false;
}

void TestControle::passes()
{
    QFETCH(QList<int>, comptes);
    QFETCH(bool, secondepasse);
    QFETCH(bool, reussi);
    passescontrole p;
    p.commencer();
    // commencer comes before any ajouter; the second ajouter is made only when the first one asked
    // for a second pass, and it must then return verdict.
    const auto premiere = p.ajouter(comptes[0]);
    QCOMPARE(premiere == passescontrole::suite::secondepasse, secondepasse);
    if (secondepasse) {
        QVERIFY(p.secondepasseattendue());
        QCOMPARE(p.ajouter(comptes[1]), passescontrole::suite::verdict);
    }
    QCOMPARE(p.reussi(), reussi);
}

void TestControle::temps_data()
{
    QTest::addColumn<double>("debut");
    QTest::addColumn<double>("maintenant");
    QTest::addColumn<int>("restant");
    // Every row starts from 420 seconds left: 40 s leaves 380, 40.5 s also leaves 380 (the half
    // rounds to the even 40), 2000 s leaves -580 as if 1000 s had passed, and 86390 to 20 counts
    // the 30 s across midnight, leaving 390.
    QTest::newRow("40 secondes") << 36000.0 << 36040.0 << 380;
    QTest::newRow("moitie vers le pair") << 36000.0 << 36040.5 << 380;
    QTest::newRow("plus de 1000 secondes") << 36000.0 << 38000.0 << -580;
    QTest::newRow("minuit passe") << 86390.0 << 20.0 << 390;
}

void TestControle::temps()
{
    QFETCH(double, debut);
    QFETCH(double, maintenant);
    QFETCH(int, restant);
    DossierTemporaire dossier;
    session().eleve.tempsrestant = 420;
    // tempsrestant is expected to lose the elapsed seconds computed from the two clock readings.
    decompter(debut, maintenant);
    QCOMPARE(session().eleve.tempsrestant, restant);
}

void TestControle::succes_data()
{
    QTest::addColumn<int>("essais");
    QTest::addColumn<double>("temps");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<int>("points");
    // The drawing is worth 15 and allows 65 seconds: a first try adds 10, a quick one adds 12 at
    // 40 s and 4 at 64.5 s, and nothing at 65 s; a second try gets neither bonus even at 5 s.
    QTest::newRow("premier essai rapide")
        << 0 << 40.0
        << QStringList{"15 points pour avoir reproduit le dessin.",
                       "10 points pour l'avoir réussi au premier essai.",
                       "12 points pour l'avoir fait rapidement.", "Ce dessin ajoute donc 37 points."}
        << 37;
    QTest::newRow("premier essai lent")
        << 0 << 65.0
        << QStringList{"15 points pour avoir reproduit le dessin.",
                       "10 points pour l'avoir réussi au premier essai.", "Ce dessin ajoute donc 25 points."}
        << 25;
    QTest::newRow("juste sous le temps") << 0 << 64.5
                                         << QStringList{"15 points pour avoir reproduit le dessin.",
                                                        "10 points pour l'avoir réussi au premier essai.",
                                                        "4 points pour l'avoir fait rapidement.",
                                                        "Ce dessin ajoute donc 29 points."}
                                         << 29;
    QTest::newRow("second essai sans bonus")
        << 1 << 5.0
        << QStringList{"15 points pour avoir reproduit le dessin.", "Ce dessin ajoute donc 15 points."} << 15;
}

void TestControle::succes()
{
    QFETCH(int, essais);
    QFETCH(double, temps);
    QFETCH(QStringList, lignes);
    QFETCH(int, points);
    DossierTemporaire dossier;
    fichiereleve &e = session().eleve;
    e.numerodessin = 1;
    e.essaisdessin = essais;
    e.totaldessins = 100;
    e.pointsconstructions = 8;
    const dessin d = dessinDe15();
    // pointsdessin goes in as the drawing's worth and comes back as the total announced on the
    // last line.
    int pointsdessin = d.valeurdessin;
    QCOMPARE(reussirdessin(d, pointsdessin, temps), lignes);
    QCOMPARE(pointsdessin, points);
    QCOMPARE(e.numerodessin, 2);
    // pointsconstructions grows by 60 in every row, whatever the drawing added (15 to 37), while
    // totaldessins grows by exactly the drawing's points.
    QCOMPARE(e.pointsconstructions, 8 + 60);
    QCOMPARE(e.totaldessins, 100 + points);
    QCOMPARE(e.essaisdessin, 0);
}

void TestControle::conseils()
{
    // Four slow failures on one drawing, then the next drawing.
    DossierTemporaire dossier;
    fichiereleve &e = session().eleve;
    e.numerodessin = 7;
    e.tempsrestant = 300;
    const dessin d = dessinDe15();
    // Each check comes after the 65 seconds allowed; the message changes with the try count, and
    // the fourth failure moves to drawing 8 and resets the tries.
    QCOMPARE(echouerdessin(d, 70), QStringLiteral("Tu peux faire mieux."));
    QCOMPARE(echouerdessin(d, 70), QStringLiteral("Mesure bien les lignes."));
    QCOMPARE(echouerdessin(d, 70), QStringLiteral("Mesure bien les lignes."));
    QCOMPARE(e.numerodessin, 7);
    QCOMPARE(e.essaisdessin, 3);
    QCOMPARE(echouerdessin(d, 70), QStringLiteral("Je vais présenter un autre dessin."));
    QCOMPARE(e.numerodessin, 8);
    QCOMPARE(e.essaisdessin, 0);
}

void TestControle::echecLent()
{
    // Whatever the tries, a check asked before the allowance has run out.
    DossierTemporaire dossier;
    fichiereleve &e = session().eleve;
    e.tempsrestant = 300;
    e.numerodessin = 7;
    // At 30 seconds, under the 65 allowed, five failures each give the same message, count as
    // tries, and never move to the next drawing.
    for (int k = 0; k < 5; ++k)
        QCOMPARE(echouerdessin(dessinDe15(), 30), QStringLiteral("Dessine plus lentement."));
    QCOMPARE(e.essaisdessin, 5);
    QCOMPARE(e.numerodessin, 7);
}

void TestControle::dernierDessinEchoue()
{
    DossierTemporaire dossier;
    fichiereleve &e = session().eleve;
    e.tempsrestant = 300;
    e.numerodessin = 200;
    e.essaisdessin = 3;
    // A fourth failure on drawing 200 returns no message, moves the number to 201, and no further
    // drawing is then possible.
    QVERIFY(echouerdessin(dessinDe15(), 70).isEmpty());
    QCOMPARE(e.numerodessin, 201);
    QVERIFY(!dessinsuivantpossible());
}

void TestControle::tempsEpuiseApresEchec()
{
    DossierTemporaire dossier;
    fichiereleve &e = session().eleve;
    e.tempsrestant = 59;
    e.numerodessin = 10;
    // With 59 seconds left a quick failure returns no message, still counts one try and keeps the
    // drawing.
    QVERIFY(echouerdessin(dessinDe15(), 30).isEmpty());
    QCOMPARE(e.essaisdessin, 1);
    QCOMPARE(e.numerodessin, 10);
    // Set to 60 seconds, a next drawing is possible.
    e.tempsrestant = 60;
    QVERIFY(dessinsuivantpossible());
}

void TestControle::pourcentage_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("restant");
    QTest::addColumn<int>("pourcentage");
    QTest::addColumn<QString>("appreciation");
    // The rows fit points x 100 / (420 - restant), rounded down and capped at 100: 240 / 420 gives
    // 57, 240 / 450 gives 53, 398 / 420 gives 94.76 hence 94, and 0 / 0 with 420 left gives 0.
    QTest::newRow("15, 20 et 25 points") << 240 << 0 << 57 << "DIFFICILEMENT";
    QTest::newRow("temps depasse") << 240 << -30 << 53 << "DIFFICILEMENT";
    QTest::newRow("plafond") << 900 << 0 << 100 << QString::fromUtf8("TRÈS FACILEMENT");
    QTest::newRow("95") << 399 << 0 << 95 << QString::fromUtf8("TRÈS FACILEMENT");
    QTest::newRow("94") << 398 << 0 << 94 << "FACILEMENT";
    QTest::newRow("75") << 315 << 0 << 75 << "FACILEMENT";
    QTest::newRow("60") << 252 << 0 << 60 << "ASSEZ FACILEMENT";
    QTest::newRow("45") << 189 << 0 << 45 << "DIFFICILEMENT";
    QTest::newRow("rien") << 0 << 0 << 0 << QString::fromUtf8("TRÈS DIFFICILEMENT");
    QTest::newRow("aucun temps ni point") << 0 << 420 << 0 << QString::fromUtf8("TRÈS DIFFICILEMENT");
}

void TestControle::pourcentage()
{
    QFETCH(int, points);
    QFETCH(int, restant);
    QFETCH(int, pourcentage);
    QFETCH(QString, appreciation);
    QCOMPARE(pourcentageconstructions(points, restant), pourcentage);
    QCOMPARE(::appreciation(pourcentage), appreciation);
}

void TestControle::fin()
{
    DossierTemporaire dossier;
    etatsession &s = session();
    fichiereleve &e = s.eleve;
    s.leconcourante = 12;
    e.resultatsconstructions = QByteArray(150, '0');
    e.indexactivite = 2;
    e.pointsconstructions = 240;
    e.tempsrestant = 0;
    e.essaisdessin = 2;
    e.numerodessin = 40;
    e.totaldessins = 321;
    s.sommesjour = {0, 0, 10};
    s.nombresjour = {0, 0, 1};
    // The lines are joined by a carriage return and line feed; 240 points with no time left gives
    // 57 percent, hence DIFFICILEMENT.
    QCOMPARE(finconstructions(), QStringLiteral("Le temps consacré à cette activité est terminé.\r\n"
                                                "Tu as reproduit DIFFICILEMENT les dessins présentés."));
    // The result is written at index 11 for lesson 12.
    QCOMPARE(e.resultatsconstructions[11], 'k');
    // The day's sum at index 2, the activity index before the call, grows by the 57 percent, and
    // its count grows by one.
    QCOMPARE(s.sommesjour[2], 67);
    QCOMPARE(s.nombresjour[2], 2);
    QCOMPARE(e.indexactivite, 3);
    QCOMPARE(e.pointsconstructions, 0);
    QCOMPARE(e.tempsrestant, 0);
    QCOMPARE(e.essaisdessin, 0);
    QCOMPARE(e.numerodessin, 40);
    QCOMPARE(e.totaldessins, 321);
}

QTEST_GUILESS_MAIN(TestControle)
#include "tst_controle.moc"
