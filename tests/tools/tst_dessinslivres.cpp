// The shipped drawings: the file in the data folder is exactly what the recipes
// make, every drawing is one a pupil can reproduce with the board's commands, and
// the recipe program refuses a recipe that breaks the pupil's rules.
#include "constructions/dessins.h"
#include "tools/dessins/recettes.h"

#include "support/dossiertemporaire.h"

#include <QFile>
#include <QtTest/QtTest>

namespace {

// Gives an empty array for a file that cannot be opened, and the size checks below then fail.
QByteArray lirefichier(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// On a read error this only warns and returns the list as lirerecettes left it. The callers' count
// against nombredessins then fails.
QList<recette> recetteslivrees()
{
    QList<recette> recettes;
    QString erreur;
    if (!lirerecettes(lirefichier(cheminrecettes()), recettes, erreur))
        qWarning("%s", qUtf8Printable(erreur));
    return recettes;
}

// A recipe of one drawing from its commands written as in the recipe file.
recette unerecette(int x, int y, const QString &commandes)
{
    // With numero 1, every refusal message begins with "dessin 1 ", and rejouerRefuse checks that.
    recette r;
    r.numero = 1;
    r.xdepart = x;
    r.ydepart = y;
    // Splits on '/', trims each piece and skips empty ones, so "GA45/AV21" and "AV 5 / RE 5" both
    // give the commands expected.
    for (const QString &c : commandes.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        r.commandes.append(c.trimmed());
    return r;
}

// Joins fois copies with '/', as on a recipe line. For example, 11 copies of "AV 5 / RE 5" give 22
// commands, and fois 0 gives an empty string.
QString repeter(const QString &commande, int fois)
{
    QStringList l;
    for (int i = 0; i < fois; ++i)
        l.append(commande);
    return l.join(QLatin1Char('/'));
}

// A recipe file of 200 small drawings, all different: drawing n goes right, up,
// then right again by lengths picked from the digits of n - 1.
QString recettesdessai()
{
    // With k = n − 1, the units digit picks the first length, the tens digit the second and the
    // hundreds digit the third. For n = 123, k = 122 gives 15, 15 and 10. Since k < 200, the third
    // length is only ever 5 or 10, and every k gives a different triple.
    static const int longueurs[] = {5, 10, 15, 21, 30, 42, 50, 60, 70, 84};
    QString t = QStringLiteral("# essai\n");
    for (int n = 1; n <= nombredessins; ++n) {
        const int k = n - 1;
        t += QStringLiteral("dessin %1 : essai\ndépart 1 88\n").arg(n);
        t += QStringLiteral("AV %1 / GA 90 / AV %2\nDR 90 / AV %3\n\n")
                 .arg(longueurs[k % 10]).arg(longueurs[(k / 10) % 10]).arg(longueurs[k / 100]);
    }
    return t;
}

} // namespace

class TestDessinsLivres : public QObject {
    Q_OBJECT
private slots:
    void fichierLivreEstCeluiDesRecettes();
    void chaqueDessinSeRejoueAuxCommandesDeLEleve();
    void dessinsDansLeTableau();
    void difficulteCroissante();
    void premiereCentaine();
    void departSurUnPoint();
    void rejouer_data();
    void rejouer();
    void rejouerRefuse_data();
    void rejouerRefuse();
    void lireRecettesRefuse_data();
    void lireRecettesRefuse();
    void fichierDessai();
    void fichierRefuse_data();
    void fichierRefuse();
};

void TestDessinsLivres::fichierLivreEstCeluiDesRecettes()
{
    DossierTemporaire d;
    QString erreur;
    // Rebuilds the drawings file from the shipped recipes into a temporary folder, to be compared
    // with the shipped file.
    QVERIFY2(fairedessins(cheminrecettes(), d.fichier(QStringLiteral("dessins")), erreur),
             qUtf8Printable(erreur));
    const QByteArray refait = d.lire(QStringLiteral("dessins"));
    // The file is made of fixed-size records, one per drawing, so its size checks the count.
    QCOMPARE(refait.size(), nombredessins * tailleenregistrement);
    const QByteArray livre =
        lirefichier(qEnvironmentVariable("QUENDRAL_DONNEES") + QStringLiteral("/dessins"));
    // Same sources, same bytes: a recipe changed without running fairedessins
    // again shows here.
    QVERIFY2(refait == livre, "data/dessins differs from the recipes: run fairedessins");
}

void TestDessinsLivres::chaqueDessinSeRejoueAuxCommandesDeLEleve()
{
    const QList<recette> recettes = recetteslivrees();
    QCOMPARE(recettes.size(), nombredessins);
    DossierTemporaire d;
    d.copierDonnee(QStringLiteral("dessins"));
    for (const recette &r : recettes) {
        tracerecette trace;
        QString erreur;
        // Each shipped recipe must replay under the pupil's rules and stay within the pupil's
        // limits on lines and commands.
        QVERIFY2(rejouerrecette(r, trace, erreur), qUtf8Printable(erreur));
        QVERIFY(trace.lignes.size() <= lignesmaxeleve);
        QVERIFY(trace.commandes <= commandesmaxeleve);

        dessin modele;
        // The model is read from the record numbered like the recipe. Recipe and record must then
        // agree on number, start point and every line.
        QVERIFY(liredessin(r.numero, modele));
        QCOMPARE(modele.numero, r.numero);
        QCOMPARE(QPoint(modele.xdepart, modele.ydepart), QPoint(r.xdepart, r.ydepart));
        const QList<QLine> lignesmodele = tracermodele(modele);
        // No segment of the record is skipped, and the pupil's commands draw
        // exactly the model's lines.
        QCOMPARE(lignesmodele.size(), modele.segments.size());
        QVERIFY2(lignesmodele == trace.lignes,
                 qPrintable(QStringLiteral("dessin %1").arg(r.numero)));
    }
}

void TestDessinsLivres::dessinsDansLeTableau()
{
    const QByteArray livre =
        lirefichier(qEnvironmentVariable("QUENDRAL_DONNEES") + QStringLiteral("/dessins"));
    QCOMPARE(livre.size(), nombredessins * tailleenregistrement);
    for (int n = 1; n <= nombredessins; ++n) {
        dessin d;
        // Drawing n is decoded from its own slice, which starts at byte (n − 1) ×
        // tailleenregistrement.
        QVERIFY(decoderdessin(livre.mid((n - 1) * tailleenregistrement, tailleenregistrement), n, d));
        const QString ou = QStringLiteral("dessin %1").arg(n);
        QVERIFY2(d.segments.size() >= 1 && d.segments.size() <= segmentsmaxdessin, qPrintable(ou));
        // A start point must have x from 1 to 130 and y from 1 to 90.
        QVERIFY2(d.xdepart > 0 && d.xdepart <= 130 && d.ydepart > 0 && d.ydepart <= 90,
                 qPrintable(ou));
        QPoint courant(d.xdepart, d.ydepart);
        for (const segment &s : d.segments) {
            QVERIFY2(s.longueur != 0, qPrintable(ou));
            // Each segment must have a nonzero length and be accepted by tracersegment as a model
            // line from the running point.
            QVERIFY2(tracersegment(courant, s.cap, s.longueur, genretrait::modele), qPrintable(ou));
        }
    }
}

void TestDessinsLivres::difficulteCroissante()
{
    const QByteArray livre =
        lirefichier(qEnvironmentVariable("QUENDRAL_DONNEES") + QStringLiteral("/dessins"));
    QCOMPARE(livre.size(), nombredessins * tailleenregistrement);
    // Drawings are taken in blocks of 20. Each block's mean segment count must not fall below the
    // previous block's, and the first block is compared with 0.
    constexpr int bloc = 20;
    double moyenneprecedente = 0.0;
    int plusgrand = 0;
    for (int debut = 1; debut <= nombredessins; debut += bloc) {
        int total = 0;
        for (int n = debut; n < debut + bloc; ++n) {
            dessin d;
            QVERIFY(decoderdessin(livre.mid((n - 1) * tailleenregistrement, tailleenregistrement), n, d));
            total += d.segments.size();
            // Only in the first block, drawings 1 and 2 may have two segments at most.
            if (debut == 1 && n <= 2)
                QVERIFY2(d.segments.size() <= 2, "the first drawings have a line or two");
            plusgrand = qMax(plusgrand, int(d.segments.size()));
        }
        const double moyenne = double(total) / bloc;
        QVERIFY2(moyenne >= moyenneprecedente,
                 qPrintable(QStringLiteral("dessins %1 à %2 : %3 lignes en moyenne, moins que le bloc d'avant (%4)")
                                .arg(debut).arg(debut + bloc - 1).arg(moyenne).arg(moyenneprecedente)));
        moyenneprecedente = moyenne;
    }
    // At least one drawing must use the full segmentsmaxdessin.
    QCOMPARE(plusgrand, segmentsmaxdessin);
}

// The first hundred drawings are mostly things a child knows: letters and digits
// are at most one in five of them.
void TestDessinsLivres::premiereCentaine()
{
    const QList<recette> recettes = recetteslivrees();
    QCOMPARE(recettes.size(), nombredessins);
    QStringList signes;
    // A name starting with "lettre " or "chiffre " counts as a letter or digit. At most 20 of
    // drawings 1 to 100 may be one.
    for (const recette &r : recettes)
        if (r.numero <= 100
            && (r.nom.startsWith(QStringLiteral("lettre ")) || r.nom.startsWith(QStringLiteral("chiffre "))))
            signes << QString::number(r.numero);
    QVERIFY2(signes.size() <= 20, qUtf8Printable(QStringLiteral("%1 lettres ou chiffres : dessins %2")
                                                     .arg(signes.size()).arg(signes.join(QStringLiteral(", ")))));
}

// A drawing starts on a grid dot whenever the pupil's commands still fit on the
// board from one, so that the dots help to find the start and the lines' ends.
void TestDessinsLivres::departSurUnPoint()
{
    const QList<recette> recettes = recetteslivrees();
    QCOMPARE(recettes.size(), nombredessins);
    // The dots are at x = 14, 34, …, 114 and y = 15, 35, 55, 75, a 6 by 4 grid that the loops
    // below walk. The range tests also keep a negative remainder from counting.
    const auto surunpoint = [](int x, int y) {
        return (x - 14) % 20 == 0 && (y - 15) % 20 == 0 && x >= 14 && x <= 114 && y >= 15 && y <= 75;
    };
    int surpoints = 0;
    for (const recette &r : recettes) {
        if (surunpoint(r.xdepart, r.ydepart)) {
            ++surpoints;
            continue;
        }
        // A drawing that starts off the dots must fail to replay from all 24 dots. If it fits from
        // any of them, the message names that dot.
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 4; ++j) {
                recette deplacee = r;
                deplacee.xdepart = 14 + 20 * i;
                deplacee.ydepart = 15 + 20 * j;
                tracerecette trace;
                QString erreur;
                QVERIFY2(!rejouerrecette(deplacee, trace, erreur),
                         qPrintable(QStringLiteral("dessin %1 : il tiendrait depuis le point (%2, %3)")
                                        .arg(r.numero).arg(deplacee.xdepart).arg(deplacee.ydepart)));
            }
        }
    }
    // Only the widest drawings fit from no dot.
    QVERIFY2(surpoints >= 150, qPrintable(QStringLiteral("%1 dessins sur un point").arg(surpoints)));
}

void TestDessinsLivres::rejouer_data()
{
    QTest::addColumn<QPoint>("depart");
    QTest::addColumn<QString>("commandes");
    QTest::addColumn<QList<QLine>>("lignes");
    QTest::addColumn<QList<int>>("caps");
    QTest::addColumn<int>("nombrecommandes");

    // Headings are in degrees, turning left from the right-hand direction, and y grows downward.
    // Heading 90 therefore lowers y: from (40, 50), AV 30 ends at (40, 20).
    QTest::newRow("GA 90 then AV goes up")
        << QPoint(40, 50) << QStringLiteral("GA 90 / AV 30")
        << QList<QLine>{QLine(40, 50, 40, 20)} << QList<int>{90} << 2;
    QTest::newRow("DR 90 from 0 gives 270, the line goes down")
        << QPoint(40, 50) << QStringLiteral("DR 90 / AV 21")
        << QList<QLine>{QLine(40, 50, 40, 71)} << QList<int>{270} << 2;
    // Two GA 180 leave heading 360, not 0, yet AV still goes right. The second line, at heading
    // 30, ends at (59, 45): 10·cos 30 ≈ 8.66 rounds to 9, and 10·sin 30 = 5.
    QTest::newRow("GA 180 twice stays 360, GA 30 more gives 30")
        << QPoint(40, 50) << QStringLiteral("GA 180 / GA 180 / AV 10 / GA 30 / AV 10")
        << QList<QLine>{QLine(40, 50, 50, 50), QLine(50, 50, 59, 45)} << QList<int>{360, 30} << 5;
    // Both recorded segments keep heading 0. RE is recorded as a negative length, which draws from
    // (50, 50) back to (20, 50).
    QTest::newRow("RE draws backwards with a negative length")
        << QPoint(50, 50) << QStringLiteral("RE 30 / AV 30")
        << QList<QLine>{QLine(50, 50, 20, 50), QLine(20, 50, 50, 50)} << QList<int>{0, 0} << 2;
    // 21 × cos 45 ≈ 14.85, which rounds to 15 both across and up.
    QTest::newRow("a diagonal of 21 at 45 degrees goes 15 across and 15 up")
        << QPoint(50, 50) << QStringLiteral("GA45/AV21")
        << QList<QLine>{QLine(50, 50, 65, 35)} << QList<int>{45} << 2;
    // The 22 commands draw 22 lines, all at heading 0, going back and forth over the same 5 units.
    QTest::newRow("22 lines are the most a drawing holds")
        << QPoint(50, 50) << repeter(QStringLiteral("AV 5 / RE 5"), 11)
        << [] {
               QList<QLine> l;
               for (int i = 0; i < 11; ++i)
                   l << QLine(50, 50, 55, 50) << QLine(55, 50, 50, 50);
               return l;
           }()
        << QList<int>(22, 0) << 22;
}

void TestDessinsLivres::rejouer()
{
    QFETCH(QPoint, depart);
    QFETCH(QString, commandes);
    QFETCH(QList<QLine>, lignes);
    QFETCH(QList<int>, caps);
    QFETCH(int, nombrecommandes);

    tracerecette trace;
    QString erreur;
    QVERIFY2(rejouerrecette(unerecette(depart.x(), depart.y(), commandes), trace, erreur),
             qUtf8Printable(erreur));
    // Beyond the lines themselves, the number of commands counted and each segment's heading must
    // match the row.
    QCOMPARE(trace.lignes, lignes);
    QCOMPARE(trace.commandes, nombrecommandes);
    QCOMPARE(trace.segments.size(), caps.size());
    for (int i = 0; i < caps.size(); ++i) {
        QCOMPARE(trace.segments[i].cap, caps[i]);
        const QLine &l = lignes[i];
        // The recorded segment draws the same line for the model.
        QPoint p = l.p1();
        QLine m;
        // Each recorded segment, drawn as a model line from the expected line's start, must give
        // that same line. Replaying a recipe and drawing a model must therefore round alike.
        QVERIFY(tracersegment(p, trace.segments[i].cap, trace.segments[i].longueur,
                              genretrait::modele, &m));
        QCOMPARE(m, l);
    }
}

void TestDessinsLivres::rejouerRefuse_data()
{
    QTest::addColumn<QPoint>("depart");
    QTest::addColumn<QString>("commandes");
    QTest::addColumn<QString>("message");

    // x = 0 is off the board, whose start points begin at x = 1, as dessinsDansLeTableau also
    // requires.
    QTest::newRow("start outside the board") << QPoint(0, 40) << QStringLiteral("AV 10")
                                             << QStringLiteral("point de départ");
    QTest::newRow("EF is no drawing command") << QPoint(40, 40) << QStringLiteral("AV 10 / EF")
                                              << QStringLiteral("« EF »");
    // AV 20 and GA 15 are numbers the pupil cannot type, and "010" is refused for its leading
    // zero. Each message need only contain "ce nombre".
    QTest::newRow("a length the pupil cannot type") << QPoint(40, 40) << QStringLiteral("AV 20")
                                                    << QStringLiteral("ce nombre");
    QTest::newRow("a leading zero is refused") << QPoint(40, 40) << QStringLiteral("AV 010")
                                               << QStringLiteral("ce nombre");
    QTest::newRow("a turn the pupil cannot type") << QPoint(40, 40) << QStringLiteral("GA 15")
                                                  << QStringLiteral("ce nombre");
    // From x = 80, AV 30 reaches 110, and AV 21 would then reach 131. That move is the one the
    // message names.
    QTest::newRow("a line leaving the board") << QPoint(80, 40) << QStringLiteral("AV 30 / AV 21")
                                              << QStringLiteral("« AV 21 » sortirait");
    // GA 45 then DR 30 leaves heading 15, which the message reports as a line that would be
    // straightened.
    QTest::newRow("a line that would be straightened")
        << QPoint(50, 50) << QStringLiteral("GA 45 / DR 30 / AV 10")
        << QStringLiteral("(cap 15) serait redressée");
    // 16 repeats make 32 lines, one over the 31 allowed.
    QTest::newRow("a 32nd line") << QPoint(50, 50)
                                 << repeter(QStringLiteral("AV 5 / RE 5"), 16)
                                 << QStringLiteral("plus de 31 lignes ou de 60 commandes");
    // 60 turns draw nothing, so the AV after them is the 61st command.
    QTest::newRow("a 61st command") << QPoint(50, 50)
                                    << repeter(QStringLiteral("GA 30"), 60) + QStringLiteral("/AV 5")
                                    << QStringLiteral("plus de 31 lignes ou de 60 commandes");
    // 23 lines are within the pupil's 31 but one over the 22 that a record holds.
    QTest::newRow("23 lines do not fit in a record")
        << QPoint(50, 50) << repeter(QStringLiteral("AV 5 / RE 5"), 11) + QStringLiteral("/AV 5")
        << QStringLiteral("23 lignes");
    // Turns alone give no line, and the drawing is refused with a count of 0 lines.
    QTest::newRow("turns only draw nothing") << QPoint(50, 50) << QStringLiteral("GA 90 / DR 45")
                                             << QStringLiteral("0 lignes");
}

void TestDessinsLivres::rejouerRefuse()
{
    QFETCH(QPoint, depart);
    QFETCH(QString, commandes);
    QFETCH(QString, message);

    tracerecette trace;
    QString erreur;
    QVERIFY(!rejouerrecette(unerecette(depart.x(), depart.y(), commandes), trace, erreur));
    QVERIFY2(erreur.contains(message), qUtf8Printable(erreur));
    // Every refusal names the drawing first, here drawing 1 as set by unerecette.
    QVERIFY2(erreur.startsWith(QStringLiteral("dessin 1 ")), qUtf8Printable(erreur));
}

void TestDessinsLivres::lireRecettesRefuse_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("message");

    QTest::newRow("commands before any drawing")
        << QStringLiteral("AV 10\n") << QStringLiteral("ligne 1 : « dessin N : nom » attendu");
    QTest::newRow("commands before the start point")
        << QStringLiteral("dessin 1 : trait\nAV 10\n") << QStringLiteral("ligne 2 : « départ X Y »");
    QTest::newRow("two start points")
        << QStringLiteral("dessin 1 : trait\ndépart 5 5\ndépart 6 6\nAV 10\n")
        << QStringLiteral("ligne 3 : deuxième point de départ");
    // "//" leaves an empty piece between two slashes, which the reader refuses, unlike unerecette,
    // which skips such pieces.
    QTest::newRow("an empty command")
        << QStringLiteral("dessin 1 : trait\ndépart 5 5\nAV 10 // GA 90\n")
        << QStringLiteral("ligne 3 : commande vide");
    // A comment line is no command. The error names the drawing and the line of its title.
    QTest::newRow("a drawing without commands")
        << QStringLiteral("dessin 1 : trait\ndépart 5 5\n# rien\ndessin 2 : coin\ndépart 5 5\nAV 5\n")
        << QStringLiteral("dessin 1 (ligne 1) : aucune commande");
    // The last drawing, ended only by the end of the text, is checked too.
    QTest::newRow("a last drawing without commands")
        << QStringLiteral("dessin 1 : trait\ndépart 5 5\nAV 5\ndessin 2 : coin\ndépart 5 5\n")
        << QStringLiteral("dessin 2 (ligne 4) : aucune commande");
}

void TestDessinsLivres::lireRecettesRefuse()
{
    QFETCH(QString, source);
    QFETCH(QString, message);

    QList<recette> recettes;
    QString erreur;
    QVERIFY(!lirerecettes(source.toUtf8(), recettes, erreur));
    QVERIFY2(erreur.contains(message), qUtf8Printable(erreur));
}

void TestDessinsLivres::fichierDessai()
{
    // Comments, CR LF line ends and commands over several lines are read.
    QList<recette> recettes;
    QString erreur;
    QVERIFY2(lirerecettes(QByteArray("# en-tête\r\ndessin 7 : coin  # commentaire\r\n"
                                     "départ 40 60\r\nAV 30 / GA 90\r\n  AV 30\r\n"),
                          recettes, erreur),
             qUtf8Printable(erreur));
    QCOMPARE(recettes.size(), 1);
    QCOMPARE(recettes[0].numero, 7);
    QCOMPARE(recettes[0].nom, QStringLiteral("coin"));
    QCOMPARE(QPoint(recettes[0].xdepart, recettes[0].ydepart), QPoint(40, 60));
    QCOMPARE(recettes[0].commandes, (QStringList{QStringLiteral("AV 30"), QStringLiteral("GA 90"),
                                                 QStringLiteral("AV 30")}));
    QCOMPARE(recettes[0].ligne, 2);

    QByteArray fichier;
    // Builds the whole drawings file in memory from the 200 test recipes.
    QVERIFY2(fichierdessins(recettesdessai().toUtf8(), fichier, erreur), qUtf8Printable(erreur));
    QCOMPARE(fichier.size(), nombredessins * tailleenregistrement);
    // Drawing 123: right 15, up 15, right 10; start (1, 88) coded 14 and 141.
    const QByteArray attendu = QByteArray(" 14141  0 15 90 15  0 10").leftJustified(tailleenregistrement, ' ');
    // Drawing 123 is record index 122.
    QCOMPARE(fichier.mid(122 * tailleenregistrement, tailleenregistrement), attendu);
    dessin d;
    // Drawing 200 has k = 199, so its lengths are 84, 84 and 10. From (1, 88) it goes right to x =
    // 85, up to y = 4, then right to x = 95.
    QVERIFY(decoderdessin(fichier.mid(199 * tailleenregistrement, tailleenregistrement), 200, d));
    QCOMPARE(tracermodele(d), (QList<QLine>{QLine(1, 88, 85, 88), QLine(85, 88, 85, 4),
                                            QLine(85, 4, 95, 4)}));
}

void TestDessinsLivres::fichierRefuse_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("message");

    const QString bon = recettesdessai();
    QTest::newRow("a drawing missing")
        << bon.left(bon.lastIndexOf(QStringLiteral("dessin 200"))) << QStringLiteral("199 dessins au lieu de 200");
    QString desordre = bon;
    desordre.replace(QStringLiteral("dessin 2 :"), QStringLiteral("dessin 3 :"));
    // Drawing 2 renamed 3 gives two drawings numbered 3. The reader expected 2 in that place and
    // reports it.
    QTest::newRow("numbers out of order") << desordre << QStringLiteral("le dessin 2 était attendu");
    QString double_ = bon;
    double_.replace(QStringLiteral("dessin 2 : essai\ndépart 1 88\nAV 10"),
                    QStringLiteral("dessin 2 : essai\ndépart 2 88\nAV 5"));
    QTest::newRow("the same lines elsewhere on the board")
        << double_ << QStringLiteral("dessin 2 (ligne 7) : mêmes lignes que le dessin 1");
    QString dehors = bon;
    // Drawing 150 has k = 149, so its lengths are 84, 30 and 10. From y = 20, its move up by 30
    // would reach y = −10.
    dehors.replace(QStringLiteral("dessin 150 : essai\ndépart 1 88"),
                   QStringLiteral("dessin 150 : essai\ndépart 1 20"));
    QTest::newRow("a line leaving the board") << dehors << QStringLiteral("dessin 150 ");
}

void TestDessinsLivres::fichierRefuse()
{
    QFETCH(QString, source);
    QFETCH(QString, message);

    // fichier starts with content, to show that a refused source leaves it as it was.
    QByteArray fichier("inchangé");
    QString erreur;
    QVERIFY(!fichierdessins(source.toUtf8(), fichier, erreur));
    QVERIFY2(erreur.contains(message), qUtf8Printable(erreur));
    QCOMPARE(fichier, QByteArray("inchangé"));
}

QTEST_GUILESS_MAIN(TestDessinsLivres)
#include "tst_dessinslivres.moc"
