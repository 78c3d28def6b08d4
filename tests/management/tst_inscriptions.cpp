/*
 * Tests the pupil-registration code against real files in a temporary folder. Each test gets its
 * own temporary folder. Its ELEVES/ subfolder becomes the session's pupils' folder, and group 7 is
 * created and made the current group. Tests write pupil records through the fiche helpers. They
 * then call the inscriptions functions (group listing, reading, sorting, deleting) and the
 * ficheinscription form functions (key conversion, field checks, registering, choosing, modifying,
 * changing lesson). They check return values, session().coderetour, the shared session state and
 * the bytes left on disk. Messages the code shows are read back from, and answered through, the
 * MessagerieTest object.
 */
#include "core/consignes.h"
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/texte.h"
#include "management/ficheinscription.h"
#include "management/inscriptions.h"

#include "support/disqueplein.h"
#include "support/dossiertemporaire.h"
#include "support/ficheessai.h"
#include "support/messagerietest.h"

#include <QDir>
#include <QFile>
#include <QtTest/QtTest>

#include <memory>

// Group folders, listings, deletion and the registration form's saving, on files
// in a temporary pupils' folder.
class TestInscriptions : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void listergroupesRetireLesDossiersVides();
    void lireinscriptionsPasseLesFichiersEtrangers();
    void lireinscriptionsDossierAbsentEstVide();
    void lireinscriptionsSArreteApres51();
    void trierinscriptions();
    void supprimerfichierNeTouchePasAuReste_data();
    void supprimerfichierNeTouchePasAuReste();
    void supprimergroupeGardeLesAutresFichiers();
    void convertirnom_data();
    void convertirnom();
    void champvalide_data();
    void champvalide();
    void inscrireEtHomonyme();
    void modifierActivitesEnPlace();
    void modifierNomRenommeEtGardeLesResultats();
    void modifierNomVersUnAutreEleveRefuse_data();
    void modifierNomVersUnAutreEleveRefuse();
    void modifierNomMemeFichier();
    void changerlecon_data();
    void changerlecon();
    void choisirFichierAbime();
    void tremasInscritsRetrouvesRenommes_data();
    void tremasInscritsRetrouvesRenommes();
    void modificationRefuseeNeChangeRien_data();
    void modificationRefuseeNeChangeRien();
    void renommageInterrompuUnSeulEleve_data();
    void renommageInterrompuUnSeulEleve();
    void seulsLesFichiersDEleveSontDesEleves();
    void dossierDeGroupeLienJamaisSuivi();
    void messages();

private:
    // Writes a pupil of group 7 and gives its path.
    QString eleve(const QString &prenom, const QString &nom, int lecon = 1);
    // Ends with a slash, so a file name can be appended directly to build a pupil path.
    QString groupe7() const { return m_dossier->chemin() + QStringLiteral("ELEVES/QUEND07/"); }

    // Owns the temporary folder for one test; dropping it in cleanup removes every file the test
    // wrote.
    std::unique_ptr<DossierTemporaire> m_dossier;
    std::unique_ptr<MessagerieTest> m_messages;
};

// Runs before every test function, and before each data row, so no test sees another's files or
// groups.
void TestInscriptions::init()
{
    m_dossier = std::make_unique<DossierTemporaire>();
    m_messages = std::make_unique<MessagerieTest>();
    // Set first: creerdossiers, dossiergroupe and every reading, listing and deleting call take
    // the pupils' folder from the session.
    session().reglages.dossiereleves = m_dossier->chemin() + QStringLiteral("ELEVES/");
    inscriptions::creerdossiers();
    // The current group is what lireinscriptions(session().dossiergroupe, …), inscrire and
    // nomfiche work in.
    session().dossiergroupe = inscriptions::dossiergroupe(7);
    // Makes sure the group 7 folder exists, so pupils can be written into it at once.
    QDir().mkpath(groupe7());
}

void TestInscriptions::cleanup()
{
    m_messages.reset();
    m_dossier.reset();
}

// Several tests go on to use session().fichiercourant and session().eleve after this call. They
// rely on the helper leaving the written pupil there.
QString TestInscriptions::eleve(const QString &prenom, const QString &nom, int lecon)
{
    return ecrireficheessai(7, prenom, nom, lecon);
}

void TestInscriptions::listergroupesRetireLesDossiersVides()
{
    const QString eleves = session().reglages.dossiereleves;
    eleve(QStringLiteral("ANNE"), QStringLiteral("ROY"));
    QDir().mkpath(eleves + QStringLiteral("QUEND05"));
    // A write killed half-way, an hour ago, leaves only its temporary file: the
    // group is empty.
    QDir().mkpath(eleves + QStringLiteral("QUEND12"));
    // The name is a pupil file name followed by a temporary suffix, as a write leaves it when it
    // is cut off.
    m_dossier->ecrire(QStringLiteral("ELEVES/QUEND12/ANNAAROY.CQD.quendral-a1B2c3"), "reste");
    {
        QFile f(m_dossier->fichier(QStringLiteral("ELEVES/QUEND12/ANNAAROY.CQD.quendral-a1B2c3")));
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Dating the file one hour back is what makes it count as left over. The QUEND13 file
        // below keeps the current time and counts as still being written.
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    // A write in progress on another computer keeps its group.
    QDir().mkpath(eleves + QStringLiteral("QUEND13"));
    m_dossier->ecrire(QStringLiteral("ELEVES/QUEND13/LUCROY.ABC.quendral-X1y2Z3"), "en cours");
    // A file of another kind keeps its folder.
    QDir().mkpath(eleves + QStringLiteral("QUEND40"));
    m_dossier->ecrire(QStringLiteral("ELEVES/QUEND40/notes.txt"), "x");

    // Group numbers come back in ascending order. The empty QUEND05 and the QUEND12 holding only a
    // stale temporary file are dropped and removed from disk.
    QCOMPARE(inscriptions::listergroupes(), (QList<int>{7, 13, 40}));
    QVERIFY(!QDir(eleves + QStringLiteral("QUEND05")).exists());
    QVERIFY(!QDir(eleves + QStringLiteral("QUEND12")).exists());
    QVERIFY(QFile::exists(eleves + QStringLiteral("QUEND13/LUCROY.ABC.quendral-X1y2Z3")));

    // Removing the remaining groups shows that a pupils' folder without groups gives an empty
    // list.
    QDir(groupe7()).removeRecursively();
    QDir(eleves + QStringLiteral("QUEND13")).removeRecursively();
    QDir(eleves + QStringLiteral("QUEND40")).removeRecursively();
    QVERIFY(inscriptions::listergroupes().isEmpty());
}

// Only genuine pupil records are listed. Foreign, hidden, blank and unreadable files in the group
// are skipped without failing the read.
void TestInscriptions::lireinscriptionsPasseLesFichiersEtrangers()
{
    const QString a = eleve(QStringLiteral("ÉLISE"), QStringLiteral("ST-PIERRE"));
    eleve(QStringLiteral("LI"), QStringLiteral("ROY"));
    // A pupil-like name whose content is not a valid record.
    m_dossier->ecrire(QStringLiteral("ELEVES/QUEND07/ABCDEF.GHI"), QByteArray("\x16" "2BC    ") + "pas du zlib");
    m_dossier->ecrire(QStringLiteral("ELEVES/QUEND07/notes.txt"), "JEAN\r\nDUPONT\r\n");
    m_dossier->ecrire(QStringLiteral("ELEVES/QUEND07/.ABCDEF.GHI"), "JEAN\r\nDUPONT\r\n");
    // Right name shape, but only empty lines instead of names.
    m_dossier->ecrire(QStringLiteral("ELEVES/QUEND07/VIDEAA.AAB"), "\r\n\r\n");

    QList<EntreeInscription> e;
    QCOMPARE(inscriptions::lireinscriptions(session().dossiergroupe, e), inscriptions::Lecture::Lue);
    // A count equal to the size sorts the whole list, so the order checks below do not depend on
    // the directory order.
    inscriptions::trierinscriptions(e, static_cast<int>(e.size()));
    QCOMPARE(e.size(), 2);
    // The display name is the last name, a space, then the first name.
    QCOMPARE(e[0].nomaffiche, QStringLiteral("ROY LI"));
    QCOMPARE(e[1].nomaffiche, QStringLiteral("ST-PIERRE ÉLISE"));
    QCOMPARE(e[1].chemin, a);
    // After listing, session().eleve is expected to have no first name, whatever the writes left
    // there.
    QVERIFY(session().eleve.prenom.isEmpty());
}

void TestInscriptions::lireinscriptionsDossierAbsentEstVide()
{
    // The list starts non-empty, to show that reading replaces its content rather than appending
    // to it.
    QList<EntreeInscription> e{{QStringLiteral("x"), QStringLiteral("x"), false}};
    // A group folder that does not exist reads as Lue with no entries; it is not an error.
    QCOMPARE(inscriptions::lireinscriptions(inscriptions::dossiergroupe(33), e), inscriptions::Lecture::Lue);
    QVERIFY(e.isEmpty());
    // Reading must not create the missing group folder.
    QVERIFY(!QDir(session().reglages.dossiereleves + QStringLiteral("QUEND33")).exists());
}

void TestInscriptions::lireinscriptionsSArreteApres51()
{
    // Builds one valid record in the session, then writes 60 files with the same content. Only the
    // count read is checked.
    session().eleve = fichiereleve{};
    session().eleve.prenom = QStringLiteral("JEAN");
    session().eleve.nom = QStringLiteral("ROY");
    // Fills the session pupil as a new record starting at lesson 1, before textefiche serialises
    // it.
    nouvellefiche(1);
    const QByteArray jean = textefiche(session().eleve);
    for (int i = 0; i < 60; ++i)
        m_dossier->ecrire(QStringLiteral("ELEVES/QUEND07/EL%1.AAB").arg(i, 2, 10, QLatin1Char('0')), jean);
    QList<EntreeInscription> e;
    inscriptions::lireinscriptions(session().dossiergroupe, e);
    // The reading stops at maximumliste entries, even though more valid files are present.
    QCOMPARE(e.size(), inscriptions::maximumliste);
}

void TestInscriptions::trierinscriptions()
{
    QList<EntreeInscription> e{{QStringLiteral("1"), QStringLiteral("ZOE A"), false},
                               {QStringLiteral("2"), QStringLiteral("ÉMILE B"), false},
                               {QStringLiteral("3"), QStringLiteral("ABEL C"), false},
                               {QStringLiteral("4"), QStringLiteral("AAA D"), false}};
    // The count argument restricts sorting to the first three entries. The entry "AAA D" therefore
    // stays fourth, although it would sort first.
    inscriptions::trierinscriptions(e, 3);
    QStringList chemins;
    for (const EntreeInscription &x : e)
        chemins << x.chemin;
    // By codes of the code page: É (201) comes after Z; the fourth entry stays out.
    QCOMPARE(chemins, (QStringList{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")}));
}

// The code column is the expected session().coderetour: 0 for a deleted file, 1 for a refusal.
void TestInscriptions::supprimerfichierNeTouchePasAuReste_data()
{
    QTest::addColumn<QString>("cible");   // relative to the temporary folder
    QTest::addColumn<int>("code");
    QTest::newRow("fichier d'élève") << QStringLiteral("ELEVES/QUEND07/ANNAAROY.CQD") << 0;
    // Wildcards must be taken literally, never expanded to several files.
    QTest::newRow("motif") << QStringLiteral("ELEVES/QUEND07/*.*") << 1;
    QTest::newRow("motif du nom") << QStringLiteral("ELEVES/QUEND07/ANNA??OY.CQD") << 1;
    QTest::newRow("hors d'un groupe") << QStringLiteral("ELEVES/ANNAAROY.CQD") << 1;
    QTest::newRow("dossier des données") << QStringLiteral("ANNAAROY.CQD") << 1;
    QTest::newRow("autre fichier du groupe") << QStringLiteral("ELEVES/QUEND07/notes.txt") << 1;
    // A path that climbs out of the group by ".." must be refused, even though it ends on an
    // existing file.
    QTest::newRow("remontée") << QStringLiteral("ELEVES/QUEND07/../../ANNAAROY.CQD") << 1;
    // A folder bearing a pupil-file name is refused and left in place.
    QTest::newRow("dossier au nom d'élève") << QStringLiteral("ELEVES/QUEND07/DOSAAROY.CQD") << 1;
}

void TestInscriptions::supprimerfichierNeTouchePasAuReste()
{
    QFETCH(QString, cible);
    QFETCH(int, code);
    const QByteArray contenu = "JEAN\r\nDUPONT\r\n";
    const QStringList fichiers{QStringLiteral("ELEVES/QUEND07/ANNAAROY.CQD"), QStringLiteral("ELEVES/ANNAAROY.CQD"),
                               QStringLiteral("ANNAAROY.CQD"), QStringLiteral("ELEVES/QUEND07/notes.txt")};
    for (const QString &f : fichiers)
        m_dossier->ecrire(f, contenu);
    QDir().mkpath(m_dossier->fichier(QStringLiteral("ELEVES/QUEND07/DOSAAROY.CQD")));

    // The outcome is reported through session().coderetour, not by a return value.
    inscriptions::supprimerfichier(m_dossier->fichier(cible));
    QCOMPARE(session().coderetour, code);
    for (const QString &f : fichiers)
        QCOMPARE(QFile::exists(m_dossier->fichier(f)), !(code == 0 && f == cible));
    QVERIFY(QDir(m_dossier->fichier(QStringLiteral("ELEVES/QUEND07/DOSAAROY.CQD"))).exists());
}

// supprimergroupe returns true both when it removes the whole folder and when foreign files make
// it keep the folder.
void TestInscriptions::supprimergroupeGardeLesAutresFichiers()
{
    eleve(QStringLiteral("ANNE"), QStringLiteral("ROY"));
    eleve(QStringLiteral("LUC"), QStringLiteral("ROY"));
    // With only pupil files, the group folder itself disappears.
    QVERIFY(inscriptions::supprimergroupe(7));
    QVERIFY(!QDir(groupe7()).exists());

    QDir().mkpath(groupe7());
    eleve(QStringLiteral("ANNE"), QStringLiteral("ROY"));
    m_dossier->ecrire(QStringLiteral("ELEVES/QUEND07/notes.txt"), "x");
    // A foreign file keeps the folder: the pupil file is deleted and notes.txt is left alone.
    QVERIFY(inscriptions::supprimergroupe(7));
    QCOMPARE(QDir(groupe7()).entryList(QDir::Files), QStringList{QStringLiteral("notes.txt")});

    // Every group goes, whatever is in the others.
    eleve(QStringLiteral("ANNE"), QStringLiteral("ROY"));
    QDir().mkpath(session().reglages.dossiereleves + QStringLiteral("QUEND99"));
    // Removes every group. The empty QUEND99 goes entirely, and group 7 loses its new pupil file
    // but keeps notes.txt.
    inscriptions::supprimertouslesgroupes();
    QVERIFY(!QDir(session().reglages.dossiereleves + QStringLiteral("QUEND99")).exists());
    QVERIFY(QDir(groupe7()).entryList(QDir::Files) == QStringList{QStringLiteral("notes.txt")});
    QVERIFY(QFile::exists(m_dossier->fichier(QStringLiteral("ELEVES/QUEND07/notes.txt"))));
}

// The position is where the key would land in the typed text, starting at 0. An empty expected
// string marks a key that is refused.
void TestInscriptions::convertirnom_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("attendu"); // empty: refused
    QTest::newRow("j") << QStringLiteral("j") << 0 << QStringLiteral("J");
    QTest::newRow("é") << QStringLiteral("é") << 0 << QStringLiteral("É");
    QTest::newRow("ç") << QStringLiteral("ç") << 2 << QStringLiteral("Ç");
    QTest::newRow("Ù gardé") << QStringLiteral("Ù") << 1 << QStringLiteral("Ù");
    QTest::newRow("chiffre") << QStringLiteral("7") << 0 << QStringLiteral("7");
    QTest::newRow("trait d'union") << QStringLiteral("-") << 4 << QStringLiteral("-");
    QTest::newRow("apostrophe") << QStringLiteral("'") << 1 << QStringLiteral("'");
    QTest::newRow("blanc au milieu") << QStringLiteral(" ") << 4 << QStringLiteral(" ");
    // A blank is refused at position 0 but accepted at position 4 (row above).
    QTest::newRow("blanc en tête") << QStringLiteral(" ") << 0 << QString();
    QTest::newRow("point") << QStringLiteral(".") << 4 << QString();
    QTest::newRow("ë") << QStringLiteral("ë") << 1 << QStringLiteral("Ë");
    QTest::newRow("ï") << QStringLiteral("ï") << 0 << QStringLiteral("Ï");
    QTest::newRow("Ü gardé") << QStringLiteral("Ü") << 1 << QStringLiteral("Ü");
    QTest::newRow("ÿ") << QStringLiteral("ÿ") << 1 << QString();
    QTest::newRow("ß") << QStringLiteral("ß") << 1 << QString();
    QTest::newRow("tabulation") << QStringLiteral("\t") << 1 << QString();
}

// convertirnom returns a null QChar for a refused key. That case is turned into an empty string so
// it can be compared with the data column.
void TestInscriptions::convertirnom()
{
    QFETCH(QString, tape);
    QFETCH(int, position);
    QFETCH(QString, attendu);
    const QChar c = ficheinscription::convertirnom(tape.at(0), position);
    QCOMPARE(c.isNull() ? QString() : QString(c), attendu);
}

// The row names show the field numbers: 0 is the group, 1 the first name, 2 the last name and 3
// the lesson.
void TestInscriptions::champvalide_data()
{
    QTest::addColumn<int>("champ");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("valide");
    QTest::newRow("groupe vide") << 0 << QString() << false;
    QTest::newRow("groupe 0") << 0 << QStringLiteral("0") << true;
    QTest::newRow("prénom d'une lettre") << 1 << QStringLiteral("A") << false;
    // Blanks around a single letter do not make the name long enough: two letters are needed.
    QTest::newRow("prénom d'une lettre entourée") << 1 << QStringLiteral(" A ") << false;
    QTest::newRow("prénom de deux") << 1 << QStringLiteral("AL") << true;
    QTest::newRow("nom de deux") << 2 << QStringLiteral("LI") << true;
    QTest::newRow("leçon 0") << 3 << QStringLiteral("0") << false;
    QTest::newRow("leçon 1") << 3 << QStringLiteral("1") << true;
    // Lessons 1 to 150 are valid. Rows 0, 151 and empty sit just outside that range.
    QTest::newRow("leçon 150") << 3 << QStringLiteral("150") << true;
    QTest::newRow("leçon 151") << 3 << QStringLiteral("151") << false;
    QTest::newRow("leçon vide") << 3 << QString() << false;
}

void TestInscriptions::champvalide()
{
    QFETCH(int, champ);
    QFETCH(QString, texte);
    QFETCH(bool, valide);
    QCOMPARE(ficheinscription::champvalide(champ, texte), valide);
}

void TestInscriptions::inscrireEtHomonyme()
{
    using ficheinscription::Resultat;
    // Arguments: first name, last name, starting lesson 12 and activities "02". The blanks around
    // the first name are dropped, as the value read back shows.
    QCOMPARE(ficheinscription::inscrire(QStringLiteral(" ÉLISE "), QStringLiteral("ST-PIERRE"), 12, QStringLiteral("02")),
             Resultat::Ecrit);
    // The file name is derived from the names. The test only takes it as the expected result.
    const QString chemin = groupe7() + QStringLiteral("ELIC2STP.FKN");
    QVERIFY(QFile::exists(chemin));
    const QByteArray avant = m_dossier->lire(QStringLiteral("ELEVES/QUEND07/ELIC2STP.FKN"));
    session().eleve = fichiereleve{};
    // Reading the record back sets coderetour to 0 when it succeeds.
    lirefiche(chemin, false);
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(session().eleve.prenom, QStringLiteral("ÉLISE"));
    // The lesson list holds three-digit codes from the starting lesson: starting at 12 it opens
    // with "012" then "013".
    QCOMPARE(session().eleve.listelecons.left(6), QStringLiteral("012013"));
    QCOMPARE(session().eleve.activiteseleve, QStringLiteral("02"));
    QCOMPARE(session().eleve.couleurfond, 0xC0C000);

    // The same names (or names giving the same file) never write over the first pupil.
    QCOMPARE(ficheinscription::inscrire(QStringLiteral("ELISE"), QStringLiteral("ST PIERRE"), 1, QStringLiteral("0")),
             Resultat::Homonyme);
    QVERIFY(m_messages->dernierTexte().startsWith(QStringLiteral("Dans ce groupe, un autre élève")));
    QCOMPARE(m_dossier->lire(QStringLiteral("ELEVES/QUEND07/ELIC2STP.FKN")), avant);
}

void TestInscriptions::modifierActivitesEnPlace()
{
    const QString chemin = eleve(QStringLiteral("ANNE"), QStringLiteral("ROY"), 3);
    QList<EntreeInscription> e{{chemin, QStringLiteral("ROY ANNE"), false}};
    QString montree;
    // choisir loads the entry and returns, in montree, the lesson shown in the form: "3" for a
    // pupil written at lesson 3.
    QVERIFY(ficheinscription::choisir(e[0], montree));
    QCOMPARE(montree, QStringLiteral("3"));
    using ficheinscription::Resultat;
    // Arguments after the list and index: first name, last name, typed lesson, shown lesson,
    // activities. With nothing different, modifier writes nothing and returns Inchange.
    QCOMPARE(ficheinscription::modifier(e, 0, QStringLiteral("ANNE"), QStringLiteral("ROY"), QStringLiteral("3"), montree,
                                        QStringLiteral("01")),
             Resultat::Inchange);
    // Changing only the activities rewrites the same file. The entry keeps its path.
    QCOMPARE(ficheinscription::modifier(e, 0, QStringLiteral("ANNE"), QStringLiteral("ROY"), QStringLiteral("3"), montree,
                                        QStringLiteral("012")),
             Resultat::Ecrit);
    QCOMPARE(e[0].chemin, chemin);
    session().eleve = fichiereleve{};
    lirefiche(chemin, false);
    QCOMPARE(session().eleve.activiteseleve, QStringLiteral("012"));
}

void TestInscriptions::modifierNomRenommeEtGardeLesResultats()
{
    etatsession &s = session();
    const QString autre = eleve(QStringLiteral("ZOE"), QStringLiteral("ROY"));
    eleve(QStringLiteral("ANNE"), QStringLiteral("ROY"), 5);
    // The pupil starts at lesson 5 and is at index 2. That gives the shown lesson 7 checked below
    // (5 + 2).
    s.eleve.indexlecon = 2;
    s.eleve.resultatsecrits[4] = static_cast<char>(50 + 104);
    s.eleve.resultatsenquetes[5] = static_cast<char>(50 + 130);
    s.eleve.totaldessins = 77;
    // Saved before the rename, so the rename must carry these values into the new file.
    ecrirefiche(s.fichiercourant);
    const QString ancien = s.fichiercourant;
    const QByteArray ecrits = s.eleve.resultatsecrits;
    const QByteArray enquetes = s.eleve.resultatsenquetes;

    QList<EntreeInscription> e{{ancien, QStringLiteral("ROY ANNE"), false}, {autre, QStringLiteral("ROY ZOE"), false}};
    QString montree;
    QVERIFY(ficheinscription::choisir(e[0], montree));
    QCOMPARE(montree, QStringLiteral("7"));
    // A new first name moves the record to a new file. The old file is removed, the other pupil is
    // untouched, and the list entry gets the new path and display name.
    QCOMPARE(ficheinscription::modifier(e, 0, QStringLiteral("ANNIE"), QStringLiteral("ROY"), QStringLiteral("7"), montree,
                                        QStringLiteral("01")),
             ficheinscription::Resultat::Ecrit);
    const QString nouveau = groupe7() + nomfichier(QStringLiteral("ANNIE"), QStringLiteral("ROY"));
    QVERIFY(!QFile::exists(ancien));
    QVERIFY(QFile::exists(nouveau));
    QVERIFY(QFile::exists(autre));
    // Re-sorted: ROY ANNIE before ROY ZOE, with its new path.
    QCOMPARE(e[0].chemin, nouveau);
    QCOMPARE(e[0].nomaffiche, QStringLiteral("ROY ANNIE"));
    s.eleve = fichiereleve{};
    // Results, lesson index and drawing total are read back unchanged from the renamed file.
    lirefiche(nouveau, false);
    QCOMPARE(s.coderetour, 0);
    QCOMPARE(s.eleve.resultatsecrits, ecrits);
    QCOMPARE(s.eleve.resultatsenquetes, enquetes);
    QCOMPARE(s.eleve.indexlecon, 2);
    QCOMPARE(s.eleve.totaldessins, 77);
}

void TestInscriptions::modifierNomVersUnAutreEleveRefuse_data()
{
    QTest::addColumn<bool>("dansLaListe");
    QTest::newRow("dans la liste") << true;
    QTest::newRow("fichier hors de la liste") << false;
}

// Renaming ANNE ROY to the existing ZOE ROY is refused in both rows. The check therefore finds
// ZOE's file on disk, even when she is missing from the list passed in.
void TestInscriptions::modifierNomVersUnAutreEleveRefuse()
{
    QFETCH(bool, dansLaListe);
    const QString autre = eleve(QStringLiteral("ZOE"), QStringLiteral("ROY"));
    const QString chemin = eleve(QStringLiteral("ANNE"), QStringLiteral("ROY"));
    const QByteArray avantAutre = m_dossier->lire(QStringLiteral("ELEVES/QUEND07/") + QFileInfo(autre).fileName());
    QList<EntreeInscription> e{{chemin, QStringLiteral("ROY ANNE"), false}};
    if (dansLaListe)
        e.append({autre, QStringLiteral("ROY ZOE"), false});
    QString montree;
    QVERIFY(ficheinscription::choisir(e[0], montree));
    // The typed lesson equals the shown one, so only the names differ.
    QCOMPARE(ficheinscription::modifier(e, 0, QStringLiteral("ZOE"), QStringLiteral("ROY"), montree, montree,
                                        QStringLiteral("0")),
             ficheinscription::Resultat::Homonyme);
    // After the refusal, both files and the session's current pupil and path are as before.
    QVERIFY(QFile::exists(chemin));
    QCOMPARE(m_dossier->lire(QStringLiteral("ELEVES/QUEND07/") + QFileInfo(autre).fileName()), avantAutre);
    QCOMPARE(session().eleve.prenom, QStringLiteral("ANNE"));
    QCOMPARE(session().fichiercourant, chemin);
}

void TestInscriptions::modifierNomMemeFichier()
{
    // "JEAN PAUL" and "JEAN-PAUL" name the same file: the correction is written in place.
    const QString chemin = eleve(QStringLiteral("JEAN PAUL"), QStringLiteral("ROY"));
    QList<EntreeInscription> e{{chemin, QStringLiteral("ROY JEAN PAUL"), false}};
    QString montree;
    QVERIFY(ficheinscription::choisir(e[0], montree));
    QCOMPARE(ficheinscription::modifier(e, 0, QStringLiteral("JEAN-PAUL"), QStringLiteral("ROY"), montree, montree,
                                        QStringLiteral("01")),
             ficheinscription::Resultat::Ecrit);
    // The path is unchanged; only the display name and the stored first name take the hyphen.
    QCOMPARE(e[0].chemin, chemin);
    QCOMPARE(e[0].nomaffiche, QStringLiteral("ROY JEAN-PAUL"));
    session().eleve = fichiereleve{};
    lirefiche(chemin, true);
    QCOMPARE(session().eleve.prenom, QStringLiteral("JEAN-PAUL"));
}

void TestInscriptions::changerlecon_data()
{
    // With start 5: moving to lesson 20 gives index 15 (20 − 5) and keeps the list opening
    // "005006". Moving to lesson 2, before the start, resets the index to 0 and rebuilds the list
    // from "002003".
    QTest::addColumn<int>("depart");       // the programme's first lesson
    QTest::addColumn<int>("nouvelle");
    QTest::addColumn<int>("indexlecon");
    QTest::addColumn<QString>("debut");    // first lesson codes of the programme
    QTest::newRow("plus loin dans le programme") << 5 << 20 << 15 << QStringLiteral("005006");
    QTest::newRow("avant le programme") << 5 << 2 << 0 << QStringLiteral("002003");
}

void TestInscriptions::changerlecon()
{
    QFETCH(int, depart);
    QFETCH(int, nouvelle);
    QFETCH(int, indexlecon);
    QFETCH(QString, debut);
    fichiereleve &e = session().eleve;
    e = fichiereleve{};
    nouvellefiche(depart);
    // Marks all 150 lessons with the result byte 150, so the checks below can tell kept results
    // from cleared ones.
    for (int l = 1; l <= 150; ++l)
        e.resultatsecrits[l - 1] = static_cast<char>(50 + 100);
    e.cerclesremplis = 12;
    e.itemcourant = 3;
    // changerlecon is expected to empty cerclesremplis, set itemcourant to 7, keep the results of
    // lessons below the new one and reset the rest to '0'. Moving to lesson 20, lessons 1–19 keep
    // 150 and 20–150 become '0'.
    ficheinscription::changerlecon(nouvelle);
    QCOMPARE(e.indexlecon, indexlecon);
    QCOMPARE(e.listelecons.left(6), debut);
    QCOMPARE(e.cerclesremplis, 0);
    QCOMPARE(e.itemcourant, 7);
    QCOMPARE(e.resultatsecrits.size(), 150);
    for (int l = 1; l <= 150; ++l)
        QCOMPARE(e.resultatsecrits.at(l - 1), l < nouvelle ? static_cast<char>(150) : '0');
}

void TestInscriptions::choisirFichierAbime()
{
    // A record cut short after three lines, with a padded lesson field. choisir must refuse it.
    m_dossier->ecrire(QStringLiteral("ELEVES/QUEND07/ANNAAROY.CQD"), "ANNE\r\nROY\r\n 3 \r\n");
    QString montree;
    QVERIFY(!ficheinscription::choisir({groupe7() + QStringLiteral("ANNAAROY.CQD"), QStringLiteral("ROY ANNE"), false},
                                       montree));
}

void TestInscriptions::tremasInscritsRetrouvesRenommes_data()
{
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nom");
    // Input in lower case with diaeresis letters. The renamed value in each row keeps a diaeresis,
    // so renaming is tested with such letters too.
    QTest::addColumn<QString>("renomme");  // the first name it is given next
    QTest::newRow("ANAÏS") << QStringLiteral("anaïs") << QStringLiteral("roy") << QStringLiteral("ANAËLLE");
    QTest::newRow("MAËLLE") << QStringLiteral("MAËLLE") << QStringLiteral("NOËL") << QStringLiteral("MAËLYS");
    QTest::newRow("LOÏC") << QStringLiteral("LOÏC") << QStringLiteral("MÜLLER") << QStringLiteral("LOÏS");
    QTest::newRow("RAPHAËL") << QStringLiteral("RAPHAËL") << QStringLiteral("DUPUIS") << QStringLiteral("RAPHAËLLE");
    QTest::newRow("NOËL") << QStringLiteral("NOËL") << QStringLiteral("LEBLANC") << QStringLiteral("NOÉMIE");
}

void TestInscriptions::tremasInscritsRetrouvesRenommes()
{
    // A name with Ï, Ë or Ü is stored whole, listed, found again by identification
    // and renamed; its file name takes the plain letters.
    QFETCH(QString, prenom);
    QFETCH(QString, nom);
    QFETCH(QString, renomme);
    etatsession &s = session();
    QString typed;
    // Feeds every key through convertirnom at the current text length, as typing in the form
    // would.
    for (const QChar c : prenom)
        typed += ficheinscription::convertirnom(c, static_cast<int>(typed.size()));
    // Every key is accepted and only raised to upper case; the diaeresis letters are kept.
    QCOMPARE(typed, prenom.toUpper());
    QString typednom;
    for (const QChar c : nom)
        typednom += ficheinscription::convertirnom(c, static_cast<int>(typednom.size()));
    QCOMPARE(ficheinscription::inscrire(typed, typednom, 4, QStringLiteral("012")), ficheinscription::Resultat::Ecrit);
    const QString chemin = s.fichiercourant;
    // The file name is built from the names folded by texte::replierNom, while the record keeps
    // the diaeresis.
    QCOMPARE(QFileInfo(chemin).fileName(), nomfichier(texte::replierNom(typed), texte::replierNom(typednom)));

    QList<EntreeInscription> e;
    inscriptions::lireinscriptions(s.dossiergroupe, e);
    QCOMPARE(e.size(), 1);
    // The listing shows the names as stored, diaeresis included.
    QCOMPARE(e[0].nomaffiche, typednom + QLatin1Char(' ') + typed);

    // Identification: the names typed on the card give the same file.
    s.eleve = fichiereleve{};
    s.eleve.prenom = typed;
    s.eleve.nom = typednom;
    // nomfiche computes the current file from the session's names. It must land on the file that
    // inscrire wrote.
    nomfiche();
    QCOMPARE(s.fichiercourant, chemin);
    lirefiche(s.fichiercourant, false);
    QCOMPARE(s.coderetour, 0);
    QCOMPARE(s.eleve.prenom, typed);

    QString montree;
    QVERIFY(ficheinscription::choisir(e[0], montree));
    QCOMPARE(ficheinscription::modifier(e, 0, renomme, typednom, montree, montree, QStringLiteral("012")),
             ficheinscription::Resultat::Ecrit);
    // After the rename, the group holds exactly one file: the new one.
    QCOMPARE(QDir(groupe7()).entryList(QDir::Files), QStringList{QFileInfo(e[0].chemin).fileName()});
    s.eleve = fichiereleve{};
    lirefiche(e[0].chemin, false);
    QCOMPARE(s.eleve.prenom, renomme);
    QCOMPARE(s.eleve.nom, typednom);
}

void TestInscriptions::modificationRefuseeNeChangeRien_data()
{
    // The failed-write row only exists on Unix, matching the #ifdef around the DisquePlein branch
    // below.
    QTest::addColumn<bool>("homonyme"); // refused as a homonyme, or a write that fails
    QTest::newRow("homonyme") << true;
#ifdef Q_OS_UNIX
    QTest::newRow("écriture impossible") << false;
#endif
}

void TestInscriptions::modificationRefuseeNeChangeRien()
{
    // A pupil at lesson 25 whose programme started at lesson 5, lessons 5 to 24 done.
    QFETCH(bool, homonyme);
    etatsession &s = session();
    eleve(QStringLiteral("ZOE"), QStringLiteral("ROY"));
    const QString chemin = eleve(QStringLiteral("ANNE"), QStringLiteral("ROY"), 5);
    // Start 5 plus index 20 gives the shown lesson 25 checked below.
    s.eleve.indexlecon = 20;
    s.eleve.indexactivite = 1;
    s.eleve.cerclesremplis = 6;
    for (int l = 5; l <= 24; ++l) {
        s.eleve.resultatsecrits[l - 1] = static_cast<char>(50 + 100);
        s.eleve.resultatsenquetes[l - 1] = static_cast<char>(50 + 90);
    }
    ecrirefiche(chemin);
    // Copies of the saved pupil and of its file bytes, to prove the refused attempt changes
    // neither.
    const fichiereleve enregistre = s.eleve;
    const QByteArray surdisque = m_dossier->lire(QStringLiteral("ELEVES/QUEND07/") + QFileInfo(chemin).fileName());

    QList<EntreeInscription> e;
    inscriptions::lireinscriptions(s.dossiergroupe, e);
    inscriptions::trierinscriptions(e, static_cast<int>(e.size()));
    QCOMPARE(e[0].nomaffiche, QStringLiteral("ROY ANNE"));
    QString montree;
    QVERIFY(ficheinscription::choisir(e[0], montree));
    QCOMPARE(montree, QStringLiteral("25"));
    // Lesson 10 and other activities, refused: as a homonyme of ZOE ROY, or by a
    // full disk.
    if (homonyme) {
        QCOMPARE(ficheinscription::modifier(e, 0, QStringLiteral("ZOE"), QStringLiteral("ROY"), QStringLiteral("10"),
                                            montree, QStringLiteral("2")),
                 ficheinscription::Resultat::Homonyme);
    } else {
#ifdef Q_OS_UNIX
        // Queues the answer to the message the failing write raises, so the test does not wait for
        // input.
        m_messages->repondre({BoutonAnnuler});
        // The write is expected to fail while plein is in scope; it is released when the branch
        // ends.
        DisquePlein plein;
        QCOMPARE(ficheinscription::modifier(e, 0, QStringLiteral("ANNE"), QStringLiteral("ROY"), QStringLiteral("10"),
                                            montree, QStringLiteral("2")),
                 ficheinscription::Resultat::Echec);
#endif
    }
    // A refused modification also leaves the session pupil in memory untouched, so the lesson 10
    // and activities "2" are not kept. The current file, the disk bytes and the list entry are
    // also unchanged.
    QCOMPARE(textefiche(s.eleve), textefiche(enregistre));
    QCOMPARE(s.fichiercourant, chemin);
    QCOMPARE(m_dossier->lire(QStringLiteral("ELEVES/QUEND07/") + QFileInfo(chemin).fileName()), surdisque);
    QCOMPARE(e[0].chemin, chemin);

    // Lesson 25 back in the form, and a new first name: only the name changes.
    QCOMPARE(ficheinscription::modifier(e, 0, QStringLiteral("ANNIE"), QStringLiteral("ROY"), QStringLiteral("25"),
                                        montree, QStringLiteral("01")),
             ficheinscription::Resultat::Ecrit);
    s.eleve = fichiereleve{};
    lirefiche(e[0].chemin, false);
    QCOMPARE(s.coderetour, 0);
    fichiereleve attendu = enregistre;
    attendu.prenom = QStringLiteral("ANNIE");
    QCOMPARE(textefiche(s.eleve), textefiche(attendu));
    QVERIFY(!QFile::exists(chemin));
}

void TestInscriptions::renommageInterrompuUnSeulEleve_data()
{
    QTest::addColumn<int>("etape");
    // Each step stops the rename at a later point. The data shows that the old name stays listed
    // only when the stop comes at step 1.
    QTest::addColumn<QString>("reste"); // the display name left
    QTest::newRow("après le marqueur") << 1 << QStringLiteral("ROY ANNE");
    QTest::newRow("après le nouveau fichier") << 2 << QStringLiteral("ROY ANNIE");
    QTest::newRow("après l'ancien retiré") << 3 << QStringLiteral("ROY ANNIE");
}

void TestInscriptions::renommageInterrompuUnSeulEleve()
{
    // A rename stopped at any point leaves one pupil in the list, and renaming it
    // again is not refused as a homonyme.
    QFETCH(int, etape);
    QFETCH(QString, reste);
    etatsession &s = session();
    eleve(QStringLiteral("ANNE"), QStringLiteral("ROY"));
    QList<EntreeInscription> e;
    inscriptions::lireinscriptions(s.dossiergroupe, e);
    QString montree;
    QVERIFY(ficheinscription::choisir(e[0], montree));
    // The predicate receives each step number of the rename and stops it when that number equals
    // etape.
    arretrenommage([etape](int k) { return k == etape; });
    ficheinscription::modifier(e, 0, QStringLiteral("ANNIE"), QStringLiteral("ROY"), montree, montree,
                               QStringLiteral("01"));
    // An empty function clears the stop, so the renames below run to the end.
    arretrenommage({});

    // Reads the group again from disk, so the list reflects what the interrupted rename left.
    inscriptions::lireinscriptions(s.dossiergroupe, e);
    QCOMPARE(e.size(), 1);
    QCOMPARE(e[0].nomaffiche, reste);
    QVERIFY(ficheinscription::choisir(e[0], montree));
    // Renames to whichever name is not the one left, so this is a real change and not an Inchange.
    const QString autre = reste == QStringLiteral("ROY ANNE") ? QStringLiteral("ANNIE") : QStringLiteral("ANNE");
    QCOMPARE(ficheinscription::modifier(e, 0, autre, QStringLiteral("ROY"), montree, montree, QStringLiteral("01")),
             ficheinscription::Resultat::Ecrit);
    inscriptions::lireinscriptions(s.dossiergroupe, e);
    QCOMPARE(e.size(), 1);
    QCOMPARE(e[0].nomaffiche, QStringLiteral("ROY ") + autre);
    // No leftover file of the interrupted rename remains after the second rename.
    QCOMPARE(QDir(groupe7()).entryList(QDir::Files).size(), 1);
}

void TestInscriptions::seulsLesFichiersDEleveSontDesEleves()
{
    // A file named like a pupil file that is no pupil record is neither listed nor
    // deleted with its group; a teacher's copy of a pupil file survives the
    // cleaning of interrupted writes.
    const QString anne = eleve(QStringLiteral("ANNE"), QStringLiteral("ROY"));
    m_dossier->ecrire(QStringLiteral("ELEVES/QUEND07/RAPPORT.DOC"),
                      "Rapport de la classe\r\nJuin\r\nTout va bien.\r\n");
    const QByteArray copie = m_dossier->lire(QStringLiteral("ELEVES/QUEND07/") + QFileInfo(anne).fileName());
    // Copies of a genuine record under extended names, dated one hour back. They look like
    // leftovers of a cut-off write but must still survive.
    const QStringList copies{QFileInfo(anne).fileName() + QStringLiteral(".ancien"),
                             QFileInfo(anne).fileName() + QStringLiteral(".copie2")};
    for (const QString &c : copies) {
        m_dossier->ecrire(QStringLiteral("ELEVES/QUEND07/") + c, copie);
        QFile f(groupe7() + c);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    QList<EntreeInscription> e;
    inscriptions::lireinscriptions(session().dossiergroupe, e);
    QCOMPARE(e.size(), 1);
    QCOMPARE(e[0].nomaffiche, QStringLiteral("ROY ANNE"));

    // Listing groups keeps group 7, which still holds a pupil, and does not remove the old-looking
    // copies.
    QCOMPARE(inscriptions::listergroupes(), QList<int>{7});
    QVERIFY(inscriptions::supprimergroupe(7));
    QStringList restent = QDir(groupe7()).entryList(QDir::Files);
    restent.sort();
    QStringList attendus = copies;
    attendus << QStringLiteral("RAPPORT.DOC");
    attendus.sort();
    // Deleting the group removes only the real pupil file; the copies and RAPPORT.DOC stay.
    QCOMPARE(restent, attendus);
}

void TestInscriptions::dossierDeGroupeLienJamaisSuivi()
{
#ifndef Q_OS_UNIX
    // Needs symbolic links, which only the Unix branch creates.
    QSKIP("symbolic links");
#else
    // A group folder that is a link to a folder outside the pupils' folder: its
    // files are never deleted through it.
    const QString dehors = m_dossier->chemin() + QStringLiteral("DEHORS/");
    QDir().mkpath(dehors);
    etatsession &s = session();
    s.eleve = fichiereleve{};
    s.eleve.prenom = QStringLiteral("LUC");
    s.eleve.nom = QStringLiteral("ROY");
    nouvellefiche(1);
    const QString fichier = nomfichier(s.eleve.prenom, s.eleve.nom);
    // The record is written outside the pupils' folder, where only a link will reach it.
    ecrirefiche(dehors + fichier);
    // cleanPath drops the trailing slash from the link target. QUEND08 becomes a link in place of
    // a group folder.
    QVERIFY(QFile::link(QDir::cleanPath(dehors), s.reglages.dossiereleves + QStringLiteral("QUEND08")));
    // supprimergroupe returns false for the linked group.
    QVERIFY(!inscriptions::supprimergroupe(8));
    // Deleting one file through the link is refused with code 1.
    inscriptions::supprimerfichier(inscriptions::dossiergroupe(8) + fichier);
    QCOMPARE(s.coderetour, 1);
    // Neither deleting all groups nor listing groups, which prunes emptied group folders, may
    // remove the file through the link.
    inscriptions::supprimertouslesgroupes();
    inscriptions::listergroupes();
    QVERIFY(QFile::exists(dehors + fichier));
#endif
}

void TestInscriptions::messages()
{
    // Messages separate their lines with CR LF.
    const QString n = QStringLiteral("\r\n");
    inscriptions::groupeplein(7);
    QCOMPARE(m_messages->dernierTexte(), QStringLiteral("Le groupe 7 contient 40 utilisateurs.") + n
                                             + QStringLiteral("Choisir un autre groupe."));
    // The first argument is appended to "un" ("un nom", "une inscription"). The second is the
    // pronoun, and the third is the ending added to "choisi". An empty fourth argument adds
    // nothing after the cancel sentence.
    consignechoix(QStringLiteral(" nom"), QStringLiteral("le"), QString(), QString());
    QCOMPARE(m_messages->dernierTexte(),
             QStringLiteral("Pour choisir un nom, le pointer avec la souris ou le placer dans la fenêtre et appuyer sur la "
                            "barre d'espacement.")
                 + n + n + QStringLiteral("Pour annuler un nom déjà choisi, le sélectionner une seconde fois."));
    // Here "e" makes "choisie". The fourth argument is added after a blank line.
    consignechoix(QStringLiteral("e inscription"), QStringLiteral("la"), QStringLiteral("e"),
                                QStringLiteral("On peut effectuer plusieurs choix."));
    QVERIFY(m_messages->dernierTexte().endsWith(QStringLiteral("Pour annuler une inscription déjà choisie, la "
                                                               "sélectionner une seconde fois.")
                                                + n + n + QStringLiteral("On peut effectuer plusieurs choix.")));
    // Choice instructions are shown in a box with the Information icon.
    QCOMPARE(m_messages->boites().last().icone, Icone::Information);
}

// Runs without a GUI application. The moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_GUILESS_MAIN(TestInscriptions)
#include "tst_inscriptions.moc"
