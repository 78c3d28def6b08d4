/*
 * Tests the clue template catalogue kept in the session. chargerindices(n) fills
 * session().catalogueindices with the templates for n children: 33 for 2 or 3 children, 40 for 4,
 * and none for any other count. phraseindice and formuleindice split one template at its first
 * period into the sentence and the formula. init resets the session before each test, so no load
 * carries over from an earlier test. The tests check the exact text at fixed numbers, the whole
 * catalogue against a data table, and the shape every template must have.
 */
#include "investigations/indices.h"

#include "core/etatsession.h"

#include "support/tableessai.h"
#include "support/dossiertemporaire.h"

#include <QRegularExpression>
#include <QtTest/QtTest>

namespace {

// Counts every non-empty entry, wherever it sits, so a hole or a leftover entry past the loaded
// range still changes the count.
int nombremodeles()
{
    const auto &c = session().catalogueindices;
    return static_cast<int>(std::count_if(c.begin(), c.end(), [](const QString &m) { return !m.isEmpty(); }));
}

} // namespace

class TestIndices : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function and every data row, so each starts from a
    // fresh catalogue.
    void init() { reinitialisersession(); }

    void nombres_data();
    void nombres();
    void modelesExacts_data();
    void modelesExacts();
    void catalogueEntier_data();
    void catalogueEntier();
    void memePhraseAutresNumeros();
    void rechargementVideLesRestes();
    void formeDesModeles_data();
    void formeDesModeles();
    void decoupage_data();
    void decoupage();
};

// Each row gives a child count and how many templates must follow from it; 0, 1, 5 and -2 lie
// outside 2 to 4 and expect no template at all.
void TestIndices::nombres_data()
{
    QTest::addColumn<int>("enfants");
    QTest::addColumn<int>("modeles");
    QTest::newRow("2") << 2 << 33;
    QTest::newRow("3") << 3 << 33;
    QTest::newRow("4") << 4 << 40;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 0;
    QTest::newRow("5") << 5 << 0;
    QTest::newRow("-2") << -2 << 0;
}

// The templates fill entries 0 upward without a hole; the rest is empty.
void TestIndices::nombres()
{
    QFETCH(int, enfants);
    QFETCH(int, modeles);
    // The table is pre-filled with a marker, so an entry the load failed to clear would still be
    // non-empty and fail the check. For 5 children every entry must come back empty.
    session().catalogueindices.fill(QStringLiteral("ancien"));
    chargerindices(enfants);
    const auto &c = session().catalogueindices;
    // Checks entries 0 to 50: those below modeles must be filled and the rest empty. For 4
    // children, entries 0 to 39 are filled and 40 to 50 are empty.
    for (int i = 0; i < 51; ++i)
        QCOMPARE(c[static_cast<size_t>(i)].isEmpty(), i >= modeles);
}

void TestIndices::modelesExacts_data()
{
    QTest::addColumn<int>("enfants");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("modele");

    // Row names read "children/number". Each template is its sentence, its period and then its
    // formula, with no separator between them.
    QTest::newRow("2/0") << 2 << 0 << QStringLiteral("Anne a autant de jeux que Luc.a=c");
    QTest::newRow("2/17") << 2 << 17 << QStringLiteral("Si Luc donne Y jeux à Anne, Anne aura X jeux.c+y");
    QTest::newRow("2/24") << 2 << 24 << QStringLiteral("Chacun a plus de X jeux.>e-r");
    QTest::newRow("2/25") << 2 << 25 << QStringLiteral("Chacun a moins de X jeux.<f+r");
    QTest::newRow("2/30") << 2 << 30 << QStringLiteral("Si chacun avait Y jeux de plus, ensemble, ils aurait X jeux.y+y+a+c");
    QTest::newRow("2/32") << 2 << 32 << QStringLiteral("Si Luc avait 2 fois plus de jeux, ensemble, ils auraient X jeux.a+a+c");
    QTest::newRow("3/0") << 3 << 0 << QStringLiteral("Guy a autant de jeux que Anne.c=b");
    QTest::newRow("3/3") << 3 << 3 << QStringLiteral("C'est Guy qui a plus de jeux.a<b>c");
    QTest::newRow("3/27") << 3 << 27 << QStringLiteral("Luc a plus de jeux que Guy et moins que Anne.c>a>b");
    QTest::newRow("3/28") << 3 << 28 << QStringLiteral("Chacun a plus de X jeux.e-r");
    QTest::newRow("3/32") << 3 << 32 << QStringLiteral("Si Anne avait 2 fois plus de jeux, le groupe en aurait X.a+b+c+c");
    QTest::newRow("4/3") << 4 << 3
                         << QStringLiteral("Les filles ensemble ont plus de jeux que les garçons ensemble.c+d>a+b");
    // A comparison between the groups uses the fixed formulas fil>gar or fil<gar, not letters.
    QTest::newRow("4/4") << 4 << 4 << QStringLiteral("Chaque fille a plus de jeux que chaque garçon.fil>gar");
    QTest::newRow("4/10") << 4 << 10 << QStringLiteral("Chaque fille a moins de jeux que chaque garçon.fil<gar");
    QTest::newRow("4/32") << 4 << 32 << QStringLiteral("Luc a plus de jeux que Lisa et moins que Anne.d<a<c");
    QTest::newRow("4/37") << 4 << 37 << QStringLiteral("Si chaque garçon perdait Y jeux, le groupe aurait X jeux.a+b+c+d-y-y");
    QTest::newRow("4/39") << 4 << 39
                          << QStringLiteral("Si les filles avaient 2 fois plus de jeux, ensemble, elles en auraient X.c+c+d+d");
}

void TestIndices::modelesExacts()
{
    QFETCH(int, enfants);
    QFETCH(int, numero);
    QFETCH(QString, modele);
    chargerindices(enfants);
    QCOMPARE(session().catalogueindices[static_cast<size_t>(numero)], modele);
}

void TestIndices::catalogueEntier_data()
{
    QTest::addColumn<int>("enfants");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("formule");
    // Each line of the data file holds children, number, sentence and formula. The 106 rows are 33
    // + 33 + 40, one for each template of the three catalogues.
    const QList<QStringList> table = lireTableEssai(donneeEssai(QStringLiteral("modelesindices.txt")));
    QCOMPARE(table.size(), 106);
    for (const QStringList &l : table) {
        QCOMPARE(l.size(), 4);
        // Names each row like "2/17", matching the rows of modelesExacts.
        QTest::addRow("%s/%s", qPrintable(l[0]), qPrintable(l[1])) << l[0].toInt() << l[1].toInt() << l[2] << l[3];
    }
}

// Every one of the 106 templates, sentence and formula, at its number: records and
// the editor name clues by these numbers, so a template moved or changed by one
// character changes every investigation that uses it.
void TestIndices::catalogueEntier()
{
    QFETCH(int, enfants);
    QFETCH(int, numero);
    QFETCH(QString, phrase);
    QFETCH(QString, formule);
    chargerindices(enfants);
    const QString &modele = session().catalogueindices[static_cast<size_t>(numero)];
    QCOMPARE(modele, phrase + formule);
    QCOMPARE(phraseindice(modele), phrase);
    QCOMPARE(formuleindice(modele), formule);
}

void TestIndices::memePhraseAutresNumeros()
{
    const QString phrase = QStringLiteral("Luc a moins de jeux que Anne.");
    // The same sentence sits at number 2, 4 and 5 in the catalogues for 2, 3 and 4 children. Its
    // formula stays a<c each time, so the letters of the children stay fixed while the numbers
    // shift.
    for (const auto &[enfants, numero] : {std::pair{2, 2}, std::pair{3, 4}, std::pair{4, 5}}) {
        chargerindices(enfants);
        QCOMPARE(phraseindice(session().catalogueindices[static_cast<size_t>(numero)]), phrase);
        QCOMPARE(formuleindice(session().catalogueindices[static_cast<size_t>(numero)]), QStringLiteral("a<c"));
    }
}

void TestIndices::rechargementVideLesRestes()
{
    // A 4-child load fills 40 entries. A 3-child load after it must clear entries 33 to 39, and 7
    // children must clear everything.
    chargerindices(4);
    QCOMPARE(nombremodeles(), 40);
    chargerindices(3);
    QCOMPARE(nombremodeles(), 33);
    for (size_t i = 33; i <= 39; ++i)
        QVERIFY(session().catalogueindices[i].isEmpty());
    chargerindices(7);
    QCOMPARE(nombremodeles(), 0);
}

void TestIndices::formeDesModeles_data()
{
    QTest::addColumn<int>("enfants");
    QTest::addColumn<QString>("lettres");
    QTest::newRow("2") << 2 << QStringLiteral("ac");
    QTest::newRow("3") << 3 << QStringLiteral("abc");
    QTest::newRow("4") << 4 << QStringLiteral("abcd");
}

// Every template: one sentence ended by its only period, a formula over the letters
// of the children in play, placeholders X and Y each at most once after a blank,
// and an X exactly when the formula is a value (no relation in it).
void TestIndices::formeDesModeles()
{
    QFETCH(int, enfants);
    QFETCH(QString, lettres);
    chargerindices(enfants);
    // A formula is either fil<gar or fil>gar, or an optional leading < or > followed by the
    // children's letters, e, f, r, y, the digits 2 and 3, and the operators. For 3 children %1
    // becomes "abc", so a "d" in the formula fails.
    const QRegularExpression formule(QStringLiteral("^(fil[<>]gar|[<>]?[%1efry23+\\-*<>=]+)$").arg(lettres));
    // Names that must not appear at this child count. For 4 children "^$" can only match an empty
    // sentence, and a sentence always ends with a period, so nothing is excluded.
    const QRegularExpression prenomabsent(enfants == 2 ? QStringLiteral("Guy|Lisa")
                                                       : enfants == 3 ? QStringLiteral("Lisa") : QStringLiteral("^$"));
    for (const QString &m : session().catalogueindices) {
        // Stopping at the first empty entry relies on templates having no hole, which nombres
        // checks.
        if (m.isEmpty())
            break;
        const QString phrase = phraseindice(m);
        const QString f = formuleindice(m);
        QCOMPARE(phrase + f, m);
        QVERIFY2(phrase.endsWith(QLatin1Char('.')) && phrase.count(QLatin1Char('.')) == 1, qPrintable(m));
        QVERIFY2(phrase == phrase.trimmed() && f == f.trimmed() && !f.isEmpty(), qPrintable(m));
        QVERIFY2(formule.match(f).hasMatch(), qPrintable(m));
        QVERIFY2(!prenomabsent.match(phrase).hasMatch(), qPrintable(m));
        for (const QString &x : {QStringLiteral(" X"), QStringLiteral(" Y")})
            QVERIFY2(phrase.count(x) <= 1, qPrintable(m));
        // Every capital X must follow a blank, so no X may hide inside a word.
        QVERIFY2(phrase.count(QLatin1Char('X')) == phrase.count(QStringLiteral(" X")), qPrintable(m));
        // A relation is a letter followed by =, < or >, or a formula that starts with fil.
        // Template 2/24, ">e-r", opens with > but has no letter before it, so it is a value and
        // its sentence must carry X.
        const bool relation = f.contains(QRegularExpression(QStringLiteral("[a-z][=<>]"))) || f.startsWith(QLatin1String("fil"));
        QVERIFY2(phrase.contains(QStringLiteral(" X")) != relation, qPrintable(m));
    }
}

void TestIndices::decoupage_data()
{
    QTest::addColumn<QString>("modele");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("formule");
    QTest::newRow("modèle") << QStringLiteral("Luc a X jeux de plus que Anne.a-c") << QStringLiteral("Luc a X jeux de plus que Anne.")
                            << QStringLiteral("a-c");
    // A null template gives an empty sentence and an empty formula.
    QTest::newRow("vide") << QString() << QString() << QString();
    // With no period, the whole string is the sentence and the formula is empty.
    QTest::newRow("sans point") << QStringLiteral("a=c") << QStringLiteral("a=c") << QString();
    QTest::newRow("point final seul") << QStringLiteral("Phrase.") << QStringLiteral("Phrase.") << QString();
    // The split falls at the first period, so any later period stays in the formula.
    QTest::newRow("premier point") << QStringLiteral("Un.Deux.x") << QStringLiteral("Un.") << QStringLiteral("Deux.x");
}

void TestIndices::decoupage()
{
    QFETCH(QString, modele);
    QFETCH(QString, phrase);
    QFETCH(QString, formule);
    QCOMPARE(phraseindice(modele), phrase);
    QCOMPARE(formuleindice(modele), formule);
}

QTEST_GUILESS_MAIN(TestIndices)
#include "tst_indices.moc"
