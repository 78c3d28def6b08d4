/*
 * Tests the printing of lesson problems: preparing the text, cutting it into lines, placing two
 * lessons on a page, choosing fonts, carrying on to a new page, and restoring the session. init
 * installs a recording printer and cleanup removes it. Each ecrire becomes a Trace holding the
 * page, position, text and font, and entetes picks the lesson headings out of these traces.
 * poserlecon writes the lesson files into the temporary folder before imprimerlecons is called. A
 * bold character measures 100 twips and a regular one 50, so the results show which face was used
 * for cutting.
 */
#include "core/etatsession.h"
#include "core/imprimante.h"
#include "printing/problemesimprimes.h"

#include "support/dossiertemporaire.h"
#include "support/leconsessai.h"

#include <QtTest/QtTest>

namespace {

// U+00A0, the non-breaking blank that preparertexte puts between an amount and its $ or % sign.
const QChar insecable(0x00A0);

// A printer that records what is printed where. Its characters are 100 twips
// wide in bold and 50 in the regular face, so that a cut made in the wrong face
// shows.
class ImprimanteEnregistreuse final : public Imprimante {
public:
    // One written text, with the page, position and font in force when it was written.
    struct Trace {
        int page;
        double x;
        double y;
        QString texte;
        double points;
        bool gras;
    };

    // Each job starts from an empty record on page 1, so traces only hold the last job.
    void commencer(const QString &nom) override
    {
        nomdocument = nom;
        traces.clear();
        m_page = 1;
    }
    void police(const QString &, double points, bool gras) override
    {
        m_points = points;
        m_gras = gras;
    }
    // Counts the measures made in each face; coupeenGrasImprimeEnNormal reads these counts to tell
    // which face the cutting used.
    double largeurtexte(const QString &texte) override
    {
        mesuresengras += m_gras ? 1 : 0;
        mesuresnormales += m_gras ? 0 : 1;
        return texte.size() * (m_gras ? 100.0 : 50.0);
    }
    // problemeTropLongContinuePageSuivante adds this height to the lowest trace and checks that
    // the sum stays within the page height.
    double hauteurligne() override { return 276; }
    double largeurcolonne() override { return 100; }
    void position(double x, double y) override
    {
        m_x = x;
        m_y = y;
    }
    double positionx() const override { return m_x; }
    double positiony() const override { return m_y; }
    void ecrire(const QString &texte) override
    {
        traces.append({m_page, m_x, m_y, texte, m_points, m_gras});
        // x moves by the same width that largeurtexte returns, so writes on one line follow each
        // other.
        m_x += texte.size() * (m_gras ? 100.0 : 50.0);
    }
    void ligne(double, double, double, double) override {}
    void boite(double, double, double, double) override {}
    // 11186 by 16118 twips: the A4 page less quarter-inch margins that the Qt printer test
    // expects.
    QSizeF page() override { return {11186, 16118}; }
    void nouvellepage() override { ++m_page; }
    ResultatImpression terminer() override
    {
        ResultatImpression r;
        // Pdf with the page count only when something was written; otherwise the result stays as
        // constructed, which rienAImprimer expects to read as Vide.
        if (!traces.isEmpty()) {
            r.etat = ResultatImpression::Pdf;
            r.pages = m_page;
        }
        return r;
    }

    // The headings "Quendral (leçon n)", in the order printed.
    QList<Trace> entetes() const
    {
        QList<Trace> t;
        for (const Trace &e : traces)
            if (e.texte.startsWith(QStringLiteral("Quendral (leçon")))
                t << e;
        return t;
    }

    QString nomdocument;
    QList<Trace> traces;
    int mesuresengras = 0;
    int mesuresnormales = 0;

private:
    int m_page = 1;
    double m_points = 0;
    bool m_gras = false;
    double m_x = 0;
    double m_y = 0;
};

// A measure of 100 twips a character: 60 characters fit in a line, 61 do not.
double centparcaractere(const QString &t)
{
    return t.size() * 100.0;
}

// n copies of c, used to build words of an exact length.
QString lettres(int n, char c = 'a')
{
    return QString(n, QLatin1Char(c));
}

} // namespace

class TestProblemesImprimes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void texteprepare_data();
    void texteprepare();
    void lignescoupees_data();
    void lignescoupees();
    void deuxleconsparpage_data();
    void deuxleconsparpage();
    void lignesdunelecon();
    void coupeenGrasImprimeEnNormal();
    void leconlonguePousseLaSuivante();
    void problemeTropLongContinuePageSuivante();
    void rienAImprimer();
    void sessionRetrouvee();

private:
    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<ImprimanteEnregistreuse> m_imprimante;
};

// Each test gets a fresh folder and a fresh printer, and the printer is installed in the seam so
// that imprimerlecons writes to it.
void TestProblemesImprimes::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_imprimante = std::make_unique<ImprimanteEnregistreuse>();
    installerImprimante(m_imprimante.get());
}

void TestProblemesImprimes::cleanup()
{
    // The seam is cleared before the printer it points at is destroyed.
    installerImprimante(nullptr);
    m_imprimante.reset();
    m_dossier.reset();
}

void TestProblemesImprimes::texteprepare_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    // Parentheses around keywords are removed, and a blank is always added at the end.
    QTest::newRow("mots-clés") << "Combien de (billes) a-t-il (en tout) ?" << "Combien de billes a-t-il en tout ? ";
    // The blank before $ becomes non-breaking, which keeps each amount with its sign.
    QTest::newRow("dollars") << "Un livre coûte 12 $ et un stylo 3 $." << QStringLiteral("Un livre coûte 12%1$ et un stylo 3%1$. ").arg(insecable);
    QTest::newRow("pour cent") << "une remise de (20 %)" << QStringLiteral("une remise de 20%1% ").arg(insecable);
    // Of two blanks before $, only the one next to the sign becomes non-breaking.
    QTest::newRow("deux blancs") << "5  $" << QStringLiteral("5 %1$ ").arg(insecable);
    // A sign already stuck to its number is left as it is.
    QTest::newRow("signe collé") << "5$ puis 8%" << "5$ puis 8% ";
    // An empty text still gets its final blank.
    QTest::newRow("vide") << "" << " ";
    // CR LF is kept so that couperlignes can cut on it.
    QTest::newRow("saut de ligne") << "Ligne a\r\n(Paul) a 7 ans." << "Ligne a\r\nPaul a 7 ans. ";
}

void TestProblemesImprimes::texteprepare()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QCOMPARE(preparertexte(texte), attendu);
}

void TestProblemesImprimes::lignescoupees_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("attendu");
    // Each row is cut with centparcaractere, so a line holds at most 60 characters.
    QTest::newRow("une ligne") << "Paul a 7 ans. " << QStringList{"Paul a 7 ans. "};
    // 59 letters, a blank and one letter: the line holds 61 characters once the
    // second word joins it; 60 would fit.
    QTest::newRow("au-delà de la limite")
        << lettres(59) + " b " << QStringList{lettres(59) + " ", "b "};
    QTest::newRow("juste dans la limite")
        << lettres(58) + " b " << QStringList{lettres(58) + " b "};
    // The blank that ends the first line stays on it, and the next line starts at bbbb.
    QTest::newRow("blancs retirés en début de ligne")
        << lettres(59) + " bbbb cc " << QStringList{lettres(59) + " ", "bbbb cc "};
    // 55 letters, a blank and "125 $" with its non-breaking blank make 61 characters; the amount
    // moves down whole because a non-breaking blank is not a cut point.
    QTest::newRow("montant jamais séparé de son signe")
        << lettres(55) + QStringLiteral(" 125%1$ ").arg(insecable)
        << QStringList{lettres(55) + " ", QStringLiteral("125%1$ ").arg(insecable)};
    // CR LF ends a line and appears in neither line.
    QTest::newRow("CR LF finit la ligne") << "Paul a 7 ans.\r\nLéa a 9 ans. "
                                          << QStringList{"Paul a 7 ans.", "Léa a 9 ans. "};
    // At a line break, a line and its last word too wide together: the word takes
    // a line of its own.
    QTest::newRow("CR LF après une ligne pleine")
        << lettres(57) + " bbbb\r\nfin " << QStringList{lettres(57) + " ", "bbbb", "fin "};
    // The blank after the final CR LF becomes a line of its own.
    QTest::newRow("texte fini par CR LF") << "Paul.\r\n " << QStringList{"Paul.", " "};
    QTest::newRow("vide") << " " << QStringList{" "};
    // A last word with no blank after it is kept as it is.
    QTest::newRow("dernier mot sans blanc gardé") << "Paul a 7" << QStringList{"Paul a 7"};
    // Any 40-letter word together with the next one passes 60 characters, so each word takes its
    // own line.
    QTest::newRow("trois lignes")
        << lettres(40) + " " + lettres(40, 'b') + " " + lettres(40, 'c') + " "
        << QStringList{lettres(40) + " ", lettres(40, 'b') + " ", lettres(40, 'c') + " "};
}

void TestProblemesImprimes::lignescoupees()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, attendu);
    QCOMPARE(couperlignes(texte, centparcaractere), attendu);
}

// For each printed lesson the row gives the page and height of its heading, then the total page
// count.
void TestProblemesImprimes::deuxleconsparpage_data()
{
    QTest::addColumn<QList<int>>("lecons");   // lessons that have a file
    QTest::addColumn<QList<int>>("abimees");  // lessons whose file stops before its 70th line
    QTest::addColumn<int>("premiere");
    QTest::addColumn<int>("derniere");
    QTest::addColumn<QList<int>>("imprimees");
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<QList<double>>("hauts");
    QTest::addColumn<int>("nombrepages");
    const QList<int> cinq{1, 2, 3, 4, 5};
    // A lesson on its own sits at the top of page 1, with its heading at y 600.
    QTest::newRow("5 à 5") << cinq << QList<int>{} << 5 << 5 << QList<int>{5} << QList<int>{1} << QList<double>{600} << 1;
    // Two lessons fill one page, at 600 and 8200, and no blank page follows.
    QTest::newRow("1 à 2, pas de page blanche")
        << cinq << QList<int>{} << 1 << 2 << QList<int>{1, 2} << QList<int>{1, 1} << QList<double>{600, 8200} << 1;
    QTest::newRow("1 à 3") << cinq << QList<int>{} << 1 << 3 << QList<int>{1, 2, 3} << QList<int>{1, 1, 2}
                           << QList<double>{600, 8200, 600} << 2;
    QTest::newRow("1 à 4") << cinq << QList<int>{} << 1 << 4 << QList<int>{1, 2, 3, 4} << QList<int>{1, 1, 2, 2}
                           << QList<double>{600, 8200, 600, 8200} << 2;
    // Lesson 0 has no file and is passed over like any absent lesson.
    QTest::newRow("0 à 2") << cinq << QList<int>{} << 0 << 2 << QList<int>{1, 2} << QList<int>{1, 1}
                           << QList<double>{600, 8200} << 1;
    // A lesson without its file keeps no place.
    QTest::newRow("leçon 3 absente") << QList<int>{1, 2, 4, 5} << QList<int>{} << 1 << 5 << QList<int>{1, 2, 4, 5}
                                     << QList<int>{1, 1, 2, 2} << QList<double>{600, 8200, 600, 8200} << 2;
    QTest::newRow("première absente") << QList<int>{2, 3} << QList<int>{} << 1 << 3 << QList<int>{2, 3}
                                      << QList<int>{1, 1} << QList<double>{600, 8200} << 1;
    // Only 149 and 150 have files; the range may run past the last file.
    QTest::newRow("149 à 151") << QList<int>{149, 150} << QList<int>{} << 149 << 151 << QList<int>{149, 150}
                               << QList<int>{1, 1} << QList<double>{600, 8200} << 1;
    // A damaged file (cut short) is passed over like a missing one.
    QTest::newRow("leçon 2 abîmée") << QList<int>{1, 3} << QList<int>{2} << 1 << 3 << QList<int>{1, 3}
                                    << QList<int>{1, 1} << QList<double>{600, 8200} << 1;
}

void TestProblemesImprimes::deuxleconsparpage()
{
    QFETCH(QList<int>, lecons);
    QFETCH(QList<int>, abimees);
    QFETCH(int, premiere);
    QFETCH(int, derniere);
    QFETCH(QList<int>, imprimees);
    QFETCH(QList<int>, pages);
    QFETCH(QList<double>, hauts);
    QFETCH(int, nombrepages);
    for (int l : lecons)
        poserlecon(*m_dossier, l);
    // Each damaged lesson is first written whole, then rewritten with only the first half of its
    // bytes.
    for (int l : abimees) {
        poserlecon(*m_dossier, l);
        const QString nom = QStringLiteral("LECON%1.QLV").arg(l);
        const QByteArray octets = m_dossier->lire(nom);
        m_dossier->ecrire(nom, octets.left(octets.size() / 2));
    }
    // r.lecons counts the lessons actually printed, and r.impression is the printer's result.
    const ImpressionLecons r = imprimerlecons(premiere, derniere);
    QCOMPARE(r.lecons, imprimees.size());
    QCOMPARE(r.impression.pages, nombrepages);
    const auto entetes = m_imprimante->entetes();
    QCOMPARE(entetes.size(), imprimees.size());
    for (int i = 0; i < entetes.size(); ++i) {
        QCOMPARE(entetes.at(i).texte, QStringLiteral("Quendral (leçon %1)").arg(imprimees.at(i)));
        QCOMPARE(entetes.at(i).page, pages.at(i));
        QCOMPARE(entetes.at(i).y, hauts.at(i));
        // Every heading starts at x 2500, which is also where the lesson lines start.
        QCOMPARE(entetes.at(i).x, 2500.0);
    }
    // The job name keeps the range as asked, even when its ends have no file.
    QCOMPARE(m_imprimante->nomdocument, QStringLiteral("problèmes des leçons %1 à %2").arg(premiere).arg(derniere));
}

// Problems 6, 7 and 8 under the heading, one line under the other, a wider gap
// between problems; fonts of the heading and of the text.
void TestProblemesImprimes::lignesdunelecon()
{
    // Lesson 7 gets three given problems: the second holds a CR LF and the third is empty.
    poserlecon(*m_dossier, 7,
               {QStringLiteral("Marie a (12 billes)."), QStringLiteral("Un jeu coûte 20 $.\r\nUn autre 5 $."),
                QString()});
    imprimerlecons(7, 7);
    const auto &t = m_imprimante->traces;
    // One heading and four lines: the empty third problem still prints its single blank.
    QCOMPARE(t.size(), 5);
    QCOMPARE(t.at(0).texte, QStringLiteral("Quendral (leçon 7)"));
    QCOMPARE(t.at(0).points, 14.0);
    QVERIFY(t.at(0).gras);
    // The texts have gone through preparertexte: parentheses gone, a non-breaking blank before $,
    // and a final blank; the line cut at CR LF has no final blank.
    const QStringList textes{"Marie a 12 billes. ", QStringLiteral("Un jeu coûte 20%1$.").arg(insecable),
                             QStringLiteral("Un autre 5%1$. ").arg(insecable), " "};
    // 600 + 480; then 240 a line and 480 more after each problem.
    const double hauts[4] = {1080, 1800, 2040, 2760};
    for (int i = 0; i < 4; ++i) {
        const auto &l = t.at(i + 1);
        QCOMPARE(l.texte, textes.at(i));
        QCOMPARE(l.y, hauts[i]);
        QCOMPARE(l.x, 2500.0);
        QCOMPARE(l.points, 12.0);
        QVERIFY(!l.gras);
        QCOMPARE(l.page, 1);
    }
}

// The width limit is met in bold (100 twips a character here): 61 characters do
// not fit although they would in the regular face.
void TestProblemesImprimes::coupeenGrasImprimeEnNormal()
{
    // 59 letters, a blank and b make 61 characters, 6100 twips in bold and past the 60-character
    // line; in the regular face they would measure 3050.
    poserlecon(*m_dossier, 1, {lettres(59) + " b", lettres(30), lettres(30)});
    imprimerlecons(1, 1);
    QVERIFY(m_imprimante->mesuresengras > 0);
    // No measure is made in the regular face, so all the cutting is done in bold.
    QCOMPARE(m_imprimante->mesuresnormales, 0);
    QCOMPARE(m_imprimante->traces.at(1).texte, lettres(59) + " ");
    QCOMPARE(m_imprimante->traces.at(2).texte, QStringLiteral("b "));
    // The second line is one step of 240 below the first line at 1080.
    QCOMPARE(m_imprimante->traces.at(2).y, 1080.0 + 240);
}

// A first lesson that runs past 8200 leaves no room for a second one: the next
// lesson starts the next page.
void TestProblemesImprimes::leconlonguePousseLaSuivante()
{
    // Ten lines a problem, joined by CR LF: each problem takes 10 × 240 plus a gap of 480, which
    // is 2880 twips.
    QStringList dix;
    for (int i = 0; i < 10; ++i)
        dix << QStringLiteral("Ligne %1").arg(i);
    const QString texte = dix.join(QStringLiteral("\r\n"));
    poserlecon(*m_dossier, 1, {texte, texte, texte});
    poserlecon(*m_dossier, 2);
    poserlecon(*m_dossier, 3);
    const ImpressionLecons r = imprimerlecons(1, 3);
    const auto entetes = m_imprimante->entetes();
    // Lesson 1's last line falls at 9000, past 8200, so lesson 2 opens page 2 at 600 and lesson 3
    // takes the middle of that page at 8200. Index 0 is lesson 1's heading, so traces 1 to 30 are
    // its lines.
    QCOMPARE(entetes.size(), 3);
    QCOMPARE(entetes.at(1).page, 2);
    QCOMPARE(entetes.at(1).y, 600.0);
    QCOMPARE(entetes.at(2).page, 2);
    QCOMPARE(entetes.at(2).y, 8200.0);
    QCOMPARE(r.impression.pages, 2);
    // 1080 + 3 problems of 10 lines: the last line of lesson 1 at 1080 + 2 x 2880 + 9 x 240.
    QCOMPARE(m_imprimante->traces.at(30).y, 1080.0 + 2 * 2880 + 9 * 240);
}

// Lines that would pass the bottom of the printable area go on at the top of the
// next page; the next lesson then takes the middle of that page.
void TestProblemesImprimes::problemeTropLongContinuePageSuivante()
{
    // Twelve lines a problem take 12 × 240 + 480 = 3360 twips each, so lesson 2, starting at 8200
    // on page 1, runs past the bottom of the page.
    QStringList lignes;
    for (int i = 0; i < 12; ++i)
        lignes << QStringLiteral("Ligne %1").arg(i);
    const QString texte = lignes.join(QStringLiteral("\r\n"));
    poserlecon(*m_dossier, 1);
    poserlecon(*m_dossier, 2, {texte, texte, texte});
    poserlecon(*m_dossier, 3);
    imprimerlecons(1, 3);
    double bas = 0;
    for (const auto &t : m_imprimante->traces)
        bas = std::max(bas, t.y);
    // No written line may reach below the page height of 16118.
    QVERIFY(bas + 276 <= 16118);
    QList<ImprimanteEnregistreuse::Trace> page2;
    for (const auto &t : m_imprimante->traces)
        if (t.page == 2)
            page2 << t;
    QVERIFY(!page2.isEmpty());
    // Page 2 opens at 600 with a continued line of lesson 2, not with a heading.
    QCOMPARE(page2.first().y, 600.0);
    QVERIFY(page2.first().texte.startsWith(QStringLiteral("Ligne")));
    const auto entetes = m_imprimante->entetes();
    // Lesson 3 still takes the middle of page 2, below the continued lines.
    QCOMPARE(entetes.at(2).page, 2);
    QCOMPARE(entetes.at(2).y, 8200.0);
    // Every line of lesson 2 is printed, in order.
    int n = 0;
    for (const auto &t : m_imprimante->traces)
        n += t.texte.startsWith(QStringLiteral("Ligne")) ? 1 : 0;
    // 36 is 3 problems of 12 lines each, so no line is lost at the page break.
    QCOMPARE(n, 36);
}

void TestProblemesImprimes::rienAImprimer()
{
    // With no lesson file in the folder, no trace is left and the result is Vide.
    const ImpressionLecons r = imprimerlecons(0, 4);
    QCOMPARE(r.lecons, 0);
    QCOMPARE(r.impression.etat, ResultatImpression::Vide);
    QVERIFY(m_imprimante->traces.isEmpty());
}

// The lesson and the problems in session are those of before the printing.
void TestProblemesImprimes::sessionRetrouvee()
{
    poserlecon(*m_dossier, 1);
    poserlecon(*m_dossier, 2);
    etatsession &s = session();
    s.leconcourante = 42;
    s.tableenonces[6].textebase = QStringLiteral("en cours");
    imprimerlecons(1, 2);
    // The values set before printing come back after imprimerlecons has loaded lessons 1 and 2,
    // and entry 0 is still empty.
    QCOMPARE(s.leconcourante, 42);
    QCOMPARE(s.tableenonces[6].textebase, QStringLiteral("en cours"));
    QCOMPARE(s.tableenonces[0].textebase, QString());
}

QTEST_GUILESS_MAIN(TestProblemesImprimes)
#include "tst_problemesimprimes.moc"
