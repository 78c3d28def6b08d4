/*
 * Tests the printing of the guide: page layout of a text through a recording printer, the choice
 * of the guide's font, tab stops, the finding of lines too wide, and the reading of the guide file
 * from a folder. Each test installs its recording printer with installerImprimante before calling
 * the guide, and cleanup removes it. The printer logs every write as "page x y text", so a whole
 * layout compares as one string list. Widths are 100 twips a character in the printer and in the
 * measure centparcaractere, so every position in the expected data can be counted by hand.
 */
#include "core/imprimante.h"
#include "printing/guide.h"

#include "support/dossiertemporaire.h"

#include <QFile>
#include <QtTest/QtTest>

namespace {

// A printer that records what is printed where: every character is 100 twips
// wide, so that widths can be counted on the fingers.
class ImprimanteEnregistreuse final : public Imprimante {
public:
    // The page size is fixed for each test and page() returns it unchanged, which is how the
    // layout rows vary the height and the width limit.
    ImprimanteEnregistreuse(double largeur, double hauteur) : m_page(largeur, hauteur) {}

    // Keeps the document name and counts the starts, so a test can check that one job was opened
    // for the guide.
    void commencer(const QString &nom) override
    {
        document = nom;
        ++commencements;
    }
    // Each font call is added as "family points", with " gras" for bold, so tests can check the
    // exact sequence of font choices.
    void police(const QString &famille, double points, bool gras) override
    {
        polices << QStringLiteral("%1 %2%3").arg(famille).arg(points).arg(gras ? QStringLiteral(" gras") : QString());
    }
    // The width depends only on the character count, whatever the font: "abc" is 300 twips.
    double largeurtexte(const QString &texte) override { return 100.0 * texte.size(); }
    double hauteurligne() override { return 250.0; }
    double largeurcolonne() override { return 100.0; }
    void position(double x, double y) override
    {
        m_x = x;
        m_y = y;
    }
    double positionx() const override { return m_x; }
    double positiony() const override { return m_y; }
    // Logs the page, position and text, then moves x past the text, so writes on one line land end
    // to end.
    void ecrire(const QString &texte) override
    {
        // "page x y texte", blanks at the ends shown as "·".
        QString t = texte;
        // Every blank, not only those at the ends, becomes U+00B7, so blanks stay visible in the
        // expected strings.
        t.replace(QLatin1Char(' '), QChar(0x00B7));
        ecrits << QStringLiteral("%1 %2 %3 %4").arg(m_pageencours).arg(m_x).arg(m_y).arg(t);
        m_x += largeurtexte(texte);
    }
    // Rules and boxes are logged without coordinates, and any of them makes the job non-empty in
    // terminer.
    void ligne(double, double, double, double) override { ecrits << QStringLiteral("ligne"); }
    void boite(double, double, double, double) override { ecrits << QStringLiteral("boite"); }
    QSizeF page() override { return m_page; }
    // Pages count from 1; this only raises the counter and leaves the position as it was.
    void nouvellepage() override { ++m_pageencours; }
    ResultatImpression terminer() override
    {
        ++fins;
        ResultatImpression r;
        // Vide only when nothing was logged and no page was started beyond the first; otherwise
        // Imprime, with the page count in both cases.
        r.etat = ecrits.isEmpty() && m_pageencours == 1 ? ResultatImpression::Vide : ResultatImpression::Imprime;
        r.pages = m_pageencours;
        return r;
    }

    QStringList ecrits;
    QStringList polices;
    QString document;
    int commencements = 0;
    int fins = 0;

private:
    QSizeF m_page;
    double m_x = 0;
    double m_y = 0;
    int m_pageencours = 1;
};

// A measure given directly to lignestroplarges, at the printer's 100 twips a character, so a limit
// of 1900 means 19 characters.
guide::Mesure centparcaractere()
{
    return [](const QString &t) { return 100.0 * t.size(); };
}

} // namespace

class TestGuide : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void miseEnPage_data();
    void miseEnPage();
    void policeSelonLaBoite_data();
    void policeSelonLaBoite();
    void policeDeLaBoite_data();
    void policeDeLaBoite();
    void arretsDeTabulation_data();
    void arretsDeTabulation();
    void lignesTropLarges_data();
    void lignesTropLarges();
    void lecture_data();
    void lecture();
    void fichierIllisible_data();
    void fichierIllisible();
};

// The printers are locals of each test, so clearing the seam stops it from pointing at a destroyed
// object when the next test starts.
void TestGuide::cleanup()
{
    installerImprimante(nullptr);
}

void TestGuide::miseEnPage_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("hauteur");
    QTest::addColumn<QStringList>("attendu");
    QTest::addColumn<int>("pages");

    // Pages are 5000 twips wide: the width limit is 2000 (20 characters), the
    // page number stands at 2400. A page 3100 high has its bottom line at 1800
    // and holds three lines (900, 1140, 1380; 1620 is below 1800 - 400).
    const double haute = 20000;
    // The left margin is 1500 and lines are 240 twips apart: 900, 1140, 1380.
    QTest::newRow("lignes l'une sous l'autre")
        << "un\ndeux\n" << haute << QStringList{"1 1500 900 un", "1 1500 1140 deux"} << 1;
    QTest::newRow("CR LF du fichier")
        << "un\r\ndeux\r\n" << haute << QStringList{"1 1500 900 un", "1 1500 1140 deux"} << 1;
    // A blank line at the top of page 1 still takes its place and pushes "un" down to 1140.
    QTest::newRow("ligne vide en haut de la première page gardée")
        << "\nun\n" << haute << QStringList{"1 1500 1140 un"} << 1;
    // The line is measured with the blank after each word: "aaaa bbbb cccc dddd " is 20
    // characters, 2000 twips, which reaches the limit, so dddd starts the next line.
    QTest::newRow("coupure avant le mot qui atteint la limite")
        << "aaaa bbbb cccc dddd eeee\n" << haute
        << QStringList{"1 1500 900 aaaa·bbbb·cccc·", "1 1500 1140 dddd·eeee"} << 1;
    // The three blanks after the cut are dropped, so ccc starts at the margin.
    QTest::newRow("blancs qui suivent une coupure ôtés")
        << "aaaaaaaaa bbbbbbbb   ccc\n" << haute
        << QStringList{"1 1500 900 aaaaaaaaa·bbbbbbbb·", "1 1500 1140 ccc"} << 1;
    // The word before a line break is checked too: 15 + 7 characters make 2200 twips, past 2000,
    // so ddddddd goes down.
    QTest::newRow("dernier mot d'une ligne mesuré avec le saut")
        << "aaaa bbbb cccc ddddddd\nfin\n" << haute
        << QStringList{"1 1500 900 aaaa·bbbb·cccc·", "1 1500 1140 ddddddd", "1 1500 1380 fin"} << 1;
    // With no final line break the same words stay on one line of 2200 twips, beyond the limit.
    QTest::newRow("dernière ligne du texte imprimée entière")
        << "début\naaaa bbbb cccc ddddddd" << haute
        << QStringList{"1 1500 900 début", "1 1500 1140 aaaa·bbbb·cccc·ddddddd"} << 1;
    // A 26-letter word never fits: it is printed whole on its own, and the cut comes after it.
    QTest::newRow("mot plus large que la ligne laissé entier")
        << "abcdefghijklmnopqrstuvwxyz fin\n" << haute
        << QStringList{"1 1500 900 abcdefghijklmnopqrstuvwxyz·", "1 1500 1140 fin"} << 1;
    QTest::newRow("mot seul plus large avant le saut")
        << "abcdefghijklmnopqrstuvwxyz\nfin\n" << haute
        << QStringList{"1 1500 900 abcdefghijklmnopqrstuvwxyz", "1 1500 1140 fin"} << 1;
    // Tab stops are 1200 apart from the 1500 margin. "abcdefghijkl" ends exactly on the stop at
    // 2700, so its tab goes on to 3900. The 13-letter word ends at 2800 and also reaches 3900.
    QTest::newRow("colonnes aux arrêts de tabulation")
        << "a\tb\tc\n\tx\nabcdefghijkl\ty\nabcdefghijklm\tz\n" << haute
        << QStringList{"1 1500 900 a",     "1 2700 900 b",  "1 3900 900 c",
                       "1 2700 1140 x",    "1 1500 1380 abcdefghijkl", "1 3900 1380 y",
                       "1 1500 1620 abcdefghijklm", "1 3900 1620 z"}
        << 1;
    QTest::newRow("deux tabulations de suite")
        << "a\t\tb\n" << haute << QStringList{"1 1500 900 a", "1 3900 900 b"} << 1;
    // Tab positions count toward the limit: after a and two tabs, x is 3900, already 2400 past the
    // margin. "bbbb " still goes on that line and the rest wraps to the margin.
    QTest::newRow("tabulations comptées dans la largeur")
        << "a\t\tbbbb ccc dd\n" << haute
        << QStringList{"1 1500 900 a", "1 3900 900 bbbb·", "1 1500 1140 ccc·dd"} << 1;
    // A line starting with "_" ends the page and is not printed. From page 2 on, each page gets
    // its number at x 2400 and at the page height less 1300 (20000 gives 18700), written with a
    // blank before it; page 1 has none.
    QTest::newRow("ligne « _ » : fin de page, non imprimée")
        << "un\n_\ndeux\n" << haute << QStringList{"1 1500 900 un", "2 1500 900 deux", "2 2400 18700 ·2"}
        << 2;
    // Blanks before "_" still make it a page-break line, whatever follows the "_".
    QTest::newRow("« _ » précédé de blancs, suivi de texte")
        << "un\n   __ suite __\ndeux\n" << haute
        << QStringList{"1 1500 900 un", "2 1500 900 deux", "2 2400 18700 ·2"} << 2;
    QTest::newRow("« _ » au milieu d'une ligne imprimé")
        << "un _ deux\n" << haute << QStringList{"1 1500 900 un·_·deux"} << 1;
    QTest::newRow("deux « _ » de suite : une page avec son seul numéro")
        << "un\n_\n_\ndeux\n" << haute
        << QStringList{"1 1500 900 un", "2 2400 18700 ·2", "3 1500 900 deux", "3 2400 18700 ·3"} << 3;
    // At a height of 3100 the number sits at 1800 and each page holds three lines, so seven lines
    // need three pages and l7 is alone on page 3.
    QTest::newRow("page pleine")
        << "l1\nl2\nl3\nl4\nl5\nl6\nl7\n" << 3100.0
        << QStringList{"1 1500 900 l1",   "1 1500 1140 l2", "1 1500 1380 l3", "2 1500 900 l4",
                       "2 1500 1140 l5",  "2 1500 1380 l6", "2 2400 1800 ·2", "3 1500 900 l7",
                       "3 2400 1800 ·3"}
        << 3;
    // A page 4000 high: bottom line 2700, an empty line below 1580 ends the page.
    QTest::newRow("paragraphe et sa ligne vide passés à la page suivante")
        << "l1\nl2\nl3\nl4\n\nl6\n" << 4000.0
        << QStringList{"1 1500 900 l1", "1 1500 1140 l2", "1 1500 1380 l3", "1 1500 1620 l4",
                       "2 1500 900 l6", "2 2400 2700 ·2"}
        << 2;
    // The empty line would fall at 1380, above 1580, so it is kept and l4 drops to 1620.
    QTest::newRow("ligne vide assez haut gardée")
        << "l1\nl2\n\nl4\n" << 4000.0
        << QStringList{"1 1500 900 l1", "1 1500 1140 l2", "1 1500 1620 l4"} << 1;
    // After a forced break, the empty line that would open page 2 is dropped, so l2 starts at 900.
    QTest::newRow("ligne vide en haut d'une page suivante sautée")
        << "l1\n_\n\nl2\n" << haute << QStringList{"1 1500 900 l1", "2 1500 900 l2", "2 2400 18700 ·2"}
        << 2;
    // The full-page rule also holds for a last line with no line break: l4 goes to page 2 like any
    // fourth line.
    QTest::newRow("dernière ligne sans saut gardée loin du numéro")
        << "l1\nl2\nl3\nl4" << 3100.0
        << QStringList{"1 1500 900 l1", "1 1500 1140 l2", "1 1500 1380 l3", "2 1500 900 l4",
                       "2 2400 1800 ·2"}
        << 2;
    // An empty text writes nothing, and the job still counts one page.
    QTest::newRow("texte vide") << "" << haute << QStringList{} << 1;
    // A page too short for any line still takes one a page, and printing ends.
    QTest::newRow("page trop courte") << "l1\nl2\n" << 1500.0
        << QStringList{"1 1500 900 l1", "2 1500 900 l2", "2 2400 200 ·2"} << 2;
}

void TestGuide::miseEnPage()
{
    QFETCH(QString, texte);
    QFETCH(double, hauteur);
    QFETCH(QStringList, attendu);
    QFETCH(int, pages);
    // Every row uses a width of 5000; only the height changes.
    ImprimanteEnregistreuse p(5000, hauteur);
    installerImprimante(&p);
    // The log ignores fonts, so the family given here has no effect on the expected positions.
    const ResultatImpression r = guide::imprimerguide(texte, QStringLiteral("Arial"));
    QCOMPARE(p.ecrits, attendu);
    QCOMPARE(r.pages, pages);
    // The whole guide is one job, however many pages it takes.
    QCOMPARE(p.commencements, 1);
    QCOMPARE(p.fins, 1);
    QCOMPARE(p.document, QStringLiteral("Guide Quendral"));
}

// Arial is used at 11 points and any other family at 12.
void TestGuide::policeSelonLaBoite_data()
{
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("Arial") << "Arial" << "Arial 11";
    QTest::newRow("Times New Roman") << "Times New Roman" << "Times New Roman 12";
    QTest::newRow("police de l'écran") << "DejaVu Sans" << "DejaVu Sans 12";
}

void TestGuide::policeSelonLaBoite()
{
    QFETCH(QString, famille);
    QFETCH(QString, attendu);
    ImprimanteEnregistreuse p(12000, 16000);
    installerImprimante(&p);
    guide::imprimerguide(QStringLiteral("texte\n"), famille);
    QCOMPARE(p.polices, QStringList{attendu});
}

void TestGuide::policeDeLaBoite_data()
{
    QTest::addColumn<QStringList>("installees");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("Arial") << QStringList{"Arial", "Times New Roman"} << "Arial 11";
    QTest::newRow("sans Arial") << QStringList{"Times New Roman"} << "Times New Roman 12";
    // With neither Arial nor Times New Roman installed, policeboite returns nothing, shown here as
    // an empty string.
    QTest::newRow("ni l'une ni l'autre") << QStringList{"DejaVu Sans"} << "";
}

void TestGuide::policeDeLaBoite()
{
    QFETCH(QStringList, installees);
    QFETCH(QString, attendu);
    // The predicate answers from the row's list whether a family is installed.
    const auto p = guide::policeboite([&](const QString &f) { return installees.contains(f); });
    QCOMPARE(p ? QStringLiteral("%1 %2").arg(p->famille).arg(p->points) : QString(), attendu);
}

void TestGuide::arretsDeTabulation_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("arret");
    // The stop returned is the first one strictly past x: 2700 gives 3900, and 9999 gives 11100,
    // the eighth stop after the margin.
    QTest::newRow("marge") << 1500.0 << 2700.0;
    QTest::newRow("avant le premier") << 2699.5 << 2700.0;
    QTest::newRow("sur le premier") << 2700.0 << 3900.0;
    QTest::newRow("entre deux") << 4200.0 << 5100.0;
    QTest::newRow("loin") << 9999.0 << 11100.0;
}

void TestGuide::arretsDeTabulation()
{
    QFETCH(double, x);
    QFETCH(double, arret);
    QCOMPARE(guide::arrettabulation(x), arret);
}

// Rows expect "line number, width, cut or whole" for each line whose width reaches 1900. Widths
// count from the margin, with tab stops placed as in printing: in "a\t\t\tbbbb cc", the tabs reach
// 5100, 3600 past the margin, and "bbbb cc" adds 700, giving 4300.
void TestGuide::lignesTropLarges_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("attendu"); // "numéro largeur coupée|entière"
    QTest::newRow("rien de trop large") << "un\r\ndeux trois\r\n" << QStringList{};
    // 19 characters make 1900 twips: reaching the limit counts, and the line is reported as cut.
    QTest::newRow("limite atteinte")
        << "court\r\naaaa bbbb cccc dddd\r\nfin\r\n" << QStringList{"2 1900 coupée"};
    // A single word cannot be cut, so it is reported whole.
    QTest::newRow("un seul mot") << "abcdefghijklmnopqrstuvwxyz\r\n" << QStringList{"1 2600 entière"};
    // A last line with no break is printed whole, so it is reported whole even with several words.
    QTest::newRow("dernière ligne sans saut")
        << "un\r\naaaa bbbb cccc dddddd" << QStringList{"2 2100 entière"};
    QTest::newRow("tabulations") << "a\t\t\tbbbb cc\r\n" << QStringList{"1 4300 coupée"};
}

void TestGuide::lignesTropLarges()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, attendu);
    QStringList obtenu;
    // The measure is passed in, so this part needs no installed printer.
    for (const guide::LigneLarge &l : guide::lignestroplarges(texte, 1900, centparcaractere()))
        obtenu << QStringLiteral("%1 %2 %3")
                      .arg(l.numero)
                      .arg(l.largeur)
                      .arg(l.coupee ? QStringLiteral("coupée") : QStringLiteral("entière"));
    QCOMPARE(obtenu, attendu);

    // Measured on the installed printer: its page less 3000, in the guide's font.
    ImprimanteEnregistreuse p(4900, 16000);
    installerImprimante(&p);
    // 4900 less 3000 leaves 1900, the same limit as above, so the overload that uses the printer
    // must report as many lines.
    QCOMPARE(guide::largeurutile(), 1900.0);
    QCOMPARE(guide::lignestroplarges(texte).size(), attendu.size());
    // The printer overload sets the guide's font, Arial 11, and this is its only font call.
    QCOMPARE(p.polices, QStringList{QStringLiteral("Arial 11")});
}

void TestGuide::lecture_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("texte");
    // The bytes named by the row are expected to read as the text column, with each CR LF turned
    // into LF.
    QTest::newRow("Windows-1252 et CR LF")
        << "quendral.txt" << QByteArray("\xC9l\xE8ve \x80 \x9C\r\n\tA\r\n_\r\n")
        << QStringLiteral("Élève € œ\n\tA\n_\n");
    // The file is found whatever the case of its name, and l.chemin keeps the name as written.
    QTest::newRow("nom en capitales") << "QUENDRAL.TXT" << QByteArray("Guide\r\n") << "Guide\n";
    // An empty file is a successful read of empty text.
    QTest::newRow("fichier vide") << "Quendral.txt" << QByteArray() << "";
}

void TestGuide::lecture()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, octets);
    QFETCH(QString, texte);
    DossierTemporaire d;
    d.ecrire(nom, octets);
    const guide::Lecture l = guide::lireguide(d.chemin());
    QVERIFY(l.lu);
    QCOMPARE(l.texte, texte);
    QCOMPARE(l.chemin, d.fichier(nom));
}

void TestGuide::fichierIllisible_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("absent") << "absent";
    QTest::newRow("dossier") << "dossier";
    QTest::newRow("trop grand") << "grand";
}

void TestGuide::fichierIllisible()
{
    QFETCH(QString, cas);
    DossierTemporaire d;
    if (cas == QLatin1String("dossier")) {
        // A folder with the guide file's name must not be read as the file.
        QVERIFY(QDir(d.chemin()).mkdir(QStringLiteral("quendral.txt")));
    } else if (cas == QLatin1String("grand")) {
        QFile f(d.fichier(QStringLiteral("quendral.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One byte over taillemax is enough for the file to be refused.
        QVERIFY(f.resize(guide::taillemax + 1));
    }
    const guide::Lecture l = guide::lireguide(d.chemin());
    QVERIFY(!l.lu);
    QVERIFY(l.texte.isEmpty());
    // In every failure case l.chemin still names quendral.txt in lower case, so the message can
    // show where the guide was looked for.
    QCOMPARE(l.chemin, d.fichier(QStringLiteral("quendral.txt")));
    // The message shows the path with native separators.
    QCOMPARE(guide::messageabsent(l.chemin), QStringLiteral("Le fichier « ") + QDir::toNativeSeparators(l.chemin)
                                                 + QStringLiteral(" » est absent ou défecteux."));
}

QTEST_GUILESS_MAIN(TestGuide)
#include "tst_guide.moc"
