/*
 * Prints pupils' results reports to PDF through the printer, then reads the PDF back to check its
 * text, its page count and where its words sit. Each test builds pupil files in a fresh temporary
 * folder with fiche, which fills the session's current pupil record and writes it to disk. It then
 * prints them with imprimer, which starts a job, sets the printer font, lays out the reports for
 * group 07 and finishes the job. init creates the folder, the message catcher and the PDF printer,
 * and cleanup destroys them in reverse order.
 */
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/horloge.h"
#include "core/imprimante.h"
#include "management/impressionbilan.h"

#include "support/dossiertemporaire.h"
#include "support/imprimantepdf.h"
#include "support/lecturepdf.h"
#include "support/messagerietest.h"
#include "support/motspdf.h"

#include <QRegularExpression>
#include <QtTest/QtTest>

// The results report printed through the real printer to PDF, read back.
class TestImpressionBilan : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void unBilan();
    void troisParPage_data();
    void troisParPage();
    void soixanteDixDernieresCellules();
    void sansLeconTerminee();
    void activitesChoisiesNeSeTouchentPas();

private:
    // A pupil file in the temporary folder with `terminees` finished lessons from
    // lesson 1, all at `points` in written problems and investigations (104 of 130
    // gives E).
    QString fiche(const QString &prenom, const QString &nom, int terminees, int points = 104);
    // Prints the reports of the given files in list order and returns the job's outcome; every
    // test goes through it, so each one gets the same job name, font and group.
    ResultatImpression imprimer(const QStringList &chemins);

    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
    std::unique_ptr<ImprimantePdf> m_pdf;
};

void TestImpressionBilan::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    m_pdf = std::make_unique<ImprimantePdf>(m_dossier->chemin());
}

void TestImpressionBilan::cleanup()
{
    m_pdf.reset();
    m_messages.reset();
    m_dossier.reset();
}

// Uses session().eleve as scratch space: it is reset, filled and written, and is left holding this
// pupil afterwards. activitesChoisiesNeSeTouchentPas relies on that to change the activities and
// write the file again.
QString TestImpressionBilan::fiche(const QString &prenom, const QString &nom, int terminees, int points)
{
    fichiereleve &e = session().eleve;
    e = fichiereleve();
    etatfrais(e);
    e.prenom = prenom;
    e.nom = nom;
    e.activiteseleve = QStringLiteral("01");
    e.listelecons.clear();
    // Fills the lesson list with 150 three-character codes, "001" to "150", so it is 450
    // characters long.
    for (int L = 1; L <= 150; ++L)
        e.listelecons += QString::number(L).rightJustified(3, QLatin1Char('0'));
    e.indexlecon = terminees;
    for (int L = 1; L <= terminees; ++L) {
        // Stores each finished lesson's result as the character 50 + points in both written
        // problems and investigations; with the default 104 that is 154, and with 130 it is 180.
        e.resultatsecrits[L - 1] = static_cast<char>(50 + points);
        e.resultatsenquetes[L - 1] = static_cast<char>(50 + points);
    }
    // The file name is derived from the two names by nomfichier, inside the temporary folder.
    const QString chemin = m_dossier->fichier(nomfichier(prenom, nom));
    ecrirefiche(chemin);
    return chemin;
}

ResultatImpression TestImpressionBilan::imprimer(const QStringList &chemins)
{
    imprimante().commencer(QStringLiteral("bilan"));
    policeimprimante(11, false);
    // Lays out every given path under group "07", with 0 as the last argument.
    bilan::imprimerinscriptions(chemins, QStringLiteral("07"), 0);
    return terminerimpression();
}

void TestImpressionBilan::unBilan()
{
    // Three finished lessons at the default 104 points, so the average and each cell for lessons 1
    // to 3 read E.
    const QString chemin = fiche(QStringLiteral("Zoé"), QStringLiteral("LEFÈVRE"), 3);
    const ResultatImpression r = imprimer({chemin});
    QCOMPARE(r.etat, ResultatImpression::Pdf);
    QCOMPARE(pagespdf(r.chemin), 1);
    const QString texte = textepdf(r.chemin);
    // The clock's day, in French whatever the language of the machine running the test.
    const QString date = QStringLiteral("1er septembre 2026");
    for (const QString &attendu :
         {QStringLiteral("QUENDRAL (") + date + QStringLiteral(")"), QStringLiteral("Groupe 07"),
          QStringLiteral("Nom : Zoé LEFÈVRE"), QStringLiteral("Nombre de leçons terminées : 3"),
          QStringLiteral("Niveau moyen de réussite : E"), QStringLiteral("Niveau de réussite de chaque leçon"),
          QStringLiteral("A-C : très bien"), QStringLiteral("G-I : assez bien"), QStringLiteral("M-Z : échec"),
          QStringLiteral("D-F : bien"), QStringLiteral("J-L : insuffisant"),
          QStringLiteral("Activités choisies :"), QStringLiteral("-les problèmes écrits (80 %)"),
          QStringLiteral("-les enquêtes de l'agent Tazmir (20 %)"), QStringLiteral("1 E"),
          QStringLiteral("3 E")}) {
        // pdftotext renders runs of blanks as it likes: compare with single blanks.
        const QString simple = QString(texte).replace(QRegularExpression(QStringLiteral("[ \\t]+")),
                                                      QStringLiteral(" "));
        // On failure, prints the raw pdftotext output so the spacing can be seen.
        QVERIFY2(simple.contains(attendu), qPrintable(attendu + QStringLiteral(" absent de :\n") + texte));
    }
    // The heading comes first, the legend after the grid.
    QVERIFY(texte.indexOf(QStringLiteral("QUENDRAL")) < texte.indexOf(QStringLiteral("Nom :")));
    // "3 E" is the last cell of the grid, so it must come before the first legend line.
    QVERIFY(texte.indexOf(QStringLiteral("3 E")) < texte.indexOf(QStringLiteral("A-C")));
    // The last message box names the path where the PDF was written.
    QVERIFY(m_messages->dernierTexte().contains(r.chemin));
}

void TestImpressionBilan::troisParPage_data()
{
    QTest::addColumn<int>("eleves");
    QTest::addColumn<int>("abimes");
    QTest::addColumn<int>("pages");
    // The expected page count is eleves rounded up to a multiple of three, divided by three: 4
    // pupils give 2 pages and 7 give 3.
    QTest::newRow("trois") << 3 << 0 << 1;
    QTest::newRow("quatre") << 4 << 0 << 2;
    QTest::newRow("six") << 6 << 0 << 2;
    QTest::newRow("sept") << 7 << 0 << 3;
    // Unreadable files take no place.
    QTest::newRow("trois et deux abîmés") << 3 << 2 << 1;
}

// Three reports to a page; the fourth starts the next page, in list order; an
// unreadable file is passed over without a message.
void TestImpressionBilan::troisParPage()
{
    QFETCH(int, eleves);
    QFETCH(int, abimes);
    QFETCH(int, pages);
    QStringList chemins;
    for (int k = 0; k < eleves; ++k) {
        // Pupils are named NUMEROA, NUMEROB and so on, and pupil k has k + 1 finished lessons, so
        // every pupil has at least one.
        chemins << fiche(QStringLiteral("Eleve"), QStringLiteral("NUMERO%1").arg(QChar('A' + k)), k + 1);
        if (k < abimes) {
            // Puts a file that is not a readable pupil file right after each of the first `abimes`
            // pupils, so the bad files fall between good ones.
            chemins << m_dossier->fichier(QStringLiteral("ABIME%1.XYZ").arg(k));
            m_dossier->ecrire(QStringLiteral("ABIME%1.XYZ").arg(k), QByteArray("\x16" "FFFF   garbage", 15));
        }
    }
    // Ends the list with a path that was never written; it must be passed over like the damaged
    // files.
    chemins << m_dossier->fichier(QStringLiteral("ABSENT.XYZ"));
    const ResultatImpression r = imprimer(chemins);
    QCOMPARE(r.etat, ResultatImpression::Pdf);
    QCOMPARE(pagespdf(r.chemin), pages);
    for (int k = 0; k < eleves; ++k) {
        // Pupil k is expected on page k / 3 + 1; for example, k = 4 gives page 2.
        const QString texte = textepdf(r.chemin, k / 3 + 1);
        QVERIFY2(texte.contains(QStringLiteral("NUMERO%1").arg(QChar('A' + k))), qPrintable(texte));
        // A page starting at pupil k / 3 * 3 holds min(3, the pupils left) headings; with 7 pupils
        // and k = 6, that gives 7 - 6 = 1 heading on page 3.
        QCOMPARE(texte.count(QStringLiteral("QUENDRAL (")), std::min(3, eleves - k / 3 * 3));
    }
    // Neither the damaged files nor the missing one raise a box; only the box naming the PDF
    // appears.
    QCOMPARE(m_messages->boites().size(), 1);  // only where the PDF went
}

// 75 finished lessons: the paper shows the cells of lessons 6 to 75 only.
void TestImpressionBilan::soixanteDixDernieresCellules()
{
    // 130 points in every lesson, so every printed cell reads A.
    const QString chemin = fiche(QStringLiteral("Paul"), QStringLiteral("MARTIN"), 75, 130);
    const ResultatImpression r = imprimer({chemin});
    const QString texte = textepdf(r.chemin);
    QSet<int> numeros;
    // Takes a number of one to three digits followed by blanks and an A that starts no longer
    // word. The lookbehind skips digits glued to a word character or a colon.
    const QRegularExpression cellule(QStringLiteral("(?<![\\w:])(\\d{1,3}) +A(?!\\w)"));
    for (auto it = cellule.globalMatch(texte); it.hasNext();)
        numeros.insert(it.next().captured(1).toInt());
    QSet<int> attendus;
    for (int L = 6; L <= 75; ++L)
        attendus.insert(L);
    // Exactly the 70 lessons from 6 to 75 must show; lessons 1 to 5 must be absent.
    QCOMPARE(numeros, attendus);
}

void TestImpressionBilan::sansLeconTerminee()
{
    const QString chemin = fiche(QStringLiteral("Léa"), QStringLiteral("NOUVELLE"), 0);
    const QString texte = textepdf(imprimer({chemin}).chemin);
    QVERIFY(texte.contains(QStringLiteral("??")));
    QVERIFY(texte.contains(QRegularExpression(QStringLiteral("terminées :\\s+0"))));
}

QTEST_MAIN(TestImpressionBilan)
#include "tst_impressionbilan.moc"

void TestImpressionBilan::activitesChoisiesNeSeTouchentPas()
{
    // The lines under "Activités choisies :" stand a whole line apart: the accents
    // of one never touch the line above.
    const QString chemin = fiche(QStringLiteral("ANAÏS"), QStringLiteral("ROY"), 3);
    // Three activities instead of the default two. The file must be written again because fiche
    // already wrote it with "01".
    session().eleve.activiteseleve = QStringLiteral("012");
    ecrirefiche(chemin);
    const ResultatImpression r = imprimer({chemin});
    QCOMPARE(r.etat, ResultatImpression::Pdf);
    QList<MotPdf> lignes;
    for (const MotPdf &m : motspdf(r.chemin, 1))
        if (m.texte == QStringLiteral("Activités") || m.texte == QStringLiteral("-les"))
            lignes << m;
    // The "Activités" heading plus one "-les" line for each of the three activities.
    QCOMPARE(lignes.size(), 4);
    for (int k = 1; k < lignes.size(); ++k) {
        QCOMPARE(lignes[k].gauche, lignes[0].gauche);
        // Each line must start at the same left edge as the heading, and its top must not rise
        // above the previous line's bottom.
        QVERIFY2(lignes[k].haut >= lignes[k - 1].bas,
                 qPrintable(QStringLiteral("ligne %1 : %2 < %3").arg(k).arg(lignes[k].haut).arg(lignes[k - 1].bas)));
    }
}
