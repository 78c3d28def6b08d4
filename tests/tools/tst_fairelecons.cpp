// The parts of the lesson generator: numbers as the problems write them, the
// estimation question, the filling of a story's slots, the readers of the sources
// and the checks that refuse a faulty problem.
#include "bilan.h"
#include "controles.h"
#include "estimation.h"
#include "generation.h"
#include "nombres.h"
#include "sources.h"

#include "editor/verificationenonce.h"
#include "core/texte.h"
#include "problems/lecons.h"

#include "support/dossiertemporaire.h"

#include <QtTest/QtTest>

using namespace fairelecons;

// Tests a lesson generator at both ends: the code that writes numbers, fills story templates,
// builds estimation questions and reads the plan, story, thing and first-name sources, and the
// checks that refuse a problem or a whole set of lessons. Most slots are data-driven: a _data
// method lists rows, and the slot of the same name fetches each row and calls one function. For
// the checking functions, the slot asserts either no fault or that some fault message contains the
// row's expected piece. enonceSain supplies one problem that passes every check, and rows copy it
// and spoil one field so that each fault shows up alone. The last slots hand whole lessons to the
// content report and to the writer of lecon.lst and the lesson files, then read a lesson back
// through the program's session. These Q_DECLARE_METATYPE lines let Nombre and enonce be test-data
// columns.
Q_DECLARE_METATYPE(fairelecons::Nombre)
Q_DECLARE_METATYPE(enonce)

namespace {

// The text writing of numbers groups thousands with this no-break space (U+00A0), while answers
// group them with an ordinary space (see nombres_data).
const QString nbsp(QChar(0x00A0));

// A sound problem of lesson 70; each row of the table of faults spoils it.
enonce enonceSain()
{
    enonce e;
    // The tests treat 12 and 5 as the numbers of the text, which estimation choices and thresholds
    // must avoid, and 17 as the answer.
    e.textebase = QStringLiteral("Léa a 12 billes. Elle en gagne 5 (de plus). Combien de billes a-t-elle (en tout) ?");
    e.reponsebase = QStringLiteral("17 BILLES");
    // With answer 17 the nearest choice is 15, which is 2 away against 3 for 20; 15 is the second
    // of four, hence letter b.
    e.estimation = QStringLiteral("10/15/20/25");
    e.reponseestimation = QStringLiteral("b");
    // The CRLF splits the hint over two lines; the same words on one line are refused as too wide
    // for their box.
    e.information = QStringLiteral("Quand on en gagne, on en a plus :\r\nil faut additionner.");
    // The help problem, 3 + 2 = 5, is smaller than the base in each way the help check looks at: a
    // smaller answer, smaller numbers, and one addition without a carry.
    e.texteaide = QStringLiteral("Noah a 3 billes. Il en gagne 2 (de plus). Combien de billes a-t-il (en tout) ?");
    e.reponseaide = QStringLiteral("5 BILLES");
    return e;
}

} // namespace

// QtTest runs each private slot, and a slot that has a matching _data slot runs once per row of
// that table.
class TestFaireLecons : public QObject {
    Q_OBJECT
private slots:
    void nombres_data();
    void nombres();
    void estimation_data();
    void estimation();
    void estimationPourToutes();
    void cases_data();
    void cases();
    void casesInconnues();
    void plan_data();
    void plan();
    void histoires_data();
    void histoires();
    void objets();
    void controleEnonce_data();
    void controleEnonce();
    void controleCalculs_data();
    void controleCalculs();
    void controleAide_data();
    void controleAide();
    void bornes_data();
    void bornes();
    void bornesDuContenu();
    void textesEnDouble();
    void sourcesLivrees();
    void ecritureCatalogue_data();
    void ecritureCatalogue();
};

// Nombre keeps whole numbers as they are, decimals in thousandths (2500 is 2,5) and dollars in
// cents (1250 is 12,50). Each row checks three writings. The answer form groups five-digit numbers
// with a plain space. The text form uses a no-break space and adds " $". The calculation form
// never groups. Four-digit numbers stay ungrouped (1250), and whole dollars drop their cents (1200
// cents is written 12).
void TestFaireLecons::nombres_data()
{
    QTest::addColumn<Nombre>("n");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("calcul");
    QTest::newRow("entier") << Nombre::entier(12) << "12" << "12" << "12";
    QTest::newRow("milliers sans blanc") << Nombre::entier(1250) << "1250" << "1250" << "1250";
    QTest::newRow("dix mille") << Nombre::entier(12345) << "12 345" << QStringLiteral("12") + nbsp + "345" << "12345";
    QTest::newRow("décimal") << Nombre::decimal(2500) << "2,5" << "2,5" << "2,5";
    QTest::newRow("trois décimales") << Nombre::decimal(33912) << "33,912" << "33,912" << "33,912";
    QTest::newRow("dollars entiers") << Nombre::dollars(1200) << "12" << "12 $" << "12";
    QTest::newRow("dollars et cents") << Nombre::dollars(1250) << "12,50" << "12,50 $" << "12,50";
    QTest::newRow("cinq cents") << Nombre::dollars(405) << "4,05" << "4,05 $" << "4,05";
}

void TestFaireLecons::nombres()
{
    QFETCH(Nombre, n);
    QFETCH(QString, reponse);
    QFETCH(QString, texte);
    QFETCH(QString, calcul);
    QCOMPARE(ecrireNombre(n), reponse);
    QCOMPARE(ecrireDansTexte(n), texte);
    QCOMPARE(ecrireCalcul(n), calcul);
}

// reponse is in thousandths, as Nombre::decimal takes it, so 37000 is 37 and 9400 is 9,4. choix
// asks for four choices rather than a threshold question, and entiers marks a whole-number lesson.
// Rows sit on awkward spots: 35 halfway between tens, 348 near the middle of 300 and 400, and 13
// next to the 12 of the text.
void TestFaireLecons::estimation_data()
{
    QTest::addColumn<qint64>("reponse");
    QTest::addColumn<bool>("choix");
    QTest::addColumn<bool>("entiers");
    QTest::newRow("37 au choix") << qint64(37000) << true << true;
    QTest::newRow("35, à mi-chemin de 30 et 40") << qint64(35000) << true << true;
    QTest::newRow("348, près du milieu de 300 et 400") << qint64(348000) << true << true;
    QTest::newRow("9,4, près du milieu de 9 et 10") << qint64(9400) << true << false;
    QTest::newRow("11 dollars, en entiers") << qint64(11000) << true << true;
    QTest::newRow("40 plus grand que") << qint64(40000) << false << true;
    QTest::newRow("1 dollar") << qint64(1000) << false << true;
    QTest::newRow("3,75 au choix") << qint64(3750) << true << false;
    QTest::newRow("82,896 plus grand que") << qint64(82896) << false << false;
    QTest::newRow("12345 au choix") << qint64(12345000) << true << true;
    QTest::newRow("40, un multiple de 10, au choix") << qint64(40000) << true << true;
    QTest::newRow("12, un nombre du texte tout près") << qint64(13000) << true << true;
    QTest::newRow("5 au choix: trop petit, plus grand que") << qint64(5000) << false << true;
    QTest::newRow("2800 plus grand que") << qint64(2800000) << false << true;
}

// The question passes the editor's rules, its reply is right, and in whole-number
// lessons it asks about whole numbers only.
void TestFaireLecons::estimation()
{
    QFETCH(qint64, reponse);
    QFETCH(bool, choix);
    QFETCH(bool, entiers);
    // Twenty fixed seeds give twenty reproducible draws per row, so a rule broken by only one draw
    // in twenty still fails the test.
    for (quint64 graine = 1; graine <= 20; ++graine) {
        HasardFixe h(graine);
        // nombresDuTexte of the base text supplies the numbers, 12 and 5, that the question must
        // keep clear of.
        const Estimation e = faireEstimation(reponse, choix, entiers, nombresDuTexte(enonceSain().textebase), h);
        enonce en = enonceSain();
        // The answer is rewritten from the same thousandths, e.g. 9400 gives "9,4 BILLES", so
        // controlerEnonce judges the question against the answer it was built for.
        en.reponsebase = ecrireNombre(Nombre::decimal(reponse)) + QStringLiteral(" BILLES");
        en.estimation = e.question;
        en.reponseestimation = e.lettre;
        // The editor's own field rules are applied first; the reply letter is checked together
        // with the question it answers.
        QCOMPARE(verificationenonce::verifierchamp(verificationenonce::boiteestimation, e.question),
                 verificationenonce::Regle::aucune);
        QCOMPARE(verificationenonce::verifierchamp(verificationenonce::boitereponseestimation, e.lettre, e.question),
                 verificationenonce::Regle::aucune);
        // Lesson 100 lies past lesson 61, where decimal answers begin to be accepted; only
        // messages that mention estimation are asserted.
        const QStringList fautes = controlerEnonce(en, 100);
        QVERIFY2(fautes.filter(QStringLiteral("estimation")).isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
        // In a whole-number lesson, a comma would mean a decimal choice or threshold.
        if (entiers)
            QVERIFY2(!e.question.contains(QLatin1Char(',')), qPrintable(e.question));
        // A question without choices is a threshold question and starts with '>'.
        if (!choix)
            QVERIFY(e.question.startsWith(QLatin1Char('>')));
    }
}

// Every whole answer from 1 to 3000 gets a question with one right reply, that
// keeps the rules of an estimate (wide choices, a threshold away from the answer).
void TestFaireLecons::estimationPourToutes()
{
    // One generator seeded with 7 serves all 3000 calls, so each answer meets a different point of
    // the draw sequence.
    HasardFixe h(7);
    for (qint64 r = 1; r <= 3000; ++r) {
        // Even answers get four choices and odd ones a threshold; 1000 * r turns r into
        // thousandths.
        const Estimation e = faireEstimation(1000 * r, r % 2 == 0, true, nombresDuTexte(enonceSain().textebase), h);
        enonce en = enonceSain();
        // QString::number gives the same digits as ecrireNombre here, because answers up to 3000
        // have at most four digits, which stay ungrouped.
        en.reponsebase = QString::number(r) + QStringLiteral(" BILLES");
        // An empty question means faireEstimation found no question that keeps the rules for this
        // answer.
        QVERIFY2(!e.question.isEmpty(), qPrintable(QString::number(r)));
        en.estimation = e.question;
        en.reponseestimation = e.lettre;
        const QStringList fautes = controlerEnonce(en, 100).filter(QStringLiteral("estimation"));
        QVERIFY2(fautes.isEmpty(), qPrintable(QString::number(r) + QLatin1Char(' ') + e.question));
    }
}

// A, B and C are the three persons in order. {A:x|y} picks x for a boy and y for a girl. {de A}
// and {que A} elide before Émile but not before Léa or Zoé. The group AB, which holds Émile, gives
// ils; BC, with Léa and Zoé, gives elles.
void TestFaireLecons::cases_data()
{
    QTest::addColumn<QString>("modele");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("prénom et accord") << "{A} est {A:content|contente}." << "Émile est content.";
    QTest::newRow("élision d'un prénom") << "Le livre {de A}, celui {de B}." << "Le livre d'Émile, celui de Léa.";
    QTest::newRow("que") << "Plus {que A} et {que C}." << "Plus qu'Émile et que Zoé.";
    QTest::newRow("groupe mixte") << "{AB:ils|elles}, {BC:ils|elles}" << "ils, elles";
    // After the number {a}, {o} is written in the plural; {O} writes the thing's unit.
    QTest::newRow("chose au pluriel et unité") << "{a} {o} : {O}" << "12 autocollants : AUTOCOLLANTS";
    // Before autocollant, {le o} elides to l' and {de o} to d'.
    QTest::newRow("articles") << "{un o}, {le o}, {les o}, {de o}" << "un autocollant, l'autocollant, les autocollants, d'autocollants";
    // For the feminine bille the articles become une and la, and {q1} writes the singular.
    QTest::newRow("article féminin") << "{un q}, {le q}, {de q}, {q1}" << "une bille, la bille, de billes, bille";
    QTest::newRow("accord avec la chose") << "{o:chacun|chacune} {q:chacun|chacune}" << "chacun chacune";
    // {p} uses the text writing of dollars, with cents and " $"; {part} is a word drawn into
    // Tirage::mots.
    QTest::newRow("argent et mots") << "{p} pour {part}" << "12,50 $ pour la moitié";
    // The template's backslash-n becomes the CRLF line break that the problem fields use.
    QTest::newRow("retour de ligne") << "Un\\ndeux" << "Un\r\ndeux";
    // A decimal under 2 makes the following noun singular (1,4 litre), fois is left as written,
    // and the whole number 12 keeps litres plural.
    QTest::newRow("décimal sous 2 au singulier") << "{d} litres, {d} fois, {a} litres" << "1,4 litre, 1,4 fois, 12 litres";
}

void TestFaireLecons::cases()
{
    QFETCH(QString, modele);
    QFETCH(QString, attendu);
    // Prenom's second field marks a girl and Objet's third a feminine thing; Objet's last field is
    // the unit written in answers.
    const Prenom emile{QStringLiteral("Émile"), false};
    const Prenom lea{QStringLiteral("Léa"), true};
    const Prenom zoe{QStringLiteral("Zoé"), true};
    const Objet autocollant{QStringLiteral("autocollant"), QStringLiteral("autocollants"), false,
                            QStringLiteral("AUTOCOLLANTS")};
    const Objet bille{QStringLiteral("bille"), QStringLiteral("billes"), true, QStringLiteral("BILLES")};
    // Tirage holds the drawn numbers and words by slot name, and Remplissage points at it and at
    // the persons and things, so all of them must outlive the call to remplir.
    Tirage t;
    t.nombres[QStringLiteral("a")] = Nombre::entier(12);
    t.nombres[QStringLiteral("p")] = Nombre::dollars(1250);
    t.nombres[QStringLiteral("d")] = Nombre::decimal(1400);
    t.mots[QStringLiteral("part")] = QStringLiteral("la moitié");
    Remplissage r;
    r.personnes = {&emile, &lea, &zoe};
    r.objets = {{QStringLiteral("o"), &autocollant}, {QStringLiteral("q"), &bille}};
    r.tirage = &t;
    QString sortie;
    QString erreur;
    // remplir returns false and fills erreur when it cannot fill the template.
    QVERIFY2(remplir(modele, r, sortie, erreur), qPrintable(erreur));
    QCOMPARE(sortie, attendu);
}

// Every person slot holds Léa, so only an unknown or malformed slot can make remplir fail.
void TestFaireLecons::casesInconnues()
{
    const Prenom lea{QStringLiteral("Léa"), true};
    Tirage t;
    Remplissage r;
    r.personnes = {&lea, &lea, &lea};
    r.tirage = &t;
    QString sortie;
    QString erreur;
    QVERIFY(!remplir(QStringLiteral("{A} a {z} billes."), r, sortie, erreur));
    // The message names the unknown slot with its braces.
    QCOMPARE(erreur, QStringLiteral("case inconnue {z}"));
    // An unclosed brace is refused.
    QVERIFY(!remplir(QStringLiteral("{A} a {a billes."), r, sortie, erreur));
    // x is neither a person letter nor a slot of r.objets, which is empty here.
    QVERIFY(!remplir(QStringLiteral("{x:il|elle}"), r, sortie, erreur));
}

// Each plan line reads "lesson | level | size | kinds", with lessons numbered from 1 in order;
// fewer than 150 lines are refused.
void TestFaireLecons::plan_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("erreur");
    QString complet;
    for (int n = 1; n <= 150; ++n)
        complet += QStringLiteral("%1 | 1re année | 10 | ajout retrait\n").arg(n);
    QTest::newRow("complet") << complet << QString();
    // complet ends with a newline, so sections 0 to 148 keep the first 149 lines.
    QTest::newRow("149 leçons") << complet.section(QLatin1Char('\n'), 0, 148) << "plan.txt: il faut 150 leçons";
    QTest::newRow("sorte inconnue") << QString(complet).replace(QStringLiteral("7 | 1re année | 10 | ajout retrait"),
                                                               QStringLiteral("7 | 1re année | 10 | ajout division"))
                                    << "plan.txt:7: sorte inconnue division";
    // "première année scolaire" has 23 characters, over the 15 allowed; a line out of order gets
    // the same message.
    QTest::newRow("niveau trop long") << QStringLiteral("1 | première année scolaire | 10 | ajout\n")
                                      << "plan.txt:1: « leçon | niveau (15 caractères au plus) | grandeur | sortes » attendu, leçons dans l'ordre";
    QTest::newRow("leçons dans le désordre") << QStringLiteral("# commentaire\n2 | 1re année | 10 | ajout\n")
                                             << "plan.txt:2: « leçon | niveau (15 caractères au plus) | grandeur | sortes » attendu, leçons dans l'ordre";
}

void TestFaireLecons::plan()
{
    QFETCH(QString, texte);
    QFETCH(QString, erreur);
    std::vector<PlanLecon> p;
    QString lue;
    // lirePlan must return true exactly when the row expects no error, and the error text is
    // compared whole.
    QCOMPARE(lirePlan(texte, p, lue), erreur.isEmpty());
    QCOMPARE(lue, erreur);
    if (erreur.isEmpty()) {
        QCOMPARE(p.size(), size_t(150));
        // p[6] is lesson 7, whose kinds split into ajout and retrait.
        QCOMPARE(p[6].sortes, QStringList({QStringLiteral("ajout"), QStringLiteral("retrait")}));
        QCOMPARE(p[6].niveau, QStringLiteral("1re année"));
    }
}

// bonne is one eight-line story: a "[kind] name" header, then key: value lines for things, unit,
// bounds, base, aide, info and the lesson range.
void TestFaireLecons::histoires_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("erreur");
    const QString bonne = QStringLiteral("[ajout] billes\nobjets: o=collection\nunite: {O}\nbornes: a=2-9 reponse=15\n"
                                         "base: b\naide: a\ninfo: 2\nlecons: 1-60\n");
    QTest::newRow("complète") << bonne << QString();
    QTest::newRow("sorte inconnue") << QString(bonne).replace(QStringLiteral("[ajout]"), QStringLiteral("[ajoute]"))
                                    << "histoires.txt:1: sorte inconnue ajoute";
    // Without aide, the story is refused at its header line, and the message lists base, aide,
    // unite and info as required.
    QTest::newRow("sans aide") << QString(bonne).remove(QStringLiteral("aide: a\n"))
                               << "histoires.txt:1: il faut base, aide, unite et info pour billes";
    QTest::newRow("deux fois le même nom") << bonne + bonne << "histoires.txt:9: deux histoires s'appellent billes";
    // A bound is either one number, k=12, or a range, k=5-12.
    QTest::newRow("borne mal écrite") << QString(bonne).replace(QStringLiteral("a=2-9"), QStringLiteral("a=deux"))
                                      << "histoires.txt:4: « k=12 » ou « k=5-12 » attendu";
    // Keys match exactly: the accented "unité" is unknown even though "unite" is a key.
    QTest::newRow("clé inconnue") << bonne + QStringLiteral("unité: $\n") << "histoires.txt:9: clé inconnue unité";
    // "prix: a=o" ties slot a to the price of a thing from the objets line; q names no such thing,
    // so the next row is refused.
    QTest::newRow("prix d'une chose") << bonne + QStringLiteral("prix: a=o\n") << QString();
    QTest::newRow("prix d'une chose absente") << bonne + QStringLiteral("prix: a=q\n")
                                              << "histoires.txt:9: « u=o » attendu, o étant une chose de la ligne objets:";
}

void TestFaireLecons::histoires()
{
    QFETCH(QString, texte);
    QFETCH(QString, erreur);
    std::vector<Modele> m;
    QString lue;
    QCOMPARE(lireModeles(texte, m, lue), erreur.isEmpty());
    QCOMPARE(lue, erreur);
    if (erreur.isEmpty()) {
        QCOMPARE(m.size(), size_t(1));
        QCOMPARE(m[0].objets.at(QStringLiteral("o")), QStringLiteral("collection"));
        // "a=2-9" reads as the range 2 to 9, while "reponse=15" alone reads as 0 to 15, an upper
        // bound only.
        QCOMPARE(m[0].bornes.at(QStringLiteral("a")), std::make_pair(qint64(2), qint64(9)));
        QCOMPARE(m[0].bornes.at(QStringLiteral("reponse")), std::make_pair(qint64(0), qint64(15)));
        // derniere is the end of "lecons: 1-60".
        QCOMPARE(m[0].derniere, 60);
    }
}

// A things file has [category] headers and lines "singular | plural | f or m | unit | price". An
// empty plural gets an s, and a missing or empty unit is the plural in capitals.
void TestFaireLecons::objets()
{
    std::map<QString, std::vector<Objet>> o;
    QString erreur;
    QVERIFY(lireObjets(QStringLiteral("[fruits]\npomme | | f\ncheval | chevaux | m | CHEVAUX\n"
                                      "carte de hockey | cartes de hockey | f | CARTES\n"),
                       o, erreur));
    const std::vector<Objet> &f = o.at(QStringLiteral("fruits"));
    QCOMPARE(f.size(), size_t(3));
    QCOMPARE(f[0].pluriel, QStringLiteral("pommes"));
    QCOMPARE(f[0].unite, QStringLiteral("POMMES"));
    QVERIFY(f[0].feminin);
    QCOMPARE(f[1].pluriel, QStringLiteral("chevaux"));
    QCOMPARE(f[2].unite, QStringLiteral("CARTES"));
    QCOMPARE(f[0].prix, std::make_pair(qint64(0), qint64(0))); // not sold
    QVERIFY(!lireObjets(QStringLiteral("pomme | | f\n"), o, erreur)); // outside a category
    // The gender must be f or m; n is refused.
    QVERIFY(!lireObjets(QStringLiteral("[x]\npomme | | n\n"), o, erreur));

    // What a thing costs in a shop, in whole dollars.
    QVERIFY(lireObjets(QStringLiteral("[equipement]\ncasque de vélo | casques de vélo | m | | 25-120 $\n"), o, erreur));
    // The price range is kept in whole dollars as written, 25 and 120, not in cents.
    QCOMPARE(o.at(QStringLiteral("equipement"))[0].prix, std::make_pair(qint64(25), qint64(120)));
    // The unit is the plural in capitals with its accent kept: CASQUES DE VÉLO.
    QCOMPARE(o.at(QStringLiteral("equipement"))[0].unite, QStringLiteral("CASQUES DE VÉLO"));
    // A single price is refused, and so is a range whose low end is above its high end.
    QVERIFY(!lireObjets(QStringLiteral("[x]\ncasque | | m | | 25 $\n"), o, erreur));
    QVERIFY(!lireObjets(QStringLiteral("[x]\ncasque | | m | | 120-25 $\n"), o, erreur));

    std::vector<Prenom> p;
    // Each first name carries f for a girl or g for a boy, and the comment line is skipped.
    QVERIFY(lirePrenoms(QStringLiteral("# commentaire\nLéa f\nNoah g\n"), p, erreur));
    QCOMPARE(p.size(), size_t(2));
    QVERIFY(p[0].fille && !p[1].fille);
    // A name without its letter is refused.
    QVERIFY(!lirePrenoms(QStringLiteral("Léa\n"), p, erreur));
}

// Each row spoils one field of enonceSain, or the fields that must change together, and gives a
// piece of the expected fault; the lesson column matters for rules tied to a lesson number. e is
// reset from enonceSain before each new fault so that faults do not pile up, except where a row
// builds on the one before.
void TestFaireLecons::controleEnonce_data()
{
    QTest::addColumn<enonce>("e");
    QTest::addColumn<int>("lecon");
    QTest::addColumn<QString>("faute"); // a piece of the expected fault, empty: sound

    QTest::newRow("sain") << enonceSain() << 70 << QString();
    enonce e = enonceSain();
    e.reponseestimation = QStringLiteral("c");
    // With answer 17 the nearest of 10/15/20/25 is 15, the second choice, so b is expected and c
    // is refused.
    QTest::newRow("mauvaise lettre") << e << 70 << "la lettre attendue est b";
    e = enonceSain();
    e.estimation = QStringLiteral("16/18/20/22");
    e.reponseestimation = QStringLiteral("b");
    // 16 and 18 are each 1 away from 17, so no single choice is nearest.
    QTest::newRow("deux choix à égale distance") << e << 70 << "aussi près";
    e = enonceSain();
    e.reponsebase = QStringLiteral("348 BILLES");
    e.estimation = QStringLiteral("200/300/400/500");
    e.reponseestimation = QStringLiteral("b");
    // 348 is only 2 from 350, the middle of 300 and 400; 331 in the next row is far enough from it
    // and passes.
    QTest::newRow("près du milieu de deux choix") << e << 70 << "milieu de deux choix";
    e.reponsebase = QStringLiteral("331 BILLES");
    QTest::newRow("loin du milieu de deux choix") << e << 70 << QString();
    e = enonceSain();
    e.estimation = QStringLiteral(">17");
    e.reponseestimation = QStringLiteral("n");
    // ">17" asks whether 17 is greater than itself, and the threshold must differ from the answer.
    QTest::newRow("plus grand que la réponse même") << e << 70 << "égale le nombre";
    e = enonceSain();
    e.estimation = QStringLiteral(">20");
    e.reponseestimation = QStringLiteral("o");
    // 17 is not greater than 20, so n is the expected reply and o is refused.
    QTest::newRow("plus grand que: mauvaise réponse") << e << 70 << "la réponse attendue est n";
    e = enonceSain();
    e.estimation = QStringLiteral(">16");
    e.reponseestimation = QStringLiteral("o");
    // 16 lies only 1 below the answer 17.
    QTest::newRow("plus grand que: un seuil trop près") << e << 70 << "trop près de la réponse";
    e = enonceSain();
    e.estimation = QStringLiteral(">12");
    e.reponseestimation = QStringLiteral("o");
    // 12 appears in the text, so it cannot serve as the threshold.
    QTest::newRow("plus grand que: un nombre du texte") << e << 70 << "un nombre du texte";
    e = enonceSain();
    e.estimation = QStringLiteral("14/17/20/23");
    e.reponseestimation = QStringLiteral("b");
    QTest::newRow("la réponse exacte parmi les choix") << e << 70 << "la réponse exacte est un des choix";
    e = enonceSain();
    e.estimation = QStringLiteral("12/22/32/42");
    e.reponseestimation = QStringLiteral("b");
    QTest::newRow("un choix pris dans le texte") << e << 70 << "un choix est un nombre du texte";
    e = enonceSain();
    e.estimation = QStringLiteral("16/18/20/22");
    e.reponseestimation = QStringLiteral("a");
    e.reponsebase = QStringLiteral("15 BILLES");
    // Here the answer is 15 and the four choices sit only 2 apart; the nearest of them, 16, is
    // letter a.
    QTest::newRow("des choix trop serrés") << e << 70 << "plus proches que le cinquième";
    e = enonceSain();
    e.reponsebase = QStringLiteral("17,5 BILLES");
    // At lesson 60, the decimal answer 17,5 is refused.
    QTest::newRow("décimal avant la leçon 61") << e << 60 << "nombre décimal avant la leçon 61";
    e = enonceSain();
    e.reponsebase = QStringLiteral("17,0005 BILLES");
    // Four decimals are refused even at lesson 100.
    QTest::newRow("quatre décimales") << e << 100 << "plus de trois décimales";
    e = enonceSain();
    e.reponsebase = QStringLiteral("17 ŒUFS");
    e.reponseaide = QStringLiteral("5 ŒUFS");
    // Œ is not among the letters a student can type; both answers carry ŒUFS so that the units
    // still agree.
    QTest::newRow("unité qu'on ne peut pas taper") << e << 70 << "lettres qu'un élève peut taper";
    e = enonceSain();
    e.reponseaide = QStringLiteral("1 BILLES");
    // An answer of 1 with a plural unit is refused.
    QTest::newRow("une réponse de 1 au pluriel") << e << 70 << "plus petite que 2";
    e = enonceSain();
    e.reponseaide = QStringLiteral("5 PERLES");
    // The base answers in BILLES and the help answers in PERLES.
    QTest::newRow("deux unités") << e << 70 << "pas la même unité";
    e = enonceSain();
    e.reponsebase = QStringLiteral("17 billes");
    QTest::newRow("unité en minuscules") << e << 70 << "capitales";
    e = enonceSain();
    e.reponsebase = QStringLiteral("17 AUTOCOLLANTS ROUGES");
    // "17 AUTOCOLLANTS ROUGES" has 22 characters, past the 17 allowed.
    QTest::newRow("réponse trop longue") << e << 70 << "plus de 17 caractères";
    e = enonceSain();
    e.texteaide = QStringLiteral("Noah a 3 billes. Il en gagne 2 de(plus). Combien de billes a-t-il (en tout) ?");
    // A parenthesis that opens right after a letter, as in "de(plus)", is misplaced.
    QTest::newRow("parenthèse collée") << e << 70 << "parenthèse ouvrante mal placée";
    e = enonceSain();
    e.textebase = QStringLiteral("Léa (a) 12 billes. Elle en (gagne) 5 (de plus). Combien en a-t-elle ?");
    // The text has three parenthesized groups, where one or two are allowed.
    QTest::newRow("trois groupes") << e << 70 << "un ou deux groupes";
    e = enonceSain();
    // QString(60, 'x') with each x replaced by "billes " gives 420 characters, more than seven
    // screen lines.
    e.textebase = QString(60, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("billes ")) + QStringLiteral("(en tout) ?");
    QTest::newRow("texte trop long pour l'écran") << e << 70 << "sept lignes";
    e = enonceSain();
    e.information = QStringLiteral("7 jours font une semaine.");
    // A hint that starts with a digit is read as a note number, and "7 jours…" is not one.
    QTest::newRow("indice qui commence par un chiffre") << e << 70 << "numéro de note de 1 à 18";
    e = enonceSain();
    e.information = QStringLiteral("Quand on en gagne, on en a plus : il faut additionner tout.");
    // Without the CRLF of enonceSain, the hint fits on no single line of its box.
    QTest::newRow("indice trop large pour sa boîte") << e << 70 << "trop large";
    e = enonceSain();
    e.information = QStringLiteral("0");
    // 0 is a bare number but lies outside 1 to 18.
    QTest::newRow("note 0") << e << 70 << "numéro de note de 1 à 18";
    e = enonceSain();
    e.reponseaide.clear();
    // An empty help answer triggers the editor's own rule, and its message is passed through as a
    // fault.
    QTest::newRow("règle de l'éditeur") << e << 70 << "Vérifier la réponse au problème d'aide.";

    // French.
    e = enonceSain();
    // Before a vowel, de must become d'.
    e.textebase = QStringLiteral("Léa a 12 billes. Elle en gagne 5 (de plus). Combien de autocollants a-t-elle (en tout) ?");
    QTest::newRow("de sans élision") << e << 70 << "« de autocollants » s'élide";
    e = enonceSain();
    e.texteaide = QStringLiteral("Noah a 3 images. Il en gagne 2 (de plus) que Emma. Combien en a-t-il (en tout) ?");
    // Before the vowel-initial name Emma, que must become qu'.
    QTest::newRow("que sans élision") << e << 70 << "« que Emma » s'élide";
    e = enonceSain();
    e.textebase = QStringLiteral("Léa court 12 km, puis 5 km (de plus). Combien de kilomètres a-t-elle courus (en tout) ?");
    // "courus" agreeing with kilomètres is faulted; the message says it stays invariable.
    QTest::newRow("couru accordé") << e << 70 << "« courus » reste invariable";
    e = enonceSain();
    e.textebase = QStringLiteral("Léa achète 12 pains et 5 pains (de plus). Combien de baguette a-t-elle (en tout) ?");
    // "Combien de" must be followed by a plural noun, not baguette.
    QTest::newRow("combien de au singulier") << e << 70 << "demande un pluriel";
    e = enonceSain();
    e.texteaide = QStringLiteral("Un gâteau coûte 3 $ et des ballons 2 $. Combien coûte le tout (en tout) ?");
    // "le tout (en tout)" says tout twice.
    QTest::newRow("le tout en tout") << e << 70 << "tout (en tout)";
    e = enonceSain();
    e.textebase = QStringLiteral("Léa paie 17 $ avec un billet de 20 $. Combien doit-on nous (rendre) ?");
    // A question that joins "-on" and "nous" is refused.
    QTest::newRow("on et nous") << e << 70 << "-on nous";
    e = enonceSain();
    // hiver has a mute h, so "de hiver" must elide. In the next row, hockey and hauteur begin with
    // an aspirate h, and "de hockey" passes unelided.
    e.textebase = QStringLiteral("Léa a 12 billes à l'heure du dîner. Elle joue au hockey de hiver et en gagne 5 (de plus) ?");
    QTest::newRow("h muet") << e << 70 << "« de hiver » s'élide";
    e = enonceSain();
    e.textebase = QStringLiteral("Léa a 12 cartes de hockey, la hauteur de la pile est 5 cm. Elle en gagne 5 (de plus) ?");
    QTest::newRow("h aspiré: pas d'élision") << e << 70 << QString();
    e = enonceSain();
    e.textebase = QStringLiteral("Léa a 12 billes. Elle en a 5 (de plus qu') Adam. Combien de billes a-t-elle (en tout) ?");
    e.texteaide = QStringLiteral("Noah a 3 billes. Il en a 2 (de plus que) Adam. Combien de billes a-t-il (en tout) ?");
    // The help writes "(de plus que) Adam": the closing parenthesis between que and the vowel does
    // not exempt it from elision. The base shows the elided form, qu').
    QTest::newRow("élision bloquée par un mot-clé") << e << 70 << "« que) Adam » s'élide";
    e = enonceSain();
    e.textebase = QStringLiteral("Léa a 12 billes et 1,5 litres d'eau. Elle en gagne 5 (de plus). Combien de billes a-t-elle (en tout) ?");
    // 1,5 is under 2, so litres must be singular; 2,5 litres in the next row passes.
    QTest::newRow("décimal sous 2 au pluriel") << e << 70 << "« 1,5 litres » demande le singulier";
    e.textebase = QStringLiteral("Léa a 12 billes et 2,5 litres d'eau. Elle en gagne 5 (de plus). Combien de billes a-t-elle (en tout) ?");
    QTest::newRow("décimal de 2 au pluriel") << e << 70 << QString();
    e = enonceSain();
    e.texteaide = QStringLiteral("Noah a 3 billes. Il en gagne 2 (de plus). Combien de billes (en tout) ?");
    // The help question has no verb.
    QTest::newRow("aide sans verbe") << e << 70 << "n'a pas de verbe";
    e.texteaide = QStringLiteral("3 billes, puis 2 (de plus). Combien de billes a-t-il (en tout) ?");
    // The check looks at each sentence, and its message quotes the sentence that lacks a verb.
    QTest::newRow("aide: un fragment") << e << 70 << "« 3 billes, puis 2 (de plus). » n'a pas de verbe";

    // Stories that could happen.
    e = enonceSain();
    // A 200 $ bill is refused as unlikely.
    e.textebase = QStringLiteral("Léa a 12 $ et reçoit un billet de 200 $ (de plus). Combien d'argent a-t-elle (en tout) ?");
    QTest::newRow("billet de 200 $") << e << 70 << "un billet de 200 $";
    e = enonceSain();
    e.textebase = QStringLiteral("Léa laisse un pourboire de (50 %) sur une facture de 12 $. Combien laisse-t-elle (en tout) ?");
    // A 50 % tip is refused.
    QTest::newRow("pourboire de 50 %") << e << 70 << "un pourboire de 50 %";
    e = enonceSain();
    e.textebase = QStringLiteral("Au Québec, la taxe de vente est de (5 %). Un jeu coûte 12 $. Combien paie-t-on (en tout) ?");
    // A single 5 % tax for Québec is refused, while naming the TPS at 5 % and the TVQ at 9,975 %
    // passes.
    QTest::newRow("taxe du Québec de 5 %") << e << 70 << "taxes du Québec";
    e = enonceSain();
    e.textebase = QStringLiteral("Au Québec, on paie la TPS de (5 %) et la TVQ de 9,975 % sur 12 $. Combien paie-t-on (en tout) ?");
    QTest::newRow("TPS et TVQ nommées") << e << 70 << QString();
    e = enonceSain();
    e.textebase = QStringLiteral("L'école loue 12 autobus. Il y a 5 élèves (dans chaque) autobus. Combien d'élèves y a-t-il (en tout) ?");
    // These rows set a count or size against the thing it belongs to. Values that are too small
    // are refused (5 pupils in a bus, 6 in a school, a 1 cm notebook), while 160 pupils in a
    // school, a 30 by 20 cm poster and an 8, 9 and 12 cm triangle pass.
    QTest::newRow("5 élèves par autobus") << e << 70 << "5 élèves dans un autobus";
    e = enonceSain();
    e.texteaide = QStringLiteral("Une école a 6 élèves. Il en vient 2 (de plus). Combien d'élèves y a-t-il (en tout) ?");
    QTest::newRow("école de 6 élèves") << e << 70 << "6 élèves dans une école";
    e.texteaide = QStringLiteral("L'école de Léa compte 160 élèves. Il en vient 2 (de plus). Combien d'élèves y a-t-il (en tout) ?");
    QTest::newRow("école de 160 élèves") << e << 70 << QString();
    e.texteaide = QStringLiteral("La classe de madame Tremblay compte 8 élèves. Il en vient 2 (de plus). Combien d'élèves y a-t-il (en tout) ?");
    QTest::newRow("classe de 8 élèves") << e << 70 << "8 élèves dans une classe";
    e.texteaide = QStringLiteral("Un cahier mesure 1 cm. Combien mesure-t-il (en millimètres) ?");
    QTest::newRow("cahier de 1 cm") << e << 70 << "1 cm pour un cahier";
    e.texteaide = QStringLiteral("Léa mesure 39 cm, 8 cm (de plus) que son frère. Combien mesure son frère ?");
    // A child of 39 cm is refused.
    QTest::newRow("enfant de 39 cm") << e << 70 << "39 cm pour un enfant";
    e.texteaide = QStringLiteral("La roue du vélo a un diamètre de 25 cm. Quelle est sa (circonférence) ?");
    QTest::newRow("roue de 25 cm") << e << 70 << "25 cm pour une roue de vélo";
    e.texteaide = QStringLiteral("Une affiche mesure 2 cm sur 1 cm. Quelle longueur faut-il pour en faire (le tour) ?");
    QTest::newRow("affiche de 2 cm sur 1 cm") << e << 70 << "2 cm pour une affiche";
    e.texteaide = QStringLiteral("Une affiche mesure 30 cm sur 1 cm. Quelle longueur faut-il pour en faire (le tour) ?");
    QTest::newRow("affiche de 1 cm de large") << e << 70 << "1 cm pour une affiche";
    e.texteaide = QStringLiteral("Une affiche mesure 30 cm sur 20 cm. Quelle longueur faut-il pour en faire (le tour) ?");
    QTest::newRow("affiche de 30 cm sur 20 cm") << e << 70 << QString();
    e.texteaide = QStringLiteral("Un bout de ruban mesure 2 cm. Combien mesure-t-il (en millimètres) ?");
    QTest::newRow("ruban de 2 cm") << e << 70 << "2 cm pour un bout de ruban";
    e.texteaide = QStringLiteral("Un triangle a des côtés de 3 cm, 2 cm et 4 cm. Quel est son (périmètre) ?");
    // The message names the 2 cm side, the one that is too short.
    QTest::newRow("triangle de 3, 2 et 4 cm") << e << 70 << "2 cm pour le côté d'un triangle";
    e.texteaide = QStringLiteral("Un triangle a des côtés de 8 cm, 9 cm et 12 cm. Quel est son (périmètre) ?");
    QTest::newRow("triangle de 8, 9 et 12 cm") << e << 70 << QString();
    e.texteaide = QStringLiteral("Des patins coûtent 50 $. Il faut (ajouter environ 10 %) de taxes. Combien coûtent-ils (avec les taxes) ?");
    // In a help text, rounded taxes of 10 % are refused and 15 % is accepted.
    QTest::newRow("taxes d'environ 10 % dans l'aide") << e << 70 << "les taxes du Québec ne sont pas de 10 %";
    e.texteaide = QStringLiteral("Des patins coûtent 50 $. Il faut (ajouter environ 15 %) de taxes. Combien coûtent-ils (avec les taxes) ?");
    QTest::newRow("taxes d'environ 15 % dans l'aide") << e << 70 << QString();

    e = enonceSain();
    e.texteaide = QStringLiteral("Noah a 3 billes. Il en utilise 1 litres (de plus). Combien de billes a-t-il (en tout) ?");
    // The number 1 with the plural litres is refused; in the next row, 1 mois passes because mois
    // is spelled the same in both numbers.
    QTest::newRow("1 au pluriel") << e << 70 << "« 1 litres » demande le singulier";
    e = enonceSain();
    e.texteaide = QStringLiteral("Noah a 3 billes, et 1 mois (de plus). Combien de billes a-t-il (en tout) ?");
    QTest::newRow("1 mois") << e << 70 << QString();
    e = enonceSain();
    e.texteaide = QStringLiteral("2 autobus transportent 3 élèves (chacun). Combien d'élèves y a-t-il (en tout) ?");
    // The bus rule also holds in a help text, and with "chacun" instead of "dans chaque".
    QTest::newRow("3 élèves par autobus, dans l'aide") << e << 70 << "3 élèves dans un autobus";

    // Units written short in the text.
    e = enonceSain();
    e.textebase = QStringLiteral("Léa a 12 L de jus. Elle en achète 5 L (de plus). Combien de litres a-t-elle (en tout) ?");
    e.reponsebase = QStringLiteral("17 LITRES");
    e.texteaide = QStringLiteral("Noah a 3 litres de jus. Il en achète 2 (de plus). Combien de litres a-t-il (en tout) ?");
    e.reponseaide = QStringLiteral("5 LITRES");
    // The text writes litres as "L" while the answer says LITRES, and the message names this as
    // refused. The kg row with KILOGRAMMES passes.
    QTest::newRow("L pour des litres") << e << 70 << "« L », que la réponse en LITRES refuse";
    e.textebase = QStringLiteral("Léa a 12 kg de pommes. Elle en achète 5 kg (de plus). Combien de kilogrammes a-t-elle (en tout) ?");
    e.reponsebase = QStringLiteral("17 KILOGRAMMES");
    e.texteaide = QStringLiteral("Noah a 3 kg de pommes. Il en achète 2 kg (de plus). Combien de kilogrammes a-t-il (en tout) ?");
    e.reponseaide = QStringLiteral("5 KILOGRAMMES");
    QTest::newRow("kg pour des kilogrammes") << e << 70 << QString();
}

void TestFaireLecons::controleEnonce()
{
    QFETCH(enonce, e);
    QFETCH(int, lecon);
    QFETCH(QString, faute);
    const QStringList fautes = controlerEnonce(e, lecon);
    // An empty piece means the problem must be sound. Otherwise at least one message must contain
    // the piece, and the full list is printed on failure.
    if (faute.isEmpty())
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
    else
        QVERIFY2(!fautes.filter(faute).isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
}

// Each row gives a text, its calculation lines, the rounding (-1 for none, a number of decimals
// such as 2, or parExces/parDefaut), the answer and the lesson. A number in a calculation must be
// traceable to the text or to an earlier line's result.
void TestFaireLecons::controleCalculs_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("calculs");
    QTest::addColumn<int>("arrondi");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<int>("lecon");
    QTest::addColumn<QString>("faute");

    const QString billes = QStringLiteral("Léa a 12 billes. Elle en gagne 5 (de plus).");
    QTest::newRow("juste") << billes << QStringList{"12 + 5"} << -1 << "17 BILLES" << 10 << QString();
    // 12 + 5 gives 17, not the 18 the answer claims.
    QTest::newRow("faux") << billes << QStringList{"12 + 5"} << -1 << "18 BILLES" << 10 << "les calculs donnent 17";
    // 6 appears nowhere in the text.
    QTest::newRow("nombre venu d'ailleurs") << billes << QStringList{"12 + 6"} << -1 << "18 BILLES" << 10
                                            << "6 ne vient pas du texte";
    // 60 in the second line is the result of 12 x 5, so it counts as known.
    QTest::newRow("deux lignes") << QStringLiteral("12 paquets de 5 billes, puis 3 de plus.")
                                 << QStringList{"12 x 5", "60 + 3"} << -1 << "63 BILLES" << 40 << QString();
    // 7 is accepted because "semaines" is in the text: 3 weeks make 21 days.
    QTest::newRow("une semaine") << QStringLiteral("Un camp de 3 (semaines).") << QStringList{"3 x 7"} << -1
                                 << "21 JOURS" << 40 << QString();
    // 7 ÷ 2 leaves a remainder of 1, which is refused at lesson 60.
    QTest::newRow("division avec reste avant la leçon 61")
        << QStringLiteral("7 billes pour 2 amis.") << QStringList{"7 " + QString(QChar(0x00F7)) + " 2"} << -1
        << "3 BILLES" << 60 << "reste";
    // 10 ÷ 3 rounded to 2 decimals gives 3,33.
    QTest::newRow("au centième près") << QStringLiteral("3 amis partagent 10 $.")
                                      << QStringList{"10 " + QString(QChar(0x00F7)) + " 3"} << 2 << "3,33 $" << 140
                                      << QString();
    // 0,15 stands for the 15 % of the text, and 12 is the result of 80 x 0,15 on the line before.
    QTest::newRow("pourcentage") << QStringLiteral("Un prix de 80 $ et (15 %) de rabais.")
                                 << QStringList{"80 x 0,15", "80 - 12"} << -1 << "68 $" << 140 << QString();
    const QString voitures = QStringLiteral("23 élèves, 4 par voiture. Combien de voitures (au moins) ?");
    const QString div = QStringLiteral(" ") + QString(QChar(0x00F7)) + QStringLiteral(" ");
    // 23 ÷ 4 is 5 with a remainder of 3. Rounding up gives 6 cars, so that everyone rides;
    // rounding down gives 5 full boxes. Answering 5 when rounding up is asked gives "les calculs
    // donnent 6".
    QTest::newRow("reste: une voiture de plus") << voitures << QStringList{"23" + div + "4"} << int(parExces)
                                                << "6 VOITURES" << 55 << QString();
    QTest::newRow("reste: les boîtes pleines") << voitures << QStringList{"23" + div + "4"} << int(parDefaut)
                                               << "5 VOITURES" << 90 << QString();
    QTest::newRow("reste: pas une de plus") << voitures << QStringList{"23" + div + "4"} << int(parExces)
                                            << "5 VOITURES" << 55 << "les calculs donnent 6";
    // The text groups 12 345 with a no-break space and the answer with a plain space; both are
    // read as 12345.
    QTest::newRow("milliers groupés") << QStringLiteral("Il y a 12") + nbsp + QStringLiteral("345 billes et 5 autres.")
                                      << QStringList{"12345 + 5"} << -1 << "12 350 BILLES" << 140 << QString();

    // A decimal is divided by a whole number from the sixth grade (lesson 126) only.
    const QString facture = QStringLiteral("4 amis (partagent) une facture de 12,60 $.");
    // 12,6 ÷ 4 = 3,15 is refused at lesson 125 and accepted at lesson 126.
    QTest::newRow("décimal divisé en 5e année") << facture << QStringList{"12,6" + div + "4"} << -1 << "3,15 $" << 125
                                               << "une division décimale avant la 6e année";
    QTest::newRow("décimal divisé en 6e année") << facture << QStringList{"12,6" + div + "4"} << -1 << "3,15 $" << 126
                                               << QString();
    const QString corde = QStringLiteral("Une corde de 7 m coupée en 2 morceaux (égaux).");
    // 7 ÷ 2 = 3,5 starts from whole numbers but still gives a decimal quotient, refused at lesson
    // 90; rounding to a tenth at lesson 110 does not lift this.
    QTest::newRow("quotient décimal en 4e année") << corde << QStringList{"7" + div + "2"} << -1 << "3,5 MÈTRES" << 90
                                                 << "une division décimale avant la 6e année";
    QTest::newRow("au dixième près en 5e année") << corde << QStringList{"7" + div + "2"} << 1 << "3,5 MÈTRES" << 110
                                                << "une division décimale avant la 6e année";
    // Dividing by 100 to turn centimetres into metres is not counted as a decimal division at
    // lesson 70.
    QTest::newRow("changer d'unité n'est pas diviser") << QStringLiteral("Une corde de 345 cm, (en mètres).")
                                                     << QStringList{"345" + div + "100"} << -1 << "3,45 MÈTRES" << 70
                                                     << QString();
    // 12 ÷ 4 = 3 is exact, so it passes at lesson 90.
    QTest::newRow("partage entier en 4e année") << QStringLiteral("4 amis (partagent) une facture de 12 $.")
                                               << QStringList{"12" + div + "4"} << -1 << "3 $" << 90 << QString();
}

void TestFaireLecons::controleCalculs()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, calculs);
    QFETCH(int, arrondi);
    QFETCH(QString, reponse);
    QFETCH(int, lecon);
    QFETCH(QString, faute);
    const QStringList fautes = controlerCalculs(texte, calculs, arrondi, reponse, lecon);
    if (faute.isEmpty())
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
    else
        QVERIFY2(!fautes.filter(faute).isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
}

// Each row gives a help text, its answer and its calculation lines, which are measured against the
// base problem's 12 + 5 = 17.
void TestFaireLecons::controleAide_data()
{
    QTest::addColumn<QString>("texteaide");
    QTest::addColumn<QString>("reponseaide");
    QTest::addColumn<QStringList>("calculsaide");
    QTest::addColumn<QString>("faute");
    // The base problem is enonceSain's: 12 + 5, without a carry.
    QTest::newRow("sain") << enonceSain().texteaide << "5 BILLES" << QStringList{"3 + 2"} << QString();
    // 20 is larger than the base answer 17.
    QTest::newRow("réponse plus grande") << QStringLiteral("Noah a 11 billes. Il en gagne 9 (de plus). Combien en a-t-il ?")
                                         << "20 BILLES" << QStringList{"11 + 9"} << "pas plus petite";
    // 14 exceeds every number of the base problem, 12 and 5.
    QTest::newRow("nombre plus grand") << QStringLiteral("Noah a 14 billes. Il en gagne 1 (de plus). Combien en a-t-il ?")
                                       << "15 BILLES" << QStringList{"14 + 1"} << "un nombre plus grand";
    // 3,5 brings decimals that the base problem does not have.
    QTest::newRow("décimales") << QStringLiteral("Noah a 3,5 billes. Il en gagne 2 (de plus). Combien en a-t-il ?")
                               << "5,5 BILLES" << QStringList{"3,5 + 2"} << "décimaux";
    // The help has two lines against the base's one.
    QTest::newRow("une étape de plus") << enonceSain().texteaide << "5 BILLES" << QStringList{"3 + 1", "4 + 1"}
                                       << "plus d'étapes";
    // The help multiplies where the base only adds.
    QTest::newRow("une autre opération") << QStringLiteral("Noah a 3 sacs de 2 billes. Combien en a-t-il (en tout) ?")
                                         << "6 BILLES" << QStringList{"3 x 2"} << "une opération (x)";
    // 8 + 4 carries a ten, and 12 + 5 does not.
    QTest::newRow("une retenue") << QStringLiteral("Noah a 8 billes. Il en gagne 4 (de plus). Combien en a-t-il ?")
                                 << "12 BILLES" << QStringList{"8 + 4"} << "une retenue ou un emprunt";
}

// The help problem is simpler than its problem, never harder in any way.
void TestFaireLecons::controleAide()
{
    QFETCH(QString, texteaide);
    QFETCH(QString, reponseaide);
    QFETCH(QStringList, calculsaide);
    QFETCH(QString, faute);
    enonce e = enonceSain();
    e.texteaide = texteaide;
    e.reponseaide = reponseaide;
    // controlerAide receives the base calculations and the help calculations apart from the
    // problem fields.
    const QStringList fautes = controlerAide(e, {QStringLiteral("12 + 5")}, calculsaide);
    if (faute.isEmpty())
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
    else
        QVERIFY2(!fautes.filter(faute).isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
}

// A text written twice anywhere in the content, a help text as well as a base
// text, is a fault of the content, named with both places.
void TestFaireLecons::bornes_data()
{
    // Each row puts one value into slot u or into the answer. The bounds 80-600 are in whole units
    // while the value is in cents, so 7999 cents, written 79,99, falls below 80, and 8000 sits on
    // the edge and passes. Slot n has no bound, so 1 passes.
    QTest::addColumn<QString>("slot");
    QTest::addColumn<Nombre>("n");
    QTest::addColumn<QString>("faute"); // empty: within the bounds

    QTest::newRow("vélo de 20 $") << "u" << Nombre::dollars(2000) << "{u} vaut 20, hors de 80-600";
    QTest::newRow("vélo de 80 $") << "u" << Nombre::dollars(8000) << QString();
    QTest::newRow("vélo de 79,99 $") << "u" << Nombre::dollars(7999) << "{u} vaut 79,99, hors de 80-600";
    QTest::newRow("vélo de 601 $") << "u" << Nombre::dollars(60100) << "hors de 80-600";
    QTest::newRow("réponse de 1") << "reponse" << Nombre::entier(1) << "{reponse} vaut 1, hors de 2-40";
    QTest::newRow("nombre sans borne") << "n" << Nombre::entier(1) << QString();
}

// The bounds a story writes hold for every number of a problem, base or help.
void TestFaireLecons::bornes()
{
    QFETCH(QString, slot);
    QFETCH(Nombre, n);
    QFETCH(QString, faute);
    const std::map<QString, std::pair<qint64, qint64>> bornes = {{QStringLiteral("u"), {80, 600}},
                                                                  {QStringLiteral("reponse"), {2, 40}}};
    // u starts at 150 $ and the answer at 5, both inside their bounds, so a row can only fault
    // through the value it sets.
    std::map<QString, Nombre> nombres = {{QStringLiteral("u"), Nombre::dollars(15000)}};
    Nombre reponse = Nombre::entier(5);
    // The answer is passed apart from the slot numbers, and its bound is keyed "reponse".
    if (slot == QLatin1String("reponse"))
        reponse = n;
    else
        nombres[slot] = n;
    const QStringList fautes = controlerBornes(bornes, nombres, reponse);
    if (faute.isEmpty())
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
    else
        QVERIFY2(!fautes.filter(faute).isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
}

// The report of the content finds a help problem untrue to its story's bounds (a
// help bicycle of 20 $ for a story of bicycles of 80 $ and more).
void TestFaireLecons::bornesDuContenu()
{
    // Each of the ten problems is made distinct: the base starts at 12 + k with answer 17 + k, and
    // the help name gets k extra letters h, so no text repeats.
    std::vector<LeconFaite> lecons(1);
    lecons[0].numero = 70;
    lecons[0].niveau = QStringLiteral("3e année");
    for (size_t k = 0; k < 10; ++k) {
        ProblemeFait &p = lecons[0].problemes[k];
        p.e = enonceSain();
        p.e.textebase.replace(QStringLiteral("12"), QString::number(12 + k));
        p.e.reponsebase = QString::number(17 + k) + QStringLiteral(" BILLES");
        p.e.texteaide.replace(QStringLiteral("Noah"), QStringLiteral("Noah") + QString(k, QLatin1Char('h')));
        // The threshold sits 10 above the answer, and n replies that the answer does not exceed
        // it.
        p.e.estimation = QStringLiteral(">") + QString::number(17 + k + 10);
        p.e.reponseestimation = QStringLiteral("n");
        p.calculsbase = {QString::number(12 + k) + QStringLiteral(" + 5")};
        p.calculsaide = {QStringLiteral("3 + 2")};
        p.bornes = {{QStringLiteral("u"), {80, 600}}};
        // The base draws u = 250 $, inside 80-600; the help draws 100 $, except for k = 4, which
        // draws 20 $.
        p.tiragebase.nombres = {{QStringLiteral("u"), Nombre::dollars(25000)}};
        p.tirageaide.nombres = {{QStringLiteral("u"), Nombre::dollars(k == 4 ? 2000 : 10000)}};
    }
    const QStringList fautes = fautesDuContenu(lecons);
    // k = 4 is reported as problem 5, numbering from 1, with its help part and the slot's written
    // value; the comparison shows it is the only plausibility fault.
    QCOMPARE(fautes.filter(QStringLiteral("vraisemblance: {u}")),
             QStringList{QStringLiteral("leçon 70, problème 5: aide: vraisemblance: {u} vaut 20, hors de 80-600")});
}

void TestFaireLecons::textesEnDouble()
{
    std::vector<LeconFaite> lecons(2);
    for (int n = 1; n <= 2; ++n) {
        LeconFaite &l = lecons[static_cast<size_t>(n - 1)];
        l.numero = n;
        l.niveau = QStringLiteral("1re année");
        for (size_t k = 0; k < 10; ++k) {
            ProblemeFait &p = l.problemes[k];
            p.e = enonceSain();
            // a runs from 30 to 39 in lesson 1 and from 40 to 49 in lesson 2, so the base texts
            // never repeat.
            const QString a = QString::number(10 * n + static_cast<int>(k) + 20);
            p.e.textebase = QStringLiteral("Léa a ") + a + QStringLiteral(" billes. Elle en gagne 5 (de plus). Combien en a-t-elle ?");
            // 3 + k gives 3 to 12 in both lessons alike.
            p.e.texteaide = QStringLiteral("Noah a ") + QString::number(3 + static_cast<int>(k)) + QStringLiteral(" billes. Il en gagne 2 (de plus). Combien en a-t-il ?");
        }
    }
    // The base texts all differ; lesson 2 gives lesson 1's ten help texts again.
    const QStringList doubles = fautesDuContenu(lecons).filter(QStringLiteral("texte déjà écrit"));
    // There are ten messages, not twenty: each double is reported once, at its later place, naming
    // the earlier one.
    QCOMPARE(doubles.size(), 10);
    QVERIFY2(doubles.first().startsWith(QStringLiteral("leçon 2, problème 1: texte déjà écrit à la leçon 1, problème")),
             qPrintable(doubles.first()));
    // The messages quote the text, and "Noah a 3 billes" appears in exactly one of them.
    QCOMPARE(doubles.filter(QStringLiteral("Noah a 3 billes")).size(), 1);
}

// The sources built into the generator read without fault and cover the plan:
// every kind of the plan has stories, every story's things exist.
void TestFaireLecons::sourcesLivrees()
{
    Sources s;
    QString erreur;
    // lireSources takes no location; a failure prints the reader's error.
    QVERIFY2(lireSources(s, erreur), qPrintable(erreur));
    // Every category that a story names on its objets line must exist among the things.
    for (const Modele &m : s.modeles)
        for (const auto &[slot, categorie] : m.objets)
            QVERIFY2(s.objets.count(categorie), qPrintable(m.nom));
    // Each kind in the plan needs at least three stories of that kind.
    for (const PlanLecon &p : s.plan)
        for (const QString &sorte : p.sortes)
            QVERIFY2(std::count_if(s.modeles.begin(), s.modeles.end(),
                                   [&](const Modele &m) { return m.sorte == sorte; }) >= 3,
                     qPrintable(sorte));
}

// Catalogue records are 20 bytes each, lesson 1 at byte 0 and lesson 2 at byte 20. Each has 15
// bytes of level, then a problem-count byte at 15, an investigations byte at 16 and a reserved
// byte at 17. The first row seeds these bytes to see which ones survive the writing.
void TestFaireLecons::ecritureCatalogue_data()
{
    QTest::addColumn<QByteArray>("avant"); // lecon.lst before the writing; empty: none
    QByteArray enquetes(3000, ' ');
    enquetes[16] = '"';                      // lesson 1: both investigations
    enquetes[20 + 15] = '(';                 // lesson 2: 8 problems, rewritten
    enquetes[20 + 16] = '!';                 // lesson 2: one investigation
    enquetes[20 + 17] = 'x';                 // a reserved byte, left alone
    QTest::newRow("avec les enquêtes") << enquetes;
    QTest::newRow("sans lecon.lst") << QByteArray();
    // This catalogue holds only 100 bytes, short of the 3000 that the written file has.
    QTest::newRow("lecon.lst trop court") << QByteArray(100, ' ');
}

// The generator records its lessons' levels and problem counts in lecon.lst and
// leaves every other byte as it was; a missing or short catalogue is made whole.
void TestFaireLecons::ecritureCatalogue()
{
    QFETCH(QByteArray, avant);
    // DossierTemporaire gives a fresh folder, and lecon.lst is placed in it only when the row has
    // one.
    DossierTemporaire d;
    if (!avant.isEmpty())
        d.ecrire(QStringLiteral("lecon.lst"), avant);
    std::vector<LeconFaite> lecons(2);
    for (int n = 1; n <= 2; ++n) {
        LeconFaite &l = lecons[static_cast<size_t>(n - 1)];
        l.numero = n;
        l.niveau = n == 1 ? QStringLiteral("1re année") : QStringLiteral("2e année");
        // Every problem of both lessons is a copy of enonceSain.
        for (ProblemeFait &p : l.problemes)
            p.e = enonceSain();
    }
    QString erreur;
    QVERIFY2(ecriredonnees(lecons, d.chemin(), erreur), qPrintable(erreur));

    // leftJustified pads to 3000 bytes with spaces, the length the writer produces. Bytes the
    // writer does not set keep their old values, such as the investigation marks and the reserved
    // 'x'.
    QByteArray attendu = avant.leftJustified(3000, ' ');
    // The level is padded to 15 characters and encoded with texte::versAnsi, as the file stores
    // it; byte 15 then becomes '*' for each of the two lessons.
    attendu.replace(0, 15, texte::versAnsi(QStringLiteral("1re année      ")));
    attendu[15] = '*';
    attendu.replace(20, 15, texte::versAnsi(QStringLiteral("2e année       ")));
    attendu[35] = '*';
    QCOMPARE(d.lire(QStringLiteral("lecon.lst")), attendu);

    // The written files are read back through the program's session: lesson 2 loads with return
    // code 0, and its tenth problem matches enonceSain.
    session().leconcourante = 2;
    lirelecon();
    QCOMPARE(session().coderetour, 0);
    QCOMPARE(session().tableenonces[9].textebase, enonceSain().textebase);
    // Lesson 1's file holds 70 CRLF line ends for its ten problems.
    QCOMPARE(d.lire(QStringLiteral("LECON1.QLV")).count("\r\n"), 70);
}

// QTEST_GUILESS_MAIN runs the slots without a GUI application; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestFaireLecons)
#include "tst_fairelecons.moc"
