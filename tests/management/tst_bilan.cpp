/*
 * Checks the pupil-results summary: the letter given for a level, the weights of the three
 * activities and their labels, the letters computed for each finished lesson with their average,
 * where the walk of the programme stops, and the grid of the last seventy lessons. Each data
 * function feeds rows to the test slot of the same name. Pupil records are built by eleve(), which
 * stores one result character per lesson, so the rows write a score with points() and an activity
 * not done with rien.
 */
#include "management/bilan.h"

#include <QtTest/QtTest>

using namespace bilan;

namespace {

// A pupil whose finished lessons are `lecons`, with the result characters given
// for each (written, investigations, constructions); the lesson in progress
// follows them in the programme.
fichiereleve eleve(const QString &activites, const QList<QList<int>> &lecons)
{
    fichiereleve e;
    e.activiteseleve = activites;
    // Each result string holds one character per lesson number from 1 to 150, so every lesson L
    // given must lie in that range; its slot is index L - 1.
    e.resultatsecrits = QByteArray(150, '0');
    e.resultatsenquetes = QByteArray(150, '0');
    e.resultatsconstructions = QByteArray(150, '0');
    for (const QList<int> &l : lecons) {
        const int L = l.at(0);
        // Programme codes are three digits long, so lesson 12 adds "012".
        e.listelecons += QString::number(L).rightJustified(3, QLatin1Char('0'));
        e.resultatsecrits[L - 1] = static_cast<char>(l.at(1));
        e.resultatsenquetes[L - 1] = static_cast<char>(l.at(2));
        e.resultatsconstructions[L - 1] = static_cast<char>(l.at(3));
    }
    // indexlecon counts the finished lessons, so it points at the "150" code appended next, which
    // is the lesson in progress and carries no result of its own.
    e.indexlecon = static_cast<int>(lecons.size());
    e.listelecons += QStringLiteral("150");
    return e;
}

// The character a result holds when the activity was not done in that lesson.
constexpr int rien = '0';
// Result character for p points: scores start at 50, so points(0) is 50 and points(130), which
// these rows treat as a full written or investigation score, is 180.
int points(int p) { return 50 + p; }

} // namespace

class TestBilan : public QObject {
    Q_OBJECT
private slots:
    void lettre_data();
    void lettre();
    void poids_data();
    void poids();
    void libelles();
    void calcul_data();
    void calcul();
    void marcheArretee_data();
    void marcheArretee();
    void grilleDesSoixanteDixDernieres_data();
    void grilleDesSoixanteDixDernieres();
};

void TestBilan::lettre_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("attendue");
    // Most rows give the highest and lowest level of a letter's band, e.g. 95 to 100 give A and 92
    // to 94 give B; 130 and -5 check that levels outside 0 to 100 still get A and Z.
    const QList<std::pair<int, char>> bornes = {
        {100, 'A'}, {95, 'A'}, {94, 'B'}, {92, 'B'}, {91, 'C'}, {88, 'C'}, {87, 'D'}, {84, 'D'},
        {80, 'E'}, {79, 'F'}, {77, 'F'}, {76, 'G'}, {73, 'G'}, {72, 'H'}, {65, 'I'}, {64, 'J'},
        {61, 'J'}, {60, 'K'}, {57, 'K'}, {56, 'L'}, {54, 'L'}, {53, 'M'}, {50, 'M'}, {46, 'N'},
        {42, 'O'}, {39, 'P'}, {38, 'Q'}, {35, 'Q'}, {31, 'R'}, {27, 'S'}, {23, 'T'}, {22, 'U'},
        {19, 'U'}, {18, 'V'}, {16, 'V'}, {12, 'W'}, {8, 'X'}, {7, 'Y'}, {4, 'Y'}, {3, 'Z'}, {0, 'Z'},
        {130, 'A'}, {-5, 'Z'}};
    for (const auto &[niveau, l] : bornes)
        QTest::addRow("%d", niveau) << niveau << QString(QChar(l));
}

void TestBilan::lettre()
{
    QFETCH(int, niveau);
    QFETCH(QString, attendue);
    QCOMPARE(QString(bilan::lettre(niveau)), attendue);
}

void TestBilan::poids_data()
{
    QTest::addColumn<int>("ponderation");
    QTest::addColumn<QString>("activites");
    QTest::addColumn<QList<int>>("attendus");
    // Pondération 0, 1 and 2 split written problems and investigations 80/20, 75/25 and 70/20, the
    // last with 10 for constructions; the last three rows expect constructions to weigh 10 when
    // they are the only activity, but 0 beside written problems under pondération 0.
    QTest::newRow("0") << 0 << "01" << QList<int>{80, 20, 0};
    QTest::newRow("1") << 1 << "012" << QList<int>{75, 25, 0};
    QTest::newRow("2") << 2 << "012" << QList<int>{70, 20, 10};
    QTest::newRow("0 constructions seules") << 0 << "2" << QList<int>{80, 20, 10};
    QTest::newRow("1 constructions seules") << 1 << "2" << QList<int>{75, 25, 10};
    QTest::newRow("0 avec constructions") << 0 << "02" << QList<int>{80, 20, 0};
}

void TestBilan::poids()
{
    QFETCH(int, ponderation);
    QFETCH(QString, activites);
    QFETCH(QList<int>, attendus);
    const Poids p = bilan::poids(ponderation, activites);
    QCOMPARE((QList<int>{p.ecrits, p.enquetes, p.constructions}), attendus);
}

void TestBilan::libelles()
{
    const Poids p = bilan::poids(2, QStringLiteral("012"));
    // Each label is the activity's name followed by its weight taken from p.
    QCOMPARE(libelle(0, p), QStringLiteral("-les problèmes écrits (70 %)"));
    QCOMPARE(libelle(1, p), QStringLiteral("-les enquêtes de l'agent Tazmir (20 %)"));
    QCOMPARE(libelle(2, p), QStringLiteral("-les constructions géométriques (10 %)"));
    const QString saut = QStringLiteral("\r\n");
    // The heading is singular for zero or one activity and plural otherwise, and activities are
    // listed in the order of the string, so "20" puts constructions first.
    QCOMPARE(activiteschoisies(QStringLiteral("1"), p, saut),
             QStringLiteral("Activité choisie :\r\n-les enquêtes de l'agent Tazmir (20 %)"));
    QCOMPARE(activiteschoisies(QStringLiteral("20"), p, saut),
             QStringLiteral("Activités choisies :\r\n-les constructions géométriques (10 %)\r\n"
                            "-les problèmes écrits (70 %)"));
    // An empty choice gives the heading alone, with no line break after it.
    QCOMPARE(activiteschoisies(QString(), p, saut), QStringLiteral("Activité choisie :"));
    // A stray character of a damaged file is no activity.
    QCOMPARE(activiteschoisies(QStringLiteral("0x"), p, saut),
             QStringLiteral("Activité choisie :\r\n-les problèmes écrits (70 %)"));
}

void TestBilan::calcul_data()
{
    QTest::addColumn<int>("ponderation");
    QTest::addColumn<QString>("activites");
    QTest::addColumn<QList<QList<int>>>("lecons");
    QTest::addColumn<QString>("lettres");
    QTest::addColumn<QString>("moyenne");

    QTest::newRow("exemple 104 et 130 donne D")
        << 0 << "01" << QList<QList<int>>{{12, points(104), points(130), rien}} << "D" << "D";
    QTest::newRow("constructions seules pèsent 10")
        << 0 << "2" << QList<QList<int>>{{3, rien, rien, points(100)}} << "A" << "A";
    // With pondération 0 and "02" the constructions weigh 0, so a lesson whose only result is a
    // construction gets no letter and is not counted.
    QTest::newRow("constructions non pesées: pas de lettre")
        << 0 << "02" << QList<QList<int>>{{3, rien, rien, points(100)}} << "" << "??";
    QTest::newRow("aucune leçon") << 1 << "01" << QList<QList<int>>{} << "" << "??";
    QTest::newRow("trois 0: pas de lettre, pas comptée")
        << 1 << "01"
        << QList<QList<int>>{{1, rien, rien, rien}, {2, points(130), points(130), rien}} << "A" << "A";
    // Only written problems are followed, so the investigation score is left out: 75*65 over
    // 75*1.3 gives 50, which is M.
    QTest::newRow("activité non suivie ignorée")
        << 1 << "0" << QList<QList<int>>{{5, points(65), points(0), rien}} << "M" << "M";
    QTest::newRow("enquêtes seules")
        << 1 << "1" << QList<QList<int>>{{5, rien, points(65), rien}} << "M" << "M";
    // A "1" is below the scores: it counts as nothing done.
    QTest::newRow("caractère 1 ignoré")
        << 1 << "01" << QList<QList<int>>{{5, '1', '1', rien}} << "" << "??";
    // points(0) is an activity done with no points, unlike rien, so it yields Z rather than no
    // letter.
    QTest::newRow("zéro point donne Z")
        << 1 << "01" << QList<QList<int>>{{5, points(0), points(0), rien}} << "Z" << "Z";
    // 100 % (A) and 50 % (M): average 75 = G.
    QTest::newRow("moyenne")
        << 1 << "01"
        << QList<QList<int>>{{7, points(130), points(130), rien}, {8, points(65), points(65), rien}}
        << "AM" << "G";
    // 80/20/10, all three: A = 70*130 + 20*130 + round(100*10*1.3) = 13000, B = 91+26+13.
    QTest::newRow("trois activités pleines")
        << 2 << "012" << QList<QList<int>>{{9, points(130), points(130), points(100)}} << "A" << "A";
    // 70*124 + 20*124 = 11160 over 91 + 26 = 117: level 95, the lowest A.
    QTest::newRow("limite A")
        << 2 << "01" << QList<QList<int>>{{9, points(124), points(124), rien}} << "A" << "A";
}

void TestBilan::calcul()
{
    QFETCH(int, ponderation);
    QFETCH(QString, activites);
    QFETCH(QList<QList<int>>, lecons);
    QFETCH(QString, lettres);
    QFETCH(QString, moyenne);
    const fichiereleve e = eleve(activites, lecons);
    // The weights come from the same pondération and activities that the pupil record holds.
    const Resultat r = calculerbilan(e, bilan::poids(ponderation, activites));
    QString obtenues;
    for (const Lecon &l : r.lecons)
        obtenues += l.lettre;
    QCOMPARE(obtenues, lettres);
    QCOMPARE(r.moyenne, moyenne);
    // nombre must count exactly the lessons that received a letter.
    QCOMPARE(r.nombre, lettres.size());
}

// The walk of the finished lessons ends at an empty entry or a lesson of 0.
void TestBilan::marcheArretee_data()
{
    QTest::addColumn<QString>("programme");
    QTest::addColumn<int>("indexlecon");
    QTest::addColumn<int>("nombre");
    QTest::newRow("en cours non comptée") << "001002003" << 2 << 2;
    QTest::newRow("programme plus court") << "001002" << 5 << 2;
    QTest::newRow("leçon 0") << "001000003" << 3 << 1;
    // An unreadable code such as "x0z" stops the walk just as a lesson 0 does, so only lesson 1
    // counts.
    QTest::newRow("code illisible") << "001x0z003" << 3 << 1;
    QTest::newRow("aucune") << "001002" << 0 << 0;
}

void TestBilan::marcheArretee()
{
    QFETCH(QString, programme);
    QFETCH(int, indexlecon);
    QFETCH(int, nombre);
    // Lessons 1 to 3 all have a full written result, so every lesson the walk reaches counts; the
    // row then replaces the programme and the index.
    fichiereleve e = eleve(QStringLiteral("01"), {{1, points(130), rien, rien}, {2, points(130), rien, rien},
                                                  {3, points(130), rien, rien}});
    e.listelecons = programme;
    e.indexlecon = indexlecon;
    QCOMPARE(calculerbilan(e, bilan::poids(1, e.activiteseleve)).nombre, nombre);
}

void TestBilan::grilleDesSoixanteDixDernieres_data()
{
    QTest::addColumn<int>("terminees");
    QTest::addColumn<int>("cellules");
    QTest::addColumn<int>("premiere");
    QTest::newRow("3") << 3 << 3 << 1;
    QTest::newRow("70") << 70 << 70 << 1;
    QTest::newRow("75") << 75 << 70 << 6;
    // Only the last 70 lessons are shown: with 75 finished the first cell is lesson 6, and with
    // 150 it is lesson 81.
    QTest::newRow("150") << 150 << 70 << 81;
}

void TestBilan::grilleDesSoixanteDixDernieres()
{
    QFETCH(int, terminees);
    QFETCH(int, cellules);
    QFETCH(int, premiere);
    QList<QList<int>> lecons;
    for (int L = 1; L <= terminees; ++L)
        lecons.append({L, points(L % 131), rien, rien});
    const fichiereleve e = eleve(QStringLiteral("0"), lecons);
    const Resultat r = calculerbilan(e, bilan::poids(1, e.activiteseleve));
    QCOMPARE(r.nombre, terminees);
    const QList<Cellule> g = grille(r);
    QCOMPARE(g.size(), cellules);
    // Cell numbers are right-justified to three characters with spaces, so lesson 6 shows as "
    // 6".
    QCOMPARE(g.first().numero, QString::number(premiere).rightJustified(3, QLatin1Char(' ')));
    QCOMPARE(g.last().numero, QString::number(terminees).rightJustified(3, QLatin1Char(' ')));
    // Seven to a column, filling downwards.
    for (int i = 0; i < g.size(); ++i) {
        QCOMPARE(g.at(i).colonne, i / 7);
        QCOMPARE(g.at(i).rangee, i % 7);
    }
    QCOMPARE(g.last().lettre, r.lecons.last().lettre);
}

QTEST_GUILESS_MAIN(TestBilan)
#include "tst_bilan.moc"
