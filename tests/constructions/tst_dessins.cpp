/*
 * Exercises the drawing records from end to end. It covers stepping a point along a segment with
 * tracersegment, turning a whole dessin into lines with tracermodele, converting fixed-size byte
 * records with coderdessin and decoderdessin, and fetching record n from the DESSINS file with
 * liredessin. The helpers build segment lists from flat int tables and write a test file whose
 * records each depend on their own number, so any record read back can be checked. Failed reads
 * are expected to leave the output dessin untouched and to raise exactly one message box, which
 * MessagerieTest records.
 */
#include "constructions/dessins.h"
#include "core/etatsession.h"

#include "support/dossiertemporaire.h"
#include "support/messagerietest.h"

#include <QFile>
#include <QtTest/QtTest>

namespace {

// Segments written flat in the tables: heading, length, heading, length...
QList<segment> segments(const QList<int> &plat)
{
    QList<segment> r;
    // Values are read in pairs; an odd last value has no partner and is dropped.
    for (qsizetype i = 0; i + 1 < plat.size(); i += 2)
        r.append(segment{plat[i], plat[i + 1]});
    return r;
}

// The motif is appended fois times, so a fois of zero or less yields an empty list.
QList<int> repeter(const QList<int> &motif, int fois)
{
    QList<int> r;
    for (int i = 0; i < fois; ++i)
        r += motif;
    return r;
}

// Inverse of segments(), so segment lists can be compared as plain int lists.
QList<int> aplatir(const QList<segment> &s)
{
    QList<int> r;
    for (const segment &g : s)
        r << g.cap << g.longueur;
    return r;
}

// Drawing n of the test file: a start point and one segment that tell its number.
QList<segment> segmentsdutest(int n)
{
    // The length n % 50 + 1 is at least 1, so no test segment has length 0; drawing 137 gets {137,
    // 38}.
    return {segment{n % 360, n % 50 + 1}};
}

QByteArray fichierdutest(int nombre)
{
    QByteArray f;
    // Records are appended in number order, so drawing n starts at byte (n - 1) x
    // tailleenregistrement; drawing 200 starts at (81, 41).
    for (int n = 1; n <= nombre; ++n)
        f += coderdessin(n % 120 + 1, n % 80 + 1, segmentsdutest(n));
    return f;
}

} // namespace

class TestDessins : public QObject {
    Q_OBJECT
private slots:
    void tracersegment_data();
    void tracersegment();
    void modeleSautantUnSegment();
    void modeleDe31Lignes();
    void decoderdessin_data();
    void decoderdessin();
    void coderdessin_data();
    void coderdessin();
    void enregistrementsExtremes_data();
    void enregistrementsExtremes();
    void fichierDefectueux_data();
    void fichierDefectueux();
};

void TestDessins::tracersegment_data()
{
    QTest::addColumn<QPoint>("depart");
    QTest::addColumn<int>("cap");
    QTest::addColumn<int>("longueur");
    QTest::addColumn<genretrait>("genre");
    QTest::addColumn<bool>("trace");
    QTest::addColumn<QPoint>("arrivee");
    const QPoint p(50, 50);
    // Headings near an axis are straightened for model and student lines: 345 at 15 ends level at
    // (64, 50), while the arrow row below keeps the slant and ends at (64, 54).
    QTest::newRow("345 et 15 redresse") << p << 345 << 15 << genretrait::modele << true << QPoint(64, 50);
    QTest::newRow("ligne d'eleve redressee") << p << 345 << 15 << genretrait::eleve << true << QPoint(64, 50);
    QTest::newRow("fleche jamais redressee") << p << 345 << 15 << genretrait::fleche << true << QPoint(64, 54);
    // Ends are rounded to the nearest unit and y grows downward: 10 x cos 30 = 8.66 gives x 59,
    // and 10 x sin 30 = 5 gives y 45.
    QTest::newRow("30 et 10 oblique") << p << 30 << 10 << genretrait::modele << true << QPoint(59, 45);
    // 85 degrees is straightened to upright, so x stays 50 instead of the 52 that 20 x cos 85 =
    // 1.74 would give.
    QTest::newRow("presque debout") << p << 85 << 20 << genretrait::eleve << true << QPoint(50, 30);
    // With the program's pi (3.141593) 5 x cos 60 falls just under 2.5.
    QTest::newRow("pi du programme") << p << 60 << 5 << genretrait::modele << true << QPoint(52, 46);
    // A negative length runs backwards: heading 0 with -20 ends at x 30.
    QTest::newRow("longueur negative") << p << 0 << -20 << genretrait::eleve << true << QPoint(30, 50);
    // These rows mark the board's edges: ends at x 130 and y 90 are drawn, while an end at x 131,
    // at x 0 or at y 0 is refused.
    QTest::newRow("jusqu'au bord droit") << QPoint(120, 50) << 0 << 10 << genretrait::modele << true
                                         << QPoint(130, 50);
    QTest::newRow("au-dela du bord droit") << QPoint(121, 50) << 0 << 10 << genretrait::modele << false << QPoint();
    QTest::newRow("x nul") << QPoint(10, 50) << 180 << 10 << genretrait::eleve << false << QPoint();
    QTest::newRow("jusqu'au bas") << QPoint(50, 80) << 270 << 10 << genretrait::modele << true << QPoint(50, 90);
    QTest::newRow("y nul") << QPoint(50, 10) << 90 << 10 << genretrait::modele << false << QPoint();
    // Arrows are not held to the board and may end at x 150, but a zero length is refused for
    // every kind of line.
    QTest::newRow("fleche hors du tableau") << QPoint(120, 50) << 0 << 30 << genretrait::fleche << true
                                            << QPoint(150, 50);
    QTest::newRow("longueur nulle") << p << 90 << 0 << genretrait::eleve << false << QPoint();
    QTest::newRow("longueur nulle de fleche") << p << 90 << 0 << genretrait::fleche << false << QPoint();
}

void TestDessins::tracersegment()
{
    QFETCH(QPoint, depart);
    QFETCH(int, cap);
    QFETCH(int, longueur);
    QFETCH(genretrait, genre);
    QFETCH(bool, trace);
    QFETCH(QPoint, arrivee);
    QPoint courant = depart;
    // The sentinel shows that a refused segment writes nothing into the output line.
    const QLine temoin(-1, -1, -1, -1);
    QLine ligne = temoin;
    QCOMPARE(::tracersegment(courant, cap, longueur, genre, &ligne), trace);
    if (trace) {
        QCOMPARE(courant, arrivee);
        QCOMPARE(ligne, QLine(depart, arrivee));
    } else {
        // A refused segment also leaves the current point where it was.
        QCOMPARE(courant, depart);
        QCOMPARE(ligne, temoin);
    }
    // Without a line to fill, the same answer and the same point.
    QPoint seul = depart;
    // The line pointer is optional; leaving it out must not change the answer or the end point.
    QCOMPARE(::tracersegment(seul, cap, longueur, genre), trace);
    QCOMPARE(seul, courant);
}

void TestDessins::modeleSautantUnSegment()
{
    dessin d;
    d.xdepart = 20;
    d.ydepart = 20;
    // From (50, 20) the 100-unit segment would end at x 150, past the edge, so it is skipped
    // without moving and the next segment starts again from (50, 20).
    d.segments = segments({0, 30, 0, 100, 270, 30, 180, 21});
    QCOMPARE(tracermodele(d), (QList<QLine>{QLine(20, 20, 50, 20), QLine(50, 20, 50, 50), QLine(50, 50, 29, 50)}));
    d.segments = segments({0, 30, 270, 30, 180, 30, 90, 30});
    // A closed square inside the board gives one line per segment.
    QCOMPARE(tracermodele(d).size(), 4);
}

void TestDessins::modeleDe31Lignes()
{
    dessin d;
    d.xdepart = 20;
    d.ydepart = 20;
    // Forty segments go right and back over the same span, but only 31 lines are kept; the 31st
    // goes right again, from (20, 20) to (30, 20).
    for (int i = 0; i < 20; ++i)
        d.segments << segment{0, 10} << segment{180, 10};
    const QList<QLine> l = tracermodele(d);
    QCOMPARE(l.size(), 31);
    QCOMPARE(l.last(), QLine(20, 20, 30, 20));
}

void TestDessins::decoderdessin_data()
{
    QTest::addColumn<QByteArray>("debut"); // the record before its trailing blanks
    QTest::addColumn<int>("numero");
    QTest::addColumn<QPoint>("depart");
    QTest::addColumn<QList<int>>("segs");
    QTest::addColumn<int>("l");
    QTest::addColumn<int>("temps");
    QTest::addColumn<int>("valeur");
    // Each record starts with two 3-character fields for x and y. The expected values show x read
    // as the field minus 13 and y as the field minus 53, so "033073" gives (20, 20). Groups of a
    // 3-character heading and a 3-character length follow. The expected longueur is the record's
    // size up to its last non-blank byte: 36 here and 138 for 22 groups.
    QTest::newRow("cinq segments, dessin 1") << QByteArray("033073  0 30270 30180 30 90 30 45 21") << 1
                                             << QPoint(20, 20) << QList<int>{0, 30, 270, 30, 180, 30, 90, 30, 45, 21}
                                             << 36 << 65 << 15;
    // A heading with no length reads length 0, and a field cut short reads the digits it has, so "
    // 9" followed by padding gives heading 9.
    QTest::newRow("dernier groupe sans sa longueur") << QByteArray("033073  0 30270") << 1 << QPoint(20, 20)
                                                     << QList<int>{0, 30, 270, 0} << 15 << 27 << 10;
    QTest::newRow("dernier groupe coupe dans sa longueur") << QByteArray("033073  0 30 90 5") << 1 << QPoint(20, 20)
                                                           << QList<int>{0, 30, 90, 5} << 17 << 31 << 10;
    QTest::newRow("dernier groupe coupe dans son cap") << QByteArray("033073  0 30 9") << 1 << QPoint(20, 20)
                                                       << QList<int>{0, 30, 9, 0} << 14 << 25 << 5;
    // Blanks and signs are allowed within a field: y " 6 " gives 6 - 53 = -47. Both 1.5 and 2.5
    // read as 2, and a field holding a letter reads 0.
    QTest::newRow("signes, blancs et decimales") << QByteArray(" 63 6 1.5-5 2.5 x4") << 25 << QPoint(50, -47)
                                                 << QList<int>{2, -5, 2, 0} << 18 << 32 << 15;
    QTest::newRow("dessin 200 de 22 segments") << QByteArray("033073") + QByteArray(" 90 10").repeated(22) << 200
                                               << QPoint(20, 20) << repeter({90, 10}, 22) << 138
                                               << 248 << 90;
    // An all-blank record still decodes, with each field read as 0, so the start is (-13, -53).
    QTest::newRow("tout blanc") << QByteArray() << 7 << QPoint(-13, -53) << QList<int>{} << 0 << 0 << 5;
}

void TestDessins::decoderdessin()
{
    QFETCH(QByteArray, debut);
    QFETCH(int, numero);
    QFETCH(QPoint, depart);
    QFETCH(QList<int>, segs);
    QFETCH(int, l);
    QFETCH(int, temps);
    QFETCH(int, valeur);
    dessin d;
    // Records are padded with blanks to exactly tailleenregistrement bytes.
    QVERIFY(::decoderdessin(debut.leftJustified(tailleenregistrement, ' '), numero, d));
    QCOMPARE(d.numero, numero);
    QCOMPARE(QPoint(d.xdepart, d.ydepart), depart);
    QCOMPARE(aplatir(d.segments), segs);
    QCOMPARE(d.longueur, l);
    QCOMPARE(d.tempsalloue, temps);
    QCOMPARE(d.valeurdessin, valeur);

    // A record one byte short or one byte too long is refused, whatever its content.
    QVERIFY(!::decoderdessin(debut.leftJustified(tailleenregistrement, ' ').chopped(1), numero, d));
    QVERIFY(!::decoderdessin(debut.leftJustified(tailleenregistrement + 1, ' ', true), numero, d));
}

void TestDessins::coderdessin_data()
{
    QTest::addColumn<QPoint>("depart");
    QTest::addColumn<QList<int>>("segs");
    QTest::addColumn<QByteArray>("debut"); // expected, before the padding; empty when refused
    // Encoding adds the same offsets, with each field right-aligned in 3 characters: (7, -3) is
    // written " 20 50".
    QTest::newRow("ordinaire") << QPoint(7, -3) << QList<int>{0, 30, 90, -5} << QByteArray(" 20 50  0 30 90 -5");
    QTest::newRow("sans segment") << QPoint(100, 40) << QList<int>{} << QByteArray("113 93");
    QTest::newRow("22 segments") << QPoint(0, 0) << repeter({135, 84}, 22)
                                 << QByteArray(" 13 53") + QByteArray("135 84").repeated(22);
    // A refusal gives an empty array. It happens with more than 22 segments, or with any value
    // that needs more than 3 characters, such as heading 1000, length -100 or x 990, which would
    // be written 1003.
    QTest::newRow("23 segments") << QPoint(0, 0) << repeter({0, 5}, 23) << QByteArray();
    QTest::newRow("cap de quatre chiffres") << QPoint(0, 0) << QList<int>{1000, 5} << QByteArray();
    QTest::newRow("longueur -100") << QPoint(0, 0) << QList<int>{0, -100} << QByteArray();
    QTest::newRow("depart trop loin") << QPoint(990, 0) << QList<int>{} << QByteArray();
}

void TestDessins::coderdessin()
{
    QFETCH(QPoint, depart);
    QFETCH(QList<int>, segs);
    QFETCH(QByteArray, debut);
    const QByteArray r = ::coderdessin(depart.x(), depart.y(), segments(segs));
    if (debut.isEmpty()) {
        QVERIFY(r.isEmpty());
        return;
    }
    // The encoded record is padded to full size, then must decode back to the same start and
    // segments.
    QCOMPARE(r, debut.leftJustified(tailleenregistrement, ' '));
    dessin d;
    QVERIFY(::decoderdessin(r, 1, d));
    QCOMPARE(QPoint(d.xdepart, d.ydepart), depart);
    QCOMPARE(aplatir(d.segments), segs);
}

void TestDessins::enregistrementsExtremes_data()
{
    QTest::addColumn<QString>("nomfichier");
    QTest::addColumn<int>("numero");
    QTest::newRow("dessin 1") << QStringLiteral("DESSINS") << 1;
    QTest::newRow("dessin 2") << QStringLiteral("DESSINS") << 2;
    QTest::newRow("dessin 200") << QStringLiteral("DESSINS") << 200;
    QTest::newRow("nom en minuscules") << QStringLiteral("dessins") << 137;
}

void TestDessins::enregistrementsExtremes()
{
    QFETCH(QString, nomfichier);
    QFETCH(int, numero);
    DossierTemporaire d;
    MessagerieTest m;
    QByteArray f = fichierdutest(nombredessins);
    // 27600 bytes is 200 records of 138 bytes. 138 is the 6-byte start plus the 22 groups of 6
    // that coderdessin accepts.
    QCOMPARE(f.size(), 27600);
    // The bytes next to record n belong to its neighbours: spoiling them changes nothing.
    const qsizetype debut = qsizetype(numero - 1) * tailleenregistrement;
    // The guards keep the spoiled bytes inside the file for the first and last records.
    if (debut > 0)
        f[debut - 1] = '#';
    if (debut + tailleenregistrement < f.size())
        f[debut + tailleenregistrement] = '#';
    d.ecrire(nomfichier, f);

    dessin lu;
    // The lower-case row expects the file to be found whatever the case of its name.
    QVERIFY(liredessin(numero, lu));
    QCOMPARE(lu.numero, numero);
    // The start and segment come from the record's own number, so reading the wrong record would
    // fail here.
    QCOMPARE(QPoint(lu.xdepart, lu.ydepart), QPoint(numero % 120 + 1, numero % 80 + 1));
    QCOMPARE(aplatir(lu.segments), aplatir(segmentsdutest(numero)));
    // A successful read shows no message box.
    QVERIFY(m.boites().isEmpty());
}

void TestDessins::fichierDefectueux_data()
{
    QTest::addColumn<int>("enregistrements"); // -1: no file
    QTest::addColumn<int>("numero");
    QTest::newRow("fichier absent") << -1 << 1;
    // Together the rows cover a missing file, a file too short to hold the record, a last record
    // one byte short, and numbers outside the file's range.
    QTest::newRow("dessin absent du fichier") << 199 << 200;
    QTest::newRow("dernier enregistrement coupe") << 200 << 200; // the file loses its last byte
    QTest::newRow("numero 0") << 200 << 0;
    QTest::newRow("numero 201") << 200 << 201;
}

void TestDessins::fichierDefectueux()
{
    QFETCH(int, enregistrements);
    QFETCH(int, numero);
    DossierTemporaire d;
    MessagerieTest m;
    if (enregistrements >= 0) {
        QByteArray f = fichierdutest(enregistrements);
        // Only the full file loses its last byte, which cuts the last record.
        if (enregistrements == nombredessins)
            f.chop(1);
        d.ecrire(QStringLiteral("DESSINS"), f);
    }
    dessin lu;
    // A marker value shows that a failed read leaves the output dessin untouched.
    lu.numero = -7;
    QVERIFY(!liredessin(numero, lu));
    QCOMPARE(lu.numero, -7);
    // Each failure shows exactly one box, with the same text whatever went wrong.
    QCOMPARE(m.boites().size(), 1);
    const Boite b = m.boites().first();
    QCOMPARE(b.texte, QStringLiteral("Le fichier « DESSINS » est défecteux."));
    QCOMPARE(b.titre, QStringLiteral("Message"));
    QCOMPARE(b.icone, Icone::Exclamation);
    QCOMPARE(b.boutons, int(BoutonOk));
}

QTEST_GUILESS_MAIN(TestDessins)
#include "tst_dessins.moc"
