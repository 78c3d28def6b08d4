// The investigations shipped in the data folder: made again from the plan of
// tools/enquetes, they must be the same bytes; every code must be usable and met
// by the solver in 1000 searches with different seeds, and the investigations must
// grow harder with the lessons.
#include "generation.h"

#include "core/etatsession.h"
#include "investigations/enquetes.h"
#include "investigations/indices.h"
#include "problems/lecons.h"

#include "support/dossiertemporaire.h"

#include <QFile>
#include <QtTest/QtTest>

using namespace fairetazmir;

namespace {

QByteArray lireDonnee(const QString &nom)
{
    QFile f(qEnvironmentVariable("QUENDRAL_DONNEES") + QLatin1Char('/') + nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int octet(const QByteArray &code, int position)
{
    return static_cast<unsigned char>(code.at(position - 1)) - 100;
}

std::vector<int> indicesde(const QByteArray &code)
{
    std::vector<int> v;
    for (int p = 6; p <= 11; ++p)
        if (code.at(p - 1) != ' ')
            v.push_back(octet(code, p));
    return v;
}

} // namespace

class TestTazmirLivre : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void memesOctets();
    void catalogue();
    void codes_data();
    void codes();
    void revisionFacile();
    void debutants_data();
    void debutants();
    void progression();

private:
    Plan m_plan;
    std::vector<QByteArray> m_faits;
    QByteArray m_livre;
};

void TestTazmirLivre::initTestCase()
{
    QString erreur;
    QVERIFY2(planinterne(m_plan, erreur), qPrintable(erreur));
    QVERIFY2(generer(m_plan, m_faits, erreur), qPrintable(erreur));
    m_livre = lireDonnee(QStringLiteral("tazmir"));
}

void TestTazmirLivre::memesOctets()
{
    QCOMPARE(m_faits.size(), size_t(316));
    QCOMPARE(m_livre.size(), 158 * 30);
    const QByteArray refait = fichiertazmir(m_faits);
    for (int r = 0; r < 158; ++r)
        QVERIFY2(refait.mid(30 * r, 30) == m_livre.mid(30 * r, 30), qPrintable(QStringLiteral("enregistrement %1").arg(r - 7)));
}

// lecon.lst records the two investigations of every lesson and nothing else of the
// tool: a catalogue without them gets exactly the shipped bytes back.
void TestTazmirLivre::catalogue()
{
    const QByteArray livre = lireDonnee(QStringLiteral("lecon.lst"));
    QCOMPARE(livre.size(), 3000);
    QByteArray sans = livre;
    for (int n = 1; n <= 150; ++n)
        sans[(n - 1) * 20 + 16] = ' ';
    DossierTemporaire d;
    d.ecrire(QStringLiteral("lecon.lst"), sans);
    QString erreur;
    QVERIFY2(ecrirecatalogue(d.chemin(), erreur), qPrintable(erreur));
    QCOMPARE(d.lire(QStringLiteral("lecon.lst")), livre);
    lirecatalogue();
    for (int n = 1; n <= 150; ++n)
        QCOMPARE(nbenquetes(n), 2);

    DossierTemporaire vide;
    QVERIFY(!ecrirecatalogue(vide.chemin(), erreur));
    QVERIFY(erreur.contains(QStringLiteral("lecon.lst")));
}

void TestTazmirLivre::codes_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < 316; ++i)
        QTest::addRow("%d-%d", enregistrementdu(size_t(i)), i % 2 + 1) << i;
}

// A code as the editor writes it (clues in increasing order, at most six, blanks
// elsewhere), within its level, and met by the solver.
void TestTazmirLivre::codes()
{
    QFETCH(int, index);
    const QByteArray code = m_livre.mid(15 * index, 15);
    const int r = enregistrementdu(size_t(index));
    QVERIFY(enquetepresente(code));
    QVERIFY(enqueteutilisable(code));
    QCOMPARE(code.mid(3, 2), QByteArray("  "));
    QCOMPARE(code.mid(11, 4), QByteArray("    "));
    const int n = octet(code, 1);
    const std::vector<int> indices = indicesde(code);
    QVERIFY(std::is_sorted(indices.begin(), indices.end()));
    QVERIFY(code.mid(5, int(indices.size())).indexOf(' ') < 0);

    const Niveau *niveau = nullptr;
    for (const Niveau &nv : m_plan.niveaux)
        if (r >= nv.premier && r <= nv.dernier)
            niveau = &nv;
    QVERIFY(niveau);
    QVERIFY(std::find(niveau->enfants.begin(), niveau->enfants.end(), n) != niveau->enfants.end());
    QVERIFY(int(indices.size()) >= 1 && int(indices.size()) <= niveau->indicesmax);
    QVERIFY(octet(code, 2) >= niveau->basmin && octet(code, 2) <= niveau->basmax);

    chargerindices(n);
    QStringList formules;
    for (int v : indices) {
        QVERIFY(!session().catalogueindices[size_t(v)].isEmpty());
        const QString f = formuleindice(session().catalogueindices[size_t(v)]);
        QVERIFY2(!formules.contains(f), "deux indices disent la même chose");
        formules << f;
    }
    if (index % 2 == 1)
        QVERIFY(code != m_livre.mid(15 * (index - 1), 15));

    const Mesure m = mesurer(code, 1000, 0, 77u + 1000u * static_cast<quint32>(index));
    QVERIFY2(m.taux() >= tauxminimal, qPrintable(QStringLiteral("réussite %1").arg(m.taux())));
}

// The records the review table sends the first lessons to hold two children and at
// most two clues.
void TestTazmirLivre::revisionFacile()
{
    // Lessons 1 to 20 (B at most 1, S at most 3) reach positions 2 to 8 of the table.
    for (size_t position = 1; position <= 8; ++position) {
        const int r = tablerevision[position - 1];
        for (int j = 0; j < 2; ++j) {
            const QByteArray code = m_livre.mid(30 * (r + 7) + 15 * j, 15);
            QCOMPARE(octet(code, 1), 2);
            QVERIFY(indicesde(code).size() <= 2);
        }
    }
}

void TestTazmirLivre::debutants_data()
{
    QTest::addColumn<int>("enregistrement");
    QTest::addColumn<int>("conditionsmax");
    // Lessons 1 to 12 and the review records they reach (positions 2 to 8 of the
    // table, records -6 to 0): no sentence in "Si ...". Lessons 13 to 30 and the
    // records their reviews reach: at most one per investigation.
    for (int r = -7; r <= 30; ++r)
        QTest::addRow("%d", r) << r << (r <= 12 ? 0 : 1);
}

// The first lessons' clues are ones a six-year-old reads: no conditional ("Si Luc
// donnait ..., Anne aurait ...") before the second half of the first grade, no
// "fois plus" or "fois moins" in the first thirty lessons.
void TestTazmirLivre::debutants()
{
    QFETCH(int, enregistrement);
    QFETCH(int, conditionsmax);
    for (int j = 0; j < 2; ++j) {
        const QByteArray code = m_livre.mid(30 * (enregistrement + 7) + 15 * j, 15);
        chargerindices(octet(code, 1));
        int conditions = 0;
        for (int v : indicesde(code)) {
            const QString phrase = phraseindice(session().catalogueindices[size_t(v)]);
            if (phrase.startsWith(QLatin1String("Si ")))
                ++conditions;
            QVERIFY2(!phrase.contains(QLatin1String(" fois ")), qPrintable(phrase));
        }
        QVERIFY2(conditions <= conditionsmax, qPrintable(QStringLiteral("enquête %1 : %2 phrases en « Si »").arg(j + 1).arg(conditions)));
    }
}

// Children, clues and intervals grow from the first lessons to the last.
void TestTazmirLivre::progression()
{
    const auto moyenne = [this](int premier, int dernier, auto mesure) {
        double total = 0;
        for (int r = premier; r <= dernier; ++r)
            for (int j = 0; j < 2; ++j)
                total += mesure(m_livre.mid(30 * (r + 7) + 15 * j, 15));
        return total / (2 * (dernier - premier + 1));
    };
    const auto enfants = [](const QByteArray &c) { return double(octet(c, 1)); };
    const auto indices = [](const QByteArray &c) { return double(indicesde(c).size()); };
    const auto largeur = [](const QByteArray &c) { return double(octet(c, 3) - octet(c, 2)); };
    double precedent[3] = {0, 0, 0};
    for (int annee = 0; annee < 6; ++annee) {
        const int premier = 25 * annee + 1;
        const double m[3] = {moyenne(premier, premier + 24, enfants), moyenne(premier, premier + 24, indices),
                             moyenne(premier, premier + 24, largeur)};
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(m[i] >= precedent[i], qPrintable(QStringLiteral("année %1, mesure %2").arg(annee + 1).arg(i)));
            precedent[i] = m[i];
        }
    }
    QCOMPARE(moyenne(1, 1, enfants), 2.0);
    QCOMPARE(moyenne(150, 150, enfants), 4.0);
    QVERIFY(moyenne(141, 150, indices) >= 5.0);
}

QTEST_GUILESS_MAIN(TestTazmirLivre)
#include "tst_tazmirlivre.moc"
