/*
 * Checks the rules a problem's boxes must pass: verifierchamp gives the Regle broken by one box's
 * text, messagerefus turns it into the text shown, and verifierenonce runs the boxes of a whole
 * problem and reports the first one refused. Boxes are numbered 0 base text, 1 base answer, 2
 * estimation, 3 estimation answer, 4 help text, 5 help answer and 6 information or clue, as the
 * messages name them. Box 3 also receives the estimation, since the letters it accepts depend on
 * it. Further rows check trimming, the announced note, upper-casing answers and reading a leading
 * number.
 */
#include "editor/verificationenonce.h"

#include <QtTest/QtTest>

using namespace verificationenonce;

// Registering Regle and enonce as metatypes lets them be columns of the data tables and be read
// with QFETCH.
Q_DECLARE_METATYPE(verificationenonce::Regle)
Q_DECLARE_METATYPE(enonce)

namespace {

// Messages put a title line, an empty line and the reason, joined with CRLF.
const QString crlf = QStringLiteral("\r\n");

// A problem that passes every rule; each row of the tables spoils one field.
enonce enonceComplet()
{
    enonce e;
    e.textebase = QStringLiteral("Léa a 12 billes. Elle en gagne 5 (de plus). Combien en a-t-elle (en tout) ?");
    e.reponsebase = QStringLiteral("17 BILLES");
    e.estimation = QStringLiteral("10/20/30/40");
    e.reponseestimation = QStringLiteral("b");
    e.information = QStringLiteral("2");
    e.texteaide = QStringLiteral("Noah a 3 billes. Il en gagne 2 (de plus). Combien en a-t-il (en tout) ?");
    e.reponseaide = QStringLiteral("5 BILLES");
    return e;
}

} // namespace

class TestVerificationEnonce : public QObject {
    Q_OBJECT
private slots:
    void champ_data();
    void champ();
    void messages_data();
    void messages();
    void enonceEntier_data();
    void enonceEntier();
    void nettoyage_data();
    void nettoyage();
    void noteDuCadre_data();
    void noteDuCadre();
    void capitales_data();
    void capitales();
    void valeurs_data();
    void valeurs();
};

void TestVerificationEnonce::champ_data()
{
    // estimation is read only in box 3 rows; the others pass an empty string.
    QTest::addColumn<int>("boite");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("estimation");
    QTest::addColumn<Regle>("regle");

    // A text needs at least 30 characters after trimming: 30 passes and 29 is refused.
    const QString trente = QStringLiteral("Il a (en tout) vingt-deux ans.");     // 30 characters
    const QString vingtNeuf = QStringLiteral("Il a (en tout) vingt-deux an.");   // 29 characters
    QCOMPARE(trente.size(), 30);
    QTest::newRow("texte de 30 caractères") << 0 << trente << QString() << Regle::aucune;
    QTest::newRow("texte de 29 caractères") << 0 << vingtNeuf << QString() << Regle::tropcourt;
    QTest::newRow("les blancs autour ne comptent pas")
        << 0 << QStringLiteral("   ") + vingtNeuf + QStringLiteral("  ") << QString() << Regle::tropcourt;
    // "Combien ?" is far under 30 characters yet gets motscles, and the short text with an
    // unclosed parenthesis gets parenthese, so both checks come before the length.
    QTest::newRow("40 caractères sans parenthèses")
        << 0 << QStringLiteral("Combien de billes reste-t-il à Léa donc ?") << QString() << Regle::motscles;
    QTest::newRow("court et sans parenthèses: mots-clés")
        << 0 << QStringLiteral("Combien ?") << QString() << Regle::motscles;
    QTest::newRow("parenthèse fermante manquante")
        << 4 << QStringLiteral("Léa a 12 billes. Elle en (perd 5. Combien lui en reste-t-il ?")
        << QString() << Regle::parenthese;
    QTest::newRow("court avec parenthèse manquante")
        << 4 << QStringLiteral("Il en (perd 5.") << QString() << Regle::parenthese;
    // A CRLF inside the text is allowed, as are several groups in parentheses.
    QTest::newRow("deux groupes et un retour de ligne")
        << 4 << QStringLiteral("Léa a 12 billes.\r\nElle en (perd) 5. Combien lui en (reste-t-il) ?")
        << QString() << Regle::aucune;
    QTest::newRow("réponse vide") << 1 << QStringLiteral("   ") << QString() << Regle::reponsevide;
    QTest::newRow("réponse d'aide présente") << 5 << QStringLiteral("5 BILLES") << QString() << Regle::aucune;
    // The activity reads the expected number at the start of the answer: an answer
    // that does not begin with one could never be matched by a pupil.
    QTest::newRow("réponse en lettres") << 1 << QStringLiteral("SIX POIRES") << QString() << Regle::reponsesansnombre;
    QTest::newRow("unité devant le nombre") << 5 << QStringLiteral("$ 12") << QString() << Regle::reponsesansnombre;
    QTest::newRow("signe sans chiffre") << 1 << QStringLiteral("- DEGRÉS") << QString() << Regle::reponsesansnombre;
    // An answer may start with blanks, a minus sign or a comma before its digits; a sign or unit
    // with no digit after it is refused.
    QTest::newRow("nombre négatif") << 1 << QStringLiteral("-5 DEGRÉS") << QString() << Regle::aucune;
    QTest::newRow("virgule devant les chiffres") << 5 << QStringLiteral(",5 L") << QString() << Regle::aucune;
    QTest::newRow("blanc dans le nombre") << 1 << QStringLiteral("  1 000 $") << QString() << Regle::aucune;
    QTest::newRow("nombre seul") << 5 << QStringLiteral("7") << QString() << Regle::aucune;

    // An estimation is four numbers split by '/', with a decimal comma and blanks allowed; three
    // numbers or a piece without a number give quatrenombres, five give troistraits.
    QTest::newRow("20/40/60/80") << 2 << QStringLiteral("20/40/60/80") << QString() << Regle::aucune;
    QTest::newRow("12,5/13/13,5/14") << 2 << QStringLiteral("12,5/13/13,5/14") << QString() << Regle::aucune;
    QTest::newRow("blancs après les traits") << 2 << QStringLiteral("1 / 2 / 3 / 4") << QString() << Regle::aucune;
    QTest::newRow("20/40/60") << 2 << QStringLiteral("20/40/60") << QString() << Regle::quatrenombres;
    QTest::newRow("un morceau sans nombre") << 2 << QStringLiteral("20/40/x/80") << QString() << Regle::quatrenombres;
    QTest::newRow("20/40/60/80/100") << 2 << QStringLiteral("20/40/60/80/100") << QString() << Regle::troistraits;
    QTest::newRow("20/40/40/80") << 2 << QStringLiteral("20/40/40/80") << QString() << Regle::nombresidentiques;
    // "2,5" and "2.5" count as the same number, so comma and point both mark decimals, and equal
    // values are refused even when not next to each other.
    QTest::newRow("le premier égal au dernier") << 2 << QStringLiteral("2,5/3/4/2.5") << QString() << Regle::nombresidentiques;
    // An estimation may instead be a comparison with one number; the sign alone, with blanks or
    // not, is refused.
    QTest::newRow(">25") << 2 << QStringLiteral(">25") << QString() << Regle::aucune;
    QTest::newRow("> seul") << 2 << QStringLiteral(">") << QString() << Regle::symbolesansnombre;
    QTest::newRow("> et des blancs") << 2 << QStringLiteral(">   ") << QString() << Regle::symbolesansnombre;

    // After four numbers the answer is one letter a to d in either case; after a ">" comparison it
    // is o or n, and a gives ouinon.
    QTest::newRow("a après une question à choix") << 3 << QStringLiteral("a") << QStringLiteral("1/2/3/4") << Regle::aucune;
    QTest::newRow("D en capitale") << 3 << QStringLiteral("D") << QStringLiteral("1/2/3/4") << Regle::aucune;
    QTest::newRow("e après une question à choix") << 3 << QStringLiteral("e") << QStringLiteral("1/2/3/4") << Regle::lettreabcd;
    QTest::newRow("o après une question à choix") << 3 << QStringLiteral("o") << QStringLiteral("1/2/3/4") << Regle::lettreabcd;
    QTest::newRow("a après >25") << 3 << QStringLiteral("a") << QStringLiteral(">25") << Regle::ouinon;
    QTest::newRow("O après >25") << 3 << QStringLiteral("O") << QStringLiteral(">25") << Regle::aucune;
    QTest::newRow("n après  >25 précédé de blancs") << 3 << QStringLiteral("n") << QStringLiteral("  >25") << Regle::aucune;
    // Zero or two letters give uneseulelettre whatever the estimation, before the letter itself is
    // looked at.
    QTest::newRow("deux lettres") << 3 << QStringLiteral("ab") << QStringLiteral("1/2/3/4") << Regle::uneseulelettre;
    QTest::newRow("aucune lettre") << 3 << QString() << QStringLiteral(">25") << Regle::uneseulelettre;

    // A number alone is a note from 0 to 18 written without a leading zero; otherwise the box
    // holds a clue of at least 10 characters, and a number at its start is still held to 18: 7
    // passes, 25 does not.
    QTest::newRow("note 0") << 6 << QStringLiteral("0") << QString() << Regle::aucune;
    QTest::newRow("note 18") << 6 << QStringLiteral("18") << QString() << Regle::aucune;
    QTest::newRow("note 19") << 6 << QStringLiteral("19") << QString() << Regle::nombretropgrand;
    QTest::newRow("note 05") << 6 << QStringLiteral("05") << QString() << Regle::zerodevant;
    QTest::newRow("indice de 10 caractères") << 6 << QStringLiteral("Additionne") << QString() << Regle::aucune;
    QTest::newRow("indice de 9 caractères") << 6 << QStringLiteral("Additionn") << QString() << Regle::messagecourt;
    QTest::newRow("indice qui commence par un chiffre") << 6 << QStringLiteral("7 jours dans une semaine") << QString() << Regle::aucune;
    QTest::newRow("indice qui commence par 25") << 6 << QStringLiteral("25 cents font un quart") << QString() << Regle::nombretropgrand;
}

void TestVerificationEnonce::champ()
{
    QFETCH(int, boite);
    QFETCH(QString, texte);
    QFETCH(QString, estimation);
    QFETCH(Regle, regle);
    QCOMPARE(verifierchamp(boite, texte, estimation), regle);
}

void TestVerificationEnonce::messages_data()
{
    QTest::addColumn<int>("boite");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("estimation");
    QTest::addColumn<QString>("message");

    // Each row must first be refused by verifierchamp; the message then names the box in its first
    // line.
    QTest::newRow("texte de base trop court")
        << 0 << QStringLiteral("Il a (en tout) vingt-deux an.") << QString()
        << QStringLiteral("Vérifier le texte du problème de base.") + crlf + crlf
               + QStringLiteral("Ce problème est trop court.");
    QTest::newRow("texte d'aide sans mots-clés")
        << 4 << QStringLiteral("Combien de billes reste-t-il à Léa donc ?") << QString()
        << QStringLiteral("Vérifier le texte du problème d'aide.") + crlf + crlf
               + QStringLiteral("Placer des mots-clés entre parenthèses.");
    QTest::newRow("réponse vide")
        << 1 << QString() << QString()
        << QStringLiteral("Vérifier la réponse au problème de base.") + crlf + crlf
               + QStringLiteral("Écrire la réponse du problème.");
    QTest::newRow("trois nombres")
        << 2 << QStringLiteral("20/40/60") << QString()
        << QStringLiteral("Vérifier l'estimation de la réponse.") + crlf + crlf
               + QStringLiteral("Il faut écrire quatre nombres séparés par «/». (Exemple : 12/14/16/18)");
    QTest::newRow("lettre hors de a à d")
        << 3 << QStringLiteral("e") << QStringLiteral("1/2/3/4")
        << QStringLiteral("Vérifier la réponse de l'estimation.") + crlf + crlf
               + QStringLiteral("Écrire « a », « b », « c » ou « d ».");
    // The text quoted in the message is the trimmed one: "  05  " is cited as « 05 ».
    QTest::newRow("zéro devant, cité sans ses blancs")
        << 6 << QStringLiteral("  05  ") << QString()
        << QStringLiteral("Vérifier l'indice ou l'information.") + crlf + crlf
               + QStringLiteral("Ne pas écrire de « 0 » devant « 05 ».");
    // Lower-case words are refused the same way as capitals.
    QTest::newRow("réponse sans nombre")
        << 1 << QStringLiteral("six poires") << QString()
        << QStringLiteral("Vérifier la réponse au problème de base.") + crlf + crlf
               + QStringLiteral("La réponse doit commencer par un nombre écrit en chiffres. (Exemple: 14 ENFANTS)");
    // A single blank counts as an empty answer.
    QTest::newRow("réponse d'aide vide")
        << 5 << QStringLiteral(" ") << QString()
        << QStringLiteral("Vérifier la réponse au problème d'aide.") + crlf + crlf
               + QStringLiteral("Écrire la réponse du problème.");
}

void TestVerificationEnonce::messages()
{
    QFETCH(int, boite);
    QFETCH(QString, texte);
    QFETCH(QString, estimation);
    QFETCH(QString, message);
    const Regle r = verifierchamp(boite, texte, estimation);
    QVERIFY(r != Regle::aucune);
    QCOMPARE(messagerefus(boite, r, nettoyer(texte).trimmed()), message);
}

void TestVerificationEnonce::enonceEntier_data()
{
    QTest::addColumn<enonce>("e");
    QTest::addColumn<int>("boite");
    QTest::addColumn<Regle>("regle");

    // boite -1 means that no box was refused.
    QTest::newRow("complet") << enonceComplet() << -1 << Regle::aucune;
    enonce vide;
    // An empty slot passes, and so does one whose base text and answer are both empty, whatever
    // the other fields hold.
    QTest::newRow("emplacement vide") << vide << -1 << Regle::aucune;
    enonce sansBase = enonceComplet();
    sansBase.textebase.clear();
    sansBase.reponsebase.clear();
    QTest::newRow("base et réponse vides: rien à signaler") << sansBase << -1 << Regle::aucune;
    enonce sansReponse = enonceComplet();
    sansReponse.reponsebase.clear();
    QTest::newRow("réponse manquante") << sansReponse << 1 << Regle::reponsevide;
    enonce deuxFautes = enonceComplet();
    deuxFautes.reponseestimation = QStringLiteral("o");
    deuxFautes.information = QStringLiteral("court");
    // Boxes are checked in rising order: box 3's bad letter is reported before box 6's short clue.
    QTest::newRow("la première boîte fautive l'emporte") << deuxFautes << 3 << Regle::lettreabcd;
    enonce aide = enonceComplet();
    aide.texteaide = QStringLiteral("Il en (gagne 2.");
    aide.information = QStringLiteral("19");
    // Box 4 is checked before box 6, so the unclosed parenthesis is reported and the note 19 is
    // not.
    QTest::newRow("l'aide passe avant l'information") << aide << 4 << Regle::parenthese;
    enonce info = enonceComplet();
    info.information = QStringLiteral("19");
    QTest::newRow("information") << info << 6 << Regle::nombretropgrand;
}

void TestVerificationEnonce::enonceEntier()
{
    QFETCH(enonce, e);
    QFETCH(int, boite);
    QFETCH(Regle, regle);
    const Refus r = verifierenonce(e);
    QCOMPARE(r.boite, boite);
    QCOMPARE(r.regle, regle);
    // A message is given exactly when a box was refused.
    QCOMPARE(r.message.isEmpty(), boite < 0);
}

void TestVerificationEnonce::nettoyage_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    // nettoyer trims only the end: trailing CRLF pairs go first and then trailing blanks, so "abc
    // \r\n\r\n" becomes "abc", while in "abc\r\n  " the blanks go and the CRLF before them stays.
    QTest::newRow("retours de ligne puis blancs")
        << QStringLiteral("abc  \r\n\r\n") << QStringLiteral("abc");
    QTest::newRow("un retour de ligne avant des blancs reste")
        << QStringLiteral("abc\r\n  ") << QStringLiteral("abc\r\n");
    QTest::newRow("les blancs du début restent") << QStringLiteral("  abc") << QStringLiteral("  abc");
}

void TestVerificationEnonce::nettoyage()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QCOMPARE(nettoyer(texte), attendu);
}

void TestVerificationEnonce::noteDuCadre_data()
{
    QTest::addColumn<QString>("information");
    QTest::addColumn<int>("note");
    // noteannoncee reads the note after trimming, 0 to 18; 19 or any text gives -1.
    QTest::newRow("0") << QStringLiteral("0") << 0;
    QTest::newRow("18") << QStringLiteral(" 18 ") << 18;
    QTest::newRow("19") << QStringLiteral("19") << -1;
    QTest::newRow("indice") << QStringLiteral("Pense à additionner.") << -1;
}

void TestVerificationEnonce::noteDuCadre()
{
    QFETCH(QString, information);
    QFETCH(int, note);
    QCOMPARE(noteannoncee(information), note);
}

void TestVerificationEnonce::capitales_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("garde");
    // Answers are kept in capitals with their accents; ì and ò become Î and Ô, and signs such as $
    // stay.
    QTest::newRow("14 enfants") << QStringLiteral("14 enfants") << QStringLiteral("14 ENFANTS");
    QTest::newRow("accents") << QStringLiteral("250 mètres à pied") << QStringLiteral("250 MÈTRES À PIED");
    QTest::newRow("ì et ò") << QStringLiteral("ìò") << QStringLiteral("ÎÔ");
    QTest::newRow("dollars") << QStringLiteral("12,50 $") << QStringLiteral("12,50 $");
}

void TestVerificationEnonce::capitales()
{
    QFETCH(QString, tape);
    QFETCH(QString, garde);
    QCOMPARE(capitalesreponse(tape), garde);
}

void TestVerificationEnonce::valeurs_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("valeur");
    // valeurdebut reads the number at the start: a comma or point marks decimals, a blank between
    // digits groups thousands, a leading blank and a minus are read, and reading stops at a second
    // comma, so "1,2,3" gives 1.2; no digit gives 0.
    QTest::newRow("entier et unité") << QStringLiteral("14 ENFANTS") << 14.0;
    QTest::newRow("virgule") << QStringLiteral("12,50 $") << 12.5;
    QTest::newRow("blanc des milliers") << QStringLiteral("1 000 $") << 1000.0;
    QTest::newRow("négatif") << QStringLiteral(" -2.5") << -2.5;
    QTest::newRow("deuxième virgule") << QStringLiteral("1,2,3") << 1.2;
    QTest::newRow("sans chiffre") << QStringLiteral("ENFANTS") << 0.0;
}

void TestVerificationEnonce::valeurs()
{
    QFETCH(QString, texte);
    QFETCH(double, valeur);
    QCOMPARE(valeurdebut(texte), valeur);
}

QTEST_GUILESS_MAIN(TestVerificationEnonce)
#include "tst_verificationenonce.moc"
