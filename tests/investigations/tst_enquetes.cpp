/*
 * Exercises the enquetes functions that read, write and lay out the investigation file. Each test
 * makes a DossierTemporaire and writes a file named tazmir in either case, made of 30-byte records
 * that each hold two 15-byte codes. Records start at -7, so lesson L sits at byte 30 * (L + 7).
 * The fixture's codes name their own record, so lireenquetes, ecrireenquetes, lirecodesenquetes
 * and preparerenquetes can be checked by which record lands where, along with
 * session().coderetour. enquetepresente and enqueteutilisable are checked on raw codes.
 */
#include "investigations/enquetes.h"

#include "core/etatsession.h"
#include "core/hasard.h"
#include "core/texte.h"

#include "problems/limitetaillefichier.h"
#include "support/dossiertemporaire.h"

#include <QSet>
#include <QtTest/QtTest>

namespace {

// The codes of record L in the fixture file: they name their record, so a slot
// tells which record it came from ("R-6A..........", "R-6B..........").
QByteArray codefixture(int enregistrement, char lettre)
{
    // For example, record -6 with letter 'A' gives "R-6A" padded with dots to 15 bytes.
    return (QByteArray("R") + QByteArray::number(enregistrement) + lettre).leftJustified(15, '.');
}

// Records -7 to 150 (158 by default) at 30 bytes each make 4740 bytes, with record L at byte 30 *
// (L + 7).
QByteArray tazmirfixture(int enregistrements = 158)
{
    QByteArray octets;
    for (int l = -7; l < enregistrements - 7; ++l)
        octets += codefixture(l, 'A') + codefixture(l, 'B');
    return octets;
}

// The record a fixture code came from, and its letter.
int enregistrementde(const QByteArray &code, char *lettre = nullptr)
{
    // The first dot ends the name, so the letter sits just before it and the number between 'R'
    // and the letter: "R-6A..." gives fin 4, letter 'A' and mid(1, 2) = "-6".
    const qsizetype fin = code.indexOf('.');
    if (lettre)
        *lettre = code.at(fin - 1);
    return code.mid(1, fin - 2).toInt();
}

} // namespace

class TestEnquetes : public QObject {
    Q_OBJECT
private slots:
    void tableRevision_data();
    void tableRevision();

    void lecture_data();
    void lecture();
    void lectureFichierAbsent();
    // The two codes of a lesson, as the lesson editor shows them.
    void lectureDansLEditeur();

    void ecriture_data();
    void ecriture();
    void ecritureCreeLeFichier();
    void ecritureRefusee_data();
    void ecritureRefusee();
    void ecritureDisquePlein();

    void preparation_data();
    void preparation();
    void preparationPlages_data();
    void preparationPlages();
    void preparationSansFichier();
    void preparationHorsPlage_data();
    void preparationHorsPlage();

    void presente_data();
    void presente();
    void utilisable_data();
    void utilisable();
};

void TestEnquetes::tableRevision_data()
{
    // position is 1-based into tablerevision, and enregistrement is the record it names.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("enregistrement");
    // The table runs in stretches of consecutive records: positions 1 to 18 give -7 to 10,
    // positions 19 to 28 give 21 to 30, and so on, with a gap between stretches.
    const QList<QPair<int, int>> cas = {{1, -7},  {8, 0},   {18, 10}, {19, 21},  {28, 30},  {29, 41},
                                        {38, 50}, {39, 61}, {53, 75}, {54, 91},  {68, 105}, {69, 121},
                                        {83, 135}};
    for (const auto &c : cas)
        QTest::addRow("position %d", c.first) << c.first << c.second;
}

void TestEnquetes::tableRevision()
{
    QFETCH(int, position);
    QFETCH(int, enregistrement);
    QCOMPARE(tablerevision[static_cast<size_t>(position - 1)], enregistrement);
    // Besides the sampled entries, the whole table must rise strictly.
    for (size_t i = 1; i < tablerevision.size(); ++i)
        QVERIFY(tablerevision[i] > tablerevision[i - 1]);
}

void TestEnquetes::lecture_data()
{
    // statut is the expected coderetour: 0 when both codes were read, 1 otherwise.
    QTest::addColumn<int>("enregistrement");
    QTest::addColumn<int>("taillefichier");
    QTest::addColumn<bool>("premierelue");
    QTest::addColumn<bool>("secondelue");
    QTest::addColumn<int>("statut");

    QTest::newRow("révision -7") << -7 << 4740 << true << true << 0;
    QTest::newRow("révision 0") << 0 << 4740 << true << true << 0;
    QTest::newRow("leçon 1") << 1 << 4740 << true << true << 0;
    QTest::newRow("leçon 150") << 150 << 4740 << true << true << 0;
    // Records below -7 or above 150 are refused without reading.
    QTest::newRow("-8 hors plage") << -8 << 4740 << false << false << 1;
    QTest::newRow("151 hors plage") << 151 << 4740 << false << false << 1;
    // 3000 bytes hold 100 records, the last being 92, so record 120 lies past the end.
    QTest::newRow("après la fin d'un fichier court") << 120 << 30 * 100 << false << false << 1;
    // A file cut in the middle of record 92's second code still returns the first code, with
    // coderetour 1.
    QTest::newRow("coupé au milieu") << 92 << 30 * 99 + 15 << true << false << 1;
    QTest::newRow("dernier d'un fichier court") << 92 << 30 * 100 << true << true << 0;
}

void TestEnquetes::lecture()
{
    QFETCH(int, enregistrement);
    QFETCH(int, taillefichier);
    QFETCH(bool, premierelue);
    QFETCH(bool, secondelue);
    QFETCH(int, statut);

    DossierTemporaire d;
    d.ecrire(QStringLiteral("TAZMIR"), tazmirfixture().left(taillefichier)); // found without regard to case
    // Starting from 99 shows that lireenquetes sets coderetour itself in every case.
    session().coderetour = 99;
    const paireenquetes p = lireenquetes(enregistrement);
    QCOMPARE(session().coderetour, statut);
    // A code that could not be read comes back as 15 blanks.
    QCOMPARE(p.premiere, premierelue ? codefixture(enregistrement, 'A') : QByteArray(15, ' '));
    QCOMPARE(p.seconde, secondelue ? codefixture(enregistrement, 'B') : QByteArray(15, ' '));
}

void TestEnquetes::lectureFichierAbsent()
{
    DossierTemporaire d;
    const paireenquetes p = lireenquetes(5);
    QCOMPARE(session().coderetour, 1);
    // A missing file counts as a failed read, and both codes come back as enquetevide.
    QCOMPARE(p.premiere, enquetevide());
    QCOMPARE(p.seconde, enquetevide());
    QCOMPARE(enquetevide(), QByteArray(15, ' '));
}

void TestEnquetes::lectureDansLEditeur()
{
    DossierTemporaire d;
    QByteArray tazmir(158 * 30, ' ');
    const QByteArray premiere = QByteArray("gdx  \x65\x66\x67").leftJustified(15);
    // bytes 130..133: clues 30 to 33, which the code page shows as other characters
    const QByteArray seconde = QByteArray("hnv  \x82\x83\x84\x85").leftJustified(15);
    // Lesson 12's record is the one at byte 30 * (12 + 7); every other record is blank.
    tazmir.replace(30 * (12 + 7), 30, premiere + seconde);
    d.ecrire(QStringLiteral("tazmir"), tazmir);
    etatsession &s = session();
    s.tableenonces[5].texteaide = QStringLiteral("ancien");
    s.leconcourante = 12;

    // lirecodesenquetes reads the record of leconcourante into the textebase of tableenonces
    // entries 0 and 1, converted through the code page; versAnsi turns them back into the file's
    // bytes.
    lirecodesenquetes();
    QCOMPARE(s.coderetour, 0);
    QCOMPARE(texte::versAnsi(s.tableenonces[0].textebase), premiere);
    QCOMPARE(texte::versAnsi(s.tableenonces[1].textebase), seconde);
    // The help text of entry 5 is emptied and the current lesson is left as it was.
    QCOMPARE(s.tableenonces[5].texteaide, QString());
    QCOMPARE(s.leconcourante, 12);

    QFile::remove(d.fichier(QStringLiteral("tazmir")));
    // Once the file is gone, the read fails and both entries show 15 blanks.
    lirecodesenquetes();
    QCOMPARE(s.coderetour, 1);
    QCOMPARE(s.tableenonces[0].textebase, QString(15, QLatin1Char(' ')));
    QCOMPARE(s.tableenonces[1].textebase, QString(15, QLatin1Char(' ')));
}

void TestEnquetes::ecriture_data()
{
    // enregistrement is the 30 bytes that the lesson's record must hold after the write.
    QTest::addColumn<int>("lecon");
    QTest::addColumn<QByteArray>("premiere");
    QTest::addColumn<QByteArray>("seconde");
    QTest::addColumn<QByteArray>("enregistrement");

    const QByteArray g = QByteArray("gdx  \x65\x66\x67").leftJustified(15);
    const QByteArray h = QByteArray("hnv  \x82\x83\x84\x85\x86\x87").leftJustified(15);
    QTest::newRow("leçon 1") << 1 << g << h << g + h;
    QTest::newRow("leçon 150") << 150 << h << g << h + g;
    // Codes are padded with blanks to 15 bytes each, so "fdn" and an empty second code give "fdn"
    // followed by 27 blanks.
    QTest::newRow("codes courts complétés") << 40 << QByteArray("fdn") << QByteArray() << QByteArray("fdn").leftJustified(30);
    // Codes longer than 15 bytes are cut to 15.
    QTest::newRow("codes longs coupés") << 41 << g + "xyz" << h + "xyz" << g + h;
    QTest::newRow("effacer les deux") << 7 << enquetevide() << enquetevide() << QByteArray(30, ' ');
}

// Writing a lesson's record changes its 30 bytes and nothing else.
void TestEnquetes::ecriture()
{
    QFETCH(int, lecon);
    QFETCH(QByteArray, premiere);
    QFETCH(QByteArray, seconde);
    QFETCH(QByteArray, enregistrement);

    DossierTemporaire d;
    const QByteArray avant = tazmirfixture();
    d.ecrire(QStringLiteral("tazmir"), avant);
    QVERIFY(ecrireenquetes(lecon, premiere, seconde));
    QByteArray attendu = avant;
    // Only the 30 bytes at 30 * (lecon + 7) may differ from the file as it was.
    attendu.replace(30 * (lecon + 7), 30, enregistrement);
    QCOMPARE(d.lire(QStringLiteral("tazmir")), attendu);

    // Reading back gives the same two codes and a success status.
    const paireenquetes p = lireenquetes(lecon);
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(p.premiere + p.seconde, enregistrement);
}

void TestEnquetes::ecritureCreeLeFichier()
{
    DossierTemporaire d;
    // With no file, lesson 3's record (index 10) is written after 10 blank records.
    QVERIFY(ecrireenquetes(3, QByteArray("gdx").leftJustified(15), QByteArray("hdx").leftJustified(15)));
    QByteArray attendu(30 * 10, ' ');
    attendu += QByteArray("gdx").leftJustified(15) + QByteArray("hdx").leftJustified(15);
    QCOMPARE(d.lire(QStringLiteral("tazmir")), attendu);

    // A later lesson past the end: the gap is filled with blanks, lesson 3 kept.
    QVERIFY(ecrireenquetes(5, QByteArray("fab").leftJustified(15), enquetevide()));
    attendu += QByteArray(30, ' ') + QByteArray("fab").leftJustified(30);
    QCOMPARE(d.lire(QStringLiteral("tazmir")), attendu);
}

// Review records (0 and below) and lessons above 150 are never written.
void TestEnquetes::ecritureRefusee_data()
{
    QTest::addColumn<int>("lecon");
    QTest::newRow("révision 0") << 0;
    QTest::newRow("révision -7") << -7;
    QTest::newRow("151") << 151;
}

void TestEnquetes::ecritureRefusee()
{
    QFETCH(int, lecon);
    DossierTemporaire d;
    const QByteArray avant = tazmirfixture();
    d.ecrire(QStringLiteral("tazmir"), avant);
    QVERIFY(!ecrireenquetes(lecon, QByteArray("fab").leftJustified(15), enquetevide()));
    // A refused write leaves the file byte for byte as it was.
    QCOMPARE(d.lire(QStringLiteral("tazmir")), avant);
}

// A disk that takes no more bytes: the write says so, and what was there stays.
void TestEnquetes::ecritureDisquePlein()
{
#ifdef QUENDRAL_LIMITE_TAILLE
    DossierTemporaire d;
    // 100 records make 3000 bytes, exactly the size limit below.
    const QByteArray avant = tazmirfixture(100);
    d.ecrire(QStringLiteral("tazmir"), avant);
    const QByteArray code = QByteArray("fab").leftJustified(15);
    {
        LimiteTailleFichier limite(3000);
        QVERIFY(limite.active());
        // Lesson 150's record would start at byte 30 * 157 = 4710, far past the 3000 allowed.
        QVERIFY(!ecrireenquetes(150, code, code)); // past the end: the gap cannot be filled
        // Lesson 10's record covers bytes 510 to 539.
        QVERIFY(ecrireenquetes(10, code, code));   // inside the file: allowed
    }
    QByteArray attendu = avant;
    attendu.replace(30 * 17, 30, code + code);
    // Only the 3000 bytes allowed by the limit are compared.
    QCOMPARE(d.lire(QStringLiteral("tazmir")).left(3000), attendu);
#else
    QSKIP("needs a file size limit");
#endif
}

void TestEnquetes::preparation_data()
{
    QTest::addColumn<int>("lecon");
    // tirage is the first imposed draw u; revision1 and revision2 are the records expected in
    // slots 1-2 and in slots 3-8.
    QTest::addColumn<double>("tirage");
    QTest::addColumn<int>("revision1"); // record of slots 1 and 2
    QTest::addColumn<int>("revision2"); // record of slots 3 to 8

    // B 1, S 2: P = 2 + 2u.
    QTest::newRow("leçon 1, u 0") << 1 << 0.0 << -6 << -4;
    QTest::newRow("leçon 5, u 0.99") << 5 << 0.99 << -4 << -2;
    // B 1, S 3: 3.5 rounds to 4.
    QTest::newRow("leçon 6, u 0.5") << 6 << 0.5 << -4 << -1;
    // B 6, S 4: 7.5 rounds to the even 8, 8.5 to 8.
    QTest::newRow("leçon 30, u 0") << 30 << 0.0 << -1 << 3;
    QTest::newRow("leçon 30, u 0.125") << 30 << 0.125 << 0 << 4;
    QTest::newRow("leçon 30, u 0.375") << 30 << 0.375 << 0 << 4;
    QTest::newRow("leçon 30, u 0.999") << 30 << 0.999 << 3 << 7;
    QTest::newRow("leçon 40, u 0.5") << 40 << 0.5 << 1 << 5;
    QTest::newRow("leçon 41, u 0") << 41 << 0.0 << 0 << 4;
    // B 19, S 6: P 20, P + S 26.
    QTest::newRow("leçon 68, u 0") << 68 << 0.0 << 22 << 28;
    QTest::newRow("leçon 127, u 0") << 127 << 0.0 << 48 << 66;
    QTest::newRow("leçon 128, u 0") << 128 << 0.0 << 63 << 71;
    QTest::newRow("leçon 150, u 0") << 150 << 0.0 << 63 << 71;
    QTest::newRow("leçon 150, u 0.999") << 150 << 0.999 << 71 << 94;
}

// Slots 1-2 from the record at P, slots 3-8 from the record at P + S three times,
// slots 9-10 the lesson's own; one draw, and the current lesson kept.
void TestEnquetes::preparation()
{
    QFETCH(int, lecon);
    QFETCH(double, tirage);
    QFETCH(int, revision1);
    QFETCH(int, revision2);

    DossierTemporaire d;
    d.ecrire(QStringLiteral("tazmir"), tazmirfixture());
    etatsession &s = session();
    s.leconcourante = lecon;
    // The second imposed value, 0.777, is left for the check after the call.
    hasard::imposer({tirage, 0.777});

    preparerenquetes();

    QCOMPARE(s.leconcourante, lecon);
    // 0.777 still being next shows that preparerenquetes took exactly one draw.
    QCOMPARE(hasard::tirage(), 0.777);
    const std::array<QByteArray, 10> attendu = {
        codefixture(revision1, 'A'), codefixture(revision1, 'B'), codefixture(revision2, 'A'),
        codefixture(revision2, 'B'), codefixture(revision2, 'A'), codefixture(revision2, 'B'),
        codefixture(revision2, 'A'), codefixture(revision2, 'B'), codefixture(lecon, 'A'),
        codefixture(lecon, 'B')};
    for (size_t i = 0; i < 10; ++i)
        QCOMPARE(s.lotenquetes[i], attendu[i]);
}

void TestEnquetes::preparationPlages_data()
{
    QTest::addColumn<int>("lecon");
    QTest::addColumn<QList<int>>("plage1");
    QTest::addColumn<QList<int>>("plage2");
    for (int l = 1; l <= 5; ++l)
        QTest::addRow("leçon %d", l) << l << QList<int>{-6, -5, -4} << QList<int>{-4, -3, -2};
    QTest::newRow("leçon 30") << 30 << QList<int>{-1, 0, 1, 2, 3} << QList<int>{3, 4, 5, 6, 7};
    // For lesson 150 the second range jumps from 75 to 91, the gap between positions 53 and 54 of
    // tablerevision.
    QTest::newRow("leçon 150") << 150 << QList<int>{63, 64, 65, 66, 67, 68, 69, 70, 71}
                               << QList<int>{71, 72, 73, 74, 75, 91, 92, 93, 94};
}

// Over the whole range of draws, the review records are exactly those of the
// lesson's row, every one of them reachable.
void TestEnquetes::preparationPlages()
{
    QFETCH(int, lecon);
    QFETCH(QList<int>, plage1);
    QFETCH(QList<int>, plage2);

    DossierTemporaire d;
    d.ecrire(QStringLiteral("tazmir"), tazmirfixture());
    etatsession &s = session();
    QSet<int> vus1;
    QSet<int> vus2;
    // A thousand draws, evenly spaced from 0 to 0.999, cover the whole range of u.
    for (int k = 0; k < 1000; ++k) {
        s.leconcourante = lecon;
        hasard::imposer({k / 1000.0});
        preparerenquetes();
        char lettre = 0;
        vus1.insert(enregistrementde(s.lotenquetes[0], &lettre));
        QCOMPARE(lettre, 'A');
        // Slots 1 and 2 come from one record, A then B.
        QCOMPARE(enregistrementde(s.lotenquetes[1], &lettre), enregistrementde(s.lotenquetes[0]));
        QCOMPARE(lettre, 'B');
        vus2.insert(enregistrementde(s.lotenquetes[2]));
        // Slots 3 to 8 repeat slots 3 and 4 alternately.
        for (size_t slot = 2; slot < 8; ++slot)
            QCOMPARE(s.lotenquetes[slot], s.lotenquetes[slot % 2 == 0 ? 2 : 3]);
    }
    // Comparing whole sets shows both that every listed record is reached and that no other is.
    QCOMPARE(vus1, QSet<int>(plage1.begin(), plage1.end()));
    QCOMPARE(vus2, QSet<int>(plage2.begin(), plage2.end()));
}

void TestEnquetes::preparationSansFichier()
{
    DossierTemporaire d;
    etatsession &s = session();
    // Old values show that every slot is overwritten.
    s.lotenquetes.fill(QByteArray("ancien"));
    s.leconcourante = 12;
    hasard::imposer({0.5});
    // With no file, all ten slots become blank and the lesson is kept.
    preparerenquetes();
    for (const QByteArray &slot : s.lotenquetes)
        QCOMPARE(slot, enquetevide());
    QCOMPARE(s.leconcourante, 12);
}

void TestEnquetes::preparationHorsPlage_data()
{
    QTest::addColumn<int>("lecon");
    QTest::newRow("0") << 0;
    QTest::newRow("151") << 151;
    QTest::newRow("-3") << -3;
}

void TestEnquetes::preparationHorsPlage()
{
    QFETCH(int, lecon);
    DossierTemporaire d;
    d.ecrire(QStringLiteral("tazmir"), tazmirfixture());
    etatsession &s = session();
    s.lotenquetes.fill(QByteArray("ancien"));
    s.leconcourante = lecon;
    preparerenquetes();
    // A lesson outside 1 to 150 sets coderetour 2 and blanks every slot.
    QCOMPARE(s.coderetour, 2);
    for (const QByteArray &slot : s.lotenquetes)
        QCOMPARE(slot, enquetevide());
}

void TestEnquetes::presente_data()
{
    // In these rows a code counts as present when it starts with 'f', 'h', 'i' or byte 200, and
    // not with 'e', a capital 'F', a blank or nothing at all.
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("attendu");
    QTest::newRow("f") << QByteArray("fdx") << true;
    QTest::newRow("h") << QByteArray("hdx") << true;
    QTest::newRow("i compte") << QByteArray("idx") << true;
    QTest::newRow("octet 200") << QByteArray("\xC8") << true;
    QTest::newRow("e") << QByteArray("edx") << false;
    QTest::newRow("E majuscule") << QByteArray("Fdx") << false;
    QTest::newRow("blancs") << QByteArray(15, ' ') << false;
    QTest::newRow("vide") << QByteArray() << false;
}

void TestEnquetes::presente()
{
    QFETCH(QByteArray, code);
    QFETCH(bool, attendu);
    QCOMPARE(enquetepresente(code), attendu);
}

void TestEnquetes::utilisable_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("attendu");
    // Byte n + 100: "d" 0, "n" 10, "x" 20, 0xC7 99, 0xC8 100.
    QTest::newRow("deux enfants, 10 à 20") << QByteArray("fnx  \x64\x65        ") << true;
    // The row names give 'f' two children, 'g' three and 'h' four; the second and third bytes are
    // the low and high bounds.
    QTest::newRow("quatre enfants, 0 à 99") << QByteArray("hd\xC7") << true;
    QTest::newRow("trois enfants, 98 à 99") << QByteArray("g\xC6\xC7") << true;
    // Equal bounds, a low bound above the high one, a high bound of 100, a negative or blank low
    // bound, or a first letter 'e' or 'i' each make a code unusable, even though 'i' counts as
    // present in presente_data.
    QTest::newRow("intervalle 40 à 40") << QByteArray("f\x8C\x8C") << false;
    QTest::newRow("bas au-dessus du haut") << QByteArray("fxn") << false;
    QTest::newRow("haut 100") << QByteArray("fd\xC8") << false;
    QTest::newRow("bas négatif") << QByteArray("fcx") << false;
    QTest::newRow("bas blanc") << QByteArray("f x") << false;
    QTest::newRow("premier e") << QByteArray("enx") << false;
    QTest::newRow("premier i") << QByteArray("inx") << false;
    QTest::newRow("blancs") << QByteArray(15, ' ') << false;
    // Fewer than three bytes cannot hold both bounds.
    QTest::newRow("trop court") << QByteArray("fn") << false;
}

void TestEnquetes::utilisable()
{
    QFETCH(QByteArray, code);
    QFETCH(bool, attendu);
    QCOMPARE(enqueteutilisable(code), attendu);
}

QTEST_GUILESS_MAIN(TestEnquetes)
#include "tst_enquetes.moc"
