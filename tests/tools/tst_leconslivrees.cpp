// The written problems shipped in the data folder: made again from the sources of
// tools/lecons, they must be the same bytes; read back, every problem must pass
// the lesson editor's field rules and the consistency rules of the activity.
#include "bilan.h"
#include "controles.h"
#include "generation.h"
#include "sources.h"

#include "core/etatsession.h"
#include "editor/verificationenonce.h"
#include "problems/evaluateur.h"
#include "problems/lecons.h"
#include "problems/reponses.h"

#include "support/dossiertemporaire.h"

#include <QFile>
#include <QtTest/QtTest>

#include <set>

using namespace fairelecons;

namespace {

QByteArray lireDonnee(const QString &nom)
{
    QFile f(qEnvironmentVariable("QUENDRAL_DONNEES") + QLatin1Char('/') + nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString nomLecon(int n)
{
    return QStringLiteral("LECON%1.QLV").arg(n);
}

} // namespace

class TestLeconsLivrees : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void memesOctets_data();
    void memesOctets();
    void catalogue();
    void problemes_data();
    void problemes();
    void calculs_data();
    void calculs();
    void variete();
    void progression();
    void reglesDuContenu();
    void estimations();
    void programmeParNiveau();

private:
    Sources m_sources;
    std::vector<LeconFaite> m_faites;                // made again from the sources
    std::vector<std::array<enonce, 10>> m_livrees;   // read from the data folder
};

void TestLeconsLivrees::initTestCase()
{
    QString erreur;
    QVERIFY2(lireSources(m_sources, erreur), qPrintable(erreur));
    QVERIFY2(genererlecons(m_sources, m_faites, erreur), qPrintable(erreur));
    QCOMPARE(m_faites.size(), size_t(150));
    m_livrees.resize(150);
    for (int n = 1; n <= 150; ++n) {
        const QByteArray octets = lireDonnee(nomLecon(n));
        QVERIFY2(!octets.isEmpty(), qPrintable(nomLecon(n)));
        QCOMPARE(decoderlecon(octets, m_livrees[static_cast<size_t>(n - 1)]), 70);
    }
}

void TestLeconsLivrees::memesOctets_data()
{
    QTest::addColumn<int>("lecon");
    for (int n = 1; n <= 150; ++n)
        QTest::addRow("leçon %d", n) << n;
}

// Each shipped lesson file is exactly what the generator writes from the sources.
void TestLeconsLivrees::memesOctets()
{
    QFETCH(int, lecon);
    std::array<enonce, 10> enonces;
    for (size_t k = 0; k < 10; ++k)
        enonces[k] = m_faites[static_cast<size_t>(lecon - 1)].problemes[k].e;
    const QByteArray livre = lireDonnee(nomLecon(lecon));
    QCOMPARE(coderlecon(enonces), livre);
    QCOMPARE(livre.count("\r\n"), 70);
}

// Written into a copy of the shipped folder, the generator gives the shipped
// lecon.lst again: every lesson offered with its ten problems and its level, the
// investigations' counts left as they were.
void TestLeconsLivrees::catalogue()
{
    DossierTemporaire d;
    d.copierDonnee(QStringLiteral("lecon.lst"));
    const QByteArray avant = d.lire(QStringLiteral("lecon.lst"));
    QString erreur;
    QVERIFY2(ecriredonnees(m_faites, d.chemin(), erreur), qPrintable(erreur));
    const QByteArray apres = d.lire(QStringLiteral("lecon.lst"));
    QCOMPARE(apres, lireDonnee(QStringLiteral("lecon.lst")));
    QCOMPARE(d.lire(nomLecon(77)), lireDonnee(nomLecon(77)));

    QCOMPARE(apres.size(), 3000);
    for (int n = 1; n <= 150; ++n) {
        const int debut = (n - 1) * 20;
        QCOMPARE(apres.at(debut + 16), avant.at(debut + 16)); // investigations
        QCOMPARE(apres.mid(debut + 17, 3), avant.mid(debut + 17, 3));
    }
    lirecatalogue();
    for (int n = 1; n <= 150; ++n) {
        QCOMPARE(session().cataloguelecons.at(20 * n - 5), '*');
        QCOMPARE(nbenonces(n), 10);
        const QString niveau = niveaulecon(n);
        QVERIFY(!niveau.isEmpty() && niveau.size() <= 15);
        const QString attendu = QStringLiteral("%1%2 année").arg((n - 1) / 25 + 1).arg(n <= 25 ? "re" : "e");
        QCOMPARE(niveau, attendu);
    }
}

void TestLeconsLivrees::problemes_data()
{
    QTest::addColumn<int>("lecon");
    QTest::addColumn<int>("numero");
    for (int n = 1; n <= 150; ++n)
        for (int k = 1; k <= 10; ++k)
            QTest::addRow("leçon %d problème %d", n, k) << n << k;
}

// Every shipped problem, as the file gives it: the editor would save it, and the
// activity can ask it and judge its answers.
void TestLeconsLivrees::problemes()
{
    QFETCH(int, lecon);
    QFETCH(int, numero);
    const enonce &e = m_livrees[static_cast<size_t>(lecon - 1)][static_cast<size_t>(numero - 1)];

    // The editor's own rules, box by box as a save applies them.
    const std::array<const QString *, 7> boites = {&e.textebase, &e.reponsebase, &e.estimation,
                                                   &e.reponseestimation, &e.texteaide, &e.reponseaide,
                                                   &e.information};
    for (int b = 0; b < verificationenonce::nombreboites; ++b)
        QCOMPARE(verificationenonce::verifierchamp(b, *boites[static_cast<size_t>(b)], e.estimation),
                 verificationenonce::Regle::aucune);
    QCOMPARE(verificationenonce::verifierenonce(e).boite, -1);
    QVERIFY(e.reponsebase.size() <= 17 && e.reponseaide.size() <= 17);
    QVERIFY(e.estimation.size() <= 40 && e.information.size() <= 100);

    // The answers as the activity reads them: whole before lesson 61, at most
    // three decimals, a unit the pupil can type, judged right when typed in full.
    const ReponseAttendue base = lireReponseAttendue(e.reponsebase);
    const ReponseAttendue aide = lireReponseAttendue(e.reponseaide);
    for (const ReponseAttendue *r : {&base, &aide}) {
        const double milliemes = r->valeur * 1000;
        QCOMPARE(milliemes, std::round(milliemes));
        if (lecon <= 60)
            QCOMPARE(r->valeur, std::round(r->valeur));
    }
    QCOMPARE(jugerReponse(e.reponsebase, base).verdict, Verdict::juste);
    QCOMPARE(jugerReponse(e.reponseaide, aide).verdict, Verdict::juste);
    QCOMPARE(aide.unite, base.unite);
    QVERIFY(aide.valeur < base.valeur);

    // The estimation's expected reply, worked out again.
    if (e.estimation.startsWith(QLatin1Char('>'))) {
        const double seuil = verificationenonce::valeurdebut(e.estimation.mid(1));
        QVERIFY(seuil != base.valeur);
        QCOMPARE(e.reponseestimation, base.valeur > seuil ? QStringLiteral("o") : QStringLiteral("n"));
    } else {
        const QStringList choix = choixEstimation(e.estimation);
        QCOMPARE(choix.size(), 4);
        std::vector<double> ecarts;
        for (const QString &c : choix)
            ecarts.push_back(std::fabs(verificationenonce::valeurdebut(c) - base.valeur));
        const auto proche = std::min_element(ecarts.begin(), ecarts.end()) - ecarts.begin();
        QCOMPARE(std::count(ecarts.begin(), ecarts.end(), ecarts[static_cast<size_t>(proche)]), 1L);
        QCOMPARE(e.reponseestimation, QString(QChar(static_cast<char16_t>(u'a' + proche))));
    }

    // And the rest of the rules of the generator (keywords, layout, units...).
    const QStringList fautes = controlerEnonce(e, lecon);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral("\n"))));
}

void TestLeconsLivrees::calculs_data()
{
    problemes_data();
}

// The answers come from the numbers of the texts: the calculator lines of each
// story, typed on the lesson's calculator, give the shipped answers.
void TestLeconsLivrees::calculs()
{
    QFETCH(int, lecon);
    QFETCH(int, numero);
    const enonce &e = m_livrees[static_cast<size_t>(lecon - 1)][static_cast<size_t>(numero - 1)];
    const ProblemeFait &p = m_faites[static_cast<size_t>(lecon - 1)].problemes[static_cast<size_t>(numero - 1)];
    QStringList fautes = controlerCalculs(e.textebase, p.calculsbase, p.arrondi, e.reponsebase, lecon);
    fautes << controlerCalculs(e.texteaide, p.calculsaide, p.arrondi, e.reponseaide, lecon);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral("\n"))));
    // The last line, evaluated on its own, is the answer (or rounds to it).
    const Evaluation ev = evaluer(p.calculsbase.last(), ModeEvaluation::calcul, lecon);
    QVERIFY(ev.accepte);
    // A remainder to interpret takes the next or the previous whole number.
    const double pas = p.arrondi == 2 ? 0.01 : p.arrondi == 1 ? 0.1 : p.arrondi < -1 ? 2.0 : 0.001;
    QVERIFY(std::fabs(ev.valeur - lireReponseAttendue(e.reponsebase).valeur) <= pas / 2 + 1e-9);
}

// No two problems of a lesson come from the same story or say the same thing, and
// no two lessons are alike; the stories are many and used evenly.
void TestLeconsLivrees::variete()
{
    std::set<std::set<QString>> lecons;
    std::map<QString, int> emplois;
    std::set<QString> prenoms;
    for (const LeconFaite &l : m_faites) {
        std::set<QString> modeles;
        std::set<QString> textes;
        for (const ProblemeFait &p : l.problemes) {
            modeles.insert(p.modele);
            textes.insert(p.e.textebase);
            ++emplois[p.modele];
        }
        QCOMPARE(modeles.size(), size_t(10));
        QCOMPARE(textes.size(), size_t(10));
        QVERIFY2(lecons.insert(textes).second, qPrintable(QString::number(l.numero)));
    }
    QVERIFY(emplois.size() >= 200);
    for (const auto &[modele, n] : emplois)
        QVERIFY2(n <= 20, qPrintable(modele));
    QVERIFY(m_sources.prenoms.size() >= 80);
}

// Difficulty grows: decimals appear at lesson 61 and not before, the answers grow
// with the lessons, and each lesson ends with problems of two steps or more
// difficult kinds than it begins with.
void TestLeconsLivrees::progression()
{
    auto decimale = [](const enonce &e) { return e.textebase.contains(QRegularExpression(QStringLiteral("\\d,\\d"))); };
    int decimalesApres60 = 0;
    for (int n = 1; n <= 150; ++n) {
        const auto &l = m_livrees[static_cast<size_t>(n - 1)];
        for (const enonce &e : l) {
            if (n <= 60)
                QVERIFY2(!decimale(e), qPrintable(e.textebase));
            else if (decimale(e))
                ++decimalesApres60;
        }
    }
    QVERIFY(decimalesApres60 > 300);

    // Within a lesson the kinds follow the plan, from the easiest to the hardest:
    // the first problem needs the fewest calculator steps of the lesson, the last
    // one the most, and the last is of the plan's hardest kind.
    for (const LeconFaite &l : m_faites) {
        std::vector<qsizetype> pas;
        for (const ProblemeFait &p : l.problemes)
            pas.push_back(p.calculsbase.size());
        const QByteArray ou = QStringLiteral("leçon %1").arg(l.numero).toUtf8();
        QVERIFY2(pas.front() == *std::min_element(pas.begin(), pas.end()), ou.constData());
        QVERIFY2(pas.back() == *std::max_element(pas.begin(), pas.end()), ou.constData());
        QCOMPARE(l.problemes.back().sorte, m_sources.plan[static_cast<size_t>(l.numero - 1)].sortes.last());
    }
    // The first grade adds and takes away only; the last one works with percentages.
    for (int n = 1; n <= 25; ++n)
        for (const ProblemeFait &p : m_faites[static_cast<size_t>(n - 1)].problemes)
            for (const QString &ligne : p.calculsbase)
                QVERIFY2(!ligne.contains(QLatin1Char('x')) && !ligne.contains(signeDivision), qPrintable(ligne));
    int pourcentages = 0;
    for (int n = 126; n <= 150; ++n)
        for (const enonce &e : m_livrees[static_cast<size_t>(n - 1)])
            pourcentages += e.textebase.contains(QStringLiteral(" %")) ? 1 : 0;
    QVERIFY(pourcentages >= 60);
}

// Every rule of the generator holds on the whole content: the rules of each
// problem, its help problem, its calculator lines, and no text written twice.
void TestLeconsLivrees::reglesDuContenu()
{
    const QStringList fautes = fautesDuContenu(m_faites);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.mid(0, 20).join(QLatin1Char('\n'))));
}

// The estimations ask to estimate: four choices for more than 60 % of the
// problems, and for most problems of every grade from the second on.
void TestLeconsLivrees::estimations()
{
    int quatre = 0;
    for (const BilanNiveau &b : faireBilan(m_faites)) {
        quatre += b.quatreChoix;
        QCOMPARE(b.fautes, 0);
        if (b.niveau != QStringLiteral("1re année"))
            QVERIFY2(2 * b.quatreChoix > b.problemes, qPrintable(b.niveau));
    }
    QVERIFY(5 * quatre > 3 * 1500);
}

// Each grade practises more than the one before: more kinds of problems, larger
// numbers (the median of each problem's largest number, in its text or its
// answer), more problems of several steps and more estimations with four
// choices. No circle asks for pi, which the primary programme leaves to the
// secondary school; the first two grades have whole numbers only, and dividing
// a decimal waits for the sixth grade (a rule of the content checked above).
void TestLeconsLivrees::programmeParNiveau()
{
    const std::vector<BilanNiveau> bilan = faireBilan(m_faites);
    QCOMPARE(bilan.size(), size_t(6));
    for (size_t i = 1; i < bilan.size(); ++i) {
        const BilanNiveau &avant = bilan[i - 1];
        const BilanNiveau &b = bilan[i];
        const QByteArray niveau = b.niveau.toUtf8();
        QVERIFY2(b.sortes > avant.sortes, niveau.constData());
        QVERIFY2(b.medianePlusGrand > avant.medianePlusGrand, niveau.constData());
        QVERIFY2(b.plusieursEtapes > avant.plusieursEtapes, niveau.constData());
        QVERIFY2(b.quatreChoix > avant.quatreChoix, niveau.constData());
    }
    for (const auto &l : m_livrees)
        for (const enonce &e : l)
            QVERIFY2(!e.textebase.contains(QStringLiteral("3,14")) && !e.texteaide.contains(QStringLiteral("3,14")),
                     qPrintable(e.textebase));
    // Grades 5 and 6 have their own structures: volumes and areas of figures made
    // of two rectangles come in the fifth grade, percentages in the sixth.
    std::set<QString> cinquieme;
    std::set<QString> sixieme;
    for (const LeconFaite &l : m_faites)
        for (const ProblemeFait &p : l.problemes)
            (l.numero <= 125 ? cinquieme : sixieme).insert(l.numero > 100 ? p.sorte : QString());
    for (const char *sorte : {"volume", "airecomposee", "moyenne", "decmultiplication", "grandtotal3"})
        QVERIFY2(cinquieme.count(QLatin1String(sorte)), sorte);
    for (const char *sorte : {"pourcent", "pourcentgroupe", "rabais", "decdivision", "volume"})
        QVERIFY2(sixieme.count(QLatin1String(sorte)), sorte);
}

QTEST_GUILESS_MAIN(TestLeconsLivrees)
#include "tst_leconslivrees.moc"
