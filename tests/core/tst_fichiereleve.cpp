/*
 * Exercises the pupil record file. textefiche turns a fichiereleve into 40 CR LF lines.
 * compresserfiche puts an 8-byte header before a zlib stream: the byte 0x16, then the text length
 * in upper-case hex, padded with blanks. ecrirefiche and lirefiche move session().eleve to and
 * from a path and report through session().coderetour, with message boxes caught by
 * MessagerieTest. The tests also cover names and group folders, telling pupil files from others,
 * cleaning leftovers of writes, renames resumed from a ".renommage" marker, and a writer killed
 * mid-write. All of them share the session() state, so each test sets the fields it checks.
 */
#include "core/etatsession.h"
#include "core/fichiereleve.h"
#include "core/hasard.h"
#include "core/texte.h"

#include "support/disqueplein.h"
#include "support/dossiertemporaire.h"
#include "support/messagerietest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest/QtTest>

#include <cstdio>
#include <zlib.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif


namespace {

// With this option, main runs the writer loop instead of the tests, so the same executable serves
// as the child process.
const char *const optionecrivain = "--ecrire-en-boucle";

// Two whole pupil records, different in every field, for the round trip and for
// the writer that the interruption test kills.
fichiereleve enregistrement(int k)
{
    fichiereleve e;
    e.prenom = k == 0 ? QStringLiteral("ANNE") : QStringLiteral("JOSÉ-ÉMILE");
    e.nom = k == 0 ? QStringLiteral("MARTIN") : QStringLiteral("D'ALEMBERT");
    e.indexlecon = k == 0 ? 3 : 0;
    e.indexactivite = k == 0 ? 1 : 3;
    e.couleurfond = k == 0 ? 0xC0C000 : 0x00FF80;
    e.essaisdessin = k == 0 ? 2 : 0;
    e.listelecons = k == 0 ? QStringLiteral("012013014015016") : QStringLiteral("150");
    e.resultatsecrits = QByteArray(150, '0');
    e.resultatsconstructions = QByteArray(150, '0');
    e.resultatsenquetes = QByteArray(150, '0');
    // Each result byte holds 50 plus the points, so 147 is stored. It no longer fits a signed
    // char, and allerRetour reads it back through unsigned char.
    e.resultatsecrits[11] = static_cast<char>(50 + 97);       // 97 points in lesson 12
    e.resultatsenquetes[0] = static_cast<char>(50 + 130);     // the highest code, 180
    e.resultatsconstructions[149] = static_cast<char>(50 + k); // "2" or "3"
    e.totaldessins = k == 0 ? 345 : 7;
    e.activiteseleve = k == 0 ? QStringLiteral("01") : QStringLiteral("012");
    e.rangphrases = k == 0 ? std::array<int, 3>{18, 0, 10} : std::array<int, 3>{4, 5, 6};
    e.tempsrestant = k == 0 ? 0 : 412;
    e.numerodessin = k == 0 ? 24 : 201;
    e.itemcourant = k == 0 ? 7 : 3;
    e.cerclesremplis = k == 0 ? 20 : 4;
    e.pointsecrits = k == 0 ? 130 : -5;
    e.pointsenquetes = k == 0 ? 97 : 0;
    e.pointsconstructions = k == 0 ? 0 : 60;
    e.etatsitems = k == 0 ? std::array<int, 10>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}
                          : std::array<int, 10>{2, 3, 0, 1, -1, 4, 1, 1, 5, 32767};
    return e;
}

// What zlib's compress makes of a text, whatever the room it is given.
QByteArray fluxzlib(const QByteArray &t)
{
    // compressBound gives the worst-case size. compress then writes the real size back into n, and
    // truncate trims the buffer to it.
    uLongf n = compressBound(static_cast<uLong>(t.size()));
    QByteArray r(static_cast<qsizetype>(n), '\0');
    compress(reinterpret_cast<Bytef *>(r.data()), &n, reinterpret_cast<const Bytef *>(t.constData()),
             static_cast<uLong>(t.size()));
    r.truncate(static_cast<qsizetype>(n));
    return r;
}

// The 8-byte header of a compressed pupil file, with its length digits.
QByteArray marque(const QByteArray &longueur)
{
    // leftJustified pads to 7 without cutting, so "2BC" gives 0x16 followed by "2BC" and four
    // blanks. The "FFFFFFF" row fills the 7 places exactly.
    return QByteArray(1, '\x16') + longueur.leftJustified(7, ' ');
}

// The pupil text with line n (from 1) replaced; without `remplacement`, removed.
QByteArray changerligne(const QByteArray &t, int n, const QByteArray *remplacement)
{
    // Splitting on '\n' leaves the '\r' on each line, which is why a replacement gets '\r' added.
    // "A\r\nB\r\n" splits into "A\r", "B\r" and a last empty piece, which is dropped here and
    // restored by the final '\n'.
    QList<QByteArray> l = t.split('\n');
    l.removeLast(); // after the last line end
    if (remplacement)
        l[n - 1] = *remplacement + '\r';
    else
        l.removeAt(n - 1);
    return l.join('\n') + '\n';
}


// The child of the interruption test: rewrites the file with the two records in
// turn until killed (or, should the test die first, for at most a minute).
int ecrireenboucle(const QString &chemin)
{
    QElapsedTimer duree;
    duree.start();
    // The minute limit ends an orphaned child; otherwise the loop runs until the parent kills it.
    for (int k = 0; duree.elapsed() < 60000; k = 1 - k) {
        session().eleve = enregistrement(k);
        // A failed write sets coderetour, and the child then ends with 1 instead of looping.
        ecrirefiche(chemin);
        if (session().coderetour != 0)
            return 1;
        // "pret" is printed only after record 1 has been written once. When the parent's
        // waitForReadyRead returns, both records have been written and the file exists.
        if (k == 1) {
            std::fputs("pret\n", stdout);
            std::fflush(stdout);
        }
    }
    return 0;
}

} // namespace

class TestFichierEleve : public QObject {
    Q_OBJECT
private slots:
    void nomfichier_data();
    void nomfichier();
    void nomficheDansLeDossierDuGroupe();
    void dossierdugroupe_data();
    void dossierdugroupe();
    void entete_data();
    void entete();
    void fichierOctetPourOctet();
    void allerRetour();
    void lectureDefectueuse_data();
    void lectureDefectueuse();
    void ficheAbsente();
    void champsLusAvantLaPanne();
    void lectureLaisseLeFichierIntact_data();
    void lectureLaisseLeFichierIntact();
    void ecritureAnnulee_data();
    void ecritureAnnulee();
    void ecritureReessayee();
    void disquetteCreeLeDossierDuGroupe();
    void jamaisAuTraversDUnLien();
    void nomdefiche_data();
    void nomdefiche();
    void restesDEcritureNettoyes();
    void ecrituresDansUnDossierLien();
    void fichiersQuiNeSontPasDesFiches();
    void renommageInterrompu_data();
    void renommageInterrompu();
    void marqueurDeRenommageEtranger();
    void sautDeLigneDansUnNom_data();
    void sautDeLigneDansUnNom();
    void relitCeQuIlEcrit_data();
    void relitCeQuIlEcrit();
    void tremasGardesEntiers();
    void premierdessin_data();
    void premierdessin();
    void nouvellefiche_data();
    void nouvellefiche();
    void ecritureInterrompue();
};

// Lower case, accents and the tréma give the same name as the plain capital letters. Only the
// first 24 characters of the first name count.
void TestFichierEleve::nomfichier_data()
{
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("accent et trait d'union") << QStringLiteral("ÉLISE") << QStringLiteral("ST-PIERRE")
                                             << QStringLiteral("ELIC2STP.FKN");
    QTest::newRow("minuscules") << QStringLiteral("élise") << QStringLiteral("st-pierre")
                                << QStringLiteral("ELIC2STP.FKN");
    QTest::newRow("prefixe court") << QStringLiteral("LI") << QStringLiteral("ROY") << QStringLiteral("LIBFROY.CQF");
    QTest::newRow("prenom sans lettre") << QStringLiteral("--") << QStringLiteral("ROY")
                                        << QStringLiteral("AAROY.CQD");
    // Ë, Ï and Ü give their plain letters in the file name, as the other accents.
    QTest::newRow("trema") << QStringLiteral("NOËL") << QStringLiteral("ROY") << QStringLiteral("NOECOROY.CQH");
    // The expected name here is computed by nomfichier itself from the plain-letter spelling, so
    // this row checks equality rather than a fixed string.
    QTest::newRow("trema minuscule") << QStringLiteral("anaïs") << QStringLiteral("müller")
                                     << ::nomfichier(QStringLiteral("ANAIS"), QStringLiteral("MULLER"));
    QTest::newRow("tremas comme lettres simples") << QStringLiteral("LOÏC") << QStringLiteral("RAPHAËL")
                                                  << ::nomfichier(QStringLiteral("LOIC"), QStringLiteral("RAPHAEL"));
    QTest::newRow("chiffre") << QStringLiteral("JEAN2") << QStringLiteral("ROY") << QStringLiteral("JEACBROY.CQI");
    // Only the first 24 characters count: Y and Z add nothing.
    QTest::newRow("24 caracteres") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ") << QStringLiteral("ROY")
                                   << QStringLiteral("ABCPAROY.CQB");
}

void TestFichierEleve::nomfichier()
{
    QFETCH(QString, prenom);
    QFETCH(QString, nom);
    QFETCH(QString, attendu);
    QCOMPARE(::nomfichier(prenom, nom), attendu);
}

void TestFichierEleve::nomficheDansLeDossierDuGroupe()
{
    DossierTemporaire d;
    // The folder is given with backslashes and a final separator, and nomfiche appends the file
    // name to it as it is.
    session().dossiergroupe = QStringLiteral("C:\\ELEVES\\QUEND05\\");
    session().eleve.prenom = QStringLiteral("LI");
    session().eleve.nom = QStringLiteral("ROY");
    nomfiche();
    QCOMPARE(session().fichiercourant, QStringLiteral("C:\\ELEVES\\QUEND05\\LIBFROY.CQF"));
}

// A group number from 0 to 99 gives QUEND followed by two digits, after the given path's own
// separator. A separator is added when missing. Any number outside 0 to 99, letters or an empty
// number gives an empty string.
void TestFichierEleve::dossierdugroupe_data()
{
    QTest::addColumn<QString>("eleves");
    QTest::addColumn<QString>("groupe");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("un chiffre") << QStringLiteral("C:\\ELEVES\\") << QStringLiteral("5")
                                << QStringLiteral("C:\\ELEVES\\QUEND05\\");
    QTest::newRow("deux chiffres") << QStringLiteral("C:\\ELEVES\\") << QStringLiteral("05")
                                   << QStringLiteral("C:\\ELEVES\\QUEND05\\");
    QTest::newRow("zero") << QStringLiteral("A:\\") << QStringLiteral("0") << QStringLiteral("A:\\QUEND00\\");
    QTest::newRow("barres obliques") << QStringLiteral("/home/ecole/eleves/") << QStringLiteral("99")
                                     << QStringLiteral("/home/ecole/eleves/QUEND99/");
    QTest::newRow("sans separateur final") << QStringLiteral("/home/ecole/eleves") << QStringLiteral("7")
                                           << QStringLiteral("/home/ecole/eleves/QUEND07/");
    QTest::newRow("cent") << QStringLiteral("C:\\ELEVES\\") << QStringLiteral("100") << QString();
    QTest::newRow("negatif") << QStringLiteral("C:\\ELEVES\\") << QStringLiteral("-1") << QString();
    QTest::newRow("lettres") << QStringLiteral("C:\\ELEVES\\") << QStringLiteral("5A") << QString();
    QTest::newRow("vide") << QStringLiteral("C:\\ELEVES\\") << QString() << QString();
}

void TestFichierEleve::dossierdugroupe()
{
    QFETCH(QString, eleves);
    QFETCH(QString, groupe);
    QFETCH(QString, attendu);
    QCOMPARE(::dossierdugroupe(eleves, groupe), attendu);
}

void TestFichierEleve::entete_data()
{
    QTest::addColumn<int>("taille");
    QTest::addColumn<QByteArray>("attendu");
    // 700 is 0x2BC and 4096 is 0x1000: the header holds the text's length in upper-case hex.
    QTest::newRow("700") << 700 << marque("2BC");
    QTest::newRow("4096") << 4096 << marque("1000");
    QTest::newRow("1") << 1 << marque("1");
    QTest::newRow("fiche ordinaire") << static_cast<int>(textefiche(enregistrement(0)).size())
                                     << marque(QByteArray::number(textefiche(enregistrement(0)).size(), 16).toUpper());
}

void TestFichierEleve::entete()
{
    QFETCH(int, taille);
    QFETCH(QByteArray, attendu);
    QByteArray t(taille, 'a');
    // A digit every 7 bytes keeps the text from being a single repeated byte.
    for (int i = 0; i < taille; i += 7)
        t[i] = static_cast<char>('0' + i % 10);
    const QByteArray f = compresserfiche(t);
    QCOMPARE(f.left(8), attendu);
    // After the 8-byte header comes exactly what zlib's compress gives, so other tools can unpack
    // it.
    QCOMPARE(f.mid(8), fluxzlib(t));
    QByteArray relu;
    QVERIFY(decompresserfiche(f, relu));
    QCOMPARE(relu, t);
}

void TestFichierEleve::fichierOctetPourOctet()
{
    DossierTemporaire d;
    MessagerieTest m;
    etatsession &s = session();
    s.reglages.dossiereleves = d.chemin();
    // Group 5 gives the folder QUEND05, which is made beforehand so that the write meets an
    // existing folder.
    s.dossiergroupe = ::dossierdugroupe(s.reglages.dossiereleves, QStringLiteral("5"));
    QVERIFY(QDir().mkpath(s.dossiergroupe));
    hasard::imposer({0.5, 0.25, 0.95});
    s.eleve.prenom = QStringLiteral("ÉLISE");
    s.eleve.nom = QStringLiteral("ST-PIERRE");
    s.eleve.activiteseleve = QStringLiteral("01");
    ::nouvellefiche(148);
    nomfiche();
    QCOMPARE(s.fichiercourant, d.chemin() + QStringLiteral("QUEND05/ELIC2STP.FKN"));
    ecrirefiche(s.fichiercourant);
    QCOMPARE(s.coderetour, 0);
    QVERIFY(m.boites().isEmpty());

    const QByteArray zeros(150, '0');
    // The names are written in a single-byte code page, with É as the byte 0xC9. Integers are
    // written between blanks, and 148 to 150 gives the lesson list "148149150". The three 150-byte
    // result lines follow.
    const QByteArray texte = QByteArray("\xC9LISE\r\nST-PIERRE\r\n 0 \r\n 0 \r\n 12632064 \r\n 0 \r\n148149150\r\n")
                             + zeros + "\r\n" + zeros + "\r\n" + zeros + "\r\n"
                             + " 0 \r\n01\r\n 9 \r\n 2 \r\n 10 \r\n" // totaldessins, activities, rangphrases
                             // lines 16 to 22; lesson 148 gives drawing 231, past the last
                             + " 0 \r\n 231 \r\n 7 \r\n 0 \r\n 130 \r\n 130 \r\n 0 \r\n"
                             + "\r\n\r\n\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"        // reserved
                             + QByteArray(" 1 \r\n").repeated(10);
    QCOMPARE(textefiche(s.eleve), texte);
    // The record is 40 lines, each ending in CR LF.
    QCOMPARE(texte.count("\r\n"), 40);
    const QByteArray fichier = d.lire(QStringLiteral("QUEND05/ELIC2STP.FKN"));
    // The file holds the header with the text's length in hex, then the zlib stream of that text.
    QCOMPARE(fichier, marque(QByteArray::number(texte.size(), 16).toUpper()) + fluxzlib(texte));
}

void TestFichierEleve::allerRetour()
{
    DossierTemporaire d;
    for (int k = 0; k < 2; ++k) {
        session().eleve = enregistrement(k);
        ecrirefiche(d.fichier(QStringLiteral("FICHE.ABC")));
        QCOMPARE(session().coderetour, 0);
        // The record is cleared before the read, so equal texts afterwards show that every field
        // was read back, not left over.
        session().eleve = fichiereleve{};
        lirefiche(d.fichier(QStringLiteral("FICHE.ABC")), false);
        QCOMPARE(session().coderetour, 0);
        QCOMPARE(textefiche(session().eleve), textefiche(enregistrement(k)));
        QCOMPARE(session().eleve.prenom, enregistrement(k).prenom);
        QCOMPARE(static_cast<int>(static_cast<unsigned char>(session().eleve.resultatsecrits[11])), 147);
        QCOMPARE(session().eleve.etatsitems, enregistrement(k).etatsitems);
    }
}

void TestFichierEleve::lectureDefectueuse_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<int>("noms");   // coderetour with nomsseulement
    QTest::addColumn<int>("entier"); // coderetour of a whole read

    const QByteArray t = textefiche(enregistrement(0));
    const QByteArray flux = fluxzlib(t);
    const QByteArray longueur = QByteArray::number(t.size(), 16).toUpper();
    const QByteArray bonentete = marque(longueur);
    const QByteArray pasnombre("12x");
    const QByteArray horsbornes(" 40000 ");
    const QByteArray court(149, '0');
    QByteArray corrompu = flux;
    // Ten bytes inside the zlib stream are flipped, so the stream no longer unpacks.
    for (qsizetype i = 10; i < 20; ++i)
        corrompu[i] = static_cast<char>(corrompu[i] ^ 0x5A);

    QTest::newRow("compressee") << bonentete + flux << 0 << 0;
    // An uncompressed text is accepted, and so is a length in lower-case hex.
    QTest::newRow("texte clair") << t << 0 << 0;
    QTest::newRow("longueur en minuscules") << marque(longueur.toLower()) + flux << 0 << 0;
    QTest::newRow("vide") << QByteArray() << 2 << 2;
    // Seven bytes are shorter than the header, so they are read as plain text. The two names are
    // there, but the rest of the record is not.
    QTest::newRow("sept octets, deux noms") << QByteArray("A\r\nBC\r\n") << 0 << 2;
    QTest::newRow("sept octets, un nom") << QByteArray("ANNE\r\n") << 2 << 2;
    QTest::newRow("entete seule") << bonentete << 2 << 2;
    QTest::newRow("longueur zero") << marque("0") + flux << 2 << 2;
    QTest::newRow("longueur absente") << marque("") + flux << 2 << 2;
    // The length must be hex digits, padded with blanks, nonzero, at most 0x10000, and large
    // enough for the text. "10001" is just past 64 KiB.
    QTest::newRow("longueur absurde") << marque("FFFFFFF") + flux << 2 << 2;
    QTest::newRow("longueur au-dela de 64 Kio") << marque("10001") + flux << 2 << 2;
    QTest::newRow("longueur non hexadecimale") << marque("2XC") + flux << 2 << 2;
    QTest::newRow("blanc dans la longueur") << marque("4 B") + flux << 2 << 2;
    QTest::newRow("longueur trop petite pour le texte") << marque("A") + flux << 2 << 2;
    QTest::newRow("flux tronque") << bonentete + flux.left(flux.size() / 2) << 2 << 2;
    QTest::newRow("flux corrompu") << bonentete + corrompu << 2 << 2;
    QTest::newRow("ligne 40 absente") << changerligne(t, 40, nullptr) << 0 << 2;
    QTest::newRow("nombre illisible") << changerligne(t, 16, &pasnombre) << 0 << 2;
    QTest::newRow("nombre reserve illisible") << changerligne(t, 28, &pasnombre) << 0 << 2;
    QTest::newRow("entier hors de 16 bits") << changerligne(t, 3, &horsbornes) << 0 << 2;
    QTest::newRow("resultats trop courts") << changerligne(t, 9, &court) << 0 << 2;
    // Plain text over 64 KiB is refused even when only the names are asked for.
    QTest::newRow("texte clair demesure") << QByteArray("A\r\nB\r\n") + QByteArray(70000, 'x') << 2 << 2;
}

void TestFichierEleve::lectureDefectueuse()
{
    QFETCH(QByteArray, fichier);
    QFETCH(int, noms);
    QFETCH(int, entier);
    DossierTemporaire d;
    d.ecrire(QStringLiteral("FICHE.ABC"), fichier);
    // The same file is read twice, names first and then whole, and each read sets coderetour anew.
    lirefiche(d.fichier(QStringLiteral("FICHE.ABC")), true);
    QCOMPARE(session().coderetour, noms);
    lirefiche(d.fichier(QStringLiteral("FICHE.ABC")), false);
    QCOMPARE(session().coderetour, entier);
}

void TestFichierEleve::ficheAbsente()
{
    DossierTemporaire d;
    lirefiche(d.fichier(QStringLiteral("ABSENT.XYZ")), false);
    // A missing file and a folder in the file's place both give 1, not 2.
    QCOMPARE(session().coderetour, 1);
    QVERIFY(QDir(d.chemin()).mkdir(QStringLiteral("DOSSIER.ABC")));
    lirefiche(d.fichier(QStringLiteral("DOSSIER.ABC")), true);
    QCOMPARE(session().coderetour, 1);
}

void TestFichierEleve::champsLusAvantLaPanne()
{
    DossierTemporaire d;
    const QByteArray illisible("BLEU");
    d.ecrire(QStringLiteral("FICHE.ABC"), changerligne(textefiche(enregistrement(0)), 5, &illisible));
    session().eleve.couleurfond = 0x123456;
    lirefiche(d.fichier(QStringLiteral("FICHE.ABC")), false);
    QCOMPARE(session().coderetour, 2);
    QCOMPARE(session().eleve.prenom, QStringLiteral("ANNE"));
    QCOMPARE(session().eleve.nom, QStringLiteral("MARTIN"));
    QCOMPARE(session().eleve.indexlecon, 3);
    QCOMPARE(session().eleve.indexactivite, 1);
    QCOMPARE(session().eleve.couleurfond, 0x123456);
}

void TestFichierEleve::lectureLaisseLeFichierIntact_data()
{
    QTest::addColumn<bool>("compressee");
    QTest::newRow("compressee") << true;
    QTest::newRow("texte clair") << false;
}

void TestFichierEleve::lectureLaisseLeFichierIntact()
{
    QFETCH(bool, compressee);
    DossierTemporaire d;
    const QByteArray t = textefiche(enregistrement(1));
    const QByteArray avant = compressee ? compresserfiche(t) : t;
    const QString chemin = d.fichier(QStringLiteral("FICHE.ABC"));
    d.ecrire(QStringLiteral("FICHE.ABC"), avant);
    const QDateTime modifie = QFileInfo(chemin).lastModified();
    // Neither a whole read nor a names-only read rewrites the file or changes its modification
    // time, even for a plain-text file.
    lirefiche(chemin, false);
    QCOMPARE(session().coderetour, 0);
    lirefiche(chemin, true);
    QCOMPARE(d.lire(QStringLiteral("FICHE.ABC")), avant);
    QCOMPARE(QFileInfo(chemin).lastModified(), modifie);

    // The next write always compresses.
    ecrirefiche(chemin);
    QCOMPARE(d.lire(QStringLiteral("FICHE.ABC")), compresserfiche(t));
}

void TestFichierEleve::ecritureAnnulee_data()
{
    QTest::addColumn<QString>("chemin"); // from the test's folder
    QTest::addColumn<bool>("existant");
    QTest::addColumn<bool>("plein");
    QTest::addColumn<QString>("texte");
    const QString disquette = QStringLiteral("Impossible d'écrire sur la disquette.");
    const QString disque = QStringLiteral("Impossible d'écrire sur le disque.");
    // Paths are relative to the test's folder, so "A:" is a folder that is not there.
    QTest::newRow("disquette retiree") << QStringLiteral("A:\\QUEND05\\ELIC2STP.FKN") << false << false << disquette;
    QTest::newRow("lecteur b en minuscule") << QStringLiteral("b:\\QUEND05\\ELIC2STP.FKN") << false << false
                                            << disquette;
    // A group folder removed meanwhile is made again: see tst_fichierspartages.
#ifdef Q_OS_UNIX
    QTest::newRow("disque plein") << QStringLiteral("ELIC2STP.FKN") << true << true << disque;
#endif
}

void TestFichierEleve::ecritureAnnulee()
{
    QFETCH(QString, chemin);
    QFETCH(bool, existant);
    QFETCH(bool, plein);
    QFETCH(QString, texte);
    DossierTemporaire d;
    MessagerieTest m;
    // Each queued answer is given to the next message box, so here the first box is cancelled.
    m.repondre({BoutonAnnuler});
    const QByteArray ancien = compresserfiche(textefiche(enregistrement(0)));
    if (existant)
        d.ecrire(chemin, ancien);
    session().eleve = enregistrement(1);
    {
#ifdef Q_OS_UNIX
        // DisquePlein lasts only for the write's scope, so the checks below read files on a disk
        // that is no longer full.
        std::optional<DisquePlein> p;
        if (plein)
            p.emplace();
#else
        Q_UNUSED(plein);
#endif
        ecrirefiche(chemin);
    }
    QCOMPARE(session().coderetour, 1);
    QCOMPARE(m.boites().size(), 1);
    const Boite b = m.boites().first();
    QCOMPARE(b.texte, texte);
    QCOMPARE(b.titre, QStringLiteral("Message"));
    QCOMPARE(b.icone, Icone::Exclamation);
    // A Retry/Cancel box is shown; Cancel ends the write with code 1.
    QCOMPARE(b.boutons, BoutonReessayer | BoutonAnnuler);
    if (existant)
        QCOMPARE(d.lire(chemin), ancien);
    else
        QVERIFY(!QFile::exists(d.chemin() + chemin));
    // After a cancel, the folder holds only the old file or nothing: no leftover of the failed
    // write stays.
    QCOMPARE(QDir(d.chemin()).entryList(QDir::Files), existant ? QStringList{chemin} : QStringList{});
}

void TestFichierEleve::ecritureReessayee()
{
    DossierTemporaire d;
    MessagerieTest m;
    // The diskette is put in while the box is shown, then the user retries.
    m.pendant([&d](const Boite &) { QDir(d.chemin()).mkdir(QStringLiteral("A:")); });
    m.repondre({BoutonReessayer});
    session().eleve = enregistrement(1);
    ecrirefiche(QStringLiteral("A:\\QUEND05\\ELIC2STP.FKN"));
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(m.boites().size(), 1);
    QCOMPARE(m.boites().first().texte, QStringLiteral("Impossible d'écrire sur la disquette."));
    QCOMPARE(d.lire(QStringLiteral("A:/QUEND05/ELIC2STP.FKN")), compresserfiche(textefiche(enregistrement(1))));
}

void TestFichierEleve::disquetteCreeLeDossierDuGroupe()
{
    DossierTemporaire d;
    MessagerieTest m;
    // Three Cancel answers are queued, but none is used, since no box should appear.
    m.repondre({BoutonAnnuler, BoutonAnnuler, BoutonAnnuler});
    QVERIFY(QDir(d.chemin()).mkdir(QStringLiteral("B:")));
    session().eleve = enregistrement(0);
    ecrirefiche(QStringLiteral("B:\\QUEND12\\ANNMBMAR.XYZ"));
    QCOMPARE(session().coderetour, 0);
    // A folder that is already there is no error; a file at the root needs none.
    ecrirefiche(QStringLiteral("B:\\QUEND12\\ANNMBMAR.XYZ"));
    QCOMPARE(session().coderetour, 0);
    ecrirefiche(QStringLiteral("B:\\RACINE.XYZ"));
    QCOMPARE(session().coderetour, 0);
    QVERIFY(m.boites().isEmpty());
    lirefiche(QStringLiteral("B:\\QUEND12\\ANNMBMAR.XYZ"), false);
    QCOMPARE(session().coderetour, 0);
    QVERIFY(QFile::exists(d.fichier(QStringLiteral("B:/RACINE.XYZ"))));
}

void TestFichierEleve::jamaisAuTraversDUnLien()
{
#ifndef Q_OS_UNIX
    QSKIP("symbolic links are made by the tests on Unix only");
#endif
    // In a pupils' folder that every account can write, a link planted under a
    // pupil's file name must not make the program overwrite the link's target.
    DossierTemporaire d;
    MessagerieTest m;
    m.repondre({BoutonAnnuler});
    d.ecrire(QStringLiteral("cible"), "ne pas toucher");
    QVERIFY(QFile::link(d.fichier(QStringLiteral("cible")), d.fichier(QStringLiteral("ELIC2STP.FKN"))));
    session().eleve = enregistrement(1);
    ecrirefiche(d.fichier(QStringLiteral("ELIC2STP.FKN")));
    // The write through the link is refused with the disk message. The target keeps its bytes and
    // the link stays a link.
    QCOMPARE(session().coderetour, 1);
    QCOMPARE(m.boites().size(), 1);
    QCOMPARE(m.boites().first().texte, QStringLiteral("Impossible d'écrire sur le disque."));
    QCOMPARE(d.lire(QStringLiteral("cible")), QByteArray("ne pas toucher"));
    QVERIFY(QFileInfo(d.fichier(QStringLiteral("ELIC2STP.FKN"))).isSymLink());
}

void TestFichierEleve::nomdefiche_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("fiche");
    // The accepted names are those made by nomfichier, even from one-letter names. Lower case, a
    // ninth character before the point, a digit at the end, a missing point, an accent and any
    // suffix are all rejected.
    QTest::newRow("made") << ::nomfichier(QStringLiteral("ÉLISE"), QStringLiteral("DUPONT")) << true;
    QTest::newRow("short names") << ::nomfichier(QStringLiteral("A"), QStringLiteral("B")) << true;
    // The program names its pupil files in capitals: "notes.txt" is not one.
    QTest::newRow("lower case") << QStringLiteral("elic2stp.fkn") << false;
    QTest::newRow("notes") << QStringLiteral("notes.txt") << false;
    QTest::newRow("leftover of a write") << QStringLiteral("ELIC2STP.FKN.quendral-Ab12Cd") << false;
    QTest::newRow("rename marker") << QStringLiteral("ELIC2STP.FKN.renommage") << false;
    QTest::newRow("settings") << QStringLiteral("defaut1") << false;
    QTest::newRow("nine before the point") << QStringLiteral("ELIC2STPX.FKN") << false;
    QTest::newRow("digit last") << QStringLiteral("ELIC2STP.FK1") << false;
    QTest::newRow("no point") << QStringLiteral("ELIC2STPFKN") << false;
    QTest::newRow("accent") << QStringLiteral("ÉLIC2STP.FKN") << false;
}

void TestFichierEleve::nomdefiche()
{
    QFETCH(QString, nom);
    QFETCH(bool, fiche);
    QCOMPARE(::nomdefiche(nom), fiche);
}

void TestFichierEleve::restesDEcritureNettoyes()
{
    DossierTemporaire d;
    const QDateTime vieux = QDateTime::currentDateTime().addSecs(-3600);
    // An invalid QDateTime leaves the file's modification time at now.
    const auto creer = [&d](const QString &nom, const QDateTime &quand) {
        d.ecrire(nom, "x");
        QFile f(d.fichier(nom));
        QVERIFY(f.open(QIODevice::ReadWrite));
        if (quand.isValid())
            QVERIFY(f.setFileTime(quand, QFileDevice::FileModificationTime));
    };
    creer(QStringLiteral("ELIC2STP.FKN"), vieux);
    creer(QStringLiteral("ELIC2STP.FKN.quendral-Ab12Cd"), vieux);
    creer(QStringLiteral("ANNMBMAR.XYZ.quendral-q9W8e7"), vieux);
    creer(QStringLiteral("ANNMBMAR.XYZ.renommage.quendral-q9W8e7"), vieux);
    // Only three files are removed here: leftovers ending in ".quendral-" and six letters or
    // digits, and an hour old. The fresh leftover, the four-character suffix, the teacher's copies
    // and the link are all kept.
    creer(QStringLiteral("LUCROY.ABC.quendral-X1y2Z3"), QDateTime()); // a write in progress elsewhere
    creer(QStringLiteral("NOTES.TXT"), vieux);
    creer(QStringLiteral("ELIC2STP.FKN.quendral-AB12"), vieux);
    // A teacher's own copies, whatever their age, are not the program's.
    creer(QStringLiteral("ANNCCROY.CQH.ancien"), vieux);
    creer(QStringLiteral("ANNCCROY.CQH.copie2"), vieux);
    creer(QStringLiteral("ANNCCROY.CQH.Ab12Cd"), vieux);
#ifdef Q_OS_UNIX
    QVERIFY(QFile::link(d.fichier(QStringLiteral("ELIC2STP.FKN")),
                        d.fichier(QStringLiteral("ELIC2STP.FKN.quendral-LIEN00"))));
#endif
    QCOMPARE(nettoyerrestes(d.chemin()), 3);
    // QDir::System also lists links whose target is gone, so a removed link would show.
    QStringList restent = QDir(d.chemin()).entryList(QDir::Files | QDir::System);
    restent.sort();
    QStringList attendus{QStringLiteral("ELIC2STP.FKN"),        QStringLiteral("ELIC2STP.FKN.quendral-AB12"),
                         QStringLiteral("LUCROY.ABC.quendral-X1y2Z3"), QStringLiteral("NOTES.TXT"),
                         QStringLiteral("ANNCCROY.CQH.ancien"), QStringLiteral("ANNCCROY.CQH.copie2"),
                         QStringLiteral("ANNCCROY.CQH.Ab12Cd")};
#ifdef Q_OS_UNIX
    attendus << QStringLiteral("ELIC2STP.FKN.quendral-LIEN00");
#endif
    attendus.sort();
    QCOMPARE(restent, attendus);
}

void TestFichierEleve::ecrituresDansUnDossierLien()
{
#ifndef Q_OS_UNIX
    QSKIP("symbolic links");
#else
    // Nothing is ever removed through a group folder that is a link.
    DossierTemporaire d;
    QDir().mkpath(d.fichier(QStringLiteral("dehors")));
    d.ecrire(QStringLiteral("dehors/ELIC2STP.FKN.quendral-Ab12Cd"), "x");
    QFile f(d.fichier(QStringLiteral("dehors/ELIC2STP.FKN.quendral-Ab12Cd")));
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    f.close();
    QVERIFY(QFile::link(d.fichier(QStringLiteral("dehors")), d.fichier(QStringLiteral("QUEND03"))));
    // A group folder reached through a link removes nothing, and the old leftover behind it stays.
    QCOMPARE(nettoyerrestes(d.fichier(QStringLiteral("QUEND03/"))), 0);
    QVERIFY(QFile::exists(d.fichier(QStringLiteral("dehors/ELIC2STP.FKN.quendral-Ab12Cd"))));
#endif
}

void TestFichierEleve::fichiersQuiNeSontPasDesFiches()
{
#ifndef Q_OS_UNIX
    QSKIP("pipes and symbolic links");
#else
    // Only a regular file is opened: a pipe would hold the reading up forever, a
    // link is refused with a code of its own.
    DossierTemporaire d;
    MessagerieTest m;
    session().eleve = enregistrement(0);
    ecrirefiche(d.fichier(QStringLiteral("ANNMBMAR.XYZ")));
    QVERIFY(QFile::link(d.fichier(QStringLiteral("ANNMBMAR.XYZ")), d.fichier(QStringLiteral("LIEN.ABC"))));
    const QByteArray tube = QFile::encodeName(d.fichier(QStringLiteral("TUBE.ABC")));
    // mkfifo makes a named pipe. Opening it for reading would wait for a writer, which the
    // 5-second check below would catch.
    QCOMPARE(mkfifo(tube.constData(), 0600), 0);
    QElapsedTimer t;
    t.start();
    lirefiche(d.fichier(QStringLiteral("TUBE.ABC")), true);
    QCOMPARE(session().coderetour, 2);
    QVERIFY(t.elapsed() < 5000);
    lirefiche(d.fichier(QStringLiteral("LIEN.ABC")), false);
    // The pipe gives 2 and the link gives 3, so a link has a code of its own. estfiche refuses
    // both, and also a text that has a pupil file's kind of name but is not a record.
    QCOMPARE(session().coderetour, 3);
    QVERIFY(!estfiche(d.fichier(QStringLiteral("LIEN.ABC"))));
    QVERIFY(!estfiche(d.fichier(QStringLiteral("TUBE.ABC"))));
    QVERIFY(estfiche(d.fichier(QStringLiteral("ANNMBMAR.XYZ"))));
    // A file of a pupil file's kind of name that is no pupil record.
    d.ecrire(QStringLiteral("RAPPORT.DOC"), "Rapport de fin d'année\r\nClasse de CM1\r\nTout va bien.\r\n");
    QVERIFY(!estfiche(d.fichier(QStringLiteral("RAPPORT.DOC"))));
#endif
}

void TestFichierEleve::renommageInterrompu_data()
{
    // arretrenommage's predicate is asked with each step number k and stops the rename when it
    // returns true. Step 1 follows the marker, step 2 the new file and step 3 the old file's
    // removal. Before step 2, the old file stays the pupil's.
    QTest::addColumn<int>("etape");   // where the rename stops; 0 it runs to its end
    QTest::addColumn<bool>("nouveau"); // which file is left: the new one, or the old
    QTest::newRow("après le marqueur") << 1 << false;
    QTest::newRow("après le nouveau fichier") << 2 << true;
    QTest::newRow("après l'ancien retiré") << 3 << true;
    QTest::newRow("jusqu'au bout") << 0 << true;
}

void TestFichierEleve::renommageInterrompu()
{
    // Wherever a rename stops, the next look at the group leaves one pupil, whole.
    QFETCH(int, etape);
    QFETCH(bool, nouveau);
    DossierTemporaire d;
    MessagerieTest m;
    const fichiereleve e = enregistrement(0);
    session().eleve = e;
    const QString ancien = d.fichier(::nomfichier(e.prenom, e.nom));
    ecrirefiche(ancien);
    session().eleve.prenom = QStringLiteral("ANNIE");
    const QString nouvelle = d.fichier(::nomfichier(QStringLiteral("ANNIE"), e.nom));
    arretrenommage([etape](int k) { return k == etape; });
    renommerfiche(ancien, nouvelle);
    // The predicate is cleared so that later renames run to their end.
    arretrenommage({});

    // reprendrerenommages ends or undoes the stopped rename, so one file is left, with no marker.
    reprendrerenommages(d.chemin());
    QStringList restent = QDir(d.chemin()).entryList(QDir::Files);
    QCOMPARE(restent, QStringList{QFileInfo(nouveau ? nouvelle : ancien).fileName()});
    session().eleve = fichiereleve{};
    lirefiche(nouveau ? nouvelle : ancien, false);
    QCOMPARE(session().coderetour, 0);
    fichiereleve attendu = e;
    if (nouveau)
        attendu.prenom = QStringLiteral("ANNIE");
    QCOMPARE(textefiche(session().eleve), textefiche(attendu));
}

void TestFichierEleve::marqueurDeRenommageEtranger()
{
    // A marker that names no whole pupil file removes nothing but itself; one that
    // does not name a pupil file is left alone.
    DossierTemporaire d;
    MessagerieTest m;
    session().eleve = enregistrement(0);
    ecrirefiche(d.fichier(QStringLiteral("ANNMBMAR.XYZ")));
    d.ecrire(QStringLiteral("ANNMBMAR.XYZ.renommage"), "RAPPORT.DOC");
    d.ecrire(QStringLiteral("RAPPORT.DOC"), "pas un élève");
    // The pupil file whose marker names RAPPORT.DOC stays untouched, and so does RAPPORT.DOC.
    d.ecrire(QStringLiteral("ZOEAAROY.CQD.renommage"), "../../etc/passwd");
    reprendrerenommages(d.chemin());
    QStringList restent = QDir(d.chemin()).entryList(QDir::Files);
    restent.sort();
    QCOMPARE(restent, (QStringList{QStringLiteral("ANNMBMAR.XYZ"), QStringLiteral("RAPPORT.DOC"),
                                   QStringLiteral("ZOEAAROY.CQD.renommage")}));
}

void TestFichierEleve::sautDeLigneDansUnNom_data()
{
    QTest::addColumn<QString>("prenom");
    QTest::newRow("CR LF") << QStringLiteral("ELI\r\nSE");
    QTest::newRow("LF") << QStringLiteral("ELI\nSE");
    QTest::newRow("CR") << QStringLiteral("ELI\rSE");
    QTest::newRow("tab and delete") << QStringLiteral("ELI\tS\u007FE");
}

void TestFichierEleve::sautDeLigneDansUnNom()
{
    // However a line break got into a name, the file stays readable, every field in
    // its place.
    QFETCH(QString, prenom);
    DossierTemporaire d;
    MessagerieTest m;
    fichiereleve e = enregistrement(1);
    e.prenom = prenom;
    session().eleve = e;
    // Breaks, tabs and DEL in a name are dropped on the write. Every row reads back "ELISE", with
    // the fields after the name in their places.
    ecrirefiche(d.fichier(QStringLiteral("ELIC2STP.FKN")));
    QCOMPARE(session().coderetour, 0);
    session().eleve = fichiereleve{};
    lirefiche(d.fichier(QStringLiteral("ELIC2STP.FKN")), false);
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(session().eleve.prenom, QStringLiteral("ELISE"));
    QCOMPARE(session().eleve.nom, e.nom);
    QCOMPARE(session().eleve.listelecons, e.listelecons);
    QCOMPARE(session().eleve.etatsitems, e.etatsitems);
}

void TestFichierEleve::relitCeQuIlEcrit_data()
{
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<QString>("prenom");
    // Control characters are dropped anywhere, and so are blanks at the start of the field, but a
    // trailing blank is kept, as in "ANNE ". The test then writes the record again and checks that
    // the new file reads the same.
    QTest::newRow("controle puis blancs") << QByteArray("\x01  ANNE") << QStringLiteral("ANNE");
    QTest::newRow("blanc, controle, blancs") << QByteArray(" \x1F ANNE") << QStringLiteral("ANNE");
    QTest::newRow("suppression au milieu") << QByteArray("AN\x7FNE ") << QStringLiteral("ANNE ");
}

void TestFichierEleve::relitCeQuIlEcrit()
{
    // A text field is read as the writer will write it back: the record read from
    // a file written again reads the same.
    QFETCH(QByteArray, ligne);
    QFETCH(QString, prenom);
    DossierTemporaire d;
    MessagerieTest m;
    d.ecrire(QStringLiteral("ANNMBMAR.XYZ"), changerligne(textefiche(enregistrement(0)), 1, &ligne));
    lirefiche(d.fichier(QStringLiteral("ANNMBMAR.XYZ")), false);
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(session().eleve.prenom, prenom);
    const QByteArray lu = textefiche(session().eleve);
    ecrirefiche(d.fichier(QStringLiteral("RELU.ABC")));
    QCOMPARE(session().coderetour, 0);
    session().eleve = fichiereleve{};
    lirefiche(d.fichier(QStringLiteral("RELU.ABC")), false);
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(textefiche(session().eleve), lu);
}

void TestFichierEleve::tremasGardesEntiers()
{
    // Ï, Ë and Ü are letters of the files' code page: the names keep them.
    DossierTemporaire d;
    MessagerieTest m;
    fichiereleve e = enregistrement(0);
    e.prenom = QStringLiteral("ANAÏS");
    e.nom = QStringLiteral("NOËL-MÜLLER");
    session().eleve = e;
    ecrirefiche(d.fichier(QStringLiteral("ANAC0NOE.XYZ")));
    QByteArray t;
    QVERIFY(decompresserfiche(d.lire(QStringLiteral("ANAC0NOE.XYZ")), t));
    // Ï, Ë and Ü are written as the single bytes 0xCF, 0xCB and 0xDC, and they read back as the
    // same letters.
    QVERIFY(t.startsWith("ANA\xCFS\r\nNO\xCBL-M\xDCLLER\r\n"));
    session().eleve = fichiereleve{};
    lirefiche(d.fichier(QStringLiteral("ANAC0NOE.XYZ")), false);
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(session().eleve.prenom, e.prenom);
    QCOMPARE(session().eleve.nom, e.nom);
}

void TestFichierEleve::premierdessin_data()
{
    QTest::addColumn<int>("lecon");
    QTest::addColumn<int>("dessin");
    // The curve of drawings along the lessons; from lesson 137 on it passes the
    // last drawing, and a programme that starts there meets no constructions.
    const QList<QPair<int, int>> valeurs{{1, 1},     {2, 3},     {3, 6},     {10, 24},   {11, 24},
                                         {20, 24},   {21, 27},   {40, 78},   {50, 78},   {60, 104},
                                         {80, 130},  {90, 157},  {95, 130},  {115, 184}, {120, 197},
                                         {130, 184}, {136, 199}, {137, 202}, {150, 236}};
    for (const auto &[lecon, dessin] : valeurs)
        QTest::addRow("lecon %d", lecon) << lecon << dessin;
}

void TestFichierEleve::premierdessin()
{
    QFETCH(int, lecon);
    QFETCH(int, dessin);
    QCOMPARE(::premierdessin(lecon), dessin);
}

void TestFichierEleve::nouvellefiche_data()
{
    QTest::addColumn<int>("debut");
    QTest::addColumn<int>("lecons");
    QTest::addColumn<int>("dessin");
    QTest::newRow("lecon 1") << 1 << 150 << 1;
    QTest::newRow("lecon 12") << 12 << 139 << 24;
    // Past the last drawing: no constructions in these programmes.
    QTest::newRow("lecon 137") << 137 << 14 << 202;
    QTest::newRow("lecon 150") << 150 << 1 << 236;
}

void TestFichierEleve::nouvellefiche()
{
    QFETCH(int, debut);
    QFETCH(int, lecons);
    QFETCH(int, dessin);
    DossierTemporaire d;
    fichiereleve &e = session().eleve;
    e = enregistrement(1);
    // The imposed draws are the ones that give rangphrases 9, 2 and 10, checked at the end.
    hasard::imposer({0.5, 0.25, 0.95});
    ::nouvellefiche(debut);
    // A programme runs from debut to lesson 150, with three digits per lesson. Lesson 12 gives 139
    // lessons and 417 characters.
    QCOMPARE(e.listelecons.size(), 3 * lecons);
    QCOMPARE(e.listelecons.left(3), QStringLiteral("%1").arg(debut, 3, 10, QLatin1Char('0')));
    QCOMPARE(e.listelecons.right(3), QStringLiteral("150"));
    QCOMPARE(e.numerodessin, dessin);
    // Names, colour and activities are the caller's.
    QCOMPARE(e.prenom, enregistrement(1).prenom);
    QCOMPARE(e.couleurfond, enregistrement(1).couleurfond);
    QCOMPARE(e.activiteseleve, enregistrement(1).activiteseleve);
    // A fresh start.
    QCOMPARE(e.indexlecon, 0);
    QCOMPARE(e.indexactivite, 0);
    QCOMPARE(e.resultatsecrits, QByteArray(150, '0'));
    QCOMPARE(e.resultatsconstructions, QByteArray(150, '0'));
    QCOMPARE(e.resultatsenquetes, QByteArray(150, '0'));
    QCOMPARE(e.pointsecrits, 130);
    QCOMPARE(e.pointsenquetes, 130);
    QCOMPARE(e.pointsconstructions, 0);
    QCOMPARE(e.cerclesremplis, 0);
    QCOMPARE(e.totaldessins, 0);
    QCOMPARE(e.essaisdessin, 0);
    QCOMPARE(e.itemcourant, 7);
    QCOMPARE(e.tempsrestant, 0);
    QCOMPARE(e.etatsitems, (std::array<int, 10>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    QCOMPARE(e.rangphrases, (std::array<int, 3>{9, 2, 10}));
}

void TestFichierEleve::ecritureInterrompue()
{
    DossierTemporaire d;
    const QString chemin = d.fichier(QStringLiteral("ANNMBMAR.XYZ"));
    const QByteArray a = textefiche(enregistrement(0));
    const QByteArray b = textefiche(enregistrement(1));
    // Eight tries, each killing the writer at a random point of its loop.
    for (int essai = 0; essai < 8; ++essai) {
        QProcess ecrivain;
        ecrivain.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(optionecrivain), chemin});
        QVERIFY(ecrivain.waitForStarted());
        // The child prints "pret" only after writing both records once, so the file exists before
        // the kill. The 20-second wait leaves room for a slow start.
        QVERIFY(ecrivain.waitForReadyRead(20000)); // writing in its loop
        // A random pause of 0 to 24 ms makes each try land at a different moment of the write.
        QThread::msleep(QRandomGenerator::global()->bounded(0, 25));
        ecrivain.kill();
        QVERIFY(ecrivain.waitForFinished());
        // CrashExit confirms that the child was killed, not that it ended by itself.
        QCOMPARE(ecrivain.exitStatus(), QProcess::CrashExit);

        lirefiche(chemin, false);
        QCOMPARE(session().coderetour, 0);
        const QByteArray lu = textefiche(session().eleve);
        // Whatever the moment of the kill, the file reads whole as one of the two records, never
        // as a mix or a cut-off record.
        QVERIFY2(lu == a || lu == b, qPrintable(QStringLiteral("essai %1").arg(essai)));
    }
}

int main(int argc, char *argv[])
{
    // The writer branch runs before any QCoreApplication or QTest setup, so the child only writes
    // files.
    if (argc == 3 && qstrcmp(argv[1], optionecrivain) == 0)
        return ecrireenboucle(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestFichierEleve t;
    // QTEST_SET_MAIN_SOURCE_PATH records the source folder, which QFINDTESTDATA uses to find test
    // data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_fichiereleve.moc"
