/*
 * Tests saisie's filtering of text-box input. inserer(rule, text, start, end, incoming) replaces a
 * selection with the filtered incoming text. appliquer(rule, before, after, caret) works out what
 * one edit of a box added and filters that part the same way. Both return a Saisie holding the
 * text and the caret. A RegleSaisie can combine a per-character convertir, which refuses a
 * character by returning a null QChar, a longueurmax, and an accepte test over the whole text.
 * chiffres and texteFichier build ready-made rules.
 */
#include "core/saisie.h"

#include <QtTest/QtTest>

namespace {

// Capitals, no blank at the start, at most five characters: a small rule that
// shows conversion, refusal by position and the limit at once.
RegleSaisie regleNom()
{
    RegleSaisie r;
    // A blank is refused at position 0 or into empty text. Any other character is uppercased and
    // kept only if it falls in A to Z.
    r.convertir = [](QChar c, const QString &texte, int position) {
        if (c == QLatin1Char(' '))
            return (texte.isEmpty() || position == 0) ? QChar() : c;
        const QChar m = c.toUpper();
        return (m >= QLatin1Char('A') && m <= QLatin1Char('Z')) ? m : QChar();
    };
    r.longueurmax = 5;
    return r;
}

} // namespace

class TestSaisie : public QObject {
    Q_OBJECT
private slots:
    void inserer_data();
    void inserer();
    void appliquer_data();
    void appliquer();
    void testDuTexteEntier();
    void reglesCommunes_data();
    void reglesCommunes();
};

void TestSaisie::inserer_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("debut");
    QTest::addColumn<int>("fin");
    QTest::addColumn<QString>("arrivee");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<int>("curseur");

    // Refused characters are dropped and the caret ends after the last character kept. In
    // "1a2b3c4d5e6f", refused digits do not count toward the limit of 5, which gives ABCDE. When
    // nothing is kept over a selection, the selection stays and the caret goes to its end (4). An
    // empty insertion removes the selection and leaves the caret at its start. The bounds -4 and
    // 99 are clamped to 0 and 2.
    QTest::newRow("converted") << "" << 0 << 0 << "eli" << "ELI" << 3;
    QTest::newRow("refused among taken") << "" << 0 << 0 << "e#l@i" << "ELI" << 3;
    QTest::newRow("no leading blank") << "" << 0 << 0 << "  al" << "AL" << 2;
    QTest::newRow("blank inside") << "AL" << 2 << 2 << " b" << "AL B" << 4;
    QTest::newRow("line break never") << "" << 0 << 0 << "ELI\nSE" << "ELISE" << 5;
    QTest::newRow("CR LF never") << "" << 0 << 0 << "EL\r\nI" << "ELI" << 3;
    QTest::newRow("delete char never") << "14" << 1 << 1 << QString(QChar(0x7F)) << "14" << 1;
    QTest::newRow("tab never") << "" << 0 << 0 << "A\tB" << "AB" << 2;
    QTest::newRow("paragraph separator never") << "" << 0 << 0 << QStringLiteral("A\u2029B") << "AB" << 2;
    QTest::newRow("limit cuts the rest") << "ABC" << 3 << 3 << "defgh" << "ABCDE" << 5;
    QTest::newRow("limit counts after refusals") << "" << 0 << 0 << "1a2b3c4d5e6f" << "ABCDE" << 5;
    QTest::newRow("selection replaced") << "ABCDE" << 1 << 4 << "x" << "AXE" << 2;
    QTest::newRow("selection frees room") << "ABCDE" << 0 << 5 << "vwxyz" << "VWXYZ" << 5;
    QTest::newRow("refused over selection keeps it") << "ABCDE" << 1 << 4 << "#" << "ABCDE" << 4;
    QTest::newRow("removal only") << "ABCDE" << 1 << 3 << "" << "ADE" << 1;
    QTest::newRow("insert in the middle") << "AE" << 1 << 1 << "bcd" << "ABCDE" << 4;
    QTest::newRow("bounds out of range") << "AB" << -4 << 99 << "c" << "C" << 1;
}

void TestSaisie::inserer()
{
    QFETCH(QString, texte);
    QFETCH(int, debut);
    QFETCH(int, fin);
    QFETCH(QString, arrivee);
    QFETCH(QString, attendu);
    QFETCH(int, curseur);
    const Saisie s = saisie::inserer(regleNom(), texte, debut, fin, arrivee);
    QCOMPARE(s.texte, attendu);
    QCOMPARE(s.curseur, curseur);
}

void TestSaisie::appliquer_data()
{
    // A box's text before and after one edit, and the caret after it.
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("apres");
    QTest::addColumn<int>("curseurapres");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<int>("curseur");

    // The caret locates the added part. For "AA" to "AaA" with the caret at 2, the 'a' at 1 is
    // new, giving AAA. "set from outside" filters the whole text: "xy1" gives XY with the caret at
    // 2. A refused key or DEL is dropped and the caret moves back.
    QTest::newRow("typed at the end") << "AB" << "ABc" << 3 << "ABC" << 3;
    QTest::newRow("typed twice the same") << "A" << "Aa" << 2 << "AA" << 2;
    QTest::newRow("typed at the start") << "BC" << "aBC" << 1 << "ABC" << 1;
    QTest::newRow("same letter before the caret") << "AA" << "AaA" << 2 << "AAA" << 2;
    QTest::newRow("pasted with a line break") << "" << "eli\r\nse" << 7 << "ELISE" << 5;
    QTest::newRow("pasted past the limit") << "AB" << "ABcdefg" << 7 << "ABCDE" << 5;
    QTest::newRow("pasted over the selection") << "ABCDE" << "Azz" << 3 << "AZZ" << 3;
    QTest::newRow("backspace") << "ABC" << "AB" << 2 << "AB" << 2;
    QTest::newRow("delete inside") << "ABC" << "AC" << 1 << "AC" << 1;
    QTest::newRow("delete char typed") << "AB" << QStringLiteral("A\u007FB") << 2 << "AB" << 1;
    QTest::newRow("set from outside") << "ABC" << "xy1" << 3 << "XY" << 2;
    QTest::newRow("refused key") << "AB" << "AB#" << 3 << "AB" << 2;
    QTest::newRow("unchanged") << "AB" << "AB" << 1 << "AB" << 1;
}

void TestSaisie::appliquer()
{
    QFETCH(QString, avant);
    QFETCH(QString, apres);
    QFETCH(int, curseurapres);
    QFETCH(QString, attendu);
    QFETCH(int, curseur);
    const Saisie s = saisie::appliquer(regleNom(), avant, apres, curseurapres);
    QCOMPARE(s.texte, attendu);
    QCOMPARE(s.curseur, curseur);
}

void TestSaisie::testDuTexteEntier()
{
    // A width test: at most 4 "W"-wide units, where W counts 2 and others 1.
    RegleSaisie r;
    // 'W' counts 2 and every other character 1. Each character is kept only if the text with it
    // still passes: "WWa" gives WW (2, 4, then 5), and "W" plus "abc" gives Wab (2, 3, 4, then 5).
    r.accepte = [](const QString &t) {
        int l = 0;
        for (const QChar c : t)
            l += c == QLatin1Char('W') ? 2 : 1;
        return l <= 4;
    };
    QCOMPARE(saisie::inserer(r, QString(), 0, 0, QStringLiteral("WWa")).texte, QStringLiteral("WW"));
    QCOMPARE(saisie::inserer(r, QStringLiteral("W"), 1, 1, QStringLiteral("abc")).texte, QStringLiteral("Wab"));
    // A removal is allowed even when the text left would not pass.
    r.accepte = [](const QString &t) { return t.size() >= 3; };
    // Removing "a" leaves "bc", whose size 2 fails the test, yet the removal still goes through.
    QCOMPARE(saisie::inserer(r, QStringLiteral("abc"), 0, 1, QString()).texte, QStringLiteral("bc"));
}

void TestSaisie::reglesCommunes_data()
{
    QTest::addColumn<bool>("chiffres");
    QTest::addColumn<QString>("arrivee");
    QTest::addColumn<QString>("attendu");

    // chiffres(3) keeps only ASCII digits, at most three, and refuses other numerals such as
    // U+0661 and U+00B2. texteFichier(80) keeps Windows-1252 characters, € included, and drops a
    // CJK character and "\n".
    QTest::newRow("digits") << true << "1a2" << "12";
    QTest::newRow("digits limit") << true << "12345" << "123";
    QTest::newRow("digits no other numerals") << true << QStringLiteral("\u0661\u00B27") << "7";
    QTest::newRow("file text keeps Windows-1252") << false << QStringLiteral("Élèves €") << QStringLiteral("Élèves €");
    QTest::newRow("file text refuses the rest") << false << QStringLiteral("a\u4E2Db\nc") << "abc";
}

void TestSaisie::reglesCommunes()
{
    QFETCH(bool, chiffres);
    QFETCH(QString, arrivee);
    QFETCH(QString, attendu);
    // The bool column chooses which ready-made rule the row tests.
    const RegleSaisie r = chiffres ? saisie::chiffres(3) : saisie::texteFichier(80);
    QCOMPARE(saisie::inserer(r, QString(), 0, 0, arrivee).texte, attendu);
}

QTEST_GUILESS_MAIN(TestSaisie)
#include "tst_saisie.moc"
