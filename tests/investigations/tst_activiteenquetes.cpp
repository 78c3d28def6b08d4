/*
 * Exercises ActiviteEnquetes through the shared session. Each test starts from init's reset, fills
 * the ten slots of session().lotenquetes with feuille6test codes, then calls ouvrir, preparer and
 * verifier in that order. The checks cover the returned Situation and Verification and also what
 * these calls leave in session().eleve: itemcourant, etatsitems, cerclesremplis, pointsenquetes
 * and resultatsenquetes, plus the day's sums at the end. Slot choice and message wording are also
 * checked on their own through choisirenquete, textevaleur and messageessai. Draws repeat because
 * hasard is seeded, and bonnescases reads back the solver's numbers so that a correct answer can
 * be submitted.
 */
#include "investigations/activiteenquetes.h"

#include "core/etatsession.h"
#include "core/hasard.h"
#include "investigations/situation.h"

#include "support/feuille6test.h"

#include <QtTest/QtTest>

using Etats = QList<int>;
using Issue = Verification::Issue;
using feuille6test::code;

namespace {

// Two children: Luc has X more than Anne; together they have X.
const QByteArray deuxindices = code(2, 3, 20, {3, 13});
// Two children, five clues: a-c, a+c, a+c-r, c+y, >e-r.
const QByteArray cinqindices = code(2, 3, 20, {3, 13, 14, 16, 24});

// Puts the same code in all ten slots, so whichever slot the choice lands on, the same kind of
// situation is shown.
void remplirlot(const QByteArray &c)
{
    session().lotenquetes.fill(c);
}

// The numbers the solver found, as a pupil who solved the situation writes them.
std::array<QString, 4> bonnescases()
{
    // The order a, c, b, d is the order of the four boxes that verifier reads: troisEnfants shows
    // index 2 being read into b, and with two children indices 2 and 3 belong to cards that are
    // not shown.
    const JeuxEnfants &j = session().jeuxenfants;
    return {QString::number(j.a), QString::number(j.c), QString::number(j.b), QString::number(j.d)};
}

// All four boxes are filled, so verifier never answers casesvides with them; essaisRates uses them
// to fail every clue of a situation at once.
const std::array<QString, 4> zeros{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};

// Slots past the end of etats get 1 through QList::value's default, so poseretats({}) opens every
// slot. In these tests 0 marks a solved slot, 1 an open one and 2 a slot given up after its last
// failed try.
void poseretats(const Etats &etats)
{
    for (int i = 0; i < 10; ++i)
        session().eleve.etatsitems[static_cast<size_t>(i)] = etats.value(i, 1);
}

// Copies the ten states into a QList so that QCOMPARE can print them next to an Etats row.
Etats etats()
{
    const auto &e = session().eleve.etatsitems;
    return Etats(e.begin(), e.end());
}

} // namespace

// Qt Test runs each private slot as a test and calls init before every one, so no test sees state
// left by another.
class TestActiviteEnquetes : public QObject {
    Q_OBJECT
private slots:
    // hasard::imposer({}) empties the queue of imposed draws and semer(11) fixes the seed, so
    // shuffles and name draws repeat from run to run. Lesson 30 puts the lesson's result at index
    // 29 of resultatsenquetes, a 150-character string with one character per lesson. itemcourant 9
    // makes slot 9 the first slot shown, and indexactivite 1 is the step that the end of the
    // activity moves to 2.
    void init()
    {
        reinitialisersession();
        hasard::imposer({});
        hasard::semer(11);
        session().leconcourante = 30;
        session().eleve.resultatsenquetes = QByteArray(150, '0');
        session().eleve.itemcourant = 9;
        session().eleve.indexactivite = 1;
    }

    void choix_data();
    void choix();
    void texteValeur_data();
    void texteValeur();
    void messageEssai_data();
    void messageEssai();
    void fin_data();
    void fin();

    void premiereSituation();
    void reussitesJusquALaFin();
    void essaisRates_data();
    void essaisRates();
    void casesVides();
    void soulignementRetire();
    void slotsInutilisables_data();
    void slotsInutilisables();
    void aucunSlotPossible();
    void secoursSansSlotResolu_data();
    void secoursSansSlotResolu();
    void sixIndicesMelanges();
    void troisEnfants();
    void rotationDesNoms();
    void reprise();
};

// choisirenquete: looks down from itemcourant + offset, then up to 8 (first sweep)
// or 10, clears the presented marks when nothing is open, and reopens every slot
// when even then only solved slots are left.
void TestActiviteEnquetes::choix_data()
{
    // etatsavant and etatsapres are the ten slot states around the call, vus the slots marked as
    // presented, courant the itemcourant before the call and decalage the offset passed to
    // choisirenquete.
    QTest::addColumn<Etats>("etatsavant");
    QTest::addColumn<QList<int>>("vus");
    QTest::addColumn<int>("courant");
    QTest::addColumn<int>("decalage");
    QTest::addColumn<int>("attendu");
    QTest::addColumn<Etats>("etatsapres");

    const Etats tous(10, 1);
    // Slots 9 and 10 are solved and presented: looking down from 10 - 1 = 9, slot 9 is skipped and
    // 8 is the first open, unpresented slot.
    QTest::newRow("réussite au 10: regarde sous 9")
        << Etats{1, 1, 1, 1, 1, 1, 1, 1, 0, 0} << QList<int>{9, 10} << 10 << -1 << 8
        << Etats{1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
    QTest::newRow("9 ouvert sous 10") << tous << QList<int>{10} << 10 << -1 << 9 << tous;
    // From 9 with offset -2 the search starts at 7, which is open and not presented.
    QTest::newRow("abandon au 9: depuis 7") << tous << QList<int>{9} << 9 << -2 << 7 << tous;
    QTest::newRow("présenté sauté") << tous << QList<int>{9, 7} << 9 << -2 << 6 << tous;
    // ouvrir marks the current slot as presented (premiereSituation sees itemsvus()[8] at 1), so
    // from 5 with offset 0 the answer is 4.
    QTest::newRow("décalage 0: le courant est présenté") << tous << QList<int>{} << 5 << 0 << 4 << tous;
    // Slots 1 to 3 are solved, so nothing is found going down from 3; going up, 4 is presented and
    // 5 is taken.
    QTest::newRow("vers le haut") << Etats{0, 0, 0, 1, 1, 1, 1, 1, 1, 1} << QList<int>{4} << 3 << 0 << 5
                                  << Etats{0, 0, 0, 1, 1, 1, 1, 1, 1, 1};
    // 2 - 2 = 0 is below the first slot, so the search starts at 1.
    QTest::newRow("plancher 1") << tous << QList<int>{} << 2 << -2 << 1 << tous;
    // Slots 1 to 8 are solved, so the answer 9 can only come from a search carried past slot 8.
    QTest::newRow("premier balayage jusqu'à 8")
        << Etats{0, 0, 0, 0, 0, 0, 0, 0, 1, 1} << QList<int>{} << 1 << 0 << 9
        << Etats{0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    // Every slot is presented, so the marks are cleared and the search runs again; the result is
    // 5, not the current slot 6.
    QTest::newRow("tous présentés: marques effacées") << tous << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 6 << 0
                                                       << 5 << tous;
    // With every slot solved, all ten are reopened to state 1 before a slot is taken.
    QTest::newRow("tous résolus: tout rouvert") << Etats(10, 0) << QList<int>{} << 9 << -1 << 6 << tous;
    // State 3 at slot 7 is taken like an open slot and left unchanged.
    QTest::newRow("abandons comptent comme à faire")
        << Etats{0, 0, 0, 0, 0, 0, 3, 0, 0, 0} << QList<int>{} << 9 << -2 << 7
        << Etats{0, 0, 0, 0, 0, 0, 3, 0, 0, 0};
}

void TestActiviteEnquetes::choix()
{
    QFETCH(Etats, etatsavant);
    QFETCH(QList<int>, vus);
    QFETCH(int, courant);
    QFETCH(int, decalage);
    QFETCH(int, attendu);
    QFETCH(Etats, etatsapres);

    // itemcourant is set before ouvrir because ouvrir marks the current slot as presented; the
    // states are set after it, so choisirenquete starts from exactly etatsavant.
    session().eleve.itemcourant = courant;
    ActiviteEnquetes a;
    a.ouvrir();
    poseretats(etatsavant);
    for (int v : vus)
        a.marquer(v);
    // choisirenquete gives its answer only by writing session().eleve.itemcourant.
    a.choisirenquete(decalage);
    QCOMPARE(session().eleve.itemcourant, attendu);
    QCOMPARE(etats(), etatsapres);
}

void TestActiviteEnquetes::texteValeur_data()
{
    QTest::addColumn<int>("valeur");
    QTest::addColumn<QString>("texte");
    // Only a value of 1 takes the singular "cercle".
    QTest::newRow("5") << 5 << "Ce problème vaut 5 cercles.";
    QTest::newRow("2") << 2 << "Ce problème vaut 2 cercles.";
    QTest::newRow("1") << 1 << "Ce problème vaut 1 cercle.";
}

void TestActiviteEnquetes::texteValeur()
{
    QFETCH(int, valeur);
    QFETCH(QString, texte);
    QCOMPARE(ActiviteEnquetes::textevaleur(valeur), texte);
}

void TestActiviteEnquetes::messageEssai_data()
{
    // nonrespectes chooses between the singular and plural clue sentence; essais and k decide how
    // many tries are left. With no failed try, 3 clues leave one more try and 4 clues leave two;
    // after one failed try, 6 clues leave one.
    QTest::addColumn<int>("nonrespectes");
    QTest::addColumn<int>("essais");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("message");
    QTest::newRow("un, peu d'indices") << 1 << 0 << 3
                                       << "Tu n'as pas utilisé l'indice souligné.\r\nTu as droit à un autre essai.";
    QTest::newRow("plusieurs, quatre indices")
        << 2 << 0 << 4 << "Tu n'as pas utilisé les indices soulignés.\r\nTu as droit à deux autres essais.";
    QTest::newRow("second essai") << 3 << 1 << 6
                                  << "Tu n'as pas utilisé les indices soulignés.\r\nTu as droit à un autre essai.";
}

void TestActiviteEnquetes::messageEssai()
{
    QFETCH(int, nonrespectes);
    QFETCH(int, essais);
    QFETCH(int, k);
    QFETCH(QString, message);
    QCOMPARE(ActiviteEnquetes::messageessai(nonrespectes, essais, k), message);
}

// The end, when a set-up finds ten circles: P, the result character, the day's
// sums, the reset and the appraisal.
void TestActiviteEnquetes::fin_data()
{
    // points is pointsenquetes before the end, p the percentage added to sommesjour[1], caractere
    // the result stored for the lesson. The rows give p as points * 100 / 130 rounded down (116
    // gives 89, 84 gives 64), and caractere as points + 50 with negative points stored as 0 (-4
    // gives 50). The appraisal goes by p: 90 or more is TRÈS BON, raised to EXCEPTIONNEL for a
    // perfect score after lesson 60; 89 is BON, 65 ASSEZ BON, 50 to 64 DIFFICILEMENT and below 50
    // TRÈS PEU.
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("lecon");
    QTest::addColumn<int>("p");
    QTest::addColumn<char>("caractere");
    QTest::addColumn<QString>("lignes");

    const QString tres = QStringLiteral("tu as été un TRÈS BON détective.\r\nTu as beaucoup aidé l'agent Tazmir.");
    QTest::newRow("parfait, leçon 61") << 130 << 61 << 100 << char(180)
                                       << "tu t'es montré un détective EXCEPTIONNEL.\r\nTu aurais pu remplacer l'agent Tazmir.";
    QTest::newRow("parfait, leçon 60") << 130 << 60 << 100 << char(180) << tres;
    QTest::newRow("117") << 117 << 100 << 90 << char(167) << tres;
    QTest::newRow("116") << 116 << 100 << 89 << char(166)
                         << "tu as été un BON détective.\r\nTu as donné un bon coup de main à l'agent Tazmir.";
    QTest::newRow("85: 65") << 85 << 5 << 65 << char(135)
                            << "tu as été un ASSEZ BON détective.\r\nTu as été utile à l'agent Tazmir.";
    QTest::newRow("84: 64") << 84 << 5 << 64 << char(134)
                            << "tu as compris DIFFICILEMENT les indices.\r\nTu as un peu aidé l'agent Tazmir.";
    QTest::newRow("65: 50") << 65 << 5 << 50 << char(115)
                            << "tu as compris DIFFICILEMENT les indices.\r\nTu as un peu aidé l'agent Tazmir.";
    QTest::newRow("64: 49") << 64 << 5 << 49 << char(114)
                            << "tu as TRÈS PEU compris les indices.\r\nEssaie de t'améliorer la prochaine fois.";
    QTest::newRow("-4 stocké 0") << -4 << 150 << 0 << char(50)
                                 << "tu as TRÈS PEU compris les indices.\r\nEssaie de t'améliorer la prochaine fois.";
}

// ouvrir brings 12 filled circles down to 10 (checked below), and ten circles make preparer end
// the activity instead of setting up a situation.
void TestActiviteEnquetes::fin()
{
    QFETCH(int, points);
    QFETCH(int, lecon);
    QFETCH(int, p);
    QFETCH(char, caractere);
    QFETCH(QString, lignes);

    etatsession &s = session();
    s.leconcourante = lecon;
    s.sommesjour = {10, 20, 30};
    s.nombresjour = {1, 2, 3};
    s.eleve.pointsenquetes = points;
    s.eleve.cerclesremplis = 12;
    // Mixed states show that the end reopens all ten slots.
    poseretats({0, 2, 0, 1, 0, 0, 0, 0, 0, 0});
    remplirlot(deuxindices);
    ActiviteEnquetes a;
    a.ouvrir();
    QCOMPARE(s.eleve.cerclesremplis, 10);
    const Situation sit = a.preparer();
    QCOMPARE(sit.issue, Situation::Issue::fin);
    QCOMPARE(sit.appreciation, QStringLiteral("Pendant les enquêtes de cette leçon,\r\n") + lignes);
    QVERIFY(a.terminee());
    QCOMPARE(s.eleve.resultatsenquetes.at(lecon - 1), caractere);
    // Only the middle entries change: sommesjour[1] gains p and nombresjour[1] gains one.
    QCOMPARE(s.sommesjour, (std::array<int, 3>{10, 20 + p, 30}));
    QCOMPARE(s.nombresjour, (std::array<int, 3>{1, 3, 3}));
    // indexactivite moves on to 2, and the pupil's counters go back to their starting values: 130
    // points, no circle, every slot open.
    QCOMPARE(s.eleve.indexactivite, 2);
    QCOMPARE(s.eleve.pointsenquetes, 130);
    QCOMPARE(s.eleve.cerclesremplis, 0);
    QCOMPARE(etats(), Etats(10, 1));
}

// A lesson's first situation: slot 9, two children with the detective, the
// object and the names of the cards in the sentences.
void TestActiviteEnquetes::premiereSituation()
{
    // With ranks {6, 3, 4} the object is 6 + 1 = 7, the boy's name index is 3 and the girl's is 4.
    // Afterwards the object rank holds the object used and each name rank holds one past the last
    // name used, giving {7, 4, 5}.
    session().eleve.rangphrases = {6, 3, 4};
    remplirlot(deuxindices);
    ActiviteEnquetes a;
    a.ouvrir();
    // ouvrir marks slot 9, the current one, as presented before any situation is set up.
    QCOMPARE(a.itemsvus()[8], 1);
    const Situation s = a.preparer();
    QCOMPARE(s.issue, Situation::Issue::situation);
    QCOMPARE(s.slot, 9);
    QCOMPARE(s.enfants, 2);
    // k is the number of clues shown, here the two of deuxindices; introduction is set for this
    // first situation of the lesson.
    QCOMPARE(s.k, 2);
    QVERIFY(s.introduction);
    QCOMPARE(s.objet, 7);
    QCOMPARE(s.nomobjet, QStringLiteral("pomme"));
    QCOMPARE(s.valeur, QStringLiteral("Ce problème vaut 5 cercles."));
    QCOMPARE(s.consigne, QStringLiteral("À l'aide des indices, complète les deux fiches de droite."));
    QCOMPARE(s.cartes[0].prenom, situation::prenom(situation::garconscompletes().at(3)));
    QCOMPARE(s.cartes[0].nom, situation::nom(situation::garconscompletes().at(3)));
    // The image file name carries the name index, and the object line starts with Il or Elle
    // according to the card's sex.
    QCOMPARE(s.cartes[0].sexe, QStringLiteral("masculin"));
    QCOMPARE(s.cartes[0].image, QStringLiteral("gar3.wmf"));
    QCOMPARE(s.cartes[0].ligneobjet, QStringLiteral("Il a            pomme(s)."));
    QCOMPARE(s.cartes[1].prenom, situation::prenom(situation::fillescompletes().at(4)));
    QCOMPARE(s.cartes[1].sexe, QStringLiteral("féminin"));
    QCOMPARE(s.cartes[1].image, QStringLiteral("fil4.wmf"));
    QCOMPARE(s.cartes[1].ligneobjet, QStringLiteral("Elle a            pomme(s)."));
    QCOMPARE(session().eleve.rangphrases, (std::array<int, 3>{7, 4, 5}));

    const JeuxEnfants &j = session().jeuxenfants;
    const QString luc = s.cartes[0].prenom;
    const QString anne = s.cartes[1].prenom;
    // The expected sentences are rebuilt from the solver's numbers: the difference a - c takes
    // "pomme" with an "s" only above 1, while the sum is always written "pommes".
    const QStringList attendues{
        luc + QStringLiteral(" a ") + QString::number(j.a - j.c) + QStringLiteral(" pomme")
            + (j.a - j.c > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(" de plus que ") + anne
            + QStringLiteral("."),
        QStringLiteral("Ensemble, ") + luc + QStringLiteral(" et ") + anne + QStringLiteral(" ont ")
            + QString::number(j.a + j.c) + QStringLiteral(" pommes.")};
    // The shuffle may have put either clue first.
    QStringList indices = s.indices;
    QStringList tries = attendues;
    indices.sort();
    tries.sort();
    QCOMPARE(indices, tries);
}

// Successes at slots 9 and 10 (worth 5 each) give ten circles; the next set-up
// ends the activity with a perfect score.
void TestActiviteEnquetes::reussitesJusquALaFin()
{
    remplirlot(deuxindices);
    ActiviteEnquetes a;
    a.ouvrir();
    a.preparer();
    Verification v = a.verifier(bonnescases());
    QCOMPARE(v.issue, Issue::reussite);
    QCOMPARE(v.message, QStringLiteral("Tu as bien complété les fiches.\r\nFÉLICITATIONS!"));
    // Slot 9 was worth 5, so 5 circles are filled and slot 9 becomes solved (0); the next slot
    // looked for is 10, above it.
    QCOMPARE(session().eleve.cerclesremplis, 5);
    QCOMPARE(session().eleve.itemcourant, 10);
    QCOMPARE(session().eleve.etatsitems[8], 0);
    QVERIFY(!a.acorriger());

    QCOMPARE(a.preparer().slot, 10);
    v = a.verifier(bonnescases());
    QCOMPARE(v.issue, Issue::reussite);
    QCOMPARE(session().eleve.cerclesremplis, 10);
    // After slot 10 the next choice goes down to 8, the first open slot below.
    QCOMPARE(session().eleve.itemcourant, 8);

    const Situation fin = a.preparer();
    QCOMPARE(fin.issue, Situation::Issue::fin);
    // Lesson 30 from init stores its result at index 29; 130 untouched points give the 180 and the
    // 100 of fin_data's perfect row.
    QCOMPARE(session().eleve.resultatsenquetes.at(29), char(180));
    QCOMPARE(session().sommesjour[1], 100);
}

// Failed checks: two clues give one more try, five clues two more; then another
// situation, a slot given up and the next slot looked for from two below.
void TestActiviteEnquetes::essaisRates_data()
{
    // points lists pointsenquetes after each failed check: with two clues 130 goes to 124 and then
    // 119, and with five clues it goes to 127, 124 and then 119. valeurs lists the value shown
    // after each failed try that still allows another.
    QTest::addColumn<QByteArray>("lecode");
    QTest::addColumn<QList<int>>("points");
    QTest::addColumn<QStringList>("valeurs");
    QTest::addColumn<QString>("premier");

    QTest::newRow("deux indices") << deuxindices << QList<int>{124, 119} << QStringList{"Ce problème vaut 4 cercles."}
                                  << "Tu n'as pas utilisé les indices soulignés.\r\nTu as droit à un autre essai.";
    QTest::newRow("cinq indices") << cinqindices << QList<int>{127, 124, 119}
                                  << QStringList{"Ce problème vaut 4 cercles.", "Ce problème vaut 3 cercles."}
                                  << "Tu n'as pas utilisé les indices soulignés.\r\nTu as droit à deux autres essais.";
}

void TestActiviteEnquetes::essaisRates()
{
    QFETCH(QByteArray, lecode);
    QFETCH(QList<int>, points);
    QFETCH(QStringList, valeurs);
    QFETCH(QString, premier);

    remplirlot(lecode);
    ActiviteEnquetes a;
    a.ouvrir();
    const Situation s = a.preparer();
    // zeros never satisfies a clue, so every check fails all k clues and underlines all of them.
    for (int essai = 0; essai < points.size(); ++essai) {
        const Verification v = a.verifier(zeros);
        QCOMPARE(v.nonrespectes, s.k);
        QCOMPARE(session().eleve.pointsenquetes, points[essai]);
        if (essai == 0)
            QCOMPARE(v.message, premier);
        // Every check but the last allows another try; the last one gives up the situation.
        if (essai < points.size() - 1) {
            QCOMPARE(v.issue, Issue::autreessai);
            QCOMPARE(v.valeur, valeurs[essai]);
            QVERIFY(a.acorriger());
            QCOMPARE(a.essais(), essai + 1);
            QCOMPARE(std::count(v.soulignes.begin(), v.soulignes.end(), true), qsizetype(s.k));
        } else {
            QCOMPARE(v.issue, Issue::autresituation);
            QCOMPARE(v.message, QStringLiteral("Tu n'as pas utilisé tous les indices.\r\nJe te donne une autre situation."));
            QVERIFY(!a.acorriger());
        }
    }
    // The given-up slot 9 is marked 2, the next search starts two below at 7, and no circle was
    // earned.
    QCOMPARE(session().eleve.etatsitems[8], 2);
    QCOMPARE(session().eleve.itemcourant, 7);
    QCOMPARE(session().eleve.cerclesremplis, 0);
    // The next situation starts with no failed try.
    const Situation suivante = a.preparer();
    QCOMPARE(suivante.slot, 7);
    QCOMPARE(a.essais(), 0);
    QCOMPARE(suivante.valeur, QStringLiteral("Ce problème vaut 5 cercles."));
}

void TestActiviteEnquetes::casesVides()
{
    remplirlot(deuxindices);
    ActiviteEnquetes a;
    a.ouvrir();
    a.preparer();
    std::array<QString, 4> cases = bonnescases();
    // Clearing box 1 leaves a shown card without a number.
    cases[1].clear();
    const Verification v = a.verifier(cases);
    QCOMPARE(v.issue, Issue::casesvides);
    QCOMPARE(v.message, QStringLiteral("Il faut écrire un nombre\r\nsur chacune des fiches."));
    // An empty box costs nothing: the try count, the points and the current slot are unchanged,
    // and the same situation stays open for correction.
    QVERIFY(a.acorriger());
    QCOMPARE(a.essais(), 0);
    QCOMPARE(session().eleve.pointsenquetes, 130);
    QCOMPARE(session().eleve.itemcourant, 9);
    // The boxes of cards not shown do not count.
    cases = bonnescases();
    cases[2].clear();
    cases[3].clear();
    QCOMPARE(a.verifier(cases).issue, Issue::reussite);
}

// A clue unmet at the first check and met at the second loses its underline.
void TestActiviteEnquetes::soulignementRetire()
{
    // Every other slot gets a one-clue code, and slot 9, the first shown, gets the two clues that
    // the swap below tells apart.
    session().lotenquetes.fill(code(2, 3, 20, {3}));
    session().lotenquetes[8] = code(2, 3, 20, {3, 13});
    ActiviteEnquetes a;
    a.ouvrir();
    const Situation s = a.preparer();
    const JeuxEnfants j = session().jeuxenfants;
    // Luc and Anne exchanged: the sum holds, the difference does not.
    const Verification v1 = a.verifier({QString::number(j.c), QString::number(j.a), {}, {}});
    QCOMPARE(v1.issue, Issue::autreessai);
    QCOMPARE(v1.nonrespectes, 1);
    QCOMPARE(v1.message, QStringLiteral("Tu n'as pas utilisé l'indice souligné.\r\nTu as droit à un autre essai."));
    // The formulas follow the shuffled order of the clues, so the difference clue's position is
    // found from its formula before its flag is read.
    const int difference = s.formules.indexOf(QStringLiteral("«a-c»"));
    QVERIFY(v1.soulignes[static_cast<size_t>(difference)]);
    QVERIFY(!v1.soulignes[static_cast<size_t>(1 - difference)]);
    const Verification v2 = a.verifier({QString::number(j.a), QString::number(j.c), {}, {}});
    QCOMPARE(v2.issue, Issue::reussite);
    QCOMPARE(v2.soulignes, (std::array<bool, 6>{}));
    // One failed try lowered the value from 5 to 4, so the success fills 4 circles.
    QCOMPARE(session().eleve.cerclesremplis, 4);
}

// A slot that cannot be shown (blank, out of bounds, or without values) is marked
// and the next one is taken.
void TestActiviteEnquetes::slotsInutilisables_data()
{
    // Each row fills every slot with the same bad code; only slot 10 is given a usable one.
    QTest::addColumn<QByteArray>("mauvais");
    QTest::newRow("vide") << QByteArray(15, ' ');
    QTest::newRow("quarante à quarante") << code(2, 40, 40, {3});
    QTest::newRow("lettre e") << code(1, 3, 20, {3});
    QTest::newRow("lettre i") << code(5, 3, 20, {3});
    QTest::newRow("haut à 100") << code(2, 3, 100, {3});
    QTest::newRow("sans valeurs (0 à 1)") << code(2, 0, 1, {3});
    QTest::newRow("coupé") << QByteArray("f");
}

void TestActiviteEnquetes::slotsInutilisables()
{
    QFETCH(QByteArray, mauvais);
    session().lotenquetes.fill(mauvais);
    session().lotenquetes[9] = deuxindices;
    ActiviteEnquetes a;
    a.ouvrir();
    const Situation s = a.preparer();
    QCOMPARE(s.issue, Situation::Issue::situation);
    // Slot 9, the first tried, cannot be shown, so it is marked as presented and slot 10 is taken,
    // with no points lost.
    QCOMPARE(s.slot, 10);
    QCOMPARE(a.itemsvus()[9], 1);
    QCOMPARE(session().eleve.pointsenquetes, 130);
}

// No slot can be shown at all: the step is passed over without a result rather
// than looping for ever.
void TestActiviteEnquetes::aucunSlotPossible()
{
    session().lotenquetes.fill(QByteArray(15, ' '));
    ActiviteEnquetes a;
    a.ouvrir();
    const Situation s = a.preparer();
    // With nothing to show, preparer ends the step without storing a result or adding to the day's
    // count.
    QCOMPARE(s.issue, Situation::Issue::aucune);
    QVERIFY(a.terminee());
    QCOMPARE(session().eleve.indexactivite, 2);
    QCOMPARE(session().eleve.resultatsenquetes, QByteArray(150, '0'));
    QCOMPARE(session().nombresjour[1], 0);
}

// Slot 9 cannot be shown and slots 1 to 8 are solved: the usual choice comes back
// to slot 9, and the slot taken in its place is never a solved one. When every
// slot left untried is solved, they are all reopened first.
void TestActiviteEnquetes::secoursSansSlotResolu_data()
{
    // dixmontrable says whether slot 10 keeps a usable code.
    QTest::addColumn<bool>("dixmontrable");
    QTest::addColumn<int>("slot");
    QTest::addColumn<Etats>("apres");
    QTest::newRow("slot 10 open") << true << 10 << Etats{0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    // With 9 and 10 blank, only solved slots are left: all ten are reopened and slot 8 is taken.
    QTest::newRow("only solved slots left") << false << 8 << Etats{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
}

void TestActiviteEnquetes::secoursSansSlotResolu()
{
    QFETCH(bool, dixmontrable);
    QFETCH(int, slot);
    QFETCH(Etats, apres);
    remplirlot(deuxindices);
    // Slot 9 is blanked while slots 1 to 8 stay solved.
    session().lotenquetes[8] = QByteArray(15, ' ');
    if (!dixmontrable)
        session().lotenquetes[9] = QByteArray(15, ' ');
    poseretats({0, 0, 0, 0, 0, 0, 0, 0, 1, 1});
    ActiviteEnquetes a;
    a.ouvrir();
    const Situation s = a.preparer();
    QCOMPARE(s.issue, Situation::Issue::situation);
    QCOMPARE(s.slot, slot);
    // Whichever slot is taken, it is not in the solved state 0.
    QVERIFY(session().eleve.etatsitems[static_cast<size_t>(s.slot - 1)] != 0);
    QCOMPARE(etats(), apres);
}

// Six clues are all shown, in a drawn order; the slot's code keeps its order.
void TestActiviteEnquetes::sixIndicesMelanges()
{
    // Four children and six clue numbers, all of which must come back in indiceschoisis.
    const QByteArray six = code(4, 3, 30, {3, 11, 12, 21, 25, 33});
    remplirlot(six);
    QSet<QString> premiers;
    // Fifteen seeds give fifteen draws of the clue order.
    for (quint32 graine = 1; graine <= 15; ++graine) {
        hasard::semer(graine);
        // Reset on each pass, since the success below fills circles and moves itemcourant.
        session().eleve.cerclesremplis = 0;
        session().eleve.itemcourant = 9;
        ActiviteEnquetes a;
        a.ouvrir();
        const Situation s = a.preparer();
        QCOMPARE(s.issue, Situation::Issue::situation);
        QCOMPARE(s.k, 6);
        QCOMPARE(s.indices.size(), 6);
        QList<int> numeros(session().indiceschoisis.begin(), session().indiceschoisis.end());
        std::sort(numeros.begin(), numeros.end());
        QCOMPARE(numeros, (QList<int>{3, 11, 12, 21, 25, 33}));
        // The shuffle reorders only what is shown; the code stored in slot 9 is unchanged.
        QCOMPARE(session().lotenquetes[8], six);
        QVERIFY(!s.introduction);
        for (const QString &phrase : s.indices)
            for (const char *mot : {"jeux", "Luc ", "Anne", "Guy", "Lisa", " X", " Y"})
                QVERIFY2(!phrase.contains(QLatin1String(mot)), qPrintable(phrase));
        premiers.insert(s.indices.first());
        QCOMPARE(a.verifier(bonnescases()).issue, Issue::reussite);
    }
    // Two or more different first sentences show that the order depends on the seed.
    QVERIFY(premiers.size() > 1);
}

// Three children: Guy's box is read into b, Lisa's number is left alone.
void TestActiviteEnquetes::troisEnfants()
{
    remplirlot(code(3, 3, 20, {3, 21}));
    ActiviteEnquetes a;
    a.ouvrir();
    const Situation s = a.preparer();
    QCOMPARE(s.enfants, 3);
    QVERIFY(s.cartes[3].prenom.isEmpty());
    QCOMPARE(s.cartes[2].sexe, QStringLiteral("masculin"));
    const JeuxEnfants trouve = session().jeuxenfants;
    // d is changed before the check so that any write to it would show.
    session().jeuxenfants.d = 77;
    std::array<QString, 4> cases = bonnescases();
    // The fourth box belongs to no shown card, so its value is ignored.
    cases[3] = QStringLiteral("5");
    QCOMPARE(a.verifier(cases).issue, Issue::reussite);
    QCOMPARE(session().jeuxenfants.b, trouve.b);
    QCOMPARE(session().jeuxenfants.d, 77);
}

// Objects and names rotate and wrap; numbers a damaged file left out of range
// start again at 0.
void TestActiviteEnquetes::rotationDesNoms()
{
    // Rank 19 + 1 wraps the object to 0. Boy names start at rank 11 and then wrap from 12 to 0;
    // girl names start at rank 12, already past the end, so at 0 and then 1. Afterwards the ranks
    // are {0, 1, 2}: the object used, and one past each last name used.
    session().eleve.rangphrases = {19, 11, 12};
    remplirlot(code(4, 3, 30, {25}));
    ActiviteEnquetes a;
    a.ouvrir();
    const Situation s = a.preparer();
    QCOMPARE(s.objet, 0);
    QCOMPARE(s.nomobjet, QStringLiteral("calepin"));
    QCOMPARE(s.cartes[0].numeronom, 11);
    QCOMPARE(s.cartes[1].numeronom, 0);
    QCOMPARE(s.cartes[2].numeronom, 0);
    QCOMPARE(s.cartes[3].numeronom, 1);
    QCOMPARE(s.cartes[3].image, QStringLiteral("fil1.wmf"));
    QCOMPARE(session().eleve.rangphrases, (std::array<int, 3>{0, 1, 2}));

    // Negative or too large ranks start again at 0 for the object and for both names.
    session().eleve.rangphrases = {-3, 40, -1};
    const Situation t = a.preparer();
    QCOMPARE(t.objet, 0);
    QCOMPARE(t.cartes[0].numeronom, 0);
    QCOMPARE(t.cartes[1].numeronom, 0);
}

// An interrupted activity goes on from the pupil file's progress.
void TestActiviteEnquetes::reprise()
{
    fichiereleve &e = session().eleve;
    // Progress as left by an earlier run: slot 4 current, slots 5, 6 and 9 solved, 6 circles
    // filled and 100 points.
    e.itemcourant = 4;
    poseretats({1, 1, 1, 1, 0, 0, 1, 1, 0, 3});
    e.cerclesremplis = 6;
    e.pointsenquetes = 100;
    remplirlot(deuxindices);
    ActiviteEnquetes a;
    a.ouvrir();
    const Situation s = a.preparer();
    QCOMPARE(s.slot, 4);
    // Slot 4 is worth 4, which with the 6 circles already filled makes exactly 10; resuming resets
    // neither points nor circles.
    QCOMPARE(s.valeur, QStringLiteral("Ce problème vaut 4 cercles."));
    QCOMPARE(e.pointsenquetes, 100);
    QCOMPARE(e.cerclesremplis, 6);
    QCOMPARE(a.verifier(bonnescases()).issue, Issue::reussite);
    QCOMPARE(e.cerclesremplis, 10);
    // The first open slot above 4 is 7 (5 and 6 are solved).
    QCOMPARE(e.itemcourant, 7);
}

QTEST_GUILESS_MAIN(TestActiviteEnquetes)
#include "tst_activiteenquetes.moc"
