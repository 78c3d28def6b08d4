#include "core/etatsession.h"
#include "core/horloge.h"
#include "core/imprimante.h"

#include "support/dossiertemporaire.h"
#include "support/imprimantepdf.h"
#include "support/lecturepdf.h"
#include "support/messagerietest.h"

#include <QFileInfo>
#include <QPrinterInfo>
#include <QtTest/QtTest>

// The real printer of the program, forced to write its PDF in a temporary folder
// and read back with poppler's tools.
class TestImprimanteQt : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void textesEtPages_data();
    void textesEtPages();
    void pdfNommeParDocumentEtDate();
    void pdfDansLeDossierDesDonnees();
    void rienDessineRienEcrit();
    void fichierImpossibleSignale();
    void sansImprimanteEchecSignale();
    void mesuresDansLaPolice();

private:
    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<ImprimantePdf> m_pdf;
};

void TestImprimanteQt::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_pdf = std::make_unique<ImprimantePdf>(m_dossier->chemin());
}

void TestImprimanteQt::cleanup()
{
    m_pdf.reset();
    m_messages.reset();
    m_dossier.reset();
}

void TestImprimanteQt::textesEtPages_data()
{
    QTest::addColumn<int>("pages");
    QTest::newRow("une page") << 1;
    QTest::newRow("deux pages") << 2;
    QTest::newRow("cinq pages") << 5;
}

// Each page holds what was written on it, in the order of the lines, and the
// file has as many pages as were started.
void TestImprimanteQt::textesEtPages()
{
    QFETCH(int, pages);
    imprimante().commencer(QStringLiteral("essai"));
    imprimante().police(QStringLiteral("Arial"), 11, false);
    for (int p = 1; p <= pages; ++p) {
        if (p > 1)
            imprimante().nouvellepage();
        ecrireen(1500, 350, QStringLiteral("Page numéro %1").arg(p));
        ecrireen(1500, 2000, QStringLiteral("Élève : Zoé Lefèvre"));
        imprimante().boite(2200, 3000, 660, 270);
        imprimante().ligne(2580, 3000, 2580, 3270);
    }
    const ResultatImpression r = terminerimpression();
    QCOMPARE(r.etat, ResultatImpression::Pdf);
    QCOMPARE(r.pages, pages);
    QCOMPARE(pagespdf(r.chemin), pages);
    for (int p = 1; p <= pages; ++p) {
        const QString texte = textepdf(r.chemin, p);
        QVERIFY2(texte.contains(QStringLiteral("Page numéro %1").arg(p)), qPrintable(texte));
        QVERIFY(texte.indexOf(QStringLiteral("Page numéro")) < texte.indexOf(QStringLiteral("Zoé Lefèvre")));
    }
    // The teacher is told where the document went.
    QCOMPARE(m_messages->boites().size(), 1);
    QVERIFY(m_messages->dernierTexte().contains(r.chemin));
    QCOMPARE(m_messages->boites().first().icone, Icone::Information);
}

// "bilan 2026-09-01.pdf", then a second one the same day beside it: the first is
// kept.
void TestImprimanteQt::pdfNommeParDocumentEtDate()
{
    m_pdf->horloge().reglerDate(QDate(2026, 9, 1));
    QStringList chemins;
    for (int i = 0; i < 3; ++i) {
        imprimante().commencer(QStringLiteral("bilan"));
        ecrireen(0, 0, QStringLiteral("rapport %1").arg(i));
        chemins << imprimante().terminer().chemin;
    }
    QCOMPARE(QFileInfo(chemins.at(0)).fileName(), QStringLiteral("bilan 2026-09-01.pdf"));
    QCOMPARE(QFileInfo(chemins.at(1)).fileName(), QStringLiteral("bilan 2026-09-01 (2).pdf"));
    QCOMPARE(QFileInfo(chemins.at(2)).fileName(), QStringLiteral("bilan 2026-09-01 (3).pdf"));
    QCOMPARE(QFileInfo(chemins.at(0)).absolutePath() + QLatin1Char('/'), m_dossier->chemin());
    QVERIFY(textepdf(chemins.at(0)).contains(QStringLiteral("rapport 0")));
    QVERIFY(textepdf(chemins.at(2)).contains(QStringLiteral("rapport 2")));

    // A document's name never leads out of the folder.
    imprimante().commencer(QStringLiteral("../ailleurs/x"));
    ecrireen(0, 0, QStringLiteral("x"));
    const QString chemin = imprimante().terminer().chemin;
    QCOMPARE(QFileInfo(chemin).absolutePath() + QLatin1Char('/'), m_dossier->chemin());
}

// Without a forced folder and without a system printer, the PDF goes to the data
// folder. (Skipped where a real printer is installed: nothing is sent to it.)
void TestImprimanteQt::pdfDansLeDossierDesDonnees()
{
    ImprimanteQt reelle;
    installerImprimante(&reelle);
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a printer is installed on this computer");
    reelle.commencer(QStringLiteral("bilan"));
    ecrireen(100, 100, QStringLiteral("QUENDRAL"));
    const ResultatImpression r = reelle.terminer();
    QCOMPARE(r.etat, ResultatImpression::Pdf);
    QCOMPARE(QFileInfo(r.chemin).absolutePath() + QLatin1Char('/'), session().dossierdonnees);
}

void TestImprimanteQt::rienDessineRienEcrit()
{
    imprimante().commencer(QStringLiteral("bilan"));
    imprimante().police(QStringLiteral("Arial"), 11, false);
    QVERIFY(imprimante().largeurtexte(QStringLiteral("abc")) > 0);
    const ResultatImpression r = terminerimpression();
    QCOMPARE(r.etat, ResultatImpression::Vide);
    QVERIFY(QDir(m_dossier->chemin()).entryList({QStringLiteral("*.pdf")}).isEmpty());
    QVERIFY(m_messages->boites().isEmpty());
}

// A PDF that cannot be written is a failure told to the teacher, and the next job
// works again.
void TestImprimanteQt::fichierImpossibleSignale()
{
    m_pdf->imprimante().versPdf(m_dossier->chemin() + QStringLiteral("absent/"));
    imprimante().commencer(QStringLiteral("bilan"));
    ecrireen(0, 0, QStringLiteral("perdu"));
    imprimante().nouvellepage();
    imprimante().boite(0, 0, 100, 100);
    const ResultatImpression r = terminerimpression();
    QCOMPARE(r.etat, ResultatImpression::Echec);
    QVERIFY(r.erreur.contains(QStringLiteral("ne peut pas être écrit")));
    QCOMPARE(m_messages->boites().size(), 1);
    QVERIFY(m_messages->dernierTexte().startsWith(QStringLiteral("L'impression n'a pas pu se faire.")));
    QCOMPARE(m_messages->boites().first().icone, Icone::Exclamation);

    m_pdf->imprimante().versPdf(m_dossier->chemin());
    imprimante().commencer(QStringLiteral("bilan"));
    ecrireen(0, 0, QStringLiteral("retrouvé"));
    QCOMPARE(imprimante().terminer().etat, ResultatImpression::Pdf);
}

// With no printer installed at all (the seam's default), a job fails aloud.
void TestImprimanteQt::sansImprimanteEchecSignale()
{
    installerImprimante(nullptr);
    imprimante().commencer(QStringLiteral("bilan"));
    ecrireen(0, 0, QStringLiteral("x"));
    QCOMPARE(terminerimpression().etat, ResultatImpression::Echec);
    QCOMPARE(m_messages->boites().size(), 1);
}

// Arial is printed as Liberation Sans, measured in the font set, bold wider.
void TestImprimanteQt::mesuresDansLaPolice()
{
    imprimante().commencer(QStringLiteral("mesures"));
    imprimante().police(QStringLiteral("Arial"), 11, false);
    const double normal = imprimante().largeurtexte(QStringLiteral("Bilan des apprentissages"));
    const double colonne11 = imprimante().largeurcolonne();
    const double ligne11 = imprimante().hauteurligne();
    // Arial 11: about 100 twips a character, a line of about 250 twips.
    QVERIFY2(colonne11 > 70 && colonne11 < 130, qPrintable(QString::number(colonne11)));
    QVERIFY2(ligne11 > 220 && ligne11 < 290, qPrintable(QString::number(ligne11)));
    QCOMPARE(colonne(1), 0.0);
    QCOMPARE(colonne(23), 22 * colonne11);
    policeimprimante(11, true);
    QVERIFY(imprimante().largeurtexte(QStringLiteral("Bilan des apprentissages")) > normal);
    imprimante().police(QStringLiteral("Arial"), 22, false);
    QVERIFY(imprimante().largeurtexte(QStringLiteral("Bilan des apprentissages")) > 1.8 * normal);

    ecrireen(0, 0, QStringLiteral("Bilan"));
    // The printing position moved just past the text.
    QVERIFY(qAbs(imprimante().positionx() - imprimante().largeurtexte(QStringLiteral("Bilan"))) < 1);
    const QSizeF page = imprimante().page();
    // A4 less quarter-inch margins.
    QVERIFY(qAbs(page.width() - (11906 - 720)) < 20);
    QVERIFY(qAbs(page.height() - (16838 - 720)) < 20);
    const ResultatImpression r = imprimante().terminer();
    QVERIFY2(policespdf(r.chemin).join(' ').contains(QStringLiteral("LiberationSans")),
             qPrintable(policespdf(r.chemin).join(' ')));
}

QTEST_MAIN(TestImprimanteQt)
#include "tst_imprimanteqt.moc"
