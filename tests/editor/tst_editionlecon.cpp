// The lesson editor's work on whole lessons and on investigation codes, without
// its screen: the recount, the lessons that may be deleted, the deletion, the code
// of an investigation and the rules of its boxes.
#include "core/etatsession.h"
#include "core/texte.h"
#include "editor/editionenquete.h"
#include "editor/editionlecon.h"
#include "investigations/enquetes.h"
#include "investigations/indices.h"
#include "problems/lecons.h"

#include "support/dossiertemporaire.h"
#include "support/messagerietest.h"

#include <QRandomGenerator>
#include <QtTest/QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Ten identical problems with all seven fields filled; rows copy it and empty one field to spoil
// one problem.
std::array<enonce, 10> leconpleine()
{
    std::array<enonce, 10> e;
    for (auto &p : e)
        p = {QStringLiteral("Luc a (de plus) 3 billes que Anne, combien en a-t-il ?"), QStringLiteral("4 BILLES"),
             QStringLiteral("1/4/9/20"), QStringLiteral("b"), QStringLiteral("2"),
             QStringLiteral("Anne a (en tout) 3 billes et 1 bille."), QStringLiteral("4 BILLES")};
    return e;
}

// Builds a 15-byte code: the nth value goes to byte n, a negative value leaves that byte blank,
// and bytes past the list stay blank; code({'g', 110, 140, -1, -1, 100}) has blanks at bytes 3 and
// 4 and from 6 to 14.
QByteArray code(std::initializer_list<int> octets)
{
    QByteArray c(15, ' ');
    int i = 0;
    for (int o : octets) {
        if (o >= 0)
            c[i] = static_cast<char>(o);
        ++i;
    }
    return c;
}

} // namespace

class TestEditionLecon : public QObject {
    Q_OBJECT
private slots:
    void compterproblemes_data();
    void compterproblemes();
    void recompte();
    void recomptePremiereOuverture();
    void supprimable_data();
    void supprimable();
    void suppression();
    void arretEntreLesDeuxEcritures();
    void codeenquete();
    void lirecode();
    void refusboites_data();
    void refusboites();
    void aidereponseestimation();
};

void TestEditionLecon::compterproblemes_data()
{
    // The rows show that counting stops at the first problem with an empty line: an empty line in
    // problem 3 gives 2, in problem 1 gives 0, in problem 10 gives 9.
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("compte");
    const QByteArray pleine = coderlecon(leconpleine());
    QTest::newRow("dix problèmes") << pleine << 10;
    std::array<enonce, 10> e = leconpleine();
    e[2].estimation.clear();
    QTest::newRow("ligne vide au problème 3") << coderlecon(e) << 2;
    e = leconpleine();
    e[0].reponseaide.clear();
    QTest::newRow("ligne vide au problème 1") << coderlecon(e) << 0;
    e = leconpleine();
    e[9].information.clear();
    QTest::newRow("ligne vide au problème 10") << coderlecon(e) << 9;
    // Cuts the last problem's help answer and the two bytes of the line end after it, leaving 69
    // of the 70 lines of ten seven-line problems; such a truncated file counts 0, not 9.
    QTest::newRow("69 lignes") << pleine.left(pleine.size() - 2 - leconpleine()[9].reponseaide.size()) << 0;
    QTest::newRow("fichier vide") << QByteArray() << 0;
}

void TestEditionLecon::compterproblemes()
{
    QFETCH(QByteArray, octets);
    QFETCH(int, compte);
    QCOMPARE(editionlecon::compterproblemes(octets), compte);
}

// The recount writes every lesson's counts into lecon.lst and keeps its levels and
// its reserved bytes.
void TestEditionLecon::recompte()
{
    // lecon.lst holds one 20-byte record per lesson: the level in bytes 0 to 14, the problem count
    // at 15, the investigation count at 16 and bytes 17 to 19 reserved; a count n is stored as the
    // byte 32 + n, so zero is a blank.
    DossierTemporaire d;
    QByteArray catalogue(3000, ' ');
    catalogue.replace(0, 6, "CE2 ok");
    catalogue[15] = '*';              // lesson 1 said complete: it has no file
    catalogue.replace(2 * 20 + 17, 3, "xyz"); // reserved bytes of lesson 3
    d.ecrire(QStringLiteral("lecon.lst"), catalogue);
    d.ecrire(QStringLiteral("LECON2.QLV"), coderlecon(leconpleine()));
    std::array<enonce, 10> e = leconpleine();
    e[2].texteaide.clear();
    d.ecrire(QStringLiteral("LECON3.QLV"), coderlecon(e));
    // tazmir holds 30-byte records of two 15-byte codes each, with lesson n at record n + 7: 158
    // records reach lesson 150, and lesson 2 starts at byte 30 × 9 = 270.
    QByteArray tazmir(158 * 30, ' ');
    tazmir.replace(30 * (2 + 7), 15, code({'g'}));            // lesson 2: first code only
    tazmir.replace(30 * (3 + 7) + 15, 15, code({'f'}));       // lesson 3: second code only
    tazmir.replace(30 * (4 + 7), 15, code({'e'}));            // "e" does not count
    d.ecrire(QStringLiteral("tazmir"), tazmir);

    QVERIFY(editionlecon::recompterlecons());
    const QByteArray apres = d.lire(QStringLiteral("lecon.lst"));
    QCOMPARE(apres.size(), 3000);
    QCOMPARE(apres.left(15), QByteArray("CE2 ok         "));
    // Lesson 1 has no LECON1.QLV and no code, so its '*' becomes a blank.
    QCOMPARE(apres.mid(15, 2), QByteArray("  "));
    // Lesson 2: ten problems give 32 + 10, '*'; its first code alone gives 32 + 1, '!'.
    QCOMPARE(apres.mid(20 + 15, 2), QByteArray("*!"));
    // Lesson 3: problem 3's empty help text stops the count at 2, giving '"'; its second code
    // alone also gives '"', and its reserved "xyz" is kept.
    QCOMPARE(apres.mid(40 + 15, 5), QByteArray("\"\"xyz"));
    QCOMPARE(apres.at(40 + 15), char(32 + 2));
    // Lesson 4 has no file and only an "e" code, so both counts are blank.
    QCOMPARE(apres.mid(60 + 15, 2), QByteArray("  "));
    // The recount also leaves the bytes it wrote in the session's copy of the catalogue.
    QCOMPARE(session().cataloguelecons, apres);
}

// No lesson files and no tazmir: every count is a blank, the levels stay.
void TestEditionLecon::recomptePremiereOuverture()
{
    DossierTemporaire d;
    QByteArray catalogue(3000, ' ');
    // All 150 records claim ten problems and two codes under level CM1.
    for (int n = 0; n < 150; ++n) {
        catalogue.replace(n * 20, 3, "CM1");
        catalogue[n * 20 + 15] = '*';
        catalogue[n * 20 + 16] = '"';
    }
    d.ecrire(QStringLiteral("lecon.lst"), catalogue);
    QVERIFY(editionlecon::recompterlecons());
    const QByteArray apres = d.lire(QStringLiteral("lecon.lst"));
    for (int n = 0; n < 150; ++n) {
        QCOMPARE(apres.mid(n * 20, 15), QByteArray("CM1            "));
        // With no files to read, both counts and the reserved bytes come out blank while the level
        // stays.
        QCOMPARE(apres.mid(n * 20 + 15, 5), QByteArray(5, ' '));
    }
}

void TestEditionLecon::supprimable_data()
{
    QTest::addColumn<int>("lecon");
    QTest::addColumn<bool>("oui");
    // The rows sit on the edges of the ranges: 1 to 10, 21 to 30, 41 to 50, 61 to 75, 91 to 105
    // and 121 to 135 may not be deleted, nor 0 and 151, which lie outside the 150 lessons.
    for (int n : {1, 5, 10, 21, 30, 41, 50, 61, 75, 91, 105, 121, 135, 0, 151})
        QTest::addRow("%d", n) << n << false;
    // Deletable: 11 to 20, 31 to 40, 51 to 60, 76 to 90, 106 to 120 and 136 to 150.
    for (int n : {11, 15, 20, 31, 40, 51, 60, 76, 90, 106, 120, 136, 150})
        QTest::addRow("%d", n) << n << true;
}

void TestEditionLecon::supprimable()
{
    QFETCH(int, lecon);
    QFETCH(bool, oui);
    QCOMPARE(editionlecon::leconsupprimable(lecon), oui);
}

// Deleting the problems removes the file and records 0 with the level; deleting
// the investigations writes two empty codes and leaves the other records alone.
void TestEditionLecon::suppression()
{
    DossierTemporaire d;
    MessagerieTest messages;
    QByteArray catalogue(3000, ' ');
    // Lesson 15's record starts at 14 × 20 = 280; bytes 295 and 296 claim ten problems and two
    // codes.
    catalogue[14 * 20 + 15] = '*';
    catalogue[14 * 20 + 16] = '"';
    d.ecrire(QStringLiteral("lecon.lst"), catalogue);
    d.ecrire(QStringLiteral("LECON15.QLV"), coderlecon(leconpleine()));
    // Every byte of tazmir is 'k', so any change outside lesson 15's record shows up in the
    // comparison below.
    QByteArray tazmir(158 * 30, 'k');
    d.ecrire(QStringLiteral("tazmir"), tazmir);
    // Loads the catalogue into the session and selects lesson 15 as the one the deletions work on.
    lirecatalogue();
    session().leconcourante = 15;

    QVERIFY(editionlecon::supprimerlecon(editionlecon::modeproblemes, QStringLiteral("CE1")));
    QVERIFY(!QFile::exists(d.fichier(QStringLiteral("LECON15.QLV"))));
    // The record now holds the given level padded to 15 bytes, a blank problem count and the
    // untouched '"'.
    QCOMPARE(d.lire(QStringLiteral("lecon.lst")).mid(14 * 20, 17), QByteArray("CE1             \""));

    QVERIFY(editionlecon::supprimerlecon(editionlecon::modeenquetes, QStringLiteral("CE1")));
    const QByteArray apres = d.lire(QStringLiteral("tazmir"));
    // Lesson 15's 30 bytes start at 30 × 22 = 660; only they may turn blank.
    tazmir.replace(30 * (15 + 7), 30, QByteArray(30, ' '));
    QCOMPARE(apres, tazmir);
    QCOMPARE(d.lire(QStringLiteral("lecon.lst")).mid(14 * 20 + 15, 2), QByteArray("  "));
    QVERIFY(messages.boites().isEmpty());
}

// The program stopped at any moment while a lesson is saved with more problems,
// with fewer, or deleted: lecon.lst never counts a problem that the lesson file on
// disk does not hold, so that no pupil is ever offered a lesson that is not there.
// A child process saves in a loop and is killed after a random delay, many times.
void TestEditionLecon::arretEntreLesDeuxEcritures()
{
    DossierTemporaire d;
    MessagerieTest messages;
    d.ecrire(QStringLiteral("lecon.lst"), QByteArray(3000, ' '));
    lirecatalogue();
    session().leconcourante = 15;
    const std::array<enonce, 10> pleine = leconpleine();
    std::array<enonce, 10> neuf = pleine;
    neuf[9] = enonce{};
    // A fixed seed gives the same sequence of delays on every run.
    QRandomGenerator hasard(18);
    // compte[n] tallies how often the catalogue said n problems after a kill.
    int compte[11] = {};
    for (int essai = 0; essai < 200; ++essai) {
        const pid_t enfant = fork();
        QVERIFY(enfant >= 0);
        // The child never leaves this loop; only the kill ends it, so it never returns into the
        // test runner.
        if (enfant == 0) {
            for (;;) {
                // Each turn saves ten problems, lowers to nine by saving with the tenth emptied,
                // then deletes the lesson.
                session().tableenonces = pleine;
                ecrirelecon(QStringLiteral("CE1"));
                session().tableenonces = neuf;
                ecrirelecon(QStringLiteral("CE1"));
                editionlecon::supprimerlecon(editionlecon::modeproblemes, QStringLiteral("CE1"));
            }
        }
        // Sleeps 500 to 24 999 microseconds, so the kill lands somewhere inside the child's loop.
        usleep(static_cast<useconds_t>(hasard.bounded(500, 25000)));
        kill(enfant, SIGKILL);
        int etat = 0;
        // Reaps the child before reading, so none of its writes is still going on.
        waitpid(enfant, &etat, 0);
        // Byte 14 × 20 + 15 = 295 is lesson 15's problem count, stored as 32 + n.
        const int catalogue = d.lire(QStringLiteral("lecon.lst")).at(14 * 20 + 15) - 32;
        const int surdisque = editionlecon::compterproblemes(d.lire(QStringLiteral("LECON15.QLV")));
        QVERIFY2(catalogue <= surdisque, qPrintable(QStringLiteral("essai %1 : lecon.lst compte %2, le fichier en a %3")
                                                        .arg(essai)
                                                        .arg(catalogue)
                                                        .arg(surdisque)));
        // clamp keeps the index inside the array even if the byte is below 32 or above 42.
        ++compte[std::clamp(catalogue, 0, 10)];
    }
    // The kills fell in both of the loop's lowerings (to 9, and to 0 by the deletion).
    QVERIFY2(compte[0] > 0 && compte[9] > 0, qPrintable(QStringLiteral("%1 %2").arg(compte[0]).arg(compte[9])));
}

// Three children, 10 to 40 games, clues 0, 5 and 12.
void TestEditionLecon::codeenquete()
{
    const QByteArray c = editionenquete::codeenquete(3, 10, 40, {0, 5, 12});
    // Every field is 100 plus its value: 3 children give 103, 'g'; 10 and 40 games give 110 and
    // 140; bytes 3 and 4 stay blank; clues 0, 5 and 12 give 100, 105 and 112.
    QCOMPARE(c, code({'g', 110, 140, -1, -1, 100, 105, 112}));
    QCOMPARE(c.size(), 15);
    // Seven clues: the first six are kept.
    const QByteArray sept = editionenquete::codeenquete(2, 0, 99, {1, 2, 3, 4, 5, 6, 7});
    QCOMPARE(sept.mid(5), QByteArray("efghij    "));
    // 2 children and 0 to 99 games give 102, 100 and 199.
    QCOMPARE(sept.left(3), QByteArray("fd\xc7"));
}

void TestEditionLecon::lirecode()
{
    // Reading undoes the coding: each byte minus 100, back as text, and the clues as a list.
    const editionenquete::Champs c = editionenquete::lirecode(code({'g', 110, 140, -1, -1, 100, 105, 112}));
    QCOMPARE(c.enfants, QStringLiteral("3"));
    QCOMPARE(c.basse, QStringLiteral("10"));
    QCOMPARE(c.haute, QStringLiteral("40"));
    QCOMPARE(c.indices, QList<int>({0, 5, 12}));
    const editionenquete::Champs vide = editionenquete::lirecode(QByteArray(15, ' '));
    // A blank code gives empty fields and no clues.
    QVERIFY(vide.enfants.isEmpty() && vide.basse.isEmpty() && vide.haute.isEmpty() && vide.indices.isEmpty());
}

void TestEditionLecon::refusboites_data()
{
    QTest::addColumn<int>("boite");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("basse");
    QTest::addColumn<QString>("message");
    const QString individus = QStringLiteral("L'élève doit compléter la fiche de 2 à 4 individus.\r\nÉcrire 2, 3 ou 4.");
    const QString entre = QStringLiteral("Écrire un nombre entre 0 et 99.");
    // Box 0 takes the number of children, which must be 2, 3 or 4; empty is refused too.
    QTest::newRow("5 enfants") << 0 << "5" << "" << individus;
    QTest::newRow("1 enfant") << 0 << "1" << "" << individus;
    QTest::newRow("aucun enfant") << 0 << "" << "" << individus;
    QTest::newRow("3 enfants") << 0 << "3" << "" << QString();
    QTest::newRow("basse vide") << 1 << "" << "" << entre;
    QTest::newRow("basse 0") << 1 << "0" << "" << QString();
    // Box 2 takes the high number in texte and compares it with the low one in basse, which must
    // be strictly smaller: 30 to 30 is refused, 10 to 40 is accepted.
    QTest::newRow("haute vide") << 2 << "" << "10" << entre;
    QTest::newRow("30 à 30") << 2 << "30" << "30" << QStringLiteral("Le second nombre doit être plus grand que le premier.");
    QTest::newRow("40 à 30") << 2 << "30" << "40" << QStringLiteral("Le second nombre doit être plus grand que le premier.");
    QTest::newRow("10 à 40") << 2 << "40" << "10" << QString();
}

void TestEditionLecon::refusboites()
{
    QFETCH(int, boite);
    QFETCH(QString, texte);
    QFETCH(QString, basse);
    QFETCH(QString, message);
    initialiserdossier();
    // An empty message means the box is accepted.
    QCOMPARE(editionenquete::refus(boite, texte, basse), message);
}

void TestEditionLecon::aidereponseestimation()
{
    initialiserdossier();
    // After an estimation of the form ">25", leading blanks included, the help for box 3 asks for
    // o or n and repeats the number.
    QCOMPARE(editionlecon::aidechamp(3, 1, QStringLiteral("  >25")),
             QStringLiteral("Écrire « o » (oui) si la réponse est plus grand que 25.\r\n"
                            "Écrire « n » (non) si la réponse n'est pas plus grand que 25."));
    // For box 0 with 10 as second argument, the help ends with a sentence about difficulty.
    QVERIFY(editionlecon::aidechamp(0, 10, {}).endsWith(
        QStringLiteral("Ce problème est moyennement très difficile.  Il sera réussi sans aide par moins de 20 % du groupe.")));
}

QTEST_GUILESS_MAIN(TestEditionLecon)
#include "tst_editionlecon.moc"
