/*
 * Tests the lesson files, the catalogue lecon.lst and the notes, each test in a fresh temporary
 * data folder. A lesson file holds 70 CR LF lines, seven fields for each of ten problems; champ
 * and membres address field i as member i % 7 of problem i / 7, so whole tables can be compared
 * field by field. The catalogue is 3000 bytes of 20-byte records for lessons 1 to 150, each a
 * 15-byte level and then two count bytes. The tests of failing writes use LimiteTailleFichier to
 * make the disk refuse bytes.
 */
#include "problems/lecons.h"

#include "core/dossier.h"
#include "core/etatsession.h"
#include "core/texte.h"
#include "investigations/enquetes.h"

#include "problems/limitetaillefichier.h"
#include "support/dossiertemporaire.h"
#include "support/tableessai.h"
#include "support/messagerietest.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest/QtTest>


namespace {

// Problem k (1 to 10) of a fixture lesson: every field filled and telling.
enonce probleme(int k)
{
    // Every field carries the problem's number, so a field read from the wrong place shows up in
    // the comparisons.
    const QString n = QString::number(k);
    return {QStringLiteral("Problème ") + n + QStringLiteral(": Léa a (") + n + QStringLiteral(" billes) de plus."),
            n + QStringLiteral(" BILLES"),
            QStringLiteral("10/20/30/40"),
            QStringLiteral("a"),
            QString::number(k % 19),
            QStringLiteral("Aide ") + n + QStringLiteral(": Paul a (2 billes)."),
            QStringLiteral("2 BILLES")};
}

// All 70 fields non-empty, so every problem counts as complete in the catalogue.
std::array<enonce, 10> leconcomplete()
{
    std::array<enonce, 10> l;
    for (int k = 1; k <= 10; ++k)
        l[static_cast<size_t>(k - 1)] = probleme(k);
    return l;
}

// The field i (0 to 69, file order) of a table.
constexpr std::array<QString enonce::*, 7> membres = {&enonce::textebase,   &enonce::reponsebase,
                                                     &enonce::estimation,  &enonce::reponseestimation,
                                                     &enonce::information, &enonce::texteaide,
                                                     &enonce::reponseaide};

QString &champ(std::array<enonce, 10> &l, int i)
{
    return l[static_cast<size_t>(i / 7)].*membres[static_cast<size_t>(i % 7)];
}

QString champ(const std::array<enonce, 10> &l, int i)
{
    return l[static_cast<size_t>(i / 7)].*membres[static_cast<size_t>(i % 7)];
}

// The first n lines of a file's bytes, each with its CR LF.
QByteArray premiereslignes(const QByteArray &octets, int n)
{
    // Each search starts after the last CR LF found; the fixtures used here always hold at least n
    // of them.
    qsizetype fin = 0;
    for (int i = 0; i < n; ++i)
        fin = octets.indexOf("\r\n", fin) + 2;
    return octets.left(fin);
}

} // namespace

using tablelecon = std::array<enonce, 10>;
Q_DECLARE_METATYPE(tablelecon)

class TestLecons : public QObject {
    Q_OBJECT
private slots:
    void fichierlecon_data();
    void fichierlecon();
    void fichierleconSansCasse();

    void codageDesChamps_data();
    void codageDesChamps();
    void octetsExacts();

    void lecture_data();
    void lecture();
    void lectureDossierAuLieuDuFichier();
    void lectureOctetsQuelconques();

    void ecriture_data();
    void ecriture();
    void ecritureCreeLeCatalogue();
    void ecritureImpossible();
    void ecritureImpossibleGardeLAncienFichier();
    void catalogueAbsentSurDisquePlein();

    void lireCatalogue_data();
    void lireCatalogue();
    void comptes_data();
    void comptes();
    void ecrireEntree_data();
    void ecrireEntree();

    void notes_data();
    void notes();

    void donneesLivrees();
};

void TestLecons::fichierlecon_data()
{
    QTest::addColumn<int>("lecon");
    QTest::addColumn<QString>("nom");
    QTest::newRow("7") << 7 << QStringLiteral("LECON7.QLV");
    QTest::newRow("112") << 112 << QStringLiteral("LECON112.QLV");
    QTest::newRow("1") << 1 << QStringLiteral("LECON1.QLV");
}

void TestLecons::fichierlecon()
{
    QFETCH(int, lecon);
    QFETCH(QString, nom);
    DossierTemporaire d;
    // The path is built in the data folder as LECON<n>.QLV, with no leading zeros.
    QCOMPARE(::fichierlecon(lecon), d.fichier(nom));
}

void TestLecons::fichierleconSansCasse()
{
    DossierTemporaire d;
    // A file written in lower case is still found and read.
    d.ecrire(QStringLiteral("lecon7.qlv"), coderlecon(leconcomplete()));
    QCOMPARE(::fichierlecon(7), d.fichier(QStringLiteral("lecon7.qlv")));
    session().leconcourante = 7;
    lirelecon();
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(session().tableenonces[9].textebase, probleme(10).textebase);
}

void TestLecons::codageDesChamps_data()
{
    QTest::addColumn<int>("numero"); // 0 textebase ... 6 reponseaide
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<QString>("relue");

    // A line break inside a text field is written as bytes 0xFD 0xFE, so each field stays on one
    // line of the file.
    QTest::newRow("texte de deux lignes") << 0 << QStringLiteral("Léa a 3 billes.\r\nCombien?")
                                          << QByteArray("L\xE9" "a a 3 billes.\xFD\xFE" "Combien?")
                                          << QStringLiteral("Léa a 3 billes.\r\nCombien?");
    QTest::newRow("marqueur en fin de champ") << 5 << QStringLiteral("Aide.\r\n") << QByteArray("Aide.\xFD\xFE")
                                              << QStringLiteral("Aide.\r\n");
    QTest::newRow("information de deux lignes") << 4 << QStringLiteral("Pense\r\naux mois") << QByteArray("Pense\xFD\xFE" "aux mois")
                                                << QStringLiteral("Pense\r\naux mois");
    // In the answer and the estimate, ý and þ are written as those same bytes and read back as
    // letters, not as a line break.
    QTest::newRow("ýþ dans la réponse restent") << 1 << QStringLiteral("12 ýþ") << QByteArray("12 \xFD\xFE")
                                                 << QStringLiteral("12 ýþ");
    QTest::newRow("ýþ dans l'estimation restent") << 2 << QStringLiteral(">ýþ") << QByteArray(">\xFD\xFE")
                                                   << QStringLiteral(">ýþ");
    // A lone LF in a text field is written as a break too and comes back as CR LF.
    QTest::newRow("saut LF seul d'une zone de texte") << 0 << QStringLiteral("un\ndeux") << QByteArray("un\xFD\xFE" "deux")
                                                      << QStringLiteral("un\r\ndeux");
    // In an answer a CR LF becomes two blanks, for good.
    QTest::newRow("fin de ligne dans une réponse") << 6 << QStringLiteral("14\r\nENFANTS") << QByteArray("14  ENFANTS")
                                                   << QStringLiteral("14  ENFANTS");
    // Characters are written as single bytes: € as 0x80, Œ as 0x8C, é as 0xE9.
    QTest::newRow("euro et œ") << 6 << QStringLiteral("3 € ŒUFS") << QByteArray("3 \x80 \x8C" "UFS")
                               << QStringLiteral("3 € ŒUFS");
    QTest::newRow("vide") << 3 << QString() << QByteArray() << QString();
}

void TestLecons::codageDesChamps()
{
    QFETCH(int, numero);
    QFETCH(QString, valeur);
    QFETCH(QByteArray, ligne);
    QFETCH(QString, relue);

    std::array<enonce, 10> l = leconcomplete();
    // Field 4 × 7 + numero lies in problem 5, far from the first and the last lines.
    const int i = 7 * 4 + numero; // a field of problem 5
    champ(l, i) = valeur;
    const QByteArray octets = coderlecon(l);
    const QList<QByteArray> lignes = octets.split('\n');
    QCOMPARE(lignes.size(), 71); // 70 lines ended by CR LF, nothing after
    QVERIFY(lignes.last().isEmpty());
    QCOMPARE(lignes[i], ligne + '\r');

    std::array<enonce, 10> relu;
    // decoderlecon returns how many fields it read, here all 70.
    QCOMPARE(decoderlecon(octets, relu), 70);
    QCOMPARE(champ(relu, i), relue);
    for (int j = 0; j < 70; ++j)
        if (j != i)
            QCOMPARE(champ(relu, j), champ(l, j));
}

void TestLecons::octetsExacts()
{
    std::array<enonce, 10> l;
    l[0] = {QStringLiteral("Luc a (12 billes).\r\nIl en gagne (5)."),
            QStringLiteral("17 BILLES"),
            QStringLiteral(">15"),
            QStringLiteral("o"),
            QStringLiteral("2"),
            QStringLiteral("Anne a (3 billes)."),
            QStringLiteral("3 BILLES")};
    QByteArray attendu("Luc a (12 billes).\xFD\xFEIl en gagne (5).\r\n17 BILLES\r\n>15\r\no\r\n2\r\n"
                       "Anne a (3 billes).\r\n3 BILLES\r\n");
    // Nine empty problems are 63 empty lines, each only CR LF.
    attendu += QByteArray(63, '\0').replace('\0', QByteArray("\r\n")); // nine empty problems
    QCOMPARE(coderlecon(l), attendu);
}

void TestLecons::lecture_data()
{
    QTest::addColumn<int>("lecon");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("statut");
    QTest::addColumn<int>("champslus");

    const QByteArray complet = coderlecon(leconcomplete());
    // Status 0 means a whole file, 1 a short or unreadable one, 2 a lesson number outside 1 to
    // 150.
    QTest::newRow("complète") << 4 << true << complet << 0 << 70;
    QTest::newRow("69 lignes") << 4 << true << premiereslignes(complet, 69) << 1 << 69;
    QTest::newRow("35 lignes") << 4 << true << premiereslignes(complet, 35) << 1 << 35;
    // The last line may lack its CR LF, and lines after the seventieth are ignored.
    QTest::newRow("sans CR LF final") << 4 << true << complet.chopped(2) << 0 << 70;
    QTest::newRow("lignes après la 70e ignorées") << 4 << true << complet + "en trop\r\nencore\r\n" << 0 << 70;
    // Lines ended by LF alone are read the same as CR LF.
    QTest::newRow("fins de ligne LF") << 4 << true << QByteArray(complet).replace("\r\n", "\n") << 0 << 70;
    QTest::newRow("fichier vide") << 4 << true << QByteArray() << 1 << 0;
    QTest::newRow("fichier absent") << 4 << false << QByteArray() << 1 << 0;
    QTest::newRow("leçon 0") << 0 << true << complet << 2 << 0;
    QTest::newRow("leçon 151") << 151 << true << complet << 2 << 0;
    QTest::newRow("leçon négative") << -3 << true << complet << 2 << 0;
    // Lesson 150 is the last one accepted.
    QTest::newRow("leçon 150") << 150 << true << complet << 0 << 70;
    // A file of more than a mebibyte is not read at all: no field is filled.
    QTest::newRow("taille absurde") << 4 << true << complet + QByteArray(1024 * 1024, 'x') << 1 << 0;
}

// The fields read before the end hold what the file holds; the others are empty,
// whatever the table held before.
void TestLecons::lecture()
{
    QFETCH(int, lecon);
    QFETCH(bool, present);
    QFETCH(QByteArray, octets);
    QFETCH(int, statut);
    QFETCH(int, champslus);

    DossierTemporaire d;
    // Only the lesson's own file is written; a row with present false leaves the folder empty.
    if (present)
        d.ecrire(QStringLiteral("LECON") + QString::number(lecon) + QStringLiteral(".QLV"), octets);
    etatsession &s = session();
    // Every field starts as "ancien" so that a field left unread shows up unless it is cleared.
    for (enonce &e : s.tableenonces)
        e = {QStringLiteral("ancien"), QStringLiteral("ancien"), QStringLiteral("ancien"), QStringLiteral("ancien"),
             QStringLiteral("ancien"), QStringLiteral("ancien"), QStringLiteral("ancien")};
    // 99 is no status the code returns, so any status left unset would be seen.
    s.coderetour = 99;
    s.leconcourante = lecon;

    lirelecon();

    QCOMPARE(s.coderetour, statut);
    const std::array<enonce, 10> attendu = leconcomplete();
    for (int i = 0; i < 70; ++i)
        QCOMPARE(champ(s.tableenonces, i), i < champslus ? champ(attendu, i) : QString());
}

void TestLecons::lectureDossierAuLieuDuFichier()
{
    DossierTemporaire d;
    // A folder with the lesson file's name cannot be read: status 1 and an empty table.
    QVERIFY(QDir(d.chemin()).mkdir(QStringLiteral("LECON9.QLV")));
    session().leconcourante = 9;
    lirelecon();
    QCOMPARE(session().coderetour, 1);
    QCOMPARE(session().tableenonces[0].textebase, QString());
}

// Bytes that are no lesson at all: one long line of every byte but the line ends,
// with a marker byte alone at the end.
void TestLecons::lectureOctetsQuelconques()
{
    QByteArray octets;
    // 20 rounds of the 254 bytes that are not CR or LF, with no line end anywhere: the whole file
    // is one line, so status 1.
    for (int tour = 0; tour < 20; ++tour)
        for (int o = 0; o < 256; ++o)
            if (o != '\r' && o != '\n')
                octets += static_cast<char>(o);
    octets += '\xFD';
    DossierTemporaire d;
    d.ecrire(QStringLiteral("LECON2.QLV"), octets);
    session().leconcourante = 2;
    lirelecon();
    QCOMPARE(session().coderetour, 1);
    const QString base = session().tableenonces[0].textebase;
    // Each byte gives one character and each 0xFD 0xFE pair gives two (CR LF), so the sizes agree.
    QCOMPARE(base.size(), octets.size());
    QCOMPARE(base.count(QStringLiteral("\r\n")), 20); // each 253 254 pair, not the last lone 253
    QCOMPARE(base.back(), QChar(0xFD));
    QCOMPARE(session().tableenonces[0].reponsebase, QString());
}

void TestLecons::ecriture_data()
{
    QTest::addColumn<tablelecon>("table");
    QTest::addColumn<char>("compte");

    // The count byte is a blank plus the number of problems that have both a text and a help
    // answer: '*' is 10, ')' 9, '(' 8, ' ' 0.
    QTest::newRow("dix complets") << leconcomplete() << '*';
    std::array<enonce, 10> l = leconcomplete();
    l[3].reponseaide.clear();
    QTest::newRow("une réponse d'aide vide") << l << ')';
    l = leconcomplete();
    for (enonce &e : l) {
        e.estimation.clear();
        e.information.clear();
        e.reponsebase.clear();
    }
    // Emptying the estimate, the information and the base answer leaves all ten counted.
    QTest::newRow("seuls le texte et la réponse d'aide comptent") << l << '*';
    l = leconcomplete();
    l[0].textebase.clear();
    l[9] = enonce{};
    QTest::newRow("texte vide et dernier emplacement vide") << l << '(';
    QTest::newRow("tout vide") << std::array<enonce, 10>{} << ' ';
}

// Lesson 3 saved with a level of 8 characters: the level and 7 blanks at offset 40,
// the count at 55, and the investigations count at 56 untouched.
void TestLecons::ecriture()
{
    QFETCH(tablelecon, table);
    QFETCH(char, compte);

    DossierTemporaire d;
    // '#' bytes show which catalogue bytes the write changes.
    const QByteArray avant(3000, '#');
    d.ecrire(QStringLiteral("lecon.lst"), avant);
    etatsession &s = session();
    // The disk image in the session must match the file after the write.
    s.cataloguelecons = avant;
    s.leconcourante = 3;
    s.tableenonces = table;
    MessagerieTest m;

    // A write that succeeds shows no message box.
    ecrirelecon(QStringLiteral("CE2, CM1"));

    QCOMPARE(s.coderetour, 0);
    QVERIFY(m.boites().isEmpty());
    QCOMPARE(d.lire(QStringLiteral("LECON3.QLV")), coderlecon(table));
    QByteArray attendu = avant;
    // Record 3 starts at (3 − 1) × 20 = 40; the level is padded to 15 bytes and the count sits at
    // 55.
    attendu.replace(40, 16, QByteArray("CE2, CM1       ") + compte);
    QCOMPARE(d.lire(QStringLiteral("lecon.lst")), attendu);
    QCOMPARE(s.cataloguelecons, attendu);

    // Reading the file back gives the table that was written, field by field.
    lirelecon();
    QCOMPARE(s.coderetour, 0);
    for (int i = 0; i < 70; ++i)
        QCOMPARE(champ(s.tableenonces, i), champ(table, i));
}

void TestLecons::ecritureCreeLeCatalogue()
{
    DossierTemporaire d;
    etatsession &s = session();
    s.leconcourante = 150;
    s.tableenonces = leconcomplete();
    ecrirelecon(QStringLiteral("CM2"));
    // With no catalogue on disk, the write creates one of 3000 blanks; lesson 150 lands at (150 −
    // 1) × 20 = 2980.
    QByteArray attendu(3000, ' ');
    attendu.replace(2980, 16, QByteArray("CM2            *"));
    QCOMPARE(d.lire(QStringLiteral("lecon.lst")), attendu);
    QCOMPARE(d.lire(QStringLiteral("LECON150.QLV")), coderlecon(leconcomplete()));
}

void TestLecons::ecritureImpossible()
{
    DossierTemporaire d;
    // A folder in the place of LECON3.QLV makes the lesson write fail.
    QVERIFY(QDir(d.chemin()).mkdir(QStringLiteral("LECON3.QLV")));
    QByteArray avant(3000, ' ');
    avant[55] = '*';
    d.ecrire(QStringLiteral("lecon.lst"), avant);
    etatsession &s = session();
    s.leconcourante = 3;
    s.tableenonces = leconcomplete();
    MessagerieTest m;

    ecrirelecon(QStringLiteral("CP"));

    // The failure sets status 1 and shows a single box naming the file with the platform's
    // separators.
    QCOMPARE(s.coderetour, 1);
    QCOMPARE(m.boites().size(), 1);
    const Boite b = m.boites().first();
    QCOMPARE(b.titre, QStringLiteral("Message"));
    QCOMPARE(b.icone, Icone::Exclamation);
    QCOMPARE(b.boutons, int(BoutonOk));
    QCOMPARE(b.texte, QStringLiteral("Impossible d'enregistrer le fichier\r\n« ")
                          + QDir::toNativeSeparators(d.fichier(QStringLiteral("LECON3.QLV"))) + QStringLiteral(" »."));
    // Nothing reached the disk: the level is recorded with no problems.
    QByteArray attendu = avant;
    // CP padded to 15 bytes, then a blank for a count of 0, over the '*' the record held before.
    attendu.replace(40, 16, QByteArray("CP              "));
    QCOMPARE(d.lire(QStringLiteral("lecon.lst")), attendu);
    QCOMPARE(nbenonces(3), 0);
    QVERIFY(QFileInfo(d.fichier(QStringLiteral("LECON3.QLV"))).isDir());
}

// lecon.lst missing and the disk full: the failure is told and no empty or cut
// catalogue is left behind.
void TestLecons::catalogueAbsentSurDisquePlein()
{
#ifdef QUENDRAL_LIMITE_TAILLE
    DossierTemporaire d;
    etatsession &s = session();
    s.cataloguelecons = QByteArray(3000, ' ');
    s.leconcourante = 5;
    MessagerieTest m;
    {
        // 100 bytes is far below the 3000 of the catalogue; the limit is lifted again when the
        // block ends.
        LimiteTailleFichier limite(100);
        QVERIFY(limite.active());
        // Genre 1 writes the investigations count of lesson 5.
        ecrireentree(1, QStringLiteral("CE1"), 2);
    }
    QCOMPARE(s.coderetour, 1);
    QCOMPARE(m.boites().size(), 1);
    QCOMPARE(m.boites().first().texte, QStringLiteral("Impossible d'enregistrer le fichier\r\n« ")
                                           + QDir::toNativeSeparators(d.fichier(QStringLiteral("lecon.lst")))
                                           + QStringLiteral(" »."));
    QVERIFY(!QFile::exists(d.fichier(QStringLiteral("lecon.lst"))));
    // No file at all is left in the folder, temporary or cut.
    QCOMPARE(QDir(d.chemin()).entryList(QDir::Files), QStringList{});
    // The same with room: made whole.
    ecrireentree(1, QStringLiteral("CE1"), 2);
    QCOMPARE(s.coderetour, 0);
    QCOMPARE(d.lire(QStringLiteral("lecon.lst")).size(), 3000);
#else
    QSKIP("no way to fill the disk here");
#endif
}

// A save that fails half-way (the disk refuses more bytes) leaves the previous
// file whole, and the catalogue counts the problems of that file.
void TestLecons::ecritureImpossibleGardeLAncienFichier()
{
#ifdef QUENDRAL_LIMITE_TAILLE
    DossierTemporaire d;
    std::array<enonce, 10> ancienne = leconcomplete();
    // The old file holds six complete problems, and empty problems 7 to 10.
    for (size_t k = 6; k < 10; ++k)
        ancienne[k] = enonce{};
    const QByteArray anciensoctets = coderlecon(ancienne);
    d.ecrire(QStringLiteral("LECON8.QLV"), anciensoctets);
    d.ecrire(QStringLiteral("lecon.lst"), QByteArray(3000, ' '));

    etatsession &s = session();
    s.leconcourante = 8;
    s.tableenonces = leconcomplete();
    for (enonce &e : s.tableenonces)
        e.textebase += QString(400, QLatin1Char('z'));
    QVERIFY(coderlecon(s.tableenonces).size() > 4000);
    MessagerieTest m;

    {
        // A limit well under the new file but above the catalogue's offsets.
        LimiteTailleFichier limite(3000);
        // 3000 bytes lets the catalogue be rewritten in full but not the new lesson file.
        QVERIFY(limite.active());
        ecrirelecon(QStringLiteral("CE1"));
    }

    QCOMPARE(s.coderetour, 1);
    QCOMPARE(m.boites().size(), 1);
    QCOMPARE(d.lire(QStringLiteral("LECON8.QLV")), anciensoctets);
    // Only the old lesson file and the catalogue remain.
    QCOMPARE(QDir(d.chemin()).entryList(QDir::Files).size(), 2); // no temporary file left
    lirecatalogue();
    // The catalogue gets the new level but the count of the file kept on disk, 6.
    QCOMPARE(nbenonces(8), 6);
    QCOMPARE(niveaulecon(8), QStringLiteral("CE1"));
#else
    QSKIP("needs a file size limit");
#endif
}

void TestLecons::lireCatalogue_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QByteArray>("image");

    QByteArray entier(3000, ' ');
    // Record 1 holds 10 problems ('*') and 2 investigations ('"'); record 150 holds 6 problems
    // ('&') and 0 ('').
    entier.replace(0, 17, QByteArray("CE1            *\""));
    entier.replace(2980, 17, QByteArray("CM2            & "));
    QTest::newRow("complet") << true << entier << entier;
    QTest::newRow("absent") << false << QByteArray() << QByteArray(3000, ' ');
    // A short file is padded with blanks to 3000 bytes, and a long one is cut to 3000.
    QTest::newRow("court") << true << QByteArray("CP             *")
                           << QByteArray("CP             *") + QByteArray(2984, ' ');
    QTest::newRow("trop long") << true << entier + "en trop" << entier;
}

void TestLecons::lireCatalogue()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, octets);
    QFETCH(QByteArray, image);
    DossierTemporaire d;
    if (present)
        d.ecrire(QStringLiteral("LECON.LST"), octets); // found without regard to case
    // 'q' bytes show any part of the image that reading leaves unchanged.
    session().cataloguelecons = QByteArray(3000, 'q');
    lirecatalogue();
    QCOMPARE(session().cataloguelecons, image);
}

void TestLecons::comptes_data()
{
    QTest::addColumn<int>("lecon");
    QTest::addColumn<QByteArray>("entree");
    QTest::addColumn<int>("enonces");
    QTest::addColumn<int>("enquetes");
    QTest::addColumn<QString>("niveau");

    QTest::newRow("complète") << 1 << QByteArray("CE1            *\"   ") << 10 << 2 << QStringLiteral("CE1");
    QTest::newRow("blancs") << 2 << QByteArray(20, ' ') << 0 << 0 << QString();
    // Count bytes below the blank (0x05, 0x1F) read as 0, and the level loses its leading and
    // trailing blanks.
    QTest::newRow("code sous le blanc") << 75 << QByteArray("  CM1 \xE9t\xE9      \x05\x1F   ") << 0 << 0
                                        << QStringLiteral("CM1 été");
    // '%' is 5 problems and '!' 1 investigation, each its byte minus the blank.
    QTest::newRow("comptes partiels") << 150 << QByteArray("niveau quinze c%!   ") << 5 << 1
                                      << QStringLiteral("niveau quinze c");
}

void TestLecons::comptes()
{
    QFETCH(int, lecon);
    QFETCH(QByteArray, entree);
    QFETCH(int, enonces);
    QFETCH(int, enquetes);
    QFETCH(QString, niveau);
    reinitialisersession();
    session().cataloguelecons.replace((lecon - 1) * 20, 20, entree);
    QCOMPARE(nbenonces(lecon), enonces);
    QCOMPARE(nbenquetes(lecon), enquetes);
    QCOMPARE(niveaulecon(lecon), niveau);
    // Lessons 0, 151 and −1 have no record: counts 0 and an empty level.
    for (int horsplage : {0, 151, -1}) {
        QCOMPARE(nbenonces(horsplage), 0);
        QCOMPARE(nbenquetes(horsplage), 0);
        QCOMPARE(niveaulecon(horsplage), QString());
    }
}

void TestLecons::ecrireEntree_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("lecon");
    QTest::addColumn<int>("genre");
    QTest::addColumn<QString>("niveau");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QByteArray>("champ"); // the 17 bytes from the record's start

    // Genre 0 writes the problems byte (7 as '\''), genre 1 the investigations byte (2 as '"');
    // the other byte keeps its 'x'.
    QTest::newRow("problèmes") << true << 3 << 0 << QStringLiteral("CE2") << 7
                               << QByteArray("CE2            'x");
    QTest::newRow("enquêtes") << true << 3 << 1 << QStringLiteral("CE2") << 2
                              << QByteArray("CE2            x\"");
    // The level is trimmed, then cut to 15 bytes: "Cours moyen deu".
    QTest::newRow("niveau rogné et coupé") << true << 10 << 0 << QStringLiteral("  Cours moyen deuxième année ") << 10
                                           << QByteArray("Cours moyen deu*x");
    QTest::newRow("accents") << true << 1 << 1 << QStringLiteral("CM1 été") << 0
                             << QByteArray("CM1 \xE9t\xE9        x ");
    // With no file, the catalogue is written from the blank image.
    QTest::newRow("fichier absent") << false << 150 << 0 << QStringLiteral("CP") << 10
                                    << QByteArray("CP             * ");
    // Lesson 0 or a genre other than 0 and 1 changes nothing, in the image or on disk.
    QTest::newRow("leçon 0 ignorée") << true << 0 << 0 << QStringLiteral("CP") << 10 << QByteArray();
    QTest::newRow("genre inconnu ignoré") << true << 3 << 2 << QStringLiteral("CP") << 10 << QByteArray();
}

// Only the level and the one count byte change, in the file and in the image.
void TestLecons::ecrireEntree()
{
    QFETCH(bool, present);
    QFETCH(int, lecon);
    QFETCH(int, genre);
    QFETCH(QString, niveau);
    QFETCH(int, nombre);
    QFETCH(QByteArray, champ);

    DossierTemporaire d;
    const QByteArray avant = present ? QByteArray(3000, 'x') : QByteArray(3000, ' ');
    if (present)
        d.ecrire(QStringLiteral("lecon.lst"), avant);
    session().cataloguelecons = avant;
    session().leconcourante = lecon;

    ecrireentree(genre, niveau, nombre);

    QByteArray attendu = avant;
    if (!champ.isEmpty())
        attendu.replace((lecon - 1) * 20, champ.size(), champ);
    QCOMPARE(session().cataloguelecons, attendu);
    // No file is expected when the entry was ignored and none existed before.
    if (present || !champ.isEmpty())
        QCOMPARE(d.lire(QStringLiteral("lecon.lst")), attendu);
}

void TestLecons::notes_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("texte");
    // The expected notes come from a data file of 19 rows, each a number, a short title and a
    // text.
    const QList<QStringList> table = lireTableEssai(donneeEssai(QStringLiteral("notesinfo.txt")));
    QCOMPARE(table.size(), 19);
    for (const QStringList &l : table) {
        QCOMPARE(l.size(), 3);
        QTest::addRow("%s", qPrintable(l[0])) << l[0].toInt() << l[1] << l[2];
    }
}

// The 19 notes whole, short title and text, at their numbers.
void TestLecons::notes()
{
    QFETCH(int, numero);
    QFETCH(QString, titre);
    QFETCH(QString, texte);
    // The note number indexes notesinfo() directly.
    const noteinfo &n = notesinfo()[static_cast<size_t>(numero)];
    QCOMPARE(n.titrecourt, titre);
    QCOMPARE(n.textenote, texte);
    for (const noteinfo &autre : notesinfo()) {
        QVERIFY(!autre.titrecourt.isEmpty());
        QVERIFY(!autre.textenote.isEmpty());
    }
}

// The shipped data folder: a catalogue of exactly 3000 bytes whose counts agree with
// the lesson files and investigation records that are shipped beside it.
void TestLecons::donneesLivrees()
{
    // The shipped data folder is given by the environment; the test fails without it.
    const QString donnees = qEnvironmentVariable("QUENDRAL_DONNEES");
    QVERIFY(!donnees.isEmpty());
    reinitialisersession();
    etatsession &s = session();
    s.dossierdonnees = donnees + QLatin1Char('/');

    QFile catalogue(dossier::fichierFixe(s.dossierdonnees, QStringLiteral("lecon.lst")));
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    QCOMPARE(catalogue.size(), 3000);
    QFile tazmir(dossier::fichierFixe(s.dossierdonnees, QStringLiteral("tazmir")));
    QVERIFY(tazmir.open(QIODevice::ReadOnly));
    // tazmir is read as a fixed-size file and its size is checked as is.
    QCOMPARE(tazmir.size(), 158 * 30);

    lirecatalogue();
    for (int n = 1; n <= 150; ++n) {
        const QByteArray entree = s.cataloguelecons.mid((n - 1) * 20, 20);
        // The last three bytes of every record are blanks.
        QVERIFY2(entree.endsWith("   "), qPrintable(QStringLiteral("leçon %1").arg(n)));
        s.leconcourante = n;
        if (QFileInfo::exists(::fichierlecon(n))) {
            lirelecon();
            // The catalogue counts a problem only when both its text and its help answer are
            // filled.
            const int complets = static_cast<int>(std::count_if(
                s.tableenonces.begin(), s.tableenonces.end(),
                [](const enonce &e) { return !e.textebase.isEmpty() && !e.reponseaide.isEmpty(); }));
            QVERIFY2(nbenonces(n) == complets, qPrintable(QStringLiteral("leçon %1").arg(n)));
            // A lesson counted full must also read with status 0 and no empty field.
            if (nbenonces(n) == 10) {
                QVERIFY2(s.coderetour == 0, qPrintable(QStringLiteral("leçon %1").arg(n)));
                for (int i = 0; i < 70; ++i)
                    QVERIFY2(!champ(s.tableenonces, i).isEmpty(),
                             qPrintable(QStringLiteral("leçon %1, ligne %2").arg(n).arg(i + 1)));
            }
        } else {
            QVERIFY2(nbenonces(n) == 0, qPrintable(QStringLiteral("leçon %1 sans fichier").arg(n)));
        }
        const paireenquetes p = lireenquetes(n);
        QCOMPARE(s.coderetour, 0);
        const bool deux = enquetepresente(p.premiere) && enquetepresente(p.seconde);
        // The investigations count is 2 exactly when both records are present, and 0 when neither
        // is.
        QVERIFY2((nbenquetes(n) == 2) == deux, qPrintable(QStringLiteral("enquêtes de la leçon %1").arg(n)));
        if (!enquetepresente(p.premiere) && !enquetepresente(p.seconde))
            QVERIFY2(nbenquetes(n) == 0, qPrintable(QStringLiteral("enquêtes de la leçon %1").arg(n)));
    }
}

QTEST_GUILESS_MAIN(TestLecons)
#include "tst_lecons.moc"
