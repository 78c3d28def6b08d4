/*
 * Checks the export of a group's results to a semicolon-separated file for spreadsheets: how text
 * fields are quoted and guarded against formulas, how numbers use a decimal comma, one row per
 * pupil and finished lesson, the names given to successive exports, and the messages that announce
 * them. The exported bytes are read back by lirecsv. When LibreOffice Calc is installed, it also
 * converts the file to a flat OpenDocument spreadsheet that lirefods reads, so the file is checked
 * as Calc opens it. groupe() writes the three pupils most tests export.
 */
#include "management/exportationvue.h"

#include "core/fichiereleve.h"
#include "core/fichierssurs.h"
#include "management/inscriptions.h"
#include "management/tableurcsv.h"
#include "support/dossiertemporaire.h"
#include "support/ficheessai.h"
#include "support/messagerietest.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QtTest/QtTest>

using namespace vueensemble;

namespace {

// Result character for p points, scores starting at 50 as the pupil records store them.
int points(int p) { return 50 + p; }

fichiereleve eleve(const QString &prenom, const QString &nom, int indexlecon, const QList<QList<int>> &resultats)
{
    return eleveavecresultats(prenom, nom, 1, indexlecon, resultats);
}

// A reader of semicolon-separated text as a spreadsheet reads it: quoted fields
// may hold semicolons, doubled quotes and line breaks; rows end with CR LF.
QList<QStringList> lirecsv(const QString &texte)
{
    QList<QStringList> lignes;
    QStringList ligne;
    QString champ;
    bool cite = false;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        // Inside quotes, a doubled quote is one literal quote, a single quote closes the quoting,
        // and everything else, semicolons and line breaks included, belongs to the field.
        if (cite) {
            if (c == QLatin1Char('"') && i + 1 < texte.size() && texte.at(i + 1) == QLatin1Char('"')) {
                champ += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                cite = false;
            } else {
                champ += c;
            }
        } else if (c == QLatin1Char('"')) {
            // A quote opens quoting wherever it appears in a field, not only at its start.
            cite = true;
        } else if (c == QLatin1Char(';')) {
            ligne << champ;
            champ.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < texte.size() && texte.at(i + 1) == QLatin1Char('\n')) {
            // Only CR LF ends a row; a lone CR or LF stays in the field.
            ligne << champ;
            lignes << ligne;
            ligne.clear();
            champ.clear();
            ++i;
        } else {
            champ += c;
        }
    }
    // A last row without a closing CR LF is kept, while text that ends in CR LF adds no empty row.
    if (!champ.isEmpty() || !ligne.isEmpty())
        lignes << (ligne << champ);
    return lignes;
}

QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    // A file that cannot be opened reads as empty, which the LibreOffice test turns into a failure
    // showing the converter's errors.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Names that start like a formula, hold the separator, or hold quotes; each must come back
// unchanged.
const QStringList hostiles = {QStringLiteral("=1+1"), QStringLiteral("+CMD"), QStringLiteral("-2+3"),
                              QStringLiteral("@SOMME(A1)"), QStringLiteral("DU;PONT"), QStringLiteral("JO \"LE\" GRAND")};

// A cell of a flat OpenDocument spreadsheet: its type, value and text.
struct Cellule {
    QString type;
    QString valeur;
    QString texte;
    // Set when the cell carries a table:formula attribute.
    bool formule = false;
};

QList<QList<Cellule>> lirefods(const QByteArray &xml)
{
    QList<QList<Cellule>> lignes;
    QXmlStreamReader r(xml);
    Cellule c;
    int repetee = 1;
    while (!r.atEnd()) {
        r.readNext();
        // Elements are matched by local name, so their namespace prefixes are not compared.
        if (r.isStartElement() && r.name() == QLatin1String("table-row")) {
            lignes.append(QList<Cellule>());
        } else if (r.isStartElement() && r.name() == QLatin1String("table-cell")) {
            // Each new cell starts from empty fields, so nothing of the previous cell carries
            // over.
            c = Cellule();
            const QXmlStreamAttributes a = r.attributes();
            c.type = a.value(QStringLiteral("office:value-type")).toString();
            c.valeur = a.value(QStringLiteral("office:value")).toString();
            c.formule = a.hasAttribute(QStringLiteral("table:formula"));
            // A missing or zero repeat count still means one cell.
            repetee = std::max(1, a.value(QStringLiteral("table:number-columns-repeated")).toInt());
        } else if (r.isStartElement() && r.name() == QLatin1String("p")) {
            // The text of every paragraph in the cell is appended with no separator.
            c.texte += r.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (r.isEndElement() && r.name() == QLatin1String("table-cell") && !lignes.isEmpty()) {
            // A repeated cell is added that many times, at most 64, so a row padded out to the
            // width of the sheet stays small; a cell that comes before any row is dropped.
            for (int k = 0; k < std::min(repetee, 64); ++k)
                lignes.last().append(c);
        }
    }
    return lignes;
}

} // namespace

class TestExportationVue : public QObject {
    Q_OBJECT
private slots:
    void init();
    void champTexte_data();
    void champTexte();
    void nombres();
    void unRangParEleveEtLecon();
    void nomsSuccessifs();
    void relueParUnLecteurCsv();
    void echecAnnonce();
    void ouverteParLibreOffice();

private:
    Groupe groupe();

    // Temporary folder holding both the pupils' folder and the exported files.
    std::unique_ptr<DossierTemporaire> m_dossier;
    // Path of group 5's folder, where groupe() and relueParUnLecteurCsv write their records.
    QString m_groupe;
};

void TestExportationVue::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    // The pupils' folder lies inside the temporary folder, so each test starts with no pupils.
    session().reglages.dossiereleves = m_dossier->chemin() + QStringLiteral("eleves/");
    m_groupe = inscriptions::dossiergroupe(5);
}

// Three pupils, one with hostile names; weights 80/20/0.
Groupe TestExportationVue::groupe()
{
    ecrirefichedans(m_groupe, eleve(QStringLiteral("ANNE"), QStringLiteral("ROY"), 2,
                           {{1, points(104), points(130), points(75)}, {2, points(130), points(65), '0'}}));
    // LUC MARTIN has finished no lesson, so he gets no row in the export.
    ecrirefichedans(m_groupe, eleve(QStringLiteral("LUC"), QStringLiteral("MARTIN"), 0, {}));
    // The hostile pupil has only a written result of 1 point.
    ecrirefichedans(m_groupe, eleve(hostiles.at(0), hostiles.at(4), 1, {{1, points(1), '0', '0'}}));
    return lire(m_groupe, 5, 0);
}

void TestExportationVue::champTexte_data()
{
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QString>("ecrit");
    // The rows expect quoting when the text holds a semicolon, a quote or a line break, or ends
    // with a blank; text starting with =, +, -, @ or a tab also gets an apostrophe in front, while
    // an inner hyphen leaves the text plain.
    QTest::newRow("plain") << "ÉLISE" << "ÉLISE";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("inner hyphen") << "ST-PIERRE" << "ST-PIERRE";
    QTest::newRow("semicolon") << "DU;PONT" << "\"DU;PONT\"";
    QTest::newRow("quotes") << "JO \"LE\" GRAND" << "\"JO \"\"LE\"\" GRAND\"";
    QTest::newRow("equals") << "=1+1" << "\"'=1+1\"";
    QTest::newRow("plus") << "+CMD" << "\"'+CMD\"";
    QTest::newRow("minus") << "-2+3" << "\"'-2+3\"";
    QTest::newRow("at") << "@SOMME(A1)" << "\"'@SOMME(A1)\"";
    QTest::newRow("tab") << "\tX" << "\"'\tX\"";
    // Quotes are doubled after the apostrophe is added, so =&quot;A&quot; becomes
    // &quot;'=&quot;&quot;A&quot;&quot;&quot;.
    QTest::newRow("formula with a quote") << "=\"A\"" << "\"'=\"\"A\"\"\"";
    QTest::newRow("line break") << "A\nB" << "\"A\nB\"";
    QTest::newRow("blank at an end") << "A " << "\"A \"";
}

void TestExportationVue::champTexte()
{
    QFETCH(QString, valeur);
    QFETCH(QString, ecrit);
    QCOMPARE(tableurcsv::texte(valeur), ecrit);
}

void TestExportationVue::nombres()
{
    QCOMPARE(tableurcsv::nombre(80, 1), QStringLiteral("80,0"));
    // 1/1.3 is about 0.769, which rounds to 0,8 with one decimal; 12.25 with no decimals is 12.
    QCOMPARE(tableurcsv::nombre(1 / 1.3, 1), QStringLiteral("0,8"));
    QCOMPARE(tableurcsv::nombre(12.25, 0), QStringLiteral("12"));
    // A document starts with the UTF-8 byte order mark, joins fields with ; and ends every row
    // with CR LF; fields are written as given, so "1,5" gets no quotes.
    const QByteArray d = tableurcsv::document({{QStringLiteral("a"), QStringLiteral("é")}, {QStringLiteral("1,5")}});
    QCOMPARE(d, QByteArray("\xEF\xBB\xBF" "a;\xC3\xA9\r\n1,5\r\n"));
}

void TestExportationVue::unRangParEleveEtLecon()
{
    const QList<QStringList> l = lignescsv(groupe());
    const QString jour = QDate::currentDate().toString(Qt::ISODate);
    // A header and three rows, one for the hostile pupil and two for ANNE ROY; with only a written
    // result of 1, 1/1.3 ≈ 0.77 appears as level 1 and note 0,8, and both letters are Z.
    QCOMPARE(l.size(), 4);
    QCOMPARE(l.at(0), (QStringList{"Groupe", "Nom", "Prénom", "Leçon", "Niveau", "Niveau (%)",
                                   "Problèmes écrits : lettre", "Problèmes écrits : note (%)",
                                   "Enquêtes : lettre", "Enquêtes : note (%)",
                                   "Constructions : lettre", "Constructions : note (%)", "Fiche enregistrée le"}));
    // Sorted as the registrations: "DU;PONT =1+1", "MARTIN LUC" (no lesson done:
    // no row), "ROY ANNE".
    QCOMPARE(l.at(1), (QStringList{"5", "\"DU;PONT\"", "\"'=1+1\"", "1", "Z", "1", "Z", "0,8", "", "", "", "", jour}));
    // Lesson 1: 80 × 104 + 20 × 130 over 130 gives 84, D; constructions weigh nothing.
    QCOMPARE(l.at(2), (QStringList{"5", "ROY", "ANNE", "1", "D", "84", "E", "80,0", "A", "100,0", "G", "75,0", jour}));
    // Lesson 2: 80*130 + 20*65 = 11700 over 130 gives 90, C; the written note 130/1.3 is 100,0,
    // the investigation note 65/1.3 is 50,0, and constructions left at '0' give empty cells.
    QCOMPARE(l.at(3), (QStringList{"5", "ROY", "ANNE", "2", "C", "90", "A", "100,0", "M", "50,0", "", "", jour}));
}

void TestExportationVue::nomsSuccessifs()
{
    const Groupe g = groupe();
    const QDate jour(2026, 12, 16);
    const QString dossier = m_dossier->chemin();
    // The file name is "Groupe", the group number on two digits, and the date in ISO form.
    const Exportation premiere = exporter(g, dossier, jour);
    QVERIFY(premiere.reussie);
    QCOMPARE(premiere.chemin, dossier + QStringLiteral("Groupe 05 2026-12-16.csv"));
    const QByteArray contenu = lire(premiere.chemin);
    const Exportation deuxieme = exporter(g, dossier, jour);
    // An existing name gets a counter, first (2) then (3), rather than being overwritten.
    QCOMPARE(deuxieme.chemin, dossier + QStringLiteral("Groupe 05 2026-12-16 (2).csv"));
    QCOMPARE(exporter(g, dossier, jour).chemin, dossier + QStringLiteral("Groupe 05 2026-12-16 (3).csv"));
    QCOMPARE(lire(premiere.chemin), contenu);   // an earlier export is never replaced
    QCOMPARE(lire(deuxieme.chemin), contenu);
    // Another date gives a new name, so the counter starts again with none.
    QCOMPARE(exporter(g, dossier, jour.addDays(1)).chemin, dossier + QStringLiteral("Groupe 05 2026-12-17.csv"));
}

void TestExportationVue::relueParUnLecteurCsv()
{
    // Every hostile name comes back as written, each in its own column.
    for (int k = 0; k < hostiles.size(); ++k)
        ecrirefichedans(m_groupe, eleve(QStringLiteral("P%1").arg(QChar('A' + k)), hostiles.at(k), 1, {{1, points(130), '0', '0'}}));
    // Six pupils, PA to PF, were written above, one per hostile surname, each with a full written
    // score of 130.
    const Exportation e = exporter(lire(m_groupe, 5, 1), m_dossier->chemin(), QDate(2026, 12, 16));
    QVERIFY(e.reussie);
    const QByteArray octets = lire(e.chemin);
    QVERIFY(octets.startsWith("\xEF\xBB\xBF"));
    // The three bytes of the byte order mark are skipped before parsing.
    const QList<QStringList> lignes = lirecsv(QString::fromUtf8(octets.mid(3)));
    QCOMPARE(lignes.size(), hostiles.size() + 1);
    QStringList relus;
    for (int k = 1; k < lignes.size(); ++k) {
        // Every row has as many fields as the header, so no semicolon in a name split a field.
        QCOMPARE(lignes.at(k).size(), lignes.at(0).size());
        // Column 7 is the written-problems note: 130/1.3 gives 100,0.
        QCOMPARE(lignes.at(k).at(7), QStringLiteral("100,0"));
        QString nom = lignes.at(k).at(1);
        // A text a spreadsheet would run carries an apostrophe in front.
        if (nom.startsWith(QLatin1Char('\'')))
            nom.remove(0, 1);
        // The raw field, before its apostrophe is removed, must not start with a formula
        // character.
        QVERIFY2(!QStringLiteral("=+-@").contains(lignes.at(k).at(1).front()), qPrintable(lignes.at(k).at(1)));
        relus << nom;
    }
    // Both lists are sorted, so the order of the rows does not matter.
    relus.sort();
    QStringList attendus = hostiles;
    attendus.sort();
    QCOMPARE(relus, attendus);
}

void TestExportationVue::echecAnnonce()
{
    // Messages are recorded locally, since this test class keeps no recorder of its own.
    MessagerieTest boites;
    // The absent/ subfolder does not exist, so the export fails and carries an error text.
    const Exportation e = exporter(groupe(), m_dossier->chemin() + QStringLiteral("absent/"), QDate(2026, 12, 16));
    QVERIFY(!e.reussie);
    QVERIFY(!e.erreur.isEmpty());
    annoncerexportation(e);
    QCOMPARE(boites.boites().size(), 1);
    QVERIFY(boites.dernierTexte().startsWith(QStringLiteral("Les résultats n'ont pas pu être enregistrés")));
    QCOMPARE(boites.boites().last().icone, Icone::Exclamation);
    // The recorded boxes are cleared so that the next check sees only the success message.
    boites.vider();
    annoncerexportation(exporter(groupe(), m_dossier->chemin(), QDate(2026, 12, 16)));
    QCOMPARE(boites.dernierTexte(), QStringLiteral("Les résultats du groupe ont été enregistrés dans le fichier :\r\n")
                                        + m_dossier->chemin() + QStringLiteral("Groupe 05 2026-12-16.csv"));
    QCOMPARE(boites.boites().last().icone, Icone::Information);
}

// The file as LibreOffice Calc opens it in French: columns at once, the marks
// numbers, the hostile names text and no formula anywhere.
void TestExportationVue::ouverteParLibreOffice()
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        QSKIP("LibreOffice is not installed");
    // Calc is a library of its own beside the program.
    const QDir programme = QFileInfo(QFileInfo(soffice).canonicalFilePath()).dir();
    if (programme.entryList({QStringLiteral("libsclo.*")}, QDir::Files).isEmpty())
        QSKIP("LibreOffice Calc is not installed");
    const Exportation e = exporter(groupe(), m_dossier->chemin(), QDate(2026, 12, 16));
    QVERIFY(e.reussie);
    QProcess p;
    p.setWorkingDirectory(m_dossier->chemin());
    // Separator ";", quote '"', UTF-8, from line 1, French number format.
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + m_dossier->chemin() + QStringLiteral("profil"),
                      QStringLiteral("--headless"), QStringLiteral("--infilter=Text - txt - csv (StarCalc):59,34,76,1,,1036"),
                      QStringLiteral("--convert-to"), QStringLiteral("fods"), QStringLiteral("--outdir"),
                      m_dossier->chemin() + QStringLiteral("calc"), e.chemin});
    // The conversion may take up to four minutes (240000 ms) before the test fails.
    QVERIFY(p.waitForFinished(240000));
    // The converted file keeps the exported name, with the .fods suffix, in the calc folder.
    const QByteArray fods = lire(m_dossier->chemin() + QStringLiteral("calc/Groupe 05 2026-12-16.fods"));
    QVERIFY2(!fods.isEmpty(), p.readAllStandardError().constData());
    const QList<QList<Cellule>> l = lirefods(fods);
    QVERIFY(l.size() >= 4);
    // Row 0 is the header. Row 1 is the hostile pupil, whose =1+1 first name must be a string
    // ending with it, whether or not the apostrophe shows. Row 2 is ANNE ROY's first lesson, with
    // note 80 and level 84 as numbers.
    QCOMPARE(l.at(0).at(2).texte, QStringLiteral("Prénom"));
    QCOMPARE(l.at(1).at(1).texte, QStringLiteral("DU;PONT"));
    QCOMPARE(l.at(1).at(2).type, QStringLiteral("string"));
    QVERIFY(l.at(1).at(2).texte.endsWith(QStringLiteral("=1+1")));
    QCOMPARE(l.at(2).at(7).type, QStringLiteral("float"));
    QCOMPARE(l.at(2).at(7).valeur, QStringLiteral("80"));
    QCOMPARE(l.at(2).at(5).valeur, QStringLiteral("84"));
    // No cell may hold a formula, the hostile ones included.
    for (const QList<Cellule> &ligne : l)
        for (const Cellule &c : ligne)
            QVERIFY(!c.formule);
}

QTEST_GUILESS_MAIN(TestExportationVue)
#include "tst_exportationvue.moc"
