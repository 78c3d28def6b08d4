// The words the voice is given for the texts a pupil reads: sentences of the
// shipped lessons, investigation clues and the activities' messages.

#include "core/diction.h"

#include <QTest>

// Each private slot ending in _data fills a table of rows. QtTest then runs the slot of the same
// name once per row, and QFETCH reads the columns by name and type. Three functions of diction are
// checked: pourloreille on whole texts, enlettres on integers, and ordinal on an integer with a
// feminine flag.
class TestDiction : public QObject {
    Q_OBJECT
private slots:
    void pourloreille_data();
    void pourloreille();
    void enlettres_data();
    void enlettres();
    void ordinal_data();
    void ordinal();
};

void TestDiction::pourloreille_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("mots");
    // The rows are written as UTF-8 C strings, and fromUtf8 turns them into QString so that é, è,
    // û, « » and the typographic apostrophe reach diction as written.
    const auto ligne = [](const char *nom, const char *texte, const char *mots) {
        QTest::newRow(nom) << QString::fromUtf8(texte) << QString::fromUtf8(mots);
    };

    // Lesson problems: the keywords' parentheses go, numbers and units are said.
    ligne("lecon 1, probleme 1",
          "Dans le panier de la cuisine, il y a 2 poires. Papa en ajoute 3 (de plus). Combien de poires y a-t-il (en tout) dans le panier ?",
          "Dans le panier de la cuisine, il y a deux poires. Papa en ajoute trois de plus. Combien de poires y a-t-il en tout dans le panier ?");
    // The inverted "-t-" of "a-t-elle" stays as written; only the digits and the parentheses
    // change.
    ligne("inversion a-t-elle",
          "Océane a 2 figurines. Karim lui en donne 2 (de plus). Combien de figurines Océane a-t-elle (en tout) ?",
          "Océane a deux figurines. Karim lui en donne deux de plus. Combien de figurines Océane a-t-elle en tout ?");
    // The elided "l'" and "d'" stay as they are. A parenthesis around a single word, as in
    // "(montent)", goes just like one around two words.
    ligne("elisions",
          "Dans l'autobus scolaire, il y a 5 élèves. À l'arrêt suivant, 2 élèves (montent). Combien d'élèves y a-t-il (en tout) dans l'autobus maintenant ?",
          "Dans l'autobus scolaire, il y a cinq élèves. À l'arrêt suivant, deux élèves montent. Combien d'élèves y a-t-il en tout dans l'autobus maintenant ?");
    // The curly apostrophe becomes the straight one in the spoken text.
    ligne("apostrophe typographique", "Ce qu’on reçoit s’ajoute.", "Ce qu'on reçoit s'ajoute.");
    // A comma before the "$" splits dollars from cents. 6 becomes "six dollars" and 95 becomes
    // "quatre-vingt-quinze", with no word "cents" after it when dollars come first.
    ligne("dollars et cents",
          "La bordure coûte 6,95 $ (par mètre). Combien va-t-elle payer ?",
          "La bordure coûte six dollars quatre-vingt-quinze par mètre. Combien va-t-elle payer ?");
    ligne("dollars exemple", "Un livre coûte 12,50 $.", "Un livre coûte douze dollars cinquante.");
    // A single digit after the comma counts as tens of cents: 12,5 gives the same words as 12,50,
    // "cinquante".
    ligne("dollars un chiffre apres la virgule", "Il paie 12,5 $.", "Il paie douze dollars cinquante.");
    // Only 1 gives the singular "un dollar"; 3 gives "dollars".
    ligne("dollars ronds", "Elle a 3 $ et lui 1 $.", "Elle a trois dollars et lui un dollar.");
    // With no dollars, only the cents are said, and then the word "cents" follows them.
    ligne("cents seuls", "La gomme coûte 0,75 $.", "La gomme coûte soixante-quinze cents.");
    // "$" glued to the number is still found. 430 gives "quatre cent trente", with no s on cent
    // before another number.
    ligne("dollars colles", "Il reste 430,90$.", "Il reste quatre cent trente dollars quatre-vingt-dix.");
    // Zero cents are dropped altogether.
    ligne("dollars zero cent", "Le jeu coûte 20,00 $.", "Le jeu coûte vingt dollars.");
    // Outside money, a decimal is said with "virgule": 2,1 gives "deux virgule un". The unit is
    // plural here, while 1,7 km and 1,2 L below give a singular unit, so the rows tie the plural
    // to an integer part above one.
    ligne("kilogrammes decimaux",
          "La boulangère achète 7 sacs de farine de 2,1 kg (chacun).",
          "La boulangère achète sept sacs de farine de deux virgule un kilogrammes chacun.");
    ligne("kilogrammes exemple", "Le sac pèse 3,6 kg.", "Le sac pèse trois virgule six kilogrammes.");
    // The parentheses go even at the very start of the text, and the number is then said in lower
    // case.
    ligne("pour cent", "(25 %) des élèves participent au cross-country.",
          "vingt-cinq pour cent des élèves participent au cross-country.");
    ligne("pour cent exemple", "Il y a 15 % de rabais.", "Il y a quinze pour cent de rabais.");
    ligne("pour cent decimal", "Le prix baisse de 2,5 %.", "Le prix baisse de deux virgule cinq pour cent.");
    ligne("kilometres",
          "Lundi, Mathis court 3,95 km. Mardi, il court 1,7 km. Combien de kilomètres a-t-il couru (en tout) ?",
          "Lundi, Mathis court trois virgule quatre-vingt-quinze kilomètres. Mardi, il court un virgule sept kilomètre. Combien de kilomètres a-t-il couru en tout ?");
    // "1 m" takes the singular "un mètre"; "10 cm" takes the plural.
    ligne("metres et centimetres",
          "Une banderole mesure 1 m 10 cm. On (ajoute) 30 cm.",
          "Une banderole mesure un mètre dix centimètres. On ajoute trente centimètres.");
    // A unit just before the period or before "sur" is still expanded, and 21 gives "vingt et un"
    // with a plural unit.
    ligne("metres en fin de phrase", "Son potager mesure 21 m sur 10 m.", "Son potager mesure vingt et un mètres sur dix mètres.");
    ligne("litres", "L'enseignante achète 1,2 L de lait.", "L'enseignante achète un virgule deux litre de lait.");
    ligne("millilitres", "Combien de verres de 125 mL peut-elle (remplir) ?",
          "Combien de verres de cent vingt-cinq millilitres peut-elle remplir ?");
    ligne("heures et minutes", "La randonnée a duré 2 h 45 min.", "La randonnée a duré deux heures quarante-cinq minutes.");
    ligne("grammes", "Amélie prépare 16 pots de 550 g chacun.", "Amélie prépare seize pots de cinq cent cinquante grammes chacun.");
    // A blank between groups of three digits still forms one number: 46 471 gives "quarante-six
    // mille quatre cent soixante et onze".
    ligne("milliers", "La ville compte 46 471 habitants.", "La ville compte quarante-six mille quatre cent soixante et onze habitants.");
    ligne("milliers sans blanc", "Une imprimerie imprime 1022 journaux chaque jour.",
          "Une imprimerie imprime mille vingt-deux journaux chaque jour.");
    // A unit already written in full is left alone, and only the number is turned into words.
    ligne("decimal sans unite", "Il y a 4,5 litres de limonade.", "Il y a quatre virgule cinq litres de limonade.");
    // The digits after the comma are said as a number with its leading zeros: "05" gives "zéro
    // cinq", while "95" gives "quatre-vingt-quinze".
    ligne("decimal avec zero", "Il a couru 3,05 km.", "Il a couru trois virgule zéro cinq kilomètres.");
    // The abbreviated ordinals follow gender: "1re" gives première, "1er" gives premier and "2e"
    // gives deuxième.
    ligne("ordinaux", "C'est sa 1re course et son 2e prix, le 1er jour.",
          "C'est sa première course et son deuxième prix, le premier jour.");
    // An "s" after the ordinal mark makes the plural: 21es gives "vingt et unièmes".
    ligne("ordinaux pluriels", "Les 3es et les 21es arrivent.", "Les troisièmes et les vingt et unièmes arrivent.");
    ligne("mot dans un nombre", "Les élèves de 5e année.", "Les élèves de cinquième année.");
    // Digits glued to letters on both sides are left as written.
    ligne("un nombre colle a un mot reste", "Le robot R2D2.", "Le robot R2D2.");

    // The information notes: a line break is a pause.
    ligne("note d'information", "On ajoute des fruits :\r\nil y en a plus qu'avant.",
          "On ajoute des fruits : il y en a plus qu'avant.");
    // Without punctuation at the break, no mark is added: the break only becomes a blank.
    ligne("note sans ponctuation", "Les contes et les livres de sciences\r\nsont tous des livres.",
          "Les contes et les livres de sciences sont tous des livres.");

    // The estimation questions.
    ligne("question a choix",
          "La réponse sera environ ...\r\n\r\nA) 5 LIVRES\r\nB) 10 LIVRES\r\nC) 15 LIVRES\r\nD) 20 LIVRES\r\n",
          "La réponse sera environ ... A : cinq LIVRES, B : dix LIVRES, C : quinze LIVRES, D : vingt LIVRES");
    // A period is put after the last choice when an instruction follows it. Trailing blanks go,
    // the parentheses go, and 80 gives "quatre-vingts", with the s because nothing follows it.
    ligne("question a choix et instruction",
          "La réponse sera environ ...\r\n\r\nA) 2 BILLES\r\nB) 4 BILLES\r\nC) 40 BILLES\r\nD) 80 BILLES\r\n\nÉcris une des lettres (A,B,C ou D).  ",
          "La réponse sera environ ... A : deux BILLES, B : quatre BILLES, C : quarante BILLES, D : quatre-vingts BILLES. Écris une des lettres A,B,C ou D.");
    // The unit "KM" in capitals is recognised too.
    ligne("question a choix avec unite", "A) 20 KM\r\nB) 40 KM", "A : vingt kilomètres, B : quarante kilomètres");
    ligne("question plus grande", "D'après toi, la réponse est-elle\r\nplus grande que 7 ?",
          "D'après toi, la réponse est-elle plus grande que sept ?");
    ligne("instruction des lettres", "Écris une des lettres (A,B,C ou D).  ", "Écris une des lettres A,B,C ou D.");
    // Runs of blanks shrink to one, and trailing blanks go.
    ligne("oui ou non", "OUI  ou  NON ?  ", "OUI ou NON ?");

    // Messages of the written problems.
    ligne("relis le probleme", "R E L I S    L E    P R O B L È M E.", "Relis le problème.");
    // Inside the guillemets, a number without a unit is still said with "virgule".
    ligne("reponse fausse", "La réponse n'est pas « 12,5 ».\r\n\r\nLe prochain problème sera semblable, mais plus simple.",
          "La réponse n'est pas « douze virgule cinq ». Le prochain problème sera semblable, mais plus simple.");
    ligne("valeur", " Ce problème vaut 5 cercles. ", "Ce problème vaut cinq cercles.");
    // A lone "$" between guillemets becomes the word "dollars".
    ligne("unite refusee", "Termine la réponse par \r\n« $ ».", "Termine la réponse par « dollars ».");
    ligne("fin de lecon", "Tu maîtrises  TRÈS BIEN\r\nles problèmes de cette leçon.",
          "Tu maîtrises TRÈS BIEN les problèmes de cette leçon.");

    // The investigations: clues, the instruction, the detective, the messages.
    ligne("indice de plus", "Luc a 3 jeux de plus que Anne.", "Luc a trois jeux de plus que Anne.");
    ligne("indice fois", "Anne a 2 fois moins de jeux que Luc.", "Anne a deux fois moins de jeux que Luc.");
    ligne("indice si", "Si Luc recevait 12 jeux, il aurait autant de jeux que Anne.",
          "Si Luc recevait douze jeux, il aurait autant de jeux que Anne.");
    ligne("consigne", "À l'aide des indices, complète les trois fiches de droite.",
          "À l'aide des indices, complète les trois fiches de droite.");
    // LF-only line breaks are treated like CR LF.
    ligne("detective",
          "Je suis l'agent Tazmir.\nLis les indices que j'ai\nnotés pendant mon enquête.\nPuis, aide-moi à remplir\nchaque fiche.",
          "Je suis l'agent Tazmir. Lis les indices que j'ai notés pendant mon enquête. Puis, aide-moi à remplir chaque fiche.");
    ligne("cases vides", "Il faut écrire un nombre\r\nsur chacune des fiches.",
          "Il faut écrire un nombre sur chacune des fiches.");
    ligne("felicitations", "Tu as bien complété les fiches.\r\nFÉLICITATIONS!", "Tu as bien complété les fiches. FÉLICITATIONS!");

    // The constructions.
    ligne("construction", "Tu as effectué trop de mouvements pour reproduire le dessin.\r\nTu devras refaire le dessin en MOINS d'étapes.",
          "Tu as effectué trop de mouvements pour reproduire le dessin. Tu devras refaire le dessin en MOINS d'étapes.");
    ligne("je corrige", "JE  CORRIGE.", "JE CORRIGE.");
    ligne("texte vide", "", "");
}

void TestDiction::pourloreille()
{
    QFETCH(QString, texte);
    QFETCH(QString, mots);
    // QCOMPARE is exact, so one extra or missing blank fails the row.
    QCOMPARE(diction::pourloreille(texte), mots);
}

void TestDiction::enlettres_data()
{
    QTest::addColumn<qint64>("nombre");
    QTest::addColumn<QString>("mots");
    // The cases follow the French rules. "et" appears in 21, 61 and 71 but not in 81. "vingt" and
    // "cent" take an s only when they end the number, as in 280 and 200, and not before "mille"
    // (80000, 200000). They keep it before million and milliard, which themselves take an s. A
    // negative number is said with "moins".
    const QList<QPair<qint64, const char *>> cas = {
        {0, "zéro"}, {1, "un"}, {16, "seize"}, {17, "dix-sept"}, {21, "vingt et un"}, {22, "vingt-deux"},
        {61, "soixante et un"}, {70, "soixante-dix"}, {71, "soixante et onze"}, {77, "soixante-dix-sept"},
        {80, "quatre-vingts"}, {81, "quatre-vingt-un"}, {90, "quatre-vingt-dix"}, {91, "quatre-vingt-onze"},
        {99, "quatre-vingt-dix-neuf"}, {100, "cent"}, {101, "cent un"}, {200, "deux cents"}, {280, "deux cent quatre-vingts"},
        {1000, "mille"}, {1200, "mille deux cents"}, {2000, "deux mille"}, {80000, "quatre-vingt mille"},
        {200000, "deux cent mille"}, {1000000, "un million"}, {200000000, "deux cents millions"},
        {2000000000, "deux milliards"}, {-3, "moins trois"},
    };
    // Each row is named by its number in decimal, so the names stay unique and show in the failure
    // output.
    for (const auto &c : cas)
        QTest::newRow(QByteArray::number(c.first).constData()) << c.first << QString::fromUtf8(c.second);
}

void TestDiction::enlettres()
{
    // QFETCH needs the type given to addColumn, so both use qint64.
    QFETCH(qint64, nombre);
    QFETCH(QString, mots);
    QCOMPARE(diction::enlettres(nombre), mots);
}

void TestDiction::ordinal_data()
{
    QTest::addColumn<qint64>("nombre");
    QTest::addColumn<bool>("feminin");
    QTest::addColumn<QString>("mots");
    QTest::newRow("1er") << qint64(1) << false << QStringLiteral("premier");
    QTest::newRow("1re") << qint64(1) << true << QStringLiteral("première");
    QTest::newRow("2e") << qint64(2) << false << QStringLiteral("deuxième");
    QTest::newRow("4e") << qint64(4) << false << QStringLiteral("quatrième");
    QTest::newRow("5e") << qint64(5) << false << QStringLiteral("cinquième");
    QTest::newRow("9e") << qint64(9) << false << QStringLiteral("neuvième");
    QTest::newRow("11e") << qint64(11) << false << QStringLiteral("onzième");
    // With feminin true, 21 still gives "vingt et unième": only the bare 1 shows the gender.
    QTest::newRow("21e") << qint64(21) << true << QStringLiteral("vingt et unième");
    // Before "ième", "quatre-vingts" and "trois cents" lose their s, and "mille" loses its final
    // e.
    QTest::newRow("80e") << qint64(80) << false << QStringLiteral("quatre-vingtième");
    QTest::newRow("100e") << qint64(100) << false << QStringLiteral("centième");
    QTest::newRow("300e") << qint64(300) << false << QStringLiteral("trois centième");
    QTest::newRow("1000e") << qint64(1000) << false << QStringLiteral("millième");
}

void TestDiction::ordinal()
{
    QFETCH(qint64, nombre);
    QFETCH(bool, feminin);
    QFETCH(QString, mots);
    QCOMPARE(diction::ordinal(nombre, feminin), mots);
}

// QTEST_GUILESS_MAIN builds a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestDiction)
#include "tst_diction.moc"
