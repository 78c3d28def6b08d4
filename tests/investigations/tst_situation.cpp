/*
 * Checks the situation helpers that turn an investigation into text and layout: the object list,
 * the children's full names and their split into first name and surname, the shuffle of the clue
 * bytes inside a code, the filling of template sentences with an object and with first names
 * (French elision included), the card texts, and the layout positions. Each test calls a helper
 * and compares its result with fixed values. Before every test, init resets the imposed draws and
 * reseeds hasard, so shuffles start from the same state. The elision test first loads the clue
 * catalogue into session() with chargerindices, then fills every template with every pairing of
 * names.
 */
#include "investigations/situation.h"

#include "core/etatsession.h"
#include "core/hasard.h"
#include "core/texte.h"
#include "investigations/indices.h"

#include <QSet>
#include <QtTest/QtTest>

class TestSituation : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function. It imposes an empty list of draws, so draws imposed by
    // melangeAuxBornes do not carry over, and it reseeds with 3 so every test's draws can be
    // repeated.
    void init()
    {
        hasard::imposer({});
        hasard::semer(3);
    }

    void objets();
    void nomsComplets_data();
    void nomsComplets();
    void decoupageDesNoms_data();
    void decoupageDesNoms();
    void melange_data();
    void melange();
    void melangeAuxBornes();
    void objetDansLaPhrase_data();
    void objetDansLaPhrase();
    void prenomsDansLaPhrase_data();
    void prenomsDansLaPhrase();
    void elisionDansTousLesIndices_data();
    void elisionDansTousLesIndices();
    void textesDesCartes();
    void disposition_data();
    void disposition();
    void dispositionDesCartes();
};

void TestSituation::objets()
{
    // The four spot checks pin the order of the twenty objects, not only which objects are
    // present.
    const QStringList &o = situation::objets();
    QCOMPARE(o.size(), 20);
    QCOMPARE(o.first(), QStringLiteral("calepin"));
    QCOMPARE(o.at(3), QStringLiteral("clé"));
    QCOMPARE(o.at(12), QStringLiteral("parapluie"));
    QCOMPARE(o.last(), QStringLiteral("montre"));
}

void TestSituation::nomsComplets_data()
{
    // Runs nomsComplets once on the girls' list and once on the boys' list.
    QTest::addColumn<bool>("filles");
    QTest::newRow("filles") << true;
    QTest::newRow("garçons") << false;
}

// Twelve full names, one blank between first name and surname, surnames of at most
// 20 characters, no template first name inside a first name (whatever its case),
// all different, all writable in the files' code page.
void TestSituation::nomsComplets()
{
    QFETCH(bool, filles);
    const QStringList &noms = filles ? situation::fillescompletes() : situation::garconscompletes();
    QCOMPARE(noms.size(), 12);
    QSet<QString> prenoms;
    for (const QString &n : noms) {
        // Exactly one blank. decoupageDesNoms shows that prenom stops at the first blank and nom
        // keeps the rest, so one blank gives an unambiguous split.
        QCOMPARE(n.count(QLatin1Char(' ')), 1);
        const QString p = situation::prenom(n);
        QVERIFY(!p.isEmpty());
        // The upper bound is the length at which nom cuts. The lower bound rules out an empty or
        // one-letter surname.
        QVERIFY(situation::nom(n).size() >= 2 && situation::nom(n).size() <= 20);
        // The check ignores case, so a first name such as Lucas or Marianne would fail here.
        for (const char *interdit : {"luc", "anne", "guy", "lisa"})
            QVERIFY2(!p.contains(QLatin1String(interdit), Qt::CaseInsensitive), qPrintable(p));
        QVERIFY(texte::representable(n));
        prenoms.insert(p);
    }
    // The set drops duplicates, so twelve entries in it mean no two children share a first name.
    QCOMPARE(prenoms.size(), 12);
}

void TestSituation::decoupageDesNoms_data()
{
    QTest::addColumn<QString>("complet");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nom");
    // prenom keeps what comes before the first blank. nom keeps what follows, cut to 20
    // characters, so 26 letters give the first 20. A compound surname keeps its inner blank, and a
    // string without a blank gives the whole string and an empty surname.
    QTest::newRow("simple") << "Léa Gagnon" << "Léa" << "Gagnon";
    QTest::newRow("nom composé") << "Zoé Saint-Pierre Roy" << "Zoé" << "Saint-Pierre Roy";
    QTest::newRow("nom trop long") << "Ève Abcdefghijklmnopqrstuvwxyz" << "Ève" << "Abcdefghijklmnopqrst";
    QTest::newRow("sans blanc") << "Seul" << "Seul" << "";
}

void TestSituation::decoupageDesNoms()
{
    QFETCH(QString, complet);
    QFETCH(QString, prenom);
    QFETCH(QString, nom);
    QCOMPARE(situation::prenom(complet), prenom);
    QCOMPARE(situation::nom(complet), nom);
}

void TestSituation::melange_data()
{
    QTest::addColumn<QByteArray>("code");
    // Each code is read as five leading bytes, then clue bytes from position 5 up to the first
    // blank. The rows cover six, three, one and no clues, and a code shorter than 15.
    QTest::newRow("six indices") << QByteArray("hgx  defghi    ");
    QTest::newRow("trois indices") << QByteArray("fgx  ijk       ");
    QTest::newRow("un indice") << QByteArray("fgx  m         ");
    QTest::newRow("aucun indice") << QByteArray("fgx            ");
    QTest::newRow("code court") << QByteArray("fgx  ab");
}

// Whatever the draws, the shuffle only reorders the clues: the bytes before
// position 6 and from the first blank on stay, and the clues are the same ones.
void TestSituation::melange()
{
    QFETCH(QByteArray, code);
    // Pads to the 15 bytes melanger must return, so the comparisons below also cover the short
    // code.
    const QByteArray complet = code.leftJustified(15, ' ');
    // The first blank at or after position 5 ends the clues. It is at 11 for six clues, at 5 for
    // none, and at 7 for the padded "fgx  ab".
    const qsizetype blanc = complet.indexOf(' ', 5);
    QByteArray indices = complet.mid(5, blanc - 5);
    // Sorted so the clues can be compared as a multiset, whatever order the shuffle leaves.
    std::sort(indices.begin(), indices.end());
    QSet<QByteArray> ordres;
    // Sixty seeds give sixty shuffles of the same code. Each must keep its length, its first five
    // bytes and its tail, and only permute the clues.
    for (quint32 graine = 0; graine < 60; ++graine) {
        hasard::semer(graine);
        const QByteArray m = situation::melanger(code);
        QCOMPARE(m.size(), 15);
        QCOMPARE(m.left(5), complet.left(5));
        QCOMPARE(m.mid(blanc), complet.mid(blanc));
        QByteArray tries = m.mid(5, blanc - 5);
        std::sort(tries.begin(), tries.end());
        QCOMPARE(tries, indices);
        ordres.insert(m);
    }
    // With at least three clues, more than three distinct results over sixty seeds shows the draws
    // really move the clues. One or two clues allow at most two orders, so they are not asked
    // this.
    if (indices.size() >= 3)
        QVERIFY(ordres.size() > 3);
}

// Draws at the ends of [0, 1) reach the first and the last clue, never beyond.
void TestSituation::melangeAuxBornes()
{
    // Twenty draws of 0.9999 leave all three clues where they are.
    hasard::imposer(QList<double>(20, 0.9999));
    QCOMPARE(situation::melanger("fgx  ijk       "), QByteArray("fgx  ijk       "));
    // p at the first clue, q at the last, ten times: an even number of exchanges.
    QList<double> tirages;
    for (int i = 0; i < 9; ++i)
        tirages << 0.0 << 0.9999;
    // This tenth pair, added after the loop, brings the list to twenty draws.
    tirages << 0.0 << 0.9999;
    hasard::imposer(tirages);
    QCOMPARE(situation::melanger("fgx  ijk       "), QByteArray("fgx  ijk       "));
    // Only the first pair exchanges the first and last clue. The nine later pairs of zeros point
    // both ends at the first clue, so ijk becomes kji.
    hasard::imposer({0.0, 0.9999, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                     0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    QCOMPARE(situation::melanger("fgx  ijk       "), QByteArray("fgx  kji       "));
}

void TestSituation::objetDansLaPhrase_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("objet");
    QTest::addColumn<QString>("attendue");
    // avecobjet replaces each "jeux". After 1 or 0 the object stays singular; after any other
    // number or after a word it takes an s. So "9 jeux" becomes "9 pommes" and "de jeux" becomes
    // "de clés". A sentence without "jeux" comes back unchanged.
    QTest::newRow("1 puis 9") << "Si Anne avait 1 jeux de plus, elle aurait 9 jeux." << "pomme"
                              << "Si Anne avait 1 pomme de plus, elle aurait 9 pommes.";
    QTest::newRow("après un mot") << "Luc a plus de jeux que Anne." << "clé" << "Luc a plus de clés que Anne.";
    QTest::newRow("deux chiffres") << "Ensemble, Luc et Anne ont 12 jeux." << "livre"
                                   << "Ensemble, Luc et Anne ont 12 livres.";
    QTest::newRow("trois chiffres") << "Ensemble, les quatre copains ont 101 jeux." << "timbre"
                                    << "Ensemble, les quatre copains ont 101 timbres.";
    QTest::newRow("zéro") << "Chacun a plus de 0 jeux." << "stylo" << "Chacun a plus de 0 stylo.";
    QTest::newRow("sans jeux") << "C'est Guy qui a plus de jeux." << "verre" << "C'est Guy qui a plus de verres.";
    QTest::newRow("rien à remplacer") << "Rien ici." << "verre" << "Rien ici.";
}

void TestSituation::objetDansLaPhrase()
{
    QFETCH(QString, phrase);
    QFETCH(QString, objet);
    QFETCH(QString, attendue);
    QCOMPARE(situation::avecobjet(phrase, objet), attendue);
}

void TestSituation::prenomsDansLaPhrase_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QStringList>("prenoms");
    QTest::addColumn<QString>("attendue");
    // Luc, Anne, Guy and Lisa take the first, second, third and fourth name given. In the "quatre"
    // row, Guy becomes Félix and Lisa becomes Jade.
    QTest::newRow("deux") << "Luc a 3 pommes de plus que Anne." << QStringList{"Hugo", "Léa"}
                          << "Hugo a 3 pommes de plus que Léa.";
    QTest::newRow("quatre") << "Luc a plus de clés que Lisa et moins que Anne, Guy aussi."
                            << QStringList{"Noah", "Zoé", "Félix", "Jade"}
                            << "Noah a plus de clés que Jade et moins que Zoé, Félix aussi.";
    // que, de, la and lorsque lose their last vowel before a name that starts with a vowel or a
    // mute h, also at the start of a sentence, where Que becomes Qu'. Before a consonant, as with
    // Zoé, the word stays whole. Every occurrence of a template name is replaced.
    QTest::newRow("que devant une voyelle") << "Anne a autant de jeux que Luc et moins que Anne."
                                            << QStringList{"Adam", "Aïcha"}
                                            << "Aïcha a autant de jeux qu'Adam et moins qu'Aïcha.";
    QTest::newRow("h muet") << "Luc a plus de clés que Anne." << QStringList{"Hugo", "Inès"}
                            << "Hugo a plus de clés qu'Inès.";
    QTest::newRow("de, la, lorsque") << "Le livre de Luc, la Anne, lorsque Lisa joue." << QStringList{"Adam", "Emma", "Noah", "Alice"}
                                     << "Le livre d'Adam, l'Emma, lorsqu'Alice joue.";
    QTest::newRow("début de phrase") << "Que Anne vienne." << QStringList{"Noah", "Inès"} << "Qu'Inès vienne.";
    QTest::newRow("consonne") << "Luc a plus de clés que Anne." << QStringList{"Adam", "Zoé"}
                              << "Adam a plus de clés que Zoé.";
    QTest::newRow("plusieurs fois") << "Si Luc donne 2 clés à Anne, Anne aura 9 clés." << QStringList{"Adam", "Inès"}
                                    << "Si Adam donne 2 clés à Inès, Inès aura 9 clés.";
}

void TestSituation::prenomsDansLaPhrase()
{
    QFETCH(QString, phrase);
    QFETCH(QStringList, prenoms);
    QFETCH(QString, attendue);
    QCOMPARE(situation::avecprenoms(phrase, prenoms), attendue);
}

// Every template of the catalogue filled with every name on every card: the word
// before a name that begins with a vowel or a mute h is always elided.
void TestSituation::elisionDansTousLesIndices_data()
{
    QTest::addColumn<int>("enfants");
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
    QTest::newRow("4") << 4;
}

void TestSituation::elisionDansTousLesIndices()
{
    QFETCH(int, enfants);
    // Fills session().catalogueindices with the clues for this number of children; the loop below
    // walks it.
    chargerindices(enfants);
    // Catches an elidable word still followed by a blank and then a vowel, or an h plus vowel,
    // which is a missed elision. The option lets both the words and the letter classes match in
    // either case.
    const QRegularExpression nonelide(
        QStringLiteral("\\b(que|de|le|la|ne|je|se|lorsque|puisque) ([AEIOUÀÂÄÉÈÊËÎÏÔÖÙÛÜ]|H[aeiouéèêëîïôûy])"),
        QRegularExpression::CaseInsensitiveOption);
    // A template name left over after filling means avecprenoms missed it.
    const QRegularExpression modele(QStringLiteral("\\b(Luc|Anne|Guy|Lisa)\\b"));
    QStringList prenomsgarcons, prenomsfilles;
    for (const QString &n : situation::garconscompletes())
        prenomsgarcons << situation::prenom(n);
    for (const QString &n : situation::fillescompletes())
        prenomsfilles << situation::prenom(n);
    int elisions = 0;
    for (const QString &entree : session().catalogueindices) {
        if (entree.isEmpty())
            continue;
        // The object goes in first, so names are filled into the sentence as the pupil would read
        // it.
        const QString phrase = situation::avecobjet(phraseindice(entree), QStringLiteral("disque"));
        for (qsizetype g = 0; g < prenomsgarcons.size(); ++g) {
            for (qsizetype f = 0; f < prenomsfilles.size(); ++f) {
                // Each boy is paired with each girl, and the next boy and next girl in the lists,
                // wrapping at the end, fill cards three and four. With twelve of each, that is 144
                // sentences per template.
                const QStringList cartes{prenomsgarcons[g], prenomsfilles[f],
                                         prenomsgarcons[(g + 1) % prenomsgarcons.size()],
                                         prenomsfilles[(f + 1) % prenomsfilles.size()]};
                // mid(0, enfants) passes only the names of the two, three or four children in
                // play.
                const QString remplie = situation::avecprenoms(phrase, cartes.mid(0, enfants));
                QVERIFY2(!nonelide.match(remplie).hasMatch(), qPrintable(remplie));
                QVERIFY2(!modele.match(remplie).hasMatch(), qPrintable(remplie));
                // Counts elided que so the final check knows the expressions had real cases to
                // reject.
                elisions += static_cast<int>(remplie.count(QStringLiteral("qu'")));
            }
        }
    }
    // The templates do put "que" before names: the check above saw elisions.
    QVERIFY(elisions > 0);
}

void TestSituation::textesDesCartes()
{
    // The flag picks Il or Elle, and the object is followed by (s) in both lines.
    QCOMPARE(situation::ligneobjet(false, QStringLiteral("pomme")), QStringLiteral("Il a            pomme(s)."));
    QCOMPARE(situation::ligneobjet(true, QStringLiteral("clé")), QStringLiteral("Elle a            clé(s)."));
    // The same flag picks fil or gar, followed by the card number, two digits included.
    QCOMPARE(situation::fichierimage(true, 11), QStringLiteral("fil11.wmf"));
    QCOMPARE(situation::fichierimage(false, 0), QStringLiteral("gar0.wmf"));
    // The count is written as a French word for two, three and four sheets.
    QCOMPARE(situation::consigne(2), QStringLiteral("À l'aide des indices, complète les deux fiches de droite."));
    QCOMPARE(situation::consigne(3), QStringLiteral("À l'aide des indices, complète les trois fiches de droite."));
    QCOMPARE(situation::consigne(4), QStringLiteral("À l'aide des indices, complète les quatre fiches de droite."));
}

void TestSituation::disposition_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("indice0");
    QTest::addColumn<int>("entete");
    QTest::addColumn<int>("valeur");
    QTest::addColumn<int>("hauteurpanneau");
    QTest::addColumn<int>("consigne");
    // Across these three rows, one clue fewer adds 300 to the first clue, so k = 6, 2 and 0 give
    // 1200, 2400 and 3000. The header stays 360 before it, the value takes 3000 + 300k, the panel
    // height 855 + 600k and the instruction 1320 - 200k.
    QTest::newRow("6") << 6 << 1200 << 840 << 4800 << 4455 << 120;
    QTest::newRow("2") << 2 << 2400 << 2040 << 3600 << 2055 << 920;
    QTest::newRow("0") << 0 << 3000 << 2640 << 3000 << 855 << 1320;
}

void TestSituation::disposition()
{
    QFETCH(int, k);
    QFETCH(int, indice0);
    QFETCH(int, entete);
    QFETCH(int, valeur);
    QFETCH(int, hauteurpanneau);
    QFETCH(int, consigne);
    const situation::Disposition d = situation::disposition(k);
    QCOMPARE(d.hautindice[0], indice0);
    // The sixth clue row is 3000 past the first for every k, k = 0 included.
    QCOMPARE(d.hautindice[5], indice0 + 3000);
    QCOMPARE(d.hautentete, entete);
    QCOMPARE(d.hautvaleur, valeur);
    // Panel and shadow follow the header. The panel starts 120 before it, the shadow 80 after the
    // panel's top, and the shadow is 10 shorter.
    QCOMPARE(d.hautpanneau, entete - 120);
    QCOMPARE(d.hauteurpanneau, hauteurpanneau);
    QCOMPARE(d.hautombre, d.hautpanneau + 80);
    QCOMPARE(d.hauteurombre, hauteurpanneau - 10);
    QCOMPARE(d.hautconsigne, consigne);
}

void TestSituation::dispositionDesCartes()
{
    const situation::DispositionCarte c3 = situation::dispositioncarte(3);
    // For card 3, the surname, first name and sex lines are 300 apart, and the object line is 405
    // after the sex line. The image shares the surname's top, the card begins 75 before it, and
    // its shadow 60 after the card.
    QCOMPARE(c3.hautnom, 4875);
    QCOMPARE(c3.hautprenom, 5175);
    QCOMPARE(c3.hautsexe, 5475);
    QCOMPARE(c3.hautobjet, 5880);
    QCOMPARE(c3.hautimage, 4875);
    QCOMPARE(c3.hautcarte, 4800);
    QCOMPARE(c3.hautombre, 4860);
    QCOMPARE(c3.gauchenombre, 7500);
    // The number column of card 3 is 200 further than that of card 2.
    QCOMPARE(situation::dispositioncarte(2).gauchenombre, 7300);
    // Card 0 starts at 195, which is 4680 before card 3.
    QCOMPARE(situation::dispositioncarte(0).hautnom, 195);
    const situation::Rectangle r = situation::rectanglemessage(3000);
    // For 3000, the message rectangle is 3200 by 1200, placed at 1140 and 4700.
    QCOMPARE(r.gauche, 1140);
    QCOMPARE(r.largeur, 3200);
    QCOMPARE(r.haut, 4700);
    QCOMPARE(r.hauteur, 1200);
    QCOMPARE(situation::gauchecercle(9), 4800);
}

QTEST_GUILESS_MAIN(TestSituation)
#include "tst_situation.moc"
