// The parts of fairetazmir: its plan, its count of the answers a pupil could give,
// and its measure of a code.
#include "generation.h"
#include "unicite.h"

#include "core/etatsession.h"
#include "core/hasard.h"
#include "investigations/indices.h"

#include <QtTest/QtTest>

using namespace fairetazmir;

class TestFaireTazmir : public QObject {
    Q_OBJECT
private slots:
    void init() { reinitialisersession(); }

    void planInterne();
    void planRefuse_data();
    void planRefuse();
    void reponses_data();
    void reponses();
    void mesure_data();
    void mesure();
};

void TestFaireTazmir::planInterne()
{
    Plan plan;
    QString erreur;
    QVERIFY2(planinterne(plan, erreur), qPrintable(erreur));
    QCOMPARE(plan.sortes.size(), size_t(3));
    // Every template of the three catalogues belongs to at most one kind.
    for (const auto &[n, sortes] : plan.sortes) {
        std::vector<int> vus;
        for (const auto &[nom, numeros] : sortes)
            vus.insert(vus.end(), numeros.begin(), numeros.end());
        std::sort(vus.begin(), vus.end());
        QVERIFY(std::adjacent_find(vus.begin(), vus.end()) == vus.end());
    }
}

void TestFaireTazmir::planRefuse_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("erreur");
    const QString niveaux = QStringLiteral("niveau -7 150 | 2 | 1 2 | 1 3 | 6 8 | ecart\n");
    const QString sorte = QStringLiteral("sorte 2 ecart 3 4\n");
    QTest::newRow("sorte sur un modèle vide") << "sorte 3 x 40\n" + niveaux << "ligne 1";
    QTest::newRow("sorte pour cinq enfants") << "sorte 5 x 1\n" + niveaux << "ligne 1";
    QTest::newRow("niveau incomplet") << sorte + "niveau 1 2 | 2 | 1 2\n" << "ligne 2";
    QTest::newRow("sept indices") << sorte + "niveau -7 150 | 2 | 1 7 | 1 3 | 6 8 | ecart\n" << "ligne 2";
    QTest::newRow("intervalle au-delà de 99") << sorte + "niveau -7 150 | 2 | 1 2 | 50 60 | 6 40 | ecart\n" << "ligne 2";
    QTest::newRow("mot inconnu") << sorte + "niveaux 1\n" << "ligne 2";
    QTest::newRow("leçon sans niveau") << sorte + "niveau -7 149 | 2 | 1 2 | 1 3 | 6 8 | ecart\n" << "150";
}

void TestFaireTazmir::planRefuse()
{
    QFETCH(QString, texte);
    QFETCH(QString, erreur);
    Plan plan;
    QString message;
    QVERIFY(!lireplan(texte, plan, message));
    QVERIFY2(message.contains(erreur), qPrintable(message));
}

// The answers the clues shown admit, from numbers set as a search leaves them.
void TestFaireTazmir::reponses_data()
{
    QTest::addColumn<int>("enfants");
    QTest::addColumn<QList<int>>("numeros");
    QTest::addColumn<QList<int>>("x");
    QTest::addColumn<QList<int>>("trouves"); // a, b, c, d, y, e, r
    QTest::addColumn<int>("reponses");

    // Difference and sum fix both numbers.
    QTest::newRow("écart et somme") << 2 << QList<int>{3, 13} << QList<int>{3, 11} << QList<int>{7, 0, 4, 0, 2, 4, 1} << 1;
    QTest::newRow("écart seul") << 2 << QList<int>{3} << QList<int>{3} << QList<int>{7, 0, 4, 0, 2, 4, 1} << 2;
    // a = c and c = y: both numbers are y.
    QTest::newRow("égalités avec y") << 2 << QList<int>{0, 29} << QList<int>{0, 0} << QList<int>{3, 0, 3, 0, 3, 3, 1} << 1;
    // a + c = 3 and a > c leave (3, 0) and (2, 1); "each more than 0" keeps (2, 1).
    QTest::newRow("somme et ordre") << 2 << QList<int>{1, 13} << QList<int>{0, 3} << QList<int>{2, 0, 1, 0, 1, 1, 1} << 2;
    QTest::newRow("borne qui tranche") << 2 << QList<int>{1, 13, 24} << QList<int>{0, 3, 0} << QList<int>{2, 0, 1, 0, 1, 1, 1} << 1;
    QTest::newRow("trois enfants, deux libres") << 3 << QList<int>{21} << QList<int>{12} << QList<int>{4, 4, 4, 0, 2, 4, 1} << 2;
    // a - c, d - b, c + d and a = 2b fix all four; a sum of all four would not add
    // to the first three.
    QTest::newRow("quatre enfants fixés") << 4 << QList<int>{11, 12, 21, 17} << QList<int>{2, 3, 10, 0}
                                         << QList<int>{6, 3, 4, 6, 2, 3, 1} << 1;
    QTest::newRow("quatre enfants, somme liée") << 4 << QList<int>{11, 12, 21, 25} << QList<int>{2, 3, 9, 17}
                                               << QList<int>{6, 2, 4, 5, 2, 2, 1} << 2;
}

void TestFaireTazmir::reponses()
{
    QFETCH(int, enfants);
    QFETCH(QList<int>, numeros);
    QFETCH(QList<int>, x);
    QFETCH(QList<int>, trouves);
    QFETCH(int, reponses);
    chargerindices(enfants);
    etatsession &s = session();
    for (int i = 0; i < numeros.size(); ++i) {
        s.indiceschoisis[static_cast<size_t>(i)] = numeros[i];
        s.valeursx[static_cast<size_t>(i)] = x[i];
    }
    s.jeuxenfants = JeuxEnfants{trouves[0], trouves[1], trouves[2], trouves[3], trouves[5], 0, trouves[6], trouves[4], enfants};
    QCOMPARE(nombredereponses(static_cast<int>(numeros.size())), reponses);
    // The found numbers are given back.
    QCOMPARE(s.jeuxenfants.a, trouves[0]);
    QCOMPARE(s.jeuxenfants.c, trouves[2]);
}

void TestFaireTazmir::mesure_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("toujours");
    // "f", 3 to 20, clues 3 and 13.
    QTest::newRow("possible") << QByteArray("fgx  gq        ") << true;
    // 0 to 1 can never be met.
    QTest::newRow("impossible") << QByteArray("fde  g         ") << false;
}

void TestFaireTazmir::mesure()
{
    QFETCH(QByteArray, code);
    QFETCH(bool, toujours);
    const Mesure m = mesurer(code, 50, 10, 1);
    QCOMPARE(m.recherches, 50);
    QCOMPARE(m.reussites, toujours ? 50 : 0);
    QCOMPARE(m.tirages, toujours ? 10 : 0);
    if (toujours) {
        QCOMPARE(m.uniques, 10);
        QVERIFY(m.moyennetentatives() >= 1.0);
    }
    // The same seeds measure the same.
    const Mesure n = mesurer(code, 50, 10, 1);
    QCOMPARE(n.tentatives, m.tentatives);
}

QTEST_GUILESS_MAIN(TestFaireTazmir)
#include "tst_fairetazmir.moc"
