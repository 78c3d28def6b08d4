/*
 * Tests the reading and writing of the settings file ("defaut", with the copy "defaut1") and of
 * the access file ("motpasse"), which all work through the shared session() state. Each test fills
 * session().reglages or session().acces, calls ecrirereglages/lirereglages or
 * ecrireacces/lireacces, then checks session().coderetour (0 on success, 1 on failure) and either
 * the fields read back or the exact bytes on disk. In the settings file, every field ends with
 * "\r" and every line with "\r\n". Its first line holds the folder, three flags, the default
 * activities and the weighting, and its second line is the fixed ligne2. The access file holds 15
 * menu levels followed by two scrambled passwords. niveaumenu reads one menu's level from those
 * levels.
 */
#include "core/etatsession.h"
#include "core/parametres.h"

#include "support/dossiertemporaire.h"

#include <QDir>
#include <QFile>
#include <QtTest/QtTest>

namespace {

// The second settings line holds three empty fields and then three integers. The reader needs all
// six: the "seconde ligne incomplete" row, which has only two integers, fails with code 1.
const QByteArray ligne2("\r\r\r 0 \r 0 \r 0 \r\n");

// Builds a Reglages with the six fields that comparer checks. Every other field keeps its default
// value.
Reglages reglages(const QString &dossier, bool lecons, bool refusee, const QString &activites, bool choix,
                  int ponderation)
{
    Reglages r;
    r.dossiereleves = dossier;
    r.leconsaumenu = lecons;
    r.inscriptionrefusee = refusee;
    r.activitesdefaut = activites;
    r.choixactivites = choix;
    r.ponderation = ponderation;
    return r;
}

// Compares only the six fields that reglages() sets, so any other field is free to differ.
void comparer(const Reglages &a, const Reglages &b)
{
    QCOMPARE(a.dossiereleves, b.dossiereleves);
    QCOMPARE(a.leconsaumenu, b.leconsaumenu);
    QCOMPARE(a.inscriptionrefusee, b.inscriptionrefusee);
    QCOMPARE(a.activitesdefaut, b.activitesdefaut);
    QCOMPARE(a.choixactivites, b.choixactivites);
    QCOMPARE(a.ponderation, b.ponderation);
}

} // namespace

class TestParametres : public QObject {
    Q_OBJECT
private slots:
    void reglagesOctetPourOctet_data();
    void reglagesOctetPourOctet();
    void sautDeLigneDansLeDossier();
    void caractereDeControleDansLeDossierLu();
    void reglagesIllisibles_data();
    void reglagesIllisibles();
    void premierDemarrageEtCopieDeSecours();
    void accesAllerRetour_data();
    void accesAllerRetour();
    void accesIllisible_data();
    void accesIllisible();
    void accesAbime_data();
    void accesAbime();
    void ponderationHorsDesTrois_data();
    void ponderationHorsDesTrois();
    void positionsGardees();
    void accesRefuse_data();
    void accesRefuse();
    void niveaumenu_data();
    void niveaumenu();
};

void TestParametres::reglagesOctetPourOctet_data()
{
    QTest::addColumn<Reglages>("r");
    QTest::addColumn<QByteArray>("octets");
    // The folder is written as it stands. A true flag is written "-1 " and a false flag " 0 ", the
    // activities string is written raw, and the weighting 1 becomes " 1 ".
    QTest::newRow("valeurs par defaut") << reglages(QStringLiteral("C:\\ELEVES\\"), true, false, QStringLiteral("01"),
                                                    true, 1)
                                        << QByteArray("C:\\ELEVES\\\r-1 \r 0 \r01\r-1 \r 1 \r\n") + ligne2;
    // The accented folder is written one byte per character: É as 0xC9, é as 0xE9 and è as 0xE8,
    // which are the Latin-1 codes and not UTF-8.
    QTest::newRow("tout change") << reglages(QStringLiteral("/home/École/élèves/"), false, true, QStringLiteral("012"),
                                             false, 2)
                                 << QByteArray("/home/\xC9""cole/\xE9l\xE8ves/\r 0 \r-1 \r012\r 0 \r 2 \r\n") + ligne2;
    // A weighting of 0 is written " 0 ", in the same form as the false flags.
    QTest::newRow("ponderation nulle") << reglages(QStringLiteral("B:\\"), true, true, QStringLiteral("2"), true, 0)
                                       << QByteArray("B:\\\r-1 \r-1 \r2\r-1 \r 0 \r\n") + ligne2;
}

void TestParametres::reglagesOctetPourOctet()
{
    QFETCH(Reglages, r);
    QFETCH(QByteArray, octets);
    DossierTemporaire d;
    // The writer takes its values from session().reglages and the reader puts them back there.
    // Resetting to Reglages{} in between shows that the values really come from the file.
    session().reglages = r;
    ecrirereglages(d.fichier(QStringLiteral("defaut")));
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(d.lire(QStringLiteral("defaut")), octets);

    session().reglages = Reglages{};
    lirereglages(d.fichier(QStringLiteral("defaut")));
    QCOMPARE(session().coderetour, 0);
    comparer(session().reglages, r);
}

void TestParametres::caractereDeControleDansLeDossierLu()
{
    // A settings file whose folder line holds a NUL and a line feed (written by some
    // other tool): the folder is read without them, as it would be written, so that
    // saving the settings again gives back what was read.
    DossierTemporaire d;
    QFile f(d.fichier(QStringLiteral("defaut")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The length 28 is given because the literal holds a NUL, and without the length the
    // QByteArray would stop at it. The folder field "E\0+\nS\\" is read as "E+S\\".
    f.write(QByteArray("E\0+\nS\\\r 0 \r 0 \r012\r-1 \r 2 \r\n", 28) + ligne2);
    f.close();
    lirereglages(d.fichier(QStringLiteral("defaut")));
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(session().reglages.dossiereleves, QStringLiteral("E+S\\"));
    const Reglages lu = session().reglages;
    // Writing out what was read and reading it again gives the same folder and weighting, so the
    // cleaned folder survives a round trip.
    ecrirereglages(d.fichier(QStringLiteral("relu")));
    session().reglages = Reglages{};
    lirereglages(d.fichier(QStringLiteral("relu")));
    QCOMPARE(session().reglages.dossiereleves, lu.dossiereleves);
    QCOMPARE(session().reglages.ponderation, 2);

    // Blanks that stood behind a dropped control character lead the field no more.
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The length 27 again carries the embedded NULs. " E\\" after a NUL becomes "E\\", and "\0 01"
    // becomes "01".
    f.write(QByteArray("\0 E\\\r 0 \r 0 \r\0 01\r-1 \r 2 \r\n", 27) + ligne2);
    f.close();
    lirereglages(d.fichier(QStringLiteral("defaut")));
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(session().reglages.dossiereleves, QStringLiteral("E\\"));
    QCOMPARE(session().reglages.activitesdefaut, QStringLiteral("01"));
}

void TestParametres::sautDeLigneDansLeDossier()
{
    // A folder that came with a line break: both settings files stay readable.
    DossierTemporaire d;
    // The "\r\n" inside the folder is dropped on writing, giving "C:\\ELEVES\\". This matters
    // because "\r" ends a field in this format.
    session().reglages = reglages(QStringLiteral("C:\\EL\r\nEVES\\"), true, false, QStringLiteral("01"), true, 2);
    ecrirereglages(d.fichier(QStringLiteral("defaut")));
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(d.lire(QStringLiteral("defaut")), QByteArray("C:\\ELEVES\\\r-1 \r 0 \r01\r-1 \r 2 \r\n") + ligne2);
    session().reglages = Reglages{};
    lirereglages(d.fichier(QStringLiteral("defaut")));
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(session().reglages.dossiereleves, QStringLiteral("C:\\ELEVES\\"));
    QCOMPARE(session().reglages.ponderation, 2);
}

void TestParametres::reglagesIllisibles_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("coderetour");
    QTest::addColumn<QString>("dossier"); // dossiereleves afterwards
    const QByteArray ligne1("C:\\ELEVES\\\r-1 \r 0 \r01\r-1 \r 1 \r\n");
    const QString lu = QStringLiteral("C:\\ELEVES\\");
    const QString defaut = QStringLiteral("(defaut)");
    QTest::newRow("fichier absent") << QByteArray() << 1 << defaut;
    QTest::newRow("fichier vide") << QByteArray("") << 1 << defaut;
    QTest::newRow("seconde ligne absente") << ligne1 << 1 << lu;
    QTest::newRow("seconde ligne incomplete") << ligne1 + "\r\r\r 0 \r 0 \r\n" << 1 << lu;
    QTest::newRow("drapeau illisible") << QByteArray("C:\\ELEVES\\\rOUI\r 0 \r01\r-1 \r 1 \r\n") + ligne2 << 1 << lu;
    QTest::newRow("ponderation hors des entiers") << QByteArray("C:\\ELEVES\\\r-1 \r 0 \r01\r-1 \r 40000 \r\n") + ligne2
                                                  << 1 << lu;
    QTest::newRow("entier reserve illisible") << ligne1 + "\r\r\r 0 \r x \r 0 \r\n" << 1 << lu;
    QTest::newRow("sans la derniere fin de ligne") << ligne1 + "\r\r\r 0 \r 0 \r 0 " << 0 << lu;
    QTest::newRow("blancs devant les champs") << QByteArray("   C:\\ELEVES\\\r  -1 \r 0 \r  01\r-1 \r 1 \r\n") + ligne2
                                              << 0 << lu;
    QTest::newRow("demesure") << ligne1 + ligne2 + QByteArray(20000, ' ') << 1 << defaut;
}

void TestParametres::reglagesIllisibles()
{
    QFETCH(QByteArray, octets);
    QFETCH(int, coderetour);
    QFETCH(QString, dossier);
    DossierTemporaire d;
    if (!octets.isNull())
        d.ecrire(QStringLiteral("defaut"), octets);
    // These values act as markers. The folder "(defaut)" and the code 99 show whether the reader
    // changed them.
    session().reglages.dossiereleves = QStringLiteral("(defaut)");
    session().coderetour = 99;
    lirereglages(d.fichier(QStringLiteral("defaut")));
    QCOMPARE(session().coderetour, coderetour);
    QCOMPARE(session().reglages.dossiereleves, dossier);
}

// Start-up reads "defaut", else "defaut1" which then replaces "defaut"; the settings
// screen writes both.
void TestParametres::premierDemarrageEtCopieDeSecours()
{
    DossierTemporaire d;
    const QString defaut = d.fichier(QStringLiteral("defaut"));
    const QString copie = d.fichier(QStringLiteral("defaut1"));
    // Neither file exists yet, so both reads give 1 and the folder is expected to stay empty.
    lirereglages(defaut);
    QCOMPARE(session().coderetour, 1);
    lirereglages(copie);
    QCOMPARE(session().coderetour, 1);
    QVERIFY(session().reglages.dossiereleves.isEmpty()); // the first-run path

    const Reglages choisis = reglages(QStringLiteral("C:\\ELEVES\\"), false, true, QStringLiteral("02"), true, 2);
    session().reglages = choisis;
    ecrirereglages(defaut);
    QCOMPARE(session().coderetour, 0);
    ecrirereglages(copie);
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(d.lire(QStringLiteral("defaut")), d.lire(QStringLiteral("defaut1")));

    // With "defaut" removed, reading it fails and reading the copy succeeds. Writing "defaut" from
    // the copy's values then makes the two files byte-for-byte equal again.
    QVERIFY(QFile::remove(defaut));
    session().reglages = Reglages{};
    lirereglages(defaut);
    QCOMPARE(session().coderetour, 1);
    lirereglages(copie);
    QCOMPARE(session().coderetour, 0);
    ecrirereglages(defaut);
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(d.lire(QStringLiteral("defaut")), d.lire(QStringLiteral("defaut1")));
    comparer(session().reglages, choisis);
}

void TestParametres::accesAllerRetour_data()
{
    QTest::addColumn<QByteArray>("niveaux");
    QTest::addColumn<QString>("enseignant");
    QTest::addColumn<QString>("gestionnaire");
    QTest::addColumn<QString>("enseignantlu");
    QTest::addColumn<QString>("gestionnairelu");
    // Passwords read back may differ from what was written: "blancs autour" loses its surrounding
    // blanks. Twelve characters are accepted, while thirteen are refused in accesRefuse.
    QTest::newRow("deux mots de passe") << QByteArray("012210200000000") << QStringLiteral("ABC")
                                        << QStringLiteral("XYZ:19\\") << QStringLiteral("ABC")
                                        << QStringLiteral("XYZ:19\\");
    QTest::newRow("sans gestionnaire") << QByteArray("110000000000000") << QStringLiteral("PROF") << QString()
                                       << QStringLiteral("PROF") << QString();
    QTest::newRow("sans mot de passe") << QByteArray("000000000000000") << QString() << QString() << QString()
                                       << QString();
    QTest::newRow("le plus haut caractere, 12 fois") << QByteArray("222222222222222") << QString(12, QLatin1Char('\\'))
                                                     << QStringLiteral("000000000000") << QString(12, QLatin1Char('\\'))
                                                     << QStringLiteral("000000000000");
    QTest::newRow("blancs autour") << QByteArray("100000000000000") << QStringLiteral("  MAITRE ")
                                   << QStringLiteral(" Z ") << QStringLiteral("MAITRE") << QStringLiteral("Z");
}

void TestParametres::accesAllerRetour()
{
    QFETCH(QByteArray, niveaux);
    QFETCH(QString, enseignant);
    QFETCH(QString, gestionnaire);
    QFETCH(QString, enseignantlu);
    QFETCH(QString, gestionnairelu);
    DossierTemporaire d;
    // ecrireacces writes to s.cheminacces and, on success, also updates s.acces with the trimmed
    // values.
    etatsession &s = session();
    s.cheminacces = d.fichier(QStringLiteral("motpasse"));
    ecrireacces(niveaux, enseignant, gestionnaire);
    QCOMPARE(s.coderetour, 0);
    QCOMPARE(s.acces.niveauxmenus, niveaux);
    QCOMPARE(s.acces.motpasseenseignant, enseignantlu);
    QCOMPARE(s.acces.motpassegestionnaire, gestionnairelu);

    // Three lines; the passwords are not there in clear, and every stored code lies
    // above the blank, the double quote and the comma.
    const QList<QByteArray> l = d.lire(QStringLiteral("motpasse")).split('\n');
    // Splitting on '\n' gives four parts because the file ends with "\r\n", so the last part is
    // empty. Each password line holds one byte per character plus the "\r".
    QCOMPARE(l.size(), 4);
    QVERIFY(l[3].isEmpty());
    QCOMPARE(l[0], niveaux + '\r');
    QCOMPARE(l[1].size(), enseignantlu.size() + 1);
    QCOMPARE(l[2].size(), gestionnairelu.size() + 1);
    for (int i = 1; i < 3; ++i) {
        const QByteArray brouille = l[i].chopped(1);
        // An empty password is stored as an empty line, so only non-empty lines are checked to
        // differ from the clear text.
        QVERIFY(brouille.isEmpty() || brouille != (i == 1 ? enseignantlu : gestionnairelu).toLatin1());
        for (const char c : brouille)
            QVERIFY(static_cast<unsigned char>(c) > 44);
    }

    // s.acces is cleared so that every value compared next comes from the file.
    s.acces = Acces{};
    lireacces();
    QCOMPARE(s.coderetour, 0);
    QCOMPARE(s.acces.niveauxmenus, niveaux);
    QCOMPARE(s.acces.motpasseenseignant, enseignantlu);
    QCOMPARE(s.acces.motpassegestionnaire, gestionnairelu);
}

void TestParametres::accesIllisible_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QByteArray>("niveaux");
    QTest::addColumn<int>("coderetour");
    const QByteArray zeros(15, '0');
    // A missing or empty file gives code 1 and fifteen '0' levels. A file cut short keeps the
    // levels read but still gives 1. Levels that are too short ("12") are padded with '0' to
    // fifteen and give 0. The passwords stay empty in every row.
    QTest::newRow("fichier absent") << QByteArray() << zeros << 1;
    QTest::newRow("fichier vide") << QByteArray("") << zeros << 1;
    QTest::newRow("coupe apres les niveaux") << QByteArray("012000000000000\r\n") << QByteArray("012000000000000")
                                             << 1;
    // "A" scrambled at position 1 is there, but the third line is not.
    QTest::newRow("coupe apres l'enseignant") << QByteArray("100000000000000\r\n\x67\r\n") << QByteArray("100000000000000")
                                              << 1;
    QTest::newRow("niveaux trop courts") << QByteArray("12\r\n\r\n\r\n") << QByteArray("120000000000000") << 0;
}

void TestParametres::accesIllisible()
{
    QFETCH(QByteArray, octets);
    QFETCH(QByteArray, niveaux);
    QFETCH(int, coderetour);
    DossierTemporaire d;
    etatsession &s = session();
    s.cheminacces = d.fichier(QStringLiteral("motpasse"));
    if (!octets.isNull())
        d.ecrire(QStringLiteral("motpasse"), octets);
    // The all-'2' levels act as a marker. Every row expects them to be replaced, even when the
    // read fails.
    s.acces.niveauxmenus = "222222222222222";
    lireacces();
    QCOMPARE(s.coderetour, coderetour);
    QCOMPARE(s.acces.niveauxmenus, niveaux);
    QVERIFY(s.acces.motpasseenseignant.isEmpty());
    QVERIFY(s.acces.motpassegestionnaire.isEmpty());
}

void TestParametres::accesAbime_data()
{
    QTest::addColumn<QByteArray>("ligne2");
    QTest::addColumn<QByteArray>("ligne3");
    QTest::addColumn<QString>("enseignant");
    QTest::addColumn<QString>("gestionnaire");
    // U+FFFD is the character a damaged byte is read back as.
    const QChar x = QChar::ReplacementCharacter;
    // "A" at position 1 is stored as 65 + 30 + 8 = 103 ("g"), "B" at position 2 as
    // 66 + 30 + 16 = 112 ("p").
    QTest::newRow("octet sous les caracteres")
        << QByteArray("!!") << QByteArray("gp") << QString(2, x) << QStringLiteral("AB");
    // Tracing "g\xFFp": g (103) at position 1 gives A; 0xFF (255) at position 2 gives 255 - 46 =
    // 209, which is not accepted; p (112) at position 3 gives 112 - 30 - 24 = 58, which is ':'.
    QTest::newRow("octet hors des caracteres au milieu")
        << QByteArray("g\xFFp") << QByteArray() << QStringLiteral("A") + x + QStringLiteral(":") << QString();
    // 0x87 (135) at position 1 gives 135 - 38 = 97, a lowercase "a". Lowercase is not accepted, so
    // it becomes U+FFFD.
    QTest::newRow("minuscule brouillee") << QByteArray("gp") << QByteArray("\x87") << QStringLiteral("AB")
                                        << QString(x);
    // Thirteen 'p' (112) bytes give J (74), B (66), ':' (58) and '2' (50). Position 5 gives 42,
    // and every byte from there on becomes U+FFFD, nine in all. The 13 bytes are kept even though
    // only 12 can be written.
    QTest::newRow("treize caracteres") << QByteArray(13, '\x70') << QByteArray("g")
                                       << QStringLiteral("JB:2") + QString(9, x) << QStringLiteral("A");
}

// A damaged password line: the password is kept, each byte that does not give back
// an accepted character as U+FFFD, so that no damaged password is ever empty or can
// be typed in a password box.
void TestParametres::accesAbime()
{
    QFETCH(QByteArray, ligne2);
    QFETCH(QByteArray, ligne3);
    QFETCH(QString, enseignant);
    QFETCH(QString, gestionnaire);
    DossierTemporaire d;
    etatsession &s = session();
    s.cheminacces = d.fichier(QStringLiteral("motpasse"));
    // The levels line is valid, so any difference in the result comes from the damaged password
    // lines.
    d.ecrire(QStringLiteral("motpasse"), "122222200000000\r\n" + ligne2 + "\r\n" + ligne3 + "\r\n");
    s.acces = Acces{};
    lireacces();
    QCOMPARE(s.coderetour, 0);
    QCOMPARE(s.acces.niveauxmenus, QByteArray("122222200000000"));
    QCOMPARE(s.acces.motpasseenseignant, enseignant);
    QCOMPARE(s.acces.motpassegestionnaire, gestionnaire);
}

void TestParametres::ponderationHorsDesTrois_data()
{
    QTest::addColumn<QByteArray>("champ");
    QTest::addColumn<int>("ponderation");
    // " 3 ", "-1 " and a bare "7" are all read as plain integers, with or without blanks.
    QTest::newRow("3") << QByteArray(" 3 ") << 3;
    QTest::newRow("-1") << QByteArray("-1 ") << -1;
    QTest::newRow("7") << QByteArray("7") << 7;
}

// A weighting other than 0, 1 or 2 is read as the integer it is (its users read it
// as 1): the file is not unreadable, and the program does not go back to its first
// run.
void TestParametres::ponderationHorsDesTrois()
{
    QFETCH(QByteArray, champ);
    QFETCH(int, ponderation);
    DossierTemporaire d;
    d.ecrire(QStringLiteral("defaut"), "C:\\ELEVES\\\r 0 \r-1 \r012\r 0 \r" + champ + "\r\n" + ligne2);
    session().reglages = Reglages{};
    lirereglages(d.fichier(QStringLiteral("defaut")));
    QCOMPARE(session().coderetour, 0);
    comparer(session().reglages, reglages(QStringLiteral("C:\\ELEVES\\"), false, true, QStringLiteral("012"), false,
                                          ponderation));
}

void TestParametres::positionsGardees()
{
    DossierTemporaire d;
    etatsession &s = session();
    s.cheminacces = d.fichier(QStringLiteral("motpasse"));
    // The levels hold characters other than 0 to 2, such as '9' and 'x', and the reader keeps them
    // as they are.
    d.ecrire(QStringLiteral("motpasse"), "012210298765x32\r\n\r\n\r\n");
    lireacces();
    QCOMPARE(s.coderetour, 0);
    QCOMPARE(s.acces.niveauxmenus, QByteArray("012210298765x32"));
    QByteArray niveaux = s.acces.niveauxmenus;
    niveaux[0] = '2'; // the editor changes a menu it shows
    ecrireacces(niveaux, QStringLiteral("A"), QStringLiteral("B"));
    QCOMPARE(s.coderetour, 0);
    // Only position 0 changed. The other fourteen characters, including 'x' and '9', are written
    // back unchanged.
    QVERIFY(d.lire(QStringLiteral("motpasse")).startsWith("212210298765x32\r\n"));
}

void TestParametres::accesRefuse_data()
{
    QTest::addColumn<QString>("chemin"); // of the access file, from the test's folder
    QTest::addColumn<QByteArray>("niveaux");
    QTest::addColumn<QString>("enseignant");
    QTest::addColumn<QString>("gestionnaire");
    const QByteArray n("111111100000000");
    // ecrireacces refuses each row with code 1: the access file's folder does not exist, lowercase
    // letters, an accented letter, thirteen characters, levels of length 14, and levels holding
    // "\r".
    QTest::newRow("dossier absent") << QStringLiteral("absent/motpasse") << n << QStringLiteral("A") << QString();
    QTest::newRow("minuscules") << QStringLiteral("motpasse") << n << QStringLiteral("abc") << QString();
    QTest::newRow("lettre accentuee") << QStringLiteral("motpasse") << n << QString() << QStringLiteral("É");
    QTest::newRow("treize caracteres") << QStringLiteral("motpasse") << n << QString(13, QLatin1Char('A')) << QString();
    QTest::newRow("niveaux de 14") << QStringLiteral("motpasse") << n.left(14) << QString() << QString();
    QTest::newRow("fin de ligne dans les niveaux") << QStringLiteral("motpasse") << QByteArray("11111110000000\r")
                                                   << QString() << QString();
}

void TestParametres::accesRefuse()
{
    QFETCH(QString, chemin);
    QFETCH(QByteArray, niveaux);
    QFETCH(QString, enseignant);
    QFETCH(QString, gestionnaire);
    DossierTemporaire d;
    etatsession &s = session();
    s.cheminacces = d.fichier(chemin);
    const QByteArray avant("000000000000000\r\n\r\n\r\n");
    // Paths containing '/' point into a folder that does not exist, so no file is written
    // beforehand and no file contents are compared.
    if (!chemin.contains(QLatin1Char('/')))
        d.ecrire(chemin, avant);
    s.acces.niveauxmenus = "000000000000000";
    s.acces.motpasseenseignant = QStringLiteral("ANCIEN");
    ecrireacces(niveaux, enseignant, gestionnaire);
    // On refusal, s.acces keeps its earlier levels and passwords, and an existing file keeps its
    // bytes.
    QCOMPARE(s.coderetour, 1);
    QCOMPARE(s.acces.niveauxmenus, QByteArray("000000000000000"));
    QCOMPARE(s.acces.motpasseenseignant, QStringLiteral("ANCIEN"));
    QVERIFY(s.acces.motpassegestionnaire.isEmpty());
    if (!chemin.contains(QLatin1Char('/')))
        QCOMPARE(d.lire(chemin), avant);
}

void TestParametres::niveaumenu_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("niveau");
    // Menu k reads character k - 1 of "012x 2222222221". '0', '1' and '2' give 0, 1 and 2; 'x' and
    // the blank give 0; k 15 reads '1'; and k 0 and 16 fall outside and give 0.
    QTest::newRow("menu 1") << 1 << 0;
    QTest::newRow("menu 2") << 2 << 1;
    QTest::newRow("menu 3") << 3 << 2;
    QTest::newRow("pas un chiffre") << 4 << 0;
    QTest::newRow("blanc") << 5 << 0;
    QTest::newRow("menu 15") << 15 << 1;
    QTest::newRow("avant le premier") << 0 << 0;
    QTest::newRow("au-dela") << 16 << 0;
}

void TestParametres::niveaumenu()
{
    QFETCH(int, k);
    QFETCH(int, niveau);
    DossierTemporaire d;
    session().acces.niveauxmenus = "012x 2222222221";
    // The :: prefix is needed because the slot has the same name, and an unqualified call would
    // find the member function.
    QCOMPARE(::niveaumenu(k), niveau);
}

QTEST_GUILESS_MAIN(TestParametres)
#include "tst_parametres.moc"
