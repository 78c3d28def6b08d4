/*
 * Checks the answer rules of the written problems. It covers reading an expected-answer field into
 * a number, a display text and a unit, and judging a typed answer against it. It also covers
 * filtering keys by answer kind, building and judging the estimation question, choosing the
 * information box text, and wrapping the unit message. Each data-driven slot reads rows from its
 * `_data` table through QFETCH and calls one function, so no state passes between slots. The
 * helpers below only feed those functions: `crlf` builds expected texts, `centParCaractere` is a
 * width measure and `note` is a note source.
 */
#include "problems/reponses.h"

#include <QtTest/QtTest>

namespace {

// The texts under test break lines with CR LF, so every expected multi-line string is built from
// this constant rather than from a bare newline.
const QString crlf = QStringLiteral("\r\n");

// A measure of 100 twips a character: easy to reason about in the tables.
double centParCaractere(const QString &t)
{
    // Gives widths that are easy to check by hand: a 29-character line measures 2900, and 32
    // characters measure 3200.
    return 100.0 * t.size();
}

// Passed as the note source of the information context. It turns a number into "note N", so each
// row's expected box shows which note number was asked for.
QString note(int n)
{
    return QStringLiteral("note %1").arg(n);
}

} // namespace

// Lets Verdict be used as a column type in addColumn and read back with QFETCH in `jugement`.
Q_DECLARE_METATYPE(Verdict)

class TestReponses : public QObject {
    Q_OBJECT
private slots:
    void reponseAttendue_data();
    void reponseAttendue();
    void jugement_data();
    void jugement();
    void touches_data();
    void touches();
    void questionChoix();
    void questionPlusGrande();
    void estimation_data();
    void estimation();
    void information_data();
    void information();
    void messageUnite();
};

// Each row gives the raw field, the value read from it, the text kept for display and the unit.
// "12.50 $" reads as 12.5 but is shown as "12,50 $", so a point is displayed as a comma. "1 000"
// with an inner blank reads as 1000. An accented unit is kept as written, and a bare number gives
// an empty unit.
void TestReponses::reponseAttendue_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<double>("valeur");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("unite");
    QTest::newRow("enfants") << "14 ENFANTS" << 14.0 << "14 ENFANTS" << "ENFANTS";
    QTest::newRow("virgule") << "12,50 $" << 12.5 << "12,50 $" << "$";
    QTest::newRow("point") << "12.50 $" << 12.5 << "12,50 $" << "$";
    QTest::newRow("mille avec un blanc") << "1 000 BILLES" << 1000.0 << "1 000 BILLES" << "BILLES";
    QTest::newRow("sans unite") << "7" << 7.0 << "7" << "";
    QTest::newRow("accent garde") << "250 MÈTRES" << 250.0 << "250 MÈTRES" << "MÈTRES";
    QTest::newRow("quatre decimales") << "3,3333" << 3.3333 << "3,3333" << "";
}

void TestReponses::reponseAttendue()
{
    QFETCH(QString, champ);
    QFETCH(double, valeur);
    QFETCH(QString, texte);
    QFETCH(QString, unite);
    const ReponseAttendue r = lireReponseAttendue(champ);
    QCOMPARE(r.valeur, valeur);
    QCOMPARE(r.texte, texte);
    QCOMPARE(r.unite, unite);
}

// The fourth column is the unit the judgement names. Accents are folded there, so MÈTRES is
// reported as METRES, while KILOGRAMMES stays whole. Shortened units (14 ENF), a word inserted
// before the unit (14 PETITS ENFANTS), abbreviations (KG, KM, CM, MM, ML) and written-out forms
// (POUR CENT, DOLLARS) are all expected to pass. A wrong unit, or no unit when one is expected,
// gives uniteRefusee, and a different number gives fauxNombre.
void TestReponses::jugement_data()
{
    QTest::addColumn<QString>("attendue");
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("uniteNommee");

    const Verdict juste = Verdict::juste;
    const Verdict faux = Verdict::fauxNombre;
    const Verdict unite = Verdict::uniteRefusee;
    QTest::newRow("14 ENFANTS") << "14 ENFANTS" << "14 ENFANTS" << juste << "ENFANTS";
    QTest::newRow("14 ENF") << "14 ENFANTS" << "14 ENF" << juste << "ENFANTS";
    QTest::newRow("14 PETITS ENFANTS") << "14 ENFANTS" << "14 PETITS ENFANTS" << juste << "ENFANTS";
    QTest::newRow("14 CHATS") << "14 ENFANTS" << "14 CHATS" << unite << "ENFANTS";
    QTest::newRow("15 ENFANTS") << "14 ENFANTS" << "15 ENFANTS" << faux << "ENFANTS";
    QTest::newRow("12,5 $") << "12,50 $" << "12,5 $" << juste << "$";
    QTest::newRow("12,5$") << "12,50 $" << "12,5$" << juste << "$";
    QTest::newRow("12,5 DOLLARS") << "12,50 $" << "12,5 DOLLARS" << juste << "$";
    QTest::newRow("12,50 sans unite") << "12,50 $" << "12,50" << unite << "$";
    QTest::newRow("3 KG") << "3 KILOGRAMMES" << "3 KG" << juste << "KILOGRAMMES";
    QTest::newRow("250 M") << "250 MÈTRES" << "250 M" << juste << "METRES";
    QTest::newRow("250 CM") << "250 MÈTRES" << "250 CM" << unite << "METRES";
    QTest::newRow("250 MÈTRES plie") << "250 METRES" << "250 MÈTRES" << juste << "METRES";
    QTest::newRow("25 POUR CENT") << "25 %" << "25 POUR CENT" << juste << "%";
    QTest::newRow("7 BILLES") << "7" << "7 BILLES" << juste << "";
    QTest::newRow("3,3333") << "3,333" << "3,3333" << juste << "";
    QTest::newRow("quatre decimales attendues") << "3,3333" << "3,3333" << faux << "";
    QTest::newRow("$ pour DOLLARS") << "5 DOLLARS" << "5 $" << juste << "DOLLARS";
    QTest::newRow("5 KM") << "5 KILOMÈTRES" << "5 KM" << juste << "KILOMETRES";
    QTest::newRow("8 CM") << "8 CENTIMÈTRES" << "8 CM" << juste << "CENTIMETRES";
    QTest::newRow("8 MM") << "8 MILLIMÈTRES" << "8 MM" << juste << "MILLIMETRES";
    QTest::newRow("8 ML") << "8 MILLILITRES" << "8 ML" << juste << "MILLILITRES";
    // When the expected unit is in lowercase, the typed unit is expected to pass whatever it is:
    // "4 BILLES" is judged right against "4 sous".
    QTest::newRow("unite en minuscules") << "4 sous" << "4 BILLES" << juste << "sous";
    QTest::newRow("sans nombre") << "0 BILLE" << "BILLES" << juste << "BILLE";
}

void TestReponses::jugement()
{
    QFETCH(QString, attendue);
    QFETCH(QString, saisie);
    QFETCH(Verdict, verdict);
    QFETCH(QString, uniteNommee);
    const JugementReponse j = jugerReponse(saisie, lireReponseAttendue(attendue));
    QCOMPARE(j.verdict, verdict);
    QCOMPARE(j.uniteAttendue, uniteNommee);
}

// Rows for each answer kind. A letter answer takes a to d and upper-cases them, and refuses e and
// digits. A yes/no answer takes only o and n. A final answer turns a point into a comma,
// upper-cases the listed accented letters, and passes a character beyond them unchanged.
void TestReponses::touches_data()
{
    QTest::addColumn<QString>("touche");
    QTest::addColumn<int>("genre");
    QTest::addColumn<QString>("resultat"); // empty: ignored
    const int lettre = static_cast<int>(GenreReponse::lettre);
    const int ouiNon = static_cast<int>(GenreReponse::ouiNon);
    const int finale = static_cast<int>(GenreReponse::finale);
    QTest::newRow("b minuscule") << "b" << lettre << "B";
    QTest::newRow("D") << "D" << lettre << "D";
    QTest::newRow("e refuse") << "e" << lettre << "";
    QTest::newRow("chiffre refuse") << "1" << lettre << "";
    QTest::newRow("o") << "o" << ouiNon << "O";
    QTest::newRow("n") << "n" << ouiNon << "N";
    QTest::newRow("a refuse") << "a" << ouiNon << "";
    QTest::newRow("point en virgule") << "." << finale << ",";
    QTest::newRow("e accent grave") << "è" << finale << "È";
    QTest::newRow("i accent grave") << "ì" << finale << "Î";
    QTest::newRow("o accent grave") << "ò" << finale << "Ô";
    QTest::newRow("c cedille") << "ç" << finale << "Ç";
    QTest::newRow("dollar") << "$" << finale << "$";
    QTest::newRow("au dela de z") << "ë" << finale << "ë";
}

void TestReponses::touches()
{
    QFETCH(QString, touche);
    QFETCH(int, genre);
    QFETCH(QString, resultat);
    // Only the first character of the row's key text is handed to the filter.
    const std::optional<QChar> c = toucheReponse(touche[0], static_cast<GenreReponse>(genre));
    // An empty expected result means the key must be refused, that is, the optional comes back
    // empty.
    QCOMPARE(c.has_value(), !resultat.isEmpty());
    if (c)
        QCOMPARE(QString(*c), resultat);
}

void TestReponses::questionChoix()
{
    // A blank after a slash is tolerated: "20/ 40/60/80" still gives the four choices 20, 40, 60
    // and 80, each followed by the unit passed in.
    const QuestionEstimation q = questionEstimation(QStringLiteral("20/ 40/60/80"), QStringLiteral("KM"));
    QVERIFY(q.choix);
    QCOMPARE(q.genre, GenreReponse::lettre);
    QCOMPARE(q.question, QStringLiteral("La réponse sera environ ...") + crlf + crlf + "A) 20 KM" + crlf
                             + "B) 40 KM" + crlf + "C) 60 KM" + crlf + "D) 80 KM" + crlf);
    // The two trailing blanks are part of the exact comparison, so they must stay in the
    // instruction text.
    QCOMPARE(q.instruction, QStringLiteral("Écris une des lettres (A,B,C ou D).  "));
}

void TestReponses::questionPlusGrande()
{
    // A leading '>' selects the yes/no form. The blanks before the number are dropped, so the
    // question reads "plus grande que 25 ?".
    const QuestionEstimation q = questionEstimation(QStringLiteral(">  25"), QStringLiteral("BILLES"));
    QVERIFY(!q.choix);
    QCOMPARE(q.genre, GenreReponse::ouiNon);
    QCOMPARE(q.question, QStringLiteral("D'après toi, la réponse est-elle") + crlf + "plus grande que 25 ?");
    QCOMPARE(q.instruction, QStringLiteral("OUI  ou  NON ?  "));
}

void TestReponses::estimation_data()
{
    QTest::addColumn<QString>("touche");
    QTest::addColumn<QString>("attendue");
    QTest::addColumn<bool>("juste");
    // The stored estimation answer is lowercase and the key is uppercase. The rows expect a match
    // regardless of case, and a different letter to fail.
    QTest::newRow("B pour b") << "B" << "b" << true;
    QTest::newRow("C pour b") << "C" << "b" << false;
    QTest::newRow("O pour o") << "O" << "o" << true;
    QTest::newRow("N pour o") << "N" << "o" << false;
}

void TestReponses::estimation()
{
    QFETCH(QString, touche);
    QFETCH(QString, attendue);
    QFETCH(bool, juste);
    QCOMPARE(estimationJuste(touche[0], attendue), juste);
}

// Each row builds one information context and gives the box text expected. Digits 0 to 18, even
// after leading blanks, name a note, while 19 is shown as plain text. A help problem without a
// last answer gives no box. With 0, the box states a fact about the answer, taken from the last
// answer, the help mode or the estimation.
void TestReponses::information_data()
{
    QTest::addColumn<QString>("information");
    QTest::addColumn<bool>("aide");
    QTest::addColumn<bool>("avecDerniere");
    QTest::addColumn<double>("derniere");
    QTest::addColumn<QString>("texteDerniere");
    QTest::addColumn<double>("attendue");
    QTest::addColumn<QString>("estimation");
    QTest::addColumn<QString>("reponseestimation");
    QTest::addColumn<QString>("boite"); // "-" for no box

    QTest::newRow("note 7") << "7" << false << false << 0.0 << "" << 9.0 << "" << "" << "note 7";
    QTest::newRow("note 18 blancs devant") << "  18" << false << false << 0.0 << "" << 9.0 << "" << ""
                                           << "note 18";
    QTest::newRow("texte libre") << "Compte les pattes." << false << false << 0.0 << "" << 9.0 << "" << ""
                                 << "Compte les pattes.";
    QTest::newRow("note 19 n'existe pas") << "19" << false << false << 0.0 << "" << 9.0 << "" << "" << "19";
    QTest::newRow("aide sans reponse") << "3" << true << false << 0.0 << "" << 9.0 << "" << "" << "-";
    QTest::newRow("aide apres une reponse") << "3" << true << true << 5.0 << "5" << 9.0 << "" << ""
                                            << "note 3";
    QTest::newRow("0 nombre entier") << "0" << false << true << 12.5 << "12,5" << 13.0 << "" << ""
                                     << "La réponse est un nombre entier.";
    QTest::newRow("0 aide plus grande") << "0" << true << true << 5.0 << "5" << 9.0 << "" << ""
                                        << "La réponse est plus" + crlf + "grande que 5.";
    QTest::newRow("0 aide plus petite") << "0" << true << true << 12.0 << "12" << 9.0 << "" << ""
                                        << "La réponse est plus" + crlf + "petite que 12.";
    // Outside help mode with a ">25" estimation, the stored reply o or n decides the wording,
    // "plus grande" or "plus petite". The last answer does not enter into it.
    QTest::newRow("0 question o") << "0" << false << true << 12.0 << "12" << 30.0 << ">25" << "o"
                                  << "La réponse est plus" + crlf + "grande que  25.";
    QTest::newRow("0 question n") << "0" << false << false << 0.0 << "" << 20.0 << ">25" << "n"
                                  << "La réponse est plus" + crlf + "petite que  25.";
    // With the choices 20/40/60/80 and stored reply c, the box names the third choice, 60,
    // followed by the unit set in the context (KM).
    QTest::newRow("0 choix c") << "0" << false << true << 12.0 << "12" << 62.0 << "20/40/60/80" << "c"
                               << " La réponse est environ" + crlf + "60 KM.";
    // Without a last answer, -0.82 stands in: its whole part -1, plus 1, is 0.
    QTest::newRow("0 sans reponse attendue 0") << "0" << false << false << 0.0 << "" << 0.0
                                               << "20/40/60/80" << "a"
                                               << "La réponse est un nombre entier.";
}

void TestReponses::information()
{
    QFETCH(QString, information);
    QFETCH(bool, aide);
    QFETCH(bool, avecDerniere);
    QFETCH(double, derniere);
    QFETCH(QString, texteDerniere);
    QFETCH(double, attendue);
    QFETCH(QString, estimation);
    QFETCH(QString, reponseestimation);
    QFETCH(QString, boite);

    ContexteInformation c;
    c.information = information;
    c.aide = aide;
    // The last answer is set only for rows that ask for one, so the other rows exercise the
    // empty-optional path.
    if (avecDerniere)
        c.derniere = DerniereReponse{derniere, texteDerniere};
    c.attendue = attendue;
    c.estimation = estimation;
    c.reponseestimation = reponseestimation;
    c.uniteattendue = QStringLiteral("KM");
    c.note = note;
    const std::optional<QString> t = texteInformation(c);
    // A box text of "-" stands for "no box", that is, an empty optional from `texteInformation`.
    if (boite == QLatin1String("-")) {
        QVERIFY(!t.has_value());
    } else {
        QVERIFY(t.has_value());
        QCOMPARE(*t, boite);
    }
}

void TestReponses::messageUnite()
{
    // "Termine la réponse par « $ »." is 29 characters: 2900 twips, one line.
    QCOMPARE(::messageUnite(QStringLiteral("$"), centParCaractere),
             QStringLiteral("Termine la réponse par « $ »."));
    // With a long unit the whole is wider than 3150: two lines.
    QCOMPARE(::messageUnite(QStringLiteral("KILOGRAMMES"), centParCaractere),
             QStringLiteral("Termine la réponse par ") + crlf + "« KILOGRAMMES ».");
}

QTEST_GUILESS_MAIN(TestReponses)
#include "tst_reponses.moc"
